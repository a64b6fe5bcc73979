#pragma once
// The experimental variogram of one direction from the samples, through the variography
// library's array call: the lags that carry a result, with their distance, value and
// number of pairs.
#include <vector>

class clsErrorReport;

namespace modGeneralModeling {

struct VariogramDirection {
  long lagCount = 0;
  double lagLength = 0, lagTolerance = 0;
  double horizontalAngle = 0, horizontalTolerance = 90, horizontalBandwidth = 1e20;
  double verticalAngle = 0, verticalTolerance = 90, verticalBandwidth = 1e20;
};

// The samples a variogram is computed from: sampleCount of them in 1-based parallel lists.
struct VariogramSampleLists {
  long sampleCount;
  const std::vector<double> &eastings;
  const std::vector<double> &northings;
  const std::vector<double> &verticals;
  const std::vector<double> &values;
};

// Lags 1..count of the result lists (1-based, resized to nlag + 4 keeping their contents)
// hold the kept lags; a lag at distance 0 is always dropped, one without pairs unless
// keepEmptyLags, one with a value of 0 unless keepZeroValues. More lags than the lag limit
// or the free memory allows (refused before the lists are sized), fewer than 3 samples or
// fewer than 2 kept lags: ErrorID -1 with the message, which is also shown.
void CalculateSingleVariogram(const VariogramSampleLists &samples, const VariogramDirection &direction,
                              double cutoff, bool indicatorVariogram, std::vector<double> &lagDistances,
                              std::vector<double> &variogramValues, long &count,
                              std::vector<long> &numberOfPairs, bool keepEmptyLags, bool keepZeroValues,
                              clsErrorReport &errors);

} // namespace modGeneralModeling
