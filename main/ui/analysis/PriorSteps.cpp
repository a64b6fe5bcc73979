/*
 * Chooses between an installed set of prior windows, which is not owned here, and a static
 * default.
 */
#include "main/ui/analysis/PriorSteps.h"

#include "main/ui/analysis/PriorStepsStandIn.h"

namespace analysis {

namespace {
PriorSteps *gInstalled = nullptr;
}

PriorSteps &CurrentPriorSteps() {
  static PriorStepsStandIn standIn;
  return gInstalled ? *gInstalled : standIn;
}

PriorSteps *SetPriorSteps(PriorSteps *steps) {
  // Read before the change; with nothing installed this is the default's address, never null.
  PriorSteps *previous = &CurrentPriorSteps();
  gInstalled = steps;
  return previous;
}

bool PriorStepsAreInstalled() {
  return gInstalled != nullptr;
}

} // namespace analysis
