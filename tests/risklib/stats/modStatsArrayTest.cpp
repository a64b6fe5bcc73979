#include "risklib/stats/modStats.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/risklib/stats/GeneratedData.h"

namespace {

using Doubles = std::vector<double>;

TEST(ArrayStatistics, AgreeWithRForGeneratedDataOfEverySize) {
  // x <- ((1:n * 37) %% 101)/10 + 0.5
  // mean(x); sd(x); mean(x) + qt(0.95, n - 1) * sd(x) / sqrt(n);
  // quantile(x, 0.8, type = 4); quantile(x, 0.05, type = 4)   (the last two 0 below n = 5)
  struct Case {
    int n;
    double mean, sd, tUcl, p80, p05;
  } cases[] = {{1, 4.2000000000000002, 0, 0, 0, 0},
               {2, 6.0500000000000007, 2.616295090390226, 17.730440302148821, 0, 0},
               {3, 4.5333333333333332, 3.2129944496269105, 9.9499743589136678, 0, 0},
               {499, 5.5094188376753506, 2.9152506252047834, 5.7244797689037492, 8.5, 0.99500000000000033},
               {500, 5.5027999999999997, 2.9160862947720041, 5.7177065464980394, 8.5, 1},
               {100000, 5.5000200000000001, 2.9154662404209022, 5.5151848911354264, 8.5, 1}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.n);
    const Doubles x = statstest::Spread(c.n);
    double mean = 0;
    ASSERT_TRUE(modStats::Mean(x, mean));
    EXPECT_NEAR(mean, c.mean, 1e-12);
    EXPECT_NEAR(modStats::StandardDeviation(x), c.sd, 1e-12);
    EXPECT_NEAR(modStats::CalculateStudentTUCL95(x), c.tUcl, 1e-9);
    EXPECT_NEAR(modStats::Percentile(x, 0.8), c.p80, 1e-12);
    EXPECT_NEAR(modStats::Percentile(x, 0.05), c.p05, 1e-12);
    modStats::UnivariateSet set;
    ASSERT_TRUE(modStats::CalculateUCL95(x, set));
    EXPECT_NEAR(set.ucl95Normal, c.tUcl, 1e-9);
  }
}

TEST(ArrayStatistics, UpperLimitsAtFiveHundredValuesAreLimitsNotTheMeans) {
  // Land's H against Cox's approximation (close at this n):
  // l <- log(x); s2 <- var(l); exp(mean(l) + s2/2 + qnorm(0.95)*sqrt(s2/n + s2^2/(2*(n-1))))
  // n = 500: 6.2019212954077041 (geometric mean 4.4765717899024908); n = 499: 6.2113143722628532
  const std::pair<int, double> cox[] = {{499, 6.2113143722628532}, {500, 6.2019212954077041}};
  for (const auto &[n, expected] : cox) {
    SCOPED_TRACE(n);
    modStats::UnivariateSet set;
    ASSERT_TRUE(modStats::CalculateUCL95(statstest::Spread(n), set));
    EXPECT_GT(set.ucl95Normal, set.mean);
    EXPECT_NEAR(set.ucl95Lognormal, expected, expected * 0.005);
  }
  modStats::UnivariateSet set;
  ASSERT_TRUE(modStats::CalculateUCL95(statstest::Spread(500), set));
  EXPECT_NEAR(set.geometricMean, 4.4765717899024908, 1e-12);
}

TEST(ArrayStatistics, SkewnessAndKurtosisAgreeWithE1071Type2) {
  // library(e1071); skewness(x, type = 2); kurtosis(x, type = 2) with n = 499
  modStats::UnivariateSet set;
  ASSERT_TRUE(modStats::CalculateUCL95(statstest::Spread(499), set));
  EXPECT_NEAR(set.skewness, -0.0014823747302270141, 1e-12);
  EXPECT_NEAR(set.kurtosis, -1.2002168536031328, 1e-12);
}

TEST(ArrayStatistics, HandWorkedSets) {
  modStats::UnivariateSet set;
  ASSERT_TRUE(modStats::CalculateUCL95({1, 2, 3, 4}, set));
  EXPECT_DOUBLE_EQ(set.mean, 2.5);
  EXPECT_DOUBLE_EQ(set.meanAbsoluteDeviation, 1);
  EXPECT_NEAR(set.standardDeviation, std::sqrt(5.0 / 3), 1e-15);
  EXPECT_NEAR(set.coefficientOfVariation, std::sqrt(5.0 / 3) / 2.5, 1e-15);
  EXPECT_NEAR(set.skewness, 0, 1e-15);
  EXPECT_NEAR(set.kurtosis, -1.2, 1e-12);
  // 2 and 4: the lognormal limit of two values stays the geometric mean, sqrt(8).
  ASSERT_TRUE(modStats::CalculateUCL95({2, 4}, set));
  EXPECT_DOUBLE_EQ(set.variance, 2);
  EXPECT_NEAR(set.ucl95Lognormal, std::sqrt(8.0), 1e-14);
  // One value: mean and geometric mean, everything else 0.
  ASSERT_TRUE(modStats::CalculateUCL95({5}, set));
  EXPECT_EQ(set.mean, 5);
  EXPECT_NEAR(set.geometricMean, 5, 1e-14);
  EXPECT_EQ(set.ucl95Normal, 0);
  EXPECT_EQ(set.standardDeviation, 0);
  // Any value at or below 0: no geometric mean and no lognormal limit.
  ASSERT_TRUE(modStats::CalculateUCL95({0, 1, 2}, set));
  EXPECT_EQ(set.geometricMean, 0);
  EXPECT_EQ(set.ucl95Lognormal, 0);
  // Empty: nothing is written.
  set.mean = 7;
  EXPECT_FALSE(modStats::CalculateUCL95({}, set));
  EXPECT_EQ(set.mean, 7);
}

// Background-subtracted survey data have a negative mean: their spread, limit and shape
// used to read 0.
TEST(ArrayStatistics, ANegativeMeanKeepsItsSpreadLimitAndShapeButNoCoefficient) {
  modStats::UnivariateSet set;
  const std::vector<double> net = {-3, -1.5, -2, 0.5, -4, -1};
  ASSERT_TRUE(modStats::CalculateUCL95(net, set));
  // R: x <- c(-3,-1.5,-2,0.5,-4,-1); mean(x); var(x); sd(x)
  EXPECT_NEAR(set.mean, -1.83333333333333, 1e-13);
  EXPECT_NEAR(set.variance, 2.46666666666667, 1e-13);
  EXPECT_NEAR(set.standardDeviation, 1.57056253191863, 1e-13);
  // R: mean(x) + qt(0.95, 5) * sd(x) / sqrt(6)
  EXPECT_NEAR(set.ucl95Normal, -0.541325687869773, 1e-9);
  // R: e1071::skewness(x, type = 2); e1071::kurtosis(x, type = 2)
  EXPECT_NEAR(set.skewness, 0.120459507561326, 1e-12);
  EXPECT_NEAR(set.kurtosis, -0.0342403214024819, 1e-12);
  EXPECT_EQ(set.coefficientOfVariation, 0);
  EXPECT_EQ(set.geometricMean, 0);
}

TEST(ArrayStatistics, PercentilesMedianAndInterquartileRange) {
  const Doubles eight{8, 1, 7, 2, 6, 3, 5, 4};
  double iqr = -1, median = -1;
  modStats::MedianAndInterquartileRange(eight, iqr, median);
  EXPECT_EQ(median, 4.5);
  EXPECT_EQ(iqr, 4);
  EXPECT_EQ(modStats::Percentile(eight, 0.75), 6);
  EXPECT_NEAR(modStats::Percentile(eight, 0.8), 6.4, 1e-15);
  EXPECT_EQ(modStats::Percentile(eight, 0.25), 2);
  EXPECT_EQ(eight.front(), 8) << "the caller's data stay in their order";
  const Doubles ten{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  EXPECT_EQ(modStats::Percentile(ten, 0.75), 7.5);
  EXPECT_EQ(modStats::Percentile(ten, 0.25), 2.5);
  // quantile(c(1,2,3,4,5), 0.1, type = 4) = 1: below the first position, the first value.
  EXPECT_EQ(modStats::Percentile({5, 4, 3, 2, 1}, 0.1), 1);
  modStats::MedianAndInterquartileRange({4, 1, 3, 2}, iqr, median);
  EXPECT_EQ(median, 2.5);
  EXPECT_EQ(iqr, 0);
}

TEST(ArrayStatistics, TheFirstQuartileOfFiveToSevenValuesInterpolatesFromTheFirstValue) {
  // n p in [1, 2): between the first and the second value, not at the first.
  // quantile(x, 0.25, type = 4); IQR(x, type = 4)
  struct Case {
    Doubles values;
    double p25, iqr;
  } cases[] = {
      {{5, 1, 4, 2, 3}, 1.25, 2.5}, {{2, 9, 4, 7, 1, 8}, 1.5, 6}, {{3, 10, 6, 1, 8, 2, 12}, 1.75, 6.75}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.values.size());
    EXPECT_DOUBLE_EQ(modStats::Percentile(c.values, 0.25), c.p25);
    double iqr = -1, median = -1;
    modStats::MedianAndInterquartileRange(c.values, iqr, median);
    EXPECT_DOUBLE_EQ(iqr, c.iqr);
  }
}

TEST(ArrayStatistics, ModeCountsAndRanges) {
  EXPECT_FALSE(modStats::FindMode({1, 2, 2, 3, 3}).has_value());
  EXPECT_EQ(modStats::FindMode({3, 2, 3, 1, 2, 3}), std::optional<double>(3));
  EXPECT_FALSE(modStats::FindMode({5}).has_value());
  EXPECT_FALSE(modStats::FindMode({1, 2, 3}).has_value());
  long detects = 0, count = 0;
  EXPECT_EQ(modStats::DetectionFrequencyText({-1, 0, 1}, detects, count), " 2/3");
  double range = 0, minimum = 0, maximum = 0;
  modStats::DetectMinimumAndMaximum({5, 1, 9, 3}, {1, 0, 0, -1}, range, minimum, maximum);
  EXPECT_EQ(range, 8);
  EXPECT_EQ(minimum, 3);
  EXPECT_EQ(maximum, 5);
  modStats::NondetectMinimumAndMaximum({5, 1, 9, 3}, {1, 0, 0, -1}, range, minimum, maximum);
  EXPECT_EQ(minimum, 1);
  EXPECT_EQ(maximum, 9);
  modStats::NondetectMinimumAndMaximum({5, 1}, {1, 1}, range, minimum, maximum);
  EXPECT_EQ(range, 4);
  EXPECT_EQ(minimum, 0);
  EXPECT_EQ(maximum, 0);
  EXPECT_EQ(modStats::VarianceAboutMean({1, 3}), 1);
  EXPECT_EQ(modStats::SampleVariance({1}), 0);
  Doubles values{9, 8, 7, 6, 5, 4, 3, 2, 1, 0, -1, -2, -3, -4};
  modStats::QuickSortRange(values, 2, 13);
  EXPECT_EQ(values, (Doubles{9, 8, -4, -3, -2, -1, 0, 1, 2, 3, 4, 5, 6, 7}));
}

} // namespace

namespace {

TEST(ArrayStatistics, LognormalLimitUsesLandsPublishedH) {
  // Gilbert (1987), Table A12, Land's H_0.95 at (s_y, n); the data sets are built with logs
  // of exactly that standard deviation, so UCL = exp(ybar + s^2/2 + s H / sqrt(n - 1)).
  struct Case {
    double s;
    int n;
    double h;
  } cases[] = {{0.5, 3, 6.495}, {0.5, 10, 2.220}, {0.5, 101, 1.830}, {0.1, 51, 1.684}, {0.3, 21, 1.833}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.n);
    const double middle = (c.n + 1) / 2.0;
    const double spread = std::sqrt(c.n * (c.n + 1) / 12.0);
    std::vector<double> values;
    for (int i = 1; i <= c.n; ++i)
      values.push_back(std::exp(1.0 + c.s * (i - middle) / spread));
    modStats::UnivariateSet set;
    ASSERT_TRUE(modStats::CalculateUCL95(values, set));
    const double expected = std::exp(1.0 + c.s * c.s / 2 + c.s * c.h / std::sqrt(c.n - 1.0));
    // The table prints H to three decimals.
    EXPECT_NEAR(set.ucl95Lognormal, expected, expected * c.s * 1.5e-3 / std::sqrt(c.n - 1.0) + 1e-12);
  }
}

} // namespace
