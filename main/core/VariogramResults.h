#pragma once
// The experimental variograms the correlation plots leave for the picture: lag distances,
// variogram values and pair counts of every cutoff and direction.
#include <vector>

namespace modGeneralModeling {

// Results by cutoff (0..10), direction (0..5: 1 major, 2 minor) and lag (1-based). The lag
// range only grows, so that lags of a cutoff computed earlier stay readable.
struct VariogramResults {
  std::vector<std::vector<std::vector<double>>> lagDistances, variogramValues;
  std::vector<std::vector<std::vector<long>>> numberOfPairs;
  std::vector<std::vector<long>> counts;
  // Makes room for lags 0..lagCount + 4 of every cutoff and direction.
  void Size(long lagCount);
};

} // namespace modGeneralModeling
