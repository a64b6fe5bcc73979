#include "main/analysis/RiskLibraryStandIn.h"

#include "platform/forms/MsgBox.h"

namespace analysis {

void RiskLibraryStandIn::ChooseRiskScenario(clsRiskParameters &) {
  forms::MsgBox("Choosing the exposure scenario is not available yet; the current scenario is kept.",
                forms::vbInformation);
}

void RiskLibraryStandIn::PerformMARSSIMDataAnalysis() {
  forms::MsgBox("The MARSSIM data analysis is not available yet.", forms::vbInformation);
}

} // namespace analysis
