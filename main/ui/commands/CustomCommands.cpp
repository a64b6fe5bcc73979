/*
 * Carries out the menu commands that create, view, screen against, rematch and delete custom
 * analyses of the open project. Creating and rematching write to the project database first and
 * change the session's records only once that has succeeded, so a store failure leaves both in
 * step. Viewing and screening lend the loaded report to a library object and refresh it
 * afterwards. Analyses are numbered from 1 in the session's analysis types, while the title
 * functions number the custom ones separately, 5 lower.
 */
#include "main/ui/commands/CustomCommands.h"

#include <filesystem>

#include "main/ui/MainWindowHost.h"
#include "main/ui/commands/RiskAnalysisSupport.h"

#include "main/analysis/RiskScreening.h"
#include "main/analysis/modAnalysisFunctions.h"
#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsTitles.h"
#include "main/core/modGlobalVariables.h"
#include "main/project/ProjectTableSupport.h"
#include "main/project/modDatabaseOperations.h"
#include "main/ui/RiskCommandSupport.h"
#include "main/ui/ShowFailure.h"
#include "main/ui/mainwindow/RiskCommandWindows.h"
#include "platform/dao/Database.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/RtError.h"
#include "risklib/custom/CustomScreen.h"
#include "risklib/custom/SetupCustomAnalysis.h"
#include "risklib/custom/ViewCustomValues.h"
#include "risklib/humanhealth/SingleMatch.h"

using namespace riskcommands;

namespace commands {

namespace {

// The analysis types with custom analysis m added after the last one; the columns of its
// table are stored 1-based (a missing CAS column, -2, as -1).
clsAnalysisTypes WithCustomAnalysis(const clsAnalysisTypes &types, const std::string &name, long namesColumn,
                                    long casColumn) {
  // Works on a copy, which the caller assigns to the session only after its transaction is
  // committed.
  clsAnalysisTypes added = types;
  const long m = types.Number() + 1;
  added.setNumber(m);
  // Column 3 is stored as 4. mnuRematchThisContaminant takes the 1 off again, so a stored -1 comes
  // back as -2 and still counts as no CAS column.
  added.setCasNumberFieldIndex(m, casColumn + 1);
  added.setNamesFieldIndex(m, namesColumn + 1);
  added.setName(m, name);
  added.setSetup(m, true);
  added.setExposureStatistic(m, 20);
  added.setScreeningStatistic(m, 16);
  return added;
}

} // namespace

// Does the database work inside one transaction while the new types wait in `added`; the session,
// its titles and the selection follow after the commit. Does nothing without an open project or
// analysis types.
void CustomCommands::mnuCustomAnalysis() {
  if (!kova::CurrentSession().ProjectDatabase() || !kova::CurrentSession().Records().analysisTypes)
    return;
  // Declared outside the try block because the steps after the commit still need it.
  clsAnalysisTypes added;
  try {
    const std::string contaminantTable =
        modAnalysisFunctions::IndexTableName(*kova::CurrentSession().Records().analysisTypes, 1);
    long namesPosition = -1, casPosition = -1;
    modAnalysisFunctions::LocateContaminantFields(*kova::CurrentSession().ProjectDatabase(), contaminantTable,
                                                  namesPosition, casPosition);
    // Whatever the library creates in this run is stored with the analysis or not at all:
    // a cancelled or failed set-up leaves every table that existed before untouched.
    projecttables::Transaction tx;
    // The set-up fills these in; `ok` starts false, so only a reported success goes on.
    std::string name;
    long namesColumn = 0, casColumn = -2;
    bool ok = false;
    auto setup = plova::Create<SetupCustomAnalysis>();
    // Results gallery contaminants stay out of the matching and are dealt with by
    // RegisterResultsGalleryEntries below.
    setup->ContaminantsLeftOutOfMatching =
        modAnalysisFunctions::ResultsGalleryContaminants(kova::CurrentSession().Contaminants().mediumOf);
    setup->SetupACustomAnalysis(*kova::CurrentSession().ProjectDatabase(), contaminantTable, namesPosition,
                                casPosition, name, namesColumn, casColumn, ok);
    // Returning here destroys `tx` without a Commit, which is what undoes the tables the library
    // has created.
    if (!ok) {
      CustomAnalysisWasCanceled();
      return;
    }
    added = WithCustomAnalysis(*kova::CurrentSession().Records().analysisTypes, name, namesColumn, casColumn);
    const long m = added.Number();
    // The name is known only once the set-up has run, so a clash with the file's own tables is
    // caught here, and the uncommitted return drops that run's tables.
    if (!modAnalysisFunctions::TablesOfAnalysisAreItsOwn(added, m)) {
      forms::MsgBox(
          QString::fromStdString("The name " + name +
                                 " is the name of a table of the KOVA file itself and cannot be used "
                                 "for an analysis."));
      CustomAnalysisWasCanceled();
      return;
    }
    // The set-up hands back just the name and columns, so the matches themselves are read from the
    // new index table before the gallery entries are registered.
    Assignments assignments = ReadAssignments(modAnalysisFunctions::IndexTableName(added, m));
    modAnalysisFunctions::RegisterResultsGalleryEntries(
        *kova::CurrentSession().ProjectDatabase(), modAnalysisFunctions::IndexTableName(added, m),
        kova::CurrentSession().Contaminants().mediumOf, assignments.registered, assignments.indexes);
    bool written = false;
    modDatabaseOperations::SaveAnalysisTypeTable(*kova::CurrentSession().ProjectDatabase(), added, written);
    // A false `written` becomes an RtError so that it takes the same way out as other database
    // errors: no commit, a message and a menu refresh.
    if (!written)
      vbrt::Raise(3011, "AnalysisTypeTable could not be written");
    tx.Commit();
  } catch (const vbrt::RtError &error) {
    // `tx` has already been destroyed when this handler runs, so the changes are undone before the
    // message appears.
    ShowStoreFailure(error);
    CustomAnalysisWasCanceled();
    return;
  }
  // The earlier `m` ended with the try block. The titles below take m - 5, so analysis 6 has the
  // titles of custom analysis 1.
  const long m = added.Number();
  *kova::CurrentSession().Records().analysisTypes = added;
  // The titles first, so the picture redrawn with the new analysis has its titles.
  if (kova::CurrentSession().Records().titles && kova::CurrentSession().Records().axisFormats)
    modAnalysisFunctions::AddCustomAnalysisTitles(*kova::CurrentSession().Records().titles,
                                                  *kova::CurrentSession().Records().axisFormats, m - 5);
  // Must follow the assignment above: until then the session's types have no analysis `m` to
  // select.
  mSupport.SelectAnalysisAndRebuildDataNames(m);
  mHost.ControlMenuAndToolBarPropertiesOfMainForm();
  CurrentRiskCommandWindows().ClickStep(1);
}

// Shared exit of a set-up that ended without an analysis. The session's records are unchanged at
// that point, so refreshing the menus and toolbars is enough.
void CustomCommands::CustomAnalysisWasCanceled() {
  mHost.ControlMenuAndToolBarPropertiesOfMainForm();
}

// The report must be prepared before the library shows the values and updated after it, in that
// order.
void CustomCommands::mnuViewCustomValues() {
  mViewCustomValues = plova::Create<ViewCustomValues>();
  auto &windows = CurrentRiskCommandWindows();
  windows.PrepareCurrentlyLoadedReportForOutsideControl();
  // A refusal was told where it arose; the report is handed back either way.
  static_cast<void>(
      analysis::CurrentRiskScreening().ViewCustomValues(kova::CurrentSession(), *mViewCustomValues));
  // Gives up this reference before the report is updated, whereas mCustomScreen is held until the
  // next screening replaces it.
  mViewCustomValues.reset();
  windows.UpdateTheReportAfterAnExternalSourceHasModified();
}

// Needs the analysis types, unlike viewing, because the selected analysis's screening statistic is
// passed on; a new custom analysis starts with 16.
void CustomCommands::mnuScreenAgainstCustomValues() {
  if (!kova::CurrentSession().Records().analysisTypes)
    return;
  mCustomScreen = plova::Create<CustomScreen>();
  auto &windows = CurrentRiskCommandWindows();
  windows.PrepareCurrentlyLoadedReportForOutsideControl();
  const bool blockEstimates = CurrentPictureHoldsConcentrations();
  analysis::CurrentRiskScreening().ScreenAgainstCustomValues(
      kova::CurrentSession(), *mCustomScreen, blockEstimates,
      kova::CurrentSession().Records().analysisTypes->ScreeningStatistic(
          kova::CurrentSession().Records().analysisTypes->SelectedAnalysis()));
  windows.UpdateTheReportAfterAnExternalSourceHasModified();
}

void CustomCommands::mnuCustScreeningStatistics() {
  mSupport.ChooseScreeningStatistic();
}

// Replaces the match of one contaminant in the selected custom analysis. The analyst picks the
// contaminant first, then its replacement; the index table row is written before the session takes
// the change.
void CustomCommands::mnuRematchThisContaminant() {
  if (!kova::CurrentSession().ProjectDatabase() || !kova::CurrentSession().Records().analysisTypes ||
      !kova::CurrentSession().Records().analysisTypes->CurrentAnalysisIsCustom()) {
    mHost.ControlMenuAndToolBarPropertiesOfMainForm();
    return;
  }
  bool ok = false;
  long c = 0;
  CurrentRiskCommandWindows().ChooseContaminant(CurrentMedium(), kova::CurrentSession().CurrentContaminant(),
                                                ok, c);
  // Ids run from 1 to the contaminant count: with 12 contaminants, 12 passes and 13, a pooled
  // entry, is refused. The lists below are indexed by this id.
  if (!ok || c < 1 || c > kova::CurrentSession().Contaminants().count)
    return;
  const clsAnalysisTypes &types = *kova::CurrentSession().Records().analysisTypes;
  const long s = types.SelectedAnalysis();
  try {
    const std::string indexTable = modAnalysisFunctions::IndexTableName(types, s);
    // A local set of parallel lists; edits to it reach the session only through
    // TakeRematchedAssignments.
    Assignments a = ReadAssignments(indexTable);
    const auto k = static_cast<size_t>(c);
    const long casColumn = types.CasNumberFieldIndex(s) - 1;
    // The analysis's table is in the project the program holds open: the window reads it
    // through the program's own connection.
    std::unique_ptr<SingleMatch> match = plova::Create<SingleMatch>();
    match->CaptionForMatchupForm = "Rematch for " + a.names[k] + " in " + types.Name(s) + ".";
    match->CasNumber = a.casNumbers[k];
    match->ChemicalName = a.names[k];
    // A missing CAS column is passed as -1, not as the -2 that the subtraction above yields.
    match->FieldWhereMatchingCASMayBeFound = casColumn >= 0 ? casColumn : -1;
    match->FieldWhereMatchingNameMayBeFound = types.NamesFieldIndex(s) - 1;
    match->ThereIsACasNumberColumn = casColumn >= 0;
    match->SourceDatabaseName = kova::CurrentSession().ProjectDatabase()->Name();
    // The database is the program's working copy: the caption names the project file.
    match->SourceFileTitle =
        std::filesystem::path(kova::CurrentSession().ProjectFileName()).filename().string();
    // The candidates come from the table named after the analysis; the chosen match is written to
    // the separate index table.
    match->SourceRecordSetName = types.Name(s);
    match->ShowMatchupOptions();
    if (match->ReplacementWasSelected) {
      a.names[k] = match->ReplacementName;
      a.casNumbers[k] = match->ReplacementCasNumber;
      a.indexes[k] = match->ReplacementIndex;
      // Only the row of contaminant `c` is updated, although the whole lists are passed.
      modAnalysisFunctions::UpdateIndexTableRows(*kova::CurrentSession().ProjectDatabase(), indexTable, {c},
                                                 a.names, a.casNumbers, a.indexes);
      // Reached only when the row was written, since an RtError jumps to the handler; otherwise
      // the session would show a match that the project lacks.
      TakeRematchedAssignments(a, {c}, c);
      mSupport.RefillDataNamesAfterRematch();
      return;
    }
  } catch (const vbrt::RtError &error) {
    // There is no return here: a failure, like a window closed without a replacement, goes on to
    // the menu refresh below.
    ShowStoreFailure(error);
  }
  mHost.ControlMenuAndToolBarPropertiesOfMainForm();
}

// Ignores the command unless a custom analysis is selected, so the others cannot be deleted this
// way.
void CustomCommands::mnuDeleteThisCustomAnalysis() {
  if (!kova::CurrentSession().ProjectDatabase() || !kova::CurrentSession().Records().analysisTypes ||
      !kova::CurrentSession().Records().analysisTypes->CurrentAnalysisIsCustom())
    return;
  // Both numbers are taken before the removal, because the titles need the old count: deleting
  // analysis 7 of 8 removes custom titles 2 of 3.
  const long s = kova::CurrentSession().Records().analysisTypes->SelectedAnalysis();
  const long n = kova::CurrentSession().Records().analysisTypes->Number();
  // An interrupted removal keeps the analysis, so its titles stay where they are.
  mSupport.DeleteAnalysisAfterYes(
      "Are you certain you wish to delete this analysis from your KOVA file?", s, [&] {
        // The lambda holds `s` and `n` by reference, so it has to run before this method returns.
        if (kova::CurrentSession().Records().titles && kova::CurrentSession().Records().axisFormats)
          modAnalysisFunctions::DeleteCustomAnalysisTitles(*kova::CurrentSession().Records().titles,
                                                           *kova::CurrentSession().Records().axisFormats,
                                                           s - 5, n - 5);
      });
}

} // namespace commands
