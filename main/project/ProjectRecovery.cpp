#include "main/project/ProjectRecovery.h"

#include "main/core/AnalystPrompts.h"
#include "main/project/modGlobalizedRoutines.h"
#include "platform/dao/DatabaseFiles.h"
#include "platform/vbrt/FileReplacement.h"
#include "platform/vbrt/ReplacementLeftovers.h"

#include <signal.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <iterator>
#include <map>
#include <optional>
#include <set>

namespace projectfile {

namespace {

namespace fs = std::filesystem;

// The files that belong to a temporary file, as the names they add to its own.
const char *const kCompanionSuffixes[] = {"-journal", "-wal", "-shm", ".project~", ".project", ".asopened"};

// The temporary file a name belongs to: the name itself, or a companion's name without its
// suffix.
std::string MainName(const std::string &name) {
  for (const char *suffix : kCompanionSuffixes) {
    const std::string s(suffix);
    if (name.size() > s.size() && name.compare(name.size() - s.size(), s.size(), s) == 0)
      return name.substr(0, name.size() - s.size());
  }
  return name;
}

// The plain files of `folder` (links and folders are never ours to touch) that belong to a
// temporary file, by the path of that file; `accept` decides on a temporary file's name.
template <typename Accept>
std::map<std::string, std::string> TemporaryFilesIn(const std::string &folder, Accept accept) {
  std::map<std::string, std::string> found; // main path -> mark
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code kind;
    if (it->symlink_status(kind).type() != fs::file_type::regular)
      continue;
    const std::string main = MainName(it->path().filename().string());
    const std::string mark = tempfiles::MarkOfName(main);
    if (!mark.empty() && accept(main))
      found[(fs::path(folder) / main).string()] = mark;
  }
  return found;
}

// How many numbered names an open tries for the file it keeps as it is beside its project.
constexpr int kMostReplacedFiles = 100;

std::int64_t ChangedNs(const std::string &path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0)
    return 0;
  return static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

// The kept content saved last (the newest complete content of its file).
const vbrt::KeptLeftover &Newest(const std::vector<vbrt::KeptLeftover> &kept) {
  return *std::max_element(kept.begin(), kept.end(),
                           [](const vbrt::KeptLeftover &a, const vbrt::KeptLeftover &b) {
                             return ChangedNs(a.whole) < ChangedNs(b.whole);
                           });
}

// The free name beside `file` for the file as it is while a kept complete content takes its
// place; empty when there is none. The name says why it is kept, not what it holds: it may be
// the file the broken-off save cut, or a complete one written since.
std::string NameForTheReplacedFile(const std::string &file) {
  const fs::path path(file);
  const std::string stem = path.stem().string();
  const std::string extension = path.extension().string();
  for (int number = 1; number <= kMostReplacedFiles; ++number) {
    const fs::path name =
        path.parent_path() / (stem + " (before the put-back" +
                              (number > 1 ? " " + std::to_string(number) : std::string()) + ")" + extension);
    std::error_code error;
    if (fs::symlink_status(name, error).type() == fs::file_type::not_found)
      return name.string();
  }
  return {};
}

std::string PutBackQuestion(const std::vector<vbrt::KeptLeftover> &kept, const vbrt::KeptLeftover &put,
                            const std::string &keepAs) {
  const std::string which =
      kept.size() > 1 ? "the newest complete content, " + put.whole + "," : "the complete content";
  std::vector<vbrt::KeptLeftover> others;
  std::copy_if(kept.begin(), kept.end(), std::back_inserter(others),
               [&](const vbrt::KeptLeftover &leftover) { return leftover.whole != put.whole; });
  std::string named = vbrt::KeptLeftoversMessage(others);
  named += (named.empty() ? "" : "\n") + vbrt::KeptContentToOffer(put);
  std::string question = named + "\n\nDo you want to put " + which +
                         " in place and open the project?  Yes copies it into " + put.target +
                         " (its other names see it too) and keeps the file as it is now in " + keepAs + ".";
  if (kept.size() > 1)
    question += "  The other complete contents are removed then, as a save removes them.";
  return question + "  No leaves both files as they are and does not open the project.";
}

std::string PutBackFailureMessage(const vbrt::KeptLeftover &put, const std::string &keepAs,
                                  const vbrt::KeptContentPutBack &putBack) {
  const std::string before =
      putBack.fileChanged ? "What the file held before is in " + keepAs + "." : "The file is as it was.";
  return "The complete content of " + put.target + " could not be put in place (" + putBack.error +
         "), and the project was not opened.  The complete content is still in " + put.whole + ".  " + before;
}

bool ProcessIsAlive(const std::string &mark) {
  const std::string pid = mark.substr(0, mark.find('_'));
  if (pid.empty() || pid.size() > 9)
    return false;
  return ::kill(static_cast<pid_t>(std::stol(pid)), 0) == 0 || errno == EPERM;
}

// A program killed in the middle of a write leaves the pages it had written so far in the
// working copy and their old content in a journal beside it: SQLite rolls that back, so a write
// that never committed counts as no change. A journal that cannot be rolled back leaves the
// copy as it is, offered: it may hold work. Only a plain file is settled: what a link names is
// not ours to write.
void SettleWorkingCopy(const std::string &path) {
  std::error_code ec;
  if (fs::symlink_status(path, ec).type() == fs::file_type::regular)
    (void)dao::SettleDatabaseFile(path);
}

// Whether the working copy (settled) holds what its project file holds: the file's very bytes,
// or tables that hold what the file's hold (a save ended before its file was in place, which
// had written the settings as they were). Neither needs the file hashed.
bool HoldsWhatItsFileHolds(const std::string &path, const std::string &projectFile) {
  return SameBytes(projectFile, path) || modGlobalizedRoutines::SameProjectContent(path, projectFile);
}

// Whether the working copy (settled), which holds other content than its project file (`file`),
// holds changes since its record was written. One whose record says that a save of the project
// as it was opened was under way holds no work either.
bool HoldsWorkSince(const std::string &path, const WorkingCopyRecord &record, const Fingerprint &file) {
  // Whether the copy's content hash is `hash`. The copy holds other bytes than the project
  // file, so it has another hash than the file's: the copy is hashed only for the hashes of
  // other content.
  std::optional<std::string> copyHash;
  const auto copyIs = [&](const std::string &hash) {
    if (file.exists && !file.hash.empty() && hash == file.hash)
      return false;
    if (!copyHash)
      copyHash = FingerprintOf(path).hash;
    return *copyHash == hash;
  };
  if (copyIs(record.copy))
    return false;
  // A save that had put its file in place when the program ended: the working copy as that save
  // took it, or as it took the file's content after, holds nothing the file does not.
  if (!record.saving.empty() && file.hash == record.saving && (copyIs(record.taken) || copyIs(record.saving)))
    return false;
  // A save of the project as it was opened (the creation windows' save of the project they made)
  // writes nothing of the analyst's: while the file is the one opened, or the one that save put
  // in place, whatever of that save the working copy holds is in no need of recovery.
  return !record.asOpened ||
         (ContentDiffers(record.opened, file) && (record.saving.empty() || file.hash != record.saving));
}

// The project file as the ended program last wrote it: the file its broken-off save put in
// place, when that is the file now, or the file as that program opened or last saved it.
Fingerprint OpenedAsLeft(const WorkingCopyRecord &record, const Fingerprint &file) {
  if (record.saving.empty())
    return record.opened;
  return file.hash == record.saving ? file : record.opened;
}

// `claimed`: the marks of ended programs this program holds while it clears their files. The
// temporaries of files replaced there are settled by their own rule; gives the complete new
// contents that had to be kept.
std::vector<vbrt::KeptLeftover> RemoveEndedProgramsFilesIn(const std::string &folder,
                                                           const std::set<std::string> &claimed = {}) {
  std::vector<vbrt::KeptLeftover> kept = vbrt::SettleLeftovers(folder);
  const auto beside = TemporaryFilesIn(folder, [](const std::string &name) {
    return name.front() == '.' &&
           (name.find(".saving-kvd") != std::string::npos || name.find(".creating-kvd") != std::string::npos);
  });
  for (const auto &[path, mark] : beside)
    // A program with another program folder keeps its marks there: its process is asked too.
    if (claimed.count(mark) || (!tempfiles::MarkIsHeld(mark) && !ProcessIsAlive(mark)))
      tempfiles::RemoveWithCompanions(path);
  return kept;
}

} // namespace

LeftoverScan::LeftoverScan(const std::string &programFolder, const std::vector<std::string> &projectFolders) {
  const auto files =
      TemporaryFilesIn(programFolder, [](const std::string &name) { return name.rfind("kvd", 0) == 0; });
  std::map<std::string, bool> ended; // mark -> claimed here
  std::set<std::string> folders(projectFolders.begin(), projectFolders.end());
  for (const auto &[path, mark] : files) {
    if (!ended.count(mark)) {
      tempfiles::MarkClaim claim = tempfiles::ClaimEndedMark(mark);
      ended[mark] = claim.Held();
      if (claim.Held())
        mClaims.push_back(std::move(claim));
    }
    if (!ended[mark])
      continue;
    const auto record = ReadWorkingCopyRecord(path);
    if (record)
      folders.insert(fs::path(record->projectFile).parent_path().string());
    // The time of the last change, before a roll-back of a broken-off write touches the file.
    const std::int64_t changed = ChangedNs(path);
    const bool present = fs::exists(path);
    if (record && present)
      SettleWorkingCopy(path);
    // The project file is hashed only for a copy that holds other content.
    const std::optional<Fingerprint> file =
        record && present && !HoldsWhatItsFileHolds(path, record->projectFile)
            ? std::optional<Fingerprint>(FingerprintOf(record->projectFile))
            : std::nullopt;
    if (file && HoldsWorkSince(path, *record, *file)) {
      const Fingerprint opened = OpenedAsLeft(*record, *file);
      mRecoverable.push_back({path, record->projectFile, opened, *file, changed,
                              HowTheFileStands(opened, *file, changed, record->newer)});
    } else {
      tempfiles::RemoveWithCompanions(path);
    }
  }
  folders.insert(programFolder);
  std::set<std::string> claimed;
  for (const tempfiles::MarkClaim &claim : mClaims)
    claimed.insert(claim.Mark());
  for (const std::string &folder : folders)
    if (!folder.empty())
      vbrt::AddEachOnce(mKept, RemoveEndedProgramsFilesIn(folder, claimed));
  std::sort(mRecoverable.begin(), mRecoverable.end(),
            [](const LeftoverWorkingCopy &a, const LeftoverWorkingCopy &b) { return a.changed > b.changed; });
  // Marks left with nothing to offer are given up at once, with those of ended programs that
  // left no file but their mark file.
  std::erase_if(mClaims, [&](const tempfiles::MarkClaim &claim) {
    return std::none_of(mRecoverable.begin(), mRecoverable.end(), [&](const LeftoverWorkingCopy &leftover) {
      return tempfiles::MarkOfName(fs::path(leftover.workingCopy).filename().string()) == claim.Mark();
    });
  });
  tempfiles::RemoveEndedMarkFiles();
}

void LeftoverScan::NoteCutFiles(const std::vector<vbrt::KeptLeftover> &kept) {
  for (LeftoverWorkingCopy &leftover : mRecoverable) {
    if (leftover.since == FileSinceTheWork::Unchanged || leftover.since == FileSinceTheWork::Gone)
      continue;
    if (std::any_of(kept.begin(), kept.end(), [&](const vbrt::KeptLeftover &content) {
          return BelongsIn(content, leftover.projectFile);
        }))
      leftover.since = FileSinceTheWork::CutByABrokenOffSave;
  }
}

void LeftoverScan::Discard(const LeftoverWorkingCopy &leftover) {
  tempfiles::RemoveWithCompanions(leftover.workingCopy);
}

std::vector<vbrt::KeptLeftover> RemoveEndedProgramsFilesBeside(const std::string &projectFile) {
  const std::string folder = fs::path(projectFile).parent_path().string();
  std::vector<vbrt::KeptLeftover> kept;
  if (!folder.empty())
    kept = RemoveEndedProgramsFilesIn(folder);
  // A project file reached through a link was saved beside the file the link leads to; the
  // file's own folder, settled again there, gives its kept contents once more.
  if (const std::string target = vbrt::FinalTarget(projectFile); !target.empty())
    vbrt::AddEachOnce(kept, vbrt::SettleLeftoversOf(target));
  return kept;
}

std::vector<vbrt::KeptLeftover> NotNamedBefore(const std::vector<vbrt::KeptLeftover> &kept) {
  static std::set<std::string> named;
  std::vector<vbrt::KeptLeftover> notYet;
  std::copy_if(kept.begin(), kept.end(), std::back_inserter(notYet),
               [](const vbrt::KeptLeftover &leftover) { return named.insert(leftover.whole).second; });
  return notYet;
}

namespace {

// What the start knows of the project file when it is no longer the file the work was begun on.
std::string WhatTheStartKnowsOfTheFile(const LeftoverWorkingCopy &leftover) {
  if (leftover.since == FileSinceTheWork::Unchanged)
    return {};
  const bool replacedBySaving =
      WrittenAfterTheWork(leftover.since) || leftover.since == FileSinceTheWork::CutByABrokenOffSave;
  return "  The project file " +
         FileSinceTheWorkWords(leftover.since, leftover.opened, leftover.found, "these changes") +
         (replacedBySaving ? ": saving the recovered project would replace it." : ".");
}

} // namespace

std::string FileSinceTheWorkWords(FileSinceTheWork since, const Fingerprint &opened, const Fingerprint &found,
                                  const std::string &theChanges) {
  const std::string saved = TimeText(found.modified);
  switch (since) {
  case FileSinceTheWork::Unchanged:
    return {};
  case FileSinceTheWork::Gone:
    return "is no longer there: it has been moved or deleted since";
  // Only the time is known of a file written since: not what it holds, nor who wrote it.
  case FileSinceTheWork::ChangedAfterTheWork:
    return "was changed at " + saved + ", after " + theChanges +
           " were made, by another program or by a save of other work";
  case FileSinceTheWork::ChangedAfterTheWorkRecoveredBefore:
    return "was changed at " + saved +
           ", after the changes that were recovered once before were made, by another program or by a save "
           "of other work; only the changes made since that recovery are later than it";
  case FileSinceTheWork::CutByABrokenOffSave:
    return "is the file of a save that was broken off while it was written, and may be incomplete";
  case FileSinceTheWork::OlderFile:
    return "has been replaced since " + theChanges + " were begun by a file last saved at " + saved +
           ", earlier than the file they were begun on (saved at " + TimeText(opened.modified) + ")";
  case FileSinceTheWork::SavedSince:
    break;
  }
  return "has been saved at " + saved + " since " + theChanges + " were begun";
}

std::string RecoveryQuestion(const LeftoverWorkingCopy &leftover) {
  return "KOVA ended without saving the project " + leftover.projectFile +
         ".  Its last changes, made up to " + TimeText(leftover.changed, "yyyy-MM-dd HH:mm") +
         ", are kept in a working copy." + WhatTheStartKnowsOfTheFile(leftover) +
         "  Do you want to recover them?\n\nYes opens the project with these "
         "changes (save it to keep them), No deletes them, Cancel keeps them until KOVA starts again.";
}

bool BelongsIn(const vbrt::KeptLeftover &leftover, const std::string &file) {
  std::error_code error;
  return leftover.target == file || fs::equivalent(leftover.target, file, error);
}

bool OfferToPutTheProjectBack(const std::vector<vbrt::KeptLeftover> &kept, std::string &refusal) {
  refusal.clear();
  const vbrt::KeptLeftover &newest = Newest(kept);
  const std::string keepAs = NameForTheReplacedFile(newest.target);
  if (keepAs.empty()) {
    refusal = vbrt::KeptLeftoversMessage(kept) + "\n\nNo free name was found beside " + newest.target +
              " for the file as it is, so the complete content was not put in place and the project was "
              "not opened.";
    return false;
  }
  if (!kova::AskBeforeReplacing(PutBackQuestion(kept, newest, keepAs), true))
    return false;
  const vbrt::KeptContentPutBack putBack = vbrt::PutKeptContentInPlace(newest, keepAs);
  if (!putBack.done)
    refusal = PutBackFailureMessage(newest, keepAs, putBack);
  return putBack.done;
}

} // namespace projectfile
