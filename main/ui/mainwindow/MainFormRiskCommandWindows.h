#pragma once
// The program's windows between the steps of the risk commands, over the main window: the
// report viewer's hand-over, the contaminant chooser and the target values window (children
// of the main window), the statistic option windows and the step panel's step labels.
// Start-up installs them.
#include "main/ui/mainwindow/RiskCommandWindows.h"

namespace commands {
class MainWindowHost;
}

namespace riskcommands {

class MainFormRiskCommandWindows : public RiskCommandWindows {
public:
  explicit MainFormRiskCommandWindows(commands::MainWindowHost &frame) : mFrame(frame) {}

  void PrepareCurrentlyLoadedReportForOutsideControl() override;
  void UpdateTheReportAfterAnExternalSourceHasModified() override;
  void ChooseContaminant(long suggestedMedium, long suggestedContaminant, bool &ok, long &chosen) override;
  void ShowStatisticalOptions(bool exposure, long &currentCode, long &newCode, bool detectAvailable,
                              bool &cancelled) override;
  void ShowTargetValues() override;
  void ClickStep(long position) override;

private:
  commands::MainWindowHost &mFrame;
};

} // namespace riskcommands
