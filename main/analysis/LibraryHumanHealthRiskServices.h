#pragma once
// The human-health services as the risk library gives them, over the session's risk choice
// record and contaminant selection: each call creates the library's risk model or
// scenario choice object for the open project and the current medium, hands it the
// "Chemical Parameters" rows of the contaminant (for a pooled entry, of the registered and
// included contaminants of the medium) and copies what keeps it from working into the
// caller's error record.
#include "main/analysis/HumanHealthRiskServices.h"

namespace analysis {

class LibraryHumanHealthRiskServices : public HumanHealthRiskServices {
public:
  void ProduceRiskForOneContaminant(const kova::Session &session, long contaminant, bool correctedRisk,
                                    const std::vector<double> &concentrations, std::vector<double> &risks,
                                    clsErrorReport &errors) override;
  double ProduceRiskForContaminants(const kova::Session &session, long contaminant, bool correctedRisk,
                                    double concentration, clsErrorReport &errors) override;
  void ShowSummedRiskReport(const std::vector<std::array<std::string, 3>> &lines) override;
  void ChooseRiskScenario(const kova::Session &session, long contaminant, clsRiskParameters &choices,
                          clsErrorReport &errors) override;
  double ProducePRGValue(const kova::Session &session, long contaminant) override;
};

} // namespace analysis
