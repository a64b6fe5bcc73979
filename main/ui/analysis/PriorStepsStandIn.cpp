/*
 * Opens the set-up screen modally, but answers the requests to name, paint or edit a prior with a
 * message only, leaving the request and the view as they came.
 */
#include "main/ui/analysis/PriorStepsStandIn.h"

#include "main/ui/frmGeobayesianSetupScreen.h"
#include "risklib/common/NotAvailable.h"

namespace analysis {

void PriorStepsStandIn::SetupGeoBayesianApproach() {
  frmGeobayesianSetupScreen screen;
  screen.ShowModal();
}

bool PriorStepsStandIn::ShowNewProbabilisticDataForm(PriorRequest &) {
  plova::SayNotAvailable("Naming a new prior");
  return false;
}

void PriorStepsStandIn::ShowProfessionalJudgementForm(PriorView &) {
  plova::SayNotAvailable("Painting a prior");
}

void PriorStepsStandIn::EditProfessionalJudgmentData() {
  plova::SayNotAvailable("Editing a prior");
}

} // namespace analysis
