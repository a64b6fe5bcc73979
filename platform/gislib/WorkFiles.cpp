/*
 * Supplies the text parsing, file access and error frame for the estimation calls. ParameterFile
 * splits a file into numbered lines and converts their items through SplitItems and ParseNumber,
 * throwing InputError with the place of the trouble. RunEstimation catches what its body throws
 * and turns it into a false result, a note and a debug file. Numbers of recent outputs can be kept
 * in a small mutex-guarded list and handed over later if the file still holds the same text. The
 * note, in contrast, is separate for each thread.
 */
#include "platform/gislib/WorkFiles.h"

#include "platform/gislib/GisLib.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <limits>
#include <mutex>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>
#include <vector>

namespace gislib {

namespace fs = std::filesystem;

// On false, value may already have been overwritten: "12abc" stores 12 before the leftover text is
// noticed.
bool ParseNumber(std::string_view token, double &value) {
  if (token.empty())
    return false;
  // std::from_chars does not accept a leading plus sign.
  if (token.front() == '+')
    token.remove_prefix(1);
  // Fortran-style exponents ("1D3") are read like "1E3".
  std::string buffer;
  if (std::any_of(token.begin(), token.end(), [](char c) { return c == 'd' || c == 'D'; })) {
    buffer.assign(token);
    for (char &c : buffer)
      if (c == 'd' || c == 'D')
        c = 'e';
    // The token now views buffer, which is therefore declared outside this block.
    token = buffer;
  }
  if (token.empty())
    return false;
  const char *first = token.data();
  const char *last = first + token.size();
  auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
  if (ec == std::errc::result_out_of_range)
    return false;
  // from_chars also accepts "inf" and "nan", hence the finite check; ptr == last refuses trailing
  // characters.
  return ec == std::errc() && ptr == last && std::isfinite(value);
}

// The items are views into the caller's text, which must outlive them. A run of separators counts
// as one, so "1,,2" gives two items and no empty one between them.
std::vector<std::string_view> SplitItems(std::string_view line) {
  std::vector<std::string_view> items;
  std::size_t i = 0;
  auto isSeparator = [](char c) { return c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n'; };
  while (i < line.size()) {
    while (i < line.size() && isSeparator(line[i]))
      ++i;
    std::size_t start = i;
    while (i < line.size() && !isSeparator(line[i]))
      ++i;
    if (i > start)
      items.push_back(line.substr(start, i - start));
  }
  return items;
}

std::string ReadWholeFile(const fs::path &file) {
  // Opening at the end makes tellg return the size; binary mode keeps the bytes as they are on
  // disk, as FileHolds compares them.
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in)
    throw InputError("cannot open " + file.filename().string());
  const std::streamoff size = in.tellg();
  std::string content;
  if (size > 0) {
    content.resize(static_cast<std::size_t>(size));
    in.seekg(0);
    in.read(content.data(), size);
  }
  if (in.bad() || (size > 0 && in.gcount() != size))
    throw InputError("cannot read " + file.filename().string());
  return content;
}

bool FileHolds(const fs::path &file, std::string_view content) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0)
    return false;
  struct stat status {};
  // A different size settles the answer before anything is read.
  bool same = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
              static_cast<std::uintmax_t>(status.st_size) == content.size();
  char buffer[1 << 16];
  std::size_t compared = 0;
  while (same) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    // A read interrupted by a signal is repeated, not taken for a failure.
    if (got < 0 && errno == EINTR)
      continue;
    if (got <= 0) {
      // The end: the whole content must have been met (a file that shrank is not the same).
      same = got == 0 && compared == content.size();
      break;
    }
    const auto n = static_cast<std::size_t>(got);
    // The length test comes first so that memcmp cannot run past content if the file has grown
    // since fstat.
    same = n <= content.size() - compared && std::memcmp(buffer, content.data() + compared, n) == 0;
    compared += n;
  }
  ::close(fd);
  return same;
}

ParameterFile::ParameterFile(const fs::path &file)
    : ParameterFile(file.filename().string(), ReadWholeFile(file)) {}

// lines_ holds views into content_, so content_ must not change once the lines are split. Blank
// lines are stored as well, which keeps the numbering physical: "a\n\nb\n" gives three lines, the
// final line end adding none.
ParameterFile::ParameterFile(std::string name, std::string content)
    : name_(std::move(name)), content_(std::move(content)) {
  std::string_view all(content_);
  std::size_t start = 0;
  while (start < all.size()) {
    std::size_t end = all.find('\n', start);
    if (end == std::string_view::npos)
      end = all.size();
    std::string_view line = all.substr(start, end - start);
    if (!line.empty() && line.back() == '\r')
      line.remove_suffix(1);
    lines_.push_back(line);
    start = end + 1;
  }
}

std::string_view ParameterFile::Line(std::size_t line, const char *what) const {
  if (line == 0 || line > lines_.size())
    throw InputError(name_ + ": line " + std::to_string(line) + " (" + what + ") is missing");
  return lines_[line - 1];
}

// Only the first count items are parsed, so a remark may follow the numbers on the line.
std::vector<double> ParameterFile::Numbers(std::size_t line, std::size_t count, const char *what) const {
  auto items = SplitItems(Line(line, what));
  if (items.size() < count)
    throw InputError(name_ + ": line " + std::to_string(line) + " (" + what + ") needs " +
                     std::to_string(count) + " numbers");
  std::vector<double> values(count);
  for (std::size_t i = 0; i < count; ++i)
    if (!ParseNumber(items[i], values[i]))
      throw InputError(name_ + ": line " + std::to_string(line) + " (" + what + "): \"" +
                       std::string(items[i]) + "\" is not a number");
  return values;
}

int ToInteger(double value, const char *what) {
  // The range is tested before the cast, which would be undefined for a value outside int. NaN
  // differs from its own floor and is refused as well.
  if (value != std::floor(value) || value < std::numeric_limits<int>::min() ||
      value > std::numeric_limits<int>::max())
    throw InputError(std::string(what) + " must be a whole number");
  return static_cast<int>(value);
}

// item is a 0-based index into the count numbers read and must be below count, as the access is
// unchecked.
int ParameterFile::Integer(std::size_t line, std::size_t item, std::size_t count, const char *what) const {
  return ToInteger(Numbers(line, count, what)[item], what);
}

// For example, 'my grid.dat' remark gives my grid.dat, while the unquoted my grid.dat gives my.
std::string ParameterFile::Text(std::size_t line, const char *what) const {
  std::string_view text = Line(line, what);
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
    text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
    text.remove_suffix(1);
  if (text.size() >= 2 && (text.front() == '\'' || text.front() == '"')) {
    // A quoted name ends at its closing quote; a comment may follow it.
    std::size_t close = text.find(text.front(), 1);
    if (close != std::string_view::npos)
      text = text.substr(1, close - 1);
  } else {
    // A bare name ends at the first blank.
    std::size_t blank = text.find_first_of(" \t");
    if (blank != std::string_view::npos)
      text = text.substr(0, blank);
  }
  if (text.empty())
    throw InputError(name_ + ": line " + std::to_string(line) + " (" + what + ") names no file");
  return std::string(text);
}

void AppendNumber(std::string &out, double value) {
  char buffer[32];
  // Negative zero compares equal to 0.0, so this assignment drops its sign.
  if (value == 0.0)
    value = 0.0; // no "-0"
  auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, ec == std::errc() ? ptr : buffer);
}

void WriteFileAtomically(const fs::path &file, const std::string &content) {
  static std::atomic<unsigned> counter{0};
  fs::path temporary = file;
  // The process id and counter keep simultaneous writers, in this or another process, off each
  // other's temporary file. Extending the target's own path keeps both names in one folder, so the
  // rename stays within it.
  temporary += ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out)
      throw InputError("cannot create " + temporary.filename().string());
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    // Closed before the check because buffered data may fail to reach the disk only at this point.
    out.close();
    if (!out) {
      std::error_code ignored;
      fs::remove(temporary, ignored);
      throw InputError("cannot write " + file.filename().string());
    }
  }
  std::error_code ec;
  fs::rename(temporary, file, ec);
  if (ec) {
    std::error_code ignored;
    // The earlier target file has not been touched; only the temporary one is cleaned up, and a
    // failure to do so does not hide the rename's error.
    fs::remove(temporary, ignored);
    throw InputError("cannot replace " + file.filename().string() + ": " + ec.message());
  }
}

namespace {
// The kept numbers by file, the most recent last.
constexpr std::size_t kKeptFiles = 2;
std::mutex writtenMutex;
std::vector<std::pair<fs::path, std::shared_ptr<const WrittenNumbers>>> written;
} // namespace

void KeepWrittenNumbers(const fs::path &file, WrittenNumbers numbers) {
  // The first condition also protects Items(), which divides by recordItems - leadingItems.
  // Infinite, NaN and subnormal values make the whole set unfit to keep.
  const bool exact = numbers.recordItems > numbers.leadingItems &&
                     std::all_of(numbers.values.begin(), numbers.values.end(),
                                 [](double v) { return v == 0 || std::isnormal(v); });
  auto kept = exact ? std::make_shared<const WrittenNumbers>(std::move(numbers)) : nullptr;
  std::lock_guard lock(writtenMutex);
  // The old entry goes even when the new numbers are unfit. Removing it first also means that
  // rewriting a kept file does not push out the other one.
  std::erase_if(written, [&](const auto &entry) { return entry.first == file; });
  if (!kept)
    return;
  // The front is the oldest entry: after writing A, B and C, A is dropped.
  if (written.size() == kKeptFiles)
    written.erase(written.begin());
  written.emplace_back(file, std::move(kept));
}

// Paths are matched as spelled, so a relative and an absolute name of one file do not meet. The
// entry leaves the list before the file is compared, so a mismatch uses it up too; the comparison
// itself runs without the lock.
std::shared_ptr<const WrittenNumbers> TakeWrittenNumbers(const fs::path &file) {
  std::shared_ptr<const WrittenNumbers> taken;
  {
    std::lock_guard lock(writtenMutex);
    const auto entry =
        std::find_if(written.begin(), written.end(), [&](const auto &e) { return e.first == file; });
    if (entry == written.end())
      return nullptr;
    taken = std::move(entry->second);
    written.erase(entry);
  }
  return FileHolds(file, taken->text) ? taken : nullptr;
}

fs::path CallFiles::Resolve(const std::string &name) const {
  fs::path p(name);
  return p.is_absolute() ? p : folder / p;
}

namespace {

// One note per thread, so concurrent estimations do not overwrite each other's reason.
thread_local std::string lastNote;

// Writes the reason to the debug file when its folder can be written (the caller also
// finds it in LastEstimationNote).
void WriteDebug(const fs::path &file, const std::string &text) {
  std::ofstream debug(file, std::ios::binary | std::ios::trunc);
  if (debug)
    debug << text << "\r\n";
}

} // namespace

std::string LastEstimationNote() {
  return lastNote;
}

// A true result can still come with a note, when the body ran through but set files.note; with an
// empty note the debug file is not written here. The body receives files by reference, so paths it
// has set before failing are the ones used for the cleanup.
bool RunEstimation(const fs::path &folder, const std::string &defaultDebug, const std::string &defaultOutput,
                   const std::function<void(CallFiles &)> &body) {
  CallFiles files;
  files.folder = folder;
  // The defaults are set before the body runs, so that a failure ahead of its own settings still
  // has a debug file and an output to act on.
  files.debugFile = folder / defaultDebug;
  files.outputFile = folder / defaultOutput;
  lastNote.clear();
  std::string reason;
  try {
    body(files);
    if (!files.note.empty()) {
      lastNote = "No block could be estimated: " + files.note;
      WriteDebug(files.debugFile, lastNote);
    }
    return true;
  } catch (const InputError &e) {
    reason = e.what();
  } catch (const std::bad_alloc &) {
    reason = "not enough memory";
  } catch (const std::exception &e) {
    reason = e.what();
  } catch (...) {
    reason = "unexpected failure";
  }
  std::error_code ignored;
  // A missing output is no error here, and a failed removal does not replace the reason being
  // reported.
  fs::remove(files.outputFile, ignored);
  lastNote = reason.empty() ? "unexpected failure" : reason;
  WriteDebug(files.debugFile, "No output written: " + lastNote);
  return false;
}

} // namespace gislib
