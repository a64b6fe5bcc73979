#pragma once
// Colours as the program stores them: a long with red in the low byte, then green, then
// blue (&HBBGGRR), as RGB() builds them, QBColor's 16 classic colours, and conversion
// to and from QColor.
#include <QColor>

namespace forms {

constexpr long RGBColor(int red, int green, int blue) {
  return long(red & 0xFF) | (long(green & 0xFF) << 8) | (long(blue & 0xFF) << 16);
}
inline QColor ToQColor(long vbColor) {
  return QColor(int(vbColor & 0xFF), int((vbColor >> 8) & 0xFF), int((vbColor >> 16) & 0xFF));
}
inline long FromQColor(const QColor &color) {
  return RGBColor(color.red(), color.green(), color.blue());
}
// The 16 classic colours 0..15 (0 black, 7 light grey, 15 white); other numbers raise 5.
long QBColor(int number);

} // namespace forms
