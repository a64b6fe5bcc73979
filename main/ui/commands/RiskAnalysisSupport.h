#pragma once
// What the human-health, custom and ecological commands do alike once an analysis changed:
// the analysis selected and its lists rebuilt, the statistic choosers stored at once, and
// the data names refilled after a rematch.
#include <functional>
#include <optional>
#include <string>

#include "main/ui/RiskCommandSupport.h"

class clsAnalysisTypes;

namespace commands {

class MainWindowHost;

class RiskAnalysisSupport {
public:
  explicit RiskAnalysisSupport(MainWindowHost &host) : mHost(host) {}
  // The common end of the analysis commands: the analysis selected, the analysis list
  // refilled, the analysis state refreshed and the data names rebuilt, the one shown still
  // chosen when the analysis lists it (else the first).
  void SelectAnalysisAndRebuildDataNames(long analysis);
  void RefreshAnalysisState();
  // Whether the import had a detect column.
  bool DetectIDsAreAvailable() const;
  // The statistic choosers of the selected analysis: a new code is stored at once in
  // AnalysisTypeTable; a store that fails keeps the old code and says so.
  void UseExposureStatisticsOptionsForm(clsAnalysisTypes &analysisTypes, bool detectIDsAreAvailable,
                                        bool &canceled);
  void UseScreeningStatisticsOptionsForm(clsAnalysisTypes &analysisTypes, bool detectIDsAreAvailable,
                                         bool &canceled);
  // The same for the statistics menu commands of the analyses: the project's analyses and
  // whether the import had a detect column; nothing while the project has no analyses.
  void ChooseExposureStatistic();
  void ChooseScreeningStatistic();
  // The rematch's end: the data names of the medium refilled (the one shown still chosen when
  // listed) and the picture redrawn.
  void RefillDataNamesAfterRematch();
  // Rematches contaminant c in the index table of `analysis`: `choose` asks the library for
  // the replacement of c's assignment (none chosen: nothing changes); every contaminant that
  // `inScope` accepts and that shared c's assignment follows it. What the library copies and
  // the relinked index rows are stored together; a failure stores nothing and is told.
  using ReplacementChoice =
      std::function<std::optional<riskcommands::Rematch>(const riskcommands::Assignments &, size_t k)>;
  void RematchAssignment(long analysis, long c, const std::function<bool(long contaminant)> &inScope,
                         const ReplacementChoice &choose);
  // Deletes `analysis` after the analyst's Yes to `question`; the analysis types are read
  // again (a failed read has been told), `afterRead` runs, and the first analysis is selected.
  void DeleteAnalysisAfterYes(const std::string &question, long analysis,
                              const std::function<void()> &afterRead = {});

  // After a refill of the data name list for a new analysis: the entry it shows (the data name
  // shown before, when it lists it) is chosen.
  void ChooseTheDataNameShown();

private:
  void UseStatisticsOptionsForm(bool exposure, clsAnalysisTypes &analysisTypes, bool detectIDsAreAvailable,
                                bool &canceled);

  MainWindowHost &mHost;
};

} // namespace commands
