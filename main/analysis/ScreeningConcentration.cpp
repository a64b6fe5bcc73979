/*
 * Scans the samples once for both maximum and sum, then lets the code choose between them;
 * concentration is written only on success.
 */
#include "main/analysis/ScreeningConcentration.h"

#include <algorithm>

namespace analysis {

bool ScreeningConcentrationOf(const std::vector<double> &values, const std::vector<bool> &detects, long code,
                              double &concentration) {
  double largest = 0, sum = 0;
  long counted = 0;
  for (size_t k = 1; k < values.size(); ++k) {
    const bool detect = k >= detects.size() || detects[k];
    if (code == 16 && !detect)
      continue;
    // The first counted sample replaces the starting 0, so values -3 and -1 give -1 and not 0.
    largest = counted == 0 ? values[k] : std::max(largest, values[k]);
    sum += values[k];
    ++counted;
  }
  if (counted == 0 || (code != 6 && code != 16 && code != 17))
    return false;
  concentration = code == 17 ? sum / static_cast<double>(counted) : largest;
  return true;
}

} // namespace analysis
