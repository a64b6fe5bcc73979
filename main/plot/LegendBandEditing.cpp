/*
 * Converts heights on a legend's colour band to threshold values and back, and writes edits into
 * the legend's thresholds and colours, which share the indices 1..N. Indices 1 and N are the ends
 * of the band; 2..N-1 are the inner bounds. BandPosition yields the positions that HitLine,
 * InsertColorStop and DragLine work with, while CategoryUnderPress yields the index and value for
 * SplitCategory. Inserting or deleting shifts the higher indices, so an index found earlier must
 * be looked up again. SplitCategory and EnterBound finish by recomputing the virtual bounds that
 * the fraction methods read.
 */
#include "main/plot/LegendBandEditing.h"

#include "main/core/clsLegend.h"
#include "main/model/modGeneralModeling.h"
#include "platform/vbrt/Format.h"

#include <cmath>
#include <vector>

namespace LegendBandEditing {

namespace {

double T(const clsLegend &legend, long i) {
  return legend.CategoryThreshold(i);
}

// Opens a slot at index `at` by moving thresholds and colours at..N up by one.
void OpenSlot(clsLegend &legend, long at) {
  const long n = legend.NumberOfCategories() + 1;
  legend.setNumberOfCategories(n);
  // Runs from the top down so that each entry is copied before it is overwritten; the count is
  // raised first to make room for index n.
  for (long j = n; j >= at + 1; --j) {
    legend.setCategoryThreshold(j, legend.CategoryThreshold(j - 1));
    legend.setCategoryColor(j, legend.CategoryColor(j - 1));
  }
}

std::vector<double> Thresholds(const clsLegend &legend) {
  std::vector<double> t;
  for (long i = 1; i <= legend.NumberOfCategories(); ++i)
    t.push_back(legend.CategoryThreshold(i));
  return t;
}

void RestoreThresholds(clsLegend &legend, const std::vector<double> &t) {
  for (long i = 1; i <= static_cast<long>(t.size()); ++i)
    legend.setCategoryThreshold(i, t[static_cast<size_t>(i - 1)]);
}

// The category of an evenly spaced band holding linear value v, as the index of its upper
// bound, with v moved to the same relative place between the category's true bounds.
long EvenCategory(const clsLegend &legend, double &v) {
  // The n - 2 inner bounds enclose n - 3 equally tall categories. With inner bounds 0, 1, 10 (n =
  // 5) the step is 5: a press at 7 has s = 3 and f = 0.6, so k = 4 and v becomes 10 - 9 * 0.6 =
  // 4.6.
  const long n = legend.NumberOfCategories();
  const double top = T(legend, n - 1), bottom = T(legend, 2);
  // Presses in the two open end categories keep v as it is. With n = 3 top and bottom are the same
  // bound, so one of these three returns is taken before the division by n - 3.
  if (v > top)
    return n;
  if (v < bottom)
    return 2;
  if (!(bottom < v && v < top))
    return 0;
  const double s = top - v;
  const double step = (top - bottom) / static_cast<double>(n - 3);
  long k = 0, j = 0;
  double f = 0;
  if (s < step) {
    k = n - 1;
    j = n - 2;
    f = s / step;
  } else if (!modGeneralModeling::ValueIsWholeNumber(s / step)) {
    const long m = static_cast<long>(std::floor(s / step));
    k = n - 1 - m;
    j = n - 2 - m;
    f = s / step - static_cast<double>(m);
  } else {
    return 0;
  }
  v = T(legend, k) - (T(legend, k) - T(legend, j)) * f;
  return k;
}

} // namespace

double BandPosition(const clsLegend &legend, double d) {
  const long n = legend.NumberOfCategories();
  return T(legend, n) - d * (T(legend, n) - T(legend, 1));
}

long HitLine(const clsLegend &legend, double p) {
  const long n = legend.NumberOfCategories();
  const double range = T(legend, n) - T(legend, 1);
  for (long i = 2; i <= n - 1; ++i)
    if (std::fabs(T(legend, i) - p) / range < 0.02)
      return i;
  return 0;
}

long InsertColorStop(clsLegend &legend, double p) {
  const long n = legend.NumberOfCategories();
  for (long i = 1; i <= n - 1; ++i) {
    // Both comparisons are strict, so a p that falls on an existing stop inserts nothing and
    // thresholds stay distinct.
    if (T(legend, i) < p && p < T(legend, i + 1)) {
      const double colour = modGeneralModeling::InterpolateLinearly(
          T(legend, i), T(legend, i + 1), legend.CategoryColor(i), legend.CategoryColor(i + 1), p);
      OpenSlot(legend, i + 1);
      legend.setCategoryThreshold(i + 1, p);
      legend.setCategoryColor(i + 1, colour);
      return i + 1;
    }
  }
  return 0;
}

bool DragLine(clsLegend &legend, long k, double c) {
  // Reads both neighbours, so k must lie in 2..N-1. The negated form also refuses a NaN position.
  if (!(T(legend, k - 1) < c && c < T(legend, k + 1)))
    return false;
  legend.setCategoryThreshold(k, c);
  return true;
}

double LineFraction(const clsLegend &legend, long i) {
  return (legend.VirtualCategoryTop - T(legend, i)) /
         (legend.VirtualCategoryTop - legend.VirtualCategoryBottom);
}

long CategoryUnderPress(const clsLegend &legend, double d, double &v) {
  const double top = legend.VirtualCategoryTop, bottom = legend.VirtualCategoryBottom;
  // The inverse of LineFraction: with virtual bounds 0 and 10, d = 0.25 gives v = 7.5. v is
  // written even when the result is 0.
  v = top - d * (top - bottom);
  if (legend.EvenSpacing)
    return EvenCategory(legend, v);
  for (long i = legend.NumberOfCategories(); i >= 2; --i)
    if (T(legend, i - 1) < v && v < T(legend, i))
      return i;
  return 0;
}

void SplitCategory(clsLegend &legend, long k, double v) {
  // A category's colour is stored at its lower bound, k - 1. The new bound k starts the upper
  // part, so it needs a copy of that colour; the old bound k moves on to k + 1.
  const double colour = legend.CategoryColor(k - 1);
  OpenSlot(legend, k);
  legend.setCategoryColor(k, colour);
  legend.setCategoryThreshold(k, v);
  CalculateVirtualLegendBoundaries(legend);
}

double LabelFraction(const clsLegend &legend, long i) {
  const long n = legend.NumberOfCategories();
  double v = T(legend, i);
  if (legend.EvenSpacing) {
    // Places bounds by rank instead of value, matching EvenCategory: with inner bounds 0, 1, 10
    // the label of bound 3 stands where 5 would be, although its value is 1.
    const double step = (T(legend, n - 1) - T(legend, 2)) / static_cast<double>(n - 3);
    v = T(legend, n - 1) - static_cast<double>(n - 1 - i) * step;
  }
  return (legend.VirtualCategoryTop - v) / (legend.VirtualCategoryTop - legend.VirtualCategoryBottom);
}

// An insertion sort: larger bounds move up one place until the value fits, so 2, 9, 5 becomes 2,
// 5, 9. The limit j > 2 protects the lower end, and the strict comparison keeps equal bounds in
// order.
void SortTheCategories(clsLegend &legend) {
  const long n = legend.NumberOfCategories();
  for (long i = 3; i <= n - 1; ++i) {
    const double value = T(legend, i);
    long j = i;
    while (j > 2 && T(legend, j - 1) > value) {
      legend.setCategoryThreshold(j, T(legend, j - 1));
      --j;
    }
    legend.setCategoryThreshold(j, value);
  }
}

void DeleteAThreshold(clsLegend &legend, long k) {
  const long n = legend.NumberOfCategories();
  // Copies upwards from k and lowers the count last, because entry n is still read. The merged
  // category keeps the colour of the lower one, stored at k - 1.
  for (long j = k; j <= n - 1; ++j) {
    legend.setCategoryThreshold(j, T(legend, j + 1));
    legend.setCategoryColor(j, legend.CategoryColor(j + 1));
  }
  legend.setNumberOfCategories(n - 1);
}

BoundEdit EnterBound(clsLegend &legend, long k, const std::string &text) {
  const long n = legend.NumberOfCategories();
  if (text.empty()) {
    // N thresholds make N - 1 categories, so N = 5 may drop to 4 and leave three, while N = 4 is
    // refused.
    if (n < 5)
      return {false, kNeedThreeCategories};
    DeleteAThreshold(legend, k);
    CalculateVirtualLegendBoundaries(legend);
    return {true, {}};
  }
  double value = 0;
  if (!ReadTypedNumber(text, value))
    return {false, kNeedANumber};
  // Sorting can move other bounds besides k, so the whole list is saved. Colours need no copy
  // because the sort leaves them alone.
  const std::vector<double> before = Thresholds(legend);
  legend.setCategoryThreshold(k, value);
  SortTheCategories(legend);
  // After sorting, equal first and last inner bounds prove that all those between are equal too.
  if (T(legend, 2) == T(legend, n - 1)) {
    // Every inner bound equal would leave empty categories: the bound keeps its old value.
    RestoreThresholds(legend, before);
    return {false, kNeedThreeCategoriesAfterEdit};
  }
  CalculateVirtualLegendBoundaries(legend);
  return {true, {}};
}

bool ReadTypedNumber(const std::string &text, double &value) {
  if (!vbrt::IsNumeric(text))
    return false;
  value = vbrt::CDbl(text);
  // Refuses a result that is not finite; value has been overwritten by then, so callers must heed
  // the return.
  return std::isfinite(value);
}

} // namespace LegendBandEditing
