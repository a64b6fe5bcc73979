/*
 * Passes the report lines to the installed function or, when that is empty, writes them
 * tab-separated to the error stream.
 */
#include "main/analysis/SummedRiskReportWindow.h"

#include <iostream>
#include <utility>

namespace analysis {

namespace {
// A static inside a function is built on first use, so a window can be installed even during
// static initialisation.
std::function<void(const SummedRiskReportLines &)> &Installed() {
  static std::function<void(const SummedRiskReportLines &)> show;
  return show;
}
} // namespace

void ShowSummedRiskReportWindow(const SummedRiskReportLines &lines) {
  if (Installed()) {
    Installed()(lines);
    return;
  }
  std::cerr << "Summed Zida Report Summary\n";
  for (const auto &line : lines)
    std::cerr << line[0] << '\t' << line[1] << '\t' << line[2] << '\n';
}

std::function<void(const SummedRiskReportLines &)>
SetSummedRiskReportWindow(std::function<void(const SummedRiskReportLines &)> show) {
  return std::exchange(Installed(), std::move(show));
}

} // namespace analysis
