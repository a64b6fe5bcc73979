// Creation of a new project file with every settings table and its defaults.
#include "main/core/Feedback.h"
#include "main/core/Session.h"
#include "main/core/TemporaryFiles.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsQueryParameters.h"
#include "main/core/clsResult.h"
#include "main/core/clsSampleDesignParameters.h"
#include "main/core/modGlobalVariables.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/data/CreationProgress.h"
#include "main/data/DataWindowSeams.h"
#include "main/data/FirstSamples.h"
#include "main/data/KeptEditorRows.h"
#include "main/data/modDataManagerFunctions.h"
#include "main/data/modDatabaseOperations.h"
#include "main/data/modDuplicates.h"
#include "main/project/BackgroundMatchesTable.h"
#include "main/project/CompactedProjectFile.h"
#include "main/project/CorrelationModelingTable.h"
#include "main/project/GeospatialParametersTable.h"
#include "main/project/GridDefinitionTables.h"
#include "main/project/LayerDesignTables.h"
#include "main/project/MARSSIMDesignNamesTable.h"
#include "main/project/ProfessionalJudgmentManagerTable.h"
#include "main/project/ProjectFileErrors.h"
#include "main/project/ProjectFileLock.h"
#include "main/project/ProjectFilePaths.h"
#include "main/project/ProjectFileRecord.h"
#include "main/project/ProjectTableSupport.h"
#include "main/project/SampleDesignsTable.h"
#include "main/project/StatisticalTables.h"
#include "main/project/TestParameterTables.h"
#include "main/project/TwoDEllipGridTable.h"
#include "main/project/UserDefinedSampleDesignTables.h"
#include "main/project/VariographyTable.h"
#include "main/project/modDatabaseOperations.h"
#include "main/project/modGlobalizedRoutines.h"
#include "platform/dao/DBEngine.h"
#include "platform/forms/AppPaths.h"
#include "platform/forms/Hourglass.h"

#include <QString>

#include <filesystem>
#include <optional>

namespace modDatabaseOperations {

namespace {

// The table of the first samples that the import's data editor corrects.
constexpr const char *kFirstSamplesTable = "Original Data";

// Told through the import windows, which the program's windows install.
void Message(const std::string &text) {
  CurrentImportWindows().ShowMessage(text);
}

// What the analyst is told of a creation that stopped before the project file was written:
// the project path keeps what it held, and no project is open.
std::string NothingMadeMessage(const std::string &cause, const std::string &projectPath) {
  const std::string kept = dataeditor::KeptImportCorrectionsWords(kFirstSamplesTable);
  return "An error (" + cause + ") has occurred while finalizing the KOVA file " + projectPath +
         ".  No project was made, and no file of that name was written." + (kept.empty() ? "" : "  " + kept);
}

// The corrections the analyst made in the editor of the first samples are the new project's.
void TheCorrectionsAreStored() {
  dataeditor::TheImportIsStored(kFirstSamplesTable);
}

// The program's own statistical tables could not be read: the file shipped with it is to be
// mended.
std::string StatisticalTablesMessage(const std::string &cause) {
  return "An error (" + cause +
         ") setting up some statistical tables occurred while creating the KOVA file. Make sure that the "
         "file "
         "StatisticalTables.mdb is present in the same directory where you installed KOVA.";
}

std::string StatisticalTablesPath() {
  return (forms::AppPaths::installDataFolder() + "/StatisticalTables.db").toStdString();
}

std::shared_ptr<clsLayerDesign> NewDesign(const std::string &name, double z0, double z1, long n) {
  auto design = std::make_shared<clsLayerDesign>();
  design->setName(name);
  design->setCurrentNonPJLayerDesign(true);
  design->setEditable(true);
  design->AddExistingCollectionOfLayers(CreateEvenlySpacedLayers(z0, z1, n));
  return design;
}

std::shared_ptr<clsLayerDesign> SurfaceDesign() {
  auto design = NewDesign(kova::CurrentSession().Settings().defaultLayerDesignName.empty()
                              ? "Surface Only"
                              : kova::CurrentSession().Settings().defaultLayerDesignName,
                          0, 0, 1);
  design->setFixed(false);
  design->setEditable(false);
  design->setCaption(design->Name());
  return design;
}

// The working database, deleted with the procedure unless it is handed on.
struct WorkingDatabase {
  std::string path;
  std::shared_ptr<dao::Database> db;
  ~WorkingDatabase() { Remove(); }
  void Remove() {
    if (db)
      vbrt::IgnoreErrors([&] { db->Close(); });
    db.reset();
    tempfiles::RemoveIfMadeHere(path);
    path.clear();
  }
};

// Steps of a new project that has data: the first samples, then the data tables and
// settings that derive from the data. `scanned` is false when the source could not be read as
// the column roles say (it could not be converted, a cell does not fit its column's role, or
// no row names a contaminant): the analyst can mend the roles. `ok` is false when a later
// step failed (the step has already said why).
// The date range of the samples, the background matches, the time intervals and the index
// table of the first analysis type; `ok` is false when the background matches were not written.
void WriteDateAndIndexTables(dao::Database &db, const std::vector<long> &roles, long n,
                             const std::vector<std::string> &names, const std::vector<std::string> &cas,
                             const std::string &indexTable, bool &ok) {
  std::string first, last;
  const bool hasTime = roles.size() > 8 && roles[8] != -1;
  if (hasTime)
    modDatabaseOperations::FindDateRange(db, roles[8], first, last);
  modDatabaseOperations::SaveBackgroundMatches(db, n, names,
                                               std::vector<long>(static_cast<size_t>(n + 1), 0L), ok);
  if (!ok)
    return;
  CreateTimeIntervalsTable(db, first, last, first, last);
  SaveRecentDateQueries(db, {std::string(), AllDatesQuery(first, last)});
  std::vector<bool> official(static_cast<size_t>(n + 1), false);
  std::vector<long> indexes(static_cast<size_t>(n + 1), 0L);
  for (long i = 1; i <= n; ++i)
    indexes[static_cast<size_t>(i)] = i;
  modDatabaseOperations::CreateAnalysisIndexesTable(db, indexTable, names, cas, official, indexes, n);
}

// The geospatial parameters and both grid definitions over the samples' extent; `ok` is false
// when a table was not written.
void BuildGeospatialDefaults(dao::Database &db, long n, const SampleBounds &bounds,
                             CreationProgress &progress, bool &ok) {
  const double minE = bounds.minimumEasting, maxE = bounds.maximumEasting, minN = bounds.minimumNorthing,
               maxN = bounds.maximumNorthing, minZ = bounds.minimumDepth, maxZ = bounds.maximumDepth;
  progress.SetText("Building geospatial parameters.");
  progress.SetMaximum(100);
  progress.SetProgress(10);
  CreateGeospatialParametersTable(db, ok, progress);
  if (ok)
    CreateGridDefinitionTable(db, kGridDefinitionTable, ok, progress);
  if (ok)
    CreateGridDefinitionTable(db, kSampleGridDefinitionTable, ok, progress);
  if (!ok)
    return;
  clsGridDefinition grid;
  SetDefaultGridDefinition(minE, minN, maxE, maxN, grid, ok);
  if (ok)
    WriteGridDefinition(db, kGridDefinitionTable, grid, ok);
  if (ok)
    WriteGridDefinition(db, kSampleGridDefinitionTable, grid, ok);
  if (!ok)
    return;
  BuildDefaultGeospatialParameters(n + 11, db, minE, minN, maxE, maxN, minZ, maxZ);
}

void ImportDataIntoNewProject(dao::Database &db, const std::string &path, const std::string &table,
                              long numberOfColumns, std::vector<std::string> columnNames,
                              std::vector<long> roles, const std::string &indexTable, clsMediaData &media,
                              CreationProgress &progress, clsDataSpatialExtent &extent, bool &ok,
                              bool &scanned) {
  using namespace modGlobalVariables;
  FirstSamplesSource source{path, table, numberOfColumns, columnNames, roles};
  FirstSamplesFound samples;
  const FirstSamplesEnd end = BringInFirstSamples(
      db, source, 1, media, progress,
      [&progress](bool shown) {
        if (shown)
          progress.ShowProgress();
        else
          progress.HideProgress();
      },
      samples);
  scanned = end != FirstSamplesEnd::SourceUnread && end != FirstSamplesEnd::Stopped;
  ok = end == FirstSamplesEnd::Stored;
  if (!ok)
    return;
  const long n = samples.count;
  const auto &names = samples.names;
  const auto &cas = samples.cas;
  const auto &contaminantMedia = samples.media;
  // Selected Data gave the depth and media roles their columns when the file had none.
  roles = source.roles;
  columnNames = source.columnNames;
  kova::CurrentSession().Contaminants().count = n;
  kova::CurrentSession().Contaminants().names = names;
  kova::CurrentSession().Contaminants().casNumbers = cas;
  modGlobalizedRoutines::SizeContaminantNameArrays(n);
  const SampleBounds &bounds = samples.bounds;
  const double minE = bounds.minimumEasting, maxE = bounds.maximumEasting, minN = bounds.minimumNorthing,
               maxN = bounds.maximumNorthing, minZ = bounds.minimumDepth, maxZ = bounds.maximumDepth;
  const bool threeD = samples.threeD;
  extent.setEastingMinimum(minE);
  extent.setEastingMaximum(maxE);
  extent.setNorthingMinimum(minN);
  extent.setNorthingMaximum(maxN);
  extent.setVerticalMinimum(minZ);
  extent.setVerticalMaximum(maxZ);
  kova::CurrentSession().Settings().dataAre3D = threeD;
  SavePrimaryColumns(db, roles);

  WriteDateAndIndexTables(db, roles, n, names, cas, indexTable, ok);
  if (!ok)
    return;
  progress.SetText("Creating Data Summaries");
  progress.SetProgress(0);
  modDatabaseOperations::CreateDataSummaryTable(db, n, names, cas, progress, ok);
  if (!ok)
    return;

  const clsQueryParameters query = modDatabaseOperations::DuplicateSearchQuery(minZ, maxZ);
  progress.SetMaximum(100);
  progress.SetText("Searching for duplicates.");
  std::vector<std::string> fieldNames(columnNames);
  std::vector<bool> found;
  modDuplicates::SearchForDuplicates(db, media, n, roles, fieldNames, threeD, found, query, true, ok,
                                     progress);
  if (!ok)
    return;

  BuildGeospatialDefaults(db, n, bounds, progress, ok);
  if (!ok)
    return;
  progress.SetText("Building correlation model values.");
  progress.SetProgress(20);
  // The pooled entries keep their variography in the project as the contaminants do.
  BuildDefaultCorrelationModels(n + 11, db);
  CreateSoftDataSupportTable(db, n, std::vector<long>(static_cast<size_t>(n + 1), 0L), ok);
  if (!ok)
    return;
  modDatabaseOperations::CompleteDataSummaryMediaTypes(db, n, media, contaminantMedia, progress, ok);
  if (ok)
    WriteAvailableMedia(db, media);
  if (ok)
    CreateDuplicateOptionsTable(db, roles.size() > 6 && roles[6] != -1 ? 1 : 0, 0, ok);
  if (ok)
    WriteNumberOfContaminants(db, n);
}

// The program's statistical tables, or null after saying that they could not be opened.
std::shared_ptr<dao::Database> OpenStatisticalTables(CreationProgress &progress) {
  try {
    return dao::DBEngine().Workspaces(0).OpenDatabase(StatisticalTablesPath(), false, true);
  } catch (const vbrt::RtError &e) {
    progress.HideProgress();
    Message(StatisticalTablesMessage(e.Description()));
    return nullptr;
  }
}

// Copies every statistical lookup table into the new project at `projectPath`; false after
// saying why not.
bool CopyStatisticalTables(dao::Database &statistics, dao::Database &db, const std::string &projectPath) {
  try {
    modDatabaseOperations::AddStatisticalTablesToAccessDatabase(statistics, db);
    // Every new project must carry the lookup tables; a copy that missed one fails here
    // and not much later in a statistical test.
    db.TableDefs().Refresh();
    for (const auto &name : modDatabaseOperations::StatisticalTableNames())
      if (!db.TableDefs().Find(name))
        vbrt::Raise(dao::errTableNotFound, "The statistical table '" + name + "' could not be copied");
  } catch (const vbrt::RtError &e) {
    // A table missing from the shipped file is that file's fault; any other failure is a write of
    // the new project's (a full program folder), which leaves nothing made.
    Message(e.Number() == dao::errTableNotFound ? StatisticalTablesMessage(e.Description())
                                                : NothingMadeMessage(e.Description(), projectPath));
    return false;
  }
  return true;
}

// The statistical test parameters, the version, the analysis types, the MARSSIM designs, the
// non-detect option and the user-defined sample names; `flag` is false when one was not written.
void WriteTestAndDesignTables(dao::Database &db, clsTestParameters &signTest, clsTestParameters &rankSum,
                              clsTestParameters &quantile, const std::string &versionText,
                              const clsAnalysisTypes &analysisTypes, bool &flag) {
  signTest.setTableName("Sign Test Parameters");
  rankSum.setTableName("Wilcoxon Rank Sum Parameters");
  quantile.setTableName("Quantile Test Parameters");
  // Each writer's success flag is read before the next one may set it.
  auto saveTest = [&](const clsTestParameters &parameters) {
    if (flag)
      modDatabaseOperations::SaveTestParameters(db, parameters, flag);
  };
  saveTest(rankSum);
  saveTest(signTest);
  saveTest(quantile);
  rankSum.setTableName("MARSSIM Sign Test Parameters");
  saveTest(rankSum);
  rankSum.setTableName(modGlobalVariables::kMARSSIMWilcoxonRankSumTableName);
  saveTest(rankSum);
  CreateVersionTable(db, versionText);
  if (flag)
    SaveAnalysisTypeTable(db, analysisTypes, flag);
  if (flag)
    modDatabaseOperations::SaveMARSSIMDesigns(db, colMARSSIMSampleDesigns(), flag);
  if (flag)
    CreateNonDetectOptionTable(db);
  if (flag)
    modDatabaseOperations::SaveUserDefinedSampleNames(db, {std::string(), "(New)"});
}

// The settings tables every project starts with; `flag` is false when one was not written.
void WriteSettingsTables(dao::Database &db, const NewProjectEnvironment &environment, bool &flag) {
  CreateMiscellaneousTable(db);
  if (flag)
    CreateGISTable(db, flag);
  if (flag)
    CreateEnvironmentSettingsTable(db, environment.radiusMultiplier, true, environment.targetRisk,
                                   environment.targetIndex);
  if (flag)
    CreateCorrelationModelingTable(db);
  if (flag)
    CreateVariographyTable(db);
  if (flag)
    modDatabaseOperations::CreateProfessionalJudgmentManagerTable(db, flag);
  if (flag)
    CreateGlobalBoundariesTable(db);
  if (flag)
    SaveResultGalleryTable(db, colResults());
  if (flag)
    modDatabaseOperations::CreateSampleDesignsTable(db, flag);
  if (flag) {
    clsElipGrid hotSpotDesign;
    hotSpotDesign.SetToClearedValues();
    modDatabaseOperations::SaveTwoDEllipGridParameters(db, hotSpotDesign, flag);
  }
}

// A site without data: a unit extent, the default layer designs and the empty data tables;
// false when a table was not written.
bool BuildSiteWithoutData(dao::Database &db, clsMediaData &media, CreationProgress &progress,
                          const std::string &indexTable, colLayerDesigns &designs,
                          clsDataSpatialExtent &extent, std::vector<std::string> &names,
                          std::vector<std::string> &casNumbers, clsGridDefinition &grid, bool &flag) {
  extent.setEastingMinimum(0);
  extent.setEastingMaximum(1);
  extent.setNorthingMinimum(0);
  extent.setNorthingMaximum(1);
  designs.Add(NewDesign("All", 0, 0, 1));
  designs.Add(SurfaceDesign());
  designs.Add(NewDesign("5 Layer Design", 0, 4, 5));
  WriteSiteBoundary(db, extent);
  names.assign(1, std::string());
  modDatabaseOperations::AppendPooledMediaNames(names, 0, media);
  if (flag)
    modDatabaseOperations::SaveBackgroundMatches(db, 0, names, {0L}, flag);
  if (flag)
    modDatabaseOperations::CreateDataSummaryTable(db, 0, names, casNumbers, progress, flag);
  if (!flag)
    return false;
  CreateGeospatialParametersTable(db, flag, progress);
  if (flag)
    CreateGridDefinitionTable(db, kGridDefinitionTable, flag, progress);
  if (flag)
    CreateGridDefinitionTable(db, kSampleGridDefinitionTable, flag, progress);
  if (!flag)
    return false;
  SetDefaultGridDefinition(0, 0, 1, 1, grid, flag);
  if (flag)
    WriteGridDefinition(db, kGridDefinitionTable, grid, flag);
  if (flag)
    WriteGridDefinition(db, kSampleGridDefinitionTable, grid, flag);
  if (!flag)
    return false;
  BuildDefaultGeospatialParameters(11, db, 0, 0, 1, 1, 0, 0);
  modDatabaseOperations::CreateAnalysisIndexesTable(db, indexTable, names, casNumbers, {}, {}, 0);
  return true;
}

// Why the project file could not be written: the error's number (0 when another program
// held the file) and its words.
struct FileNotWritten {
  long number = 0;
  std::string description;
};

// A complete, compacted copy of the working database replaces any earlier file at the
// project path as a save replaces it (CompactedProjectFile.h); gives why not when it did not.
std::optional<FileNotWritten> ReplaceTheProjectFile(const std::string &workPath, std::string &projectPath) {
  try {
    // A bare name is a file of the current folder, which the reset below changes: from here
    // on the project is named by its full path (caption, recent list, Save).
    projectPath = projectfile::AbsoluteProjectPath(projectPath);
    // A link keeps linking: its target is the file that is written.
    const std::string target = projectfile::ProjectFileTarget(projectPath);
    // No other program may be writing an earlier file there meanwhile.
    const projectfile::ReplacementLock lock(target);
    if (!lock.Problem().empty())
      return FileNotWritten{0, lock.Problem()};
    projectfile::ReplaceByCompactedCopy(workPath, target);
  } catch (const vbrt::RtError &e) {
    return FileNotWritten{e.Number(), e.Description()};
  }
  return std::nullopt;
}

// The file the project path names (links followed) when it is a plain file or none.
std::optional<std::string> PlainFileOrNone(const std::string &projectPath) {
  try {
    return projectfile::ProjectFileTarget(projectPath);
  } catch (const vbrt::RtError &) {
    return std::nullopt;
  }
}

// What the analyst is told of a new project that is open from its working copy because its
// file could not be written: that it is not saved, where and why, and what to do.
std::string NotSavedMessage(const std::string &projectPath, const std::string &target,
                            const FileNotWritten &failure) {
  std::error_code ec;
  const bool exists = std::filesystem::exists(target, ec);
  const std::string why =
      failure.number == 0
          ? "The KOVA file " + projectPath + " could not be written (" + failure.description +
                ").  Your work is still open; save it again later, or under another name with Save As."
          : modGlobalizedRoutines::SaveFailureMessage(projectPath, kova::CurrentSession().WorkingCopyName(),
                                                      failure.number, failure.description, exists);
  return "The new project is open, but it is not saved yet.  " + why;
}

// How the writing of a new project's tables ended.
enum class NewProjectStep { Written, TableNotWritten, DataNotImported, BackToColumns, DesignsNotWritten };

// Every table of the new project, then its data (or the empty tables of a site without
// data), its layer designs and its site boundary; `flag` ends false when a table was not written.
NewProjectStep WriteTheNewProject(dao::Database &db, const NewProjectDataSource &source,
                                  const std::string &versionText, clsMediaData &media,
                                  const NewProjectEnvironment &environment,
                                  const clsAnalysisTypes &analysisTypes, CreationProgress &progress,
                                  clsTestParameters &signTest, clsTestParameters &rankSum,
                                  clsTestParameters &quantile, clsGridDefinition &grid, bool &flag) {
  WriteTestAndDesignTables(db, signTest, rankSum, quantile, versionText, analysisTypes, flag);
  if (!flag)
    return NewProjectStep::TableNotWritten;
  // The tables of a new project are its content: a table that cannot be written fails
  // the creation.
  WriteSettingsTables(db, environment, flag);
  const bool withoutData = source.dataFilePath.empty();
  CreateFileTypeTable(db, withoutData ? 2 : 1, !withoutData);

  colLayerDesigns designs;
  clsDataSpatialExtent extent;
  std::vector<std::string> names;
  std::vector<std::string> casNumbers;
  const std::string indexTable = analysisTypes.Name(1) + " Indexes";

  if (withoutData) {
    if (!BuildSiteWithoutData(db, media, progress, indexTable, designs, extent, names, casNumbers, grid,
                              flag))
      return NewProjectStep::TableNotWritten;
  } else {
    bool scanned = false;
    ImportDataIntoNewProject(db, source.dataFilePath, source.importTableName, source.numberOfColumns,
                             source.columnNames, source.columnRoles, indexTable, media, progress, extent,
                             flag, scanned);
    if (!scanned)
      return NewProjectStep::BackToColumns;
    if (!flag)
      return NewProjectStep::DataNotImported;
    designs.Add(NewDesign("All", extent.VerticalMinimum(), extent.VerticalMaximum(), 1));
    designs.Add(SurfaceDesign());
    if (extent.VerticalMinimum() != extent.VerticalMaximum())
      designs.Add(NewDesign("5 Layer Design", extent.VerticalMinimum(), extent.VerticalMaximum(), 5));
  }

  SaveLayerNames(db, designs, flag);
  if (flag)
    SaveLayerDesignTables(db, designs, flag);
  if (!flag)
    return NewProjectStep::DesignsNotWritten;
  // The boundary of a project with data follows its samples until the analyst sets one.
  WriteSiteBoundary(db, extent, !withoutData);
  return NewProjectStep::Written;
}

// The new, empty working database; gives why not when it could not be made.
std::optional<std::string> CreateTheWorkingDatabase(WorkingDatabase &work) {
  try {
    work.db = dao::DBEngine().Workspaces(0).CreateDatabase(work.path, dao::dbLangGeneral, dao::dbVersion30);
    tempfiles::NoteMadeHere(work.path);
  } catch (const vbrt::RtError &e) {
    // A making refused part way (a full disk) leaves its file behind. Only this program makes
    // files under the names it gives out, so what stands there is its own: it goes with
    // `work`, not at the next start.
    if (std::error_code ec; std::filesystem::exists(std::filesystem::symlink_status(work.path, ec)))
      tempfiles::NoteMadeHere(work.path);
    return e.Description();
  }
  return std::nullopt;
}

// The working database a new project is opened from when its file could not be written,
// and the file at the project path as it was then.
struct UnsavedProject {
  std::string workingDatabase;
  projectfile::Fingerprint fileThere;
};

// The finished project becomes the program's open project: from its file, or from its working
// database when the file could not be written. Gives why it could not be opened (empty when it
// opened).
std::string OpenTheNewProject(const std::string &projectPath, CreationProgress &progress,
                              const std::optional<UnsavedProject> &unsaved) {
  progress.SetText("Data Import/Conversion (Finished)");
  progress.SetMaximum(100);
  progress.SetProgress(100);

  modGlobalVariables::CreateGlobalObjects();
  progress.HideProgress();
  kova::CurrentSession().SetProjectFileName(projectPath);
  const std::string refusal = unsaved ? modGlobalizedRoutines::OpenTheWorkspaceFromLeftover(
                                            unsaved->workingDatabase, projectPath, unsaved->fileThere,
                                            unsaved->fileThere, projectfile::FileSinceTheWork::Unchanged)
                                      : modGlobalizedRoutines::OpenTheNewWorkspace();
  if (!refusal.empty() || kova::CurrentSession().ProjectDatabase())
    return refusal;
  return "the project could not be opened";
}

} // namespace

bool CreateProjectFile(std::string &projectPath, const NewProjectDataSource &source,
                       const std::string &versionText, clsMediaData &media,
                       const NewProjectEnvironment &environment, const clsAnalysisTypes &analysisTypes,
                       CreationProgress &progress, bool &backToColumns) {
  using namespace modGlobalVariables;
  auto signTest = std::make_shared<clsTestParameters>();
  auto rankSum = std::make_shared<clsTestParameters>();
  auto quantile = std::make_shared<clsTestParameters>();
  clsGridDefinition grid;
  auto hourglass = std::make_unique<forms::Hourglass>();
  backToColumns = false;
  bool flag = true;

  // The previous file at the project path stays untouched until the new one is complete.
  WorkingDatabase work;
  work.path = forms::AppPaths::programFolderU8() + "/" + modMiscellaneousCode::TemporaryProjectFileName();

  std::shared_ptr<dao::Database> statistics = OpenStatisticalTables(progress);
  if (!statistics)
    return false;

  // Clean-up of a failed creation: no project, a fresh program-wide state.
  auto cleanUp = [&] {
    vbrt::IgnoreErrors([&] {
      if (work.db)
        work.db->Close();
    });
    work.db.reset();
    projectPath.clear();
    progress.HideProgress();
    hourglass.reset();
    modMiscellaneousCode::ResetSession();
  };
  // A table writer that gave up: the analyst is told, and nothing half-made is kept.
  auto failed = [&] {
    Message(NothingMadeMessage("a table of the new project could not be written", projectPath));
    cleanUp();
  };

  if (const std::optional<std::string> failure = CreateTheWorkingDatabase(work)) {
    Message(NothingMadeMessage(*failure, projectPath));
    cleanUp();
    return false;
  }
  dao::Database &db = *work.db;
  progress.SetProjectBeingCreated(projectPath);
  progress.ShowProgress();

  if (!CopyStatisticalTables(*statistics, db, projectPath)) {
    cleanUp();
    return false;
  }
  vbrt::IgnoreErrors([&] { statistics->Close(); });

  try {
    switch (WriteTheNewProject(db, source, versionText, media, environment, analysisTypes, progress,
                               *signTest, *rankSum, *quantile, grid, flag)) {
    case NewProjectStep::TableNotWritten:
      failed();
      return false;
    case NewProjectStep::BackToColumns:
      // The column definition window comes back so that the roles can be changed.
      backToColumns = true;
      progress.HideProgress();
      return false; // the working database goes with `work`
    case NewProjectStep::DataNotImported:
      cleanUp();
      return false;
    case NewProjectStep::DesignsNotWritten:
      Message(NothingMadeMessage("the layer designs could not be written", projectPath));
      cleanUp();
      return false;
    case NewProjectStep::Written:
      break;
    }
  } catch (const vbrt::RtError &e) {
    // A write the disk refused: nothing half-made is kept.
    Message(NothingMadeMessage(e.Description(), projectPath));
    cleanUp();
    return false;
  } catch (const std::bad_alloc &) {
    Message(NothingMadeMessage("there is not enough memory for the data", projectPath));
    cleanUp();
    return false;
  }

  progress.HideProgress();
  try {
    // The last writes are committed here: a file that lost them does not become the project.
    work.db->Close();
  } catch (const vbrt::RtError &e) {
    hourglass.reset();
    Message(NothingMadeMessage(e.Description(), projectPath));
    cleanUp();
    return false;
  }
  work.db.reset();
  if (const std::optional<FileNotWritten> failure = ReplaceTheProjectFile(work.path, projectPath)) {
    hourglass.reset();
    // The project is complete in its working database: it is opened from there, as a
    // working copy left by an ended program is, so that Save or Save As can still write it.
    // Only where a plain file or none stands at the project path (what else stands there is
    // not read, and no save could write it).
    std::string refusal;
    if (const std::optional<std::string> target = PlainFileOrNone(projectPath)) {
      refusal = OpenTheNewProject(projectPath, progress,
                                  UnsavedProject{work.path, projectfile::FingerprintOf(*target)});
      if (refusal.empty()) {
        TheCorrectionsAreStored();
        Message(NotSavedMessage(projectPath, *target, *failure));
        return false;
      }
    }
    Message(NothingMadeMessage(failure->description, projectPath) +
            (refusal.empty() ? "" : "  Its work could not be kept open either: " + refusal));
    cleanUp();
    return false;
  }
  TheCorrectionsAreStored();
  // The project is in its file now: the working database goes before the open, whose working
  // copy needs the room it takes on a disk that has room for the project once more.
  work.Remove();
  if (const std::string refusal = OpenTheNewProject(projectPath, progress, std::nullopt); !refusal.empty())
    Message(refusal);
  backToColumns = false;
  return true;
}

} // namespace modDatabaseOperations
