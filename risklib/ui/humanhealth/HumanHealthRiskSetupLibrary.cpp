// The human-health risk set-up wizard: the start page, the database page of a first or a
// repeated set-up, the processing (matching, "Chemical Parameters", the scenario tables) and
// the version-4 fix of the tables.
#include "platform/dao/Database.h"
#include "platform/dao/TableDef.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/humanhealth/HHProjectTables.h"
#include "risklib/humanhealth/HumanHealth.h"
#include "risklib/humanhealth/HumanHealthRiskSetup.h"
#include "risklib/ui/LibraryWindows.h"
#include "risklib/ui/humanhealth/frmHHRiskSetupWizard.h"
#include "risklib/ui/humanhealth/frmHHRiskWizardFiles.h"
#include "risklib/ui/humanhealth/frmHHRiskWizardStartup.h"
#include "risklib/ui/humanhealth/frmHHRiskWizardToxicologicalFile.h"

namespace {

// Runs the set-up from the caller's fields and writes the outcome back into them. It sits in an
// unnamed namespace, so other files reach it only through MakeWindow at the end. The two Choose
// methods settle the file names and what is to be reset, the processing window does the work, and
// CollectResults copies its lists back.
class HumanHealthRiskSetupLibrary : public HumanHealthRiskSetup {
public:
  void ShowRiskWizard() override;

private:
  bool InputsAreSet() const;
  // The page of the set-up; false when the analyst cancelled on it.
  bool ChooseFirstFiles(frmHHRiskSetupWizard &processing);
  bool ChooseRepeatedFiles(frmHHRiskSetupWizard &processing);
  void CollectResults(const frmHHRiskSetupWizard &processing);
  bool ProjectHasHumanHealthTables() const;

  // Number of contaminants, without the unused slot 0 of the lists. ShowRiskWizard sets it before
  // CollectResults sizes the result lists by it.
  long mEntries = 0;
};

bool HumanHealthRiskSetupLibrary::InputsAreSet() const {
  // The lists count from 1 and slot 0 is a filler, so a list with one contaminant has size 2. A
  // smaller size means nothing was given.
  if (SetOfContaminantNames.size() < 2) {
    plova::Inform("Property SetOfContaminantNames has not been properly set.");
    return false;
  }
  if (SetOfCasNumbers.size() < 2) {
    plova::Inform("Property SetOfCasNumbers has not been properly set.");
    return false;
  }
  return true;
}

bool HumanHealthRiskSetupLibrary::ProjectHasHumanHealthTables() const {
  if (!TargetDatabaseForRiskSetup)
    return false;
  // The table list is read afresh before the search, so that a table added or removed since the
  // last look is not misjudged.
  TargetDatabaseForRiskSetup->TableDefs().Refresh();
  return TargetDatabaseForRiskSetup->TableDefs().Find(HHProjectTables::kChemicalParameters) != nullptr;
}

// A first set-up needs both databases, so both parts are marked for reset. A cancel returns before
// any field of the caller is changed.
bool HumanHealthRiskSetupLibrary::ChooseFirstFiles(frmHHRiskSetupWizard &processing) {
  frmHHRiskWizardFiles page;
  page.setChemicalDatabaseName(ChemicalDatabaseName);
  page.setScenarioDatabaseName(ScenarioDatabaseName);
  page.setInstallationPath(InstallationPath);
  page.SelectTheFiles();
  if (page.SetupCanceled())
    return false;
  ChemicalDatabaseName = page.ChemicalDatabaseName();
  ScenarioDatabaseName = page.ScenarioDatabaseName();
  processing.setResetScenarioData(true);
  processing.setResetToxicologicalData(true);
  return true;
}

bool HumanHealthRiskSetupLibrary::ChooseRepeatedFiles(frmHHRiskSetupWizard &processing) {
  frmHHRiskWizardToxicologicalFile page;
  page.setChemicalDatabaseName(ChemicalDatabaseName);
  page.setScenarioDatabaseName(ScenarioDatabaseName);
  page.setInstallationPath(InstallationPath);
  page.SelectFiles();
  if (page.SetupCanceled())
    return false;
  // The two answers go both to the caller's fields and to the processing window, and they decide
  // below which of the names typed on the page are taken over.
  ResetScenarioParameters = page.ResetScenarioParameters();
  ResetToxicologicalParameters = page.ResetToxicologicalParameters();
  processing.setResetScenarioData(ResetScenarioParameters);
  processing.setResetToxicologicalData(ResetToxicologicalParameters);
  // A part that is skipped keeps the name the caller gave.
  if (ResetScenarioParameters)
    ScenarioDatabaseName = page.ScenarioDatabaseName();
  if (ResetToxicologicalParameters)
    ChemicalDatabaseName = page.ChemicalDatabaseName();
  return true;
}

void HumanHealthRiskSetupLibrary::CollectResults(const frmHHRiskSetupWizard &processing) {
  const auto n = static_cast<size_t>(mEntries);
  // One slot more than there are entries keeps the results counted from 1 like the inputs: 3
  // contaminants give 4 slots, and slot 0 stays false, empty or 0. Assigning also clears the
  // results of an earlier run.
  OfficiallyMatched.assign(n + 1, false);
  ResultantContaminantNames.assign(n + 1, std::string());
  ResultantCasNumbers.assign(n + 1, std::string());
  SubsetRecordsetPointers.assign(n + 1, 0);
  for (long i = 1; i <= mEntries; ++i) {
    const auto k = static_cast<size_t>(i);
    ResultantContaminantNames[k] = processing.ResultantContaminantNames(i);
    ResultantCasNumbers[k] = processing.ResultantCasNumbers(i);
    SubsetRecordsetPointers[k] = processing.OfficialTableIndexes(i);
    OfficiallyMatched[k] = processing.OfficiallyRegistered(i);
  }
}

void HumanHealthRiskSetupLibrary::ShowRiskWizard() {
  if (!InputsAreSet())
    return;
  // Slot 0 is not counted: a list of size 4 gives 3 entries.
  mEntries = static_cast<long>(SetOfCasNumbers.size()) - 1;
  {
    frmHHRiskWizardStartup start;
    start.ShowModal();
    if (start.SetupCanceled()) {
      SetupCanceled = true;
      return;
    }
  }
  // A first set-up that stops before its tables are written leaves nothing to fix.
  const bool hadTables = ProjectHasHumanHealthTables();
  frmHHRiskSetupWizard processing;
  // The page must be answered before the lines below run: it fixes the database names, and it sets
  // the reset flag that decides whether the contaminant lists are passed on.
  const bool chosen =
      RiskHasBeenPreviouslySetup ? ChooseRepeatedFiles(processing) : ChooseFirstFiles(processing);
  if (!chosen) {
    SetupCanceled = true;
    return;
  }
  processing.setChemicalDatabaseName(ChemicalDatabaseName);
  processing.setScenarioDatabaseName(ScenarioDatabaseName);
  processing.setInstallationPath(InstallationPath);
  if (TargetDatabaseForRiskSetup)
    processing.setKOVAFile(*TargetDatabaseForRiskSetup);
  processing.setProtectedTable(ProjectKeepsTable);
  // The contaminant lists matter only when the toxicological part is set up again; a repeated
  // set-up that skips this part does not pass them.
  if (processing.ResetToxicologicalData())
    for (long i = 1; i <= mEntries; ++i) {
      const auto k = static_cast<size_t>(i);
      processing.setCompleteListOfCasNumbers(i, SetOfCasNumbers[k]);
      // The count comes from the CAS numbers, so the name list may be shorter. With 3 numbers and
      // 2 names, entry 3 gets an empty name instead of a read past the end.
      processing.setCompleteListOfContaminantNames(
          i, k < SetOfContaminantNames.size() ? SetOfContaminantNames[k] : std::string());
    }
  processing.LaunchSetupWizard();
  if (processing.RiskSetupComplete()) {
    // ChooseFirstFiles sets the reset flags only on the processing window. The caller's own flags
    // become true here, once the set-up is complete, and that also lets CollectResults run.
    if (!RiskHasBeenPreviouslySetup) {
      ResetScenarioParameters = true;
      ResetToxicologicalParameters = true;
    }
    // When the toxicological part was skipped, the result lists keep whatever they held before the
    // call.
    if (ResetToxicologicalParameters)
      CollectResults(processing);
  }
  RiskIsNowSetup = processing.RiskSetupComplete();
  // Cancelled means cancelled on the start page or a file page. A run that began but did not
  // complete leaves both this flag and RiskIsNowSetup false.
  SetupCanceled = false;
  // A repeated run that did not complete still gets the fix, because its tables were there before
  // it began. Without a target database there is nothing to work on.
  if (TargetDatabaseForRiskSetup && (RiskIsNowSetup || hadTables))
    plova::Create<HumanHealth>()->Version4HHFix(*TargetDatabaseForRiskSetup);
}

} // namespace

template <> std::unique_ptr<HumanHealthRiskSetup> plova::MakeWindow<HumanHealthRiskSetup>() {
  return std::make_unique<HumanHealthRiskSetupLibrary>();
}
