#pragma once
// The library's ecological set-up: its wizard copies the ecological benchmark, physical and
// exposure tables into the project and matches the project's contaminants against them; it
// also shows the tables' version, deletes the set-up and relinks one contaminant.
#include <memory>
#include <string>
#include <vector>

#include "risklib/common/ObjectFactory.h"

namespace dao {
class Database;
}

class EcologicalRiskSetup {
public:
  virtual ~EcologicalRiskSetup() = default;

  // Inputs of the wizard; the lists run from 1 (entry 0 unused).
  dao::Database *TargetDatabaseForRiskSetup = nullptr;
  std::vector<std::string> SetOfContaminantNames{std::string()};
  std::vector<std::string> SetOfCasNumbers{std::string()};
  // Kept and handed back as given.
  std::vector<long> SetOfMediaTypes{0};
  bool RiskHasBeenPreviouslySetup = false;
  std::string ChemicalDatabaseName;
  std::string InstallationPath;

  virtual void ShowRiskWizard() = 0;

  // Outputs of the wizard, per input entry i (made only by a run that read the benchmark
  // data: always on a first set-up, after Reset on a set-up done before).
  bool RiskIsNowSetup = false;
  std::vector<bool> OfficiallyMatched{false};
  std::vector<std::string> ResultantContaminantNames{std::string()};
  std::vector<std::string> ResultantCasNumbers{std::string()};
  // The ordinal of each contaminant's registered name among the registered names (0 for
  // none).
  std::vector<long> SubsetRecordsetPointers{0};
  // The last run was cancelled (or failed on a first set-up); it read the benchmark data.
  bool SetupCanceled = false;
  bool ResetToxicologicalParameters = false;
  bool RelinkCanceled = false;

  // Shows the version and dates of the project's ecological tables.
  virtual void CheckEcoVersion(dao::Database &db) = 0;
  // Deletes the project's ecological tables; with `askFirst` it first asks the analyst.
  // True when the tables were deleted; false when the analyst answered No (or closed the
  // question), and nothing was deleted. A failed deletion raises, nothing deleted.
  virtual bool DeleteEcoSetup(dao::Database &db, bool askFirst) = 0;
  // Lets the analyst relink one contaminant to the benchmarks of an outside ecological
  // database; `selected` tells whether a replacement was chosen and copied in.
  virtual void SingleContaminantRematch(dao::Database &db, const std::string &chemicalName,
                                        const std::string &casNumber, bool &selected,
                                        std::string &replacementName, std::string &replacementCasNumber) = 0;
};

// A window of the library implements it: the windows library installs its maker.
template <> inline std::unique_ptr<EcologicalRiskSetup> plova::MakeDefault<EcologicalRiskSetup>() {
  return plova::WindowMaker<EcologicalRiskSetup>::Make("EcologicalRiskSetup");
}
