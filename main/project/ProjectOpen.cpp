// Opening a project: working copy, version rules, upgrades, then the load.
#include "main/core/AnalystPrompts.h"
#include "main/core/ProgramWindows.h"
#include "main/core/Session.h"
#include "main/core/StoreFailure.h"
#include "main/core/TemporaryFiles.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/colLegends.h"
#include "main/core/modGlobalVariables.h"
#include "main/core/modKOVAINIFileOperations.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/project/GeospatialParametersTable.h"
#include "main/project/ProjectFileErrors.h"
#include "main/project/ProjectFileLock.h"
#include "main/project/ProjectFileRecord.h"
#include "main/project/ProjectLoadTables.h"
#include "main/project/ProjectRecovery.h"
#include "main/project/ProjectStatus.h"
#include "main/project/ProjectTableSupport.h"
#include "main/project/StoredStyleTables.h"
#include "main/project/StoredValueChecks.h"
#include "main/project/modDatabaseOperations.h"
#include "main/project/modGlobalizedRoutines.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/DatabaseFiles.h"
#include "platform/dao/Integrity.h"
#include "platform/forms/Hourglass.h"
#include "platform/vbrt/FileReplacement.h"
#include "platform/vbrt/ReplacementLeftovers.h"
#include "risklib/humanhealth/HumanHealth.h"

#include <QFile>
#include <QString>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <new>
#include <optional>

using namespace modGlobalVariables;

namespace modGlobalizedRoutines {

using kova::analyses::kHumanHealth;

const char *const kVersion40Question = "You are about to open a version 4.0 file. When KOVA 4.1 opens a "
                                       "version 4.0 file it upgrades the file to a "
                                       "version 4.1 file. This upgraded file should not be used with version "
                                       "4.0. Anyone with whom the file may be "
                                       "shared should also upgrade to KOVA 4.1. Version 4.0 installations "
                                       "can be upgraded to version 4.1 free of "
                                       "charge from the KOVA web page. Do you wish to continue?";
const char *const kBackwardsMessage = "Unfortunately, KOVA Version 4 does not provide backwards "
                                      "compatibility to Version 1, 2, or 3 files. You'll "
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
  modDatabaseOperations::ReadExpandedLegendCollection(db, kova::CurrentSession().Records().legends);
  bool hasGrayscale = false;
  for (const auto &legend : *kova::CurrentSession().Records().legends) {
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
  if (!kova::CurrentSession().Records().legends->Contains(grayscale->Key()))
    kova::CurrentSession().Records().legends->Add(grayscale, grayscale->Key());
  modDatabaseOperations::SaveExpandedLegendCollection(db, *kova::CurrentSession().Records().legends);
}

} // namespace

namespace {

bool IsSQLiteFile(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  char head[16] = {};
  in.read(head, 16);
  return in.gcount() == 16 && std::string(head, 16) == std::string("SQLite format 3\0", 16);
}

// A file with the head of an Access (Jet or ACE) database, whole or damaged.
bool IsAccessFile(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  char head[19] = {};
  in.read(head, sizeof head);
  const std::string kind(head + 4, 15);
  return in.gcount() == sizeof head && (kind == "Standard Jet DB" || kind == "Standard ACE DB");
}

// The words of a file of the project's name that holds no project of any version.
std::string NoProjectMessage(const std::string &path, bool empty) {
  return "The file " + path + " is no KOVA project: " + (empty ? "it is empty" : "it holds something else");
}

unsigned long BigEndian(const unsigned char *bytes, int count) {
  unsigned long value = 0;
  for (int i = 0; i < count; ++i)
    value = (value << 8) | bytes[i];
  return value;
}

// An SQLite file is whole pages, as many as its header declares when that count is valid.
// A file cut short (a copy broken off) would otherwise be read with its last page filled
// up with zeros, altering stored values without a word. Gives the reason when it is not.
std::string IncompleteSQLiteFile(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  unsigned char head[100] = {};
  in.read(reinterpret_cast<char *>(head), sizeof head);
  std::error_code ec;
  const auto size = static_cast<unsigned long long>(std::filesystem::file_size(path, ec));
  if (ec || in.gcount() < static_cast<std::streamsize>(sizeof head))
    return "it is shorter than the header of a database";
  unsigned long pageSize = BigEndian(head + 16, 2);
  if (pageSize == 1)
    pageSize = 65536;
  if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0)
    return "its header is damaged";
  const unsigned long pages = BigEndian(head + 28, 4);
  const bool countIsValid = pages != 0 && BigEndian(head + 24, 4) == BigEndian(head + 92, 4);
  const unsigned long long declared = countIsValid ? static_cast<unsigned long long>(pages) * pageSize : size;
  if (size % pageSize != 0 || size != declared)
    return "it is " + std::to_string(size) + " bytes long where its header declares " +
           std::to_string(declared) + "; it may have been cut short while being copied";
  return {};
}

// The working copy could not be made in the program folder: the open is refused with words
// that name that folder, not the project, which is not at fault.
class WorkingCopyNotMade : public vbrt::RtError {
public:
  using vbrt::RtError::RtError;
};

[[noreturn]] void RaiseWorkingCopyNotMade(int error, const std::string &working) {
  throw WorkingCopyNotMade(
      vbrt::FileErrorNumber(error, working),
      "The KOVA file " + kova::CurrentSession().ProjectFileName() +
          " could not be opened: KOVA's working copy of it cannot be made in its program "
          "folder " +
          std::filesystem::path(working).parent_path().string() + " (" + std::strerror(error) +
          ").  The file has not been changed.  Make that folder one KOVA can write and open the "
          "file again, or start KOVA with KOVA4_HOME set to another folder.");
}

// Creates the working copy exclusively under the name the program-wide state was given, or
// under a new one when a file is there: a file this program did not make is never written
// over or deleted.
void CreateWorkingCopyFile(std::string &working) {
  const int fd = ::open(working.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd >= 0) {
    ::close(fd);
    tempfiles::NoteMadeHere(working);
    return;
  }
  if (errno != EEXIST)
    RaiseWorkingCopyNotMade(errno, working);
  working = tempfiles::CreateTemporaryFile(std::filesystem::path(working).parent_path().string(),
                                           "kvd" + modMiscellaneousCode::DateTimeStamp());
}

// Opens `source`, a project of the older Jet format, to be read; a file of no database
// format at all (an empty file, a text) is refused as no project. An Access file that cannot
// be read keeps the database layer's words of what is wrong with it.
std::shared_ptr<dao::Database> OpenOlderProject(const std::string &source) {
  try {
    return dao::DBEngine().Workspaces(0).OpenDatabase(source, false, true);
  } catch (const vbrt::RtError &e) {
    if (e.Number() != dao::errUnrecognizedFormat || IsAccessFile(source))
      throw;
    std::error_code ec;
    const bool empty = std::filesystem::file_size(source, ec) == 0 && !ec;
    vbrt::Raise(e.Number(), NoProjectMessage(source, empty));
  }
}

// Makes the working copy of `source` (the project file, or a working copy an ended program
// left): a plain copy of an SQLite file, a new SQLite database converted from a project of
// the older Jet format. Gives the fingerprint of the source as it was copied.
projectfile::Fingerprint MakeWorkingCopy(const std::string &source, std::string &working) {
  std::error_code ec;
  const bool exists = std::filesystem::exists(source, ec);
  if (ec.value() == ELOOP)
    vbrt::Raise(vbrt::FileErrorNumber(ELOOP, source),
                "The name " + source +
                    " is a symbolic link that leads round in a loop of links and reaches no file");
  if (!exists)
    vbrt::Raise(53, "File not found");
  if (std::filesystem::is_directory(source, ec))
    vbrt::Raise(vbrt::FileErrorNumber(EISDIR, source),
                "The name " + source + " is a folder, not a KOVA file");
  if (IsSQLiteFile(source)) {
    if (const std::string reason = IncompleteSQLiteFile(source); !reason.empty())
      vbrt::Raise(dao::errUnrecognizedFormat, "The KOVA file " + source + " is incomplete: " + reason);
    CreateWorkingCopyFile(working);
    return projectfile::CopyFileWithFingerprint(source, working);
  }
  // A project of the older Jet format: its tables are read through the Access backend
  // into a new SQLite working copy; the project file itself is not written.
  const projectfile::Fingerprint fingerprint = projectfile::FingerprintOf(source);
  auto from = OpenOlderProject(source);
  auto copy = dao::DBEngine().Workspaces(0).CreateDatabase(working);
  tempfiles::NoteMadeHere(working);
  from->TableDefs().Refresh();
  std::vector<std::string> tables;
  for (const auto &def : from->TableDefs())
    if (def->Name().rfind("MSys", 0) != 0)
      tables.push_back(def->Name());
  for (const auto &table : tables)
    projecttables::CopyTable(*from, *copy, table);
  copy->Close();
  from->Close();
  return fingerprint;
}

// Ends an open that refused or failed: nothing of the file stays loaded and its working
// copy is deleted.
void AbandonOpen() {
  gbDeleteWorkingCopyOnRelease = true;
  modMiscellaneousCode::ResetSession();
}

} // namespace

namespace {

// Ends an open: nothing of the file stays loaded and no working copy is left behind. Gives
// back the message that says why, for the caller to tell.
std::string RefuseOpen(const std::string &message) {
  projectstatus::HideLoadProgress();
  try {
    AbandonOpen();
  } catch (...) {
    // The session is reset as far as it goes; the message still says why the open ended.
  }
  return message;
}

std::string LoadFailureMessage(const std::string &reason) {
  return "An error occurred while loading " + kova::CurrentSession().ProjectFileName() +
         (reason.empty() ? "" : " (" + reason + ")") + ".  The file was not opened and has not been changed.";
}

// The analyst knows the project file, not the program's private working copy: errors of
// the copy are told with the file's name.
std::string NameTheProjectFile(std::string text) {
  if (kova::CurrentSession().WorkingCopyName().empty())
    return text;
  for (size_t at = text.find(kova::CurrentSession().WorkingCopyName()); at != std::string::npos;
       at = text.find(kova::CurrentSession().WorkingCopyName(),
                      at + kova::CurrentSession().WorkingCopyName().size()))
    text.replace(at, kova::CurrentSession().WorkingCopyName().size(),
                 kova::CurrentSession().ProjectFileName());
  return text;
}

// A file the analyst may not write (no write permission at all, or refused to this user)
// is opened read-only.
bool FileIsReadOnly(const std::string &path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0)
    return false;
  return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0;
}

std::string IntegrityMessage(const std::vector<std::string> &problems) {
  std::string list;
  for (const auto &problem : problems)
    list += "\n" + problem;
  return "The KOVA file " + kova::CurrentSession().ProjectFileName() +
         " is damaged and cannot be opened; it has not been changed.  SQLite's integrity check reports:" +
         list;
}

// What the Version table holds: nothing (files of versions 1 to 3 have no such table), a
// version text, or something that is not a version at all (a damaged file).
enum class VersionRead { Absent, Readable, Unreadable };

// A short, printable excerpt of a stored text for a message.
std::string Excerpt(const std::string &text) {
  std::string out;
  for (unsigned char c : text.substr(0, 40))
    out += (c >= 0x20 && c < 0x7f) ? static_cast<char>(c) : '?';
  return text.size() > 40 ? out + " ..." : out;
}

// A version text is a word or none, then major.minor.revision ("Version 4.1.50"), each
// number of at most nine digits. Checked by hand: a stored text can be of any length.
bool LooksLikeVersionText(const std::string &text) {
  size_t at = 0;
  while (at < text.size() && (std::isalpha(static_cast<unsigned char>(text[at])) || text[at] == ' '))
    ++at;
  for (int part = 0; part < 3; ++part) {
    const size_t start = at;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])))
      ++at;
    if (at == start || at - start > 9)
      return false;
    if (part < 2) {
      if (at >= text.size() || text[at] != '.')
        return false;
      ++at;
    }
  }
  return at == text.size();
}

VersionRead ReadVersion(dao::Database &database, std::string &text, long &major, long &minor,
                        long &revision) {
  database.TableDefs().Refresh();
  text.clear();
  if (!database.TableDefs().Find("Version"))
    return VersionRead::Absent;
  bool holdsText = false;
  vbrt::IgnoreErrors([&] {
    auto rs = database.OpenRecordset("Select * from [Version] order by [TableIndexer]");
    rs->MoveLast();
    const dao::Value value = rs->Fields(0).Value();
    holdsText = !value.IsNull();
    text = holdsText ? value.AsString() : std::string();
    rs->Close();
  });
  if (!holdsText || !LooksLikeVersionText(text))
    return VersionRead::Unreadable;
  modDatabaseOperations::ParseVersionString(text, major, minor, revision);
  return VersionRead::Readable;
}

// Where an open takes the project from: the project file itself (no file named), or a
// working copy that an ended program left (with the project file as that program opened it).
struct OpenSource {
  std::string file;
  std::optional<projectfile::Fingerprint> opened;
  projectfile::Fingerprint found; // the project file as the start found it, for a leftover
  projectfile::FileSinceTheWork since = projectfile::FileSinceTheWork::Unchanged; // `found` to that work
};

// The message of a working copy that could not be made: a full disk under the program
// folder says where; any other failure keeps the error's own words.
std::string WorkingCopyFailureMessage(const vbrt::RtError &e) {
  if (e.Number() == kErrorDiskFull || e.Number() == kDatabaseDiskFull)
    return "The KOVA file " + kova::CurrentSession().ProjectFileName() +
           " could not be opened: the disk that holds KOVA's working copies (in " +
           std::filesystem::path(kova::CurrentSession().WorkingCopyName()).parent_path().string() +
           ") is full.  Free some space on that disk and open the file again.";
  std::string description = NameTheProjectFile(e.Description());
  if (!description.empty() && description.back() == '.')
    description.pop_back();
  // Words that name the file already (no project, a folder, an incomplete file) are not
  // followed by the file's name a second time.
  const std::string &file = kova::CurrentSession().ProjectFileName();
  if (description.find(file) != std::string::npos)
    return description + ".";
  return description + ".  Error opening file " + file + ".";
}

// The start of an open: a project just created closes its progress, and the map shows the
// load beginning.
void ShowTheOpenStarting() {
  kova::ProgramWindows &windows = kova::Windows();
  if (windows.CreationProgressIsShown()) {
    modMiscellaneousCode::ResetSession();
    const std::string name = windows.CreatedProjectName();
    if (!name.empty())
      kova::CurrentSession().SetProjectFileName(name);
    windows.HideCreationProgress();
  }
  projectstatus::ShowMap();
  projectstatus::SetStatusText("Loading . . . ");
  projectstatus::ShowLoadProgress(0);
}

// The working copy of the source file, settled by SQLite, made and checked; a refusal gives
// RefuseOpen's message.
std::optional<std::string> OpenTheWorkingCopy(const std::string &sourceFile,
                                              projectfile::Fingerprint &fingerprint) {
  // A save broken off while its new content was copied into a hard-linked project file is
  // completed first; a file that may be cut and could not be completed is opened only once
  // the analyst has had its complete content put in place.
  std::vector<vbrt::KeptLeftover> kept =
      projectfile::RemoveEndedProgramsFilesBeside(kova::CurrentSession().ProjectFileName());
  // The project's own kept contents, also when the open takes a leftover working copy.
  const std::string target = vbrt::FinalTarget(kova::CurrentSession().ProjectFileName());
  const auto ofTheProject =
      std::stable_partition(kept.begin(), kept.end(), [&](const vbrt::KeptLeftover &leftover) {
        return !projectfile::BelongsIn(leftover, target);
      });
  if (std::string refusal; ofTheProject != kept.end() &&
                           !projectfile::OfferToPutTheProjectBack({ofTheProject, kept.end()}, refusal))
    return RefuseOpen(refusal);
  kept.erase(ofTheProject, kept.end());
  // The start that offers a leftover working copy has named what is kept beside its project;
  // what this run of the program has named once is not named again.
  const bool fromALeftover = sourceFile != kova::CurrentSession().ProjectFileName();
  if (!fromALeftover)
    if (const auto notNamed = projectfile::NotNamedBefore(kept); !notNamed.empty())
      kova::Prompts().Tell(vbrt::KeptLeftoversMessage(notNamed));
  if (const dao::SettleResult settled = dao::SettleDatabaseFile(sourceFile);
      settled.outcome != dao::SettleOutcome::Settled) {
    return RefuseOpen(
        projectfile::UnfinishedChangeMessage(kova::CurrentSession().ProjectFileName(), settled, false));
  }
  // The session names the working copy as soon as it is made, also when the open fails on
  // the way: the refusal then removes it with the session's one.
  std::string working = kova::CurrentSession().WorkingCopyName();
  try {
    fingerprint = MakeWorkingCopy(sourceFile, working);
    kova::CurrentSession().SetWorkingCopyName(working);
    gwsDefault = &dao::DBEngine().Workspaces(0);
    kova::CurrentSession().TakeProjectDatabase(gwsDefault->OpenDatabase(working));
  } catch (const WorkingCopyNotMade &e) {
    kova::CurrentSession().SetWorkingCopyName(working);
    return RefuseOpen(e.Description());
  } catch (const vbrt::RtError &e) {
    kova::CurrentSession().SetWorkingCopyName(working);
    return RefuseOpen(WorkingCopyFailureMessage(e));
  } catch (...) {
    kova::CurrentSession().SetWorkingCopyName(working);
    throw;
  }
  if (const auto problems = dao::QuickCheckFile(kova::CurrentSession().WorkingCopyName());
      !problems.empty()) {
    return RefuseOpen(NameTheProjectFile(IntegrityMessage(problems)));
  }
  return std::nullopt;
}

// A file without its Version table. The files of versions 1 to 3 kept none; but a file that
// holds every table a project of this version keeps has lost it (it is damaged), and so has a
// database of this version's own format that holds any of them, while one that holds none is
// no project at all. Gives the refusal; none for a file of versions 1 to 3.
std::optional<std::string> RefusalWithoutAVersion(dao::Database &database, bool ofThisVersionsFormat) {
  const std::string &file = kova::CurrentSession().ProjectFileName();
  std::vector<std::string> missing = MissingTablesForLoad(database);
  const std::vector<std::string> every = TablesTheLoadReads(2, false);
  const bool holdsAny = std::any_of(every.begin(), every.end(), [&](const std::string &table) {
    return static_cast<bool>(database.TableDefs().Find(table));
  });
  if (missing.empty() || (ofThisVersionsFormat && holdsAny)) {
    missing.insert(missing.begin(), "Version");
    return MissingTablesMessage(file, missing);
  }
  if (ofThisVersionsFormat)
    return WorkingCopyFailureMessage(
        vbrt::RtError(dao::errUnrecognizedFormat, NoProjectMessage(file, false)));
  return std::nullopt;
}

// The stored version, read into major, minor and revision, and the analyst's consent to a
// version 4.0 file; a refusal gives RefuseOpen's message. `ofThisVersionsFormat`: the file is
// an SQLite database, as only files of version 4 are.
std::optional<std::string> CheckTheVersion(long &major, long &minor, long &revision,
                                           bool ofThisVersionsFormat) {
  std::string versionText = kova::CurrentSession().ProjectVersionText();
  const VersionRead version =
      ReadVersion(*kova::CurrentSession().ProjectDatabase(), versionText, major, minor, revision);
  kova::CurrentSession().SetProjectVersionText(versionText);
  if (version == VersionRead::Absent)
    if (auto refusal =
            RefusalWithoutAVersion(*kova::CurrentSession().ProjectDatabase(), ofThisVersionsFormat))
      return RefuseOpen(*refusal);
  if (version == VersionRead::Unreadable) {
    const std::string held = versionText.empty() ? "no version" : "\"" + Excerpt(versionText) + "\"";
    return RefuseOpen("The version of the KOVA file " + kova::CurrentSession().ProjectFileName() +
                      " cannot be read (its Version table holds " + held +
                      ").  The file may be damaged; it was not opened and has not been changed.");
  }

  std::string refusal;
  if (major > 4) {
    refusal = NewerVersionMessageA(major, minor);
  } else if (major == 4 && minor == 0) {
    if (!kova::AskYesNo(kVersion40Question)) {
      return RefuseOpen({});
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
    return RefuseOpen(refusal);
  }
  return std::nullopt;
}

// Every table the load reads is there and holds no damaged value; a refusal gives
// RefuseOpen's message.
std::optional<std::string> CheckTheStoredTables() {
  if (const auto missing = MissingTablesForLoad(*kova::CurrentSession().ProjectDatabase());
      !missing.empty()) {
    return RefuseOpen(MissingTablesMessage(kova::CurrentSession().ProjectFileName(), missing));
  }
  if (const std::string damaged = DamagedStoredValue(*kova::CurrentSession().ProjectDatabase());
      !damaged.empty()) {
    return RefuseOpen(DamagedValueMessage(kova::CurrentSession().ProjectFileName(), damaged));
  }
  return std::nullopt;
}

// The upgrade of the stored estimation settings and legends, the load and the fixes of older
// files; a failure gives RefuseOpen's message.
std::optional<std::string> UpgradeAndLoad(long major, long minor, bool olderRelease) {
  // The upgrade writes every row of the working copy's estimation settings: it is done whole
  // or the open fails, so no half-upgraded copy is loaded and later saved over the file.
  try {
    projecttables::Transaction upgrade;
    modDatabaseOperations::AddEstimationFieldsToGeospatialParameters(
        *kova::CurrentSession().ProjectDatabase());
    TakeOverStoredLegends(*kova::CurrentSession().ProjectDatabase());
    upgrade.Commit();
  } catch (const vbrt::RtError &e) {
    return RefuseOpen(LoadFailureMessage(NameTheProjectFile(e.Description())));
  }

  projectstatus::HideLoadProgress();
  projectstatus::SetStatusText("Loading . . . Updating.");
  std::string reason;
  if (!LoadTheWorkspace(*kova::CurrentSession().ProjectDatabase(), reason)) {
    // A half-loaded project is never left open: a later save would write it back.
    return RefuseOpen(LoadFailureMessage(NameTheProjectFile(reason)));
  }

  // A version 4.0 project whose human-health analysis is set up gets the lookup indexes and
  // the farming descriptions its parameter editors need.
  if (major == 4 && minor == 0 && kova::CurrentSession().Records().analysisTypes &&
      kova::CurrentSession().Records().analysisTypes->Setup(kHumanHealth))
    plova::Create<HumanHealth>()->Version4HHFix(*kova::CurrentSession().ProjectDatabase());

  if (olderRelease)
    for (auto &key : kova::CurrentSession().Settings().legendKeys)
      if (key == "Default Continuous")
        key = "Default Color";
  return std::nullopt;
}

// The first item shown, the project file remembered, the windows told and an older file
// saved upgraded; the message of a failure, empty when the project opened.
std::string FinishTheOpen(const OpenSource &source, const projectfile::Fingerprint &fingerprint,
                          bool readOnly, bool olderRelease) {
  try {
    ShowFirstItemAfterLoad();
  } catch (const kova::StoreFailure &e) {
    return RefuseOpen(LoadFailureMessage(NameTheProjectFile(e.Description())));
  }
  if (source.opened) {
    // The recovered changes keep the time they were made until the analyst changes them.
    std::error_code ignored;
    std::filesystem::last_write_time(kova::CurrentSession().WorkingCopyName(),
                                     std::filesystem::last_write_time(source.file, ignored), ignored);
    projectfile::RememberRecoveredProjectFile(kova::CurrentSession().WorkingCopyName(),
                                              kova::CurrentSession().ProjectFileName(), *source.opened,
                                              source.found, source.since);
  } else {
    projectfile::RememberProjectFile(kova::CurrentSession().WorkingCopyName(),
                                     kova::CurrentSession().ProjectFileName(), fingerprint);
  }
  ShowTheProjectInTheMainTitle();
  kova::Windows().SaveRecentFilesMenu();
  kova::Windows().LoadRecentFilesMenu();
  projectstatus::SetStatusText("Finished");
  kova::Windows().CreateReportViewer();
  if (readOnly) {
    kova::Prompts().Tell(ReadOnlyOpenedMessage(kova::CurrentSession().ProjectFileName()));
  } else if (olderRelease) {
    // The project is open; only the upgraded file could not be written, which the analyst
    // is told.
    try {
      // False only when nothing was written; the project stays open on the older file.
      (void)SaveTheWorkspace();
    } catch (const vbrt::RtError &failure) {
      return failure.Description();
    }
  }
  return {};
}

// The open itself; a refusal or failure ends it through RefuseOpen, whose message it gives
// back (empty when the project opened or the analyst declined).
std::string OpenSteps(const OpenSource &source) {
  ShowTheOpenStarting();

  // Steps that may fail before the project database is open. SQLite itself first completes
  // or undoes what a crash left unfinished beside the file, which a plain copy would miss.
  const bool readOnly = FileIsReadOnly(kova::CurrentSession().ProjectFileName());
  const std::string sourceFile = source.file.empty() ? kova::CurrentSession().ProjectFileName() : source.file;
  projectfile::Fingerprint fingerprint;
  if (auto refused = OpenTheWorkingCopy(sourceFile, fingerprint))
    return *refused;

  long major = 1, minor = 0, revision = 0;
  if (auto refused = CheckTheVersion(major, minor, revision, IsSQLiteFile(sourceFile)))
    return *refused;
  if (auto refused = CheckTheStoredTables())
    return *refused;

  const bool olderRelease = (minor == 0) || (minor == 1 && revision < 9);
  if (auto refused = UpgradeAndLoad(major, minor, olderRelease))
    return *refused;
  return FinishTheOpen(source, fingerprint, readOnly, olderRelease);
}

} // namespace

void ShowTheProjectInTheMainTitle() {
  const std::string &project = kova::CurrentSession().ProjectFileName();
  kova::Windows().SetMainTitle("KOVA (" + project + ")" + (FileIsReadOnly(project) ? " [read-only]" : ""));
}

std::string ReadOnlyOpenedMessage(const std::string &projectFile) {
  return "The KOVA file " + projectFile +
         " is read-only, so it is opened read-only: Save will not write over it.  To keep your changes, "
         "save them under another name with Save As.";
}

namespace {

std::string OpenGuarded(const OpenSource &source) {
  forms::Hourglass hourglass;
  // Whatever a damaged or hostile file makes the open run into ends here, in its message
  // and a clean state: no half-loaded project and no working copy behind.
  try {
    return OpenSteps(source);
  } catch (const std::bad_alloc &) {
    return RefuseOpen(LoadFailureMessage("there is not enough memory for what the file holds"));
  } catch (const vbrt::RtError &e) {
    return RefuseOpen(LoadFailureMessage(NameTheProjectFile(e.Description())));
  } catch (const std::exception &e) {
    return RefuseOpen(LoadFailureMessage(NameTheProjectFile(e.what())));
  } catch (...) {
    return RefuseOpen(LoadFailureMessage({}));
  }
}

} // namespace

std::string OpenTheWorkspace() {
  return OpenGuarded({});
}

std::string OpenTheWorkspaceFromLeftover(const std::string &leftover, const std::string &projectFile,
                                         const projectfile::Fingerprint &opened,
                                         const projectfile::Fingerprint &found,
                                         projectfile::FileSinceTheWork since) {
  kova::CurrentSession().SetProjectFileName(projectFile);
  return OpenGuarded({leftover, opened, found, since});
}

} // namespace modGlobalizedRoutines
