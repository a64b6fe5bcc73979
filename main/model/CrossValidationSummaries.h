#pragma once
// The "Cross Validation Summaries" window as the cross-validation map asks for it: shown
// modally with the summaries of the last run until the analyst closes it. The windows
// layer installs the window; without one (tools, headless tests) nothing is shown and the
// map goes on at once.
#include <functional>

class clsCrossValidationInformation;

namespace model {

using CrossValidationSummaryWindow = std::function<void(const clsCrossValidationInformation &)>;

void ShowCrossValidationSummaries(const clsCrossValidationInformation &information);
// Installs the window (an empty one restores showing nothing).
void SetCrossValidationSummaryWindow(CrossValidationSummaryWindow window);

} // namespace model
