#include "platform/gridconvert/ReplacingTextFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gridconvert {

namespace {
constexpr std::size_t kBlock = 1 << 20;
}

ReplacingTextFile::ReplacingTextFile(std::filesystem::path destination)
    : mDestination(std::move(destination)) {
  std::string pattern = mDestination.string() + ".partXXXXXX";
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) {
    Fail();
    return;
  }
  // mkstemp makes the file private; an export is an ordinary file of the analyst's.
  ::fchmod(fd, 0644);
  mTemporary = pattern;
  mFile = ::fdopen(fd, "wb");
  if (!mFile) {
    Fail();
    ::close(fd);
    std::filesystem::remove(mTemporary);
    return;
  }
  mBuffer.reserve(kBlock + 4096);
}

ReplacingTextFile::~ReplacingTextFile() {
  Discard();
}

void ReplacingTextFile::AppendLine(std::string_view text) {
  mBuffer += text;
  EndLine();
}

void ReplacingTextFile::EndLine() {
  mBuffer += "\r\n";
  if (mBuffer.size() >= kBlock)
    Flush();
}

void ReplacingTextFile::Flush() {
  if (mFile && mError.empty() && !mBuffer.empty() &&
      std::fwrite(mBuffer.data(), 1, mBuffer.size(), mFile) != mBuffer.size())
    Fail();
  mBuffer.clear();
}

void ReplacingTextFile::Fail() {
  if (mError.empty())
    mError = std::strerror(errno != 0 ? errno : EIO);
}

void ReplacingTextFile::Discard() {
  if (!mFile)
    return;
  std::fclose(mFile);
  mFile = nullptr;
  std::error_code ignored;
  std::filesystem::remove(mTemporary, ignored);
}

bool ReplacingTextFile::Commit() {
  if (!mFile)
    return false;
  Flush();
  if (mError.empty() && std::fflush(mFile) != 0)
    Fail();
  if (mError.empty() && ::fsync(::fileno(mFile)) != 0)
    Fail();
  const bool closed = std::fclose(mFile) == 0;
  mFile = nullptr;
  if (!closed)
    Fail();
  if (mError.empty() && std::rename(mTemporary.c_str(), mDestination.c_str()) != 0)
    Fail();
  if (!mError.empty()) {
    std::error_code ignored;
    std::filesystem::remove(mTemporary, ignored);
    return false;
  }
  return true;
}

bool ReplacingTextFile::IsOpen(std::string &error) const {
  if (!IsOpen())
    error = mError;
  return IsOpen();
}

bool ReplacingTextFile::Commit(std::string &error) {
  if (Commit())
    return true;
  error = mError;
  return false;
}

} // namespace gridconvert
