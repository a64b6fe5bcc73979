#pragma once
// The library's human-health set-up wizard: matches the project's contaminants against the
// toxicological profiles, copies the matched profiles into the project table "Chemical
// Parameters" and the exposure scenario tables into the project.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "risklib/common/ObjectFactory.h"

namespace dao {
class Database;
}

class HumanHealthRiskSetup {
public:
  virtual ~HumanHealthRiskSetup() = default;

  // Inputs; the lists run from 1 (entry 0 unused).
  dao::Database *TargetDatabaseForRiskSetup = nullptr;
  std::vector<std::string> SetOfContaminantNames{std::string()};
  std::vector<std::string> SetOfCasNumbers{std::string()};
  bool RiskHasBeenPreviouslySetup = false;
  std::string ChemicalDatabaseName;
  std::string ScenarioDatabaseName;
  // The folder that fills an empty database name on the pages.
  std::string InstallationPath;
  // True for a name the project keeps for a table of its own: a scenario parameters file's
  // table of that name is not copied (the analyst is told which were left out).
  std::function<bool(const std::string &)> ProjectKeepsTable;

  // Runs the wizard over the inputs.
  virtual void ShowRiskWizard() = 0;

  // Outputs: whether the wizard completed or was cancelled on a page, which parts were reset,
  // and per input entry i its match, its matched name and CAS number and the TableIndexer
  // of its row in "Chemical Parameters".
  bool RiskIsNowSetup = false;
  bool SetupCanceled = false;
  bool ResetToxicologicalParameters = false;
  bool ResetScenarioParameters = false;
  std::vector<bool> OfficiallyMatched{false};
  std::vector<std::string> ResultantContaminantNames{std::string()};
  std::vector<std::string> ResultantCasNumbers{std::string()};
  std::vector<long> SubsetRecordsetPointers{0};
};

// A window of the library implements it: the windows library installs its maker.
template <> inline std::unique_ptr<HumanHealthRiskSetup> plova::MakeDefault<HumanHealthRiskSetup>() {
  return plova::WindowMaker<HumanHealthRiskSetup>::Make("HumanHealthRiskSetup");
}
