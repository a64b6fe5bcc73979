#include "risklib/marssim/HistogramStatistics.h"

#include <algorithm>
#include <cmath>

#include "platform/vbrt/Format.h"
#include "risklib/common/modMain.h"
#include "risklib/common/modMath.h"
#include "risklib/stats/modStats.h"

namespace HistogramStatistics {

namespace {

std::string Padded(const std::string &text, size_t width) {
  return text + std::string(width > text.size() ? width - text.size() : 0, ' ');
}

std::string Shown(double x) {
  return vbrt::GeneralNumber(modMain::RoundToSevenDecimals(x));
}

// The number of bins for a range and a width: RoundUp(r / w) + 1, at most kMostBins.
long BinCount(double range, double width) {
  const double ratio = range / width;
  if (!(ratio < static_cast<double>(kMostBins)))
    return kMostBins;
  return static_cast<long>(modMain::RoundUp(ratio)) + 1;
}

} // namespace

bool MakeBins(const std::vector<double> &values, Bins &bins) {
  bins = Bins{};
  if (values.empty())
    return false;
  double range = 0, minimum = 0, maximum = 0;
  modStats::ArrayMinimumAndMaximum(values, range, minimum, maximum);
  if (!(range > 0))
    return false;
  const double n = static_cast<double>(values.size());
  double iqr = 0, median = 0;
  modStats::MedianAndInterquartileRange(values, iqr, median);
  bins.scottWidth = 3.5 * modStats::StandardDeviation(values) / std::cbrt(n);
  bins.freedmanDiaconisWidth = 2 * iqr / std::cbrt(n);
  // Few values, or many equal ones (repeated detection limits), leave no interquartile
  // range: Scott's width then stands alone. A range above 0 always has a spread.
  const double width = bins.freedmanDiaconisWidth > 0
                           ? modMain::MinimumOfTwo(bins.scottWidth, bins.freedmanDiaconisWidth)
                           : bins.scottWidth;
  const long k = BinCount(range, width);
  bins.width = range / static_cast<double>(k);
  double edge = minimum;
  for (long i = 0; i < k; ++i) {
    edge += bins.width;
    bins.upperEdges.push_back(edge);
    bins.labels.push_back(
        vbrt::GeneralNumber(modMath::RoundTextToSixDecimals(vbrt::GeneralNumber(edge - bins.width / 2))));
  }
  bins.counts.assign(static_cast<size_t>(k), 0);
  for (double value : values) {
    // The first bin whose upper edge is not below the value; the last edge may fall a
    // rounding error short of the largest value, which still belongs to the last bin.
    const auto found = std::lower_bound(bins.upperEdges.begin(), bins.upperEdges.end(), value);
    const size_t bin = std::min(static_cast<size_t>(found - bins.upperEdges.begin()), bins.counts.size() - 1);
    bins.counts[bin] += 1;
  }
  return true;
}

plova::TextGrid StatisticsGrid(const std::vector<double> &values, const std::vector<long> &detectFlags) {
  const std::vector<std::int32_t> flags(detectFlags.begin(), detectFlags.end());
  long detects = 0;
  for (std::int32_t flag : flags)
    detects += std::abs(flag);
  const long count = static_cast<long>(flags.size());
  modStats::UnivariateSet set;
  modStats::CalculateUCL95(values, set);
  double iqr = 0, median = 0, range = 0, minimum = 0, maximum = 0;
  if (!values.empty()) {
    modStats::MedianAndInterquartileRange(values, iqr, median);
    modStats::ArrayMinimumAndMaximum(values, range, minimum, maximum);
  }
  return {{Padded("Statistic", 27), Padded("Value", 19)},
          {"Detects", std::to_string(detects)},
          {"N", std::to_string(count)},
          {"Mean", Shown(set.mean)},
          {"Geometric Mean", Shown(set.geometricMean)},
          {"Median", Shown(median)},
          {"Standard Deviation", Shown(set.standardDeviation)},
          {"Variance", Shown(set.variance)},
          {"Coefficient of Variance", Shown(set.coefficientOfVariation)},
          {"Minimum", Shown(minimum)},
          {"Maximum", Shown(maximum)},
          {"Range", Shown(range)},
          {"InterQ Range", Shown(iqr)},
          {"Skewness", Shown(set.skewness)},
          {"Kurtosis", Shown(set.kurtosis)},
          {"UCL 95", Shown(set.ucl95Normal)},
          {"Geometric UCL 95", Shown(set.ucl95Lognormal)}};
}

plova::TextGrid PercentileGrid(const std::vector<double> &values) {
  plova::TextGrid grid{{Padded("Percentiles", 25), Padded("Value", 19)}};
  double iqr = 0, median = 0, range = 0, minimum = 0, maximum = 0;
  if (!values.empty()) {
    modStats::MedianAndInterquartileRange(values, iqr, median);
    modStats::ArrayMinimumAndMaximum(values, range, minimum, maximum);
  }
  grid.push_back({"0 %", Shown(minimum)});
  for (const auto &[caption, fraction] : {std::pair{"10 %", 0.1},
                                          {"20 %", 0.2},
                                          {"25 %", 0.25},
                                          {"30 %", 0.3},
                                          {"40 %", 0.4},
                                          {"50 %", 0.5},
                                          {"60 %", 0.6},
                                          {"70 %", 0.7},
                                          {"75 %", 0.75},
                                          {"80 %", 0.8},
                                          {"90 %", 0.9},
                                          {"95 %", 0.95}})
    grid.push_back({caption, Shown(fraction == 0.5 ? median : modStats::Percentile(values, fraction))});
  grid.push_back({"100 %", Shown(maximum)});
  return grid;
}

} // namespace HistogramStatistics
