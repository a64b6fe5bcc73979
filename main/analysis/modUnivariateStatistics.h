#pragma once
// The summary of one contaminant's samples (or of one pooled entry of a medium) in one
// array of 22 statistics at fixed positions, which the screenings and risk tables pick by
// statistic code (6 largest value, 16 largest detect, 17 mean, 18 upper confidence limit,
// 20 the smaller of 18 and 16). -1e20 marks an entry without a value.
#include <array>
#include <vector>

namespace modStatisticalFunctions {

using StatisticsArray = std::array<double, 22>;
inline constexpr double kNoStatistic = -1e20;

// Positions of the array.
enum StatisticEntry : int {
  kMiddleValue = 0, // a bisection estimate of the centre, not the median
  kMean = 1,
  kVariance = 2,
  kUpperConfidenceLimit = 3,
  kRange = 4,
  kSmallestValue = 5,
  kLargestValue = 6,
  kSmallestEasting = 7,
  kLargestEasting = 8,
  kSmallestNorthing = 9,
  kLargestNorthing = 10,
  kSmallestDepth = 11,
  kLargestDepth = 12,
  kEastingOfLargestDetect = 13,
  kNorthingOfLargestDetect = 14,
  kDepthOfLargestDetect = 15,
  kLargestDetect = 16,
  kMeanInDataUnits = 17,
  kUpperConfidenceLimitInDataUnits = 18,
  kVarianceInDataUnits = 19,
  kNumberOfValues = 20,
  kNumberOfDetects = 21,
};

// Fills the array from the 1-based sample arrays (n = upper bound of the eastings). With
// the lognormal flag the values are replaced by their natural logarithms in the caller's
// array and entries 1 to 3 are on that scale; a value of 0 or below keeps its raw value
// there and is left out of the log statistics (entries 1 to 3 and 17 to 19, which are
// -1e20 when no value is positive). A contaminant number above the number of contaminants
// is a pooled entry. A confidence limit that cannot be computed is -1e20. The result is
// false when values were left out of the log statistics.
bool CalculateUnivariateStatistics(long contaminantNumber, long numberOfContaminants,
                                   StatisticsArray &statistics, const std::vector<double> &eastings,
                                   const std::vector<double> &northings, const std::vector<double> &depths,
                                   std::vector<double> &values, const std::vector<bool> &detects,
                                   bool threeDimensional, bool lognormal);

// Entries 1 to 21 from the values at positions first, first + 1, ... whose include flag is
// set and that differ from -1e20: their mean (1), range (4), smallest (5) and largest (6)
// value; every other entry -1e20, and all of them when there is no such value. Entry 0 is
// left as it is.
void IncludedValueStatistics(const std::vector<double> &values, const std::vector<bool> &included,
                             size_t first, StatisticsArray &statistics);

} // namespace modStatisticalFunctions
