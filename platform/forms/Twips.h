#pragma once
// Sizes and positions in twips, the unit every window is designed in: 1440 twips per
// inch, 20 per point, and 15 per pixel on a 96 dpi screen.
#include <cmath>

namespace forms {

class Twips {
public:
  static constexpr int PerPixel = 15;
  static constexpr int PerPoint = 20;
  static constexpr int PerInch = 1440;

  // The screen's twips per pixel (Screen.TwipsPerPixelX/Y).
  static constexpr int TwipsPerPixelX() { return PerPixel; }
  static constexpr int TwipsPerPixelY() { return PerPixel; }

  // Twips to whole pixels, rounded to the nearest pixel.
  static int ToPixels(double twips) { return int(std::lround(twips / PerPixel)); }
  static double ToPixelsF(double twips) { return twips / PerPixel; }
  static constexpr double FromPixels(double pixels) { return pixels * PerPixel; }
  static constexpr double ToPoints(double twips) { return twips / PerPoint; }
  static constexpr double FromPoints(double points) { return points * PerPoint; }
  static constexpr double ToInches(double twips) { return twips / PerInch; }
  static constexpr double FromInches(double inches) { return inches * PerInch; }
  // Twips per pixel of a device with the given resolution (a printer at 600 dpi: 2.4).
  static constexpr double PerDevicePixel(double dpi) { return PerInch / dpi; }
};

} // namespace forms
