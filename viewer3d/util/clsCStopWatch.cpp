/*
 * Measures from a stored start that Reset moves to now; seconds come from the wrapped millisecond
 * count, so they wrap with it.
 */
#include "viewer3d/util/clsCStopWatch.h"

namespace oxel {

clsCStopWatch::clsCStopWatch() : mStart(std::chrono::steady_clock::now()) {}

double clsCStopWatch::Elapsed_Seconds() const {
  return Elapsed() / 1000.0;
}

std::int32_t clsCStopWatch::Elapsed() const {
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - mStart);
  // The unsigned step keeps the low 32 bits: 2147483648 ms reads as -2147483648.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(ms.count()));
}

void clsCStopWatch::Reset() {
  mStart = std::chrono::steady_clock::now();
}

} // namespace oxel
