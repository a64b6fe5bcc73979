#pragma once
// What the human-health, custom and ecological commands do alike once an analysis changed:
// the analysis selected and its lists rebuilt, the statistic choosers stored at once, and
// the data names refilled after a rematch.
class clsAnalysisTypes;

namespace commands {

class MainWindowHost;

class RiskAnalysisSupport {
public:
  explicit RiskAnalysisSupport(MainWindowHost &host) : mHost(host) {}
  // The common end of the analysis commands: the analysis selected, the analysis list
  // refilled, the analysis state refreshed and the data names rebuilt.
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
  // The rematch's end: the data names of the medium refilled and the picture redrawn.
  void RefillDataNamesAfterRematch();

private:
  void UseStatisticsOptionsForm(bool exposure, clsAnalysisTypes &analysisTypes, bool detectIDsAreAvailable,
                                bool &canceled);

  MainWindowHost &mHost;
};

} // namespace commands
