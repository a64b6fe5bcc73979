/*
 * Computes the summaries of a single data set: mean and spread, mode, percentiles, extremes,
 * detect counts and upper confidence limits of the mean. Both variances share one sum of squared
 * deviations, while the mode, median and percentiles work on a sorted copy, so the caller's order
 * survives; only QuickSortRange reorders its argument. CalculateUCL95 gathers its sums in one pass
 * and derives the fields from them in order, since later ones need the mean, the deviation and the
 * geometric mean. Small data sets mostly yield 0 where a formula would divide by zero.
 */
#include "risklib/stats/modStats.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/distributions/Distributions.h"
#include "risklib/common/modMain.h"

namespace modStats {

namespace {

// Both 1 and -1 mark a detect; any other flag, such as 0 or 2, makes the value a non-detect.
bool IsDetect(std::int32_t flag) {
  return std::abs(flag) == 1;
}

double SumOfSquaredDeviations(const std::vector<double> &values) {
  double mean = 0;
  Mean(values, mean);
  double sum = 0;
  for (double x : values)
    sum += (x - mean) * (x - mean);
  return sum;
}

// The values must be free of NaN, which would break the strict ordering std::sort relies on.
std::vector<double> SortedCopy(const std::vector<double> &values) {
  std::vector<double> sorted = values;
  std::sort(sorted.begin(), sorted.end());
  return sorted;
}

// x(i) of a sorted data set, 1-based as the percentile rule counts.
double At(const std::vector<double> &sorted, long i) {
  return sorted[static_cast<size_t>(i - 1)];
}

// R's quantile type 4 on a sorted data set. A position below the first value takes the
// first value: there is no lower neighbour to interpolate from.
double PercentileOfSorted(const std::vector<double> &sorted, double fraction) {
  // h is the 1-based position, split into a whole part k and a fraction f. Ten values at 0.25 give
  // h = 2.5, so the result lies halfway between the second and third value.
  const double h = static_cast<double>(sorted.size()) * fraction;
  const long k = static_cast<long>(std::floor(h));
  const double f = h - static_cast<double>(k);
  if (k < 1)
    return sorted.front();
  // A fraction of 1 gives k = n, the last value, which has no upper neighbour to read. The
  // fraction must not exceed 1, or k would point past the end.
  if (f == 0 || k >= static_cast<long>(sorted.size()))
    return At(sorted, k);
  return At(sorted, k) + f * (At(sorted, k + 1) - At(sorted, k));
}

// The one-sided Student t limit of the mean for any number of degrees of freedom: a
// cut-off at 500 values would report the mean itself as its own upper limit.
double StudentTLimit(double mean, double sd, size_t n) {
  // n must be at least 2, which both callers check: one value leaves no degrees of freedom.
  double alpha = 0.05;
  std::int32_t df = static_cast<std::int32_t>(n - 1);
  return mean + distributions::tvalue(alpha, df) * sd / std::sqrt(static_cast<double>(n));
}

// Land's H limit of a lognormal mean for any n >= 3; the geometric mean, which lies
// below the arithmetic mean, is no upper limit for large data sets.
double LandsUpperLimit(double meanLog, double sdLog, size_t n) {
  // The limit is worked out on the log scale from the mean and deviation of the logarithms, then
  // taken back with exp. The caller ensures n >= 3 and a positive deviation.
  std::int32_t kind = 2, iterations = 200;
  double df = static_cast<double>(n - 1), alpha = 0.05, lambda = 0.5, count = static_cast<double>(n);
  double upper = 800, tolerance = 1e-8, lower = -1, h = 0, result = 0, unused14 = 0, unused15 = 0;
  distributions::OneTail(kind, meanLog, sdLog, df, alpha, lambda, count, upper, tolerance, lower, iterations,
                         h, result, unused14, unused15);
  return std::exp(result);
}

void MinimumAndMaximumOf(const std::vector<double> &values, const std::vector<std::int32_t> &flags,
                         bool detects, double &range, double &minimum, double &maximum) {
  // The range spans all values, while minimum and maximum cover the chosen group. Values 1, 5, 9
  // with flags 0, 1, 1 give the detects range 8, minimum 5 and maximum 9. The data set must not be
  // empty, as front() is read at once.
  double lowest = values.front(), highest = values.front();
  std::optional<double> groupLow, groupHigh;
  for (size_t i = 0; i < values.size(); ++i) {
    const double x = values[i];
    lowest = std::min(lowest, x);
    highest = std::max(highest, x);
    // A value without a flag belongs to neither group and counts for the range alone. The
    // optionals tell a group with no member yet from one whose extreme is 0.
    if (i < flags.size() && IsDetect(flags[i]) == detects) {
      groupLow = groupLow ? std::min(*groupLow, x) : x;
      groupHigh = groupHigh ? std::max(*groupHigh, x) : x;
    }
  }
  range = highest - lowest;
  minimum = groupLow.value_or(0);
  maximum = groupHigh.value_or(0);
}

} // namespace

bool Mean(const std::vector<double> &values, double &mean) {
  if (values.empty())
    return false;
  double sum = 0;
  for (double x : values)
    sum += x;
  mean = sum / static_cast<double>(values.size());
  return true;
}

double SampleVariance(const std::vector<double> &values) {
  // One value would make the divisor 0, and on an empty set the unsigned size() - 1 would wrap to
  // a huge number.
  if (values.size() < 2)
    return 0;
  return SumOfSquaredDeviations(values) / static_cast<double>(values.size() - 1);
}

double StandardDeviation(const std::vector<double> &values) {
  return std::sqrt(SampleVariance(values));
}

double VarianceAboutMean(const std::vector<double> &values) {
  if (values.size() < 2)
    return 0;
  return SumOfSquaredDeviations(values) / static_cast<double>(values.size());
}

void CountDetects(const std::vector<std::int32_t> &flags, long &detects, long &count) {
  detects = 0;
  for (std::int32_t flag : flags)
    detects += std::abs(flag);
  count = static_cast<long>(flags.size());
}

std::string DetectionFrequencyText(const std::vector<std::int32_t> &flags, long &detects, long &count) {
  CountDetects(flags, detects, count);
  return " " + std::to_string(detects) + "/" + std::to_string(count);
}

std::optional<double> FindMode(const std::vector<double> &values) {
  const std::vector<double> sorted = SortedCopy(values);
  // run counts the repeats after a value's first occurrence, so a pair has run 1 and data without
  // repeats have no mode. In 1, 2, 2, 3, 3, 3 the second 3 ties with the 2s and clears unique; the
  // third raises run to 2 and makes 3 the mode. In 1, 1, 2, 2 the tie stands and nothing is
  // returned.
  long run = 0, best = 0;
  bool unique = false;
  double mode = 0;
  for (size_t i = 1; i < sorted.size(); ++i) {
    run = sorted[i] == sorted[i - 1] ? run + 1 : 0;
    if (run == 0)
      continue;
    if (run > best) {
      best = run;
      mode = sorted[i];
      unique = true;
    } else if (run == best) {
      unique = false;
    }
  }
  return unique ? std::optional<double>(mode) : std::nullopt;
}

double CalculateStudentTUCL95(const std::vector<double> &values) {
  if (values.size() < 2)
    return 0;
  double mean = 0;
  Mean(values, mean);
  return StudentTLimit(mean, StandardDeviation(values), values.size());
}

bool CalculateUCL95(const std::vector<double> &values, UnivariateSet &set) {
  if (values.empty())
    return false;
  const size_t n = values.size();
  const double count = static_cast<double>(n);
  // Clearing the set first lets each branch skipped below leave its fields at 0 rather than at an
  // earlier data set's results.
  set = UnivariateSet{};
  Mean(values, set.mean);
  double sumAbs = 0, sumSquares = 0, sumLogs = 0;
  bool nonPositive = false;
  for (double x : values) {
    const double d = x - set.mean;
    sumAbs += std::fabs(d);
    sumSquares += d * d;
    if (x > 0)
      sumLogs += std::log(x);
    else
      nonPositive = true;
  }
  // One value of 0 or less has no logarithm, so the geometric mean is then 0 and the lognormal
  // limit below is skipped.
  set.geometricMean = nonPositive ? 0 : std::exp(sumLogs / count);
  set.meanAbsoluteDeviation = sumAbs / count;
  // Background-subtracted data are often negative: their spread and limit are as real as
  // those of positive data. Only the coefficient of variation needs a positive mean.
  if (n > 1) {
    set.variance = sumSquares / (count - 1);
    set.standardDeviation = std::sqrt(set.variance);
    if (set.mean > 0)
      set.coefficientOfVariation = set.standardDeviation / set.mean;
    set.ucl95Normal = StudentTLimit(set.mean, set.standardDeviation, n);
  }
  // A single value has its mean and geometric mean but no spread; going on would divide by count -
  // 1 = 0.
  if (n == 1)
    return true;
  if (!nonPositive) {
    const double meanLog = std::log(set.geometricMean);
    double squares = 0;
    for (double x : values)
      squares += (std::log(x) - meanLog) * (std::log(x) - meanLog);
    const double varLog = squares / (count - 1);
    // Two values, or logarithms without spread, give Land's method nothing to work on, so the
    // geometric mean stands in as the limit.
    const bool landApplies = varLog > 0 && n >= 3;
    set.ucl95Lognormal = landApplies ? LandsUpperLimit(meanLog, std::sqrt(varLog), n) : set.geometricMean;
  }
  // The z-scores divide by the standard deviation and the kurtosis by count - 3, hence a positive
  // variance and at least four values.
  if (set.variance > 0 && n > 3) {
    double s3 = 0, s4 = 0;
    for (double x : values) {
      const double z = (x - set.mean) / set.standardDeviation;
      s3 += z * z * z;
      s4 += z * z * z * z;
    }
    set.skewness = count / ((count - 1) * (count - 2)) * s3;
    // This is the sample excess kurtosis, near 0 for normal data. For 1, 2, 3, 4 the fourth powers
    // sum to 3.69, and 20 / 6 * 3.69 - 27 / 2 gives -1.2.
    set.kurtosis = count * (count + 1) / ((count - 1) * (count - 2) * (count - 3)) * s4 -
                   3 * (count - 1) * (count - 1) / ((count - 2) * (count - 3));
  }
  return true;
}

double Percentile(const std::vector<double> &values, double fraction) {
  if (values.size() < 5)
    return 0;
  return PercentileOfSorted(SortedCopy(values), fraction);
}

void MedianAndInterquartileRange(const std::vector<double> &values, double &interquartileRange,
                                 double &median) {
  const std::vector<double> sorted = SortedCopy(values);
  const long n = static_cast<long>(sorted.size());
  // Four values average the second and third; five take the third. At least one value is needed,
  // as an empty set has no position to read.
  median = modMain::IsEven(static_cast<std::int32_t>(n)) ? (At(sorted, n / 2) + At(sorted, n / 2 + 1)) / 2
                                                         : At(sorted, (n + 1) / 2);
  interquartileRange = n < 5 ? 0 : PercentileOfSorted(sorted, 0.75) - PercentileOfSorted(sorted, 0.25);
}

void ArrayMinimumAndMaximum(const std::vector<double> &values, double &range, double &minimum,
                            double &maximum) {
  const auto [low, high] = std::minmax_element(values.begin(), values.end());
  minimum = *low;
  maximum = *high;
  range = maximum - minimum;
}

void DetectMinimumAndMaximum(const std::vector<double> &values, const std::vector<std::int32_t> &flags,
                             double &range, double &minimum, double &maximum) {
  MinimumAndMaximumOf(values, flags, true, range, minimum, maximum);
}

void NondetectMinimumAndMaximum(const std::vector<double> &values, const std::vector<std::int32_t> &flags,
                                double &range, double &minimum, double &maximum) {
  MinimumAndMaximumOf(values, flags, false, range, minimum, maximum);
}

void QuickSortRange(std::vector<double> &values, long low, long high) {
  if (low >= high)
    return;
  // std::sort excludes its end, so the + 1 brings values[high] in: low 1 and high 3 sort elements
  // 1, 2 and 3. Both bounds must lie within the vector.
  std::sort(values.begin() + low, values.begin() + high + 1);
}

} // namespace modStats
