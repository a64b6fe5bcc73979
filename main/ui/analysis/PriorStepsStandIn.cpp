#include "main/ui/analysis/PriorStepsStandIn.h"

#include "main/ui/frmGeobayesianSetupScreen.h"
#include "platform/forms/MsgBox.h"

namespace analysis {

void PriorStepsStandIn::SetupGeoBayesianApproach() {
  frmGeobayesianSetupScreen screen;
  screen.ShowModal();
}

bool PriorStepsStandIn::ShowNewProbabilisticDataForm(PriorRequest &) {
  forms::MsgBox("Naming a new prior is not available yet.", forms::vbInformation);
  return false;
}

void PriorStepsStandIn::ShowProfessionalJudgementForm(PriorView &) {
  forms::MsgBox("Painting a prior is not available yet.", forms::vbInformation);
}

void PriorStepsStandIn::EditProfessionalJudgmentData() {
  forms::MsgBox("Editing a prior is not available yet.", forms::vbInformation);
}

} // namespace analysis
