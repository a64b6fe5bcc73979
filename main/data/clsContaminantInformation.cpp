#include "main/data/clsContaminantInformation.h"

void clsContaminantInformation::setNumberOfPointers(long n) {
  // Every list is sized before the count is kept, so a refused size changes nothing.
  vbrt::Array<double> x(0, n), y(0, n), z(0, n), v(0, n);
  vbrt::Array<std::uint8_t> select(0, n);
  vbrt::Array<std::int16_t> include(0, n), detect(0, n);
  mvarX = std::move(x);
  mvarY = std::move(y);
  mvarZ = std::move(z);
  mvarV = std::move(v);
  mvarSelectID = std::move(select);
  mvarIncludeID = std::move(include);
  mvarDetectID = std::move(detect);
  mvarNumberOfPointers = n;
}
