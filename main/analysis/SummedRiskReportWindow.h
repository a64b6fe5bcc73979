#pragma once
// The "Summed Zida Report Summary" of a pooled risk map: one line per pooled contaminant
// (its name, the number of blocks it left unestimated, "Yes" when all of its blocks had zero
// risk). The windows layer installs the modal window that shows it; until then (and in tools)
// the lines go to the error stream.
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace analysis {

using SummedRiskReportLines = std::vector<std::array<std::string, 3>>;

void ShowSummedRiskReportWindow(const SummedRiskReportLines &lines);
// Installs the window (an empty function restores the default); gives the previous one.
std::function<void(const SummedRiskReportLines &)>
SetSummedRiskReportWindow(std::function<void(const SummedRiskReportLines &)> show);

} // namespace analysis
