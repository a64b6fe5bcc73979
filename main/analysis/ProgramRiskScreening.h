#pragma once
// The program's risk screening routines: the custom analysis's screen and values of the
// current contaminant (every registered and included contaminant of the medium for a
// pooled entry) through the risk library; the human-health routines are not built yet and
// say so.
#include "main/analysis/RiskScreening.h"
#include "main/analysis/RiskScreeningStandIn.h"

namespace analysis {

class ProgramRiskScreening : public RiskScreening {
public:
  void ShowPRGTable(HumanHealthTable &table, double targetRisk, double targetIndex) override;
  void ShowRiskTable(HumanHealthTable &table, bool pictureHasEstimates, long exposureStatistic,
                     bool &ok) override;
  void ShowPRGScreenTable(HumanHealthTable &table, bool pictureHasEstimates, long screeningStatistic,
                          double targetRisk, double targetIndex, bool &ok) override;
  // The representative concentration of each contaminant from its samples under the data
  // query by the screening statistic (6 the maximum, 16 the maximum detect, 17 the mean), or,
  // for a single contaminant on a picture of estimates, the largest included block value;
  // -1e20 where none can be worked out. Each goes to the screen with the TableIndexer of the
  // contaminant's row of the analysis table.
  void ScreenAgainstCustomValues(CustomScreen &screen, bool pictureHasEstimates,
                                 long screeningStatistic) override;
  // The rows of the analysis table matched to the contaminants, their names (and CAS)
  // fields fixed and TableIndexer hidden.
  void ViewCustomValues(::ViewCustomValues &view, bool &ok) override;
  void CalculateRepresentativeConcentrations(const std::vector<long> &contaminants, long statisticCode,
                                             std::vector<double> &concentrations, bool &ok) override;
  void CalculateStatisticsForAllContaminants(const std::vector<long> &contaminants,
                                             std::vector<long> &contaminantsWithSamples, Samples &samples,
                                             bool &ok) override;
  void RepresentativeConcentrationOfCurrentData(long statisticCode, double &value, bool &ok) override;
  void CalculateSelectedDataStatistics(const std::string &name, Samples &samples, bool &ok) override;
  void CollectIncludedBlockValues(const std::string &name, Samples &samples, bool &ok) override;

private:
  // Answers the routines not built yet.
  RiskScreeningStandIn mDefaults;
};

} // namespace analysis
