#include "main/core/StandInModellingServices.h"

#include <cmath>

namespace modGeneralModeling {
bool ValueIsWholeNumber(double value) {
  return std::isfinite(value) && std::trunc(value) == value;
}
} // namespace modGeneralModeling

namespace modGraphicFunctionsLibrary {
bool PictureContentContainsEstimatedValues(long content, long mediaId, long kind) {
  switch (content) {
  case 8:
  case 9:
  case 10:
  case 14:
  case 17:
  case 33:
  case 37:
  case 39:
    return true;
  case 13:
    if ((kind >= 1 && kind <= 4) || (kind >= 14 && kind <= 17) || (kind >= 20 && kind <= 25) || kind == 27 ||
        kind == 28)
      return true;
    return mediaId == 8;
  default:
    return (content >= 23 && content <= 31) || (content >= 45 && content <= 61);
  }
}
} // namespace modGraphicFunctionsLibrary

namespace modFldsReg {
bool GetArcViewRegistryValue(const std::string &, const std::string &, std::string &folder) {
  folder.clear();
  return false;
}
} // namespace modFldsReg
