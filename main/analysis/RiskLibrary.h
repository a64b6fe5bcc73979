#pragma once
// What the step panel and the main window ask of the analyses over the risk and statistics
// library: the MARSSIM data analysis of the current design and its set-up, and the refresh
// of the program after the analysis types changed.
class clsErrorReport;
class clsHTMLReport;

namespace analysis {

class RiskLibrary {
public:
  virtual ~RiskLibrary() = default;
  // Runs the MARSSIM data analysis of the current design into the current report.
  virtual void PerformMARSSIMDataAnalysis() = 0;

  // Matches each locked MARSSIM design to a soil contaminant and stores the MARSSIM data
  // analysis (analysis type 5) with its index table; ok false when the analyst cancelled
  // or nothing was matched, after the routine's own message.
  virtual void SetupMARSSIMDataAnalysis(bool &ok) = 0;
  // Rereads the analysis types of the project and brings the data names, the labels, the
  // command state and the picture up to date with them.
  virtual void RefreshAnalysisState() = 0;
};

// The library in use; never null.
RiskLibrary &CurrentRiskLibrary();
// Installs a library (nullptr restores the default); gives the previous one.
RiskLibrary *SetRiskLibrary(RiskLibrary *library);

} // namespace analysis
