/*
 * Sizes the nested result lists so that the code filling them can index by cutoff, direction and
 * lag directly. It has to run before results are written for a larger lag count, and it may run
 * again at any time because it keeps what is stored.
 */
#include "main/core/VariogramResults.h"

#include <algorithm>

namespace modGeneralModeling {

void VariogramResults::Size(long lagCount) {
  // A negative count is taken as 0. With lagCount 10 there are 15 entries, lags 0 to 14.
  const std::size_t lags = std::size_t(std::max(0L, lagCount)) + 5;
  lagDistances.resize(11);
  variogramValues.resize(11);
  numberOfPairs.resize(11);
  counts.resize(11, std::vector<long>(6, 0));
  for (std::size_t c = 0; c < 11; ++c) {
    lagDistances[c].resize(6);
    variogramValues[c].resize(6);
    numberOfPairs[c].resize(6);
    for (std::size_t d = 0; d < 6; ++d) {
      // Taking the larger of the old and new size prevents shrinking: after 20 lags (25 entries),
      // a call with 10 leaves 25. Only added entries become 0, so old values beyond the new count
      // remain.
      lagDistances[c][d].resize(std::max(lagDistances[c][d].size(), lags), 0.0);
      variogramValues[c][d].resize(std::max(variogramValues[c][d].size(), lags), 0.0);
      numberOfPairs[c][d].resize(std::max(numberOfPairs[c][d].size(), lags), 0);
    }
  }
}

} // namespace modGeneralModeling
