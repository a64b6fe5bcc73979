#include "main/project/ProjectFileRecord.h"

#include "main/project/ProjectFileErrors.h"
#include "platform/vbrt/RtError.h"

#include <QDateTime>

// The fingerprint is no security function: SHA-256 is computed directly, without the setup of
// OpenSSL's providers and configuration (which its first use would otherwise pay, about as long
// as hashing a project file of some megabytes takes).
#ifndef OPENSSL_SUPPRESS_DEPRECATED
#define OPENSSL_SUPPRESS_DEPRECATED
#endif
#include <openssl/sha.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace projectfile {

namespace {

namespace fs = std::filesystem;

constexpr size_t kChunk = 1 << 17;
// A record is a few lines; anything longer is not one.
constexpr std::streamsize kLongestRecord = 1 << 16;

std::int64_t ModifiedNs(const struct stat &st) {
  return static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

// SHA-256 of what is added, in hexadecimal.
class Sha256 {
public:
  Sha256() { SHA256_Init(&mContext); }
  void Add(const char *data, size_t size) { SHA256_Update(&mContext, data, size); }
  std::string Hex() {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256_Final(digest, &mContext);
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char byte : digest)
      hex += {digits[byte >> 4], digits[byte & 15]};
    return hex;
  }

private:
  SHA256_CTX mContext;
};

// Another plain file read alongside a file, and whether it has held the same bytes so far.
struct ComparedFile {
  explicit ComparedFile(const std::string &path)
      : fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)) {
    struct stat st {};
    same = fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  }
  ~ComparedFile() {
    if (fd >= 0)
      ::close(fd);
  }
  ComparedFile(const ComparedFile &) = delete;
  ComparedFile &operator=(const ComparedFile &) = delete;
  int fd;
  bool same = false;
  std::vector<char> buffer;
  void Compare(const char *data, size_t size, off_t at) {
    buffer.resize(size);
    for (size_t got = 0; same && got < size;) {
      const ssize_t n = ::pread(fd, buffer.data() + got, size - got, at + static_cast<off_t>(got));
      if (n < 0 && errno == EINTR)
        continue;
      same = n > 0;
      got += n > 0 ? static_cast<size_t>(n) : 0;
    }
    same = same && std::memcmp(buffer.data(), data, size) == 0;
  }
  // The other file ends where the hashed one does.
  void End(off_t at) {
    char byte = 0;
    ssize_t n = 0;
    do
      n = ::pread(fd, &byte, 1, at);
    while (n < 0 && errno == EINTR);
    same = same && n == 0;
  }
};

// Reads the whole descriptor from its start into the hash when there is one, into `out` when it
// is not -1, and compares it with `compared` when there is one; the number of bytes read, or -1
// (errno set) on a failed read or write. Read for the comparison alone, it stops at the first
// difference.
long long HashAndCopy(int in, int out, Sha256 *hash, ComparedFile *compared = nullptr) {
  std::vector<char> buffer(kChunk);
  long long total = 0;
  for (off_t at = 0;;) {
    const ssize_t got = ::pread(in, buffer.data(), buffer.size(), at);
    if (got < 0 && errno == EINTR)
      continue;
    if (got < 0)
      return -1;
    if (got == 0) {
      if (compared && compared->same)
        compared->End(at);
      return total;
    }
    if (hash)
      hash->Add(buffer.data(), static_cast<size_t>(got));
    if (compared && compared->same)
      compared->Compare(buffer.data(), static_cast<size_t>(got), at);
    if (!hash && out < 0 && !(compared && compared->same))
      return total + got;
    for (ssize_t written = 0; out >= 0 && written < got;) {
      const ssize_t n = ::write(out, buffer.data() + written, static_cast<size_t>(got - written));
      if (n < 0 && errno == EINTR)
        continue;
      if (n <= 0)
        return -1;
      written += n;
    }
    at += got;
    total += got;
  }
}

// '%', line ends and other control characters are written as "%hh", so that a path of any
// characters takes one line.
std::string Encoded(const std::string &text) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  for (unsigned char c : text)
    if (c == '%' || c < 0x20 || c == 0x7f)
      out += {'%', digits[c >> 4], digits[c & 15]};
    else
      out += static_cast<char>(c);
  return out;
}

std::optional<std::string> Decoded(const std::string &text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    if (i + 2 >= text.size() || !std::isxdigit(static_cast<unsigned char>(text[i + 1])) ||
        !std::isxdigit(static_cast<unsigned char>(text[i + 2])))
      return std::nullopt;
    out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
    i += 2;
  }
  return out;
}

std::optional<long long> WholeNumber(const std::string &text) {
  if (text.empty() || text.size() > 19 || text.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  return std::stoll(text);
}

struct ProjectFileNoted {
  std::string projectFile;
  Fingerprint fingerprint;
  std::optional<Fingerprint> savedBeforeTheRecovery;
  FileSinceTheWork since = FileSinceTheWork::Unchanged; // what that file was to the recovered work
};

std::optional<ProjectFileNoted> &Noted() {
  static std::optional<ProjectFileNoted> noted;
  return noted;
}

const char *const kRecordHead = "KOVA working copy";

// The note beside a working copy that a save of the project as it was opened is under way: the
// working copy's content hash its record gives for that open, and the project file.
std::string AsOpenedNote(const std::string &workingCopy) {
  return workingCopy + ".asopened";
}

} // namespace

Fingerprint FingerprintOfDescriptor(int fd) {
  Fingerprint print;
  struct stat st {};
  if (::fstat(fd, &st) != 0)
    return print;
  Sha256 hash;
  if (HashAndCopy(fd, -1, &hash) < 0)
    vbrt::RaiseFileError(errno, "the KOVA file");
  print.exists = true;
  print.size = static_cast<std::uintmax_t>(st.st_size);
  print.modified = ModifiedNs(st);
  print.hash = hash.Hex();
  return print;
}

Fingerprint FingerprintOf(const std::string &path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0)
    return {};
  struct stat st {};
  Fingerprint print;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode))
    print = FingerprintOfDescriptor(fd);
  ::close(fd);
  return print;
}

bool SameBytes(const std::string &path, const std::string &other) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0)
    return false;
  struct stat st {};
  ComparedFile compared(other);
  const bool read = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && HashAndCopy(fd, -1, nullptr, &compared) >= 0;
  ::close(fd);
  return read && compared.same;
}

bool ContentDiffers(const Fingerprint &a, const Fingerprint &b) {
  return a.exists != b.exists || a.size != b.size || a.hash != b.hash;
}

Fingerprint CopyFileWithFingerprint(const std::string &from, const std::string &to) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (in < 0)
      vbrt::RaiseFileError(errno, from);
    struct stat before {};
    struct stat after {};
    if (::fstat(in, &before) != 0 || !S_ISREG(before.st_mode)) {
      ::close(in);
      vbrt::Raise(75, "Path/File access error (" + from + " is not a plain file)");
    }
    const int out = ::open(to.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOFOLLOW);
    if (out < 0) {
      const int error = errno;
      ::close(in);
      vbrt::RaiseFileError(error, to);
    }
    Sha256 hash;
    const long long copied = HashAndCopy(in, out, &hash);
    const int error = errno;
    const bool closed = ::close(out) == 0;
    const bool still = ::fstat(in, &after) == 0 && after.st_size == before.st_size &&
                       ModifiedNs(after) == ModifiedNs(before) && copied == before.st_size;
    ::close(in);
    if (copied < 0 && error == ENOSPC)
      vbrt::Raise(modGlobalizedRoutines::kErrorDiskFull, "Not enough space on disk");
    if (copied < 0 || !closed)
      vbrt::RaiseFileError(copied < 0 ? error : EIO, copied < 0 ? from : to);
    if (still)
      return {true, static_cast<std::uintmax_t>(before.st_size), ModifiedNs(before), hash.Hex()};
  }
  vbrt::Raise(
      75, "Path/File access error (" + from +
              " changed while it was read: another program is writing it; try again when it has finished)");
}

namespace {

// `record.copy`: the working copy's hash at the open or last save; `saving`, `taken`: a save
// under way (NoteSaveUnderWay), or empty.
void WriteWorkingCopyRecord(const std::string &workingCopy, const WorkingCopyRecord &fields) {
  const std::string &projectFile = fields.projectFile;
  const Fingerprint &fingerprint = fields.opened;
  const std::string record = workingCopy + ".project";
  const std::string part = record + "~";
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out << kRecordHead << "\nproject=" << Encoded(projectFile) << "\nexists=" << (fingerprint.exists ? 1 : 0)
        << "\nsize=" << fingerprint.size << "\nmodified=" << fingerprint.modified
        << "\nhash=" << fingerprint.hash << "\ncopy=" << fields.copy << "\n";
    if (!fields.saving.empty())
      out << "saving=" << fields.saving << "\ntaken=" << fields.taken << "\n";
    if (!fields.newer.empty())
      out << "newer=" << fields.newer << "\n";
    out.close();
    if (!out) {
      // The record only serves a later recovery: the open project goes on without it, and the
      // part written is not left behind.
      std::error_code ignored;
      fs::remove(part, ignored);
      return;
    }
  }
  std::error_code ec;
  // As private as the working copy it describes.
  fs::permissions(part, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace, ec);
  fs::rename(part, record, ec);
  if (ec)
    fs::remove(part, ec);
}

// A record of no save under way.
WorkingCopyRecord RecordOf(const std::string &projectFile, const Fingerprint &opened,
                           const std::string &copy) {
  WorkingCopyRecord record;
  record.projectFile = projectFile;
  record.opened = opened;
  record.copy = copy;
  return record;
}

} // namespace

void RememberProjectFile(const std::string &workingCopy, const std::string &projectFile,
                         const Fingerprint &fingerprint) {
  Noted() = ProjectFileNoted{projectFile, fingerprint, std::nullopt, FileSinceTheWork::Unchanged};
  if (!workingCopy.empty())
    WriteWorkingCopyRecord(workingCopy, RecordOf(projectFile, fingerprint, FingerprintOf(workingCopy).hash));
}

FileSinceTheWork HowTheFileStands(const Fingerprint &opened, const Fingerprint &found, std::int64_t changed,
                                  const std::string &newerBefore) {
  if (!ContentDiffers(opened, found))
    return FileSinceTheWork::Unchanged;
  if (!found.exists)
    return FileSinceTheWork::Gone;
  if (found.modified > changed)
    return FileSinceTheWork::ChangedAfterTheWork;
  // The work was changed after its recovery, which found this file newer than it was then.
  if (!newerBefore.empty() && found.hash == newerBefore)
    return FileSinceTheWork::ChangedAfterTheWorkRecoveredBefore;
  if (opened.exists && found.modified < opened.modified)
    return FileSinceTheWork::OlderFile;
  return FileSinceTheWork::SavedSince;
}

bool WrittenAfterTheWork(FileSinceTheWork since) {
  return since == FileSinceTheWork::ChangedAfterTheWork ||
         since == FileSinceTheWork::ChangedAfterTheWorkRecoveredBefore;
}

void RememberRecoveredProjectFile(const std::string &workingCopy, const std::string &projectFile,
                                  const Fingerprint &opened, const Fingerprint &found,
                                  FileSinceTheWork since) {
  const bool savedSince = since != FileSinceTheWork::Unchanged;
  Noted() = ProjectFileNoted{projectFile, opened,
                             savedSince ? std::optional<Fingerprint>(found) : std::nullopt, since};
  // No content hash of the copy: whatever it holds now is in no file. A change after this
  // recovery moves the copy's time past the newer file's: the record keeps which file that is.
  if (!workingCopy.empty()) {
    WorkingCopyRecord record = RecordOf(projectFile, opened, {});
    if (WrittenAfterTheWork(since))
      record.newer = found.hash;
    WriteWorkingCopyRecord(workingCopy, record);
  }
}

std::optional<Fingerprint> FileSavedBeforeTheRecovery(const std::string &projectFile) {
  if (!Noted() || Noted()->projectFile != projectFile)
    return std::nullopt;
  return Noted()->savedBeforeTheRecovery;
}

FileSinceTheWork FileSinceTheRecoveredWork(const std::string &projectFile) {
  return FileSavedBeforeTheRecovery(projectFile) ? Noted()->since : FileSinceTheWork::Unchanged;
}

void NoteSaveUnderWay(const std::string &workingCopy, const std::string &projectFile,
                      const std::string &saving) {
  const std::optional<WorkingCopyRecord> record = ReadWorkingCopyRecord(workingCopy);
  if (record && record->projectFile == projectFile) {
    WorkingCopyRecord noted = *record;
    noted.saving = saving;
    noted.taken = FingerprintOf(workingCopy).hash;
    WriteWorkingCopyRecord(workingCopy, noted);
  }
}

void NoteSaveOfTheProjectAsOpened(const std::string &workingCopy, const std::string &projectFile) {
  const std::optional<WorkingCopyRecord> record = ReadWorkingCopyRecord(workingCopy);
  // The working copy is asked, not assumed, to be as the open left it.
  if (!record || record->projectFile != projectFile || record->copy.empty() ||
      record->copy != FingerprintOf(workingCopy).hash)
    return;
  // A note cut short names no open, and one that cannot be written is no note: the work is
  // then offered as any other.
  std::ofstream out(AsOpenedNote(workingCopy), std::ios::binary | std::ios::trunc);
  out << record->copy << "\n" << Encoded(projectFile) << "\n";
  out.close();
  std::error_code ignored;
  if (!out)
    fs::remove(AsOpenedNote(workingCopy), ignored);
  else // as private as the working copy it describes
    fs::permissions(AsOpenedNote(workingCopy), fs::perms::owner_read | fs::perms::owner_write,
                    fs::perm_options::replace, ignored);
}

void EndSaveOfTheProjectAsOpened(const std::string &workingCopy) {
  // A removal, which needs no room on the disk that has just refused the save.
  std::error_code ignored;
  fs::remove(AsOpenedNote(workingCopy), ignored);
}

std::optional<WorkingCopyRecord> NoteSaveAsUnderWay(const std::string &workingCopy,
                                                    const std::string &newFile, const Fingerprint &before,
                                                    bool sameFile) {
  const std::optional<WorkingCopyRecord> record = ReadWorkingCopyRecord(workingCopy);
  if (record) {
    WorkingCopyRecord noted = sameFile ? *record : RecordOf(newFile, before, record->copy);
    noted.projectFile = newFile;
    WriteWorkingCopyRecord(workingCopy, noted);
  }
  return record;
}

void RestoreWorkingCopyRecord(const std::string &workingCopy, const WorkingCopyRecord &record) {
  WriteWorkingCopyRecord(workingCopy, record);
}

std::optional<Fingerprint> RememberedFingerprint(const std::string &projectFile) {
  if (!Noted() || Noted()->projectFile != projectFile)
    return std::nullopt;
  return Noted()->fingerprint;
}

std::optional<WorkingCopyRecord> ReadWorkingCopyRecord(const std::string &workingCopy) {
  std::ifstream in(workingCopy + ".project", std::ios::binary);
  std::string text(static_cast<size_t>(kLongestRecord), '\0');
  in.read(text.data(), kLongestRecord);
  text.resize(static_cast<size_t>(in.gcount()));
  if (text.size() >= static_cast<size_t>(kLongestRecord))
    return std::nullopt;
  std::istringstream lines(text);
  std::string line;
  if (!std::getline(lines, line) || line != kRecordHead)
    return std::nullopt;
  WorkingCopyRecord record;
  int fields = 0;
  while (std::getline(lines, line)) {
    const size_t eq = line.find('=');
    if (eq == std::string::npos)
      return std::nullopt;
    const std::string key = line.substr(0, eq);
    const std::string value = line.substr(eq + 1);
    if (key == "project") {
      const auto path = Decoded(value);
      if (!path || path->empty())
        return std::nullopt;
      record.projectFile = *path;
    } else if (key == "saving" || key == "taken" || key == "newer") {
      if (value.size() != 64)
        return std::nullopt;
      (key == "saving" ? record.saving : key == "taken" ? record.taken : record.newer) = value;
      continue; // the fields of a save under way, and of recovered work, only
    } else if (key == "hash" || key == "copy") {
      if (value.size() != 64 && !value.empty())
        return std::nullopt;
      (key == "hash" ? record.opened.hash : record.copy) = value;
    } else {
      const auto number = WholeNumber(value);
      if (!number)
        return std::nullopt;
      if (key == "exists")
        record.opened.exists = *number != 0;
      else if (key == "size")
        record.opened.size = static_cast<std::uintmax_t>(*number);
      else if (key == "modified")
        record.opened.modified = *number;
      else
        return std::nullopt;
    }
    ++fields;
  }
  if (fields != 6 || record.projectFile.empty())
    return std::nullopt;
  // The note of a save of the project as it was opened counts for the open and the file it names.
  std::ifstream note(AsOpenedNote(workingCopy), std::ios::binary);
  std::string copy, file;
  record.asOpened = !record.copy.empty() && std::getline(note, copy) && copy == record.copy &&
                    std::getline(note, file) && file == Encoded(record.projectFile);
  return record;
}

std::string TimeText(std::int64_t nanoseconds, const char *format) {
  return QDateTime::fromMSecsSinceEpoch(nanoseconds / 1000000)
      .toString(QString::fromLatin1(format))
      .toStdString();
}

} // namespace projectfile
