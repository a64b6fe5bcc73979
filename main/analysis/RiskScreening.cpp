/*
 * Hands out one program-wide set of routines: the installed one, which is not owned here, or a
 * default object built on first use.
 */
#include "main/analysis/RiskScreening.h"

#include "main/analysis/ProgramRiskScreening.h"

namespace analysis {

namespace {
RiskScreening *gInstalled = nullptr;
}

RiskScreening &CurrentRiskScreening() {
  static ProgramRiskScreening program;
  return gInstalled ? *gInstalled : program;
}

RiskScreening *SetRiskScreening(RiskScreening *screening) {
  RiskScreening *previous = &CurrentRiskScreening();
  gInstalled = screening;
  return previous;
}

} // namespace analysis
