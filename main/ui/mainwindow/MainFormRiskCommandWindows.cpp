/*
 * Opens the windows that the risk commands need between their steps and carries the answers back
 * to the command. Each method works on the current session, looked up at the time of the call; the
 * methods that need its records check them first and return without opening a window when they are
 * absent. Answers come back through reference arguments, so a caller must look at the ok or
 * cancelled flag before using the values beside it.
 */
#include "main/ui/mainwindow/MainFormRiskCommandWindows.h"

#include <QMainWindow>

#include "main/core/Session.h"
#include "main/core/modGlobalVariables.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/results/ReportHandOver.h"
#include "main/ui/MainWindowHost.h"
#include "main/ui/analysis/frmTargetRisk.h"
#include "main/ui/data/ContaminantWindows.h"
#include "main/ui/frmCalculationOptions.h"
#include "main/ui/mainwindow/frmControlPanel.h"

namespace riskcommands {

void MainFormRiskCommandWindows::PrepareCurrentlyLoadedReportForOutsideControl() {
  results::ReleaseCurrentReport(kova::CurrentSession());
}

void MainFormRiskCommandWindows::UpdateTheReportAfterAnExternalSourceHasModified() {
  results::ReloadCurrentReport(kova::CurrentSession());
}

void MainFormRiskCommandWindows::ChooseContaminant(long suggestedMedium, long suggestedContaminant, bool &ok,
                                                   long &chosen) {
  // Set before the record check, so that returning without the chooser reads as no choice made;
  // chosen then keeps the caller's value.
  ok = false;
  if (!kova::CurrentSession().Records().analysisTypes || !kova::CurrentSession().Records().mediaData)
    return;
  frmShowAllContaminants chooser(&mFrame.Frame());
  chooser.ShowTheForm(
      kova::CurrentSession().Contaminants().names, kova::CurrentSession().Contaminants().ofMedium,
      kova::CurrentSession().Contaminants().mayBeIncluded, suggestedMedium,
      *kova::CurrentSession().Records().analysisTypes, kova::CurrentSession().Contaminants().countPerMedium,
      *kova::CurrentSession().Records().mediaData, suggestedContaminant, ok, chosen);
  chooser.UnloadTheForm();
}

void MainFormRiskCommandWindows::ShowStatisticalOptions(bool exposure, long &currentCode, long &newCode,
                                                        bool detectAvailable, bool &cancelled) {
  // The option windows work on int while the interface uses long, so the codes pass through local
  // copies.
  int current = static_cast<int>(currentCode);
  int chosen = static_cast<int>(newCode);
  if (exposure) {
    frmExposureCalculationOptions window;
    window.ShowStatisticalOptions(current, chosen, detectAvailable, cancelled);
  } else {
    frmScreeningCalculationOptions window;
    window.ShowStatisticalOptions(current, chosen, detectAvailable, cancelled);
  }
  // Both codes are copied back after a cancel too. If the window left 3 in chosen, newCode becomes
  // 3 even with cancelled true, so the flag decides whether it counts.
  currentCode = current;
  newCode = chosen;
}

void MainFormRiskCommandWindows::ShowTargetValues() {
  if (!kova::CurrentSession().Records().riskParameters)
    return;
  frmTargetRisk window(&mFrame.Frame());
  window.ShowTheForm(*kova::CurrentSession().Records().riskParameters);
}

void MainFormRiskCommandWindows::ClickStep(long position) {
  mFrame.ControlPanel().lblStep_Click(position);
}

} // namespace riskcommands
