/*
 * Sets up, shows, screens against and deletes one analysis, kept as a values table, an index table
 * with " Indexes" added to its name, and an entry in the project's analysis types. Set-up and
 * deletion change a copy of those types inside a transaction, put it into the session only after
 * the commit and then refresh the main window. The other commands first ask for the table's name,
 * which is empty until the set-up is done. Viewing and screening lend the project's reports to a
 * library window between a release and a reload of the current report.
 */
#include "main/ui/commands/MARSSIMScreeningCommands.h"

#include <QString>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "main/analysis/RiskLibrary.h"
#include "main/analysis/ScreeningConcentration.h"
#include "main/analysis/modAnalysisFunctions.h"
#include "main/core/Feedback.h"
#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsHTMLReport.h"
#include "main/core/clsMediaData.h"
#include "main/core/modGlobalVariables.h"
#include "main/data/CurrentAnalyteRetrieval.h"
#include "main/project/ProjectTableSupport.h"
#include "main/project/modDatabaseOperations.h"
#include "main/results/ReportHandOver.h"
#include "main/ui/AnalysisTypeChange.h"
#include "main/ui/MainWindowHost.h"
#include "main/ui/RiskCommandSupport.h"
#include "main/ui/commands/RiskAnalysisSupport.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/RtError.h"
#include "risklib/common/ObjectFactory.h"
#include "risklib/marssim/MARSSIMDeleteAnalysis.h"
#include "risklib/marssim/MARSSIMScreen.h"
#include "risklib/marssim/MARSSIMSetupAnalysis.h"
#include "risklib/marssim/MARSSIMViewValues.h"

using riskcommands::ShowStoreFailure;

namespace commands {

namespace {

using kova::analyses::kDCGLScreens;
const char *const kDCGLScreensName = "Zarn DCGL Screens";

void Tell(const std::string &text) {
  forms::MsgBox(QString::fromStdString(text), forms::vbInformation, QStringLiteral("KOVA"));
}

// The set-up analysis's table; empty (after saying so) when the values are not set up.
std::string ScreeningTable() {
  // The tests run from left to right, so the analysis types are followed only when they exist.
  // Callers rely on a name being returned only then and use the database and types without testing
  // them again.
  if (kova::CurrentSession().ProjectDatabase() && kova::CurrentSession().Records().analysisTypes &&
      kova::CurrentSession().Records().analysisTypes->Setup(kDCGLScreens))
    return kova::CurrentSession().Records().analysisTypes->Name(kDCGLScreens);
  Tell("The Zarn DCGL screening values are not set up. Set them up with Setup, Zarn DCGL Screens, Set Up "
       "Screening Values.");
  return {};
}

// Hands the project's reports to a library window (names and working copies, the current first).
template <class Window> void GiveReports(Window &window) {
  // Serves both the viewer and the screen, which take the same three calls. Reports go over in
  // list order, numbered from 1: with three reports and the second active, the window is given the
  // id 2. With none active no id is set.
  if (!kova::CurrentSession().Records().htmlReports)
    return;
  long index = 0;
  for (const auto &report : *kova::CurrentSession().Records().htmlReports) {
    ++index;
    window.setReportNames(index, report->ReportName());
    window.setFullReportPaths(index, report->WorkingReportName());
    if (report->Active())
      window.setReportId(index);
  }
}

// The contaminant is the number stored in TableIndexer, which is used to fetch its samples; the
// row is the stored Index, which points to its screening values.
struct RegisteredContaminant {
  long contaminant = 0, row = 0;
};

// The contaminants the set-up registered, with their rows of the analysis table. The stored
// results of the results gallery, which every analysis registers as their own, have no
// samples to screen.
std::vector<RegisteredContaminant> RegisteredContaminants(const std::string &table) {
  const std::vector<long> storedResults =
      modAnalysisFunctions::ResultsGalleryContaminants(kova::CurrentSession().Contaminants().mediumOf);
  std::vector<RegisteredContaminant> registered;
  // The fields are read by position below, so their order in this SELECT must stay as it is. The
  // brackets allow table names with blanks.
  auto rows = kova::CurrentSession().ProjectDatabase()->OpenRecordset(
      "SELECT TableIndexer, [Officially Assigned], [Index] FROM [" + table +
      " Indexes] ORDER BY TableIndexer");
  for (; !rows->Eof(); rows->MoveNext()) {
    const auto contaminant = static_cast<long>(rows->Fields(0).Value().AsLong());
    // Given the rows (1, yes, 7), (2, no, 0) and (3, yes, 4), with contaminant 3 a stored result,
    // only contaminant 1 with row 7 is kept.
    if (rows->Fields(1).Value().AsBool() &&
        std::find(storedResults.begin(), storedResults.end(), contaminant) == storedResults.end())
      registered.push_back({contaminant, static_cast<long>(rows->Fields(2).Value().AsLong())});
  }
  return registered;
}

// Drops the tables of the set-up that a set-up under the name `name` replaced: its values
// table and its index table. Tables another analysis also bears the name of stay.
void DropTheReplacedTables(dao::Database &db, const clsAnalysisTypes &before, const std::string &name) {
  // The library has already written the new tables by the time this runs. If the new name differs
  // from the old one at most in case, as "Site A" and "site a" do, dropping the old tables would
  // remove the new ones, so nothing is dropped.
  if (!before.Setup(kDCGLScreens) ||
      QString::fromStdString(before.Name(kDCGLScreens))
              .compare(QString::fromStdString(name), Qt::CaseInsensitive) == 0 ||
      !modAnalysisFunctions::TablesOfAnalysisAreItsOwn(before, kDCGLScreens))
    return;
  projecttables::DropTableIfExists(db, before.Name(kDCGLScreens));
  projecttables::DropTableIfExists(db, modAnalysisFunctions::IndexTableName(before, kDCGLScreens));
}

} // namespace

// Expects the session to hold the new analysis types already, since the list and the analysis
// state are rebuilt from them. The menus are brought up to date even when the refresh fails.
void MARSSIMScreeningCommands::AfterTheAnalysisTypesChanged() {
  // What was stored stays; a refresh that fails says so.
  try {
    if (kova::CurrentSession().Records().mediaData)
      mHost.FillInTheAnalysisTypeComboBox(*kova::CurrentSession().Records().analysisTypes,
                                          *kova::CurrentSession().Records().mediaData);
    analysis::CurrentRiskLibrary().RefreshAnalysisState();
    controlpanel::ChangeTheAnalysisType(mHost.DataNameList());
    RiskAnalysisSupport(mHost).ChooseTheDataNameShown();
  } catch (const vbrt::RtError &error) {
    riskcommands::ShowRefreshFailure(error);
  }
  mHost.ControlMenuAndToolBarPropertiesOfMainForm();
}

void MARSSIMScreeningCommands::mnuSetupDCGLScreens() {
  if (!kova::CurrentSession().ProjectDatabase() || !kova::CurrentSession().Records().analysisTypes)
    return;
  clsAnalysisTypes types = *kova::CurrentSession().Records().analysisTypes;
  // The old name must be kept apart, because the copy gets the new name before the replaced tables
  // are looked up and dropped.
  const clsAnalysisTypes before = types;
  // The set-up replaces the screens' earlier one, whose name it may take again.
  std::string name = types.Name(kDCGLScreens);
  try {
    const std::string contaminantTable = modAnalysisFunctions::IndexTableName(types, 1);
    long namesPosition = -1, casPosition = -1;
    modAnalysisFunctions::LocateContaminantFields(*kova::CurrentSession().ProjectDatabase(), contaminantTable,
                                                  namesPosition, casPosition);
    // The analysis type is stored with the tables the library made, and the replaced set-up's
    // tables go, or nothing changes.
    projecttables::Transaction tx;
    long namesColumn = 0, casColumn = 1;
    bool ok = false;
    const std::vector<long> &media = kova::CurrentSession().Contaminants().mediumOf;
    auto setup = plova::Create<MARSSIMSetupAnalysis>();
    // Stored results are kept out of the matching here and entered in the index table by a
    // separate step further down.
    setup->ContaminantsLeftOutOfMatching = modAnalysisFunctions::ResultsGalleryContaminants(media);
    setup->SetupAMARSSIMAnalysis(*kova::CurrentSession().ProjectDatabase(), contaminantTable, namesPosition,
                                 casPosition, name, namesColumn, casColumn, ok);
    // Returning here leaves the transaction uncommitted and the session's analysis types
    // unchanged.
    if (!ok) {
      mHost.ControlMenuAndToolBarPropertiesOfMainForm();
      return;
    }
    // The library counts columns from 0 and the analysis types from 1. A CAS column of 1 is stored
    // as 2, a names column of 0 as 1, and a negative CAS column, meaning there is none, stays -1.
    types.setCasNumberFieldIndex(kDCGLScreens, casColumn >= 0 ? casColumn + 1 : -1);
    types.setNamesFieldIndex(kDCGLScreens, namesColumn + 1);
    types.setName(kDCGLScreens, name);
    types.setSetup(kDCGLScreens, true);
    // Each set-up puts both statistics back to these codes, whatever was chosen for the earlier
    // one.
    types.setExposureStatistic(kDCGLScreens, 20);
    types.setScreeningStatistic(kDCGLScreens, 16);
    // The stored results, which the matching left out, are registered as in every analysis.
    std::vector<bool> registered;
    std::vector<long> indexes;
    // The index table's name is worked out from the name set above, so this step cannot come
    // before setName.
    modAnalysisFunctions::RegisterResultsGalleryEntries(
        *kova::CurrentSession().ProjectDatabase(), modAnalysisFunctions::IndexTableName(types, kDCGLScreens),
        media, registered, indexes);
    // The drop belongs to the same transaction, so the earlier set-up's tables survive if the
    // record below cannot be written.
    DropTheReplacedTables(*kova::CurrentSession().ProjectDatabase(), before, name);
    bool written = false;
    modDatabaseOperations::SaveAnalysisTypeTable(*kova::CurrentSession().ProjectDatabase(), types, written);
    if (!written)
      vbrt::Raise(3011, "AnalysisTypeTable could not be written");
    tx.Commit();
  } catch (const vbrt::RtError &error) {
    ShowStoreFailure(error);
    mHost.ControlMenuAndToolBarPropertiesOfMainForm();
    return;
  }
  *kova::CurrentSession().Records().analysisTypes = types;
  AfterTheAnalysisTypesChanged();
  Tell("The Zarn DCGL screening values were set up from the analysis " + name + ".");
}

void MARSSIMScreeningCommands::mnuViewDCGLScreens() {
  const std::string table = ScreeningTable();
  if (table.empty())
    return;
  auto viewer = plova::Create<MARSSIMViewValues>();
  try {
    auto records = kova::CurrentSession().ProjectDatabase()->OpenRecordset("SELECT * FROM [" + table +
                                                                           "] ORDER BY TableIndexer");
    // Field positions start at 0, so the last of 8 fields is number 7.
    viewer->setFieldsToSuppress(1, records->Fields().Count() - 1); // TableIndexer, the last field
    // The stored names position starts at 1 while the viewer's starts at 0; a names column stored
    // as 1 is passed as 0.
    viewer->setFieldsToBeFixed(
        1, kova::CurrentSession().Records().analysisTypes->NamesFieldIndex(kDCGLScreens) - 1);
    // The viewer takes over the recordset here, so the field count has to be read from it
    // beforehand.
    viewer->setRecordset(std::move(records));
  } catch (const vbrt::RtError &error) {
    ShowStoreFailure(error);
    return;
  }
  viewer->setUserCaption(std::string(kDCGLScreensName) + ": " + table);
  GiveReports(*viewer);
  // The window has been given the paths of the working copies, so the session lets go of the
  // current one while the window runs and loads it again afterwards.
  results::ReleaseCurrentReport(kova::CurrentSession());
  viewer->ViewCustomValuesInASpreadSheet();
  results::ReloadCurrentReport(kova::CurrentSession());
}

void MARSSIMScreeningCommands::mnuScreenDCGLScreens() {
  const std::string table = ScreeningTable();
  if (table.empty())
    return;
  kova::Session &session = kova::CurrentSession();
  auto screen = plova::Create<MARSSIMScreen>();
  const long code = session.Records().analysisTypes->ScreeningStatistic(kDCGLScreens);
  long listed = 0;
  std::vector<long> screened;
  try {
    // A contaminant whose samples cannot be retrieved, or give no value for the chosen statistic,
    // is passed over without stopping the others.
    for (const RegisteredContaminant &registered : RegisteredContaminants(table)) {
      const auto request =
          modDatabaseOperations::OpenProjectRetrievalRequest(session, registered.contaminant);
      const auto result = modDatabaseOperations::CurrentAnalyteRetrieval().Run(request, kova::NoFeedback());
      double concentration = 0;
      if (!result.Retrieved() ||
          !analysis::ScreeningConcentrationOf(result.analyte.sampleValues, result.analyte.sampleDetects, code,
                                              concentration))
        continue;
      // The count goes up only for usable contaminants, so the library's list has no gaps. If 2, 5
      // and 9 are registered and 5 has no concentration, 2 and 9 take positions 1 and 2.
      ++listed;
      screen->setCustomIndexes(listed, registered.row);
      screen->setRepresentativeConcentrations(listed, concentration);
      screened.push_back(registered.contaminant);
    }
    // The media names follow the order of the screened list, whose entry 0 belongs to the
    // library's position 1; hence the added 1 in the loop below.
    const std::vector<std::string> media = modAnalysisFunctions::MediaThatTellRowsApart(
        session.Contaminants().mediumOf, session.Records().mediaData.get(), screened);
    for (size_t i = 0; i < media.size(); ++i)
      screen->setMediumOfContaminant(static_cast<long>(i) + 1, media[i]);
    screen->setCustomValuesRecordSet(session.ProjectDatabase()->OpenRecordset(table, dao::dbOpenTable));
  } catch (const vbrt::RtError &error) {
    ShowStoreFailure(error);
    return;
  }
  // Checked before the current report is released, so an empty screening leaves the report as it
  // is.
  if (listed == 0) {
    Tell("No registered contaminant has samples whose screening statistic can be worked out (maximum value, "
         "maximum detected value or mean).");
    return;
  }
  screen->setNamesFieldIndex(session.Records().analysisTypes->NamesFieldIndex(kDCGLScreens));
  screen->setCASNumberFieldIndex(session.Records().analysisTypes->CasNumberFieldIndex(kDCGLScreens));
  GiveReports(*screen);
  results::ReleaseCurrentReport(session);
  screen->ShowScreeningResults();
  results::ReloadCurrentReport(session);
}

void MARSSIMScreeningCommands::mnuDeleteDCGLScreens() {
  const std::string table = ScreeningTable();
  if (table.empty())
    return;
  if (forms::MsgBox(
          QString::fromStdString("Remove the Zarn DCGL screening values of the analysis " + table + "?"),
          forms::vbYesNo | forms::vbQuestion, QStringLiteral("KOVA")) != forms::vbYes)
    return;
  clsAnalysisTypes types = *kova::CurrentSession().Records().analysisTypes;
  try {
    projecttables::Transaction tx;
    bool ok = false;
    plova::Create<MARSSIMDeleteAnalysis>()->Delete(*kova::CurrentSession().ProjectDatabase(), table, ok);
    // A refusal by the library is turned into an error, so the handler below reports it and the
    // transaction ends without a commit.
    if (!ok)
      vbrt::Raise(3011, "The tables of the analysis " + table + " could not be removed");
    types.setSetup(kDCGLScreens, false);
    // The entry goes back to its default name, so a later set-up starts from that and not from the
    // name of the removed tables.
    types.setName(kDCGLScreens, kDCGLScreensName);
    bool written = false;
    modDatabaseOperations::SaveAnalysisTypeTable(*kova::CurrentSession().ProjectDatabase(), types, written);
    if (!written)
      vbrt::Raise(3011, "AnalysisTypeTable could not be written");
    tx.Commit();
  } catch (const vbrt::RtError &error) {
    ShowStoreFailure(error);
    return;
  }
  // The removed analysis cannot stay selected, so the selection falls back to analysis 1 before
  // the window is refreshed.
  if (kova::CurrentSession().Records().analysisTypes->SelectedAnalysis() == kDCGLScreens)
    types.setSelectedAnalysis(1);
  *kova::CurrentSession().Records().analysisTypes = types;
  AfterTheAnalysisTypesChanged();
}

} // namespace commands
