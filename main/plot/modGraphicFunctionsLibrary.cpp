#include "main/plot/modGraphicFunctionsLibrary.h"

#include "platform/vbrt/Checked.h"

namespace modGraphicFunctionsLibrary {

bool PictureContentIsAHistogram(long content) {
  return content == 2 || content == 4 || content == 6;
}

bool PictureContentIsACDF(long content) {
  return content == 43 || content == 44;
}

double FractionOfRange(double start, double length, double value) {
  return vbrt::Div(value - start, length);
}

double ReversedFractionOfRange(double start, double length, double value) {
  return 1 - FractionOfRange(start, length, value);
}

} // namespace modGraphicFunctionsLibrary
