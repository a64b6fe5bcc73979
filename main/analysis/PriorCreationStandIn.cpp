#include "main/analysis/PriorCreationStandIn.h"

#include "platform/forms/MsgBox.h"

namespace analysis {

void PriorCreationStandIn::CreateANewPrior() {
  forms::MsgBox("Creating a prior data set is not available yet; no prior was made.", forms::vbInformation);
}

} // namespace analysis
