#include "platform/vbrt/SeqFile.h"

#include "platform/vbrt/Cp1252.h"
#include "platform/vbrt/DateTime.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"
#include "platform/vbrt/TextUtil.h"

#include <array>
#include <cerrno>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

namespace vbrt {

using detail::IEqualsAscii;

namespace {

constexpr size_t kBufferSize = 1 << 16;
constexpr long kZoneWidth = 14;

// Files open in the process, so that a file is never written through two handles, nor
// read while it is being written.
struct OpenEntry {
  int readers = 0;
  bool writer = false;
};
std::mutex gOpenMutex;
std::map<std::string, OpenEntry> gOpenFiles;

std::string RegistryKey(const std::string &path) {
  std::error_code ec;
  auto canonical = std::filesystem::weakly_canonical(std::filesystem::absolute(path, ec), ec);
  return ec ? path : canonical.string();
}

bool IsLineEnd(int c) {
  return c == '\r' || c == '\n';
}
bool IsBlank(int c) {
  return c == ' ' || c == '\t';
}

} // namespace

SeqFile::~SeqFile() {
  try {
    Close();
  } catch (const RtError &) {
    // A destructor cannot report; callers that need the outcome call Close themselves.
  }
}

void SeqFile::Open(const std::string &path, OpenMode mode) {
  if (mFile)
    Raise(55);
  if (path.empty() || path.find('\0') != std::string::npos)
    Raise(52);
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec))
    Raise(75);
  std::string key = RegistryKey(path);
  {
    std::lock_guard lock(gOpenMutex);
    auto it = gOpenFiles.find(key);
    if (it != gOpenFiles.end() && (it->second.writer || mode != OpenMode::Input))
      Raise(55);
    const char *how = mode == OpenMode::Input ? "rb" : mode == OpenMode::Output ? "wb" : "ab";
    std::FILE *f = std::fopen(path.c_str(), how);
    if (!f)
      RaiseFileError(errno, path);
    OpenEntry &entry = gOpenFiles[key];
    if (mode == OpenMode::Input)
      ++entry.readers;
    else
      entry.writer = true;
    mFile = f;
  }
  mPath = path;
  mKey = key;
  mMode = mode;
  mBuffer.assign(mode == OpenMode::Input ? kBufferSize : 0, '\0');
  mPos = mEnd = 0;
  mColumn = 0;
}

void SeqFile::Close() {
  if (!mFile)
    return;
  std::FILE *f = mFile;
  mFile = nullptr;
  int err = 0;
  if (std::ferror(f) || std::fflush(f) != 0)
    err = errno ? errno : EIO;
  if (std::fclose(f) != 0 && err == 0)
    err = errno ? errno : EIO;
  {
    std::lock_guard lock(gOpenMutex);
    auto it = gOpenFiles.find(mKey);
    if (it != gOpenFiles.end()) {
      if (mMode == OpenMode::Input)
        --it->second.readers;
      else
        it->second.writer = false;
      if (it->second.readers <= 0 && !it->second.writer)
        gOpenFiles.erase(it);
    }
  }
  mBuffer.clear();
  if (err)
    RaiseFileError(err, mPath);
}

// ---- reading ----

void SeqFile::RequireRead() {
  if (!mFile)
    Raise(52);
  if (mMode != OpenMode::Input)
    Raise(54);
}

void SeqFile::RequireWrite() {
  if (!mFile)
    Raise(52);
  if (mMode == OpenMode::Input)
    Raise(54);
}

bool SeqFile::Fill() {
  if (mPos < mEnd)
    return true;
  errno = 0;
  size_t n = std::fread(mBuffer.data(), 1, mBuffer.size(), mFile);
  if (n == 0 && std::ferror(mFile))
    RaiseFileError(errno ? errno : EIO, mPath);
  mPos = 0;
  mEnd = n;
  return n > 0;
}

int SeqFile::Peek() {
  return Fill() ? static_cast<unsigned char>(mBuffer[mPos]) : EOF;
}

int SeqFile::Get() {
  return Fill() ? static_cast<unsigned char>(mBuffer[mPos++]) : EOF;
}

bool SeqFile::Eof() {
  RequireRead();
  return Peek() == EOF;
}

void SeqFile::SkipBlanks() {
  while (IsBlank(Peek()))
    Get();
}

void SeqFile::SkipLineEnd() {
  int c = Get();
  if (c == '\r' && Peek() == '\n')
    Get();
}

void SeqFile::SkipDelimiter() {
  SkipBlanks();
  int c = Peek();
  if (c == ',')
    Get();
  else if (IsLineEnd(c))
    SkipLineEnd();
}

std::string SeqFile::LineInput() {
  RequireRead();
  if (Peek() == EOF)
    Raise(62);
  std::string bytes;
  for (int c = Peek(); c != EOF && !IsLineEnd(c); c = Peek())
    bytes += static_cast<char>(Get());
  if (Peek() != EOF)
    SkipLineEnd();
  return Cp1252ToUtf8(bytes);
}

std::string SeqFile::ReadQuotedItem() {
  Get(); // the opening quote
  std::string bytes;
  for (int c = Get(); c != EOF && c != '"'; c = Get())
    bytes += static_cast<char>(c);
  // Whatever follows the closing quote up to the delimiter is dropped.
  for (int c = Peek(); c != EOF && c != ',' && !IsLineEnd(c); c = Peek())
    Get();
  SkipDelimiter();
  return bytes;
}

std::string SeqFile::ReadUnquotedItem(bool stopAtBlank) {
  std::string bytes;
  for (int c = Peek(); c != EOF && c != ',' && !IsLineEnd(c) && !(stopAtBlank && IsBlank(c)); c = Peek())
    bytes += static_cast<char>(Get());
  while (!bytes.empty() && IsBlank(static_cast<unsigned char>(bytes.back())))
    bytes.pop_back();
  SkipDelimiter();
  return bytes;
}

std::string SeqFile::InputString() {
  RequireRead();
  SkipBlanks();
  if (Peek() == EOF)
    Raise(62);
  return Cp1252ToUtf8(Peek() == '"' ? ReadQuotedItem() : ReadUnquotedItem(false));
}

double SeqFile::InputNumber() {
  RequireRead();
  while (IsBlank(Peek()) || IsLineEnd(Peek()))
    Get();
  if (Peek() == EOF)
    Raise(62);
  std::string item = Peek() == '"' ? ReadQuotedItem() : ReadUnquotedItem(true);
  std::string_view text = item;
  while (!text.empty() && IsBlank(static_cast<unsigned char>(text.front())))
    text.remove_prefix(1);
  if (text.empty())
    return 0.0;
  if (IEqualsAscii(text, "#TRUE#"))
    return -1.0;
  if (IEqualsAscii(text, "#FALSE#"))
    return 0.0;
  if (auto date = ParseDateLiteral(text))
    return *date;
  return CDbl(text);
}

Variant SeqFile::InputVariant() {
  RequireRead();
  SkipBlanks();
  if (Peek() == EOF)
    Raise(62);
  if (Peek() == '"')
    return Variant(Cp1252ToUtf8(ReadQuotedItem()));
  std::string item = Cp1252ToUtf8(ReadUnquotedItem(false));
  if (item.empty())
    return Variant();
  if (IEqualsAscii(item, "#TRUE#"))
    return Variant(true);
  if (IEqualsAscii(item, "#FALSE#"))
    return Variant(false);
  if (IEqualsAscii(item, "#NULL#"))
    return Variant::Null();
  if (auto date = ParseDateLiteral(item))
    return Variant::FromDate(*date);
  if (IsNumeric(item))
    return Variant(CDbl(item));
  return Variant(item);
}

// ---- writing ----

void SeqFile::RawWrite(std::string_view utf8) {
  RequireWrite();
  std::string bytes = Utf8ToCp1252(utf8);
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), mFile) != bytes.size())
    RaiseFileError(errno ? errno : EIO, mPath);
  size_t lastLineEnd = bytes.find_last_of('\n');
  if (lastLineEnd == std::string::npos)
    mColumn += static_cast<long>(bytes.size());
  else
    mColumn = static_cast<long>(bytes.size() - lastLineEnd - 1);
}

void SeqFile::Print(std::string_view text) {
  RawWrite(text);
}

void SeqFile::PrintNumber(double value) {
  RawWrite(Str(value) + " ");
}

void SeqFile::PrintZone() {
  RequireWrite();
  long next = (mColumn / kZoneWidth + 1) * kZoneWidth;
  RawWrite(std::string(static_cast<size_t>(next - mColumn), ' '));
}

void SeqFile::PrintLine(std::string_view text) {
  std::string line(text);
  line += "\r\n";
  RawWrite(line);
}

void SeqFile::Write(const std::vector<Variant> &items) {
  std::string line;
  for (size_t i = 0; i < items.size(); ++i) {
    if (i > 0)
      line += ',';
    const Variant &v = items[i];
    switch (v.Type()) {
    case VarType::Empty:
      break;
    case VarType::Null:
      line += "#NULL#";
      break;
    case VarType::Boolean:
      line += v.ToBool() ? "#TRUE#" : "#FALSE#";
      break;
    case VarType::Date:
      line += DateLiteral(v.ToDate());
      break;
    case VarType::String:
      line += '"' + v.ToString() + '"';
      break;
    default:
      line += GeneralNumber(v.ToDouble());
      break;
    }
  }
  PrintLine(line);
}

// ---- file numbers ----

namespace {

constexpr int kMaxFileNumber = 511;
std::mutex gNumberMutex;
std::array<std::unique_ptr<SeqFile>, kMaxFileNumber + 1> gNumbers;

void CheckNumber(int number) {
  if (number < 1 || number > kMaxFileNumber)
    Raise(52);
}

} // namespace

int FreeFile() {
  std::lock_guard lock(gNumberMutex);
  for (int n = 1; n <= kMaxFileNumber; ++n)
    if (!gNumbers[static_cast<size_t>(n)])
      return n;
  Raise(67);
}

SeqFile &OpenFile(int number, const std::string &path, OpenMode mode) {
  CheckNumber(number);
  std::lock_guard lock(gNumberMutex);
  auto &slot = gNumbers[static_cast<size_t>(number)];
  if (slot)
    Raise(55);
  auto file = std::make_unique<SeqFile>(path, mode);
  slot = std::move(file);
  return *slot;
}

SeqFile &FileNumber(int number) {
  CheckNumber(number);
  std::lock_guard lock(gNumberMutex);
  auto &slot = gNumbers[static_cast<size_t>(number)];
  if (!slot)
    Raise(52);
  return *slot;
}

void CloseFile(int number) {
  CheckNumber(number);
  std::unique_ptr<SeqFile> file;
  {
    std::lock_guard lock(gNumberMutex);
    file = std::move(gNumbers[static_cast<size_t>(number)]);
  }
  if (file)
    file->Close();
}

void CloseAllFiles() {
  std::optional<RtError> first;
  for (int n = 1; n <= kMaxFileNumber; ++n) {
    try {
      CloseFile(n);
    } catch (const RtError &e) {
      if (!first)
        first = e;
    }
  }
  if (first)
    throw *first;
}

} // namespace vbrt
