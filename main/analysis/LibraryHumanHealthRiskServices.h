#pragma once
// The human-health services as the risk library gives them: each call takes a fresh risk
// model or scenario choice object of the library for the open project and the current
// medium, and copies the library's failure into the caller's error record. Where the
// library is not built yet its own object refuses, so nothing here reports success for it.
#include "main/analysis/HumanHealthRiskServices.h"

namespace analysis {

class LibraryHumanHealthRiskServices : public HumanHealthRiskServices {
public:
  void ProduceRiskForOneContaminant(long contaminant, bool correctedRisk, const std::vector<double> &concentrations,
                                    std::vector<double> &risks, clsErrorReport &errors) override;
  double ProduceRiskForContaminants(long contaminant, bool correctedRisk, double concentration,
                                    clsErrorReport &errors) override;
  void ShowSummedRiskReport(const std::vector<std::array<std::string, 3>> &lines) override;
  void ChooseRiskScenario(long contaminant, clsRiskParameters &choices, clsErrorReport &errors) override;
  double ProducePRGValue(long contaminant) override;
};

} // namespace analysis
