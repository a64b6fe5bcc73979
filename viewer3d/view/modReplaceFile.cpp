#include "viewer3d/view/modReplaceFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace oxel::modReplaceFile {

namespace fs = std::filesystem;

namespace {
bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      return false;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}
} // namespace

bool ReplaceFileContent(const std::string &path, std::string_view bytes, std::string &message) {
  const fs::path target(path);
  std::string pattern = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());
  if (fd < 0) {
    message = "The file '" + path + "' could not be written: " + std::strerror(errno);
    return false;
  }
  const std::string temporary(name.data());
  bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
  int error = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  std::error_code ec;
  if (ok) {
    const auto permissions = fs::status(target, ec).permissions();
    fs::permissions(temporary, fs::exists(target, ec) ? permissions : fs::perms(0644), ec);
    fs::rename(temporary, target, ec);
    ok = !ec;
    error = ec.value();
  }
  if (!ok) {
    fs::remove(temporary, ec);
    message = "The file '" + path + "' could not be written: " + std::strerror(error);
  }
  return ok;
}

} // namespace oxel::modReplaceFile
