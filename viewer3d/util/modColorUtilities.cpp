/*
 * Takes packed colours apart into fractions of 255 and packs fractions back; contrast and
 * brightness are worked out on those fractions.
 */
#include "viewer3d/util/modColorUtilities.h"

#include <cmath>

#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"
#include "viewer3d/util/modErrorHandling.h"

namespace oxel::modColorUtilities {

long RedOfColor(long colour) {
  return colour % 256;
}
long GreenOfColor(long colour) {
  // The mask clears red and blue, and the remainder drops the byte above blue: 0x804020 becomes
  // 0x4000, then 0x40.
  return (colour & 0xFF00FF00L) / 256 % 256;
}
long BlueOfColor(long colour) {
  return (colour & 0x00FF0000L) / 65536;
}
double getRedFraction(long colour) {
  return RedOfColor(colour) / 255.0;
}
double getGreenFraction(long colour) {
  return GreenOfColor(colour) / 255.0;
}
double getBlueFraction(long colour) {
  return BlueOfColor(colour) / 255.0;
}

long RGBFromFractions(double red, double green, double blue) {
  try {
    return vbrt::CLng(red * 255.0) + 256L * vbrt::CLng(green * 255.0) + 65536L * vbrt::CLng(blue * 255.0);
  } catch (const vbrt::RtError &error) {
    // A conversion that raises is logged and gives black, so callers never see the error.
    modErrorHandling::HandleError("modColorUtilities", "", error.Description(), error.Number(), 0);
    return 0;
  }
}

long getContrastingColor(long colour) {
  // Each part is inverted: pure red, 255, gives 0xFFFF00, full green and blue.
  return RGBFromFractions(1.0 - getRedFraction(colour), 1.0 - getGreenFraction(colour),
                          1.0 - getBlueFraction(colour));
}

bool showsOnBackground(long colour, long background) {
  const auto brightness = [](long c) {
    return 0.299 * getRedFraction(c) + 0.587 * getGreenFraction(c) + 0.114 * getBlueFraction(c);
  };
  // On black, pure red differs by 0.299 and shows, while pure blue differs by only 0.114 and does
  // not.
  return std::abs(brightness(colour) - brightness(background)) >= 0.2;
}

double TransparencyForValue(double value, double minimum, double maximum) {
  if (minimum == maximum)
    return 1.0;
  // From 10 to 20, a value of 15 gives 0.1 * 4 + 0.1 = 0.5.
  return 1.0 / (maximum - minimum) * ((value - minimum) * 0.8) + 0.1;
}

} // namespace oxel::modColorUtilities
