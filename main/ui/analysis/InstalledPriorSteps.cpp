// The one in use: the stand-in until the program installs its own.
#include "main/ui/analysis/PriorSteps.h"

#include "main/ui/analysis/PriorStepsStandIn.h"

namespace analysis {

namespace {
PriorSteps *gInstalled = nullptr;

PriorSteps &StandIn() {
  static PriorStepsStandIn standIn;
  return standIn;
}
} // namespace

PriorSteps &CurrentPriorSteps() {
  return gInstalled ? *gInstalled : StandIn();
}

PriorSteps *SetPriorSteps(PriorSteps *steps) {
  PriorSteps *previous = &CurrentPriorSteps();
  gInstalled = steps;
  return previous;
}

bool PriorStepsAreInstalled() {
  return &CurrentPriorSteps() != &StandIn();
}

} // namespace analysis
