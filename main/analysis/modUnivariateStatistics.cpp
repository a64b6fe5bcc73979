/*
 * Summarises one set of samples, or the included entries of a value list, as an array of
 * statistics at fixed positions. The sample path first takes coordinates, detects, extremes and
 * the middle value from the raw data, then replaces the values by logarithms if asked, and last
 * derives mean, variance and limits. That order matters, because the logarithms are written into
 * the caller's own array. Sample arrays are 1-based, whereas the list handed to Moments is
 * 0-based. Entries that cannot be worked out mostly hold -1e20.
 */
#include "main/analysis/modUnivariateStatistics.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>

#include "main/analysis/modStatisticalFunctions.h"
#include "platform/distributions/Distributions.h"

namespace modStatisticalFunctions {

namespace {

using Values = std::vector<double>;

double At(const Values &a, long i) {
  // A list that is too short reads as "no value", so a missing depth list does not stop the search
  // for the largest detect.
  return i < static_cast<long>(a.size()) ? a[static_cast<size_t>(i)] : kNoStatistic;
}

void Extent(const Values &a, long n, int smallest, int largest, StatisticsArray &s) {
  // Seeded from the first sample, so n must be at least 1; the caller has already turned away
  // empty sets.
  s[smallest] = s[largest] = At(a, 1);
  for (long i = 2; i <= n; ++i) {
    s[smallest] = std::min(s[smallest], At(a, i));
    s[largest] = std::max(s[largest], At(a, i));
  }
}

void Coordinates(const Values &e, const Values &no, const Values &d, long n, bool threeD,
                 StatisticsArray &s) {
  Extent(e, n, kSmallestEasting, kLargestEasting, s);
  Extent(no, n, kSmallestNorthing, kLargestNorthing, s);
  // Depths are summarised only when there is one for every sample; a partial list would otherwise
  // bring -1e20 in as the smallest depth.
  if (threeD && static_cast<long>(d.size()) > n)
    Extent(d, n, kSmallestDepth, kLargestDepth, s);
  else
    s[kSmallestDepth] = s[kLargestDepth] = kNoStatistic;
}

// The largest detected value and where its first sample lies.
void Detects(const Values &e, const Values &no, const Values &d, const Values &v,
             const std::vector<bool> &detects, long n, StatisticsArray &s) {
  s[kEastingOfLargestDetect] = s[kNorthingOfLargestDetect] = s[kDepthOfLargestDetect] = kNoStatistic;
  s[kLargestDetect] = kNoStatistic;
  long detected = 0;
  for (long i = 1; i <= n && i < static_cast<long>(detects.size()); ++i) {
    if (!detects[static_cast<size_t>(i)])
      continue;
    ++detected;
    // The strict comparison keeps the location of the first sample among equal detects. Starting
    // from -1e20 lets a detect of 0 or a negative one be recorded.
    if (At(v, i) > s[kLargestDetect]) {
      s[kLargestDetect] = At(v, i);
      s[kEastingOfLargestDetect] = At(e, i);
      s[kNorthingOfLargestDetect] = At(no, i);
      s[kDepthOfLargestDetect] = At(d, i);
    }
  }
  s[kNumberOfDetects] = static_cast<double>(detected);
}

// Bisection on the count of values below a probe, to an absolute tolerance of 0.1 in the
// units of the data, then the value nearest to the probe (the first of equally near ones).
double MiddleValue(const Values &v, long n, double lo, double hi) {
  if (n == 1)
    return v[1];
  // The target rank is the middle position, rounded up for odd n: 3 for n = 5, 2 for n = 4.
  const long k = n % 2 == 0 ? n / 2 : (n + 1) / 2;
  double p = (lo + hi) / 2, change = 1e20;
  // For 1, 2, 3, 4, 10 the probe starts at 5.5 with four values below, one more than the target 3,
  // so the upper bound drops to 5.5 and the probe to 3.25. Three values lie below that, the search
  // ends, and the nearest value, 3, is returned.
  while (change > 0.1) {
    long below = 0, equal = 0;
    for (long i = 1; i <= n; ++i) {
      if (v[static_cast<size_t>(i)] == p)
        ++equal;
      else if (v[static_cast<size_t>(i)] < p)
        ++below;
      if (equal > 1)
        equal /= 2;
      if (below + equal > k)
        break;
    }
    const long d = below - k;
    if (d == 0)
      break;
    (d > 0 ? hi : lo) = p;
    // The step halves on each pass, so the loop ends; a step of 0.1 or less is not taken and the
    // probe stays where it was.
    const double q = (lo + hi) / 2;
    change = std::abs(q - p);
    if (change > 0.1)
      p = q;
  }
  size_t nearest = 1;
  for (long i = 2; i <= n; ++i)
    if (std::abs(v[static_cast<size_t>(i)] - p) < std::abs(v[nearest] - p))
      nearest = static_cast<size_t>(i);
  return v[nearest];
}

// The one-sided 95 % t limit of the mean; -1e20 when the quantile cannot be had.
double StudentLimit(double mean, double sd, long n) {
  try {
    double alpha = 0.05;
    std::int32_t df = static_cast<std::int32_t>(n - 1);
    // Callers pass n of 2 or more, so there is at least one degree of freedom. Above 500 values a
    // fixed factor replaces the lookup: mean 10, sd 2 and n = 900 give 10 + 1.645 * 2 / 30, about
    // 10.11.
    const double t = n > 500 ? 1.645 : distributions::tvalue(alpha, df);
    return mean + t * sd / std::sqrt(static_cast<double>(n));
  } catch (const std::exception &) {
    return kNoStatistic;
  }
}

// Land's H limit of the lognormal mean in the units of the data; -1e20 when it fails.
double LandLimit(double meanLog, double sdLog, long n) {
  try {
    std::int32_t kind = 2, iterations = 200;
    double df = static_cast<double>(n - 1), alpha = 0.05, lambda = 0.5, count = static_cast<double>(n);
    double upper = 800.0, tolerance = 1e-8, lower = -1.0, h = 0, r = 0, unused14 = 0, unused15 = 0;
    distributions::OneTail(kind, meanLog, sdLog, df, alpha, lambda, count, upper, tolerance, lower,
                           iterations, h, r, unused14, unused15);
    // The routine delivers its limit in r on the log scale, as its inputs are, hence the
    // exponential.
    return std::exp(r);
  } catch (const std::exception &) {
    return kNoStatistic;
  }
}

// Mean, variance and confidence limit of the values that enter the statistics, with their
// back-transforms into the units of the data.
void Moments(const Values &used, bool lognormal, bool pooled, StatisticsArray &s) {
  const long n = static_cast<long>(used.size());
  if (n == 0) {
    for (int i : {kMean, kUpperConfidenceLimit, kMeanInDataUnits, kUpperConfidenceLimitInDataUnits,
                  kVarianceInDataUnits})
      s[i] = kNoStatistic;
    // The variance is the exception among these entries: it is 0, not -1e20, when nothing entered
    // the statistics.
    s[kVariance] = 0;
    return;
  }
  double sum = 0;
  for (double x : used)
    sum += x;
  const double m = sum / n;
  double v = 0, sd = 0;
  const auto [low, high] = std::minmax_element(used.begin(), used.end());
  // Equal values skip the sum, so rounding in the mean cannot leave a tiny variance. Otherwise the
  // divisor is n - 1: 2, 4, 6 give a variance of 4 and an sd of 2.
  if (n > 1 && *high - *low > 0) {
    for (double x : used)
      v += (x - m) * (x - m);
    v /= n - 1;
    sd = std::sqrt(v);
  }
  s[kMean] = m;
  s[kVariance] = v;
  s[kUpperConfidenceLimit] = n > 1 ? StudentLimit(m, sd, n) : m;
  // A pooled entry or a single value is back-transformed without its spread, so its mean in data
  // units is exp(m): pooled samples 1 and 100 give 10. Entry 2 still holds the variance found
  // above.
  const bool whole = !pooled && n >= 2;
  if (lognormal) {
    BackTransformLognormalMoments(s[kMeanInDataUnits], s[kVarianceInDataUnits], m, whole ? v : 0);
    s[kUpperConfidenceLimitInDataUnits] = whole ? LandLimit(m, sd, n) : std::exp(m);
  } else {
    s[kMeanInDataUnits] = m;
    s[kUpperConfidenceLimitInDataUnits] = s[kUpperConfidenceLimit];
    s[kVarianceInDataUnits] = whole ? v : 0;
  }
}

} // namespace

bool CalculateUnivariateStatistics(long contaminantNumber, long numberOfContaminants, StatisticsArray &s,
                                   const std::vector<double> &eastings, const std::vector<double> &northings,
                                   const std::vector<double> &depths, std::vector<double> &values,
                                   const std::vector<bool> &detects, bool threeDimensional, bool lognormal) {
  // Entry 0 is left untouched here, so with an empty eastings list it keeps what the caller had in
  // it.
  std::fill(s.begin() + 1, s.end(), 0.0);
  if (eastings.empty())
    return true;
  const long n = static_cast<long>(eastings.size()) - 1;
  s[kNumberOfValues] = static_cast<double>(n);
  if (n < 1 || static_cast<long>(values.size()) <= n) {
    // The last two entries are spared, so the number of values and the number of detects (0) stay
    // readable when there is nothing to summarise.
    std::fill(s.begin(), s.end() - 2, kNoStatistic);
    s[kVariance] = 0;
    return true;
  }
  // The steps from here to the middle value need raw values and must run before the loop that
  // takes logarithms.
  Coordinates(eastings, northings, depths, n, threeDimensional, s);
  Detects(eastings, northings, depths, values, detects, n, s);
  Extent(values, n, kSmallestValue, kLargestValue, s);
  s[kRange] = std::abs(s[kLargestValue] - s[kSmallestValue]);
  s[kMiddleValue] = MiddleValue(values, n, s[kSmallestValue], s[kLargestValue]);

  Values used;
  used.reserve(static_cast<size_t>(n));
  bool everyValueUsed = true;
  for (long i = 1; i <= n; ++i) {
    // A reference into the caller's array, so the logarithm is stored there. Passing the same
    // array in again with the lognormal flag would take logarithms of logarithms.
    double &x = values[static_cast<size_t>(i)];
    if (lognormal) {
      // The logarithm of 0 or a negative value is undefined: such a value keeps its raw
      // value and stays out of the log statistics, where it would pass for a logarithm.
      if (!(x > 0)) {
        everyValueUsed = false;
        continue;
      }
      x = std::log(x);
    }
    used.push_back(x);
  }
  // A pooled entry is recognised by its number alone, one above the number of contaminants or
  // higher.
  Moments(used, lognormal, contaminantNumber > numberOfContaminants, s);
  return everyValueUsed;
}

void IncludedValueStatistics(const std::vector<double> &values, const std::vector<bool> &included,
                             size_t first, StatisticsArray &s) {
  std::fill(s.begin() + 1, s.end(), kNoStatistic);
  double sum = 0;
  long count = 0;
  for (size_t i = first; i < values.size() && i < included.size(); ++i) {
    const double v = values[i];
    if (!included[i] || v == kNoStatistic)
      continue;
    // The first accepted value replaces the -1e20 filled in above; a plain minimum would never
    // leave that marker. Included values 3, -1e20 and 7 give smallest 3, largest 7, range 4 and
    // mean 5.
    s[kSmallestValue] = count == 0 ? v : std::min(s[kSmallestValue], v);
    s[kLargestValue] = count == 0 ? v : std::max(s[kLargestValue], v);
    sum += v;
    ++count;
  }
  if (count == 0)
    return;
  s[kRange] = std::abs(s[kLargestValue] - s[kSmallestValue]);
  s[kMean] = sum / static_cast<double>(count);
}

} // namespace modStatisticalFunctions
