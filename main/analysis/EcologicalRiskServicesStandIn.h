#pragma once
// Default ecological services while the ecological screening is not built: the analyst is
// told that benchmarks and doses are not available yet and nothing is computed.
#include "main/analysis/EcologicalRiskServices.h"

namespace analysis {

class EcologicalRiskServicesStandIn : public EcologicalRiskServices {
public:
  void RetrieveBenchmarkRatios(const std::string &contaminantName, const std::vector<double> &concentrations,
                               std::vector<double> &ratios, bool askForBenchmarkType, bool &ok) override;
  void RetrieveDailyDose(const std::string &contaminantName, const std::vector<double> &concentrations,
                         std::vector<double> &doses, bool askForDoseType, bool &ok) override;
};

} // namespace analysis
