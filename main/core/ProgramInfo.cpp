#include "main/core/ProgramInfo.h"

namespace kova {
std::string VersionText() {
  return "Version " + std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + "." +
         std::to_string(kVersionRevision);
}
std::string ProgramTitle() {
  return "KOVA";
}
} // namespace kova
