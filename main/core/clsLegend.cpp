#include "main/core/clsLegend.h"

#include "platform/vbrt/RtError.h"

#include <cmath>

namespace {

// The linear map sending p to r and q to s; 1e20 (out of range) when p equals q.
double Linear(double x, double p, double q, double r, double s) {
  if (q == p)
    return 1e20;
  return s + (s - r) * (x - q) / (q - p);
}

// Rounds half to even, as the colour parts are rounded.
long RoundEven(double v) {
  return static_cast<long>(std::nearbyint(v));
}

} // namespace

long RGBColorGivenWavelength(double w) {
  double r = 0, g = 0, b = 0;
  if (w >= 380 && w < 440) {
    r = (440 - w) / 60;
    b = 1;
  } else if (w >= 440 && w < 490) {
    g = (w - 440) / 50;
    b = 1;
  } else if (w >= 490 && w < 510) {
    g = 1;
    b = (510 - w) / 20;
  } else if (w >= 510 && w < 580) {
    r = (w - 510) / 70;
    g = 1;
  } else if (w >= 580 && w < 645) {
    r = 1;
    g = (645 - w) / 65;
  } else if (w >= 645 && w <= 780) {
    r = 1;
  }
  double f = 1;
  if (w > 700)
    f = 0.3 + 0.7 * (780 - w) / 80;
  else if (w < 420)
    f = 0.3 + 0.7 * (w - 380) / 40;
  auto part = [&](double fraction) { return RoundEven(255 * std::pow(f * fraction, 0.8)); };
  return part(r) + 256 * part(g) + 65536 * part(b);
}

void clsLegend::setNumberOfCategories(long n) {
  mvarNumberOfCategories = n;
  if (n < 1)
    vbrt::Raise(9);
  mvarThreshold.resize(static_cast<size_t>(n), 0.0);
  mvarColor.resize(static_cast<size_t>(n), 0.0);
}

double clsLegend::CategoryThreshold(long k) const {
  if (k < 1 || k > static_cast<long>(mvarThreshold.size()))
    vbrt::Raise(9);
  return mvarThreshold[static_cast<size_t>(k - 1)];
}

void clsLegend::setCategoryThreshold(long k, double value) {
  if (k < 1 || k > static_cast<long>(mvarThreshold.size()))
    vbrt::Raise(9);
  mvarThreshold[static_cast<size_t>(k - 1)] = value;
}

double clsLegend::CategoryColor(long k) const {
  if (k < 1 || k > static_cast<long>(mvarColor.size()))
    vbrt::Raise(9);
  return mvarColor[static_cast<size_t>(k - 1)];
}

void clsLegend::setCategoryColor(long k, double value) {
  if (k < 1 || k > static_cast<long>(mvarColor.size()))
    vbrt::Raise(9);
  mvarColor[static_cast<size_t>(k - 1)] = value;
}

void clsLegend::BuildTheColorPalette() {
  if (Style != 1 && Style != 3)
    return;
  if (LegendResolution <= 1)
    LegendResolution = 300;
  const long r = LegendResolution;
  const bool continuous = Style == 1;
  mvarPalette.assign(static_cast<size_t>(r), 0.0);
  const long n = static_cast<long>(mvarThreshold.size());
  for (long i = 1; i <= r; ++i) {
    const double t = static_cast<double>(i - 1) / static_cast<double>(r - 1);
    double level = continuous ? 380 : 240;
    for (long j = 1; j <= n - 1; ++j) {
      const double a = mvarThreshold[static_cast<size_t>(j - 1)];
      const double b = mvarThreshold[static_cast<size_t>(j)];
      if (a < t && t <= b) {
        level = Linear(t, a, b, mvarColor[static_cast<size_t>(j - 1)], mvarColor[static_cast<size_t>(j)]);
        break;
      }
    }
    mvarPalette[static_cast<size_t>(i - 1)] =
        continuous ? static_cast<double>(RGBColorGivenWavelength(level)) : level;
  }
}

double clsLegend::ColorPalette(long i) {
  if (LegendResolution <= 0)
    LegendResolution = 300;
  if (static_cast<long>(mvarPalette.size()) < i)
    BuildTheColorPalette();
  if (i < 1 || i > LegendResolution || i > static_cast<long>(mvarPalette.size()))
    return 0;
  return mvarPalette[static_cast<size_t>(i - 1)];
}

void clsLegend::MakeADefaultGrayscale() {
  mvarKey = "Default Grayscale";
  Style = 3;
  FontName = "MS Sans Serif";
  FontSize = 8;
  NumberFormat = "Fixed";
  setNumberOfCategories(2);
  setCategoryThreshold(1, 0);
  setCategoryThreshold(2, 1);
  setCategoryColor(1, 240);
  setCategoryColor(2, 50);
  VirtualCategoryBottom = 0;
  VirtualCategoryTop = 1;
  Editable = false;
  BuildTheColorPalette();
}
