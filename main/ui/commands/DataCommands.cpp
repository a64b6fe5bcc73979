#include "main/ui/commands/DataCommands.h"
#include "main/core/Session.h"
#include "main/ui/MainWindowHost.h"
#include "main/ui/commands/PriorCommands.h"

#include <QMainWindow>
#include <QMdiSubWindow>

#include "main/core/Feedback.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsQueryParameters.h"
#include "main/core/colGeospatialParameters.h"
#include "main/core/modGlobalVariables.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/data/CurrentAnalyteRetrieval.h"
#include "main/data/ImportTransaction.h"
#include "main/data/KeptEditorRows.h"
#include "main/data/SampleText.h"
#include "main/data/SiteBoundaryFollowing.h"
#include "main/data/WorkingCopyRefusal.h"
#include "main/data/modDataManagerFunctions.h"
#include "main/data/modDatabaseOperations.h"
#include "main/data/modDuplicates.h"
#include "main/model/modGeneralModeling.h"
#include "main/project/BackgroundMatchesTable.h"
#include "main/project/ProjectTableSupport.h"
#include "main/project/modDatabaseOperations.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/AnalysisTypeChange.h"
#include "main/ui/StepForms.h"
#include "main/ui/WindowState.h"
#include "main/ui/colStepForms.h"
#include "main/ui/data/ContaminantWindows.h"
#include "main/ui/data/DataManagementWindows.h"
#include "main/ui/mainwindow/frmControlPanel.h"
#include "main/ui/modMiscellaneousCodeWindows.h"
#include "main/ui/plot/frmMap.h"
#include "main/ui/project/ImportNewData.h"
#include "platform/dao/Database.h"
#include "platform/forms/FormsCheckBox.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/RtError.h"

#include <QSignalBlocker>
#include <QTableWidget>
#include <algorithm>
#include <filesystem>
#include <optional>

using namespace modGlobalVariables;
using modDataManagerFunctions::kTemporarySelectedData;

namespace commands {

namespace {

constexpr long kGeobayesianMedium = 8;
constexpr const char *kSelectedData = "Selected Data";
constexpr const char *kAtLeastOnePoint =
    "You must have at least one data point for each contaminant. If you do not add a data point now, no "
    "changes will be made. Do you wish to correct them now?";

// Entry `role` of the primary column table minus 1: the 0-based field index of the role's
// column, -1 when the import had none.
long FieldIndexOfRole(const std::vector<long> &primaryDataColumns, int role) {
  if (role >= static_cast<int>(primaryDataColumns.size()))
    return -1;
  const long column = primaryDataColumns[static_cast<size_t>(role)];
  return column < 1 ? -1 : column - 1;
}

// Entry `index` of a per-contaminant or per-medium list; the empty value beyond its end.
template <class T> T At(const std::vector<T> &list, long index) {
  return index >= 0 && index < static_cast<long>(list.size()) ? T(list[static_cast<size_t>(index)]) : T{};
}

// The contaminants a pooled entry of the medium stands for: those at positions 1 to `count`
// of the medium whose included-in-analysis flag is set, in position order.
std::vector<long> PooledContaminants(const std::vector<std::vector<long>> &ofMedium, long medium, long count,
                                     const std::vector<bool> &included) {
  std::vector<long> members;
  const std::vector<long> positions = At(ofMedium, medium);
  for (long k = 1; k <= count; ++k) {
    const long c = At(positions, k);
    if (c > 0 && At(included, c))
      members.push_back(c);
  }
  return members;
}

// The per-contaminant tables that the load of the project reads for every contaminant and
// that the registration of the index tables leaves to the settings: the new contaminant has no
// background match and no soft data support.
void WriteTablesOfTheNewContaminant(dao::Database &db, long added, const std::string &name) {
  const size_t count = static_cast<size_t>(added) + 1;
  std::vector<std::string> names(kova::CurrentSession().Contaminants().names.begin(),
                                 kova::CurrentSession().Contaminants().names.begin() +
                                     std::min(count, kova::CurrentSession().Contaminants().names.size()));
  names.resize(count);
  names[count - 1] = name;
  std::vector<long> matches = kova::CurrentSession().Contaminants().backgroundMatches;
  matches.resize(count, 0);
  matches[count - 1] = 0;
  const auto &soft = kova::CurrentSession().Contaminants().softDataSupport;
  std::vector<long> support(soft.begin(), soft.begin() + std::min(count - 1, soft.size()));
  support.resize(count, 0);
  bool written = false;
  modDatabaseOperations::SaveBackgroundMatches(db, added, names, matches, written);
  modDatabaseOperations::CreateSoftDataSupportTable(db, added, support, written);
  if (!written)
    vbrt::Raise(3043, "the tables of the new contaminant could not be written");
}

// The dates the session holds: the samples' range, the current date query, the recent queries.
modDataManagerFunctions::ProjectDates DatesOf(kova::Session &session) {
  modDataManagerFunctions::ProjectDates dates;
  dates.minimum = session.Settings().minimumDate;
  dates.maximum = session.Settings().maximumDate;
  if (const auto &query = session.Records().queryParameters) {
    dates.start = query->StartingDate();
    dates.end = query->EndingDate();
  }
  dates.queries = session.Settings().recentDateQueries;
  dates.theAnalystsRange =
      session.Records().queryParameters && session.Records().queryParameters->RangeIsTheAnalysts();
  return dates;
}

// The session takes the renewed dates; the data query step's list shows its queries with the
// line of the renewed query (without its Click, which would choose its dates).
void TakeTheRenewedDates(kova::Session &session, const modDataManagerFunctions::ProjectDates &dates) {
  session.Settings().minimumDate = dates.minimum;
  session.Settings().maximumDate = dates.maximum;
  session.Settings().recentDateQueries = dates.queries;
  if (const auto &query = session.Records().queryParameters) {
    query->setStartingDate(dates.start);
    query->setEndingDate(dates.end);
  }
  if (auto *query = gcolStepForms ? gcolStepForms->Get<frmStepDataEntry>(1) : nullptr)
    query->ShowTheDateQuery(dates.queries);
}

// What the analyst is told of the failure of `what`.
std::string FailureText(const std::string &what, const std::exception &failure) {
  const auto *error = dynamic_cast<const vbrt::RtError *>(&failure);
  const std::string description = error ? error->Description() : std::string(failure.what());
  std::string told = "An error (" + description + ") occurred while " + what;
  // A disk or a program folder that refused the working copy's write is named, with what to do.
  if (error && kova::CurrentSession().ProjectDatabase())
    if (const std::string refusal = modDataManagerFunctions::WorkingCopyRefusal(
            description, error->Number(), kova::CurrentSession().ProjectDatabase()->Name(), "try again");
        !refusal.empty())
      told += " " + refusal;
  return told;
}

void Tell(const std::string &text) {
  forms::MsgBox(QString::fromStdString(text), forms::vbOKOnly);
}

// Tells the failure of `what`; `kept` says what becomes of the samples the analyst entered (empty
// when there are none to speak of).
void Report(const std::string &what, const std::exception &failure, const std::string &kept = {}) {
  Tell(FailureText(what, failure) + (kept.empty() ? "" : " " + kept));
}

// What is said of the samples a refused Submit gave when the editor shows them again at once,
// and what the editor says as it shows them.
constexpr const char *kShownAgain =
    "The Data Editor shows the samples you entered again: they are not stored "
    "until a Submit stores them, and Cancel drops them.";
constexpr const char *kNotStoredYet =
    "These are the samples you entered; the last Submit could not store them. "
    "Submit stores them, Cancel drops them.";

// Where the samples an editor was given are kept: the project, the command and what the editor
// shows. The project is named by its file, whatever name it was opened by (a link, a folder
// of its path reached another way).
std::string KeptPlace(const std::string &command, long medium, long contaminant,
                      const std::string &what = {}) {
  const std::string &name = kova::CurrentSession().ProjectFileName();
  std::error_code failed;
  const std::filesystem::path file = std::filesystem::weakly_canonical(std::filesystem::path(name), failed);
  return (failed ? name : file.string()) + '\n' + command + '\n' + std::to_string(medium) + '\n' +
         std::to_string(contaminant) + '\n' + what;
}

// A Submit that a write refused: with its samples kept, why is given in `refused`, to be told
// when it is known what becomes of them (the editor shows them again, or they wait for its next
// opening), and true; else it is told at once, and false.
bool RefuseTheSubmit(bool keeping, const std::string &what, const std::exception &failure,
                     std::string &refused) {
  if (!keeping) {
    Report(what, failure);
    return false;
  }
  refused = FailureText(what, failure);
  return true;
}

// Tells the refusal of the last Submit (`refused`, empty when there was none) and `failure`,
// what stopped the editor now (empty when nothing did), followed by `kept`, what becomes of the
// samples; clears `refused`.
void TellTheRefusal(std::string &refused, const std::string &failure, const std::string &kept) {
  const std::string told = !refused.empty() ? refused : failure;
  refused.clear();
  if (!told.empty())
    Tell(told + (kept.empty() ? "" : " " + kept));
}

// What is said of kept samples when the editor that would show them could not be opened.
std::string KeptUntilTheNextOpen(const std::string &place, const std::string &nextOpen) {
  if (!dataeditor::RowsKeptFromRefusedWrites().Holds(place))
    return {};
  return "The samples you entered before are kept: the Data Editor shows them again the next time you " +
         nextOpen + ".";
}

// The editor's scratch table as the command made it, with the samples kept for `place` in
// it instead when it was made over the very rows they were typed over; gives what is kept
// then, and the table as it was made in `opened`.
std::optional<dataeditor::KeptEdit> PutKeptSamplesBack(dao::Database &db, const std::string &place,
                                                       dataeditor::TableRows &opened) {
  opened = dataeditor::RowsOfTable(db, kTemporarySelectedData);
  std::optional<dataeditor::KeptEdit> kept = dataeditor::RowsKeptFromRefusedWrites().For(place, opened);
  if (kept)
    dataeditor::PutRowsIntoTable(db, kTemporarySelectedData, kept->submitted);
  return kept;
}

// Keeps the rows the editor gave for `place` until they are stored; false when they could not
// be read (nothing is kept then).
bool KeepTheSubmittedSamples(dao::Database &db, const std::string &place, const dataeditor::TableRows &opened,
                             const std::vector<std::string> &casNumbers) {
  try {
    dataeditor::RowsKeptFromRefusedWrites().Keep(
        place, {opened, dataeditor::RowsOfTable(db, kTemporarySelectedData), casNumbers});
    return true;
  } catch (const std::exception &) {
    return false;
  }
}

} // namespace

void DataCommands::InitializeAndShowTheDataEditor(
    dao::Database &db, long chemicalId, const EditorContaminants &contaminants,
    const std::vector<long> &primaryDataColumns, long numberOfImportColumns,
    const std::vector<std::string> &columnNames, std::vector<std::string> &contaminantNamesUsedInDataEditing,
    std::vector<long> &chemicalsUsedInDataEditing, bool &ok, const std::string &note) {
  using namespace modDatabaseOperations;
  const long numberOfContaminants = contaminants.numberOfContaminants;
  const std::vector<std::string> &contaminantNames = contaminants.contaminantNames;
  std::vector<std::string> &casNumbers = contaminants.casNumbers;
  const clsMediaData &media = contaminants.media;
  const bool pooled = chemicalId > numberOfContaminants;
  const std::vector<long> edited =
      pooled ? PooledContaminants(contaminants.mediaTypeContaminants, media.MediaId(),
                                  contaminants.numberOfContaminantsInThisMedia,
                                  contaminants.contaminantIsIncluded)
             : std::vector<long>{chemicalId};
  for (;;) {
    ok = false;
    datawindows::DataEditorSetup setup;
    contaminantNamesUsedInDataEditing.assign(1, "");
    chemicalsUsedInDataEditing.assign(1, 0);
    for (const long c : edited) {
      setup.ChemicalIdNumbers.push_back(c);
      setup.ContaminantNames.push_back(At(contaminantNames, c));
      setup.CasNumbers.push_back(At(casNumbers, c));
      contaminantNamesUsedInDataEditing.push_back(At(contaminantNames, c));
      chemicalsUsedInDataEditing.push_back(c);
    }
    setup.KOVAFile = &db;
    setup.NamesColumnIndex = FieldIndexOfRole(primaryDataColumns, kRoleName);
    setup.MediaColumnIndex = FieldIndexOfRole(primaryDataColumns, kRoleMedia);
    setup.EastingColumn = FieldIndexOfRole(primaryDataColumns, kRoleEasting);
    setup.NorthingColumn = FieldIndexOfRole(primaryDataColumns, kRoleNorthing);
    setup.VerticalColumn = FieldIndexOfRole(primaryDataColumns, kRoleDepth);
    setup.DetectColumn = FieldIndexOfRole(primaryDataColumns, kRoleDetect);
    setup.CasNumberColumn = FieldIndexOfRole(primaryDataColumns, kRoleCAS);
    setup.NumberOfDataImportColumns = numberOfImportColumns;
    setup.AutomaticErrorChecking = true;
    setup.MediaName = media.MediaString(media.MediaId());
    setup.RecordSetName = kTemporarySelectedData;
    setup.PrimaryDataColumn = primaryDataColumns;
    // The name column, the four bookkeeping fields behind the imported columns, the media
    // column and the CAS column are the editor's own business, not the analyst's.
    setup.FieldIndicesToSuppress = {0,
                                    setup.NamesColumnIndex,
                                    numberOfImportColumns,
                                    numberOfImportColumns + 1,
                                    numberOfImportColumns + 2,
                                    numberOfImportColumns + 3,
                                    setup.MediaColumnIndex};
    if (setup.CasNumberColumn != -1)
      setup.FieldIndicesToSuppress.push_back(setup.CasNumberColumn);
    setup.ByContaminant = true;
    setup.Note = note;
    (void)columnNames;

    if (!datawindows::CurrentDataManagementWindows().ShowEditor(setup))
      return;
    // Every edited contaminant must keep a row: replacing a pooled entry's rows by an edit in
    // which one of its contaminants lost all of them would otherwise drop that contaminant's
    // samples or, as the rows are replaced per contaminant, silently keep them.
    bool empty = CountTableRows(db, setup.RecordSetName) == 0;
    if (pooled)
      for (const long c : edited)
        empty = empty || modDataManagerFunctions::CountRowsOfContaminant(db, setup.RecordSetName, c) == 0;
    if (empty) {
      if (forms::MsgBox(kAtLeastOnePoint, forms::vbYesNo) == forms::vbNo)
        return;
      continue;
    }
    for (size_t k = 1; k < chemicalsUsedInDataEditing.size() && k < setup.CasNumbers.size(); ++k) {
      const long c = chemicalsUsedInDataEditing[k];
      if (c >= static_cast<long>(casNumbers.size()))
        casNumbers.resize(static_cast<size_t>(c) + 1);
      if (c >= 0)
        casNumbers[static_cast<size_t>(c)] = setup.CasNumbers[k];
    }
    ok = true;
    return;
  }
}

void DataCommands::MoveNewDataIntoDataSet(
    dao::Database &db, long numberOfContaminants, const std::vector<long> &contaminantIds,
    const std::vector<std::string> &columnNames, std::vector<bool> &contaminantHasDuplicates,
    const std::vector<long> &primaryDataColumns, const clsMediaData &media, const std::string &temporaryTable,
    const std::string &permanentTable, bool threeD, bool &ok, std::string *told) {
  try {
    projecttables::Transaction transaction;
    modDataManagerFunctions::ReplaceTableRowsByChemicalID(db, permanentTable, temporaryTable, contaminantIds);
    modDuplicates::FindContaminantsWithDuplicates(db, media, numberOfContaminants, contaminantIds,
                                                  primaryDataColumns, columnNames, threeD,
                                                  contaminantHasDuplicates);
    db.TableDefs().Refresh();
    db.TableDefs().Delete(temporaryTable);
    transaction.Commit();
  } catch (const std::exception &failure) {
    ok = false;
    const char *what = "moving the edited samples into the project. No sample was changed.";
    if (told)
      *told = FailureText(what, failure);
    else
      Report(what, failure);
  }
}

void DataCommands::AssignTheNewContaminantTheCorrectChemicalID(dao::Database &db,
                                                               const std::string &temporaryTable,
                                                               long correctChemicalId) {
  modDataManagerFunctions::AssignChemicalIdToNewRows(db, temporaryTable, correctChemicalId);
}

void DataCommands::mnuEditData() {
  if (!kova::CurrentSession().ProjectDatabase() || !kova::CurrentSession().Records().mediaData)
    return;
  if (kova::CurrentSession().Records().mediaData->MediaId() == kGeobayesianMedium) {
    PriorCommands(mHost).EditProfessionalJudgmentData();
    return;
  }
  // A Submit that a write refused brings the editor back over the samples it was given.
  std::string refused;
  while (EditTheSamples(refused)) {
  }
}

bool DataCommands::EditTheSamples(std::string &refused) {
  dao::Database &db = *kova::CurrentSession().ProjectDatabase();
  const long medium = kova::CurrentSession().Records().mediaData->MediaId();
  const long contaminant = kova::CurrentSession().CurrentContaminant();
  const std::string place = KeptPlace("Edit Sampled Data", medium, contaminant);
  const std::string nextOpen = "open Tools > Edit Sampled Data for " +
                               (contaminant > kova::CurrentSession().Contaminants().count
                                    ? kova::CurrentSession().Records().mediaData->FullMediaName(medium)
                                    : At(kova::CurrentSession().Contaminants().names, contaminant));
  bool ok = false;
  // The editor's scratch table, the samples and the data summary change together or not at
  // all: a Cancel, a refusal or a failed write leaves the project without the scratch table,
  // and a Submit deletes it with the move of its rows.
  projecttables::Transaction transaction;
  dataeditor::TableRows opened;
  std::optional<dataeditor::KeptEdit> kept;
  try {
    modDataManagerFunctions::CopySelectedDataToTemporaryTable(
        db, FieldIndexOfRole(kova::CurrentSession().DataColumns().primary, modDatabaseOperations::kRoleMedia),
        kova::CurrentSession().Contaminants().count,
        kova::CurrentSession().Records().mediaData->MediaString(medium), contaminant, ok);
    kept = PutKeptSamplesBack(db, place, opened);
  } catch (const std::exception &failure) {
    TellTheRefusal(refused, FailureText("preparing the samples for editing.", failure),
                   KeptUntilTheNextOpen(place, nextOpen));
    return false;
  }
  TellTheRefusal(refused, {}, kept ? kShownAgain : KeptUntilTheNextOpen(place, nextOpen));
  std::vector<std::string> namesUsed;
  std::vector<long> edited;
  modDataManagerFunctions::ProjectDates dates;
  bool renewed = false;
  clsDataSpatialExtent boundary;
  bool boundaryRenewed = false;
  // The CAS numbers the editor gives are the project's once its samples and data summary are
  // stored: a move or a summary that fails leaves the project's as they were.
  std::vector<std::string> casNumbers =
      kept && !kept->casNumbers.empty() ? kept->casNumbers : kova::CurrentSession().Contaminants().casNumbers;
  InitializeAndShowTheDataEditor(
      db, contaminant,
      {kova::CurrentSession().Contaminants().count,
       At(kova::CurrentSession().Contaminants().countPerMedium, medium),
       kova::CurrentSession().Contaminants().included, kova::CurrentSession().Contaminants().names,
       casNumbers, *kova::CurrentSession().Records().mediaData,
       kova::CurrentSession().Contaminants().ofMedium},
      kova::CurrentSession().DataColumns().primary, kova::CurrentSession().DataColumns().count,
      kova::CurrentSession().DataColumns().names, namesUsed, edited, ok, kept ? kNotStoredYet : "");
  if (!ok) {
    // The analyst dropped the samples shown again.
    if (kept)
      dataeditor::RowsKeptFromRefusedWrites().Drop(place);
    return false;
  }
  // A Submit that changed nothing leaves the samples with their keys, and all that is made from
  // them, as they were: the scratch table goes with the transaction, and Close has nothing to ask.
  bool unchanged = false;
  vbrt::IgnoreErrors([&] {
    unchanged = casNumbers == kova::CurrentSession().Contaminants().casNumbers &&
                modDataManagerFunctions::EditLeavesTheRowsAsTheyAre(db, kSelectedData, kTemporarySelectedData,
                                                                    edited);
  });
  if (unchanged) {
    if (kept)
      dataeditor::RowsKeptFromRefusedWrites().Drop(place);
    return false;
  }
  // What the analyst gave is kept until it is stored: a refused write shows it again.
  const bool keeping = KeepTheSubmittedSamples(db, place, opened, casNumbers);
  {
    std::vector<bool> duplicates;
    MoveNewDataIntoDataSet(db, kova::CurrentSession().Contaminants().count, edited,
                           kova::CurrentSession().DataColumns().names, duplicates,
                           kova::CurrentSession().DataColumns().primary,
                           *kova::CurrentSession().Records().mediaData, kTemporarySelectedData, kSelectedData,
                           kova::CurrentSession().Settings().dataAre3D, ok, keeping ? &refused : nullptr);
    if (!ok)
      return keeping;
    try {
      modDatabaseOperations::WriteDataSummary(db, kova::CurrentSession().Contaminants().count,
                                              kova::CurrentSession().Contaminants().logTransformed,
                                              kova::CurrentSession().Contaminants().included,
                                              *kova::CurrentSession().Records().geospatialParameters,
                                              kova::CurrentSession().Contaminants().names, casNumbers);
      // The data's date range and its "(All)" query cover every sample, as after an import; the
      // ranges the analyst narrowed and added stay.
      dates = DatesOf(kova::CurrentSession());
      renewed =
          modDataManagerFunctions::RenewTheDateRange(db, kova::CurrentSession().DataColumns().primary, dates);
      // A site boundary that follows the samples follows them in all three directions.
      boundaryRenewed = modDataManagerFunctions::RenewTheFollowingSiteBoundary(
          db, kova::CurrentSession().DataColumns().primary,
          kova::CurrentSession().Records().siteBoundaryFollowsTheSamples, boundary);
      transaction.Commit();
    } catch (const std::exception &failure) {
      return RefuseTheSubmit(keeping, "writing the data summary. No sample was changed.", failure, refused);
    }
    dataeditor::RowsKeptFromRefusedWrites().Drop(place);
    kova::CurrentSession().Contaminants().casNumbers = std::move(casNumbers);
  }
  if (renewed)
    TakeTheRenewedDates(kova::CurrentSession(), dates);
  if (boundaryRenewed)
    modDatabaseOperations::TakeTheRenewedSiteBoundary(kova::CurrentSession(), boundary);
  if (kova::CurrentSession().Records().queryParameters)
    modMiscellaneousCode::OpenQueryBox(*kova::CurrentSession().Records().queryParameters);
  // A contaminant without samples still shows its (empty) data plot; the query box above
  // is where the analyst changes what is retrieved.
  (void)modDatabaseOperations::RetrieveCurrentAnalyteSamples(
      kova::CurrentSession(), kova::CurrentSession().CurrentContaminant(), kova::NoFeedback());
  // The data extent is the edited samples', and a site boundary that follows the samples
  // follows them (the step forms are filled again below).
  modDatabaseOperations::FollowTheEditedSamples(kova::CurrentSession());
  glPictureContent = 1;
  mHost.ControlMenuAndToolBarPropertiesOfMainForm();
  if (kova::CurrentSession().Records().dataExtent && kova::CurrentSession().Records().layers)
    vbrt::IgnoreErrors([] {
      modGeneralModeling::WarnAboutDataOutsideLayering(*kova::CurrentSession().Records().dataExtent,
                                                       *kova::CurrentSession().Records().layers);
    });
  if (mHost.ControlPanelIsLoaded()) {
    mHost.ControlPanel().grdPointInformation->clearContents();
    modMiscellaneousCode::ShowFirstStepAgain();
    mHost.ControlPanel().lblStep_Click(1);
  }
  return false;
}

void DataCommands::mnuAddANewContaminant() {
  if (!kova::CurrentSession().ProjectDatabase() || !kova::CurrentSession().Records().mediaData ||
      !kova::CurrentSession().Records().analysisTypes)
    return;
  long medium = 0;
  std::string name, cas;
  if (!datawindows::CurrentDataManagementWindows().AskForNewContaminant(
          medium, name, cas, *kova::CurrentSession().Records().mediaData, &mHost.Frame()))
    return;
  // The name and CAS number are taken as every import takes them: without the blanks around
  // them, so that "Lead " is the Lead the project holds.
  name = std::string(modDatabaseOperations::WithoutSurroundingBlanks(name));
  cas = std::string(modDatabaseOperations::WithoutSurroundingBlanks(cas));
  if (name.empty())
    return;
  const auto &registered = kova::CurrentSession().Contaminants();
  const long count = At(registered.countPerMedium, medium);
  const bool nameFound = modDataManagerFunctions::ContaminantNameExistsForMedia(
      medium, name, cas, registered.names, registered.casNumbers, count, registered.ofMedium);
  const bool casFound = !cas.empty() && modDataManagerFunctions::CasNumberExistsForMedia(
                                            medium, cas, registered.casNumbers, count, registered.ofMedium);
  if (nameFound || casFound) {
    const std::string mediumName = kova::CurrentSession().Records().mediaData->FullMediaName(medium);
    std::string question;
    if (nameFound && casFound)
      question = "Both the name " + name + " and CAS number " + cas + " already exist for the media type ";
    else if (nameFound)
      question = "The name " + name + " already exists for the media type ";
    else
      question = "The CAS number " + cas + " already exists for the media type ";
    question += mediumName + ". Are you sure you want to continue with adding this as a new contaminant?";
    if (forms::MsgBox(QString::fromStdString(question), forms::vbYesNo) == forms::vbNo)
      return;
  }
  if (kova::CurrentSession().Contaminants().names.empty())
    kova::CurrentSession().Contaminants().names.resize(1);
  if (kova::CurrentSession().Contaminants().casNumbers.empty())
    kova::CurrentSession().Contaminants().casNumbers.resize(1);
  kova::CurrentSession().Contaminants().names[0] = name;
  kova::CurrentSession().Contaminants().casNumbers[0] = cas;
  // A Submit that a write refused brings the editor back over the samples it was given.
  std::string refused;
  while (AddTheTypedSamples(medium, name, cas, refused)) {
  }
}

bool DataCommands::AddTheTypedSamples(long medium, const std::string &name, const std::string &cas,
                                      std::string &refused) {
  dao::Database &db = *kova::CurrentSession().ProjectDatabase();
  const long count = At(kova::CurrentSession().Contaminants().countPerMedium, medium);
  const long added = kova::CurrentSession().Contaminants().count + 1;
  // Samples typed for a new contaminant are its name's, whatever was added since.
  const std::string place = KeptPlace("Add New Data Directly", medium, 0, name + '\n' + cas);
  const std::string nextOpen = "add " + name + " with Tools > Add New Data Directly";
  bool ok = false;
  // The editor's scratch table, the new samples and the new contaminant's registration are
  // kept together or not at all: a Cancel, a refusal or a failed write leaves the project
  // without the scratch table.
  projecttables::Transaction transaction;
  try {
    modDataManagerFunctions::CopySelectedDataToTemporaryTable(
        db, FieldIndexOfRole(kova::CurrentSession().DataColumns().primary, modDatabaseOperations::kRoleMedia),
        kova::CurrentSession().Contaminants().count,
        kova::CurrentSession().Records().mediaData->MediaString(medium), 0, ok);
  } catch (const std::exception &failure) {
    TellTheRefusal(refused, FailureText("preparing the table of the new samples.", failure),
                   KeptUntilTheNextOpen(place, nextOpen));
    return false;
  }
  dataeditor::TableRows opened;
  std::optional<dataeditor::KeptEdit> kept;
  try {
    kept = PutKeptSamplesBack(db, place, opened);
  } catch (const std::exception &failure) {
    TellTheRefusal(refused, FailureText("preparing the table of the new samples.", failure),
                   KeptUntilTheNextOpen(place, nextOpen));
    return false;
  }
  TellTheRefusal(refused, {}, kept ? kShownAgain : KeptUntilTheNextOpen(place, nextOpen));
  clsMediaData chosen(*kova::CurrentSession().Records().mediaData);
  chosen.setMediaId(medium);
  std::vector<std::string> namesUsed;
  std::vector<long> edited;
  InitializeAndShowTheDataEditor(
      db, 0,
      {kova::CurrentSession().Contaminants().count, count, kova::CurrentSession().Contaminants().included,
       kova::CurrentSession().Contaminants().names, kova::CurrentSession().Contaminants().casNumbers, chosen,
       kova::CurrentSession().Contaminants().ofMedium},
      kova::CurrentSession().DataColumns().primary, kova::CurrentSession().DataColumns().count,
      kova::CurrentSession().DataColumns().names, namesUsed, edited, ok, kept ? kNotStoredYet : "");
  if (!ok) {
    // The analyst dropped the samples shown again.
    if (kept)
      dataeditor::RowsKeptFromRefusedWrites().Drop(place);
    return false;
  }
  // What the analyst typed is kept until it is stored: a refused write shows it again.
  const bool keeping = KeepTheSubmittedSamples(db, place, opened, {});
  {
    // The settings go into the working copy with the samples (the reload after the addition
    // takes them from there); a refusal of theirs keeps the typed samples as any other does.
    try {
      modGlobalizedRoutines::WriteAllSettingsWithinAWrite(db);
    } catch (const std::exception &failure) {
      return RefuseTheSubmit(keeping, "writing the project's settings. Nothing was added.", failure, refused);
    }
    try {
      AssignTheNewContaminantTheCorrectChemicalID(db, kTemporarySelectedData, added);
    } catch (const std::exception &failure) {
      return RefuseTheSubmit(keeping, "numbering the new samples. Nothing was added.", failure, refused);
    }
    std::vector<long> media = kova::CurrentSession().Contaminants().mediumOf;
    if (static_cast<long>(media.size()) <= added)
      media.resize(static_cast<size_t>(added) + 1);
    media[static_cast<size_t>(added)] = medium;
    std::vector<bool> duplicates;
    MoveNewDataIntoDataSet(db, added, {0, added}, kova::CurrentSession().DataColumns().names, duplicates,
                           kova::CurrentSession().DataColumns().primary, chosen, kTemporarySelectedData,
                           kSelectedData, kova::CurrentSession().Settings().dataAre3D, ok,
                           keeping ? &refused : nullptr);
    if (!ok)
      return keeping;
    try {
      modDataManagerFunctions::UpdateContaminantTablesAfterImport(
          {"", name}, {"", cas}, {0, medium}, db, *kova::CurrentSession().Records().analysisTypes,
          kova::CurrentSession().Contaminants().count, *kova::CurrentSession().Records().mediaData,
          kova::CurrentSession().DataColumns().count, kova::CurrentSession().DataColumns().primary, false,
          kova::CurrentSession().Records().queryParameters &&
              kova::CurrentSession().Records().queryParameters->RangeIsTheAnalysts());
      WriteTablesOfTheNewContaminant(db, added, name);
      transaction.Commit();
    } catch (const std::exception &failure) {
      return RefuseTheSubmit(keeping, "adding the new contaminant. Nothing was added.", failure, refused);
    }
  }
  dataeditor::RowsKeptFromRefusedWrites().Drop(place);
  if (kova::CurrentSession().Records().queryParameters)
    modMiscellaneousCode::OpenQueryBox(*kova::CurrentSession().Records().queryParameters);
  modGlobalizedRoutines::ReloadTheProjectFromItsWorkingCopy("adding the new contaminant");
  return false;
}

void DataCommands::ContaminantMangerMenu() {
  if (!kova::CurrentSession().ProjectDatabase() || !kova::CurrentSession().Records().mediaData)
    return;
  {
    frmContaminantInclusionForm manager(
        ContaminantLists{kova::CurrentSession().Contaminants().names,
                         kova::CurrentSession().Contaminants().mayBeIncluded,
                         kova::CurrentSession().Contaminants().ofMedium,
                         kova::CurrentSession().Contaminants().countPerMedium,
                         kova::CurrentSession().Contaminants().includedPerMedium,
                         *kova::CurrentSession().Records().mediaData},
        &mHost.Frame());
    manager.exec();
  }
  if (gcolStepForms)
    if (auto *dataEntry = gcolStepForms->Get<frmStepDataEntry>(1))
      if (auto *box = dataEntry->findChild<forms::FormsCheckBox *>("chkIncludeOnlyRegisteredContaminants"))
        box->SetValue(kova::CurrentSession().Settings().showOnlyRegisteredContaminants ? forms::vbChecked
                                                                                       : forms::vbUnchecked);
  controlpanel::ChangeTheAnalysisType(mHost.DataNameList());
  if (mHost.DataNameList().ListCount() > 0)
    mHost.ChooseListEntry(mHost.DataNameList(), 0);
  mHost.ControlMenuAndToolBarPropertiesOfMainForm();
  if (mHost.ControlPanelIsLoaded())
    mHost.ControlPanel().lblStep_Click(1);
}

bool DataCommands::InformationTool() {
  datawindows::DataManagementWindows &windows = datawindows::CurrentDataManagementWindows();
  if (kova::CurrentSession().ProjectKind() == 2) {
    if (glPictureContent == 13)
      windows.ShowInformation();
    else
      forms::MsgBox("No information to show.", forms::vbOKOnly);
    return true;
  }
  QMdiSubWindow *plot = mHost.ShowAsMdiChild(&mHost.Map());
  if (plot->isMinimized())
    plot->showNormal();
  plot->show();
  windows.ShowInformation();
  return true;
}

} // namespace commands
