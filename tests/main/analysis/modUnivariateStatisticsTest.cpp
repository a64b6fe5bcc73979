// The statistics array of a sample set, checked against R and a published table of Land's H.
#include "main/analysis/modUnivariateStatistics.h"

#include <gtest/gtest.h>

#include <cmath>

#include "main/analysis/modStatisticalFunctions.h"
#include "main/model/producers/modCostFunctions.h"

namespace {

using namespace modStatisticalFunctions;

// Parallel one-based arrays, each opened by a filler at index 0. Coordinates follow from the
// position: sample 3 lies at easting 3, northing 97 and depth 1.5, so an expected coordinate tells
// which sample was picked.
struct Samples {
  std::vector<double> e{0}, n{0}, d{0}, v{0};
  std::vector<bool> detect{false};
  explicit Samples(std::initializer_list<double> values, bool detected = true) {
    double x = 0;
    for (double value : values) {
      e.push_back(x += 1);
      n.push_back(100 - x);
      d.push_back(x / 2);
      v.push_back(value);
      detect.push_back(detected);
    }
  }
};

// Takes the samples by reference because a lognormal run overwrites s.v with logarithms; a second
// lognormal run on the same object would take logarithms of logarithms.
StatisticsArray Summarise(Samples &s, bool lognormal = false, bool pooled = false, bool threeD = false) {
  StatisticsArray a;
  // An entry the calculation leaves unwritten keeps the 7 and so cannot pass for a zero or for
  // kNoStatistic.
  a.fill(7);
  // The first argument selects the case: 12 gives a pooled entry, whose back-transform ignores the
  // spread, and 3 an ordinary one.
  CalculateUnivariateStatistics(pooled ? 12 : 3, 5, a, s.e, s.n, s.d, s.v, s.detect, threeD, lognormal);
  return a;
}

TEST(UnivariateStatisticsTest, ThreeSamplesAgreeWithR) {
  Samples s{1, 2, 10};
  const StatisticsArray a = Summarise(s);
  EXPECT_EQ(a[kMiddleValue], 2);
  EXPECT_NEAR(a[kMean], 13.0 / 3, 1e-12);                     // mean(c(1,2,10))
  EXPECT_NEAR(a[kVariance], 24.3333333333, 1e-9);             // var(c(1,2,10))
  EXPECT_NEAR(a[kUpperConfidenceLimit], 12.6494559116, 1e-8); // m + qt(0.95,2)*sqrt(v/3)
  EXPECT_EQ(a[kRange], 9);
  EXPECT_EQ(a[kSmallestValue], 1);
  EXPECT_EQ(a[kLargestValue], 10);
  EXPECT_EQ(a[kLargestDetect], 10);
  EXPECT_EQ(a[kEastingOfLargestDetect], 3);
  EXPECT_EQ(a[kNorthingOfLargestDetect], 97);
  EXPECT_NEAR(a[kMeanInDataUnits], 13.0 / 3, 1e-12);
  // Without the lognormal option the working scale is already the data scale, so the two limits
  // must be equal to the last bit.
  EXPECT_EQ(a[kUpperConfidenceLimitInDataUnits], a[kUpperConfidenceLimit]);
  EXPECT_NEAR(a[kVarianceInDataUnits], 24.3333333333, 1e-9);
  EXPECT_EQ(a[kNumberOfValues], 3);
  EXPECT_EQ(a[kNumberOfDetects], 3);
  EXPECT_EQ(a[kSmallestEasting], 1);
  EXPECT_EQ(a[kLargestEasting], 3);
  EXPECT_EQ(a[kSmallestNorthing], 97);
  EXPECT_EQ(a[kLargestNorthing], 99);
  EXPECT_EQ(a[kSmallestDepth], kNoStatistic); // two-dimensional data
}

// A true median would break the first three rows, giving 2.5, 5 and 0.03 instead of 2, 6 and 0.04.
// The result is one of the row's own values, not the probe. The third row spans only 0.08, less
// than the tolerance, so the estimate depends on the scale of the data.
TEST(UnivariateStatisticsTest, TheMiddleValueIsTheBisectionEstimateNotTheMedian) {
  const struct {
    std::initializer_list<double> values;
    double middle;
  } cases[] = {
      {{1, 2, 3, 4}, 2},                      // probe 2.5 has two below at once; 2 is the first of two
      {{5, 5, 5, 6, 7}, 6},                   // median 5
      {{0.01, 0.02, 0.03, 0.04, 0.09}, 0.04}, // median 0.03: the tolerance is 0.1 data units
      {{4}, 4},
  };
  for (const auto &c : cases) {
    Samples s{c.values};
    EXPECT_EQ(Summarise(s)[kMiddleValue], c.middle);
  }
}

TEST(UnivariateStatisticsTest, OneSampleHasNoSpread) {
  Samples s{4};
  const StatisticsArray a = Summarise(s);
  for (int i : {0, 1, 3, 5, 6, 17, 18})
    EXPECT_EQ(a[i], 4) << i;
  // One value leaves n - 1 = 0 as the divisor of a sample variance; the entries must still be 0
  // and not NaN.
  for (int i : {2, 4, 19})
    EXPECT_EQ(a[i], 0) << i;
  EXPECT_EQ(a[kNumberOfValues], 1);
}

TEST(UnivariateStatisticsTest, TheTValueIsAskedUpTo500SamplesAndIs1645Above) {
  for (const long n : {500L, 501L}) {
    Samples s{};
    for (long i = 1; i <= n; ++i) {
      s.e.push_back(i);
      s.n.push_back(i);
      s.d.push_back(0);
      // Alternating 1 and 0 keeps the variance near 0.25, so the limit really depends on the t
      // value.
      s.v.push_back(i % 2);
      s.detect.push_back(true);
    }
    const StatisticsArray a = Summarise(s);
    const double t = n == 500 ? 1.6479129841 : 1.645; // qt(0.95, 499)
    // Taking the wrong t value would move the limit by about 0.0029 * 0.5 / sqrt(500) = 6.5e-5,
    // far more than the tolerance, so the switch between 500 and 501 is pinned exactly.
    EXPECT_NEAR(a[kUpperConfidenceLimit], a[kMean] + t * std::sqrt(a[kVariance] / n), 1e-9) << n;
  }
}

TEST(UnivariateStatisticsTest, LognormalDataAreSummarisedOnTheLogScaleAndBackTransformed) {
  Samples s{1, 2, 10};
  const StatisticsArray a = Summarise(s, true);
  EXPECT_NEAR(s.v[3], std::log(10.0), 1e-15);    // the caller's array holds the logarithms
  EXPECT_NEAR(a[kMean], 0.9985774245, 1e-9);     // mean(log(c(1,2,10)))
  EXPECT_NEAR(a[kVariance], 1.3954402531, 1e-9); // var(log(c(1,2,10)))
  // On the log scale the limit keeps the Student form: 0.99858 + 2.91999 * sqrt(1.39544 / 3) =
  // 2.99006.
  EXPECT_NEAR(a[kUpperConfidenceLimit], 2.9900562940, 1e-8);
  EXPECT_NEAR(a[kMeanInDataUnits], 5.4537178535, 1e-8);      // exp(m + v/2)
  EXPECT_NEAR(a[kVarianceInDataUnits], 90.3222127943, 1e-7); // exp(2m + v)(exp(v) - 1)
  EXPECT_EQ(a[kMiddleValue], 2);                             // raw scale
  // The raw range is 10 - 1 = 9; taken from the logarithms it would be 2.303.
  EXPECT_EQ(a[kRange], 9);
}

TEST(UnivariateStatisticsTest, TheLognormalLimitFollowsLandsPublishedH) {
  // Five logs with mean 1 and standard deviation 0.5: Gilbert (1987) Table A12 gives
  // H_0.95 = 2.947 for n = 5, s_y = 0.5; the limit is exp(ybar + s^2/2 + s H / sqrt(n - 1)).
  Samples s{};
  for (double z : {-2, -1, 0, 1, 2}) {
    s.e.push_back(z);
    s.n.push_back(z);
    s.d.push_back(0);
    // The five z values have mean 0 and sample variance 10 / 4 = 2.5, so dividing by sqrt(2.5)
    // gives the logarithms a standard deviation of exactly 0.5.
    s.v.push_back(std::exp(1 + 0.5 * z / std::sqrt(2.5)));
    s.detect.push_back(true);
  }
  const StatisticsArray a = Summarise(s, true);
  const double expected = std::exp(1 + 0.125 + 0.5 * 2.947 / 2);
  // H is printed to three decimals; an error of 0.0005 in it changes the ratio by about 0.0005 *
  // 0.5 / 2 = 0.000125, which the tolerance covers.
  EXPECT_NEAR(a[kUpperConfidenceLimitInDataUnits] / expected, 1, 5e-4);
}

TEST(UnivariateStatisticsTest, PooledEntriesBackTransformWithoutSpread) {
  Samples plain{1, 2, 10}, logs{1, 2, 10};
  const StatisticsArray a = Summarise(plain, false, true);
  EXPECT_EQ(a[kVarianceInDataUnits], 0);
  // The variance itself is still calculated; only its form in data units is zero.
  EXPECT_GT(a[kVariance], 0);
  const StatisticsArray b = Summarise(logs, true, true);
  EXPECT_NEAR(b[kMeanInDataUnits], std::exp(b[kMean]), 1e-12);
  // The limit comes from the mean, not from the log-scale limit: both entries are exp(0.99858) =
  // 2.714, where an unpooled mean would be 5.454.
  EXPECT_NEAR(b[kUpperConfidenceLimitInDataUnits], std::exp(b[kMean]), 1e-12);
  EXPECT_EQ(b[kVarianceInDataUnits], 0);
}

TEST(UnivariateStatisticsTest, ValuesWithoutALogarithmStayOutOfTheLogStatistics) {
  Samples s{0, 1, 2, 10};
  StatisticsArray a;
  // Called directly because Summarise drops the return value, which tells whether every value
  // entered the log statistics.
  const bool allUsed = CalculateUnivariateStatistics(3, 5, a, s.e, s.n, s.d, s.v, s.detect, false, true);
  EXPECT_FALSE(allUsed);
  // The raw zero stays in place among the logarithms, where log(1) is also 0, so the array alone
  // cannot tell the two apart.
  EXPECT_EQ(s.v[1], 0);
  EXPECT_NEAR(a[kMean], 0.9985774245, 1e-9); // the logs of 1, 2, 10 only
  // The count and the smallest value cover all four samples although the mean rests on three.
  EXPECT_EQ(a[kNumberOfValues], 4);
  EXPECT_EQ(a[kSmallestValue], 0);
}

TEST(UnivariateStatisticsTest, DetectsAndDepths) {
  Samples s{3, 8, 8, 5};
  // The flags are one-based too, so the first false is the filler. Sample 2 also holds 8 but is
  // not a detect; a search by value alone would give easting 2.
  s.detect = {false, true, false, true, true};
  const StatisticsArray a = Summarise(s, false, false, true);
  EXPECT_EQ(a[kLargestDetect], 8);
  EXPECT_EQ(a[kEastingOfLargestDetect], 3); // the first of the equal detects is sample 3
  EXPECT_EQ(a[kDepthOfLargestDetect], 1.5);
  EXPECT_EQ(a[kNumberOfDetects], 3);
  EXPECT_EQ(a[kSmallestDepth], 0.5);
  EXPECT_EQ(a[kLargestDepth], 2);
  Samples none{1, 2};
  none.detect = {false, false, false};
  const StatisticsArray b = Summarise(none);
  for (int i : {13, 14, 15, 16})
    EXPECT_EQ(b[i], kNoStatistic) << i;
  EXPECT_EQ(b[kNumberOfDetects], 0);
}

TEST(UnivariateStatisticsTest, EmptyAndUnallocatedSampleSets) {
  // Allocated but empty: the fillers are there, so entry 0 is written as well.
  Samples empty{};
  const StatisticsArray a = Summarise(empty);
  for (int i = 0; i <= 19; ++i)
    EXPECT_EQ(a[i], i == kVariance ? 0 : kNoStatistic) << i;
  EXPECT_EQ(a[kNumberOfValues], 0);
  EXPECT_EQ(a[kNumberOfDetects], 0);

  StatisticsArray b;
  b.fill(7);
  // Vectors without even a filler stand for unallocated arrays: entries 1 to 21 become 0 and entry
  // 0 keeps what the caller had in it.
  std::vector<double> nothing, values;
  CalculateUnivariateStatistics(1, 5, b, nothing, nothing, nothing, values, {}, false, false);
  EXPECT_EQ(b[0], 7);
  for (int i = 1; i <= 21; ++i)
    EXPECT_EQ(b[i], 0) << i;
}

TEST(IncludedValueStatisticsTest, OnlyIncludedValuesWithAValueCount) {
  StatisticsArray a;
  a.fill(7);
  // The flag drops 100 and the marker drops the second value, leaving 4, 1 and 7: mean 12 / 3 = 4
  // and range 7 - 1 = 6.
  modCostFunctions::CalculateIncludedValueStatistics({0, 4, kNoStatistic, 1, 100, 7},
                                                     {false, true, true, true, false, true}, a);
  EXPECT_EQ(a[0], 7);
  EXPECT_DOUBLE_EQ(a[kMean], 4);
  EXPECT_EQ(a[kSmallestValue], 1);
  EXPECT_EQ(a[kLargestValue], 7);
  EXPECT_EQ(a[kRange], 6);
  EXPECT_EQ(a[kVariance], kNoStatistic);
  EXPECT_EQ(a[kNumberOfValues], kNoStatistic);

  // The array is not refilled first, so results of the previous call must be overwritten when no
  // value is usable.
  modCostFunctions::CalculateIncludedValueStatistics({0, kNoStatistic, 3}, {false, true, false}, a);
  for (int i = 1; i <= 21; ++i)
    EXPECT_EQ(a[i], kNoStatistic) << i;
}

} // namespace

namespace {

TEST(LognormalMomentsTest, ConversionsRoundTripAndAgreeWithTheClosedForms) {
  double mu = 0, s2 = 0, mean = 0, variance = 0;
  modStatisticalFunctions::LognormalParametersFromMeanAndVariance(2, 0, mu, s2);
  EXPECT_EQ(s2, 0);
  EXPECT_DOUBLE_EQ(mu, std::log(2.0));
  // Outputs come first here but last in the opposite conversion; all four are doubles, so the
  // compiler would not notice swapped variables.
  modStatisticalFunctions::BackTransformLognormalMoments(mean, variance, mu, s2);
  EXPECT_DOUBLE_EQ(mean, 2);
  EXPECT_EQ(variance, 0);
  // R: m <- exp(1 + 0.5 / 2); v <- exp(2 + 0.5) * (exp(0.5) - 1)
  modStatisticalFunctions::BackTransformLognormalMoments(mean, variance, 1, 0.5);
  EXPECT_NEAR(mean, 3.4903429574618414, 1e-13);
  EXPECT_NEAR(variance, 7.9030429624841947, 1e-12);
  // Going back, 1 + 7.90304 / 3.49034^2 = 1.64872, whose logarithm is 0.5, and log(3.49034) - 0.5
  // / 2 = 1.
  modStatisticalFunctions::LognormalParametersFromMeanAndVariance(mean, variance, mu, s2);
  EXPECT_NEAR(mu, 1, 1e-13);
  EXPECT_NEAR(s2, 0.5, 1e-13);
}

} // namespace
