#include "platform/vbrt/FileReplacement.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vbrt {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kCopyBlock = 1 << 20;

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

std::string FinalTarget(const std::string &path) {
  fs::path target(path);
  for (int depth = 0; depth < 40; ++depth) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(target, ec)))
      break;
    const fs::path next = fs::read_symlink(target, ec);
    if (ec)
      break;
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  return target.lexically_normal().string();
}

bool KeepMode(const std::string &target, int fd) {
  struct stat st {};
  if (::stat(target.c_str(), &st) != 0)
    return ::fchmod(fd, NewFileMode()) == 0;
  // Another owner or group is kept where this user may give it (the superuser, or a group of
  // the user's); otherwise the file becomes the user's, as any rewritten file does.
  if (::fchown(fd, st.st_uid, st.st_gid) != 0)
    (void)::fchown(fd, static_cast<uid_t>(-1), st.st_gid);
  return ::fchmod(fd, st.st_mode & 07777) == 0;
}

FileReplacement::FileReplacement(const std::string &destination) : mTarget(FinalTarget(destination)) {
  struct stat st {};
  if (::stat(mTarget.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    mErrorNumber = EINVAL;
    mError = "it is not a regular file";
    return;
  }
  const fs::path target(mTarget);
  std::string pattern = (target.parent_path() / ("." + target.filename().string() + ".partXXXXXX")).string();
  const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd < 0) {
    Fail(errno);
    return;
  }
  mTemporary = pattern;
  mFd = fd;
  if (!KeepMode(mTarget, mFd)) {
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
  if (!mTemporary.empty() && !mKeepTemporary)
    ::unlink(mTemporary.c_str());
  mTemporary.clear();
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
  struct stat written {};
  if (mError.empty() && ::fstat(mFd, &written) != 0)
    Fail(errno);
  if (!FlushAndClose()) {
    Discard();
    return false;
  }
  struct stat old {};
  const bool shared = ::stat(mTarget.c_str(), &old) == 0 && S_ISREG(old.st_mode) && old.st_nlink > 1;
  if (shared ? !CopyIntoSharedFile(written.st_size) : ::rename(mTemporary.c_str(), mTarget.c_str()) != 0) {
    Fail(errno);
    Discard();
    return false;
  }
  if (shared)
    ::unlink(mTemporary.c_str());
  mTemporary.clear();
  SyncFolderOf(mTarget);
  return true;
}

// The file's other names keep seeing it: the new content is copied into it. Room for the new
// size is reserved first, so that a full disk stops the copy before any old byte changes.
bool FileReplacement::CopyIntoSharedFile(long long size) {
  const int in = ::open(mTemporary.c_str(), O_RDONLY | O_CLOEXEC);
  const int out = in < 0 ? -1 : ::open(mTarget.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
  bool ok = in >= 0 && out >= 0;
  int error = errno;
  if (ok && size > 0 && ::fallocate(out, FALLOC_FL_KEEP_SIZE, 0, size) != 0 && errno != EOPNOTSUPP &&
      errno != ENOSYS) {
    ok = false;
    error = errno;
  }
  const bool reserved = ok;
  std::vector<char> block(kCopyBlock);
  for (off_t at = 0; ok && at < size;) {
    const ssize_t got = ::pread(in, block.data(), block.size(), at);
    if (got < 0 && errno == EINTR)
      continue;
    ok = got > 0 && WriteAllAt(out, std::string_view(block.data(), static_cast<std::size_t>(got)), at);
    error = got == 0 ? EIO : errno;
    at += got > 0 ? got : 0;
  }
  if (ok && (::ftruncate(out, size) != 0 || ::fsync(out) != 0)) {
    ok = false;
    error = errno;
  }
  if (out >= 0 && ::close(out) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (in >= 0)
    ::close(in);
  if (!ok && reserved) {
    // The shared file may hold part of the new content now: the whole of it stays beside.
    mKeepTemporary = true;
    Fail(error);
    mError += " while the file was rewritten in place (it has other hard links); its complete new "
              "content is in " +
              mTemporary;
  }
  errno = error;
  return ok;
}

} // namespace vbrt
