/*
 * Opens the real windows behind the risk commands and holds the switch that lets another set stand
 * in for them. Commands ask CurrentRiskCommandWindows for the set in use at each call, so a
 * replacement takes effect at once. The windows are made as locals, and results travel back
 * through reference parameters.
 */
#include "main/ui/mainwindow/RiskCommandWindows.h"

#include "main/core/Session.h"
#include "main/core/modGlobalVariables.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/results/ReportHandOver.h"
#include "main/ui/analysis/frmTargetRisk.h"
#include "main/ui/data/ContaminantWindows.h"
#include "main/ui/frmCalculationOptions.h"
#include "main/ui/mainwindow/frmTheMainForm.h"

namespace riskcommands {

namespace {

// The program's own windows.
class ProgramRiskCommandWindows : public RiskCommandWindows {
public:
  void PrepareCurrentlyLoadedReportForOutsideControl() override { results::ReleaseCurrentReport(); }
  void UpdateTheReportAfterAnExternalSourceHasModified() override { results::ReloadCurrentReport(); }

  void ChooseContaminant(long suggestedMedium, long suggestedContaminant, bool &ok, long &chosen) override {
    using namespace modGlobalVariables;
    // Set before the guard, so a call without analysis types or media data reads as no choice
    // made, with chosen left as it was.
    ok = false;
    if (!gclsAnalysisTypes || !gclsMediaData)
      return;
    frmShowAllContaminants chooser(&frmTheMainForm::DefaultInstance());
    chooser.ShowTheForm(
        kova::CurrentSession().Contaminants().names, kova::CurrentSession().Contaminants().ofMedium,
        kova::CurrentSession().Contaminants().mayBeIncluded, suggestedMedium, *gclsAnalysisTypes,
        galContaminantsPerMedium, *gclsMediaData, suggestedContaminant, ok, chosen);
    chooser.UnloadTheForm();
  }

  void ShowStatisticalOptions(bool exposure, long &currentCode, long &newCode, bool detectAvailable,
                              bool &cancelled) override {
    // The windows work on int copies of the caller's long codes.
    int current = static_cast<int>(currentCode);
    int chosen = static_cast<int>(newCode);
    if (exposure) {
      frmExposureCalculationOptions window;
      window.ShowStatisticalOptions(current, chosen, detectAvailable, cancelled);
    } else {
      frmScreeningCalculationOptions window;
      window.ShowStatisticalOptions(current, chosen, detectAvailable, cancelled);
    }
    // Copied back even after a cancel, so callers must look at cancelled before they use newCode.
    currentCode = current;
    newCode = chosen;
  }

  void ShowTargetValues() override {
    // Without risk parameters there is nothing to edit, and no window opens.
    if (!modGlobalVariables::gclsRiskParameters)
      return;
    frmTargetRisk window(&frmTheMainForm::DefaultInstance());
    window.ShowTheForm(*modGlobalVariables::gclsRiskParameters);
  }

  void ClickStep(long position) override {
    frmTheMainForm::DefaultInstance().ControlPanel().lblStep_Click(position);
  }
};

RiskCommandWindows *gInstalled = nullptr;

} // namespace

RiskCommandWindows &CurrentRiskCommandWindows() {
  // Made at the first call and kept until the program ends, so its address may be handed out.
  static ProgramRiskCommandWindows own;
  return gInstalled ? *gInstalled : own;
}

RiskCommandWindows *SetRiskCommandWindows(RiskCommandWindows *windows) {
  // Read before the switch. It is never null: with nothing installed it is the address of the
  // program's own set, which can be passed back later to restore it.
  RiskCommandWindows *previous = &CurrentRiskCommandWindows();
  gInstalled = windows;
  return previous;
}

} // namespace riskcommands
