/*
 * Vets the paths of project files before they are opened or written, and completes the name a save
 * writes to. The test open judges the name, then the file type, and only then opens the file; the
 * recent-project check puts the demand for a full path before it. No descriptor or state outlives
 * a call, so an answer holds only for that moment.
 */
#include "main/project/ProjectFilePaths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace projectfile {

namespace {

namespace fs = std::filesystem;

TestOpenResult ClassOfFileType(mode_t mode) {
  if (S_ISREG(mode))
    return TestOpenResult::Opened;
  if (S_ISDIR(mode))
    return TestOpenResult::Folder;
  if (S_ISCHR(mode) || S_ISBLK(mode))
    return TestOpenResult::DeviceUnavailable;
  return TestOpenResult::OtherError;
}

} // namespace

TestOpenResult TestOpenForReading(const std::string &path) {
  // A std::string may hold a NUL, but c_str() ends there for the system: without this test, a
  // different, shorter path would be checked.
  if (path.empty() || path.find('\0') != std::string::npos)
    return TestOpenResult::BadName;
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0)
    return ClassOfOpenError(errno);
  if (const TestOpenResult kind = ClassOfFileType(st.st_mode); kind != TestOpenResult::Opened)
    return kind;
  // Non-blocking, so that a file swapped for a pipe after the check still cannot hang.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0)
    return ClassOfOpenError(errno);
  ::close(fd);
  return TestOpenResult::Opened;
}

std::string RecentProjectProblem(const std::string &path) {
  if (path.empty() || path.find('\0') != std::string::npos || !fs::path(path).is_absolute())
    return TestOpenMessage(TestOpenResult::BadName);
  // The item names a project the analyst may have moved or deleted since: the message names it.
  return TestOpenMessage(TestOpenForReading(path), path);
}

std::string AbsoluteProjectPath(const std::string &path) {
  if (path.empty())
    return path;
  std::error_code ec;
  const fs::path absolute = fs::absolute(fs::path(path), ec);
  // Dots are folded by text alone: "/p/a/../b.kvd" gives "/p/b.kvd".
  return ec ? path : absolute.lexically_normal().string();
}

std::string WithProjectExtension(const std::string &path) {
  const std::string name = fs::path(path).filename().string();
  // Any period counts: "site.v2" stays as it is, while "/a.b/site" gains the extension. A path
  // ending in a slash has no file name and is returned unchanged.
  if (name.empty() || name.find('.') != std::string::npos)
    return path;
  return path + ".kvd";
}

std::string SaveAsTargetProblem(const std::string &target, const std::string &workingCopy) {
  std::error_code ec;
  if (fs::is_directory(target, ec))
    return "The name " + target + " is a folder.  Choose a file name for the KOVA file.";
  // Compares the files themselves, not their spelling, so a link to the working copy is caught
  // too.
  if (!workingCopy.empty() && fs::exists(target, ec) && fs::equivalent(target, workingCopy, ec))
    return "The file " + target +
           " is KOVA's working copy of the open project and is deleted when the project closes.  Choose "
           "another name for the KOVA file.";
  return {};
}

} // namespace projectfile
