#pragma once
// The risk screening routines not built yet (representative concentrations of sample data,
// the samples the ecological summaries gather) and the human-health tables and custom
// screens while they were not: the analyst is told that the feature is not available yet and
// nothing completes.
#include "main/analysis/RiskScreening.h"

namespace analysis {

class RiskScreeningStandIn : public RiskScreening {
public:
  void ShowPRGTable(HumanHealthTable &table, double targetRisk, double targetIndex) override;
  void ShowRiskTable(HumanHealthTable &table, bool pictureHasEstimates, long exposureStatistic,
                     bool &ok) override;
  void ShowPRGScreenTable(HumanHealthTable &table, bool pictureHasEstimates, long screeningStatistic,
                          double targetRisk, double targetIndex, bool &ok) override;
  void ScreenAgainstCustomValues(CustomScreen &screen, bool pictureHasEstimates,
                                 long screeningStatistic) override;
  void ViewCustomValues(::ViewCustomValues &view, bool &ok) override;
  void CalculateRepresentativeConcentrations(const std::vector<long> &contaminants, long statisticCode,
                                             std::vector<double> &concentrations, bool &ok) override;
  void CalculateStatisticsForAllContaminants(const std::vector<long> &contaminants,
                                             std::vector<long> &contaminantsWithSamples, Samples &samples,
                                             bool &ok) override;
  void RepresentativeConcentrationOfCurrentData(long statisticCode, double &value, bool &ok) override;
  void CalculateSelectedDataStatistics(const std::string &name, Samples &samples, bool &ok) override;
  void CollectIncludedBlockValues(const std::string &name, Samples &samples, bool &ok) override;
};

} // namespace analysis
