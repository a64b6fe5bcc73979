/*
 * Keeps the replaceable human-health risk services, falling back to a library-backed default, and
 * derives availability from a trial risk calculation.
 */
#include "main/analysis/HumanHealthRiskServices.h"

#include "main/analysis/LibraryHumanHealthRiskServices.h"
#include "main/core/clsErrorReport.h"

namespace analysis {

namespace {
HumanHealthRiskServices *gInstalled = nullptr;
}

bool HumanHealthRiskServices::RiskIsAvailable(const kova::Session &session, long contaminant) {
  // A local record keeps a failed trial out of the caller's errors; a failure simply counts as no
  // risk.
  clsErrorReport own;
  const double risk = ProduceRiskForContaminants(session, contaminant, false, 1, own);
  return own.ErrorID() == 0 && risk > 0;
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
