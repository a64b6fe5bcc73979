/*
 * Edits a colour legend through its numbered bounds and colours, and turns mouse positions into
 * the fraction or value those edits take. Inserting and splitting both shift places up through
 * openPlace and then fill the opened one; deleting shifts them back down. The search and move
 * rules rely on ascending bounds, an order SortTheCategories restores among the inner ones.
 */
#include "viewer3d/control/LegendEditorRules.h"

#include <cmath>

#include "viewer3d/scene/ColorLegend.h"
#include "viewer3d/util/modUtilities.h"

namespace oxel::LegendEditorRules {

namespace {

double bound(const ColorLegend &legend, long i) {
  return legend.get_CategoryThreshold(i);
}

// Opens place i (bounds and colours from i to N move one up; N grows by one).
void openPlace(ColorLegend &legend, long i) {
  const long n = legend.get_NumberOfCategories();
  legend.let_NumberOfCategories(n + 1);
  // Runs from the top down so that each place is copied before it is overwritten; place i keeps
  // its old contents until the caller sets them.
  for (long j = n; j >= i; --j) {
    legend.let_CategoryThreshold(j + 1, legend.get_CategoryThreshold(j));
    legend.let_CategoryColor(j + 1, legend.get_CategoryColor(j));
  }
}

} // namespace

double FractionAt(const ColorLegend &legend, double top, double height, double y) {
  const long n = legend.get_NumberOfCategories();
  return bound(legend, n) - std::abs((top - y) / height) * (bound(legend, n) - bound(legend, 1));
}

long LineNear(const ColorLegend &legend, double fraction) {
  const long n = legend.get_NumberOfCategories();
  const double span = bound(legend, n) - bound(legend, 1);
  for (long i = 2; i <= n - 1; ++i)
    if (std::abs(bound(legend, i) - fraction) / span < 0.02)
      return i;
  return 0;
}

long InsertLine(ColorLegend &legend, double fraction) {
  const long n = legend.get_NumberOfCategories();
  for (long j = 1; j <= n - 1; ++j) {
    const double lower = bound(legend, j), upper = bound(legend, j + 1);
    if (!(lower < fraction && fraction < upper))
      continue;
    // Worked out before openPlace, which renumbers the upper bound.
    const double wavelength = modUtilities::LinearInterpolate(lower, upper, legend.get_CategoryColor(j),
                                                              legend.get_CategoryColor(j + 1), fraction);
    openPlace(legend, j + 1);
    legend.let_CategoryThreshold(j + 1, fraction);
    legend.let_CategoryColor(j + 1, wavelength);
    return j + 1;
  }
  return 0;
}

bool MoveLine(ColorLegend &legend, long line, double fraction) {
  if (!(bound(legend, line - 1) < fraction && fraction < bound(legend, line + 1)))
    return false;
  legend.let_CategoryThreshold(line, fraction);
  return true;
}

double ValueAt(const ColorLegend &legend, double top, double height, double y) {
  const double vt = legend.get_VirtualCategoryTop(), vb = legend.get_VirtualCategoryBottom();
  // With top 100, height -100, a virtual range of 50 down to 10 and y = 25, this gives 50 - 0.75 *
  // 40 = 20.
  return vt + (top - y) / height * (vt - vb);
}

std::optional<CategoryPress> CategoryAt(const ColorLegend &legend, double t) {
  const long n = legend.get_NumberOfCategories();
  if (!legend.get_EvenSpacing()) {
    for (long k = n; k >= 2; --k)
      if (bound(legend, k - 1) < t && t < bound(legend, k))
        return CategoryPress{k, t};
    return std::nullopt;
  }
  const double top = bound(legend, n - 1), bottom = bound(legend, 2);
  if (t > top)
    return CategoryPress{n, t};
  if (t < bottom)
    return CategoryPress{2, t};
  if (!(bottom < t && t < top))
    return std::nullopt;
  // With n = 6, inner bounds 1, 2, 10, 100 and t = 50.5, step is 33 and d / step is 1.5, so g = 1,
  // k = 4, lower = 3 and r = 0.5, and the value is 10 - 8 * 0.5 = 6. With n = 3, top equals bottom
  // and one of the returns above is taken, so n - 3 is not 0 here.
  const double step = (top - bottom) / static_cast<double>(n - 3);
  const double d = top - t;
  long k = n - 1, lower = n - 2;
  double r = d / step;
  if (d >= step) {
    if (modUtilities::IsWholeNumber(d / step))
      return std::nullopt; // exactly on an inner label's place
    const long g = static_cast<long>(std::floor(d / step));
    k = n - g - 1;
    lower = n - g - 2;
    r = d / step - static_cast<double>(g);
  }
  return CategoryPress{k, bound(legend, k) - (bound(legend, k) - bound(legend, lower)) * r};
}

// Splitting category 3 of the bounds 0, 10, 20 at 15 gives 0, 10, 15, 20, and the colours A, B, C
// become A, B, B, C.
void SplitCategory(ColorLegend &legend, long category, double value) {
  openPlace(legend, category);
  legend.let_CategoryColor(category, legend.get_CategoryColor(category - 1));
  legend.let_CategoryThreshold(category, value);
}

void SortTheCategories(ColorLegend &legend) {
  const long n = legend.get_NumberOfCategories();
  for (long i = 3; i <= n - 1; ++i) {
    const double value = bound(legend, i);
    long j = i - 1;
    for (; j >= 2 && bound(legend, j) > value; --j)
      legend.let_CategoryThreshold(j + 1, bound(legend, j));
    legend.let_CategoryThreshold(j + 1, value);
  }
}

void DeleteAThreshold(ColorLegend &legend, long i) {
  const long n = legend.get_NumberOfCategories();
  for (long j = i; j <= n - 1; ++j) {
    legend.let_CategoryThreshold(j, legend.get_CategoryThreshold(j + 1));
    legend.let_CategoryColor(j, legend.get_CategoryColor(j + 1));
  }
  // N shrinks last because the loop still reads place N.
  legend.let_NumberOfCategories(n - 1);
}

} // namespace oxel::LegendEditorRules
