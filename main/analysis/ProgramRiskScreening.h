#pragma once
// The program's risk screening: the human-health PRG, risk and screen tables of the current
// contaminant (or of the contaminants a pooled entry stands for) in the library's results
// window, with the representative concentration of an estimated picture from its included
// blocks, and the custom analysis's screen and values of the current contaminant (every
// registered and included contaminant of the medium for a pooled entry); the representative
// concentrations of the project's samples at the included locations of the current picture,
// and the samples the ecological benchmark windows take with them.
#include "main/analysis/RiskScreening.h"

namespace analysis {

class ProgramRiskScreening : public RiskScreening {
public:
  void ShowPRGTable(const kova::Session &session, HumanHealthTable &table, double targetRisk,
                    double targetIndex) override;
  void ShowRiskTable(const kova::Session &session, HumanHealthTable &table, bool blocksAreConcentrations,
                     long exposureStatistic, bool &ok) override;
  void ShowPRGScreenTable(const kova::Session &session, HumanHealthTable &table, bool blocksAreConcentrations,
                          long screeningStatistic, double targetRisk, double targetIndex, bool &ok) override;
  // The representative concentration of the current contaminant (of each registered and
  // included contaminant of the medium for a pooled entry) as the human-health tables take it:
  // by the screening statistic from the samples at the included points, the largest included
  // block value of a picture of block estimates of the concentration. Each goes to the screen
  // with the TableIndexer of the contaminant's row of the analysis table. A pooled entry on a
  // picture of block estimates has nothing to screen; a cancelled or failed computation shows
  // no screen.
  void ScreenAgainstCustomValues(const kova::Session &session, CustomScreen &screen,
                                 bool blocksAreConcentrations, long screeningStatistic) override;
  // The rows of the analysis table matched to the current contaminant (every registered
  // contaminant of the medium for a pooled entry, included or not), their names (and CAS)
  // fields fixed and TableIndexer hidden; without a registered contaminant the analyst is
  // told so instead. The analysis's table name is used only when it is its own table.
  [[nodiscard]] bool ViewCustomValues(const kova::Session &session, ::ViewCustomValues &view) override;
  void CalculateRepresentativeConcentrations(const kova::Session &session,
                                             const std::vector<long> &contaminants, long statisticCode,
                                             std::vector<double> &concentrations, bool &ok) override;
  void CalculateStatisticsForAllContaminants(const kova::Session &session,
                                             const std::vector<long> &contaminants,
                                             std::vector<long> &contaminantsWithSamples, Samples &samples,
                                             bool &ok) override;
  void RepresentativeConcentrationOfCurrentData(const kova::Session &session, long statisticCode,
                                                double &value, bool &ok) override;
  void CalculateSelectedDataStatistics(const kova::Session &session, const std::string &name,
                                       Samples &samples, bool &ok) override;
  void CollectIncludedBlockValues(const kova::Session &session, const std::string &name, Samples &samples,
                                  bool &ok) override;

private:
  // The media, the project and the contaminants' profiles and keys handed to the table;
  // false (the analyst told why) when the selection has no toxicological parameters.
  bool PrepareTable(const kova::Session &session, HumanHealthTable &table, std::vector<long> &indexes);
  // The representative concentrations (1-based) of the current contaminant, or of `members`
  // for a pooled entry: by `statisticCode` from the samples at the included points, or by
  // `blockStatistic` from the included blocks of a picture of concentration estimates. False after a cancel
  // or a failure (the analyst told why).
  [[nodiscard]] bool RepresentativeConcentrationsOf(const kova::Session &session,
                                                    const std::vector<long> &members,
                                                    bool blocksAreConcentrations, long statisticCode,
                                                    long blockStatistic, std::vector<double> &concentrations);
  // The concentrations of a risk or screen table; false when they could not be had.
  [[nodiscard]] bool Concentrations(const kova::Session &session, HumanHealthTable &table,
                                    bool blocksAreConcentrations, long statisticCode, long blockStatistic);
  void Show(const kova::Session &session, HumanHealthTable &table, long tableKind);
};

} // namespace analysis
