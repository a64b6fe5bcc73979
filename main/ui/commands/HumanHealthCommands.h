#pragma once
// The human-health risk commands: the set-up wizard, the risk-based goals, the screening and
// risk tables of the tool bar, the target values, the statistic choosers, the toxicological
// relink and parameters, the exposure scenario and the deletion of the analysis.
#include <memory>

class HumanHealthTable;

namespace commands {

class CustomCommands;
class EcologicalCommands;
class MainWindowHost;
class RiskAnalysisSupport;

class HumanHealthCommands {
public:
  // The tool bar's screening and risk keys run the ecological or custom screen when that
  // analysis is selected.
  HumanHealthCommands(MainWindowHost &host, RiskAnalysisSupport &support, EcologicalCommands &ecological,
                      CustomCommands &custom)
      : mHost(host), mSupport(support), mEcological(ecological), mCustom(custom) {}
  void mnuHumanHealthRiskSetup();
  void CalculateRBGsMenu();
  void mnuTargetRisk();
  void mnuHHSetScreeningStatistics();
  void mnuHHSetExposureStatistics();
  void ToxicologicalLinkMenu();
  void mnuDeleteHumanHealthAnalysis();
  void ScenarioParametersMenu();
  void ToxicologicalParametersMenu();
  // The risk parts of the tool bar keys "TableScreenTool" and "DataRiskTool"; false when
  // the human-health table did not complete.
  bool TableScreenTool();
  bool DataRiskTool();
  // The last human-health table of a table command, kept with its report-updated event.
  const std::shared_ptr<HumanHealthTable> &LastTable() const { return mhHumanHealthTable; }

private:
  MainWindowHost &mHost;
  RiskAnalysisSupport &mSupport;
  EcologicalCommands &mEcological;
  CustomCommands &mCustom;
  std::shared_ptr<HumanHealthTable> mhHumanHealthTable;
};

} // namespace commands
