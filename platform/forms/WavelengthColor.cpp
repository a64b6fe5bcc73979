#include "platform/forms/WavelengthColor.h"

#include <cmath>

namespace forms {

namespace {

struct Fractions {
  double red = 0, green = 0, blue = 0;
};

// The red, green and blue fractions of the colour band that holds the wavelength;
// neighbouring bands agree at their shared ends.
Fractions BandFractions(double w) {
  if (w >= 380 && w < 440)
    return {(440 - w) / 60, 0, 1};
  if (w >= 440 && w < 490)
    return {0, (w - 440) / 50, 1};
  if (w >= 490 && w < 510)
    return {0, 1, (510 - w) / 20};
  if (w >= 510 && w < 580)
    return {(w - 510) / 70, 1, 0};
  if (w >= 580 && w < 645)
    return {1, (645 - w) / 65, 0};
  if (w >= 645 && w <= 780)
    return {1, 0, 0};
  return {};
}

// The eye sees the ends of the band dimmer.
double Intensity(double w) {
  if (w > 700)
    return 0.3 + 0.7 * (780 - w) / 80;
  if (w < 420)
    return 0.3 + 0.7 * (w - 380) / 40;
  return 1;
}

} // namespace

long RGBColorGivenWavelength(double w) {
  const Fractions c = BandFractions(w);
  const double f = Intensity(w);
  auto part = [&](double fraction) {
    return static_cast<long>(std::nearbyint(255 * std::pow(f * fraction, 0.8)));
  };
  return part(c.red) + 256 * part(c.green) + 65536 * part(c.blue);
}

} // namespace forms
