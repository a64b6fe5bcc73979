/*
 * Turns sample values into the single line of a histogram or of a cumulative distribution graph.
 * Both paths filter and sort the values first, then find their counts by binary search in the
 * sorted list, and FillOneLine writes the result into the graph. The arrays count from 1 and leave
 * slot 0 unused. A lack of data is reported only on the cumulative path.
 */
#include "main/plot/modGraphicFunctionsLibrary.h"

#include <algorithm>

#include "main/core/clsGraphStructure.h"
#include "main/plot/DrawingFailures.h"
#include "platform/vbrt/RtError.h"

namespace modGraphicFunctionsLibrary {

namespace {

// Compared for exact equality, so only this very number marks a missing value.
constexpr double kMissing = -1e20;
constexpr long kCdfPoints = 500;

// The included values other than missing ones, sorted; the arrays count from 1.
std::vector<double> SortedIncludedValues(const std::vector<double> &values,
                                         const std::vector<bool> &include) {
  std::vector<double> taken;
  for (size_t i = 1; i < values.size(); ++i)
    if (i < include.size() && include[i] && values[i] != kMissing)
      taken.push_back(values[i]);
  std::sort(taken.begin(), taken.end());
  return taken;
}

// Missing values count here, unlike in SortedIncludedValues; a selection of nothing but missing
// values therefore passes this test and still yields an empty sorted list.
bool AnyIncluded(const std::vector<double> &values, const std::vector<bool> &include) {
  for (size_t i = 1; i < values.size(); ++i)
    if (i < include.size() && include[i])
      return true;
  return false;
}

// One black solid line of the given points, without a legend.
void FillOneLine(clsGraphStructure &graph, const std::vector<double> &x, const std::vector<double> &y,
                 long count) {
  // With a count of 0 the line gets its settings but no points.
  graph.setNumberOfLines(1);
  graph.setNumberOfValues(1, count);
  graph.setLineType(1, 1);
  graph.setLineStyle(1, 0);
  graph.setcolor(1, 0);
  graph.setLineWidth(1, 1);
  for (long j = 1; j <= count; ++j) {
    graph.setXValues(1, j, x[static_cast<size_t>(j)]);
    graph.setYValues(1, j, y[static_cast<size_t>(j)]);
  }
  graph.CreateLegend = false;
}

} // namespace

void CalculateHistogramBins(const std::vector<double> &values, const std::vector<bool> &include,
                            std::vector<double> &binValues, std::vector<long> &binFrequencies, long bins) {
  // Leaves both output arrays as they were.
  if (bins < 1 || !AnyIncluded(values, include))
    return;
  const std::vector<double> taken = SortedIncludedValues(values, include);
  // With nothing but missing values the limits are swapped placeholders, and every frequency comes
  // out as 0.
  const double minimum = taken.empty() ? 1e20 : taken.front();
  const double maximum = taken.empty() ? kMissing : taken.back();
  // The first bin value is the minimum and the last the maximum, so there is one interval fewer
  // than bins: 0 to 10 with 6 bins gives a width of 2. A single bin would divide by zero, hence
  // the 0.
  const double width = bins > 1 ? std::abs(maximum - minimum) / static_cast<double>(bins - 1) : 0;
  binValues.assign(static_cast<size_t>(bins) + 1, 0);
  binFrequencies.assign(static_cast<size_t>(bins) + 1, 0);
  long previousBelow = 0;
  for (long b = 1; b <= bins; ++b) {
    binValues[static_cast<size_t>(b)] = static_cast<double>(b - 1) * width + minimum;
    // The last bar is closed at the maximum, so every value lands in exactly one bar.
    const long below = b == bins ? static_cast<long>(taken.size())
                                 : static_cast<long>(std::lower_bound(taken.begin(), taken.end(),
                                                                      binValues[static_cast<size_t>(b)]) -
                                                     taken.begin());
    // A bar holds the values from the previous bin value up to, but not including, its own. The
    // values 0, 1, 2 and 10 in 6 bins give 0, 2, 1, 0, 0, 1.
    if (b > 1)
      binFrequencies[static_cast<size_t>(b)] = below - previousBelow;
    previousBelow = below;
  }
}

void LoadHistogramGraphBars(const std::vector<double> &values, const std::vector<bool> &include,
                            std::vector<double> &binValues, std::vector<long> &binFrequencies, long bins,
                            clsGraphStructure &graph) {
  vbrt::IgnoreErrors([&] { CalculateHistogramBins(values, include, binValues, binFrequencies, bins); });
  if (bins <= 0)
    return;
  // FillOneLine reads indexes 1 to bins unchecked, so both arrays are padded with zeros in case
  // the calculation stopped early.
  binValues.resize(std::max(binValues.size(), static_cast<size_t>(bins) + 1), 0);
  binFrequencies.resize(std::max(binFrequencies.size(), static_cast<size_t>(bins) + 1), 0);
  std::vector<double> heights(binFrequencies.begin(), binFrequencies.end());
  FillOneLine(graph, binValues, heights, bins);
}

void CumulativeShares(const std::vector<double> &values, const std::vector<bool> &include,
                      const std::vector<double> &curveValues, std::vector<double> &frequencies,
                      plot::DrawingFailures &failures) {
  const std::vector<double> taken = SortedIncludedValues(values, include);
  frequencies.assign(curveValues.size(), 0);
  // The frequencies stay all zero, as long as the curve, so the caller can still index them.
  if (taken.empty()) {
    // A size of 1 is just the unused slot 0, so there are no samples at all; a larger size means
    // that none passed the filter.
    failures.Add(values.size() <= 1
                     ? "There are no data points to check the CDF."
                     : "You currently have the option Use only selected data checked and there are "
                       "no selected data points to check the CDF.");
    return;
  }
  const double m = static_cast<double>(taken.size());
  // Counts the values up to and including the curve value: for 1, 2, 2, 5 the share at 2 is 3 / 4
  // = 0.75.
  for (size_t k = 1; k < curveValues.size(); ++k)
    frequencies[k] =
        static_cast<double>(std::upper_bound(taken.begin(), taken.end(), curveValues[k]) - taken.begin()) / m;
}

void LoadCDFGraphLines(const std::vector<double> &values, const std::vector<bool> &include,
                       std::vector<double> &curveValues, std::vector<double> &curveFrequencies,
                       clsGraphStructure &graph, plot::DrawingFailures &failures) {
  const std::vector<double> taken = SortedIncludedValues(values, include);
  curveValues.assign(kCdfPoints + 1, 0);
  if (!taken.empty()) {
    // Both ends are points of the curve, so 500 points make 499 steps: a range of 0 to 998
    // advances by 2 and ends on 998.
    const double minimum = taken.front(), maximum = taken.back();
    for (long k = 1; k <= kCdfPoints; ++k)
      curveValues[static_cast<size_t>(k)] =
          static_cast<double>(k - 1) * ((maximum - minimum) / static_cast<double>(kCdfPoints - 1)) + minimum;
  }
  CumulativeShares(values, include, curveValues, curveFrequencies, failures);
  // Nothing included: an empty graph rather than a curve from 1e20 down to -1e20.
  FillOneLine(graph, curveValues, curveFrequencies, taken.empty() ? 0 : kCdfPoints);
}

} // namespace modGraphicFunctionsLibrary
