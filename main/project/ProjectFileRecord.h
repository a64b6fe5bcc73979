#pragma once
// What the program knows of the project file behind the open project: the file as it was
// when it was opened or last saved (its size, the time of its last change and a hash of its
// content). The save compares the file with it before replacing it, so that another
// program's changes are never overwritten without a question. The same is kept in a small
// record beside the working copy ("<working copy>.project"), so that the work of a program
// that ended without saving can be offered for recovery together with the file it belongs to.
#include <cstdint>
#include <optional>
#include <string>

namespace projectfile {

struct Fingerprint {
  bool exists = false;
  std::uintmax_t size = 0;
  std::int64_t modified = 0; // nanoseconds since the epoch
  std::string hash;          // SHA-256 of the content, in hexadecimal
  bool operator==(const Fingerprint &) const = default;
};

// A time of these records (nanoseconds since the epoch) in local time, as the questions about
// the project file give it: "2024-03-07 14:30:05" by default, or in another QDateTime format.
std::string TimeText(std::int64_t nanoseconds, const char *format = "yyyy-MM-dd HH:mm:ss");

// The file at `path` as it is now (links followed); a missing file does not exist.
Fingerprint FingerprintOf(const std::string &path);
// The file open at the descriptor `fd`, read from its start.
Fingerprint FingerprintOfDescriptor(int fd);
// Whether the plain files at `path` and `other` hold the very same bytes (read up to their first
// difference; a file missing or unreadable holds none).
bool SameBytes(const std::string &path, const std::string &other);
// Whether the content differs: a file gone or come, another size, or another hash (the
// time alone does not count: a file written again with the same content is the same).
bool ContentDiffers(const Fingerprint &a, const Fingerprint &b);

// Copies the plain file `from` into the empty file `to` and gives the fingerprint of what
// was copied. A file that changes while it is copied (another program writing it) is
// copied again; raises run-time error 75 when it does not hold still or cannot be copied.
Fingerprint CopyFileWithFingerprint(const std::string &from, const std::string &to);

// Notes the project file of the open project and its fingerprint, in memory and in the
// record beside `workingCopy` (with the working copy's own content hash, so that a copy left
// unchanged since is known to hold no work).
void RememberProjectFile(const std::string &workingCopy, const std::string &projectFile,
                         const Fingerprint &fingerprint);
// What the project file is to the work an ended program left in its working copy: the file that
// work was begun on, or what became of it since.
enum class FileSinceTheWork {
  Unchanged,  // the file the work was begun on
  Gone,       // moved or deleted since
  SavedSince, // saved since the work was begun, before its last change
  // Written after the work's last change, and not by a save of that work: by another program
  // (a copy put over it) or by a save of other work. What it holds is not known.
  ChangedAfterTheWork,
  // Written after the last change of the work an earlier recovery found, which has been changed
  // again since, and not by a save of it.
  ChangedAfterTheWorkRecoveredBefore,
  // Another file in its place that was last saved before the file the work was begun on (one
  // put back from an older copy, say): not saved since.
  OlderFile,
  // The file of a save that was broken off while it was written, whose complete content is kept
  // beside it: it may be incomplete.
  CutByABrokenOffSave,
};
// What `found`, the project file as it is, is to the work begun on `opened` and last changed
// at `changed` (ns since the epoch). `newerBefore` is the content hash of the file an earlier
// recovery of the work found written after that work (WorkingCopyRecord::newer), empty when
// none: the file is still written after that part of the work while its content is that one.
// The times are the files' own; the content decides whether it is the file the work was begun on.
FileSinceTheWork HowTheFileStands(const Fingerprint &opened, const Fingerprint &found, std::int64_t changed,
                                  const std::string &newerBefore);
// Whether the file was written after (a part of) the work, by something other than its save.
bool WrittenAfterTheWork(FileSinceTheWork since);

// Notes the project file of a project opened with the work an ended program left: the save
// compares the file with `opened`, the file as that program had opened it; `found` is the
// file as the start found it when it offered the work, `since` what it was to that work. The
// record beside `workingCopy` notes that the working copy holds work no file holds, until it is
// saved, and the file written after it, so that a later start says so still.
void RememberRecoveredProjectFile(const std::string &workingCopy, const std::string &projectFile,
                                  const Fingerprint &opened, const Fingerprint &found,
                                  FileSinceTheWork since);
// The project file as the start found it when it offered the recovered work, when the file
// was no longer the one that work was begun on; none otherwise, and none after the first save.
std::optional<Fingerprint> FileSavedBeforeTheRecovery(const std::string &projectFile);
// What that file was to the recovered work (Unchanged when there is none).
FileSinceTheWork FileSinceTheRecoveredWork(const std::string &projectFile);
// A save of the open project is putting the content of hash `saving` in place of
// `projectFile`: the record beside `workingCopy` notes it, with the working copy as the save
// took it, so that a start after the save was broken off knows the file that save wrote.
void NoteSaveUnderWay(const std::string &workingCopy, const std::string &projectFile,
                      const std::string &saving);
// A save of the project as its open left it is about to begin: nothing can have been changed
// since the open (the creation windows' save of the project they have just made and opened,
// which writes the tables every save writes and the file the creation wrote lacks). A note
// beside `workingCopy` ("<working copy>.asopened", naming the open by the working copy's
// content hash in its record, and the project file) says so, so that a start after that save was broken off
// knows that the working copy holds nothing of the analyst's, whatever of the save's own writes it holds,
// while the file is the one opened or the one that save put in place. Noted only when the record names
// `projectFile` and the working copy is still as the open left it.
void NoteSaveOfTheProjectAsOpened(const std::string &workingCopy, const std::string &projectFile);
// That save has ended, done or not: the note goes (a removal, which a full disk does not refuse).
void EndSaveOfTheProjectAsOpened(const std::string &workingCopy);
// The fingerprint noted for `projectFile`, or none when the open project was not noted
// under that file.
std::optional<Fingerprint> RememberedFingerprint(const std::string &projectFile);

// The record beside a working copy, or none when it is missing or not a record.
struct WorkingCopyRecord {
  std::string projectFile;
  Fingerprint opened;
  // The working copy's content hash when the project was opened or saved; empty when it was
  // opened with work no file holds (recovered).
  std::string copy;
  // The content hash of the file a save was putting in place (NoteSaveUnderWay), while that
  // save was under way; empty otherwise.
  std::string saving;
  std::string taken; // the working copy's content hash when that save took it
  // The content hash of the project file that a recovery of the working copy's work found
  // written after that work (FileSinceTheWork); empty when none.
  std::string newer;
  // A save of the project as this open left it is under way (NoteSaveOfTheProjectAsOpened);
  // read from its note, never written with the record.
  bool asOpened = false;
};
std::optional<WorkingCopyRecord> ReadWorkingCopyRecord(const std::string &workingCopy);
// A save under another name of the open project into `newFile` (which is `before` until the
// save puts its content in place) has begun: the record beside `workingCopy` names that file
// from now on (NoteSaveUnderWay then notes the content being put in place), so that a start
// after the save was broken off offers the work as the work of the new file, or removes it
// when that file holds it. With `sameFile`, `newFile` is a name of the file the record names
// already (Save As onto the open project's own file): the record keeps what it knows of that
// file, as a save's does, so that a start after the save was broken off still compares it with
// the file the work was begun on. Gives the record as it was, for a save that fails
// (RestoreWorkingCopyRecord).
std::optional<WorkingCopyRecord> NoteSaveAsUnderWay(const std::string &workingCopy,
                                                    const std::string &newFile, const Fingerprint &before,
                                                    bool sameFile = false);
// Writes `record` beside `workingCopy` again as it was read.
void RestoreWorkingCopyRecord(const std::string &workingCopy, const WorkingCopyRecord &record);

} // namespace projectfile
