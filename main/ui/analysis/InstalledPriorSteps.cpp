// The prior windows in use: the program's, until a test installs its own.
#include "main/ui/analysis/PriorSteps.h"

#include "main/ui/analysis/PriorWindows.h"

namespace analysis {

namespace {
PriorSteps *gInstalled = nullptr;

PriorSteps &ProgramWindows() {
  static PriorWindows windows;
  return windows;
}
} // namespace

PriorSteps &CurrentPriorSteps() {
  return gInstalled ? *gInstalled : ProgramWindows();
}

PriorSteps *SetPriorSteps(PriorSteps *steps) {
  PriorSteps *previous = &CurrentPriorSteps();
  gInstalled = steps;
  return previous;
}

} // namespace analysis
