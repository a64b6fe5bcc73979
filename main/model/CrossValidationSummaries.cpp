/*
 * Holds one replaceable window function and calls it when summaries are to be shown.
 */
#include "main/model/CrossValidationSummaries.h"

namespace model {

namespace {
CrossValidationSummaryWindow &Installed() {
  static CrossValidationSummaryWindow window;
  return window;
}
} // namespace

void ShowCrossValidationSummaries(const clsCrossValidationInformation &information) {
  // Calling an empty std::function would throw, hence the test.
  if (Installed())
    Installed()(information);
}

void SetCrossValidationSummaryWindow(CrossValidationSummaryWindow window) {
  Installed() = std::move(window);
}

} // namespace model
