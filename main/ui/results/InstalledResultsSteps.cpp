// The one in use: the report step's own until another is installed (tests install fakes).
#include "main/ui/results/ResultsSteps.h"

#include "main/ui/results/ReportStepResults.h"

namespace results {

namespace {
ResultsSteps *gInstalled = nullptr;
}

ResultsSteps &CurrentResultsSteps() {
  static ReportStepResults reportStep;
  return gInstalled ? *gInstalled : reportStep;
}

ResultsSteps *SetResultsSteps(ResultsSteps *steps) {
  ResultsSteps *previous = &CurrentResultsSteps();
  gInstalled = steps;
  return previous;
}

} // namespace results
