#pragma once
// The representative concentration a screening compares with its values, from one
// contaminant's samples by the analysis's screening statistic code: 6 the maximum value,
// 16 the maximum detected value, 17 the mean.
#include <vector>

namespace analysis {

// The samples are 1-based (entry 0 unused), a detect flag per sample. False when the code
// is none of the three or no sample (no detect, for code 16) gives a value.
[[nodiscard]] bool ScreeningConcentrationOf(const std::vector<double> &values,
                                            const std::vector<bool> &detects, long code,
                                            double &concentration);

} // namespace analysis
