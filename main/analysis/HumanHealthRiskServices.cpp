#include "main/analysis/HumanHealthRiskServices.h"

#include "main/analysis/HumanHealthRiskServicesStandIn.h"

namespace analysis {

namespace {
HumanHealthRiskServices *gInstalled = nullptr;
}

HumanHealthRiskServices &CurrentHumanHealthRiskServices() {
  static HumanHealthRiskServicesStandIn standIn;
  return gInstalled ? *gInstalled : standIn;
}

HumanHealthRiskServices *SetHumanHealthRiskServices(HumanHealthRiskServices *services) {
  HumanHealthRiskServices *previous = &CurrentHumanHealthRiskServices();
  gInstalled = services;
  return previous;
}

} // namespace analysis
