#pragma once
// The windows the human-health, custom and ecological commands of the main window open
// between their steps: the report viewer's hand-over of the current report, the choice of
// a contaminant to rematch, the statistic option windows, the target values window and the
// step panel's step labels. The commands reach them through this one seam, so a test can
// answer them; start-up installs the main window's (MainFormRiskCommandWindows).
namespace riskcommands {

class RiskCommandWindows {
public:
  virtual ~RiskCommandWindows() = default;
  // The report viewer saves its text into the working copy of the current report and lets
  // go of it, so that the library can append to it; afterwards it shows it again.
  virtual void PrepareCurrentlyLoadedReportForOutsideControl() = 0;
  virtual void UpdateTheReportAfterAnExternalSourceHasModified() = 0;
  // "Choose a contaminant to rematch", starting at the suggested medium and contaminant.
  virtual void ChooseContaminant(long suggestedMedium, long suggestedContaminant, bool &ok, long &chosen) = 0;
  // "Exposure Calculation Options" (exposure) or "Screening Calculation Options".
  virtual void ShowStatisticalOptions(bool exposure, long &currentCode, long &newCode, bool detectAvailable,
                                      bool &cancelled) = 0;
  // "Target Values" over the program-wide risk choices.
  virtual void ShowTargetValues() = 0;
  // A click on the step panel's step label at a position.
  virtual void ClickStep(long position) = 0;
};

// The windows in use; never null.
RiskCommandWindows &CurrentRiskCommandWindows();
// Installs windows (nullptr restores the windows in use before start-up, which open
// nothing); gives the previous ones.
RiskCommandWindows *SetRiskCommandWindows(RiskCommandWindows *windows);

} // namespace riskcommands
