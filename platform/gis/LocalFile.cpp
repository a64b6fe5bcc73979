#include "platform/gis/LocalFile.h"

#include <filesystem>
#include <system_error>

namespace gis {

bool IsRegularLocalFile(const std::string &path) {
  if (path.empty() || path.rfind("/vsi", 0) == 0 || path.find("://") != std::string::npos)
    return false;
  const std::filesystem::path p(path);
  std::error_code error;
  return p.is_absolute() && std::filesystem::is_regular_file(p, error) && !error;
}

} // namespace gis
