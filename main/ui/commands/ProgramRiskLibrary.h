#pragma once
// The analyses over the risk and statistics library as the program runs them: the MARSSIM
// data analysis of the current design, the set-up of that analysis with the analyst's
// matchup of each locked design to a soil contaminant, and the refresh of the main window
// after the analysis types changed.
#include "main/analysis/RiskLibrary.h"

namespace commands {

class MainWindowHost;

class ProgramRiskLibrary : public analysis::RiskLibrary {
public:
  explicit ProgramRiskLibrary(MainWindowHost &host) : mHost(host) {}

  void PerformMARSSIMDataAnalysis() override;
  // A failure to store the set-up has been told; ok is then false.
  void SetupMARSSIMDataAnalysis(bool &ok) override;
  void RefreshAnalysisState() override;

private:
  MainWindowHost &mHost;
};

} // namespace commands
