#pragma once
// The values a remedial picture shows at its sample points under the selected analysis:
// the measured values, their human-health risks, or their ecological benchmark ratios or
// daily doses. A risk or ecological service that cannot give them ends the picture with its
// reason, so the analyst never sees measured values where risks were asked for.
#include <string>
#include <vector>

class clsErrorReport;

namespace kova {
class Session;
}

namespace producers {

struct AnalysisOfValues {
  // 2 human health, 3 ecological; any other analysis shows the measured values.
  long selectedAnalysis = 1;
  std::string contaminantName;
  // Under the ecological analysis: 1 benchmark ratios, 2 daily doses.
  long ecologicalDecisionBasis = 1;
};

inline constexpr const char *kUnavailableEcologicalBenchmarkText = "Unavailable ecological benchmark.";

// The values (1-based) of the contaminant's samples for the analysis, the risk and
// ecological services reading the session's project and choices; false after a failure (then
// in the record).
[[nodiscard]] bool ValuesForTheAnalysis(kova::Session &session, const std::vector<double> &sampleValues,
                                        long contaminantNumber, const AnalysisOfValues &analysis,
                                        std::vector<double> &shown, clsErrorReport &errors);

} // namespace producers
