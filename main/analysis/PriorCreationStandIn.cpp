/*
 * Answers the command with a message that no prior was made, and stores nothing.
 */
#include "main/analysis/PriorCreationStandIn.h"

#include "risklib/common/NotAvailable.h"

namespace analysis {

void PriorCreationStandIn::CreateANewPrior() {
  plova::SayNotAvailable("Creating a prior data set", "no prior was made");
}

} // namespace analysis
