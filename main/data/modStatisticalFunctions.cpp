/*
 * Reduces the members of a duplicate group to one value and one detect flag. The maximum and
 * minimum share one walk over the list and differ only in the comparison they pass to it; the mean
 * has its own loop.
 */
#include "main/data/modStatisticalFunctions.h"

namespace modStatisticalFunctions {

namespace {
// The flag follows the value: a better member replaces both, and a tie can only turn the flag on.
// Members 5 (detect), 7 (non-detect), 7 (detect) give 5/true, then 7/false, then 7/true.
template <class Better>
void ExtremeDuplicateValue(const std::vector<double> &values, const std::vector<bool> &detects, double &value,
                           bool &detect, Better better) {
  // A flag list shorter than the values also leaves the outputs untouched.
  if (values.size() < 2 || detects.size() < values.size())
    return;
  value = values[1];
  detect = detects[1];
  for (std::size_t i = 1; i < values.size(); ++i) {
    if (values[i] != value) {
      if (better(values[i], value)) {
        value = values[i];
        detect = detects[i];
      }
    } else if (detects[i]) {
      detect = true;
    }
  }
}
} // namespace

void MaximumDuplicateValue(const std::vector<double> &values, const std::vector<bool> &detects, double &value,
                           bool &detect) {
  ExtremeDuplicateValue(values, detects, value, detect, [](double a, double b) { return a > b; });
}

void MinimumDuplicateValue(const std::vector<double> &values, const std::vector<bool> &detects, double &value,
                           bool &detect) {
  ExtremeDuplicateValue(values, detects, value, detect, [](double a, double b) { return a < b; });
}

void AverageDuplicateValues(const std::vector<double> &values, const std::vector<bool> &detects,
                            double &value, bool &detect) {
  value = 0;
  detect = false;
  if (values.size() < 2)
    return;
  double sum = 0;
  bool any = false;
  for (std::size_t i = 1; i < values.size(); ++i) {
    sum += values[i];
    // A member without a flag entry counts as a non-detect.
    any = any || (i < detects.size() && detects[i]);
  }
  // Entry 0 is not counted: members 2 and 4 give 6 / 2 = 3.
  value = sum / static_cast<double>(values.size() - 1);
  detect = any;
}

} // namespace modStatisticalFunctions
