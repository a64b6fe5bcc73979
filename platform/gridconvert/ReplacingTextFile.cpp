#include "platform/gridconvert/ReplacingTextFile.h"

namespace gridconvert {

namespace {
constexpr std::size_t kBlock = 1 << 20;
}

ReplacingTextFile::ReplacingTextFile(std::filesystem::path destination) : mFile(destination.string()) {
  if (mFile.IsOpen())
    mBuffer.reserve(kBlock + 4096);
}

ReplacingTextFile::~ReplacingTextFile() = default;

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
  if (!mBuffer.empty())
    mFile.Write(mBuffer);
  mBuffer.clear();
}

bool ReplacingTextFile::Commit() {
  if (!mFile.IsOpen())
    return false;
  Flush();
  return mFile.Commit();
}

bool ReplacingTextFile::IsOpen(std::string &error) const {
  if (!IsOpen())
    error = Error();
  return IsOpen();
}

bool ReplacingTextFile::Commit(std::string &error) {
  if (Commit())
    return true;
  error = Error();
  return false;
}

} // namespace gridconvert
