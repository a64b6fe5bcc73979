// Opening a project: working copy, version rules, upgrades, then the load.
#include "main/core/ProgramWindows.h"
#include "main/core/clsLegend.h"
#include "main/core/modGlobalVariables.h"
#include "main/core/modKOVAINIFileOperations.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/project/ProjectStatus.h"
#include "main/project/ProjectTableSupport.h"
#include "main/project/StoredStyleTables.h"
#include "main/project/modDatabaseOperations.h"
#include "main/project/modGlobalizedRoutines.h"
#include "platform/dao/DBEngine.h"
#include "platform/forms/Hourglass.h"
#include "platform/forms/MsgBox.h"

#include <QFile>
#include <QString>

#include <filesystem>
#include <fstream>

using namespace modGlobalVariables;

namespace modGlobalizedRoutines {

const char *const kVersion40Question = "You are about to open a version 4.0 file. When KOVA 4.1 opens a "
                                       "version 4.0 file it upgrades the file to a "
                                       "version 4.1 file. This upgraded file should not be used with version "
                                       "4.0. Anyone with whom the file may be "
                                       "shared should also upgrade to KOVA 4.1. Version 4.0 installations "
                                       "can be upgraded to version 4.1 free of "
                                       "charge from the KOVA web page. Do you you wish to continue?";
const char *const kBackwardsMessage = "Unfortunately, KOVA Version 4 does not provide backwards "
                                      "compatability to Version 1, 2, or 3 files. You'll "
                                      "need to set up a new KOVA file to work with your data. We apologize "
                                      "for any inconvenience this might create.";
const char *const kBetaMessage =
    "Unfortunately, KOVA Version 4 release does not open Version 4 Beta files. You'll need to set up a new "
    "KOVA "
    "file to work with your data. We apologize for any inconvenience this might create.";

namespace {
std::string NewerVersionLead(long major, long minor) {
  return "You are attempting to open a newer version (" + std::to_string(major) + "." +
         std::to_string(minor) + ") KOVA file with an older version (4.1) of KOVA. This is not permitted.";
}
} // namespace

std::string NewerVersionMessageA(long major, long minor) {
  return NewerVersionLead(major, minor) + " Please visit the KOVA web site for a free program upgrade.";
}
std::string NewerVersionMessageB(long major, long minor) {
  return NewerVersionLead(major, minor) +
         " A free upgrade of the program is available from the KOVA web site.";
}

namespace {

// The legends of every file of this release line are read before its load: a file of an
// older release takes its legends over from its older legend table, "Default Continuous" is
// called "Default Color" from now on, and a file without the grayscale legend gains it.
void TakeOverStoredLegends(dao::Database &db) {
  modDatabaseOperations::ReadExpandedLegendCollection(db, gcolLegends);
  bool hasGrayscale = false;
  for (const auto &legend : *gcolLegends) {
    if (legend->Key() == "Default Grayscale") {
      hasGrayscale = true;
      break;
    }
    if (legend->Key() == "Default Continuous")
      legend->setKey("Default Color");
  }
  if (hasGrayscale)
    return;
  auto grayscale = std::make_shared<clsLegend>();
  grayscale->MakeADefaultGrayscale();
  if (!gcolLegends->Contains(grayscale->Key()))
    gcolLegends->Add(grayscale, grayscale->Key());
  modDatabaseOperations::SaveExpandedLegendCollection(db, *gcolLegends);
}

} // namespace

namespace {

bool IsSQLiteFile(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  char head[16] = {};
  in.read(head, 16);
  return in.gcount() == 16 && std::string(head, 16) == std::string("SQLite format 3\0", 16);
}

// Makes the working copy of the project file: a plain copy of an SQLite project, a new
// SQLite database converted from a project of the older Jet format.
void MakeWorkingCopy(const std::string &project, const std::string &working) {
  std::error_code ec;
  std::filesystem::remove(working, ec);
  if (!std::filesystem::exists(project, ec))
    vbrt::Raise(53, "File not found");
  if (IsSQLiteFile(project)) {
    std::filesystem::copy_file(project, working, ec);
    if (ec)
      vbrt::Raise(75, "Path/File access error (" + ec.message() + ")");
    std::filesystem::permissions(working,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::replace, ec);
  } else {
    // A project of the older Jet format: its tables are read through the Access backend
    // into a new SQLite working copy; the project file itself is not written.
    auto source = dao::DBEngine().Workspaces(0).OpenDatabase(project, false, true);
    auto copy = dao::DBEngine().Workspaces(0).CreateDatabase(working);
    source->TableDefs().Refresh();
    std::vector<std::string> tables;
    for (const auto &def : source->TableDefs())
      if (def->Name().rfind("MSys", 0) != 0)
        tables.push_back(def->Name());
    for (const auto &table : tables)
      projecttables::CopyTable(*source, *copy, table);
    copy->Close();
    source->Close();
  }
}

void ShowMessage(const std::string &text, int buttons = forms::vbOKOnly) {
  forms::MsgBox(QString::fromStdString(text), buttons);
}

// Ends an open that refused or failed: nothing of the file stays loaded and its working
// copy is deleted.
void AbandonOpen() {
  gbDeleteWorkingCopyOnRelease = true;
  modMiscellaneousCode::ResetSession();
}

// Adds the two estimation fields to "Geospatial Parameters" of older files.
void AddEstimationFieldsToGeospatialParameters(dao::Database &db) {
  db.TableDefs().Refresh();
  dao::TableDef *def = db.TableDefs().Find("Geospatial Parameters");
  if (!def)
    return;
  if (!def->Fields().Find("Estimation Option")) {
    def->Fields().Append(def->CreateField("Estimation Option", dao::dbLong));
    db.Execute("UPDATE [Geospatial Parameters] SET [Estimation Option] = 1");
  }
  if (!def->Fields().Find("Estimation Percentile")) {
    def->Fields().Append(def->CreateField("Estimation Percentile", dao::dbDouble));
    db.Execute("UPDATE [Geospatial Parameters] SET [Estimation Percentile] = 0.5");
  }
}

} // namespace

void OpenTheWorkspace() {
  forms::Hourglass hourglass;
  kova::ProgramWindows &windows = kova::Windows();
  if (windows.CreationProgressIsShown()) {
    modMiscellaneousCode::ResetSession();
    const std::string name = windows.CreatedProjectName();
    if (!name.empty())
      gsKOVAFileName = name;
    windows.HideCreationProgress();
  }
  projectstatus::ShowMap();
  projectstatus::SetStatusText("Loading . . . ");
  projectstatus::ShowLoadProgress(0);

  // Steps that may fail before the project database is open.
  try {
    MakeWorkingCopy(gsKOVAFileName, gsWorkingCopyName);
    gwsDefault = &dao::DBEngine().Workspaces(0);
    gdbKOVAFile = gwsDefault->OpenDatabase(gsWorkingCopyName);
  } catch (const vbrt::RtError &e) {
    projectstatus::HideLoadProgress();
    ShowMessage(e.Description() + ".  Error opening file " + gsKOVAFileName + ".");
    AbandonOpen();
    return;
  }

  long major = 1, minor = 0, revision = 0;
  vbrt::IgnoreErrors([&] {
    auto rs = gdbKOVAFile->OpenRecordset("Select * from [Version] order by [TableIndexer]");
    rs->MoveLast();
    gsKOVAFileVersionText = rs->Fields(0).Value().AsString();
    rs->Close();
    modDatabaseOperations::ParseVersionString(gsKOVAFileVersionText, major, minor, revision);
  });

  std::string refusal;
  if (major > 4) {
    refusal = NewerVersionMessageA(major, minor);
  } else if (major == 4 && minor == 0) {
    if (forms::MsgBox(kVersion40Question, forms::vbYesNo) != forms::vbYes) {
      projectstatus::HideLoadProgress();
      AbandonOpen();
      return;
    }
  }
  if (refusal.empty()) {
    if (major == 4 && minor > 1)
      refusal = NewerVersionMessageB(major, minor);
    else if (major < 4)
      refusal = kBackwardsMessage;
    else if (minor < 1 && revision < 129)
      refusal = kBetaMessage;
  }
  if (!refusal.empty()) {
    projectstatus::HideLoadProgress();
    ShowMessage(refusal);
    AbandonOpen();
    return;
  }

  const bool olderRelease = (minor == 0) || (minor == 1 && revision < 9);
  // The upgrade writes every row of the working copy's estimation settings: it is done whole
  // or the open fails, so no half-upgraded copy is loaded and later saved over the file.
  try {
    projecttables::Transaction upgrade;
    AddEstimationFieldsToGeospatialParameters(*gdbKOVAFile);
    TakeOverStoredLegends(*gdbKOVAFile);
    upgrade.Commit();
  } catch (const vbrt::RtError &e) {
    projectstatus::HideLoadProgress();
    ShowMessage("An error occured while loading " + gsKOVAFileName + " (" + e.Description() +
                ").  The file was not opened and has not been changed.");
    AbandonOpen();
    return;
  }

  projectstatus::HideLoadProgress();
  projectstatus::SetStatusText("Loading . . . Updating.");
  if (!LoadTheWorkspace(*gdbKOVAFile)) {
    // A half-loaded project is never left open: a later save would write it back.
    ShowMessage("An error occured while loading " + gsKOVAFileName +
                ".  The file was not opened and has not been changed.");
    AbandonOpen();
    return;
  }

  if (olderRelease)
    for (auto &key : gasLegendKeys)
      if (key == "Default Continuous")
        key = "Default Color";

  ShowFirstItemAfterLoad();
  kova::Windows().SetMainTitle("KOVA (" + gsKOVAFileName + ")");
  vbrt::IgnoreErrors([] { kova::Windows().SaveRecentFilesMenu(); });
  vbrt::IgnoreErrors([] { kova::Windows().LoadRecentFilesMenu(); });
  projectstatus::SetStatusText("Finished");
  kova::Windows().CreateReportViewer();
  if (olderRelease)
    SaveTheWorkspace();
}

} // namespace modGlobalizedRoutines
