#include "platform/forms/WavelengthColor.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The colour of light of a wavelength, computed here on its own from the fractions of the
// colour bands: each part is 255 (f fraction)^0.8, rounded half to even.
long ExpectedColour(double red, double green, double blue, double f) {
  auto part = [&](double x) { return static_cast<long>(std::nearbyint(255.0 * std::pow(f * x, 0.8))); };
  return part(red) + 256 * part(green) + 65536 * part(blue);
}

long Rgb(long r, long g, long b) {
  return r + 256 * g + 65536 * b;
}

TEST(WavelengthColor, WavelengthColoursMatchTheColourBands) {
  struct Case {
    double nm;
    long expected;
  } cases[] = {
      {380, 97 + 65536 * 97}, // violet at the dim end
      {380, 6357089},
      {440, 255 * 65536}, // blue
      {480, Rgb(0, 213, 255)},
      {510, 255 * 256},       // green
      {580, 255 + 255 * 256}, // yellow
      {600, Rgb(255, 190, 0)},
      {680, 255}, // red
      {780, 97},  // red at the dim end
      {780.1, 0}, // above the visible band
      {379.9, 0}, // below the visible band
      {465, ExpectedColour(0, 0.5, 1, 1)},
      {400, ExpectedColour(40.0 / 60, 0, 1, 0.3 + 0.7 * 20 / 40)},
      {740, ExpectedColour(1, 0, 0, 0.3 + 0.7 * 40 / 80)},
  };
  for (const Case &c : cases)
    EXPECT_EQ(forms::RGBColorGivenWavelength(c.nm), c.expected) << c.nm;
}

} // namespace
