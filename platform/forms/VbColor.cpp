/*
 * Looks a colour number up in a table that RGBColor fills at compile time.
 */
#include "platform/forms/VbColor.h"

#include "platform/vbrt/RtError.h"

namespace forms {

long QBColor(int number) {
  static constexpr long table[16] = {
      RGBColor(0, 0, 0),       RGBColor(0, 0, 128),   RGBColor(0, 128, 0),   RGBColor(0, 128, 128),
      RGBColor(128, 0, 0),     RGBColor(128, 0, 128), RGBColor(128, 128, 0), RGBColor(192, 192, 192),
      RGBColor(128, 128, 128), RGBColor(0, 0, 255),   RGBColor(0, 255, 0),   RGBColor(0, 255, 255),
      RGBColor(255, 0, 0),     RGBColor(255, 0, 255), RGBColor(255, 255, 0), RGBColor(255, 255, 255)};
  // The number indexes the table directly, so -1 or 16 must raise error 5 before the lookup.
  if (number < 0 || number > 15)
    vbrt::Raise(5);
  return table[number];
}

} // namespace forms
