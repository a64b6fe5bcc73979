#pragma once
// What the step panel asks of the risk and statistics library: the exposure scenario
// choice of a human-health analysis and the MARSSIM data analysis of the current design.
class clsRiskParameters;

namespace analysis {

class RiskLibrary {
public:
  virtual ~RiskLibrary() = default;
  // Lets the analyst choose the exposure scenario, written into the risk choice record.
  virtual void ChooseRiskScenario(clsRiskParameters &riskParameters) = 0;
  // Runs the MARSSIM data analysis of the current design into the current report.
  virtual void PerformMARSSIMDataAnalysis() = 0;
};

// The library in use; never null.
RiskLibrary &CurrentRiskLibrary();
// Installs a library (nullptr restores the default); gives the previous one.
RiskLibrary *SetRiskLibrary(RiskLibrary *library);

} // namespace analysis
