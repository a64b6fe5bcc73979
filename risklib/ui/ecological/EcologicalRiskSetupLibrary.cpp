/*
 * Runs the ecological set-up of a project and its later upkeep. ShowRiskWizard takes the analyst
 * through the start page and one file step, hands the contaminants to the processing window and
 * copies the matches back into the set-up object's public lists. SingleContaminantRematch picks
 * another source file, lets the analyst choose a replacement and passes it to
 * ReplaceBenchmarkRows. The contaminant lists count from 1, with entry 0 a filler, and the same
 * index means the same contaminant in all of them. Deleting the set-up and replacing rows each run
 * in one transaction.
 */
#include "risklib/ui/ecological/EcologicalRiskSetupLibrary.h"

#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/TableDef.h"
#include "platform/forms/CommonDialog.h"
#include "platform/forms/Hourglass.h"
#include "platform/vbrt/RtError.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/common/LibraryTransaction.h"
#include "risklib/common/modDatabaseRoutines.h"
#include "risklib/common/modFileFunctions.h"
#include "risklib/common/modMain.h"
#include "risklib/ecological/EcologicalTables.h"
#include "risklib/humanhealth/SingleMatch.h"
#include "risklib/ui/LibraryWindows.h"
#include "risklib/ui/ecological/frmEcoCheckEcoVersion.h"
#include "risklib/ui/ecological/frmEcoDeleteEcoSetup.h"
#include "risklib/ui/ecological/frmEcoRiskWizardFiles_Step1.h"
#include "risklib/ui/ecological/frmEcoRiskWizardProcessing.h"
#include "risklib/ui/ecological/frmEcoRiskWizardStartup_Step0.h"
#include "risklib/ui/ecological/frmEcoRiskWizardToxicologicalFile.h"

namespace {

// Name of the table that the relink writes into its copy of the source file and the matching
// window then reads; both sides have to use the same text.
const std::string kRematchList = "SW_SD_SO AnalyteCas Target";

// Entry 0 is a filler, so a list with one real entry has size 2; an empty list and {""} both count
// as unset.
bool HasEntries(const std::vector<std::string> &list) {
  return list.size() >= 2;
}

// The processing window counts its tables from 1, so tables[0] is handed over as number 1.
void GiveFixedLists(frmEcoRiskWizardProcessing &processing) {
  processing.setEcologicalFieldNames(1, ecotables::kCasField);
  processing.setEcologicalFieldNames(2, ecotables::kNameField);
  const std::vector<std::string> &tables = ecotables::BenchmarkTables();
  for (size_t k = 0; k < tables.size(); ++k)
    processing.setEcologicalRecordSetNames(static_cast<long>(k) + 1, tables[k]);
}

// The CAS list sets the count and must reach index n. The name list may be shorter: with n = 3 and
// names only at 1 and 2, the third contaminant goes over with an empty name.
void GiveContaminants(frmEcoRiskWizardProcessing &processing, const EcologicalRiskSetup &setup, size_t n) {
  for (size_t i = 1; i <= n; ++i) {
    processing.setCompleteListOfCasNumbers(static_cast<long>(i), setup.SetOfCasNumbers[i]);
    processing.setCompleteListOfContaminantNames(static_cast<long>(i), i < setup.SetOfContaminantNames.size()
                                                                           ? setup.SetOfContaminantNames[i]
                                                                           : std::string());
  }
}

// Rebuilds the four result lists at size n + 1, so that results[i] belongs to SetOfCasNumbers[i]
// and nothing of an earlier run remains.
void TakeResults(const frmEcoRiskWizardProcessing &processing, EcologicalRiskSetup &setup, size_t n) {
  setup.OfficiallyMatched.assign(n + 1, false);
  setup.ResultantContaminantNames.assign(n + 1, std::string());
  setup.ResultantCasNumbers.assign(n + 1, std::string());
  setup.SubsetRecordsetPointers.assign(n + 1, 0);
  for (size_t i = 1; i <= n; ++i) {
    const long k = static_cast<long>(i);
    setup.ResultantContaminantNames[i] = processing.ResultantContaminantNames(k);
    setup.ResultantCasNumbers[i] = processing.ResultantCasNumbers(k);
    setup.SubsetRecordsetPointers[i] = processing.OfficialTableIndexes(k);
    setup.OfficiallyMatched[i] = processing.OfficiallyRegistered(k);
  }
}

// The name is bound as a parameter, so a quote in it cannot break the query. The table name is
// pasted into the text and has to come from the fixed table list.
bool RowOfNameExists(dao::Database &project, const std::string &table, const std::string &name) {
  return !project.OpenRecordset("SELECT * FROM [" + table + "] WHERE [Analyte] = ?", {dao::Value(name)})
              ->Eof();
}

} // namespace

// Sets up the project, or sets it up again. Both contaminant lists must hold an entry, or the
// method tells the user and returns with its flags untouched. A cancel in the start page or file
// step sets SetupCanceled and leaves RiskIsNowSetup as it was. Results are copied back only after
// a completed run.
void EcologicalRiskSetupLibrary::ShowRiskWizard() {
  if (!HasEntries(SetOfContaminantNames)) {
    plova::Inform("Property SetOfContaminantNames has not been properly set.");
    return;
  }
  if (!HasEntries(SetOfCasNumbers)) {
    plova::Inform("Property SetOfCasNumbers has not been properly set.");
    return;
  }
  // Entry 0 does not count: a CAS list of size 4 gives n = 3.
  const size_t n = SetOfCasNumbers.size() - 1;
  {
    // The inner block destroys the start page before the next window is made.
    frmEcoRiskWizardStartup_Step0 start;
    start.ShowModal();
    if (start.SetupCanceled()) {
      SetupCanceled = true;
      return;
    }
  }
  frmEcoRiskWizardProcessing processing;
  GiveFixedLists(processing);
  // A project that was set up before gets its own step, in which the analyst decides whether the
  // toxicological parameters are loaded again.
  if (RiskHasBeenPreviouslySetup) {
    frmEcoRiskWizardToxicologicalFile step;
    step.setChemicalDatabaseName(ChemicalDatabaseName);
    step.setInstallationPath(InstallationPath);
    step.SelectFiles();
    if (step.SetupCanceled()) {
      SetupCanceled = true;
      return;
    }
    ResetToxicologicalParameters = step.ResetToxicologicalParameters();
    processing.setResetToxicologicalData(ResetToxicologicalParameters);
    // Without a reset the step's file name is ignored, and the name the project already had goes
    // to the processing window.
    if (ResetToxicologicalParameters)
      ChemicalDatabaseName = step.ChemicalDatabaseName();
    processing.setChemicalDatabaseName(ChemicalDatabaseName);
    if (TargetDatabaseForRiskSetup)
      processing.setKOVAFile(*TargetDatabaseForRiskSetup);
    if (ResetToxicologicalParameters)
      GiveContaminants(processing, *this, n);
    processing.LaunchSetupWizard();
    // Without a reset no contaminants were handed over, so the result lists of the earlier set-up
    // have to stay.
    if (processing.RiskSetupComplete() && ResetToxicologicalParameters)
      TakeResults(processing, *this, n);
    // On this route a run that did not complete shows in RiskIsNowSetup alone; the first set-up
    // below also reports it as cancelled.
    RiskIsNowSetup = processing.RiskSetupComplete();
    SetupCanceled = false;
    return;
  }
  frmEcoRiskWizardFiles_Step1 step;
  step.setChemicalDatabaseName(ChemicalDatabaseName);
  step.setInstallationPath(InstallationPath);
  step.SelectTheFiles();
  if (step.SetupCanceled()) {
    SetupCanceled = true;
    return;
  }
  ChemicalDatabaseName = step.ChemicalDatabaseName();
  // A first set-up has no parameters to keep, so it runs as a reset and always hands over the
  // contaminants.
  processing.setResetToxicologicalData(true);
  processing.setChemicalDatabaseName(ChemicalDatabaseName);
  GiveContaminants(processing, *this, n);
  if (TargetDatabaseForRiskSetup)
    processing.setKOVAFile(*TargetDatabaseForRiskSetup);
  processing.LaunchSetupWizard();
  if (!processing.RiskSetupComplete()) {
    SetupCanceled = true;
    RiskIsNowSetup = false;
    forms::SetScreenMousePointer(forms::vbDefault);
    return;
  }
  ResetToxicologicalParameters = true;
  TakeResults(processing, *this, n);
  RiskIsNowSetup = true;
  SetupCanceled = false;
}

void EcologicalRiskSetupLibrary::CheckEcoVersion(dao::Database &db) {
  frmEcoCheckEcoVersion report;
  report.setDatabase(db);
  report.ShowModal();
}

// False means only that the analyst declined. True also covers a project that held none of the
// tables.
bool EcologicalRiskSetupLibrary::DeleteEcoSetup(dao::Database &db, bool askFirst) {
  if (askFirst) {
    frmEcoDeleteEcoSetup question;
    question.ShowModal();
    if (!question.mbContinue)
      return false;
  }
  // Tables the project does not hold are passed over; a table that is there and cannot be
  // deleted leaves them all.
  plova::InOneTransaction([&] {
    // Refreshed first, so that Find works on the tables the database holds now.
    db.TableDefs().Refresh();
    std::vector<std::string> tables = ecotables::SetupTablesInDeletionOrder();
    // The source table goes last, after the set-up tables in their own deletion order.
    tables.push_back(ecotables::kSetupSource);
    for (const std::string &table : tables)
      if (db.TableDefs().Find(table))
        db.TableDefs().Delete(table);
  });
  return true;
}

namespace EcologicalRematch {

void ReplaceBenchmarkRows(dao::Database &source, dao::Database &project, const std::string &chemicalName,
                          const std::string &replacementName) {
  plova::InOneTransaction([&] {
    for (const std::string &table : ecotables::BenchmarkTables()) {
      // The replacement has its own row already: it takes the source row, and the
      // contaminant's row goes, since "Analyte" holds each name once.
      std::string targetKey = chemicalName;
      // Decided for each table separately. To replace Zinc by Zinc oxide, a table with both rows
      // loses Zinc and has its Zinc oxide row overwritten; a table with Zinc alone has that row
      // overwritten. With equal names nothing is deleted, since that would remove the very row to
      // be filled.
      if (replacementName != chemicalName && RowOfNameExists(project, table, replacementName)) {
        targetKey = replacementName;
        project.Execute("DELETE FROM [" + table + "] WHERE [Analyte] = ?", {dao::Value(chemicalName)});
      }
      const auto from = source.OpenRecordset(table);
      // Opened after the deletion, so the dynaset does not contain the row just removed.
      const auto to = project.OpenRecordset(table, dao::dbOpenDynaset);
      modDatabaseRoutines::UpdateTableFromSource(source, *from, ecotables::kNameField, replacementName,
                                                 project, *to, ecotables::kNameField, targetKey);
    }
  });
}

} // namespace EcologicalRematch

// Relinks one contaminant to a row of a file the analyst picks. The three output arguments are
// written only at the very end, so after a cancel or a failed check they still hold what the
// caller passed in; the caller should start with selected false.
void EcologicalRiskSetupLibrary::SingleContaminantRematch(dao::Database &db, const std::string &chemicalName,
                                                          const std::string &casNumber, bool &selected,
                                                          std::string &replacementName,
                                                          std::string &replacementCasNumber) {
  forms::CommonDialog dialog;
  dialog.Filter = "Microsoft Database (.mdb)|*.mdb|All Files (*.*)|*.*|";
  dialog.FilterIndex = 1;
  dialog.FileName = "eco_toxdata.mdb";
  if (!dialog.ShowOpen())
    return;
  const std::string path = dialog.FileName.toStdString();
  bool ok = false;
  modFileFunctions::CheckDatabaseFileName(path, ok, outsidedb::Kind::Ecological);
  if (!ok)
    return;
  // The list table below is written into this private copy, not into the file the analyst picked.
  const std::shared_ptr<dao::Database> source = modDatabaseRoutines::OpenPrivateCopyWithMessage(path, ok);
  if (!source)
    return;
  // The recordsets are dropped at once: this pass and the next only prove that each benchmark
  // table opens in the source and in the project, before the analyst is asked to choose and before
  // any row changes.
  for (const std::string &table : ecotables::BenchmarkTables())
    if (!modDatabaseRoutines::OpenRecordsetWithMessage(table, *source, ok)) {
      plova::Inform("Error opening " + table + " of " + path);
      return;
    }
  for (const std::string &table : ecotables::BenchmarkTables())
    if (!modDatabaseRoutines::OpenRecordsetWithMessage(table, db, ok)) {
      plova::Inform("Error opening " + table + " of " + db.Name());
      return;
    }
  try {
    // The field order fixes the list's columns, which the matching window is given by number
    // below.
    modMain::BuildDistinctValueTable(*source, ecotables::BenchmarkTables(),
                                     {ecotables::kCasField, ecotables::kNameField}, kRematchList);
  } catch (const vbrt::RtError &error) {
    plova::Inform("The contaminants of " + path + " could not be listed for the relink (" +
                  error.Description() + ").  No benchmark of the project was changed.");
    return;
  }
  // The list table's own columns: CAS number first, name second. The window reads it from
  // the copy of the file this process holds, where it was just written.
  std::unique_ptr<SingleMatch> match = plova::Create<SingleMatch>();
  match->CaptionForMatchupForm = "Ecological Zida - Benchmark Relink";
  match->CasNumber = casNumber;
  match->ChemicalName = chemicalName;
  match->FieldWhereMatchingCASMayBeFound = 0;
  match->FieldWhereMatchingNameMayBeFound = 1;
  match->ThereIsACasNumberColumn = true;
  match->SourceDatabaseName = path;
  match->SourceRecordSetName = kRematchList;
  match->ShowMatchupOptions();
  if (!match->ReplacementWasSelected)
    return;
  const std::string name = match->ReplacementName;
  const std::string cas = match->ReplacementCasNumber;
  // The outputs follow the write, so if it raises, the caller does not see a replacement that
  // never took place.
  EcologicalRematch::ReplaceBenchmarkRows(*source, db, chemicalName, name);
  selected = true;
  replacementName = name;
  replacementCasNumber = cas;
}

// Lets code that knows only the EcologicalRiskSetup interface obtain this implementation.
template <> std::unique_ptr<EcologicalRiskSetup> plova::MakeWindow<EcologicalRiskSetup>() {
  return std::make_unique<EcologicalRiskSetupLibrary>();
}
