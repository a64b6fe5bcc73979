/*
 * Hands out the installed library or a built-in default, which SetRiskLibrary also returns as the
 * previous one when none was installed.
 */
#include "main/analysis/RiskLibrary.h"

#include "main/analysis/RiskLibraryStandIn.h"

namespace analysis {

namespace {
RiskLibrary *gInstalled = nullptr;
}

RiskLibrary &CurrentRiskLibrary() {
  static RiskLibraryStandIn standIn;
  return gInstalled ? *gInstalled : standIn;
}

RiskLibrary *SetRiskLibrary(RiskLibrary *library) {
  RiskLibrary *previous = &CurrentRiskLibrary();
  gInstalled = library;
  return previous;
}

} // namespace analysis
