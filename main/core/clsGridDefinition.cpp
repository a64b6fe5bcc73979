/*
 * Copies a grid and computes its far edges, raising an error instead of returning an infinite or
 * NaN end.
 */
#include "main/core/clsGridDefinition.h"

#include <cmath>

#include "platform/vbrt/RtError.h"

namespace {
double GridEnd(double begin, long count, double size) {
  const double end = begin + static_cast<double>(count) * size;
  // An unset grid still passes: -999 + (-999)(-999) gives 997002.
  if (!std::isfinite(end))
    vbrt::Raise(6);
  return end;
}
} // namespace

std::shared_ptr<clsGridDefinition> clsGridDefinition::Clone() const {
  return std::make_shared<clsGridDefinition>(*this);
}

double clsGridDefinition::XEnd() const {
  return GridEnd(mvarXbegin, mvarNumberOfX, mvarXSize);
}
double clsGridDefinition::YEnd() const {
  return GridEnd(mvarYbegin, mvarNumberOfY, mvarYSize);
}
