#pragma once
// Replacing a file the analyst has (an export, a workbook, a saved view, the project file)
// only once its new content is complete. The new content goes to a temporary beside the
// file that the name finally denotes (symbolic links are followed, so a link keeps linking
// and its target gets the content); the temporary takes the old file's mode, owner and
// group and is renamed over it in one step. A file that has other hard links cannot be
// swapped without losing them: its new content is written completely beside it first, room
// for it is reserved in the shared file, and then it is copied in. Every write, flush and
// close is checked; a failure leaves the old file as it was (see Commit for the one window
// a hard link leaves) and says why.
#include <string>
#include <string_view>
#include <sys/types.h>

namespace vbrt {

// The file that `path` finally names: symbolic links are followed, also to a target that
// does not exist yet, so that a save writes the target and keeps the link.
std::string FinalTarget(const std::string &path);

// Writes all of `bytes` into the open file `fd` at offset `at`, going on after a partial or
// interrupted write; false (errno set, ENOSPC when the system took nothing) when it cannot.
bool WriteAllAt(int fd, std::string_view bytes, off_t at);

// Gives the open file `fd` the mode, owner and group of the existing file `target` (owner
// and group as far as this user may give them); a new file gets the mode a newly created file
// gets (0666 less the umask). False, with errno set, when the mode cannot be set.
bool KeepMode(const std::string &target, int fd);

class FileReplacement {
public:
  // Creates the temporary beside the final target of `destination`; IsOpen() tells whether
  // that worked and Error() why not.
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

  // Appends to the temporary; false (and Error() set) once any write failed.
  bool Write(std::string_view bytes);

  // Flushes the temporary to disk and puts it in the target's place: renamed over it, or for
  // a file with other hard links copied into it. False with Error() set when any step
  // failed; the target is then as it was, except when a hard-linked target failed or was
  // interrupted while its new content was copied in: the complete new content then stays in
  // the temporary and Error() says where.
  bool Commit();

  // The system's description of the first failure, empty while none occurred; its errno.
  const std::string &Error() const { return mError; }
  int ErrorNumber() const { return mErrorNumber; }

private:
  void Fail(int error);
  bool FlushAndClose();
  bool CopyIntoSharedFile(long long size);
  void Discard();

  std::string mTarget;
  std::string mTemporary;
  int mFd = -1;
  bool mKeepTemporary = false;
  std::string mError;
  int mErrorNumber = 0;
};

} // namespace vbrt
