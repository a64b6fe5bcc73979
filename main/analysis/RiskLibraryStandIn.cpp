/*
 * Answers every request with a message and does no work; the set-up sets ok to false before it
 * tells the analyst, so its caller cannot take it as done.
 */
#include "main/analysis/RiskLibraryStandIn.h"

#include "main/core/clsErrorReport.h"
#include "risklib/common/NotAvailable.h"

namespace analysis {

void RiskLibraryStandIn::PerformMARSSIMDataAnalysis() {
  plova::SayNotAvailable("The MARSSIM data analysis");
}

void RiskLibraryStandIn::SetupMARSSIMDataAnalysis(bool &ok) {
  ok = false;
  plova::SayNotAvailable("The MARSSIM data analysis set-up");
}

void RiskLibraryStandIn::RefreshAnalysisState() {
  plova::SayNotAvailable("Bringing the program up to date with the analysis types");
}

} // namespace analysis
