#pragma once
// Replacing a file the analyst has (an export, a workbook, a picture, a saved view, a report,
// the project file) only once its new content is complete. The file that the name finally
// denotes is found as the system finds it: every folder on the way at its real path (a folder
// reached through a link is where the link leads) and symbolic links followed; a loop of
// links is refused. The new content goes to a temporary ".<name>.partXXXXXX" beside that file;
// it takes the old file's mode, owner and group and is renamed over it in one step. A file
// that has other hard links cannot be swapped without losing them: room for its complete new
// content is reserved in the shared file, the content is renamed ".<name>.wholeXXXXXX" (the
// name says that the file may be cut and this is its only complete copy), and then it is
// copied in, what the file holds recorded on it as the copy goes. Every write, flush and
// close is checked; a failure leaves the old file as it was (see Commit for the one window a
// hard link leaves) and says why. While a writer runs it holds a lock on its temporary; what
// a writer that ended without finishing left beside a file is settled by the rules of
// ReplacementLeftovers.h.
#include "platform/vbrt/ReplacementLeftovers.h"

#include <string>
#include <string_view>
#include <sys/types.h>

namespace vbrt {

// The file that `path` finally names, as the system resolves it, also when the last link's
// target does not exist yet (a save then writes the target and keeps the link). False with
// `error` ELOOP when links lead round in a loop or further than the system follows them.
bool ResolveFinalTarget(const std::string &path, std::string &target, int &error);
// The same, empty when refused.
std::string FinalTarget(const std::string &path);

// Writes all of `bytes` into the open file `fd` at offset `at`, going on after a partial or
// interrupted write; false (errno set, ENOSPC when the system took nothing) when it cannot.
bool WriteAllAt(int fd, std::string_view bytes, off_t at);

// Gives the open file `fd` the mode, owner and group of the existing file `target` (owner
// and group as far as this user may give them); a new file gets the mode a newly created file
// gets (0666 less the umask). False, with errno set, when the mode cannot be set.
bool KeepMode(const std::string &target, int fd);

// How a complete new file took, or did not take, the place of the file it replaces.
struct PutInPlaceResult {
  bool done = false;
  int errorNumber = 0;
  // The system's description of the failure; for a hard-linked file whose copy was cut
  // short it also says where the complete new content stays.
  std::string error;
  // The hard-linked file may hold part of the new content: it stays beside it whole, under
  // `whole`, until it is put in place (SettleLeftovers) or the file is written again.
  bool fileCut = false;
  std::string whole;
};

// Puts `complete`, a complete new file in the folder of `target` that its writer has flushed
// and given the target's mode, in the target's place as FileReplacement::Commit does: renamed
// over it, or for a file with other hard links copied into it. `complete` is gone afterwards
// unless the result's `whole` names it, or the failure came before the target changed (the
// caller then removes it). `lockFd`, when not -1, is a descriptor of `complete` that already
// holds its lock.
PutInPlaceResult PutInPlace(const std::string &complete, const std::string &target, int lockFd = -1);

class FileReplacement {
public:
  // Creates the temporary beside the final target of `destination`; IsOpen() tells whether
  // that worked and Error() why not. What writers that ended without finishing left beside
  // the target is settled first.
  explicit FileReplacement(const std::string &destination);
  // Removes the temporary unless Commit succeeded.
  ~FileReplacement();
  FileReplacement(const FileReplacement &) = delete;
  FileReplacement &operator=(const FileReplacement &) = delete;

  bool IsOpen() const { return mFd >= 0; }
  // The temporary's path, for a writer that opens it by name itself (it writes the same
  // file the descriptor holds).
  const std::string &TemporaryPath() const { return mTemporary; }
  const std::string &Target() const { return mTarget; }

  // Gives the new content the mode, owner and group of the file open as `fd` instead of those
  // of the file it replaces; false (and Error() set) when the mode cannot be given.
  bool TakeModeOf(int fd);

  // Appends to the temporary; false (and Error() set) once any write failed.
  bool Write(std::string_view bytes);

  // Flushes the temporary to disk and puts it in the target's place: renamed over it, or for
  // a file with other hard links copied into it. False with Error() set when any step
  // failed; the target is then as it was, except when a hard-linked target failed or was
  // interrupted while its new content was copied in: the complete new content then stays
  // beside it (".<name>.wholeXXXXXX") and Error() says where.
  bool Commit();

  // The system's description of the first failure, empty while none occurred; its errno.
  const std::string &Error() const { return mError; }
  int ErrorNumber() const { return mErrorNumber; }
  // A failed Commit left the hard-linked target cut, its complete new content beside it.
  bool LeftTheTargetCut() const { return mKeptWhole; }

private:
  void Fail(int error);
  bool FlushAndClose();
  void Discard();

  std::string mTarget;
  std::string mTemporary;
  int mFd = -1;
  // A second descriptor of the temporary, open for reading only, that holds its lock until
  // the writer is done.
  int mLockFd = -1;
  // Whole new contents of ended writers were found beside the target and kept.
  bool mStaleWholes = false;
  // The note of the temporary for the next start (ReplacementLeftovers.h), and whether its
  // complete content was kept beside a cut target.
  TemporaryNote mNote;
  bool mKeptWhole = false;
  std::string mError;
  int mErrorNumber = 0;
};

// Replaces `destination` by a copy of the plain file `source` through a FileReplacement;
// false with the system's description in `error` when `source` cannot be read or any step of
// the replacement fails (`destination` then as Commit leaves it).
bool ReplaceWithCopy(const std::string &source, const std::string &destination, std::string &error);
// The same from the plain file open as `source` (read from its start; the descriptor stays
// open, and `sourceName` names it in a reading error); the copy takes that file's mode, owner
// and group.
bool ReplaceWithCopyOf(int source, const std::string &sourceName, const std::string &destination,
                       std::string &error);

} // namespace vbrt
