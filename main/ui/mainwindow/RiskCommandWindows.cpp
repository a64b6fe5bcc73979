#include "main/ui/mainwindow/RiskCommandWindows.h"

namespace riskcommands {

namespace {

// The windows in use until start-up installs the main window's: none opens, so no
// contaminant is chosen and the options are cancelled.
class NoRiskCommandWindows : public RiskCommandWindows {
public:
  void PrepareCurrentlyLoadedReportForOutsideControl() override {}
  void UpdateTheReportAfterAnExternalSourceHasModified() override {}
  void ChooseContaminant(long, long, bool &ok, long &) override { ok = false; }
  void ShowStatisticalOptions(bool, long &, long &, bool, bool &cancelled) override { cancelled = true; }
  void ShowTargetValues() override {}
  void ClickStep(long) override {}
};

RiskCommandWindows *gInstalled = nullptr;

} // namespace

RiskCommandWindows &CurrentRiskCommandWindows() {
  static NoRiskCommandWindows none;
  return gInstalled ? *gInstalled : none;
}

RiskCommandWindows *SetRiskCommandWindows(RiskCommandWindows *windows) {
  RiskCommandWindows *previous = &CurrentRiskCommandWindows();
  gInstalled = windows;
  return previous;
}

} // namespace riskcommands
