#pragma once
// The analyses over the risk library as the program runs them: the MARSSIM data analysis of
// the current design with its survey and background data, its set-up with the analyst's
// match of each locked design to a soil contaminant, and the refresh of the program after
// the analysis types changed.
#include "main/analysis/RiskLibrary.h"
#include "main/ui/commands/RiskAnalysisSupport.h"

namespace commands {

class MainWindowHost;

class ProgramRiskLibrary : public analysis::RiskLibrary {
public:
  explicit ProgramRiskLibrary(MainWindowHost &host) : mSupport(host) {}
  void PerformMARSSIMDataAnalysis() override;
  void SetupMARSSIMDataAnalysis(bool &ok) override;
  void RefreshAnalysisState() override;

private:
  RiskAnalysisSupport mSupport;
};

} // namespace commands
