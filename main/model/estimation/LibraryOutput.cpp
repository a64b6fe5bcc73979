#include "main/model/estimation/LibraryOutput.h"

#include "platform/gislib/WorkFiles.h"
#include "platform/vbrt/RtError.h"

#include <system_error>

namespace estimation {

void DeleteOutputFile(const std::filesystem::path &file) {
  std::error_code ec;
  std::filesystem::remove(file, ec);
  if (std::filesystem::exists(file, ec))
    throw vbrt::RtError(75, "Path/File access error: the old " + file.filename().string() +
                                " cannot be removed.");
}

LibraryOutput::LibraryOutput(const std::filesystem::path &file) {
  try {
    mContent = gislib::ReadWholeFile(file);
  } catch (const gislib::InputError &) {
    throw vbrt::RtError(53, vbrt::StandardDescription(53) + " (" + file.filename().string() + ")");
  }
}

namespace {
bool IsSeparator(char c) {
  return c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n';
}
} // namespace

double LibraryOutput::Next() {
  while (mPosition < mContent.size() && IsSeparator(mContent[mPosition]))
    ++mPosition;
  if (mPosition >= mContent.size())
    throw vbrt::RtError(62, vbrt::StandardDescription(62));
  const std::size_t start = mPosition;
  while (mPosition < mContent.size() && !IsSeparator(mContent[mPosition]))
    ++mPosition;
  double value = 0;
  if (!gislib::ParseNumber(std::string_view(mContent).substr(start, mPosition - start), value))
    throw vbrt::RtError(13, vbrt::StandardDescription(13));
  return value;
}

bool LibraryOutput::SkipLine() {
  if (mPosition >= mContent.size())
    return false;
  while (mPosition < mContent.size() && mContent[mPosition] != '\n')
    ++mPosition;
  if (mPosition < mContent.size())
    ++mPosition;
  return true;
}

} // namespace estimation

#include "platform/gislib/GisLib.h"

namespace estimation {

void CallEstimationLibrary(bool (*function)(const std::filesystem::path &),
                           const std::filesystem::path &folder, const std::string &outputName) {
  const std::filesystem::path output = folder / outputName;
  DeleteOutputFile(output);
  function(folder);
  if (!std::filesystem::exists(output))
    RaiseMissingOutput(outputName, gislib::LastEstimationNote());
}

void RaiseMissingOutput(const std::string &outputName, const std::string &note) {
  throw vbrt::RtError(53, vbrt::StandardDescription(53) + " (" + outputName + "): " + note);
}

} // namespace estimation
