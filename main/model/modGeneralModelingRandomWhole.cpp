#include "main/model/modGeneralModeling.h"

#include <cmath>

#include "platform/vbrt/Random.h"

namespace modGeneralModeling {

long RandomWholeNumberBetween(long low, long high) {
  // The first number decides whether the next one is drawn or the same one is used again
  // (the sequence's repeat of its last number), as the simulated sampling always has.
  const float first = vbrt::Rnd();
  const long hundredths = long(100.0f * first);
  const float u = hundredths > 0 ? vbrt::Rnd() : vbrt::Rnd(0.0f);
  // Rounding half to even makes the two end values come up about half as often.
  return low + long(std::nearbyint(double(u) * double(high - low)));
}

} // namespace modGeneralModeling
