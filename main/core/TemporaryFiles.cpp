#include "main/core/TemporaryFiles.h"

#include "platform/forms/AppPaths.h"
#include "platform/vbrt/RtError.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <mutex>
#include <regex>
#include <set>

namespace tempfiles {

namespace {

namespace fs = std::filesystem;

// The files that belong to a temporary file: the database's journals and the record of the
// project a working copy was made from, with the part of that record a program killed while
// writing it leaves and the note of a save of the project as it was opened.
const char *const kCompanions[] = {"-journal", "-wal", "-shm", ".project", ".project~", ".asopened"};

std::mutex gMutex;

// This program's marks by folder, each with the descriptor that holds its lock. A program
// that ends normally takes its mark files with it.
struct OwnMarkFiles {
  struct Held {
    std::string mark;
    int fd;
    std::string path;
  };
  std::map<std::string, Held> byFolder;
  ~OwnMarkFiles() {
    for (const auto &[folder, held] : byFolder) {
      ::unlink(held.path.c_str());
      ::close(held.fd);
    }
  }
};

std::map<std::string, OwnMarkFiles::Held> &OwnMarks() {
  static OwnMarkFiles marks;
  return marks.byFolder;
}

// Full paths of the names this program gave out, and of the files it created.
std::set<std::string> &Issued() {
  static std::set<std::string> issued;
  return issued;
}
std::set<std::string> &Created() {
  static std::set<std::string> created;
  return created;
}

std::string FolderKey(const std::string &folder) {
  std::error_code ec;
  const fs::path canonical = fs::weakly_canonical(fs::path(folder), ec);
  return (ec ? fs::path(folder) : canonical).lexically_normal().string();
}

std::string PathKey(const std::string &path) {
  const fs::path p(path);
  return (fs::path(FolderKey(p.parent_path().string())) / p.filename()).string();
}

std::string MarkFile(const std::string &folder, const std::string &mark) {
  return (fs::path(folder) / ("kova-" + mark + ".lock")).string();
}

// Opens (creating it when `create`) and locks the mark file at `path` without waiting; the
// descriptor holding the lock, or -1 when the file is missing or cannot be made (`held`
// false) or another program holds it (`held` true). A file that another program deleted and
// made anew meanwhile is tried again, so the lock held is always that of the named file.
int LockMarkFile(const std::string &path, bool create, bool &held) {
  held = false;
  for (int attempt = 0; attempt < 5; ++attempt) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | (create ? O_CREAT : 0), 0600);
    if (fd < 0)
      return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      held = true;
      ::close(fd);
      return -1;
    }
    struct stat locked {};
    struct stat named {};
    if (::fstat(fd, &locked) == 0 && ::stat(path.c_str(), &named) == 0 && locked.st_dev == named.st_dev &&
        locked.st_ino == named.st_ino)
      return fd;
    ::close(fd);
    if (!create)
      return -1;
  }
  return -1;
}

std::string ProgramFolderKey() {
  return FolderKey(forms::AppPaths::programFolderU8());
}

std::string OwnMarkLocked(const std::string &key) {
  auto &marks = OwnMarks();
  if (const auto it = marks.find(key); it != marks.end())
    return it->second.mark;
  const std::string pid = std::to_string(::getpid());
  for (int k = 0; k < 1000; ++k) {
    const std::string mark = k == 0 ? pid : pid + "_" + std::to_string(k);
    bool held = false;
    const int fd = LockMarkFile(MarkFile(key, mark), true, held);
    if (fd >= 0) {
      marks[key] = {mark, fd, MarkFile(key, mark)};
      return mark;
    }
    // Without a mark file (a folder that cannot be written) nothing can be made there
    // either; the process id serves as the mark.
    if (!held)
      break;
  }
  return pid;
}

bool Exists(const std::string &path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

} // namespace

std::string OwnMark() {
  std::lock_guard lock(gMutex);
  return OwnMarkLocked(ProgramFolderKey());
}

std::string NewTemporaryName(const std::string &folder, const std::string &stem) {
  std::lock_guard lock(gMutex);
  const std::string key = FolderKey(folder);
  const std::string base = stem + "-" + OwnMarkLocked(ProgramFolderKey());
  std::string name = base + ".tmp";
  for (long n = 1; Issued().count((fs::path(key) / name).string()) || Exists((fs::path(key) / name).string());
       ++n)
    name = base + "-" + std::to_string(n) + ".tmp";
  Issued().insert((fs::path(key) / name).string());
  return name;
}

std::string CreateTemporaryFile(const std::string &folder, const std::string &stem) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string path = (fs::path(folder) / NewTemporaryName(folder, stem)).string();
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd >= 0) {
      ::close(fd);
      NoteMadeHere(path);
      return path;
    }
    if (const int error = errno; error != EEXIST) {
      const long number = vbrt::FileErrorNumber(error, path);
      vbrt::Raise(number, vbrt::StandardDescription(number) + " (" + path + ": " +
                              std::generic_category().message(error) + ")");
    }
  }
  vbrt::Raise(75, "Path/File access error (no free temporary name in " + folder + ")");
}

void NoteMadeHere(const std::string &path) {
  std::lock_guard lock(gMutex);
  Created().insert(PathKey(path));
}

bool MadeHere(const std::string &path) {
  if (path.empty())
    return false;
  std::lock_guard lock(gMutex);
  return Created().count(PathKey(path)) > 0;
}

void RemoveWithCompanions(const std::string &path) {
  std::error_code ec;
  fs::remove(path, ec);
  for (const char *suffix : kCompanions)
    fs::remove(path + suffix, ec);
}

bool RemoveIfMadeHere(const std::string &path) {
  if (!MadeHere(path))
    return false;
  RemoveWithCompanions(path);
  return true;
}

std::string MarkOfName(const std::string &fileName) {
  static const std::regex pattern(R"(kvd[0-9]+-([0-9]+(?:_[0-9]+)?)(?:-[0-9]+)?\.tmp$)");
  std::smatch match;
  return std::regex_search(fileName, match, pattern) ? match[1].str() : std::string();
}

MarkClaim::~MarkClaim() {
  Release();
}

MarkClaim::MarkClaim(MarkClaim &&other) noexcept
    : mFd(other.mFd), mMark(std::move(other.mMark)), mPath(std::move(other.mPath)) {
  other.mFd = -1;
}

MarkClaim &MarkClaim::operator=(MarkClaim &&other) noexcept {
  if (this != &other) {
    Release();
    mFd = other.mFd;
    mMark = std::move(other.mMark);
    mPath = std::move(other.mPath);
    other.mFd = -1;
  }
  return *this;
}

void MarkClaim::Release() {
  if (mFd < 0)
    return;
  // Deleted while still locked, so that no program takes the ended program's lock between.
  ::unlink(mPath.c_str());
  ::close(mFd);
  mFd = -1;
}

MarkClaim ClaimEndedMark(const std::string &mark) {
  MarkClaim claim;
  if (mark.empty() || mark == OwnMark())
    return claim;
  claim.mPath = MarkFile(ProgramFolderKey(), mark);
  claim.mMark = mark;
  bool held = false;
  claim.mFd = LockMarkFile(claim.mPath, true, held);
  return claim;
}

void RemoveEndedMarkFiles() {
  static const std::regex pattern(R"(kova-([0-9]+(?:_[0-9]+)?)\.lock)");
  std::error_code ec;
  for (fs::directory_iterator it(ProgramFolderKey(), ec), end; !ec && it != end; it.increment(ec)) {
    std::smatch match;
    const std::string name = it->path().filename().string();
    if (std::regex_match(name, match, pattern))
      ClaimEndedMark(match[1].str()).Release();
  }
}

bool MarkIsHeld(const std::string &mark) {
  if (mark == OwnMark())
    return true;
  const int fd = ::open(MarkFile(ProgramFolderKey(), mark).c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0)
    return false;
  const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
  ::close(fd);
  return held;
}

} // namespace tempfiles
