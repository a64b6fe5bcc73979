/*
 * Turns values into colours by two routes. Styles 1 and 3 stretch a value between two limits onto
 * a palette computed beforehand from thresholds on a 0 to 1 scale; style 2 looks for the class
 * whose bounds enclose the value and needs no palette. The single-value and batch forms share the
 * palette lookup and follow the same class rule, so a change to one must keep the other in step.
 * Setting a threshold or colour does not refresh a palette already built: BuildTheColorPalette has
 * to be called afterwards.
 */
#include "main/core/clsLegend.h"

#include "platform/forms/WavelengthColor.h"
#include "platform/vbrt/RtError.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kNoValue = -1e20;
constexpr double kOpenEnd = 1e20;

// The linear map sending p to r and q to s, computed in the order the legend always has;
// 1e20 (out of range) when p equals q.
double Linear(double x, double p, double q, double r, double s) {
  if (q == p)
    return 1e20;
  return s + (s - r) * (x - q) / (q - p);
}

// Halves go to the even neighbour under the default rounding mode: 150.5 gives 150 and 151.5 gives
// 152.
long RoundEven(double v) {
  return static_cast<long>(std::nearbyint(v));
}

// Puts the same level in red, green and blue: 240 becomes 240 + 61440 + 15728640 = 15790320.
long Grey(long g) {
  return g + 256 * g + 65536 * g;
}

} // namespace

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
  // At least two entries are needed, because the step between entries divides by r - 1.
  if (LegendResolution <= 1)
    LegendResolution = 300;
  const long r = LegendResolution;
  const bool continuous = Style == 1;
  mvarPalette.assign(static_cast<size_t>(r), 0.0);
  const long n = static_cast<long>(mvarThreshold.size());
  for (long i = 1; i <= r; ++i) {
    const double t = static_cast<double>(i - 1) / static_cast<double>(r - 1);
    // Level for a position that no threshold interval encloses. Intervals exclude their lower
    // bound, so with a first threshold of 0 the first entry (t = 0) always takes this level.
    double level = continuous ? 380 : 240;
    for (long j = 1; j <= n - 1; ++j) {
      const double a = mvarThreshold[static_cast<size_t>(j - 1)];
      const double b = mvarThreshold[static_cast<size_t>(j)];
      if (a < t && t <= b) {
        // With thresholds 0 and 1, colours 380 and 680 and 300 entries, entry 150 has t = 149/299
        // and gets a level of about 529.5.
        level = Linear(t, a, b, mvarColor[static_cast<size_t>(j - 1)], mvarColor[static_cast<size_t>(j)]);
        break;
      }
    }
    // Continuous entries are stored as finished RGB colours, grayscale entries as bare grey levels
    // that Grey expands at lookup.
    mvarPalette[static_cast<size_t>(i - 1)] =
        continuous ? static_cast<double>(forms::RGBColorGivenWavelength(level)) : level;
  }
  mvarPaletteBuilt = true;
}

double clsLegend::ColorPalette(long i) {
  if (LegendResolution <= 0)
    LegendResolution = 300;
  if (static_cast<long>(mvarPalette.size()) < i)
    BuildTheColorPalette();
  if (i < 1 || i > LegendResolution)
    return 0;
  if (i > static_cast<long>(mvarPalette.size()))
    vbrt::Raise(9);
  return mvarPalette[static_cast<size_t>(i - 1)];
}

// Runs before either form of InterpretColorLegend looks up a value, because the const lookups
// below cannot build the palette themselves. The built flag keeps this to one build, however many
// values follow.
void clsLegend::PrepareToInterpret() {
  if (Style <= 0)
    Style = 1;
  if (!mvarPaletteBuilt && (Style == 1 || Style == 3))
    BuildTheColorPalette();
}

long clsLegend::PaletteIndex(double value, double lo, double hi) const {
  const long last = static_cast<long>(mvarPalette.size());
  // Equal limits would make Linear return 1e20, which the limiting below would turn into the last
  // entry instead of the first.
  if (std::fabs(hi - lo) < 1e-13)
    return 1;
  const double r = static_cast<double>(LegendResolution > 0 ? LegendResolution : 300);
  // Limited before it becomes a whole number: the position of a value far outside the range
  // does not fit one.
  const double position =
      std::clamp(Linear(value, lo, hi, 1, r), 1.0, static_cast<double>(std::max(last, 1L)));
  // For limits 0 and 10 with 300 entries, the value 5 lies at 300 + 299 * (5 - 10) / 10 = 150.5
  // and takes entry 150.
  return RoundEven(position);
}

double clsLegend::PaletteEntryOf(double value, double legendMinimum, double legendMaximum,
                                 PaletteHit &hit) const {
  hit = PaletteHit::None;
  // NaN has to stop here: it would pass through the clamp and has no whole-number form to index
  // with.
  if (value == kNoValue || std::isnan(value) || mvarPalette.empty())
    return 0;
  double lo = legendMinimum, hi = legendMaximum;
  // A fixed range replaces the caller's limits altogether. Values equal to either fixed limit
  // still take a palette entry; only those beyond it get the out-of-range colours.
  if (FixedContinuousLegend) {
    hit = value > FixedContinuousLegendMaximum   ? PaletteHit::TooHigh
          : value < FixedContinuousLegendMinimum ? PaletteHit::TooLow
                                                 : PaletteHit::Entry;
    if (hit == PaletteHit::TooHigh)
      return NumbersTooHighColor;
    if (hit == PaletteHit::TooLow)
      return NumbersTooLowColor;
    lo = FixedContinuousLegendMinimum;
    hi = FixedContinuousLegendMaximum;
  }
  hit = PaletteHit::Entry;
  return mvarPalette[static_cast<size_t>(PaletteIndex(value, lo, hi) - 1)];
}

vbrt::Variant clsLegend::PaletteColor(double value, double legendMinimum, double legendMaximum) const {
  PaletteHit hit;
  const double colour = PaletteEntryOf(value, legendMinimum, legendMaximum, hit);
  if (hit == PaletteHit::None)
    return {};
  // Out-of-range colours are already full RGB values even in a grayscale legend, so they must not
  // go through Grey.
  if (hit != PaletteHit::Entry || Style == 1)
    return vbrt::Variant(colour);
  return vbrt::Variant(static_cast<std::int32_t>(Grey(RoundEven(colour))));
}

// Class k-1 runs from above threshold k-1 up to and including threshold k and uses colour k-1, so
// n thresholds make n-1 classes and the last colour is not used here. With bounds -1e20, 2, 3, 4
// and 1e20, the value 3 falls in the second class. The search goes from the top down, so where
// unordered thresholds make classes overlap, the highest one wins.
vbrt::Variant clsLegend::CategoryColorOf(double value) const {
  for (long k = mvarNumberOfCategories; k >= 2; --k) {
    if (mvarThreshold[static_cast<size_t>(k - 2)] < value &&
        value <= mvarThreshold[static_cast<size_t>(k - 1)])
      return vbrt::Variant(mvarColor[static_cast<size_t>(k - 2)]);
  }
  return {};
}

vbrt::Variant clsLegend::InterpretColorLegend(double value, double legendMinimum, double legendMaximum) {
  PrepareToInterpret();
  if (Style == 1 || Style == 3)
    return PaletteColor(value, legendMinimum, legendMaximum);
  if (Style == 2)
    return CategoryColorOf(value);
  return {};
}

long clsLegend::BatchPaletteColor(double value, double legendMinimum, double legendMaximum) const {
  PaletteHit hit;
  const double colour = PaletteEntryOf(value, legendMinimum, legendMaximum, hit);
  if (hit == PaletteHit::None)
    return kNoColor;
  return hit != PaletteHit::Entry || Style == 1 ? RoundEven(colour) : Grey(RoundEven(colour));
}

// Looks for a neighbouring pair that is equal or descending; a single one sends the whole batch to
// the slower search of CategoryColorOf, since a binary search needs ordered bounds.
bool clsLegend::InnerThresholdsAscend() const {
  return std::adjacent_find(mvarThreshold.begin(), mvarThreshold.end(), std::greater_equal<double>()) ==
         mvarThreshold.end();
}

long clsLegend::BatchCategoryColor(double value, bool ascending) const {
  if (!ascending) {
    const vbrt::Variant colour = CategoryColorOf(value);
    return colour.IsEmpty() ? kNoColor : RoundEven(colour.ToDouble());
  }
  // Thresholds strictly ascend, so the first bound not below the value closes its class.
  const auto it = std::lower_bound(mvarThreshold.begin(), mvarThreshold.end(), value);
  // A value at or below the first bound or above the last has no class. This also covers -1e20,
  // the no-value mark, when the first bound is -1e20, and NaN, for which the search stops at the
  // first bound.
  if (it == mvarThreshold.begin() || it == mvarThreshold.end() || !(*(it - 1) < value))
    return kNoColor;
  return RoundEven(mvarColor[static_cast<size_t>(it - mvarThreshold.begin() - 1)]);
}

void clsLegend::InterpretColorLegend(std::span<const double> values, double legendMinimum,
                                     double legendMaximum, std::span<long> colors) {
  PrepareToInterpret();
  // Only the shorter of the two lengths is processed; colours beyond it keep their content.
  const size_t n = std::min(values.size(), colors.size());
  if (Style == 1 || Style == 3) {
    for (size_t i = 0; i < n; ++i)
      colors[i] = BatchPaletteColor(values[i], legendMinimum, legendMaximum);
  } else if (Style == 2) {
    // Checked once per batch, as the thresholds cannot change while the values are being coloured.
    const bool ascending = InnerThresholdsAscend();
    for (size_t i = 0; i < n; ++i)
      colors[i] = BatchCategoryColor(values[i], ascending);
  } else {
    std::fill_n(colors.begin(), n, kNoColor);
  }
}

// The order matters: the category count must be set before the thresholds and colours, whose
// setters raise 9 for entries that do not exist yet, and the palette comes last because it is
// computed from the style, thresholds and colours.
void clsLegend::MakeADefaultContinuous() {
  Style = 1;
  FontName = "MS Sans Serif";
  FontSize = 8;
  NumberFormat = "Fixed";
  mvarKey = "Default Color";
  setNumberOfCategories(2);
  setCategoryThreshold(1, 0);
  setCategoryThreshold(2, 1);
  VirtualCategoryBottom = 0;
  VirtualCategoryTop = 1;
  setCategoryColor(1, 380);
  setCategoryColor(2, 680);
  BuildTheColorPalette();
  Editable = false;
}

void clsLegend::MakeADefaultCategorical() {
  Style = 2;
  FontName = "MS Sans Serif";
  FontSize = 8;
  NumberFormat = "Fixed";
  mvarKey = "Default Categorical";
  setNumberOfCategories(5);
  // The outer bounds stand for open ends, so the first class takes everything up to 2 and the
  // fourth everything above 4. Five bounds need just the four colours set below.
  const double bounds[] = {-kOpenEnd, 2, 3, 4, kOpenEnd};
  for (long k = 1; k <= 5; ++k)
    setCategoryThreshold(k, bounds[k - 1]);
  CalculateVirtualLegendBoundaries(*this);
  setCategoryColor(1, 0);
  setCategoryColor(2, 65536.0 * 255);
  setCategoryColor(3, 256.0 * 255);
  setCategoryColor(4, 255);
  Editable = false;
}

void clsLegend::MakeADefaultGrayscale() {
  Style = 3;
  FontName = "MS Sans Serif";
  FontSize = 8;
  NumberFormat = "Fixed";
  mvarKey = "Default Grayscale";
  setNumberOfCategories(2);
  setCategoryThreshold(1, 0);
  setCategoryThreshold(2, 1);
  VirtualCategoryBottom = 0;
  VirtualCategoryTop = 1;
  // Levels fall from 240 to 50, so low values are drawn light and high values dark.
  setCategoryColor(1, 240);
  setCategoryColor(2, 50);
  BuildTheColorPalette();
  Editable = false;
}

// Returns 0 both for a value without colour and for an error, so callers cannot tell either from
// black; the batch form keeps them apart with kNoColor.
long clsLegend::InterpretColorLegendAsColor(double value, double legendMinimum, double legendMaximum) {
  try {
    const vbrt::Variant colour = InterpretColorLegend(value, legendMinimum, legendMaximum);
    return colour.IsEmpty() ? 0 : RoundEven(colour.ToDouble());
  } catch (...) {
    return 0;
  }
}

void clsLegend::let_CategoryThreshold(long index, double value) {
  vbrt::IgnoreErrors([&] { setCategoryThreshold(index, value); });
}

double clsLegend::get_CategoryThreshold(long index) const {
  double value = 0;
  // The value stays 0 when the read raises, which is what the viewer then receives for an index
  // out of range.
  vbrt::IgnoreErrors([&] { value = CategoryThreshold(index); });
  return value;
}

void clsLegend::let_CategoryColor(long index, double value) {
  vbrt::IgnoreErrors([&] { setCategoryColor(index, value); });
}

double clsLegend::get_CategoryColor(long index) const {
  double value = 0;
  vbrt::IgnoreErrors([&] { value = CategoryColor(index); });
  return value;
}

void clsLegend::let_NumberOfCategories(long value) {
  vbrt::IgnoreErrors([&] { setNumberOfCategories(value); });
}

double clsLegend::get_ColorPalette(long index) {
  double value = 0;
  vbrt::IgnoreErrors([&] { value = ColorPalette(index); });
  return value;
}

// Uses the second and the last but one threshold, leaving out the outer bounds, which may be as
// wide as 1e20. For the default categorical legend these are 2 and 4, giving 1.9 and 4.1. A single
// category raises 9, because threshold 0 does not exist.
void CalculateVirtualLegendBoundaries(clsLegend &legend) {
  const long n = legend.NumberOfCategories();
  const double top = legend.CategoryThreshold(n - 1);
  const double bottom = legend.CategoryThreshold(2);
  const double span = top - bottom;
  legend.VirtualCategoryTop = top + 0.05 * span;
  legend.VirtualCategoryBottom = bottom - 0.05 * span;
}
