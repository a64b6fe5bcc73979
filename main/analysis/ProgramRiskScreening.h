#pragma once
// The program's risk screening: the human-health PRG, risk and screen tables of the current
// contaminant (or of the contaminants a pooled entry stands for) in the library's results
// window, with the representative concentration of an estimated picture from its included
// blocks. What is not built yet (the representative concentrations of sample data, the
// ecological gathering of samples, the custom screens) refuses with the "not available yet"
// notice.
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

private:
  // The media, the project and the contaminants' profiles and keys handed to the table;
  // false (the analyst told why) when the selection has no toxicological parameters.
  bool PrepareTable(HumanHealthTable &table, std::vector<long> &indexes);
  // The concentrations of a risk or screen table; false when they could not be had.
  bool Concentrations(HumanHealthTable &table, bool pictureHasEstimates, long statisticCode,
                      long blockStatistic);
  void Show(HumanHealthTable &table, long tableKind);

  RiskScreeningStandIn mNotBuilt;
};

} // namespace analysis
