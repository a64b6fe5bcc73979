#pragma once
// Default human-health risk services while the risk calculations are not built: every
// request fails with "Human-health risk calculation is not available yet." and nothing is
// computed.
#include "main/analysis/HumanHealthRiskServices.h"

namespace analysis {

class HumanHealthRiskServicesStandIn : public HumanHealthRiskServices {
public:
  void ProduceRiskForOneContaminant(long contaminant, bool correctedRisk, const std::vector<double> &concentrations,
                                    std::vector<double> &risks, clsErrorReport &errors) override;
  double ProduceRiskForContaminants(long contaminant, bool correctedRisk, double concentration,
                                    clsErrorReport &errors) override;
  void ShowSummedRiskReport(const std::vector<std::array<std::string, 3>> &lines) override;
};

} // namespace analysis
