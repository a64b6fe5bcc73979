/*
 * Turns a value into its fraction of a range, counted from either end.
 */
#include "main/plot/modGraphicFunctionsLibrary.h"

#include "platform/vbrt/Checked.h"

namespace modGraphicFunctionsLibrary {

double FractionOfRange(double start, double length, double value) {
  return vbrt::Div(value - start, length);
}

double ReversedFractionOfRange(double start, double length, double value) {
  // Start 10, length 40 and value 20 give 1 - 0.25 = 0.75.
  return 1 - FractionOfRange(start, length, value);
}

} // namespace modGraphicFunctionsLibrary
