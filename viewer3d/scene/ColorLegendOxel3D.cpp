/*
 * Colours a value in one of two ways: a continuous legend looks it up in a palette computed
 * beforehand, a categorical one searches its bounds on each call. Both share the bound and colour
 * arrays, whose entry 0 is a spare so that indexes start at 1. Setters only store, so new bounds
 * or wavelengths change continuous colours only once BuildTheColorPalette runs again.
 */
#include "viewer3d/scene/ColorLegendOxel3D.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/forms/WavelengthColor.h"
#include "viewer3d/util/modUtilities.h"

namespace oxel {

namespace {

constexpr long kDefaultResolution = 300;
constexpr double kLowestWavelength = 380;

// A stored colour as a packed colour: rounded half to even; 0 for anything no colour.
long packedColour(double value) {
  // Tested before the cast, since converting NaN or a double too large for the integer type is
  // undefined.
  if (!std::isfinite(value) || value < std::numeric_limits<std::int32_t>::min() ||
      value > std::numeric_limits<std::int32_t>::max())
    return 0;
  return static_cast<long>(std::nearbyint(value));
}

} // namespace

ColorLegendOxel3D::ColorLegendOxel3D() {
  setToDefault();
}

void ColorLegendOxel3D::let_CategoryThreshold(long index, double value) {
  if (inBounds(index))
    mBounds[static_cast<std::size_t>(index)] = value;
}

double ColorLegendOxel3D::get_CategoryThreshold(long index) const {
  return inBounds(index) ? mBounds[static_cast<std::size_t>(index)] : 0.0;
}

void ColorLegendOxel3D::let_CategoryColor(long index, double value) {
  if (inBounds(index))
    mColours[static_cast<std::size_t>(index)] = value;
}

double ColorLegendOxel3D::get_CategoryColor(long index) const {
  return inBounds(index) ? mColours[static_cast<std::size_t>(index)] : 0.0;
}

void ColorLegendOxel3D::let_NumberOfCategories(long value) {
  mCount = value;
  // One more than the count, for the spare entry 0; a negative count leaves just that entry.
  const std::size_t size = static_cast<std::size_t>(value < 0 ? 0 : value) + 1;
  mBounds.resize(size, 0.0);
  mColours.resize(size, 0.0);
}

long ColorLegendOxel3D::InterpretColorLegendAsColor(double adTheValueYouArePlotting,
                                                    double adTheMinimumLegendValue,
                                                    double adTheMaximumLegendValue) {
  double v = adTheValueYouArePlotting;
  // NaN fails both comparisons and so takes the minimum.
  if (v > adTheMaximumLegendValue)
    v = adTheMaximumLegendValue;
  else if (!(v >= adTheMinimumLegendValue))
    v = adTheMinimumLegendValue;
  if (!mPaletteBuilt)
    BuildTheColorPalette();
  switch (mStyle) {
  case LS_CONTINUOUS:
    return continuousColour(v, adTheMinimumLegendValue, adTheMaximumLegendValue);
  case LS_CATEGORICAL:
    return categoricalColour(v);
  default:
    return 0;
  }
}

long ColorLegendOxel3D::continuousColour(double v, double minimum, double maximum) {
  double index = 1;
  // Maps the minimum to entry 1 and the maximum to entry r: with r = 300 and a range of 0 to 299,
  // the value 100 gives 300 + 1 * (100 - 299) = 101. An empty range stays on entry 1 instead of
  // dividing by zero.
  if (!(std::abs(minimum - maximum) < 1e-13)) {
    const double r = static_cast<double>(mResolution);
    index = std::nearbyint(r + (r - 1) / (maximum - minimum) * (v - maximum));
  }
  // Taken from the palette as built, because mResolution may have been changed since.
  const long upper = paletteUpperBound();
  // A value range that is no number lands on entry 0, which is black.
  const long i = !(index >= 0) ? 0 : index > static_cast<double>(upper) ? upper : static_cast<long>(index);
  return packedColour(mPalette[static_cast<std::size_t>(i)]);
}

long ColorLegendOxel3D::categoricalColour(double v) const {
  // Each category excludes its lower bound and includes its upper one: with bounds 2, 3 and 4, the
  // value 3 belongs to the category from 2 to 3. A value on the lowest bound matches none.
  for (long n = mCount; n >= 2; --n)
    if (get_CategoryThreshold(n - 1) < v && v <= get_CategoryThreshold(n))
      return packedColour(get_CategoryColor(n - 1));
  return 0;
}

void ColorLegendOxel3D::BuildTheColorPalette() {
  // A resolution of 1 would divide by zero in the fraction below.
  if (mResolution <= 1)
    mResolution = kDefaultResolution;
  mPalette.assign(static_cast<std::size_t>(mResolution) + 1, 0.0);
  mPaletteBuilt = true;
  if (mStyle != LS_CONTINUOUS)
    return;
  for (long i = 1; i <= mResolution; ++i) {
    const double a = static_cast<double>(i - 1) / static_cast<double>(mResolution - 1);
    // Kept for a fraction that no pair of bounds encloses, such as 0 when the first bound is 0.
    double wavelength = kLowestWavelength;
    for (long j = 1; j <= mCount - 1; ++j) {
      const double lower = get_CategoryThreshold(j), upper = get_CategoryThreshold(j + 1);
      if (lower < a && a <= upper) {
        wavelength =
            modUtilities::LinearInterpolate(lower, upper, get_CategoryColor(j), get_CategoryColor(j + 1), a);
        break;
      }
    }
    mPalette[static_cast<std::size_t>(i)] = static_cast<double>(forms::RGBColorGivenWavelength(wavelength));
  }
}

double ColorLegendOxel3D::get_ColorPalette(long index) {
  if (mResolution <= 0)
    mResolution = kDefaultResolution;
  // After the resolution is raised from 300 to 500, asking for entry 400 rebuilds, while entry 200
  // still reads the old palette.
  if (index > paletteUpperBound())
    BuildTheColorPalette();
  if (index > mResolution || index < 1 || index > paletteUpperBound())
    return 0;
  return mPalette[static_cast<std::size_t>(index)];
}

void ColorLegendOxel3D::setToDefault() {
  mStyle = LS_CONTINUOUS;
  mKey = "Default Continuous";
  mFontName = "MS Sans Serif";
  mFontSize = 8;
  mNumberFormat = "Fixed";
  mEvenSpacing = false;
  // Must come before the writes below, which need entries 1 and 2 to exist.
  let_NumberOfCategories(2);
  mVirtualTop = 1;
  mVirtualBottom = 0;
  mBounds[1] = 0;
  mBounds[2] = 1;
  mColours[1] = 380;
  mColours[2] = 680;
  BuildTheColorPalette();
}

void SetVirtualCategoryBounds(ColorLegend &legend) {
  const long n = legend.get_NumberOfCategories();
  // With five bounds whose inner ones are 2, 3 and 4, the span is 2 and the margin 0.1, giving 4.1
  // and 1.9.
  const double top = legend.get_CategoryThreshold(n - 1), bottom = legend.get_CategoryThreshold(2);
  const double span = top - bottom;
  // One inner bound (or two equal ones) would give the band no height to be drawn in.
  const double margin = span == 0 ? 0.5 : 0.05 * span;
  legend.let_VirtualCategoryTop(top + margin);
  legend.let_VirtualCategoryBottom(bottom - margin);
}

} // namespace oxel
