#include "main/plot/modGraphicFunctionsLibrary.h"

namespace modGraphicFunctionsLibrary {

bool PictureContentIsAHistogram(long content) {
  return content == 2 || content == 4 || content == 6;
}

bool PictureContentIsACDF(long content) {
  return content == 43 || content == 44;
}

} // namespace modGraphicFunctionsLibrary
