#include "main/model/estimation/EstimationWorkFolder.h"

#include "platform/forms/AppPaths.h"
#include "platform/vbrt/RtError.h"

#include <system_error>
#include <unistd.h>

namespace estimation {

std::filesystem::path EstimationWorkFolder() {
  const std::filesystem::path folder = std::filesystem::path(forms::AppPaths::programFolderU8()) /
                                       ("estimation-" + std::to_string(::getpid()));
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec || !std::filesystem::is_directory(folder))
    throw vbrt::RtError(75, "The estimation work folder " + folder.string() + " cannot be created.");
  return folder;
}

} // namespace estimation
