#pragma once
// The processing window of the human-health risk set-up: one progress text and one bar
// while the run matches the project's contaminants against the toxicological profiles (with
// the matching results page), rebuilds "Chemical Parameters" and copies the scenario
// parameter tables. The caller sets the properties, calls LaunchSetupWizard and reads the
// results. What the run writes is written whole or not at all.
#include "risklib/ui/common/SetupProcessingWindow.h"

#include <string>
#include <vector>

#include "risklib/humanhealth/HHProjectTables.h"
#include "risklib/humanhealth/HHSetupMatching.h"

namespace dao {
class Database;
}

class frmHHRiskSetupWizard : public plova::SetupProcessingWindow {
public:
  explicit frmHHRiskSetupWizard(QWidget *parent = nullptr);

  static long RiskHelpContextID() { return 4501; }
  std::string InstallationPath() const { return mInstallationPath; }
  void setInstallationPath(const std::string &path) { mInstallationPath = path; }
  bool ResetToxicologicalData() const { return mResetToxicological; }
  void setResetToxicologicalData(bool reset) { mResetToxicological = reset; }
  bool ResetScenarioData() const { return mResetScenario; }
  void setResetScenarioData(bool reset) { mResetScenario = reset; }
  std::string ScenarioDatabaseName() const { return mScenarioDatabaseName; }
  void setScenarioDatabaseName(const std::string &path) { mScenarioDatabaseName = path; }
  std::string ChemicalDatabaseName() const { return mChemicalDatabaseName; }
  void setChemicalDatabaseName(const std::string &path) { mChemicalDatabaseName = path; }
  void setKOVAFile(dao::Database &project) { mProject = &project; }
  // The names the project keeps for its own tables, which no scenario table replaces.
  void setProtectedTable(HHProjectTables::ProtectedTable isProtected) { mProtected = std::move(isProtected); }
  // Indexed from 1; a let beyond the end grows the list, a get beyond it gives "".
  void setCompleteListOfCasNumbers(long i, const std::string &cas);
  std::string CompleteListOfCasNumbers(long i) const;
  void setCompleteListOfContaminantNames(long i, const std::string &name);
  std::string CompleteListOfContaminantNames(long i) const;

  // The results, per entry from 1.
  bool RiskSetupComplete() const { return mComplete; }
  bool OfficiallyRegistered(long i) const;
  std::string ResultantContaminantNames(long i) const;
  std::string ResultantCasNumbers(long i) const;
  long OfficialTableIndexes(long i) const;

  // Shows the window (not modally), runs the set-up with `matcher` (the matching results
  // page when none is given) and hides it.
  void LaunchSetupWizard(const HHSetupMatching::Matcher &matcher = {});

private:
  void ProcessTheSetup(const HHSetupMatching::Matcher &matcher);
  // The files of the parts to be reset, checked whole; false after the analyst was told why not.
  bool SourcesUsable();
  void WriteTables();
  HHProjectTables::Progress TableProgress();

  std::string mInstallationPath, mChemicalDatabaseName, mScenarioDatabaseName;
  dao::Database *mProject = nullptr;
  HHProjectTables::ProtectedTable mProtected;
  bool mResetToxicological = false, mResetScenario = false, mComplete = false;
  std::vector<std::string> mNames, mCas;
  HHSetupMatching::Results mResults;
};
