#pragma once
// The risk screening routines of the analysis types that work on the program-wide sample
// data: representative concentrations of contaminants by a statistic code, their samples
// gathered for the library's summaries, and the filling of the library's human-health
// tables and custom screens and views with them. The risk commands of the main window call
// them with their session, whose project, contaminants, current samples and records the
// routines read, and hand the results to the risk library.
#include <string>
#include <vector>

#include "risklib/ecological/EcoBenchmarkScreening.h"

class CustomScreen;
class HumanHealthTable;
class ViewCustomValues;

namespace kova {
class Session;
}

namespace analysis {

class RiskScreening {
public:
  using Samples = EcoBenchmarkScreening::Samples;
  virtual ~RiskScreening() = default;

  // The human-health tables of the current contaminant (every registered and included one
  // of the medium for a pooled entry): the table object is filled and shown. The risk and
  // screen tables compute representative concentrations (from the data, or from the
  // picture's blocks when `blocksAreConcentrations`: they are estimates of the concentration)
  // and give ok false when that was cancelled or failed.
  virtual void ShowPRGTable(const kova::Session &session, HumanHealthTable &table, double targetRisk,
                            double targetIndex) = 0;
  virtual void ShowRiskTable(const kova::Session &session, HumanHealthTable &table,
                             bool blocksAreConcentrations, long exposureStatistic, bool &ok) = 0;
  virtual void ShowPRGScreenTable(const kova::Session &session, HumanHealthTable &table,
                                  bool blocksAreConcentrations, long screeningStatistic, double targetRisk,
                                  double targetIndex, bool &ok) = 0;
  // The custom analysis's screen and values of the current contaminant.
  virtual void ScreenAgainstCustomValues(const kova::Session &session, CustomScreen &screen,
                                         bool blocksAreConcentrations, long screeningStatistic) = 0;
  // The custom analysis's values of the current contaminant in a spreadsheet; false, with the
  // reason told, when there is nothing to show.
  [[nodiscard]] virtual bool ViewCustomValues(const kova::Session &session, ::ViewCustomValues &view) = 0;

  // One representative concentration per listed contaminant (1-based lists), each from its
  // samples under the current data query that lie exactly at an included point of the
  // current picture, by the statistic code; ok false on cancel or failure (then told).
  virtual void CalculateRepresentativeConcentrations(const kova::Session &session,
                                                     const std::vector<long> &contaminants,
                                                     long statisticCode, std::vector<double> &concentrations,
                                                     bool &ok) = 0;
  // The included samples of the listed contaminants: the numbers, names and first positions
  // of those with at least one sample (1-based), their values and detect flags; ok false on
  // cancel or failure.
  virtual void CalculateStatisticsForAllContaminants(const kova::Session &session,
                                                     const std::vector<long> &contaminants,
                                                     std::vector<long> &contaminantsWithSamples,
                                                     Samples &samples, bool &ok) = 0;
  // The representative concentration of the current contaminant's included samples.
  virtual void RepresentativeConcentrationOfCurrentData(const kova::Session &session, long statisticCode,
                                                        double &value, bool &ok) = 0;
  // The current contaminant's selected samples, or the picture's included estimated blocks,
  // as the samples of one contaminant; ok false (with the analyst told) when there is none.
  virtual void CalculateSelectedDataStatistics(const kova::Session &session, const std::string &name,
                                               Samples &samples, bool &ok) = 0;
  virtual void CollectIncludedBlockValues(const kova::Session &session, const std::string &name,
                                          Samples &samples, bool &ok) = 0;
};

// The routines in use; never null.
RiskScreening &CurrentRiskScreening();
// Installs routines (nullptr restores the default); gives the previous ones.
RiskScreening *SetRiskScreening(RiskScreening *screening);

} // namespace analysis
