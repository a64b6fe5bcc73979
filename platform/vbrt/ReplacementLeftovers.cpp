#include "platform/vbrt/ReplacementLeftovers.h"

#include "platform/vbrt/FileReplacement.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace vbrt {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kCopyBlock = 1 << 20;
constexpr std::size_t kDrawnLetters = 6;
// A record is a few numbers: anything longer is none.
constexpr std::size_t kLongestRecord = 200;
// A note, and a note still being made (not yet complete, and not yet locked).
constexpr const char *kNoteName = "replacing-";
constexpr const char *kMakingName = "making-";

constexpr const char *kNotRecorded = "what the file held when the save was broken off is not known";
constexpr const char *kReplacedSince = "another file has taken its name since";
constexpr const char *kWrittenSince = "the file has been written since";
// What SQLite makes beside a database it writes, by the names it adds to the database's.
constexpr std::string_view kCompanionSuffixes[] = {"-journal", "-wal", "-shm"};

enum class Kind { Part, Whole };

struct TemporaryName {
  Kind kind = Kind::Part;
  std::string fileName; // the name of the file it is a temporary of
  std::string letters;  // its six letters or digits
};

// Whether `name` is the name of a temporary: "." + the file's name + a mark + six letters
// or digits.
std::optional<TemporaryName> ParseTemporaryName(const std::string &name) {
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
    return TemporaryName{markKind, name.substr(1, at - 1), name.substr(name.size() - kDrawnLetters)};
  }
  return std::nullopt;
}

std::string NameOfTemporary(const std::string &fileName, Kind kind, const std::string &letters) {
  return "." + fileName + (kind == Kind::Part ? kPartMark : kWholeMark) + letters;
}

// Opens and locks the temporary (or note) when no running writer holds it: the descriptor
// that holds the lock, or -1 (a writer runs, or it is no plain file, or it went meanwhile).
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

// Whether a running writer holds the temporary at `path` (it is there, and locked).
bool HeldByARunningWriter(const fs::path &path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0)
    return false;
  const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
  ::close(fd);
  return held;
}

// Whether the writer of the temporary `name` in `folder` still runs: a writer's part becomes the
// whole of the same letters before its copy into a hard-linked file begins, so either of them
// held means that it runs.
bool ItsWriterRuns(const fs::path &folder, const TemporaryName &name) {
  return HeldByARunningWriter(folder / NameOfTemporary(name.fileName, Kind::Part, name.letters)) ||
         HeldByARunningWriter(folder / NameOfTemporary(name.fileName, Kind::Whole, name.letters));
}

// The part whose companion `name` is: the files SQLite makes beside a database it writes (its
// journal, its log and the log's index), when a writer's part is that database.
std::optional<TemporaryName> PartOfCompanion(const std::string &name) {
  for (const std::string_view suffix : kCompanionSuffixes) {
    if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
      continue;
    std::optional<TemporaryName> part = ParseTemporaryName(name.substr(0, name.size() - suffix.size()));
    return part && part->kind == Kind::Part ? part : std::nullopt;
  }
  return std::nullopt;
}

// A companion of a part (PartOfCompanion) serves nothing once the part's writer has ended (the
// part goes, or became the file): it goes then, a plain file only.
void RemoveCompanionOfAnEndedWriter(const fs::path &companion, const TemporaryName &part) {
  struct stat st {};
  if (!ItsWriterRuns(companion.parent_path(), part) && ::lstat(companion.c_str(), &st) == 0 &&
      S_ISREG(st.st_mode))
    ::unlink(companion.c_str());
}

bool ReadAllAt(int fd, char *into, std::size_t count, off_t at) {
  while (count > 0) {
    const ssize_t n = ::pread(fd, into, count, at);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      return false;
    into += n;
    count -= static_cast<std::size_t>(n);
    at += n;
  }
  return true;
}

// Whether the first `size` bytes of the two open files are the same.
bool SameBytes(int one, int other, off_t size) {
  std::vector<char> a(kCopyBlock), b(kCopyBlock);
  for (off_t at = 0; at < size;) {
    const auto count = static_cast<std::size_t>(std::min<off_t>(size - at, kCopyBlock));
    if (!ReadAllAt(one, a.data(), count, at) || !ReadAllAt(other, b.data(), count, at) ||
        std::memcmp(a.data(), b.data(), count) != 0)
      return false;
    at += static_cast<off_t>(count);
  }
  return true;
}

// --- the record of a copy into a file (kCopyRecord) -------------------------------------------

// What the file a complete content is copied into holds: the file (its device and inode), and
// either its state before a byte of it changed (`untouched`: its size and the times of its last
// change), or that it holds the first `low` to `high` bytes of the content and nothing else.
struct CopyRecord {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  bool untouched = true;
  std::int64_t size = 0;
  std::array<std::int64_t, 4> times{}; // modified, status changed: seconds and nanoseconds
  std::int64_t low = 0;
  std::int64_t high = 0;
};

std::array<std::int64_t, 4> TimesOf(const struct stat &st) {
  return {st.st_mtim.tv_sec, st.st_mtim.tv_nsec, st.st_ctim.tv_sec, st.st_ctim.tv_nsec};
}

bool SameState(const struct stat &a, const struct stat &b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size && TimesOf(a) == TimesOf(b);
}

CopyRecord UntouchedRecord(const struct stat &file) {
  CopyRecord record;
  record.device = file.st_dev;
  record.inode = file.st_ino;
  record.size = file.st_size;
  record.times = TimesOf(file);
  return record;
}

CopyRecord CopyingRecord(const struct stat &file, off_t low, off_t high) {
  CopyRecord record;
  record.device = file.st_dev;
  record.inode = file.st_ino;
  record.untouched = false;
  record.low = low;
  record.high = high;
  return record;
}

// "u device inode size seconds nanoseconds seconds nanoseconds", or "c device inode low high".
std::string RecordText(const CopyRecord &record) {
  std::string text = std::string(record.untouched ? "u " : "c ") + std::to_string(record.device) + " " +
                     std::to_string(record.inode);
  const auto add = [&](std::int64_t number) { text += " " + std::to_string(number); };
  if (record.untouched) {
    add(record.size);
    for (std::int64_t time : record.times)
      add(time);
  } else {
    add(record.low);
    add(record.high);
  }
  return text;
}

template <typename Number> bool ParseNumber(std::string_view field, Number &number) {
  const char *end = field.data() + field.size();
  const auto [stop, error] = std::from_chars(field.data(), end, number);
  return !field.empty() && error == std::errc() && stop == end;
}

// The record a text says, checked field by field; none for anything else.
std::optional<CopyRecord> ParseRecord(std::string_view text) {
  std::vector<std::string_view> fields;
  for (std::size_t at = 0; at <= text.size() && fields.size() <= 8;) {
    const std::size_t space = std::min(text.find(' ', at), text.size());
    fields.push_back(text.substr(at, space - at));
    at = space + 1;
  }
  CopyRecord record;
  if (fields.size() < 3 || !ParseNumber(fields[1], record.device) || !ParseNumber(fields[2], record.inode))
    return std::nullopt;
  record.untouched = fields[0] == "u";
  if (record.untouched) {
    if (fields.size() != 8 || !ParseNumber(fields[3], record.size) || record.size < 0)
      return std::nullopt;
    for (std::size_t i = 0; i < record.times.size(); ++i)
      if (!ParseNumber(fields[4 + i], record.times[i]) ||
          (i % 2 == 1 && (record.times[i] < 0 || record.times[i] >= 1000000000)))
        return std::nullopt;
    return record;
  }
  if (fields[0] != "c" || fields.size() != 5 || !ParseNumber(fields[3], record.low) ||
      !ParseNumber(fields[4], record.high) || record.low < 0 || record.high < record.low)
    return std::nullopt;
  return record;
}

std::optional<CopyRecord> ReadCopyRecord(int fd) {
  char text[kLongestRecord];
  const ssize_t length = ::fgetxattr(fd, kCopyRecord, text, sizeof text);
  if (length <= 0) // none, unreadable, or longer than any record
    return std::nullopt;
  return ParseRecord(std::string_view(text, static_cast<std::size_t>(length)));
}

void WriteCopyRecord(int fd, const CopyRecord &record) {
  const std::string text = RecordText(record);
  // A record that cannot be kept up goes: without one the content is kept, never put back.
  if (::fsetxattr(fd, kCopyRecord, text.data(), text.size(), 0) != 0)
    ::fremovexattr(fd, kCopyRecord);
}

// The file a settling was asked about (SettleLeftoversOf): the name it was given and the file
// that name leads to.
struct AskedFile {
  std::string path;
  struct stat st {};
};

// Whether `name` leads to the file `file` now.
bool NameLeadsTo(const std::string &name, const struct stat &file) {
  struct stat st {};
  return ::lstat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_dev == file.st_dev &&
         st.st_ino == file.st_ino;
}

// Whether the complete content open as `whole`, kept for the file named `ownTarget`, is one of
// the file `file`: its record names the file or, where nothing could record it (a file system
// without user extended attributes), its own file's name leads to the file now.
bool IsContentOf(int whole, const std::string &ownTarget, const struct stat &file) {
  if (const std::optional<CopyRecord> record = ReadCopyRecord(whole))
    return record->device == file.st_dev && record->inode == file.st_ino;
  return NameLeadsTo(ownTarget, file);
}

// The name a complete content of the asked file goes back under: its own file's name while that
// still leads to the file, otherwise the name the file was asked for by.
std::string NameToPutBackUnder(const std::string &ownTarget, const AskedFile &file) {
  return NameLeadsTo(ownTarget, file.st) ? ownTarget : file.path;
}

// Whether the file (open as `file`, in the state `st`) holds what the broken-off copy of the
// content open as `whole` left in it: the state it had before the copy, the nothing the copy's
// cut left, or the first bytes of the content, as many as the copy had come to.
bool HoldsWhatTheCopyLeft(const CopyRecord &record, int whole, int file, const struct stat &st) {
  if (record.untouched)
    return st.st_size == 0 || (st.st_size == record.size && TimesOf(st) == record.times);
  struct stat content {};
  return ::fstat(whole, &content) == 0 && record.high <= content.st_size && record.low <= st.st_size &&
         st.st_size <= record.high && SameBytes(whole, file, st.st_size);
}

// Why the complete content (open as `whole`) may not go back into the file open as `file`;
// empty when the file is as the copy recorded on it left it.
std::string WhyNotAsLeft(const CopyRecord &record, int whole, int file) {
  struct stat before {};
  struct stat after {};
  if (::fstat(file, &before) != 0)
    return std::strerror(errno);
  if (!S_ISREG(before.st_mode))
    return "it is no longer a plain file";
  if (before.st_dev != record.device || before.st_ino != record.inode)
    return kReplacedSince;
  // Nothing may write the file while it is compared.
  if (!HoldsWhatTheCopyLeft(record, whole, file, before) || ::fstat(file, &after) != 0 ||
      !SameState(before, after))
    return kWrittenSince;
  return {};
}

// Copies the complete content open as `whole` into the file open as `file` (PrepareCopyIn,
// then CopyIn) and closes the file; the error of a failure is never 0.
CopyInResult CopyInAndClose(int whole, int file) {
  CopyInResult copied;
  if (PrepareCopyIn(whole, file))
    copied = CopyIn(whole, file);
  else
    copied.error = errno;
  if (::close(file) != 0 && copied.ok) {
    copied.ok = false;
    copied.error = errno;
  }
  if (!copied.ok && copied.error == 0)
    copied.error = EIO;
  return copied;
}

// Why the complete content `whole` (open as `wholeFd`) cannot go into `target`, empty once it
// went in (and is gone).
std::string PutBack(int wholeFd, const std::string &whole, const std::string &target) {
  struct stat st {};
  if (::lstat(target.c_str(), &st) != 0)
    return "the file is no longer there";
  if (!S_ISREG(st.st_mode))
    return "it is no longer a plain file";
  const std::optional<CopyRecord> record = ReadCopyRecord(wholeFd);
  if (!record)
    return kNotRecorded;
  const int file = ::open(target.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (file < 0)
    return std::strerror(errno);
  if (std::string reason = WhyNotAsLeft(*record, wholeFd, file); !reason.empty()) {
    ::close(file);
    return reason;
  }
  if (const CopyInResult copied = CopyInAndClose(wholeFd, file); !copied.ok)
    return std::strerror(copied.error);
  ::unlink(whole.c_str());
  return {};
}

// Settles the temporary `path` of the file `target`, its ended writer's lock held as `lock`;
// with `fileIsWhole` it goes whatever it is.
void SettleTemporary(const std::string &path, Kind kind, int lock, const std::string &target,
                     bool fileIsWhole, std::vector<KeptLeftover> &kept) {
  if (kind == Kind::Part || fileIsWhole) {
    ::unlink(path.c_str());
    return;
  }
  if (std::string reason = PutBack(lock, path, target); !reason.empty())
    kept.push_back({path, target, std::move(reason)});
}

// Settles the temporaries in `folder` of the files whose names `belongs` accepts, with what
// SQLite made beside their parts, and, given a `file`, the complete contents of any name that
// are of it (IsContentOf); with `fileIsWhole` every one of them goes, a complete content too.
std::vector<KeptLeftover> Settle(const fs::path &folder,
                                 const std::function<bool(const std::string &)> &belongs, bool fileIsWhole,
                                 const AskedFile *file = nullptr) {
  std::vector<KeptLeftover> kept;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string entry = it->path().filename().string();
    if (const std::optional<TemporaryName> part = PartOfCompanion(entry)) {
      if (belongs(part->fileName))
        RemoveCompanionOfAnEndedWriter(it->path(), *part);
      continue;
    }
    const std::optional<TemporaryName> name = ParseTemporaryName(entry);
    if (!name)
      continue;
    const bool byName = belongs(name->fileName);
    if (!byName && (file == nullptr || name->kind != Kind::Whole))
      continue;
    const std::string path = it->path().string();
    const int lock = LockIfItsWriterEnded(path);
    if (lock < 0)
      continue;
    const std::string own = (folder / name->fileName).string();
    if (byName)
      SettleTemporary(path, name->kind, lock, own, fileIsWhole, kept);
    else if (IsContentOf(lock, own, file->st))
      SettleTemporary(path, Kind::Whole, lock, NameToPutBackUnder(own, *file), fileIsWhole, kept);
    ::close(lock);
  }
  return kept;
}

// --- notes ----------------------------------------------------------------------------------

std::mutex gNotesMutex;

std::string &NotesFolder() {
  static std::string folder;
  return folder;
}

std::string CurrentNotesFolder() {
  std::lock_guard lock(gNotesMutex);
  return NotesFolder();
}

// The temporary a note of this program (open as `fd`) names: an absolute path, of no more than
// a path's length.
std::optional<fs::path> NoteText(int fd) {
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 0 || st.st_size >= PATH_MAX)
    return std::nullopt;
  std::string text(static_cast<std::size_t>(st.st_size), '\0');
  if (!ReadAllAt(fd, text.data(), text.size(), 0) || text.find('\0') != std::string::npos || text[0] != '/')
    return std::nullopt;
  return fs::path(text);
}

// The temporary the note at `note` names, a note of this program or of an earlier version (a
// symbolic link to the temporary).
std::optional<fs::path> NotedTemporary(const fs::path &note) {
  std::error_code error;
  if (fs::is_symlink(fs::symlink_status(note, error))) {
    fs::path temporary = fs::read_symlink(note, error);
    return error ? std::nullopt : std::optional<fs::path>(temporary);
  }
  const int fd = ::open(note.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0)
    return std::nullopt;
  std::optional<fs::path> temporary = NoteText(fd);
  ::close(fd);
  return temporary;
}

bool IsNamed(const fs::path &entry, const char *start) {
  return entry.filename().string().rfind(start, 0) == 0;
}

// Settles the complete contents of `file` (IsContentOf) that notes lead to, outside `folder`
// (which is settled already).
void SettleNotedWholesOf(const AskedFile &file, const fs::path &folder, bool fileIsWhole,
                         std::vector<KeptLeftover> &kept) {
  const std::string notes = CurrentNotesFolder();
  if (notes.empty())
    return;
  std::error_code error;
  for (fs::directory_iterator it(notes, error), end; !error && it != end; it.increment(error)) {
    const std::optional<fs::path> temporary =
        IsNamed(it->path(), kNoteName) ? NotedTemporary(it->path()) : std::nullopt;
    const std::optional<TemporaryName> name =
        temporary ? ParseTemporaryName(temporary->filename().string()) : std::nullopt;
    if (!name || temporary->parent_path().lexically_normal() == folder.lexically_normal())
      continue;
    const fs::path whole =
        temporary->parent_path() / NameOfTemporary(name->fileName, Kind::Whole, name->letters);
    const int lock = LockIfItsWriterEnded(whole.string());
    if (lock < 0)
      continue;
    const std::string own = (temporary->parent_path() / name->fileName).string();
    if (IsContentOf(lock, own, file.st))
      SettleTemporary(whole.string(), Kind::Whole, lock, NameToPutBackUnder(own, file), fileIsWhole, kept);
    ::close(lock);
  }
}

// Settles the note at `note`, adding what had to be kept to `kept`.
void SettleNote(const fs::path &note, std::vector<KeptLeftover> &kept) {
  std::error_code ignored;
  // A note of this program is held by its writer while it runs; one of an earlier version is
  // known by its writer's temporaries.
  const bool link = fs::is_symlink(fs::symlink_status(note, ignored));
  const int lock = link ? -1 : LockIfItsWriterEnded(note.string());
  if (!link && lock < 0)
    return;
  const std::optional<fs::path> temporary = link ? NotedTemporary(note) : NoteText(lock);
  const std::optional<TemporaryName> name =
      temporary ? ParseTemporaryName(temporary->filename().string()) : std::nullopt;
  if (!name) {
    fs::remove(note, ignored); // it names nothing a writer makes
  } else {
    const fs::path folder = temporary->parent_path();
    const fs::path part = folder / NameOfTemporary(name->fileName, Kind::Part, name->letters);
    const fs::path whole = folder / NameOfTemporary(name->fileName, Kind::Whole, name->letters);
    if (!link || !ItsWriterRuns(folder, *name)) {
      std::vector<KeptLeftover> left = SettleLeftoversOf((folder / name->fileName).string());
      // The note goes once its temporaries are gone and nothing it led to is kept.
      if (left.empty() && !fs::exists(fs::symlink_status(part, ignored)) &&
          !fs::exists(fs::symlink_status(whole, ignored)))
        fs::remove(note, ignored);
      // Each note of the file (one for each broken-off save) leads to all of its contents.
      AddEachOnce(kept, std::move(left));
    }
  }
  if (lock >= 0)
    ::close(lock);
}

// Removes the notes that writers ended before they were done making (they name nothing yet),
// unless a writer is making one now (NoteTemporary).
void ClearUnfinishedNotes(const std::string &folder) {
  const int making = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (making < 0)
    return;
  std::error_code error;
  if (::flock(making, LOCK_EX | LOCK_NB) == 0)
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
      if (const int lock = IsNamed(it->path(), kMakingName) ? LockIfItsWriterEnded(it->path().string()) : -1;
          lock >= 0) {
        ::unlink(it->path().c_str());
        ::close(lock);
      }
  ::close(making);
}

// The put-back of PutKeptContentInPlace with the complete content open and locked as `whole`
// and its file open as `file` (closed here).
KeptContentPutBack CopyAsideAndPutIn(int whole, int file, const KeptLeftover &kept,
                                     const std::string &keepFileAs) {
  KeptContentPutBack result;
  struct stat before {};
  struct stat after {};
  const bool known = ::fstat(file, &before) == 0;
  if (!known || !S_ISREG(before.st_mode)) {
    result.error = known ? "it is no longer a plain file" : std::strerror(errno);
    ::close(file);
    return result;
  }
  if (!ReplaceWithCopyOf(file, kept.target, keepFileAs, result.error)) {
    ::close(file);
    return result;
  }
  // The copy beside it holds what the file holds only while nothing writes the file.
  if (::fstat(file, &after) != 0 || !SameState(before, after)) {
    ::unlink(keepFileAs.c_str());
    ::close(file);
    result.error = kWrittenSince;
    return result;
  }
  const CopyInResult copied = CopyInAndClose(whole, file);
  if (!copied.ok) {
    result.fileChanged = copied.started;
    if (!copied.started)
      ::unlink(keepFileAs.c_str()); // the file is as it was
    result.error = std::strerror(copied.error);
    return result;
  }
  result.done = true;
  return result;
}

std::vector<KeptLeftover> SettleLeftoversOfFile(const std::string &target, bool fileIsWhole) {
  const fs::path folder = fs::path(target).parent_path();
  const std::string name = fs::path(target).filename().string();
  AskedFile file{target};
  const bool there = ::lstat(target.c_str(), &file.st) == 0 && S_ISREG(file.st.st_mode);
  std::vector<KeptLeftover> kept = Settle(
      folder, [&](const std::string &fileName) { return fileName == name; }, fileIsWhole,
      there ? &file : nullptr);
  if (there)
    SettleNotedWholesOf(file, folder, fileIsWhole, kept);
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

void NoteTemporariesIn(const std::string &folder) {
  std::lock_guard lock(gNotesMutex);
  NotesFolder() = folder;
  if (!folder.empty()) {
    std::error_code ignored;
    fs::create_directories(folder, ignored);
  }
}

// A note is a file in the notes folder, named at random, that holds the temporary's path. It
// is made under another name, locked and complete before it takes a note's name, so that no
// start ever sees the note of a running writer unlocked; and while it is made the notes folder
// is held shared, so that no start clears it as a note whose writer ended before it was done.
TemporaryNote NoteTemporary(const std::string &temporary) {
  const std::string folder = CurrentNotesFolder();
  if (folder.empty() || temporary.empty())
    return {};
  std::error_code error;
  const std::string absolute = fs::absolute(temporary, error).string();
  if (error || absolute.size() >= PATH_MAX)
    return {};
  const int making = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (making < 0 || ::flock(making, LOCK_SH) != 0) {
    if (making >= 0)
      ::close(making);
    return {};
  }
  TemporaryNote note;
  for (int attempt = 0; attempt < 10 && note.lock < 0; ++attempt) {
    const std::string letters = DrawnLetters() + DrawnLetters();
    const std::string made = (fs::path(folder) / (kMakingName + letters)).string();
    const int fd = ::open(made.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0 && errno == EEXIST)
      continue;
    if (fd < 0)
      break;
    const std::string path = (fs::path(folder) / (kNoteName + letters)).string();
    if (::flock(fd, LOCK_EX) == 0 && WriteAllAt(fd, absolute, 0) &&
        ::renameat2(AT_FDCWD, made.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0) {
      note = {path, fd};
    } else {
      ::unlink(made.c_str()); // the name is taken, or the disk full: another, or none
      ::close(fd);
    }
  }
  ::close(making);
  return note;
}

void ForgetNote(TemporaryNote &note) {
  if (!note.path.empty())
    ::unlink(note.path.c_str());
  LeaveNote(note);
}

void LeaveNote(TemporaryNote &note) {
  if (note.lock >= 0)
    ::close(note.lock);
  note = {};
}

std::vector<KeptLeftover> SettleNotedLeftovers(const std::string &folder) {
  std::vector<KeptLeftover> kept;
  bool unfinished = false;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (IsNamed(it->path(), kNoteName))
      SettleNote(it->path(), kept);
    unfinished = unfinished || IsNamed(it->path(), kMakingName);
  }
  if (unfinished)
    ClearUnfinishedNotes(folder);
  return kept;
}

std::vector<KeptLeftover> SettleLeftovers(const std::string &folder) {
  return Settle(
      folder, [](const std::string &) { return true; }, false);
}

std::vector<KeptLeftover> SettleLeftoversOf(const std::string &target) {
  return SettleLeftoversOfFile(target, false);
}

void RemoveLeftoversOf(const std::string &target) {
  SettleLeftoversOfFile(target, true);
}

namespace {

std::string KeptContentSentence(const KeptLeftover &leftover, const std::string &why) {
  return "A save of " + leftover.target +
         " was broken off, and the file may be incomplete. Its complete new content is kept in " +
         leftover.whole + " (" + why + ").";
}

} // namespace

std::string KeptLeftoversMessage(const std::vector<KeptLeftover> &kept) {
  std::string message;
  for (const KeptLeftover &leftover : kept)
    message += (message.empty() ? "" : "\n") +
               KeptContentSentence(leftover, "it could not be put back: " + leftover.reason);
  return message;
}

std::string KeptContentToOffer(const KeptLeftover &kept) {
  return KeptContentSentence(kept, kept.reason);
}

void AddEachOnce(std::vector<KeptLeftover> &kept, std::vector<KeptLeftover> more) {
  for (KeptLeftover &leftover : more) {
    const bool named = std::any_of(kept.begin(), kept.end(), [&](const KeptLeftover &seen) {
      std::error_code error;
      return seen.whole == leftover.whole || fs::equivalent(seen.whole, leftover.whole, error);
    });
    if (!named)
      kept.push_back(std::move(leftover));
  }
}

KeptContentPutBack PutKeptContentInPlace(const KeptLeftover &kept, const std::string &keepFileAs) {
  KeptContentPutBack result;
  struct stat taken {};
  if (::lstat(keepFileAs.c_str(), &taken) == 0) {
    result.error = "another file is named " + keepFileAs;
    return result;
  }
  const int whole = LockIfItsWriterEnded(kept.whole);
  if (whole < 0) {
    result.error = "the complete content is no longer there, or a save is using it";
    return result;
  }
  const int file = ::open(kept.target.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (file < 0)
    result.error = std::strerror(errno);
  else
    result = CopyAsideAndPutIn(whole, file, kept, keepFileAs);
  if (result.done)
    ::unlink(kept.whole.c_str());
  ::close(whole);
  if (result.done)
    RemoveLeftoversOf(kept.target);
  return result;
}

bool PrepareCopyIn(int from, int into) {
  struct stat source {};
  struct stat file {};
  if (::fstat(from, &source) != 0 || ::fstat(into, &file) != 0)
    return false;
  if (!S_ISREG(file.st_mode)) {
    errno = EINVAL;
    return false;
  }
  if (source.st_size > 0 && ::fallocate(into, FALLOC_FL_KEEP_SIZE, 0, source.st_size) != 0 &&
      errno != EOPNOTSUPP && errno != ENOSYS)
    return false;
  // The state of the file before a byte of it changes (the reservation has changed its times).
  if (::fstat(into, &file) != 0)
    return false;
  WriteCopyRecord(from, UntouchedRecord(file));
  return true;
}

CopyInResult CopyIn(int from, int into) {
  CopyInResult result;
  struct stat source {};
  struct stat file {};
  if (::fstat(from, &source) != 0 || ::fstat(into, &file) != 0) {
    result.error = errno;
    return result;
  }
  const off_t size = source.st_size;
  const auto record = [&](off_t copied) {
    WriteCopyRecord(from, CopyingRecord(file, copied, std::min<off_t>(size, copied + kCopyBlock)));
  };
  result.started = true;
  // The file is cut to nothing first, so that it only ever holds the first bytes of the new
  // content (never new bytes before old ones): what a broken-off copy left is known by them.
  bool ok = ::ftruncate(into, 0) == 0;
  int error = ok ? 0 : errno;
  if (ok)
    record(0);
  // The room reserved went with the old bytes, which freed at least as much: it is taken again.
  if (ok && size > 0 && ::fallocate(into, FALLOC_FL_KEEP_SIZE, 0, size) != 0 && errno != EOPNOTSUPP &&
      errno != ENOSYS) {
    ok = false;
    error = errno;
  }
  std::vector<char> block(ok ? kCopyBlock : 0);
  for (off_t at = 0; ok && at < size;) {
    const ssize_t got = ::pread(from, block.data(), block.size(), at);
    if (got < 0 && errno == EINTR)
      continue;
    ok = got > 0 && WriteAllAt(into, std::string_view(block.data(), static_cast<std::size_t>(got)), at);
    error = got == 0 ? EIO : errno;
    at += got > 0 ? got : 0;
    if (ok)
      record(at);
  }
  if (ok && (::ftruncate(into, size) != 0 || ::fsync(into) != 0)) {
    ok = false;
    error = errno;
  }
  result.ok = ok;
  result.error = ok ? 0 : error;
  return result;
}

} // namespace vbrt
