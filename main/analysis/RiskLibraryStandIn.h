#pragma once
// Default risk library services while the library does not offer them: the analyst is
// told that they are not available yet; no test
// is run, no analysis is set up (a set-up is never reported as done) and the analysis
// types stay as they are.
#include "main/analysis/RiskLibrary.h"

namespace analysis {

class RiskLibraryStandIn : public RiskLibrary {
public:
  void PerformMARSSIMDataAnalysis() override;
  void SetupMARSSIMDataAnalysis(bool &ok) override;
  void RefreshAnalysisState() override;
};

} // namespace analysis
