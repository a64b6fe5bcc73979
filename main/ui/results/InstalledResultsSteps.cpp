// The one in use: the stand-in until the program installs its own.
#include "main/ui/results/ResultsSteps.h"

#include "main/ui/results/ResultsStepsStandIn.h"

namespace results {

namespace {
ResultsSteps *gInstalled = nullptr;
}

ResultsSteps &CurrentResultsSteps() {
  static ResultsStepsStandIn standIn;
  return gInstalled ? *gInstalled : standIn;
}

ResultsSteps *SetResultsSteps(ResultsSteps *steps) {
  ResultsSteps *previous = &CurrentResultsSteps();
  gInstalled = steps;
  return previous;
}

} // namespace results
