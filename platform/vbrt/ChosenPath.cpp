/*
 * Splits a chosen path into folder and file name and asks the file system about the folder;
 * nothing is created.
 */
#include "platform/vbrt/ChosenPath.h"

#include <filesystem>
#include <system_error>

namespace vbrt {

namespace fs = std::filesystem;

namespace {

bool IsFolder(const fs::path &folder) {
  std::error_code error;
  return fs::is_directory(folder, error);
}

} // namespace

// A failed query also gives an empty result, so a folder is reported only when it is known to be
// absent.
std::string MissingFolderOf(const std::string &path) {
  const fs::path folder = fs::path(path).parent_path();
  std::error_code error;
  // A file where the folder should stand is no missing folder: the write's own check refuses it.
  if (folder.empty() || fs::exists(folder, error) || error)
    return {};
  return folder.string();
}

std::string MissingFolderMessage(const std::string &folder) {
  return "The folder " + folder + " does not exist. Choose a folder that exists, or create it first.";
}

std::string InNearestExistingFolder(const std::string &path) {
  const fs::path chosen(path);
  fs::path folder = chosen.parent_path();
  while (!folder.empty() && !IsFolder(folder) && folder != folder.parent_path())
    folder = folder.parent_path();
  if (folder.empty() || !IsFolder(folder))
    return chosen.filename().string();
  return (folder / chosen.filename()).string();
}

} // namespace vbrt
