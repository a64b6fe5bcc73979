#include "main/analysis/PriorCreation.h"

#include "main/analysis/PriorCreationStandIn.h"

namespace analysis {

namespace {
// Not owned: whoever installs an object must keep it alive until another replaces it.
PriorCreation *gInstalled = nullptr;
}

PriorCreation &CurrentPriorCreation() {
  static PriorCreationStandIn standIn;
  return gInstalled ? *gInstalled : standIn;
}

PriorCreation *SetPriorCreation(PriorCreation *creation) {
  PriorCreation *previous = &CurrentPriorCreation();
  gInstalled = creation;
  return previous;
}

} // namespace analysis
