#pragma once
// The risk screening's own small computations: which contaminants of a medium take part in
// a pooled screening, and the statistic of a picture's included block estimates.
#include <vector>

namespace modRiskFunctions {

// The value the program writes for "no value".
inline constexpr double kNoValue = -1e20;

// The contaminant numbers of a medium (`contaminantsOfMedium` 1..count, entry 0 unused),
// in their order, whose registered and included-in-analysis flags are both set; empty
// (besides entry 0) when there is none. The result is 1-based.
std::vector<long> CollectIncludedContaminantIndexes(long count, const std::vector<long> &contaminantsOfMedium,
                                                    const std::vector<bool> &registered,
                                                    const std::vector<bool> &includedInAnalysis);

// The statistic of the blocks whose include flag is set and whose value is not kNoValue:
// code 17 their mean, code 6 their maximum; kNoValue when there is no such block. Other
// codes leave `value` unchanged. The lists are parallel (0-based).
void CalculateStatisticForValues(const std::vector<double> &blockValues,
                                 const std::vector<bool> &blockIncluded, double &value, long statisticCode);

} // namespace modRiskFunctions
