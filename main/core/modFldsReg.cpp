#include "main/core/modFldsReg.h"

namespace modFldsReg {

bool GetArcViewRegistryValue(const std::string &, const std::string &, std::string &folder) {
  folder.clear();
  return false;
}

} // namespace modFldsReg
