#include "platform/vbrt/ReplacementLeftovers.h"

#include "platform/vbrt/FileReplacement.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <mutex>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vbrt {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kCopyBlock = 1 << 20;
constexpr std::size_t kDrawnLetters = 6;

enum class Kind { Part, Whole };

// Whether `name` is the name of a temporary: "." + the file's name + a mark + six letters
// or digits; gives its kind and the file's name.
bool IsTemporaryName(const std::string &name, Kind &kind, std::string &fileName) {
  const std::pair<const char *, Kind> marks[] = {{kPartMark, Kind::Part}, {kWholeMark, Kind::Whole}};
  for (const auto &[mark, markKind] : marks) {
    const std::size_t length = std::strlen(mark);
    if (name.size() < 2 + length + kDrawnLetters || name.front() != '.')
      continue;
    const std::size_t at = name.size() - kDrawnLetters - length;
    if (name.compare(at, length, mark) != 0 ||
        !std::all_of(name.end() - kDrawnLetters, name.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }))
      continue;
    kind = markKind;
    fileName = name.substr(1, at - 1);
    return true;
  }
  return false;
}

// Opens and locks the temporary when no running writer holds it: the descriptor that holds
// the lock, or -1 (a writer runs, or it is no plain file, or it went meanwhile).
int LockIfItsWriterEnded(const std::string &path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0)
    return -1;
  struct stat held {};
  struct stat named {};
  if (::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode) || ::flock(fd, LOCK_EX | LOCK_NB) != 0 ||
      ::lstat(path.c_str(), &named) != 0 || named.st_ino != held.st_ino || named.st_dev != held.st_dev) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Why the complete content `whole` cannot go into `target`, empty once it went in.
std::string PutBack(const std::string &whole, const std::string &target) {
  struct stat st {};
  if (::lstat(target.c_str(), &st) != 0)
    return "the file is no longer there";
  if (!S_ISREG(st.st_mode))
    return "it is no longer a plain file";
  const CopyInResult copied = CopyIn(whole, target);
  if (!copied.ok)
    return std::strerror(copied.error != 0 ? copied.error : EIO);
  ::unlink(whole.c_str());
  return {};
}

// Settles the temporaries in `folder` of the files whose names `belongs` accepts; with
// `fileIsWhole` every one of them goes, a complete content too.
std::vector<KeptLeftover> Settle(const fs::path &folder,
                                 const std::function<bool(const std::string &)> &belongs, bool fileIsWhole) {
  std::vector<KeptLeftover> kept;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    Kind kind = Kind::Part;
    std::string fileName;
    if (!IsTemporaryName(it->path().filename().string(), kind, fileName) || !belongs(fileName))
      continue;
    const std::string path = it->path().string();
    const int lock = LockIfItsWriterEnded(path);
    if (lock < 0)
      continue;
    if (kind == Kind::Part || fileIsWhole) {
      ::unlink(path.c_str());
    } else {
      const std::string target = (folder / fileName).string();
      if (std::string reason = PutBack(path, target); !reason.empty())
        kept.push_back({path, target, std::move(reason)});
    }
    ::close(lock);
  }
  return kept;
}

} // namespace

std::string DrawnLetters() {
  static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  unsigned char drawn[kDrawnLetters] = {};
  for (std::size_t got = 0; got < sizeof drawn;) {
    const ssize_t n = ::getrandom(drawn + got, sizeof drawn - got, 0);
    if (n > 0)
      got += static_cast<std::size_t>(n);
    else if (errno != EINTR)
      break;
  }
  std::string letters;
  for (unsigned char c : drawn)
    letters += kLetters[c % (sizeof kLetters - 1)];
  return letters;
}

namespace {

std::mutex gNotesMutex;

std::string &NotesFolder() {
  static std::string folder;
  return folder;
}

} // namespace

void NoteTemporariesIn(const std::string &folder) {
  std::lock_guard lock(gNotesMutex);
  NotesFolder() = folder;
  if (!folder.empty()) {
    std::error_code ignored;
    fs::create_directories(folder, ignored);
  }
}

// A note is a symbolic link in the notes folder, named at random, to the temporary's path.
std::string NoteTemporary(const std::string &temporary) {
  std::string folder;
  {
    std::lock_guard lock(gNotesMutex);
    folder = NotesFolder();
  }
  if (folder.empty() || temporary.empty())
    return {};
  std::error_code error;
  const fs::path absolute = fs::absolute(temporary, error);
  for (int attempt = 0; attempt < 10; ++attempt) {
    const std::string note = (fs::path(folder) / ("replacing-" + DrawnLetters() + DrawnLetters())).string();
    if (::symlink(absolute.c_str(), note.c_str()) == 0)
      return note;
    if (errno != EEXIST)
      break;
  }
  return {};
}

void ForgetNote(const std::string &note) {
  if (!note.empty())
    ::unlink(note.c_str());
}

std::vector<KeptLeftover> SettleNotedLeftovers(const std::string &folder) {
  std::vector<KeptLeftover> kept;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::error_code ignored;
    if (!fs::is_symlink(it->symlink_status(ignored)))
      continue;
    const fs::path temporary = fs::read_symlink(it->path(), ignored);
    Kind kind = Kind::Part;
    std::string fileName;
    if (ignored || !IsTemporaryName(temporary.filename().string(), kind, fileName)) {
      fs::remove(it->path(), ignored);
      continue;
    }
    // A temporary whose writer still runs stays, and so does its note.
    const int lock = ::open(temporary.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    const bool running = lock >= 0 && ::flock(lock, LOCK_EX | LOCK_NB) != 0;
    if (lock >= 0)
      ::close(lock);
    if (running)
      continue;
    std::vector<KeptLeftover> left = SettleLeftoversOf((temporary.parent_path() / fileName).string());
    // The note goes once its temporary is gone and no complete content it became is kept.
    if (left.empty() && !fs::exists(fs::symlink_status(temporary, ignored)))
      fs::remove(it->path(), ignored);
    for (KeptLeftover &leftover : left)
      kept.push_back(std::move(leftover));
  }
  return kept;
}

std::vector<KeptLeftover> SettleLeftovers(const std::string &folder) {
  return Settle(
      folder, [](const std::string &) { return true; }, false);
}

std::vector<KeptLeftover> SettleLeftoversOf(const std::string &target) {
  const fs::path file(target);
  const std::string name = file.filename().string();
  return Settle(
      file.parent_path(), [&](const std::string &fileName) { return fileName == name; }, false);
}

void RemoveLeftoversOf(const std::string &target) {
  const fs::path file(target);
  const std::string name = file.filename().string();
  Settle(
      file.parent_path(), [&](const std::string &fileName) { return fileName == name; }, true);
}

std::string KeptLeftoversMessage(const std::vector<KeptLeftover> &kept) {
  std::string message;
  for (const KeptLeftover &leftover : kept)
    message += (message.empty() ? "" : "\n") + std::string("A save of ") + leftover.target +
               " was broken off, and the file may be incomplete. Its complete new content is kept in " +
               leftover.whole + " (it could not be put back: " + leftover.reason + ").";
  return message;
}

CopyInResult CopyIn(const std::string &from, const std::string &target) {
  CopyInResult result;
  const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  const int out = in < 0 ? -1 : ::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  struct stat source {};
  struct stat destination {};
  bool ok = in >= 0 && out >= 0 && ::fstat(in, &source) == 0 && ::fstat(out, &destination) == 0;
  int error = ok ? 0 : errno;
  if (ok && !S_ISREG(destination.st_mode)) {
    ok = false;
    error = EINVAL;
  }
  const off_t size = source.st_size;
  if (ok && size > 0 && ::fallocate(out, FALLOC_FL_KEEP_SIZE, 0, size) != 0 && errno != EOPNOTSUPP &&
      errno != ENOSYS) {
    ok = false;
    error = errno;
  }
  result.started = ok;
  std::vector<char> block(ok ? kCopyBlock : 0);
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
  result.ok = ok;
  result.error = ok ? 0 : error;
  return result;
}

} // namespace vbrt
