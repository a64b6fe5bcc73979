#include "main/analysis/HumanHealthRiskServices.h"

#include "main/analysis/LibraryHumanHealthRiskServices.h"

namespace analysis {

namespace {
HumanHealthRiskServices *gInstalled = nullptr;

SummedRiskReportWindow &InstalledReportWindow() {
  static SummedRiskReportWindow window;
  return window;
}
} // namespace

HumanHealthRiskServices &CurrentHumanHealthRiskServices() {
  static LibraryHumanHealthRiskServices library;
  return gInstalled ? *gInstalled : library;
}

HumanHealthRiskServices *SetHumanHealthRiskServices(HumanHealthRiskServices *services) {
  HumanHealthRiskServices *previous = &CurrentHumanHealthRiskServices();
  gInstalled = services;
  return previous;
}

void SetSummedRiskReportWindow(SummedRiskReportWindow window) {
  InstalledReportWindow() = std::move(window);
}

const SummedRiskReportWindow &CurrentSummedRiskReportWindow() {
  return InstalledReportWindow();
}

} // namespace analysis
