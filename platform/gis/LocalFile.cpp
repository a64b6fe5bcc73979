/*
 * Judges a path first by its text and then by the file system's status, so a virtual path or URL
 * is turned away before the disk is asked. The answer is a phrase meant to follow a file's name in
 * a message; an empty phrase is the one sign of acceptance, and the yes-or-no test rests on it.
 */
#include "platform/gis/LocalFile.h"

#include <filesystem>
#include <system_error>

namespace gis {

namespace {

namespace fs = std::filesystem;

std::string KindOf(fs::file_type type) {
  switch (type) {
  case fs::file_type::directory:
    return "is a folder";
  case fs::file_type::fifo:
    return "is a named pipe (FIFO)";
  case fs::file_type::character:
  case fs::file_type::block:
    return "is a device";
  case fs::file_type::socket:
    return "is a socket";
  default:
    return "is of an unknown kind";
  }
}

} // namespace

std::string WhyNotARegularLocalFile(const std::string &path) {
  if (path.empty())
    return "does not exist";
  if (path.rfind("/vsi", 0) == 0 || path.find("://") != std::string::npos)
    return "is not a file on this computer";
  const fs::path p(path);
  if (!p.is_absolute())
    return "is not a full path";
  std::error_code error;
  const fs::file_status status = fs::status(p, error);
  // This test precedes the one on the error code, which a missing file may set as well. The status
  // follows links, so a link whose target is gone also arrives here.
  if (status.type() == fs::file_type::not_found) {
    const bool dangling = fs::is_symlink(fs::symlink_status(p, error));
    return dangling ? "is a link to a file that does not exist" : "does not exist";
  }
  if (error)
    return "cannot be read (" + error.message() + ")";
  if (status.type() == fs::file_type::regular)
    return {};
  const bool linked = fs::is_symlink(fs::symlink_status(p, error));
  const std::string kind = KindOf(status.type());
  if (linked)
    return "is a link to " + fs::weakly_canonical(p, error).string() + ", which " + kind +
           ", not a regular file";
  return kind + ", not a regular file";
}

bool IsRegularLocalFile(const std::string &path) {
  return WhyNotARegularLocalFile(path).empty();
}

} // namespace gis
