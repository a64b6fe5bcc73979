/*
 * Hands out the installed ecological services, or a library-backed default built on first use.
 */
#include "main/analysis/EcologicalRiskServices.h"

#include "main/analysis/LibraryEcologicalRiskServices.h"

namespace analysis {

namespace {
EcologicalRiskServices *gInstalled = nullptr;
}

EcologicalRiskServices &CurrentEcologicalRiskServices() {
  static LibraryEcologicalRiskServices library;
  return gInstalled ? *gInstalled : library;
}

EcologicalRiskServices *SetEcologicalRiskServices(EcologicalRiskServices *services) {
  // With nothing installed this is the default object, so restoring it later by pointer works.
  EcologicalRiskServices *previous = &CurrentEcologicalRiskServices();
  gInstalled = services;
  return previous;
}

} // namespace analysis
