#include "main/analysis/EcologicalRiskServices.h"

#include "main/analysis/EcologicalRiskServicesStandIn.h"

namespace analysis {

namespace {
EcologicalRiskServices *gInstalled = nullptr;
}

EcologicalRiskServices &CurrentEcologicalRiskServices() {
  static EcologicalRiskServicesStandIn standIn;
  return gInstalled ? *gInstalled : standIn;
}

EcologicalRiskServices *SetEcologicalRiskServices(EcologicalRiskServices *services) {
  EcologicalRiskServices *previous = &CurrentEcologicalRiskServices();
  gInstalled = services;
  return previous;
}

} // namespace analysis
