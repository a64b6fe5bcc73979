#include "main/analysis/HumanHealthRiskServices.h"

#include "main/analysis/LibraryHumanHealthRiskServices.h"

namespace analysis {

namespace {
HumanHealthRiskServices *gInstalled = nullptr;
}

HumanHealthRiskServices &CurrentHumanHealthRiskServices() {
  static LibraryHumanHealthRiskServices library;
  return gInstalled ? *gInstalled : library;
}

HumanHealthRiskServices *SetHumanHealthRiskServices(HumanHealthRiskServices *services) {
  HumanHealthRiskServices *previous = &CurrentHumanHealthRiskServices();
  gInstalled = services;
  return previous;
}

} // namespace analysis
