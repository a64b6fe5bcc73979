#include "main/project/ProjectFileLock.h"

#include "platform/dao/DatabaseFiles.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace projectfile {

namespace {

bool SameFile(int fd, const std::string &path) {
  struct stat held {};
  struct stat named {};
  return ::fstat(fd, &held) == 0 && ::stat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
         held.st_ino == named.st_ino;
}

// A record lock over the whole file that conflicts with any lock another program holds on
// any part of it. A file opened only for reading cannot take a write lock; it asks instead
// whether one could be taken.
bool RecordLockIsFree(int fd, bool writable) {
  struct flock whole {};
  whole.l_type = F_WRLCK;
  whole.l_whence = SEEK_SET;
  whole.l_start = 0;
  whole.l_len = 0;
  if (writable)
    return ::fcntl(fd, F_OFD_SETLK, &whole) == 0;
  return ::fcntl(fd, F_OFD_GETLK, &whole) == 0 && whole.l_type == F_UNLCK;
}

} // namespace

ReplacementLock::ReplacementLock(const std::string &target) : mTarget(target) {
  // A change another program left unfinished is completed or undone first: a journal beside
  // the new file would otherwise be taken for the new file's own.
  const dao::SettleResult settled = dao::SettleDatabaseFile(target);
  if (settled.outcome != dao::SettleOutcome::Settled) {
    mProblem = UnfinishedChangeMessage(target, settled, true);
    return;
  }
  for (int attempt = 0; attempt < 3 && mFd < 0; ++attempt) {
    bool writable = true;
    int fd = ::open(target.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
      writable = false;
      fd = ::open(target.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    }
    if (fd < 0) {
      if (errno != ENOENT)
        mProblem = FileInUseMessage(target);
      return;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || !RecordLockIsFree(fd, writable) ||
        !dao::DatabaseSideFiles(target).empty()) {
      ::close(fd);
      mProblem = FileInUseMessage(target);
      return;
    }
    // Another save put a new file in place meanwhile: the lock is taken again on that one.
    if (SameFile(fd, target))
      mFd = fd;
    else
      ::close(fd);
  }
  if (mFd < 0)
    mProblem = FileInUseMessage(target);
}

ReplacementLock::~ReplacementLock() {
  if (mFd >= 0)
    ::close(mFd);
}

Fingerprint ReplacementLock::Current() const {
  return mFd >= 0 ? FingerprintOfDescriptor(mFd) : Fingerprint{};
}

std::string FileInUseMessage(const std::string &projectFile) {
  return "The KOVA file " + projectFile +
         " is in use by another program, which holds it or is changing it, so it was not saved over.  Your "
         "work is still open: close the other program and save again, or save your work under another "
         "name with Save As.";
}

std::string UnfinishedChangeMessage(const std::string &projectFile, const dao::SettleResult &result,
                                    bool saving) {
  if (result.outcome == dao::SettleOutcome::InUse)
    return saving
               ? FileInUseMessage(projectFile)
               : "The KOVA file " + projectFile +
                     " is being changed by another program.  It was not opened; close the other program and "
                     "open the file again.";
  std::string beside;
  for (const std::string &file : dao::DatabaseSideFiles(projectFile))
    beside += (beside.empty() ? "" : ", ") + file;
  const std::string what = "The KOVA file " + projectFile + " was left with an unfinished change" +
                           (beside.empty() ? std::string() : " (kept in " + beside + " beside it)");
  const std::string why =
      result.outcome == dao::SettleOutcome::ReadOnly
          ? ", which cannot be completed because the file or its folder may not be written"
          : ", which could not be completed (" + result.detail + ")";
  if (saving)
    return what + why +
           ", so it was not saved over.  Your work is still open: save it under another name with Save As.";
  return what + why + ".  The file was not opened and has not been changed.  " +
         (result.outcome == dao::SettleOutcome::ReadOnly ? "Make the file and its folder writable, keeping "
                                                           "the files beside it with it, and open it again."
                                                         : "Keep the files beside it with it; if the file "
                                                           "still cannot be opened, open an earlier copy of "
                                                           "it.");
}

} // namespace projectfile
