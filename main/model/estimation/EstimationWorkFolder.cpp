#include "main/model/estimation/EstimationWorkFolder.h"

#include "platform/forms/AppPaths.h"
#include "platform/vbrt/RtError.h"

#include <cerrno>
#include <csignal>
#include <string>
#include <system_error>
#include <unistd.h>

namespace estimation {

namespace {

const std::string kPrefix = "estimation-";

std::filesystem::path OwnFolder() {
  return std::filesystem::path(forms::AppPaths::programFolderU8()) / (kPrefix + std::to_string(::getpid()));
}

// The process number of a work folder's name, or 0 when the name is not exactly the
// prefix followed by a process number (digits without a leading zero).
pid_t ProcessOfFolderName(const std::string &name) {
  if (name.size() <= kPrefix.size() || name.size() > kPrefix.size() + 9 || name.rfind(kPrefix, 0) != 0 ||
      name[kPrefix.size()] == '0')
    return 0;
  pid_t pid = 0;
  for (std::size_t i = kPrefix.size(); i < name.size(); ++i) {
    if (name[i] < '0' || name[i] > '9')
      return 0;
    pid = pid * 10 + (name[i] - '0');
  }
  return pid;
}

bool ProcessIsAlive(pid_t pid) {
  return ::kill(pid, 0) == 0 || errno == EPERM;
}

} // namespace

void RemoveEstimationWorkFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(OwnFolder(), ignored);
}

void RemoveStaleEstimationWorkFolders(const std::filesystem::path &programFolder) {
  std::error_code ec;
  for (std::filesystem::directory_iterator it(programFolder, ec), end; !ec && it != end; it.increment(ec)) {
    const pid_t pid = ProcessOfFolderName(it->path().filename().string());
    std::error_code kind;
    // A link named like a work folder is not one of ours to follow or remove.
    if (pid <= 0 || pid == ::getpid() ||
        it->symlink_status(kind).type() != std::filesystem::file_type::directory || ProcessIsAlive(pid))
      continue;
    std::error_code ignored;
    std::filesystem::remove_all(it->path(), ignored);
  }
}

std::filesystem::path EstimationWorkFolder() {
  const std::filesystem::path folder = OwnFolder();
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec || !std::filesystem::is_directory(folder))
    throw vbrt::RtError(75, "The estimation work folder " + folder.string() + " cannot be created.");
  return folder;
}

} // namespace estimation
