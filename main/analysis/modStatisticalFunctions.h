#pragma once
// Statistical helpers of the analyses: the empirical distribution at a set of cutoffs and
// the check that cutoffs rise.
#include <vector>

namespace modStatisticalFunctions {
// For each cutoff (1-based) the number of data values (1-based) not above it; with divide
// set, as a fraction of the number of values. The result is 1-based.
void CalculateEmpiricalCDFAtCutoffs(long numberOfCutoffs, const std::vector<double> &cutoffs,
                                    const std::vector<double> &values, std::vector<double> &fractions,
                                    bool divide);
// True when every value (1-based) is below every later one; otherwise false with the first
// offending pair of positions (scanning the first position upwards, then the second).
bool CheckValuesStrictlyIncreasing(long numberOfValues, const std::vector<double> &values, long &first,
                                   long &second);
} // namespace modStatisticalFunctions
