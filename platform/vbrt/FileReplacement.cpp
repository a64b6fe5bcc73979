#include "platform/vbrt/FileReplacement.h"

#include "platform/vbrt/ReplacementLeftovers.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vbrt {

namespace {

namespace fs = std::filesystem;

// As many links as the system follows in one path before it says ELOOP.
constexpr int kMostLinks = 40;

mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// Makes the rename itself lasting; a folder that cannot be synced (some file systems refuse
// it) still holds the renamed file.
void SyncFolderOf(const std::string &path) {
  const int fd = ::open(fs::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0)
    return;
  ::fsync(fd);
  ::close(fd);
}

// The real path of an existing folder, as the system resolves it; false with errno set.
bool RealFolder(const fs::path &folder, fs::path &real) {
  char resolved[PATH_MAX];
  if (::realpath(folder.empty() ? "." : folder.c_str(), resolved) == nullptr)
    return false;
  real = resolved;
  return true;
}

// A name for the complete new content beside its target: ".<name>.whole" and six letters or
// digits, those of the temporary's name when they are free.
std::string WholeNameFor(const std::string &complete, const std::string &target, int attempt) {
  const std::string tail =
      attempt == 0 && complete.size() >= 6 ? complete.substr(complete.size() - 6) : DrawnLetters();
  const fs::path file(target);
  return (file.parent_path() / ("." + file.filename().string() + kWholeMark + tail)).string();
}

// Renames `from` to a fresh whole name of `target`, never over another file. A writer's part
// becomes the whole of its own letters only, which the writer's note names too.
bool RenameToWholeName(const std::string &from, const std::string &target, std::string &whole) {
  const std::string part = "." + fs::path(target).filename().string() + kPartMark;
  const std::string name = fs::path(from).filename().string();
  const bool isPart = name.size() == part.size() + 6 && name.compare(0, part.size(), part) == 0;
  for (int attempt = 0; attempt < (isPart ? 1 : 20); ++attempt) {
    whole = WholeNameFor(from, target, attempt);
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, whole.c_str(), RENAME_NOREPLACE) == 0)
      return true;
    if (errno != EEXIST)
      return false;
  }
  errno = EEXIST;
  return false;
}

} // namespace

bool WriteAllAt(int fd, std::string_view bytes, off_t at) {
  while (!bytes.empty()) {
    const ssize_t n = ::pwrite(fd, bytes.data(), bytes.size(), at);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0) {
      if (n == 0)
        errno = ENOSPC;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
    at += n;
  }
  return true;
}

bool ResolveFinalTarget(const std::string &path, std::string &target, int &error) {
  fs::path current(path);
  for (int links = 0; links <= kMostLinks; ++links) {
    const fs::path name = current.filename();
    fs::path folder;
    const bool namesAFile = !name.empty() && name != "." && name != "..";
    errno = 0;
    if (!namesAFile || !RealFolder(current.parent_path(), folder)) {
      if (namesAFile && errno == ELOOP) {
        error = ELOOP;
        return false;
      }
      // A folder that is not there (or a path that names a folder): the writer finds out
      // and says so when it tries to create its file there.
      target = current.lexically_normal().string();
      return true;
    }
    const fs::path resolved = folder / name;
    struct stat st {};
    char text[PATH_MAX];
    const ssize_t length = ::lstat(resolved.c_str(), &st) == 0 && S_ISLNK(st.st_mode)
                               ? ::readlink(resolved.c_str(), text, sizeof text - 1)
                               : -1;
    if (length < 0) {
      target = resolved.string();
      return true;
    }
    // A relative link is taken from the real folder that holds it, as the system takes it.
    const fs::path next(std::string(text, static_cast<std::size_t>(length)));
    current = next.is_absolute() ? next : folder / next;
  }
  error = ELOOP;
  return false;
}

std::string FinalTarget(const std::string &path) {
  std::string target;
  int error = 0;
  return ResolveFinalTarget(path, target, error) ? target : std::string();
}

namespace {

// Gives the open file `fd` the mode, owner and group of the file whose state is `st`. Another
// owner or group is kept where this user may give it (the superuser, or a group of the
// user's); otherwise the file becomes the user's, as any rewritten file does.
bool GiveModeOf(const struct stat &st, int fd) {
  if (::fchown(fd, st.st_uid, st.st_gid) != 0)
    (void)::fchown(fd, static_cast<uid_t>(-1), st.st_gid);
  return ::fchmod(fd, st.st_mode & 07777) == 0;
}

} // namespace

bool KeepMode(const std::string &target, int fd) {
  struct stat st {};
  if (::stat(target.c_str(), &st) != 0)
    return ::fchmod(fd, NewFileMode()) == 0;
  return GiveModeOf(st, fd);
}

PutInPlaceResult PutInPlace(const std::string &complete, const std::string &target, int lockFd) {
  PutInPlaceResult result;
  const auto fail = [&](int error) {
    result.errorNumber = error != 0 ? error : EIO;
    result.error = std::strerror(result.errorNumber);
    return result;
  };
  struct stat old {};
  const bool exists = ::stat(target.c_str(), &old) == 0;
  if (exists && !S_ISREG(old.st_mode)) {
    fail(EINVAL);
    result.error = "it is not a regular file";
    return result;
  }
  const bool shared = exists && old.st_nlink > 1;
  if (!shared) {
    if (::rename(complete.c_str(), target.c_str()) != 0)
      return fail(errno);
    SyncFolderOf(target);
    result.done = true;
    return result;
  }
  // The file's other names keep seeing it: the new content is copied into it, under a name
  // that says it is the only complete copy while the copy runs, and held locked meanwhile.
  const int ownLock = lockFd >= 0 ? -1 : ::open(complete.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (lockFd < 0 && (ownLock < 0 || ::flock(ownLock, LOCK_EX) != 0)) {
    const int error = errno;
    if (ownLock >= 0)
      ::close(ownLock);
    return fail(error);
  }
  // Room for it is taken in the file, and the file's state recorded on it, before it is named
  // the only complete copy: until then the file is untouched.
  const int in = ::open(complete.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  const int out = in < 0 ? -1 : ::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  std::string whole;
  if (out < 0 || !PrepareCopyIn(in, out) || !RenameToWholeName(complete, target, whole)) {
    const int error = errno;
    for (int fd : {out, in, ownLock})
      if (fd >= 0)
        ::close(fd);
    return fail(error);
  }
  // The whole name is on the disk before the target's bytes change, so that what a power cut
  // leaves is known as the complete copy.
  SyncFolderOf(target);
  CopyInResult copied = CopyIn(in, out);
  if (::close(out) != 0 && copied.ok) {
    copied.ok = false;
    copied.error = errno;
  }
  ::close(in);
  if (copied.ok || !copied.started)
    ::unlink(whole.c_str()); // the file is whole: its new content, or its old one untouched
  if (ownLock >= 0)
    ::close(ownLock);
  if (copied.ok) {
    result.done = true;
    return result;
  }
  fail(copied.error);
  if (copied.started) {
    result.fileCut = true;
    result.whole = whole;
    result.error += " while the file was rewritten in place (it has other hard links); its complete new "
                    "content is in " +
                    whole;
  }
  return result;
}

FileReplacement::FileReplacement(const std::string &destination) {
  int error = 0;
  if (!ResolveFinalTarget(destination, mTarget, error)) {
    Fail(error);
    return;
  }
  mStaleWholes = !SettleLeftoversOf(mTarget).empty();
  struct stat st {};
  if (::stat(mTarget.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    mErrorNumber = EINVAL;
    mError = "it is not a regular file";
    return;
  }
  // The temporary is noted before it is made, so that no kill leaves it unnoted.
  const fs::path target(mTarget);
  for (int attempt = 0; attempt < 100 && mFd < 0; ++attempt) {
    const std::string letters = DrawnLetters();
    const std::string start = (target.parent_path() / ("." + target.filename().string())).string();
    const std::string name = start + kPartMark + letters;
    // Its complete content would take the same letters (its note names them): they must be free.
    struct stat taken {};
    if (::lstat((start + kWholeMark + letters).c_str(), &taken) == 0)
      continue;
    mNote = NoteTemporary(name);
    mFd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (mFd >= 0) {
      mTemporary = name;
      break;
    }
    const int error = errno;
    ForgetNote(mNote);
    if (error != EEXIST) {
      Fail(error);
      return;
    }
  }
  if (mFd < 0) {
    Fail(EEXIST);
    return;
  }
  // The lock says that this temporary's writer still runs. It is held on a descriptor of
  // its own, open for reading only, which keeps it after the writing one is closed.
  mLockFd = ::open(mTemporary.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (mLockFd < 0 || ::flock(mLockFd, LOCK_EX) != 0 || !KeepMode(mTarget, mFd)) {
    Fail(errno);
    Discard();
  }
}

FileReplacement::~FileReplacement() {
  Discard();
}

void FileReplacement::Fail(int error) {
  if (!mError.empty())
    return;
  mErrorNumber = error != 0 ? error : EIO;
  mError = std::strerror(mErrorNumber);
}

void FileReplacement::Discard() {
  if (mFd >= 0)
    ::close(mFd);
  mFd = -1;
  if (!mTemporary.empty())
    ::unlink(mTemporary.c_str());
  mTemporary.clear();
  // A complete content kept beside a cut file stays noted, for the next start to put back.
  if (mKeptWhole)
    LeaveNote(mNote);
  else
    ForgetNote(mNote);
  if (mLockFd >= 0)
    ::close(mLockFd);
  mLockFd = -1;
}

bool FileReplacement::TakeModeOf(int fd) {
  if (mFd < 0 || !mError.empty())
    return false;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !GiveModeOf(st, mFd)) {
    Fail(errno);
    return false;
  }
  return true;
}

bool FileReplacement::Write(std::string_view bytes) {
  if (mFd < 0 || !mError.empty())
    return false;
  while (!bytes.empty()) {
    const ssize_t n = ::write(mFd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0) {
      Fail(n == 0 ? EIO : errno);
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool FileReplacement::FlushAndClose() {
  if (mError.empty() && ::fsync(mFd) != 0)
    Fail(errno);
  const bool closed = ::close(mFd) == 0;
  mFd = -1;
  if (!closed)
    Fail(errno);
  return mError.empty();
}

bool FileReplacement::Commit() {
  if (mFd < 0)
    return false;
  if (!FlushAndClose()) {
    Discard();
    return false;
  }
  const PutInPlaceResult placed = PutInPlace(mTemporary, mTarget, mLockFd);
  if (!placed.done) {
    mErrorNumber = placed.errorNumber;
    mError = placed.error;
    if (placed.fileCut) {
      mTemporary.clear(); // it is the whole new content now, kept beside the file
      mKeptWhole = true;
    }
    Discard();
    return false;
  }
  mTemporary.clear();
  Discard();
  // A complete content that an ended writer left and that could not be put back is older
  // than the file now.
  if (mStaleWholes)
    RemoveLeftoversOf(mTarget);
  return true;
}

namespace {

// Writes what the plain file open as `in` holds, from its start, into `file` and commits it;
// false with the system's description in `error` (the source named by `source` when it could
// not be read).
bool CopyAndCommit(int in, const std::string &source, FileReplacement &file, std::string &error) {
  char block[1 << 16];
  off_t at = 0;
  ssize_t n = 0;
  while (file.IsOpen() && (n = ::pread(in, block, sizeof block, at)) != 0) {
    if (n < 0 && errno == EINTR)
      continue;
    if (n < 0) {
      error = std::string(std::strerror(errno)) + " (" + source + ")";
      return false;
    }
    if (!file.Write(std::string_view(block, static_cast<std::size_t>(n))))
      break;
    at += n;
  }
  if (file.Commit())
    return true;
  error = file.Error().empty() ? std::string("the file could not be written") : file.Error();
  return false;
}

} // namespace

bool ReplaceWithCopy(const std::string &source, const std::string &destination, std::string &error) {
  // Opened without waiting, so that a FIFO in the source's place is refused instead of read.
  const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  struct stat st {};
  if (in < 0 || ::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
    error = in < 0 ? std::strerror(errno) : "it is not a regular file";
    if (in >= 0)
      ::close(in);
    error += " (" + source + ")";
    return false;
  }
  FileReplacement file(destination);
  const bool copied = CopyAndCommit(in, source, file, error);
  ::close(in);
  return copied;
}

bool ReplaceWithCopyOf(int source, const std::string &sourceName, const std::string &destination,
                       std::string &error) {
  FileReplacement file(destination);
  if (file.IsOpen() && !file.TakeModeOf(source)) {
    error = file.Error();
    return false;
  }
  return CopyAndCommit(source, sourceName, file, error);
}

} // namespace vbrt
