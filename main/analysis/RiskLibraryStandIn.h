#pragma once
// Default risk library services while the library does not offer them: the analyst is
// told that they are not available yet; the risk choice record keeps its choices.
#include "main/analysis/RiskLibrary.h"

namespace analysis {

class RiskLibraryStandIn : public RiskLibrary {
public:
  void ChooseRiskScenario(clsRiskParameters &riskParameters) override;
  void PerformMARSSIMDataAnalysis() override;
};

} // namespace analysis
