#include "main/analysis/RiskScreening.h"

#include "main/analysis/RiskScreeningStandIn.h"

namespace analysis {

namespace {
RiskScreening *gInstalled = nullptr;
}

RiskScreening &CurrentRiskScreening() {
  static RiskScreeningStandIn standIn;
  return gInstalled ? *gInstalled : standIn;
}

RiskScreening *SetRiskScreening(RiskScreening *screening) {
  RiskScreening *previous = &CurrentRiskScreening();
  gInstalled = screening;
  return previous;
}

} // namespace analysis
