// Writing the settings, saving by compaction, Save As, and importing into the open project.
#include "main/core/ProgramWindows.h"
#include "main/core/clsDuplicatesData.h"
#include "main/core/clsHTMLReport.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/core/clsResult.h"
#include "main/core/clsSampleDesignParameters.h"
#include "main/core/clsVariographySet.h"
#include "main/core/modGlobalVariables.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/project/CorrelationModelingTable.h"
#include "main/project/ProjectStatus.h"
#include "main/project/ProjectTableSupport.h"
#include "main/project/StoredTables.h"
#include "main/project/modDatabaseOperations.h"
#include "main/project/modGlobalizedRoutines.h"
#include "platform/dao/DBEngine.h"
#include "platform/forms/Hourglass.h"
#include "platform/forms/MsgBox.h"

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QTemporaryFile>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

using namespace modGlobalVariables;
namespace db = modDatabaseOperations;

namespace modGlobalizedRoutines {

namespace {

void Message(const std::string &text) {
  forms::MsgBox(QString::fromStdString(text), forms::vbOKOnly);
}

std::string SaveErrorText(const std::string &workingCopy, const std::string &description) {
  return "Error while saving " + workingCopy +
         ".  Check that the KOVA file is not open by another application and try again.  The error is (" +
         description + ").";
}

// A name for a new file beside `target` that no other file has.
std::string SiblingTemporaryName(const std::string &target) {
  const QFileInfo info(QString::fromStdString(target));
  QTemporaryFile reserve(info.absolutePath() + "/." + info.fileName() + ".saving-XXXXXX");
  reserve.setAutoRemove(true);
  if (!reserve.open())
    vbrt::Raise(75, "Path/File access error (the folder " + info.absolutePath().toStdString() +
                        " cannot be written)");
  return reserve.fileName().toStdString(); // removed again when `reserve` goes
}

void SyncFile(const std::string &path) {
  const int fd = ::open(path.c_str(), O_RDONLY);
  if (fd < 0)
    vbrt::Raise(75, "Path/File access error");
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  if (!synced)
    vbrt::Raise(dao::errDiskIO, "Disk or network error.");
}

// Writes a compacted copy of the working copy over `target` in one step: the copy is made
// complete beside the target and renamed over it, so the target is either the old file or
// the new one, never a part of either.
void ReplaceByCompactedCopy(const std::string &workingCopy, const std::string &target) {
  const std::string temporary = SiblingTemporaryName(target);
  try {
    dao::DBEngine().CompactDatabase(workingCopy, temporary, dao::dbLangGeneral);
    SyncFile(temporary);
    std::error_code ec;
    std::filesystem::rename(temporary, target, ec);
    if (ec)
      vbrt::Raise(75, "Path/File access error (" + ec.message() + ")");
  } catch (...) {
    std::error_code ec;
    std::filesystem::remove(temporary, ec);
    throw;
  }
}

// Replaces `target` by a copy of `source` in one step, as above.
void ReplaceByCopy(const std::string &source, const std::string &target) {
  const std::string temporary = SiblingTemporaryName(target);
  std::error_code ec;
  std::filesystem::copy_file(source, temporary, std::filesystem::copy_options::overwrite_existing, ec);
  if (!ec)
    std::filesystem::rename(temporary, target, ec);
  if (ec) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    vbrt::Raise(75, "Path/File access error (" + ec.message() + ")");
  }
}

void ReopenWorkingCopy(const std::string &workingCopy) {
  vbrt::IgnoreErrors([&] { gdbKOVAFile = dao::DBEngine().Workspaces(0).OpenDatabase(workingCopy); });
}

std::vector<std::string> UserSampleNamesOrNew() {
  if (gasUserDefinedSampleNames.size() > 1)
    return gasUserDefinedSampleNames;
  return {std::string(), "(New)"};
}

void WriteAllSettings(dao::Database &database, kova::Feedback *statusBar, long panel) {
  bool ok = false;
  db::WriteSiteBoundary(database, *gclsSiteBoundaries);
  StoredTablesInUse().SaveTestParameters(database, *gclsWilcoxonRankSumParameters, ok);
  StoredTablesInUse().SaveTestParameters(database, *gclsSignTestParameters, ok);
  StoredTablesInUse().SaveMARSSIMDesigns(database, *gcolMARSSIMSampleDesigns, ok);
  StoredTablesInUse().SaveTestParameters(database, *gclsMARSSIMTestParameters->WilcoxonRankSumParameters(),
                                         ok);
  StoredTablesInUse().SaveTestParameters(database, *gclsMARSSIMTestParameters->SignTestParameters(), ok);
  StoredTablesInUse().SaveTestParameters(database, *gclsQuantileTestParameters, ok);
  db::SaveResultGalleryTable(database, *gcolResults);
  StoredTablesInUse().SaveLayerDesignTables(database, *gcolLayerDesigns, ok);
  StoredTablesInUse().SaveLayerNames(database, *gcolLayerDesigns, ok);
  if (!ok)
    vbrt::Raise(dao::errDiskIO, "The layer designs could not be written");
  db::CreateHTMLReportsTable(database);
  if (gcolHTMLReports->Count() > 0)
    db::SaveHTMLReportsList(database, *gcolHTMLReports);
  db::WriteFileType(database, glKOVAFileType, gbKOVAFileHasHardData);

  projectstatus::SetPanelText(statusBar, panel, "Updating Number Formats . . .");
  db::AppendVersionRow(database, gsVersionText);
  StoredTablesInUse().SaveNumberFormatTable(database, gasStatisticalFormats);
  StoredTablesInUse().WriteGridDefinition(database, "Grid Definition", *gclsProjectGridDefinition, ok);
  StoredTablesInUse().WriteGridDefinition(database, "Sample Grid Definition", *gclsSampleGridDefinition, ok);
  db::SaveAnalysisTypeTable(database, *gclsAnalysisTypes, ok);
  if (!ok)
    vbrt::Raise(dao::errDiskIO, "The analysis types could not be written");

  projectstatus::SetPanelText(statusBar, panel, "Updating GIS . . .");
  db::WriteGISTable(database, glNumberOfGISLayers, gclsPictureProperties->ShowingGIS(), gaclsGISDraw);
  projectstatus::SetPanelText(statusBar, panel, "Updating Summary . . .");
  projectstatus::SetPanelText(statusBar, panel, "Updating Space Definitions . . .");
  db::WriteMiscellaneousSettings(database, gdPlotRadius, glNumberOfContaminants,
                                 gclsPictureProperties->PaperStyle(), glNumberOfNewSamples,
                                 gbSimulatedSampling, gbInitialSampleDesigns, gbUseOnlySelectedData,
                                 gclsRemedialDesign->CalculateOverBurden(),
                                 gcolGeospatialParameters->UseSamePercentileValueForAllContaminants());
  db::WriteEnvironmentSettings(database, gclsPictureProperties->RadiusMultiplier(),
                               gbShowOnlyRegisteredContaminants, gclsRiskParameters->TargetRisk(),
                               gclsRiskParameters->TargetIndex());
  (void)UserSampleNamesOrNew;

  if (glKOVAFileType == 1) {
    const long n = glNumberOfContaminants;
    db::WriteDataSummary(database, n, gabLogTransformed, gabContaminantMayBeIncluded,
                         *gcolGeospatialParameters, gasContaminantNames, gasCASNumbers);
    StoredTablesInUse().SaveBackgroundMatches(database, n, gasContaminantNames, galBackgroundMatches, ok);
    if (gbKOVAFileHasHardData) {
      db::WriteDuplicateOptions(database, *gclsDuplicatesData, ok);
      const bool hasTime = galPrimaryDataColumns.size() > 8 && galPrimaryDataColumns[8] != -1;
      if (hasTime)
        db::CreateTimeIntervalsTable(database, gsMinimumDate, gsMaximumDate,
                                     gclsQueryParameters->StartingDate(), gclsQueryParameters->EndingDate(),
                                     ok);
      db::SavePrimaryColumns(database, galPrimaryDataColumns);
      if (hasTime)
        db::SaveRecentDateQueries(database, gasRecentDateQueries);
    }
    projectstatus::SetPanelText(statusBar, panel, "Updating Various . . .");
    projectstatus::SetPanelText(statusBar, panel, "Updating Geospatial Parameters . . .");
    projectstatus::SetPanelText(statusBar, panel, "Updating Legend Parameters. . .");
    StoredTablesInUse().SaveLegendKeys(database, gasLegendKeys);
    db::CreateSoftDataSupportTable(database, n, galSoftDataSupport, ok);
  }
  projectstatus::SetPanelText(statusBar, panel, "Finished.");
}

} // namespace

bool UpdateAllSettings(dao::Database &database, kova::Feedback *statusBar, long panel) {
  projectstatus::SetPanelText(statusBar, panel, "Updating Reports . . .");
  try {
    // All tables are rewritten together or not at all.
    projecttables::Transaction transaction;
    WriteAllSettings(database, statusBar, panel);
    transaction.Commit();
    return true;
  } catch (const vbrt::RtError &) {
    Message("An error occured while updating.  Terminating . . .");
    projectstatus::SetPanelText(statusBar, panel, "Terminated.");
    return false;
  }
}

bool SaveTheWorkspace() {
  forms::Hourglass hourglass;
  if (!gdbKOVAFile)
    return false;
  const std::string workingCopy = gsWorkingCopyName;
  projectstatus::SetStatusText("Saving " + gsKOVAFileName);
  vbrt::IgnoreErrors([] { modMiscellaneousCode::ReturnToProgramFolder(); });
  projectstatus::ShowLoadProgress(0);

  projectstatus::StatusPanelFeedback statusBar;
  if (!UpdateAllSettings(*gdbKOVAFile, &statusBar, 1)) {
    projectstatus::HideLoadProgress();
    return false;
  }
  try {
    gdbKOVAFile->Close();
    gdbKOVAFile.reset();
    ReplaceByCompactedCopy(workingCopy, gsKOVAFileName);
  } catch (const vbrt::RtError &e) {
    Message(SaveErrorText(workingCopy, e.Description()));
    ReopenWorkingCopy(workingCopy);
    projectstatus::HideLoadProgress();
    return false;
  }
  // The working copy takes the compacted content too; if that fails it keeps its own,
  // which is the same project.
  vbrt::IgnoreErrors([&] { ReplaceByCopy(gsKOVAFileName, workingCopy); });
  ReopenWorkingCopy(workingCopy);
  if (!gdbKOVAFile) {
    Message(SaveErrorText(workingCopy, "the working copy could not be opened again"));
    return false;
  }
  projectstatus::ShowLoadProgress(100);
  projectstatus::HideLoadProgress();
  projectstatus::SetStatusText(gsStatusReady);
  return true;
}

bool SaveTheWorkspaceAs(const std::string &newPath) {
  forms::Hourglass hourglass;
  if (!gdbKOVAFile || !UpdateAllSettings(*gdbKOVAFile, nullptr, 0))
    return false;
  const std::string workingCopy = gsWorkingCopyName;
  try {
    gdbKOVAFile->Close();
    gdbKOVAFile.reset();
    ReplaceByCompactedCopy(workingCopy, newPath);
  } catch (const vbrt::RtError &e) {
    Message(SaveErrorText(workingCopy, e.Description()));
    ReopenWorkingCopy(workingCopy);
    return false;
  }
  gsKOVAFileName = newPath;
  ReopenWorkingCopy(workingCopy);
  kova::Windows().SetMainTitle("KOVA (" + gsKOVAFileName + ")");
  return static_cast<bool>(gdbKOVAFile);
}

void AddGalleryItemAsDataItem(long mediaId) {
  forms::Hourglass hourglass;
  vbrt::IgnoreErrors([&] {
    const long n = glNumberOfContaminants;
    GrowContaminantArrays();
    gabContaminantMayBeIncluded[static_cast<size_t>(n)] = true;
    gabContaminantIsIncluded[static_cast<size_t>(n)] = false;
    galBackgroundMatches[static_cast<size_t>(n)] = 0;
    galContaminantMediaType[static_cast<size_t>(n)] = mediaId;
    if (galContaminantsPerMedium.size() < 12)
      galContaminantsPerMedium.resize(12, 0);
    if (galContaminantsOfMedium.size() < 12)
      galContaminantsOfMedium.resize(12, std::vector<long>(1, 0));
    // Each medium's list: its contaminants, then its pooled entry.
    for (long m = 1; m <= 11; ++m) {
      auto &list = galContaminantsOfMedium[static_cast<size_t>(m)];
      list.resize(static_cast<size_t>(galContaminantsPerMedium[static_cast<size_t>(m)] + 1));
    }
    ++galContaminantsPerMedium[static_cast<size_t>(mediaId)];
    galContaminantsOfMedium[static_cast<size_t>(mediaId)].push_back(n);
    gcolGeospatialParameters->Add(std::to_string(n + 11), std::make_shared<clsGeospatialParameters>());
    gcolGeospatialParameters->Item(std::to_string(n))->setChosenInterpolationScheme(1);
    for (long m = 1; m <= 11; ++m)
      galContaminantsOfMedium[static_cast<size_t>(m)].push_back(n + m);
    CountIncludedContaminantsPerMedia();
    projectstatus::ShowLoadProgress(70);
    gcolVariographySets = std::make_shared<colVariographySets>();
    for (long i = 1; i <= n + 11; ++i)
      gcolVariographySets->Add(std::to_string(i));
    projectstatus::SetStatusText("Loading . . . Correlation Parameters.");
    for (long i = 1; i <= n && gdbKOVAFile; ++i)
      modDatabaseOperations::ReadCorrelationModels(*gdbKOVAFile, i,
                                                   *gcolVariographySets->Item(std::to_string(i)));
  });
}

} // namespace modGlobalizedRoutines
