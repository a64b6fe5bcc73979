// Writing the settings, saving by compaction, Save As, and importing into the open project.
#include "main/core/AnalystPrompts.h"
#include "main/core/ProgramWindows.h"
#include "main/core/ProjectSiteBoundary.h"
#include "main/core/Session.h"
#include "main/core/TemporaryFiles.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsDuplicatesData.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsHTMLReport.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/core/clsMorvelEllipGridParameters.h"
#include "main/core/clsQueryParameters.h"
#include "main/core/clsResult.h"
#include "main/core/clsSampleDesignParameters.h"
#include "main/core/clsVariographySet.h"
#include "main/core/colGeospatialParameters.h"
#include "main/core/modGlobalVariables.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/project/BackgroundMatchesTable.h"
#include "main/project/CompactedProjectFile.h"
#include "main/project/CorrelationModelingTable.h"
#include "main/project/GeospatialParametersTable.h"
#include "main/project/GridDefinitionTables.h"
#include "main/project/LayerDesignTables.h"
#include "main/project/MARSSIMDesignNamesTable.h"
#include "main/project/PolygonLevelTables.h"
#include "main/project/ProjectFileErrors.h"
#include "main/project/ProjectFileLock.h"
#include "main/project/ProjectFileRecord.h"
#include "main/project/ProjectRecovery.h"
#include "main/project/ProjectStatus.h"
#include "main/project/ProjectTableSupport.h"
#include "main/project/ReportListPaths.h"
#include "main/project/SampleDesignsTable.h"
#include "main/project/StoredStyleTables.h"
#include "main/project/TestParameterTables.h"
#include "main/project/ThreeDimensionalEllipGridTable.h"
#include "main/project/TwoDEllipGridTable.h"
#include "main/project/modDatabaseOperations.h"
#include "main/project/modGlobalizedRoutines.h"
#include "platform/dao/DBEngine.h"
#include "platform/forms/Hourglass.h"
#include "platform/vbrt/FileReplacement.h"

#include <QString>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <filesystem>
#include <memory>
#include <optional>

using namespace modGlobalVariables;
namespace db = modDatabaseOperations;

namespace modGlobalizedRoutines {

namespace {

// The runtime's numbers of a file in use by another program and of a refused file.
constexpr long kFileInUse = 70;
constexpr long kFileAccessError = 75;

// An existing file without any write permission, or one this user may not write.
bool FileIsReadOnlyForSave(const std::string &path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0)
    return false;
  return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0;
}

std::string SaveErrorText(const std::string &target, const std::string &workingCopy,
                          const vbrt::RtError &error) {
  // A failed save leaves the file as it was: there, or not there.
  std::error_code ec;
  const bool exists = std::filesystem::exists(target, ec);
  return SaveFailureMessage(target, workingCopy, error.Number(), error.Description(), exists);
}

// A name for a new file beside `target` that no other file has; it carries this program's
// mark, so that a copy left by a save broken off is known as a leftover.
std::string SiblingTemporaryName(const std::string &target) {
  const std::filesystem::path file = std::filesystem::absolute(std::filesystem::path(target));
  const std::string folder = file.parent_path().string();
  if (::access(folder.c_str(), W_OK | X_OK) != 0)
    projectfile::RaiseFileError(errno, file.string());
  return (file.parent_path() /
          tempfiles::NewTemporaryName(folder, "." + file.filename().string() + ".saving-kvd" +
                                                  modMiscellaneousCode::DateTimeStamp()))
      .string();
}

// Replaces the working copy `target` (a file of the program's own) by a copy of `source` in
// one step.
void ReplaceByCopy(const std::string &source, const std::string &target) {
  const std::string temporary = SiblingTemporaryName(target);
  std::error_code ec;
  std::filesystem::copy_file(source, temporary, std::filesystem::copy_options::overwrite_existing, ec);
  if (!ec)
    std::filesystem::rename(temporary, target, ec);
  if (ec) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    projectfile::RaiseFileError(ec.value(), target);
  }
}

// The project file is made from the working copy's file: a change still held in an open
// transaction would not reach it (and closing the working copy would undo it), so such a save
// is refused and says so.
void RefuseSaveOfAChangeHeldInATransaction(const std::string &projectFile, const std::string &workingCopy) {
  if (dao::DBEngine().Workspaces(0).TransactionDepth() == 0)
    return;
  const vbrt::RtError held(kFileInUse, "the latest changes of the project are still held in a transaction "
                                       "that has not ended, so they would not reach the file");
  vbrt::Raise(kFileInUse, SaveErrorText(projectFile, workingCopy, held));
}

void ReopenWorkingCopy(const std::string &workingCopy) {
  vbrt::IgnoreErrors([&] {
    kova::CurrentSession().TakeProjectDatabase(dao::DBEngine().Workspaces(0).OpenDatabase(workingCopy));
  });
  // The MARSSIM designs read their own sample tables from the reopened database.
  if (kova::CurrentSession().Records().marssimSampleDesigns)
    for (const auto &design : *kova::CurrentSession().Records().marssimSampleDesigns)
      design->setKOVAFile(kova::CurrentSession().ProjectDatabase());
}

// The contaminants of the pooled data as the project file keeps them: as its next open takes
// them, under the analysis type it opens on (the one in force, unless the open cannot start
// with it).
std::vector<bool> ThePooledDataTheFileKeeps(const kova::Session &session) {
  return ContaminantsIncludedUnder(
      session, AnalysisTypeTheProjectOpensOn(session, session.Records().analysisTypes->SelectedAnalysis()));
}

// The working copy takes back the contaminants of the session's pooled data after it held
// those the file keeps; gives the failed write, none when it is done or there was nothing to
// take back.
std::optional<vbrt::RtError> TakeBackTheSessionsPooledData() {
  kova::Session &session = kova::CurrentSession();
  if (session.ProjectKind() != 1 || !session.ProjectDatabase() ||
      session.Contaminants().included == ThePooledDataTheFileKeeps(session))
    return std::nullopt;
  try {
    db::CreateContaminantsCurrentlyIncludedTable(*session.ProjectDatabase(), session.Contaminants().included);
  } catch (const vbrt::RtError &e) {
    return e;
  }
  return std::nullopt;
}

// After a save: a failed take-back is told, the file is saved but the pooled data would follow
// the General analysis.
void TakeBackTheSessionsPooledDataOfTheSavedFile(const std::string &projectFile) {
  if (const auto failed = TakeBackTheSessionsPooledData())
    vbrt::Raise(failed->Number(),
                projectFile +
                    " was saved, but the contaminants that take part in the pooled data of the "
                    "analysis shown could not be written (" +
                    failed->Description() +
                    "): choose the analysis type again before you use the pooled data.",
                failed->Source());
}

// After a save that failed: what the analyst is told of it, and of a failed take-back too.
std::string TakeBackTheSessionsPooledDataOfAFailedSave(const std::string &told) {
  const auto failed = TakeBackTheSessionsPooledData();
  if (!failed)
    return told;
  return told +
         "  The contaminants that take part in the pooled data of the analysis shown could not be "
         "written back either (" +
         failed->Description() + "): choose the analysis type again before you use the pooled data.";
}

std::vector<std::string> UserSampleNamesOrNew() {
  if (kova::CurrentSession().Settings().customDesignNames.size() > 1)
    return kova::CurrentSession().Settings().customDesignNames;
  return {std::string(), "(New)"};
}

// While it lives, the default search radii are those over the site boundary the project
// keeps (kova::StoredSiteBoundary): a project whose boundary follows the samples keeps the
// radii of a new project. The analyst's radii are kept as they are.
class StoredDefaultRadii {
public:
  explicit StoredDefaultRadii(const kova::ProjectRecords &records) {
    if (records.geospatialParameters && kova::ProjectSiteBoundary(records))
      mMoved =
          db::SetDefaultSearchRadiiOver(*records.geospatialParameters, kova::StoredSiteBoundary(records));
  }
  ~StoredDefaultRadii() { db::PutBackSearchRadii(mMoved); }
  StoredDefaultRadii(const StoredDefaultRadii &) = delete;
  StoredDefaultRadii &operator=(const StoredDefaultRadii &) = delete;

private:
  std::vector<db::MovedSearchRadii> mMoved;
};

void WriteAllSettings(dao::Database &database, kova::Feedback *statusBar, long panel,
                      const std::string &projectFile) {
  kova::Session &session = kova::CurrentSession();
  bool ok = false;
  db::WriteSiteBoundary(database, kova::StoredSiteBoundary(session.Records()),
                        session.Records().siteBoundaryFollowsTheSamples);
  db::SaveTestParameters(database, *session.Records().wilcoxonRankSumParameters, ok);
  db::SaveTestParameters(database, *session.Records().signTestParameters, ok);
  db::SaveMARSSIMDesigns(database, *session.Records().marssimSampleDesigns, ok);
  db::SaveTestParameters(database, *session.Records().marssimTestParameters->WilcoxonRankSumParameters(), ok);
  db::SaveTestParameters(database, *session.Records().marssimTestParameters->SignTestParameters(), ok);
  db::SaveTestParameters(database, *session.Records().quantileTestParameters, ok);
  db::WriteSampleDesigns(database,
                         {session.Settings().heldSampleDesignID.value_or(session.Settings().sampleDesignID),
                          session.Settings().numberOfNewSamples, session.Settings().useSeparationDistance,
                          session.Settings().separationDistance},
                         *session.Records().sampleDesignParameters,
                         *session.Records().aocSampleDesignParameters, ok);
  const auto &elipGrid = session.Records().heldElipGrid ? session.Records().heldElipGrid : session.Records().elipGrid;
  db::SaveTwoDEllipGridParameters(database, elipGrid ? *elipGrid : clsElipGrid(), ok);
  db::SaveResultGalleryTable(database, *session.Records().results);
  db::Write3DEllipGridParameters(database, *session.Records().morvelEllipGridParameters, ok);
  if (!ok)
    vbrt::Raise(dao::errDiskIO, "The three-dimensional hot-spot design could not be written");
  db::WriteTheProjectsLayerDesigns(database, session.Records());
  db::ReplaceHTMLReportsList(database, *session.Records().htmlReports,
                             reportpaths::ProjectFolderOf(projectFile));
  db::WriteFileType(database, session.ProjectKind(), session.ProjectHasSampleData());

  projectstatus::SetPanelText(statusBar, panel, "Updating Number Formats . . .");
  db::AppendVersionRow(database, gsVersionText);
  db::SaveNumberFormatTable(database, session.Settings().statisticalFormats);
  db::WriteGridDefinition(database, db::kGridDefinitionTable,
                          kova::StoredGrid(*session.Records().projectGridDefinition, session.Records()), ok);
  db::WriteGridDefinition(database, db::kSampleGridDefinitionTable,
                          kova::StoredGrid(*session.Records().sampleGridDefinition, session.Records()), ok);
  // Its failure is the save's, told once with its cause (a full disk named as one).
  db::WriteAnalysisTypeTable(database, *session.Records().analysisTypes);

  projectstatus::SetPanelText(statusBar, panel, "Updating GIS . . .");
  db::WriteGISTable(database, kova::CurrentSession().Records().numberOfGISLayers,
                    session.Records().pictureProperties->ShowingGIS(),
                    kova::CurrentSession().Records().gisDraw);
  projectstatus::SetPanelText(statusBar, panel, "Updating Summary . . .");
  db::SaveTitleFormats(database, *session.Records().titles);
  db::SaveAxisFormats(database, *session.Records().axisFormats);
  projectstatus::SetPanelText(statusBar, panel, "Updating Space Definitions . . .");
  db::SavePolygonLevels(database, session.Records().polygonLevels.get());
  db::WriteMiscellaneousSettings(
      database, session.Settings().plotRadius, session.Contaminants().count,
      session.Records().pictureProperties->PaperStyle(), session.Settings().numberOfNewSamples,
      session.Settings().simulatedSampling, session.Settings().initialSampleDesigns,
      session.Settings().useOnlySelectedData, session.Records().remedialDesign->CalculateOverBurden(),
      session.Records().geospatialParameters->UseSamePercentileValueForAllContaminants(),
      session.Records().remedialDesign->DecisionFrameworkScale());
  db::WriteEnvironmentSettings(database, session.Records().pictureProperties->RadiusMultiplier(),
                               session.Settings().showOnlyRegisteredContaminants,
                               session.Records().riskParameters->TargetRisk(),
                               session.Records().riskParameters->TargetIndex());
  db::WriteAnalysisTypeAndRiskScenario(database, session.Records().analysisTypes->SelectedAnalysis(),
                                       *session.Records().riskParameters);
  (void)UserSampleNamesOrNew;

  if (session.ProjectKind() == 1) {
    const long n = session.Contaminants().count;
    db::WriteDataSummary(database, n, session.Contaminants().logTransformed,
                         session.Contaminants().mayBeIncluded, *session.Records().geospatialParameters,
                         session.Contaminants().names, session.Contaminants().casNumbers);
    db::SaveBackgroundMatches(database, n, session.Contaminants().names,
                              session.Contaminants().backgroundMatches, ok);
    if (session.ProjectHasSampleData()) {
      db::WriteDuplicateOptions(database, *session.Records().duplicatesData, ok);
      const bool hasTime = session.DataColumns().primary.size() > 8 && session.DataColumns().primary[8] != -1;
      if (hasTime) {
        // The current range the file keeps is the one the query runs over, the full range for
        // a query over all dates, and the open takes a query by date from an analyst's range
        // found there. A query by date over the full range is kept as such, with its line.
        const clsQueryParameters &query = *session.Records().queryParameters;
        const bool byDate = query.QueryByDate();
        const std::string &first = session.Settings().minimumDate, &last = session.Settings().maximumDate;
        const bool overTheWholeRange =
            db::SameDay(query.StartingDate(), first) && db::SameDay(query.EndingDate(), last);
        db::CreateTimeIntervalsTable(
            database, first, last, byDate ? query.StartingDate() : first, byDate ? query.EndingDate() : last,
            byDate && overTheWholeRange ? std::optional<bool>(query.RangeIsTheAnalysts()) : std::nullopt);
      }
      db::SavePrimaryColumns(database, session.DataColumns().primary);
      if (hasTime)
        db::SaveRecentDateQueries(database, session.Settings().recentDateQueries);
    }
    projectstatus::SetPanelText(statusBar, panel, "Updating Various . . .");
    projectstatus::SetPanelText(statusBar, panel, "Updating Geospatial Parameters . . .");
    {
      // The default radii go with the site boundary the project keeps.
      const StoredDefaultRadii stored(session.Records());
      db::SaveAllGeospatialParameters(database, n + 11, *session.Records().geospatialParameters,
                                      session.Settings().doseCriteria, *session.Records().remedialDesign,
                                      session.Settings().costPerBlock, ok);
    }
    // The contaminants' models are written as the analyst changes them; the pooled entries'
    // are kept here.
    if (session.Records().variographySets)
      db::SavePooledCorrelationModels(database, n, *session.Records().variographySets);
    projectstatus::SetPanelText(statusBar, panel, "Updating Legend Parameters. . .");
    db::SaveLegendKeys(database, session.Settings().legendKeys);
    db::CreateSoftDataSupportTable(database, n, session.Contaminants().softDataSupport, ok);
    db::SaveExpandedLegendCollection(database, *session.Records().legends);
  }
  projectstatus::SetPanelText(statusBar, panel, "Finished.");
}

} // namespace

namespace {

void WriteThePooledDataTheFileKeeps(dao::Database &database) {
  kova::Session &session = kova::CurrentSession();
  if (session.ProjectKind() == 1)
    db::CreateContaminantsCurrentlyIncludedTable(database, ThePooledDataTheFileKeeps(session));
}

// All tables are rewritten together or not at all.
void WriteTheSettingsTogether(dao::Database &database, kova::Feedback *statusBar, long panel,
                              const std::string &projectFile, bool forTheFile) {
  projecttables::Transaction transaction;
  WriteAllSettings(database, statusBar, panel, projectFile);
  if (forTheFile)
    WriteThePooledDataTheFileKeeps(database);
  transaction.Commit();
}

void WriteTheSettings(dao::Database &database, kova::Feedback *statusBar, long panel,
                      const std::string &projectFile, bool forTheFile) {
  projectstatus::SetPanelText(statusBar, panel, "Updating Reports . . .");
  try {
    WriteTheSettingsTogether(database, statusBar, panel, projectFile, forTheFile);
  } catch (const vbrt::RtError &e) {
    projectstatus::SetPanelText(statusBar, panel, "Terminated.");
    vbrt::Raise(e.Number(),
                SettingsWriteFailureMessage(kova::CurrentSession().ProjectFileName(),
                                            kova::CurrentSession().WorkingCopyName(), e.Number(),
                                            e.Description()),
                e.Source());
  }
}

} // namespace

void UpdateAllSettings(dao::Database &database, kova::Feedback *statusBar, long panel) {
  UpdateAllSettings(database, statusBar, panel, kova::CurrentSession().ProjectFileName());
}

void UpdateAllSettings(dao::Database &database, kova::Feedback *statusBar, long panel,
                       const std::string &projectFile) {
  WriteTheSettings(database, statusBar, panel, projectFile, false);
}

void WriteAllSettingsWithinAWrite(dao::Database &database) {
  WriteTheSettingsTogether(database, nullptr, 0, kova::CurrentSession().ProjectFileName(), false);
}

void UpdateAllSettingsForTheFile(dao::Database &database, kova::Feedback *statusBar, long panel,
                                 const std::string &projectFile) {
  WriteTheSettings(database, statusBar, panel, projectFile, true);
}

namespace {

// Save over a read-only file: refused; the analyst may save under another name instead.
bool OfferSaveAs() {
  if (!kova::AskYesNo(ReadOnlySaveQuestion(kova::CurrentSession().ProjectFileName())))
    return false;
  std::string chosen;
  if (!kova::Prompts().ChooseFile(kova::FileDialogKind::Save, kova::CurrentSession().ProjectFileName(),
                                  "KOVA Files (*.kvd)|*.kvd|All Files (*.*)|*.*", chosen, "Save As"))
    return false;
  if (!TheAnalystLetsTheChosenFileBeReplaced(chosen))
    return false;
  return SaveTheWorkspaceAs(chosen);
}

} // namespace

bool TheAnalystLetsTheChosenFileBeReplaced(const std::string &chosen) {
  std::error_code ec;
  return !std::filesystem::exists(std::filesystem::symlink_status(chosen, ec)) ||
         kova::AskBeforeReplacing("File already exists.  Overwrite?");
}

std::string ReadOnlySaveQuestion(const std::string &projectFile) {
  return "The KOVA file " + projectFile +
         " is read-only and cannot be saved over.  Do you want to save the project under another name?";
}

std::string SettingsWriteFailureMessage(const std::string &projectFile, const std::string &workingCopy,
                                        long number, const std::string &description) {
  const std::string folder = std::filesystem::path(workingCopy).parent_path().string();
  const std::string unchanged = "Nothing of it was written: the KOVA file " + projectFile +
                                " has not been changed and your work is still open.";
  if (number == kErrorDiskFull || number == kDatabaseDiskFull)
    return "An error occurred while updating: the disk that holds KOVA's working copy of the project (in " +
           folder + ") is full.  " + unchanged + "  Free some space on that disk and try again.";
  return "An error occurred while updating (" + description + ").  " + unchanged +
         "  Check the disk that holds KOVA's working copy of the project (in " + folder + ") and try again.";
}

std::string SaveFailureMessage(const std::string &projectFile, const std::string &workingCopy, long number,
                               const std::string &description, bool fileExists) {
  // A save under a new name leaves no file behind; a save over a file leaves it as it was.
  const std::string untouched =
      fileExists ? "The file has not been changed" : "No file of that name has been made";
  if (number == kErrorDiskFull || number == kDatabaseDiskFull)
    return "The KOVA file " + projectFile + " could not be saved: the disk is full.  " + untouched +
           " and your work is still open; free some space and save again, or save it on another disk with "
           "Save As.  The error is (" +
           description + ").";
  if (number == kErrorCannotWrite || number == kErrorPathNotFound || number == dao::errReadOnly)
    return "The KOVA file " + projectFile +
           " could not be saved: the file or its folder may not be written.  " + untouched +
           " and your work is still open; save it in another folder with Save As.  The error is (" +
           description + ").";
  return "Error while saving " + workingCopy +
         ".  Check that the KOVA file is not open by another application and try again.  The error is (" +
         description + ").";
}

std::string ChangedFileQuestion(const std::string &projectFile, const projectfile::Fingerprint &now) {
  if (!now.exists)
    return "The KOVA file " + projectFile +
           " is no longer there: another program has moved or deleted it since it was opened.  Do you want "
           "to "
           "save your work under this name again?";
  return "The KOVA file " + projectFile + " has been changed by another program since it was opened (at " +
         projectfile::TimeText(now.modified) +
         ").  Saving replaces those changes with your work.  Do you want to replace it?  Choose No to keep "
         "the "
         "file as it is; you can then save your work under another name with Save As.";
}

std::string SavedBeforeTheRecoveryQuestion(const std::string &projectFile,
                                           const projectfile::Fingerprint &opened,
                                           const projectfile::Fingerprint &now,
                                           projectfile::FileSinceTheWork since) {
  // A file that is gone has no time of a save to give.
  if (!now.exists || since == projectfile::FileSinceTheWork::Gone)
    return ChangedFileQuestion(projectFile, now);
  return "The KOVA file " + projectFile + " " +
         projectfile::FileSinceTheWorkWords(since, opened, now, "the recovered changes") +
         ".  Saving replaces it with this project.  Do you want to replace it?  Choose No to keep the "
         "file as it is; you can then save this project under another name with Save As.";
}

namespace {

// Whether a save may replace the open project's file, as `lock` (held on it) finds it: at once
// while it is the file that was opened (or last saved), else when the analyst says so.
bool TheAnalystLetsTheProjectFileBeReplaced(const projectfile::ReplacementLock &lock) {
  const std::string &projectFile = kova::CurrentSession().ProjectFileName();
  const auto remembered = projectfile::RememberedFingerprint(projectFile);
  if (!remembered)
    return true;
  const projectfile::Fingerprint now = lock.Current();
  if (!projectfile::ContentDiffers(*remembered, now))
    return true;
  // The file the start named when it offered the recovered work is not another program's
  // change.
  const auto savedBefore = projectfile::FileSavedBeforeTheRecovery(projectFile);
  return kova::AskBeforeReplacing(
      savedBefore && !projectfile::ContentDiffers(*savedBefore, now)
          ? SavedBeforeTheRecoveryQuestion(projectFile, *remembered, now,
                                           projectfile::FileSinceTheRecoveredWork(projectFile))
          : ChangedFileQuestion(projectFile, now),
      true);
}

// Takes the project file's target for the save: no other program may hold it, and when it
// is no longer the file that was opened (or last saved) the analyst decides. False, with the
// analyst told, when the save must not go on; the lock is held while `lock` lives.
bool MayReplace(const std::string &target, std::unique_ptr<projectfile::ReplacementLock> &lock) {
  lock = std::make_unique<projectfile::ReplacementLock>(target);
  if (!lock->Problem().empty())
    vbrt::Raise(kFileInUse, lock->Problem());
  return TheAnalystLetsTheProjectFileBeReplaced(*lock);
}

// Whether `target` (a ProjectFileTarget) is the open project's file under any of its names: the
// file its name leads to, as the replacement writer finds it, or the same file reached by
// another path or another hard link.
bool IsTheOpenProjectsFile(const std::string &target) {
  const std::string own = vbrt::FinalTarget(kova::CurrentSession().ProjectFileName());
  std::error_code ec;
  return !own.empty() && (own == target || std::filesystem::equivalent(own, target, ec));
}

// Save As over a read-only file is refused, as Save refuses it.
void RefuseAReadOnlyTarget(const std::string &chosen, const std::string &target) {
  if (FileIsReadOnlyForSave(target))
    vbrt::Raise(kFileAccessError, "The KOVA file " + chosen + " is read-only and cannot be saved over.");
}

// Replaces `target`, the file of the project `projectFile`, by a compacted copy of the working
// copy, which holds the settings and the pooled data the file keeps (UpdateAllSettingsForTheFile).
// A failure reopens the working copy with the session's pooled data taken back (the refusal
// says so when they could not be) and raises with what the analyst is told.
// `noteSaving` notes the content being put in place just before it is (see
// ReplaceByCompactedCopy).
void ReplaceTheFileByTheWorkingCopy(const std::string &target, const std::string &projectFile,
                                    const std::function<void(const std::string &)> &noteSaving = {}) {
  const std::string workingCopy = kova::CurrentSession().WorkingCopyName();
  try {
    kova::CurrentSession().ProjectDatabase()->Close();
    kova::CurrentSession().ForgetProjectDatabase();
    projectfile::ReplaceByCompactedCopy(workingCopy, target, noteSaving);
  } catch (const vbrt::RtError &e) {
    ReopenWorkingCopy(workingCopy);
    vbrt::Raise(e.Number(),
                TakeBackTheSessionsPooledDataOfAFailedSave(SaveErrorText(projectFile, workingCopy, e)),
                e.Source());
  }
}

} // namespace

bool SaveTheWorkspace() {
  forms::Hourglass hourglass;
  if (!kova::CurrentSession().ProjectDatabase())
    return false;
  // A link keeps linking: its target is the file that is saved.
  const std::string target = projectfile::ProjectFileTarget(kova::CurrentSession().ProjectFileName());
  if (FileIsReadOnlyForSave(target))
    return OfferSaveAs();
  std::unique_ptr<projectfile::ReplacementLock> lock;
  if (!MayReplace(target, lock))
    return false;
  const std::string workingCopy = kova::CurrentSession().WorkingCopyName();
  projectstatus::SetStatusText("Saving " + kova::CurrentSession().ProjectFileName());
  vbrt::IgnoreErrors([] { modMiscellaneousCode::ReturnToProgramFolder(); });
  projectstatus::ShowLoadProgress(0);

  projectstatus::StatusPanelFeedback statusBar;
  try {
    // Refused before anything is written: the working copy stays as the session uses it.
    RefuseSaveOfAChangeHeldInATransaction(kova::CurrentSession().ProjectFileName(), workingCopy);
    UpdateAllSettingsForTheFile(*kova::CurrentSession().ProjectDatabase(), &statusBar, 1,
                                kova::CurrentSession().ProjectFileName());
    // Should the program end before the save is done, the next start knows the file it wrote.
    ReplaceTheFileByTheWorkingCopy(
        target, kova::CurrentSession().ProjectFileName(), [&](const std::string &saving) {
          projectfile::NoteSaveUnderWay(workingCopy, kova::CurrentSession().ProjectFileName(), saving);
        });
  } catch (const vbrt::RtError &) {
    projectstatus::HideLoadProgress();
    throw;
  }
  lock.reset();
  // The working copy takes the compacted content too; if that fails it keeps its own,
  // which is the same project.
  vbrt::IgnoreErrors([&] { ReplaceByCopy(target, workingCopy); });
  projectfile::RememberProjectFile(workingCopy, kova::CurrentSession().ProjectFileName(),
                                   projectfile::FingerprintOf(target));
  ReopenWorkingCopy(workingCopy);
  if (!kova::CurrentSession().ProjectDatabase())
    vbrt::Raise(kFileAccessError,
                SaveErrorText(kova::CurrentSession().ProjectFileName(), workingCopy,
                              vbrt::RtError(kFileAccessError, "the working copy could not be opened again")));
  TakeBackTheSessionsPooledDataOfTheSavedFile(kova::CurrentSession().ProjectFileName());
  projectstatus::ShowLoadProgress(100);
  projectstatus::HideLoadProgress();
  projectstatus::SetStatusText(gsStatusReady);
  ShowTheProjectInTheMainTitle();
  return true;
}

bool SaveTheProjectAsOpened() {
  const kova::Session &session = kova::CurrentSession();
  if (!session.ProjectDatabase())
    return false;
  const std::string workingCopy = session.WorkingCopyName();
  projectfile::NoteSaveOfTheProjectAsOpened(workingCopy, session.ProjectFileName());
  bool saved = false;
  try {
    saved = SaveTheWorkspace();
  } catch (...) {
    projectfile::EndSaveOfTheProjectAsOpened(workingCopy);
    throw;
  }
  projectfile::EndSaveOfTheProjectAsOpened(workingCopy);
  return saved;
}

bool SaveTheWorkspaceAs(const std::string &newPath) {
  forms::Hourglass hourglass;
  if (!kova::CurrentSession().ProjectDatabase())
    return false;
  const std::string target = projectfile::ProjectFileTarget(newPath);
  RefuseAReadOnlyTarget(newPath, target);
  projectfile::ReplacementLock lock(target);
  if (!lock.Problem().empty())
    vbrt::Raise(kFileInUse, lock.Problem());
  // The open project's own file is replaced only as Save replaces it.
  const bool itsOwnFile = IsTheOpenProjectsFile(target);
  if (itsOwnFile && !TheAnalystLetsTheProjectFileBeReplaced(lock))
    return false;
  const std::string workingCopy = kova::CurrentSession().WorkingCopyName();
  RefuseSaveOfAChangeHeldInATransaction(newPath, workingCopy);
  // From here on the record names the new file: should the program end before the save is
  // done, the next start offers the work as that file's, or knows that the file holds it. A
  // save that fails leaves the record of the project as it was.
  const std::optional<projectfile::WorkingCopyRecord> before =
      projectfile::NoteSaveAsUnderWay(workingCopy, newPath, lock.Current(), itsOwnFile);
  try {
    UpdateAllSettingsForTheFile(*kova::CurrentSession().ProjectDatabase(), nullptr, 0, newPath);
    ReplaceTheFileByTheWorkingCopy(target, newPath, [&](const std::string &saving) {
      projectfile::NoteSaveUnderWay(workingCopy, newPath, saving);
    });
  } catch (...) {
    if (before)
      projectfile::RestoreWorkingCopyRecord(workingCopy, *before);
    throw;
  }
  kova::CurrentSession().SetProjectFileName(newPath);
  projectfile::RememberProjectFile(workingCopy, kova::CurrentSession().ProjectFileName(),
                                   projectfile::FingerprintOf(target));
  ReopenWorkingCopy(workingCopy);
  ShowTheProjectInTheMainTitle();
  TakeBackTheSessionsPooledDataOfTheSavedFile(newPath);
  return static_cast<bool>(kova::CurrentSession().ProjectDatabase());
}

void AddGalleryItemAsDataItem(long mediaId) {
  forms::Hourglass hourglass;
  vbrt::IgnoreErrors([&] {
    const long n = kova::CurrentSession().Contaminants().count;
    GrowContaminantArrays();
    kova::CurrentSession().Contaminants().mayBeIncluded[static_cast<size_t>(n)] = true;
    kova::CurrentSession().Contaminants().included[static_cast<size_t>(n)] = false;
    kova::CurrentSession().Contaminants().backgroundMatches[static_cast<size_t>(n)] = 0;
    kova::CurrentSession().Contaminants().mediumOf[static_cast<size_t>(n)] = mediaId;
    if (kova::CurrentSession().Contaminants().countPerMedium.size() < 12)
      kova::CurrentSession().Contaminants().countPerMedium.resize(12, 0);
    if (kova::CurrentSession().Contaminants().ofMedium.size() < 12)
      kova::CurrentSession().Contaminants().ofMedium.resize(12, std::vector<long>(1, 0));
    // Each medium's list: its contaminants, then its pooled entry.
    for (long m = 1; m <= 11; ++m) {
      auto &list = kova::CurrentSession().Contaminants().ofMedium[static_cast<size_t>(m)];
      list.resize(static_cast<size_t>(
          kova::CurrentSession().Contaminants().countPerMedium[static_cast<size_t>(m)] + 1));
    }
    ++kova::CurrentSession().Contaminants().countPerMedium[static_cast<size_t>(mediaId)];
    kova::CurrentSession().Contaminants().ofMedium[static_cast<size_t>(mediaId)].push_back(n);
    kova::CurrentSession().Records().geospatialParameters->Add(std::to_string(n + 11),
                                                               std::make_shared<clsGeospatialParameters>());
    kova::CurrentSession()
        .Records()
        .geospatialParameters->Item(std::to_string(n))
        ->setChosenInterpolationScheme(1);
    for (long m = 1; m <= 11; ++m)
      kova::CurrentSession().Contaminants().ofMedium[static_cast<size_t>(m)].push_back(n + m);
    CountIncludedContaminantsPerMedia();
    projectstatus::ShowLoadProgress(70);
    kova::CurrentSession().Records().variographySets = std::make_shared<colVariographySets>();
    for (long i = 1; i <= n + 11; ++i)
      kova::CurrentSession().Records().variographySets->Add(std::to_string(i));
    projectstatus::SetStatusText("Loading . . . Correlation Parameters.");
    if (kova::CurrentSession().ProjectDatabase())
      modDatabaseOperations::ReadAllCorrelationModels(*kova::CurrentSession().ProjectDatabase(), n,
                                                      *kova::CurrentSession().Records().variographySets);
  });
}

} // namespace modGlobalizedRoutines
