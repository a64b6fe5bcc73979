// The sample design step's computed numbers of samples, which only the statistical tests
// of the Statistics menu can give.
#include "main/ui/mainwindow/frmTheMainForm.h"

#include "main/core/modGlobalVariables.h"
#include "main/ui/StepForm.h"
#include "main/ui/WindowState.h"
#include "main/ui/colStepForms.h"
#include "platform/forms/FormsOptionButton.h"

namespace {

// The designs whose number of samples a statistical test can compute: simple random,
// simple unaligned grid, simple grid and MARSSIM grid.
bool DesignAllowsAComputedNumberOfSamples(long designKind) {
  return designKind == 7 || designKind == 8 || designKind == 19 || designKind == 26;
}

} // namespace

void frmTheMainForm::DetermineEnableAndDisablePropertyForWilcoxonAndSignTestOptions(
    long alSampleDesign, bool abNoCanvasEventsOngoing) {
  StepForm *design =
      modGlobalVariables::gcolStepForms ? modGlobalVariables::gcolStepForms->Item(16) : nullptr;
  if (!design)
    return;
  const bool computed = DesignAllowsAComputedNumberOfSamples(alSampleDesign);
  for (int option : {1, 2})
    if (auto *button = design->ctlAs<forms::FormsOptionButton>("optNumberOfNewSamples", option))
      button->setEnabled(computed && abNoCanvasEventsOngoing);
  if (!computed && abNoCanvasEventsOngoing)
    if (auto *youPick = design->ctlAs<forms::FormsOptionButton>("optNumberOfNewSamples", 0))
      youPick->SetValue(true);
}
