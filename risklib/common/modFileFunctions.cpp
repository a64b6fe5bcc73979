#include "risklib/common/modFileFunctions.h"

#include <filesystem>

#include "platform/vbrt/RtError.h"
#include "platform/vbrt/SeqFile.h"
#include "risklib/common/LibraryMessage.h"

namespace modFileFunctions {

namespace {

// The analyst's words for the runtime's file error classes.
std::string FileCheckMessage(long errorNumber) {
  switch (errorNumber) {
  case 52:
  case 64:
    return "The database you selected was invalid. Try again.";
  case 53:
  case 75:
  case 76:
    return "The database you selected was not found.";
  case 68:
    return "Device is not available. Try again.";
  case 71:
    return "Drive not ready.  Please close the drive door.";
  default:
    return "An error has occurred in checking the selected database.  Please check the format of the file "
           "and "
           "file path and retry or make sure no other application is using it.";
  }
}

// Why the path names no file the set-up can read.
std::string NotFoundReason(const std::string &path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path named(path);
  if (path.empty())
    return "no file name was given";
  if (fs::is_directory(named, ec))
    return path + " is a folder, not a database file";
  if (fs::exists(named, ec))
    return path + " is not a regular file";
  if (!named.parent_path().empty() && !fs::is_directory(named.parent_path(), ec))
    return "there is no folder " + named.parent_path().string();
  return "there is no file " + path;
}

// The message of the error class; a file that is not there says which database, the path
// tried and where KOVA's templates and examples are.
std::string Message(long errorNumber, const std::string &path, const std::optional<outsidedb::Kind> &kind) {
  const std::string message = FileCheckMessage(errorNumber);
  if (!kind || message != FileCheckMessage(53))
    return message;
  return "The " + std::string(outsidedb::Of(*kind).what) +
         " you selected was not found: " + NotFoundReason(path) +
         ". Type the file's full name, or choose the file with Browse.  " +
         outsidedb::WhereTheTemplatesAre(*kind);
}

} // namespace

void CheckDatabaseFileName(const std::string &path, bool &ok, const std::optional<outsidedb::Kind> &kind) {
  ok = false;
  // An empty box names no file at all.
  if (kind && path.empty()) {
    plova::Inform(Message(53, path, kind));
    return;
  }
  // A pipe, socket or device is no database file, and reading one could wait for ever.
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (!ec && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status) &&
      !std::filesystem::is_directory(status)) {
    plova::Inform(Message(75, path, kind));
    return;
  }
  try {
    vbrt::SeqFile file(path, vbrt::OpenMode::Input);
    file.Close();
    ok = true;
  } catch (const vbrt::RtError &error) {
    plova::Inform(Message(error.Number(), path, kind));
  }
}

std::string FileNameFromPath(const std::string &path) {
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

long PositionOfFirstDot(const std::string &text) {
  const size_t dot = text.find('.');
  return dot == std::string::npos ? 0 : static_cast<long>(dot) + 1;
}

} // namespace modFileFunctions
