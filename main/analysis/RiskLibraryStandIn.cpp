#include "main/analysis/RiskLibraryStandIn.h"

#include "main/core/clsErrorReport.h"
#include "platform/forms/MsgBox.h"

namespace analysis {

void RiskLibraryStandIn::ChooseRiskScenario(clsRiskParameters &) {
  forms::MsgBox("Choosing the exposure scenario is not available yet; the current scenario is kept.",
                forms::vbInformation);
}

void RiskLibraryStandIn::PerformMARSSIMDataAnalysis() {
  forms::MsgBox("The MARSSIM data analysis is not available yet.", forms::vbInformation);
}

void RiskLibraryStandIn::PerformSignTestVersusDecisionCriterion(const clsHTMLReport *,
                                                                clsErrorReport &errors) {
  const char *text = "The sign test is not available yet.";
  errors.setErrorID(1);
  errors.setErrorDescription(text);
  forms::MsgBox(text, forms::vbInformation);
}

void RiskLibraryStandIn::SetupMARSSIMDataAnalysis(bool &ok) {
  ok = false;
  forms::MsgBox("The MARSSIM data analysis set-up is not available yet.", forms::vbInformation);
}

void RiskLibraryStandIn::RefreshAnalysisState() {
  forms::MsgBox("Bringing the program up to date with the analysis types is not available yet.",
                forms::vbInformation);
}

} // namespace analysis
