#include "risklib/stats/ModMARSSIMPower.h"

#include <gtest/gtest.h>

#include <boost/math/special_functions/erf.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>

#include <QStringList>

#include "platform/forms/ScriptedResponder.h"
#include "tests/risklib/stats/ReferenceTable.h"

namespace {

namespace power = ModMARSSIMPower;
using kova::test::ReadStatsReference;

// A&S 26.2.22 as R computes it:
// z <- function(p) { t <- sqrt(log(1/p^2)); t - (2.30753+0.27061*t)/(1+0.99229*t+0.04481*t^2) }
TEST(NormalRoutines, UpperQuantileIsTheRationalApproximationNotTheExactQuantile) {
  struct Case {
    double p, z;
  } cases[] = {{0.05, 1.64449234316445},    // z(0.05); qnorm(0.95) is 1.64485362695147
               {0.025, 1.96044827374235},   // z(0.025)
               {0.01, 2.32765013111666},    // z(0.01)
               {0.5, 3.43530553603699e-06}, // z(0.5), not 0
               {0, -2.30753}};              // t = 0
  for (const Case &c : cases) {
    SCOPED_TRACE(c.p);
    EXPECT_NEAR(power::UpperNormalQuantile(c.p), c.z, 1e-13);
  }
  // The approximation's published error bound, 3e-3, holds over the windows' rates.
  for (double p : {0.001, 0.0025, 0.005, 0.01, 0.025, 0.05, 0.1, 0.2, 0.25, 0.5})
    EXPECT_LT(std::fabs(power::UpperNormalQuantile(p) - std::sqrt(2.0) * boost::math::erfc_inv(2 * p)), 3e-3)
        << p;
}

TEST(NormalRoutines, ErrorFunctionAndNormalDistributionEqualRsPnormOnAGrid) {
  // erf <- 2 pnorm(x sqrt 2) - 1 from the tail that keeps its digits, on x = -10 .. 10 by
  // 1/32 and both sides of the ranges' ends 0.46875, 4 and 9.269 (make_power_reference.R).
  const auto table = ReadStatsReference("power_erf.csv");
  ASSERT_GT(table.rows.size(), 600u);
  for (size_t i = 0; i < table.rows.size(); ++i) {
    const double x = table.At(i, "x");
    SCOPED_TRACE(x);
    const double erf = power::ErrorFunction(x);
    EXPECT_NEAR(erf, table.At(i, "erf"), 2e-16 + 1e-15 * std::fabs(erf));
    EXPECT_NEAR(erf, boost::math::erf(x), 2e-16 + 1e-15 * std::fabs(erf));
    if (std::fabs(x) < 9.269 * std::sqrt(2.0)) {
      EXPECT_NEAR(power::NormalCDF(x), table.At(i, "pnorm"), 4e-16 + 1e-14 * table.At(i, "pnorm"));
    }
  }
}

TEST(NormalRoutines, WorkedValues) {
  EXPECT_EQ(power::NormalCDF(0), 0.5);
  EXPECT_NEAR(power::NormalCDF(1), 0.841344746068543, 1e-15); // pnorm(1)
  for (double x : {9.269, 9.5, 30.0}) {
    EXPECT_EQ(power::ErrorFunction(x), 1.0) << x;
    EXPECT_EQ(power::ErrorFunction(-x), -1.0) << x;
  }
  EXPECT_LT(power::ErrorFunction(5.0), 1.0);
  EXPECT_EQ(power::ErrorFunction(0), 0.0);
}

TEST(BivariateNormal, EqualsMvtnormOnTheGridOfLimitsAndCorrelations) {
  // pmvnorm(lower = c(h, k), upper = c(Inf, Inf), corr = matrix(c(1, r, r, 1), 2),
  //         algorithm = TVPACK(abseps = 1e-15)) for h, k in -3 .. 3, r in -0.9 .. 0.99.
  const auto table = ReadStatsReference("power_bivnor.csv");
  ASSERT_EQ(table.rows.size(), 294u);
  for (size_t i = 0; i < table.rows.size(); ++i) {
    const double h = table.At(i, "h"), k = table.At(i, "k"), r = table.At(i, "r");
    SCOPED_TRACE(std::to_string(h) + " " + std::to_string(k) + " " + std::to_string(r));
    EXPECT_NEAR(power::BIVNOR(h, k, r), table.At(i, "p"), 1e-14);
  }
}

TEST(BivariateNormal, ClosedFormsAndTheDegenerateCorrelations) {
  // P(X > 0, Y > 0) = 1/4 + asin(r) / (2 pi).
  for (double r : {-0.9, -0.5, 0.3, 0.5, 0.95})
    EXPECT_NEAR(power::BIVNOR(0, 0, r), 0.25 + std::asin(r) / (2 * M_PI), 1e-15) << r;
  EXPECT_NEAR(power::BIVNOR(0, 0, 0.5), 1.0 / 3.0, 1e-15);
  // Independence: the product of the two tails.
  for (double h : {-1.2, 0.0, 0.7})
    for (double k : {-2.0, 0.4, 1.5})
      EXPECT_NEAR(power::BIVNOR(h, k, 0), power::NormalCDF(-h) * power::NormalCDF(-k), 1e-16);
  // r = 1: both exceed the larger limit; r = -1: X > h and -X > k.
  EXPECT_NEAR(power::BIVNOR(0.3, 1.1, 1), power::NormalCDF(-1.1), 1e-15);
  EXPECT_NEAR(power::BIVNOR(-1.0, -0.5, -1), power::NormalCDF(1.0) - power::NormalCDF(-0.5), 1e-15);
  EXPECT_EQ(power::BIVNOR(1.0, 0.5, -1), 0.0);
  // BivariatePairProbability(x) = pmvnorm(upper = c(x, x) / sqrt(2), corr 0.5,
  // algorithm = TVPACK(abseps = 1e-15)): 1/3 at 0, 0.76581195759068599 at 1.5.
  EXPECT_NEAR(power::BivariatePairProbability(0), 1.0 / 3.0, 1e-15);
  EXPECT_NEAR(power::BivariatePairProbability(1.5), 0.76581195759068599, 1e-14);
}

TEST(BivariateNormal, ACorrelationBeyondOneSaysSoAndGivesZero) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  EXPECT_EQ(power::BIVNOR(0.5, 0.5, 1.5), 0.0);
  EXPECT_EQ(responder.promptTexts(), QStringList{"Error in BIVNOR, R = 1.5"});
}

TEST(Binomial, DistributionFunctionEqualsPbinom) {
  struct Case {
    long n, k;
    double p, cdf;
  } cases[] = {{29, 19, 0.841344746068543, 0.010991830412558115}, // pbinom(19, 29, pnorm(1))
               {29, 19, 0.5, 0.96928582713007927},                // pbinom(19, 29, 0.5)
               {10, 0, 0.3, 0.028247524899999987},                // pbinom(0, 10, 0.3)
               {50, 31, 0.5, 0.96754567646386391},                // pbinom(31, 50, 0.5)
               {12, 12, 0.9, 1},                                  // pbinom(12, 12, 0.9)
               {12, 15, 0.9, 1},                                  // beyond n
               {7, 3, 0, 1},                                      // p = 0
               {7, 3, 1, 0},                                      // p = 1
               {7, -1, 0.4, 0}};                                  // no successes allowed
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.n) + " " + std::to_string(c.k) + " " + std::to_string(c.p));
    EXPECT_NEAR(power::BinomialCDF(c.n, c.k, c.p), c.cdf, 1e-14);
  }
}

TEST(SampleSizes, WorkedValuesAndRsTranscription) {
  // signN <- function(a, b, s) { n0 <- round((z(a) + z(b))^2 / (4 (pnorm(s) - 0.5)^2) + 0.5);
  //                              round(n0 * 1.2 + 0.5) }
  // wrsN <- function(a, b, s) round(0.6 (z(a) + z(b))^2 / (3 (pnorm(0.707 s) - 0.5)^2) + 0.5)
  // (R's round() rounds halves to even, as the module does.)
  struct Case {
    double alpha, beta, shift;
    long sign, wrs;
  } cases[] = {
      {0.05, 0.05, 0.5, 89, 114},   {0.05, 0.05, 1, 29, 32}, {0.05, 0.05, 1.5, 18, 18},
      {0.05, 0.05, 2, 15, 13},      {0.05, 0.05, 3, 14, 10}, {0.01, 0.1, 0.1, 2463, 3278},
      {0.025, 0.1, 0.25, 324, 427}, {0.1, 0.1, 0.5, 54, 69}, {0.25, 0.1, 1, 11, 12},
      {0.05, 0.1, 2.5, 11, 9},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.alpha) + " " + std::to_string(c.shift));
    long sign = -1, wrs = -1;
    ASSERT_TRUE(power::SignTestSampleSize(c.alpha, c.beta, c.shift, sign));
    ASSERT_TRUE(power::WRSTestSampleSize(c.alpha, c.beta, c.shift, wrs));
    EXPECT_EQ(sign, c.sign);
    EXPECT_EQ(wrs, c.wrs);
  }
}

TEST(SampleSizes, AgreeWithThePublishedTablesWhereTheQuantilesDoNotMatter) {
  // MARSSIM Table 5.5 (sign test) and Table 5.3 (WRS, per area), alpha = beta = 0.05:
  // 89 and 29 at shifts 0.5 and 1; 114 and 32.
  long n = 0;
  ASSERT_TRUE(power::SignTestSampleSize(0.05, 0.05, 0.5, n));
  EXPECT_EQ(n, 89);
  ASSERT_TRUE(power::SignTestSampleSize(0.05, 0.05, 1, n));
  EXPECT_EQ(n, 29);
  ASSERT_TRUE(power::WRSTestSampleSize(0.05, 0.05, 0.5, n));
  EXPECT_EQ(n, 114);
  ASSERT_TRUE(power::WRSTestSampleSize(0.05, 0.05, 1, n));
  EXPECT_EQ(n, 32);
}

TEST(SampleSizes, RankSumSizeBeforeTheMarginIsTheTTestsOverItsRelativeEfficiency) {
  // A second method: for small shifts the rank sum test needs pi / 3 times the samples of
  // the two-sample t test (Pitman efficiency 3 / pi under normal data).
  // power.t.test(delta = 0.1, sd = 1, sig.level = 0.05, power = 0.95,
  //              alternative = "one.sided")$n = 2165.111501 per group.
  long n = 0;
  ASSERT_TRUE(power::WRSTestSampleSize(0.05, 0.05, 0.1, n));
  EXPECT_NEAR((n / 1.2) / 2165.111501, M_PI / 3, 0.01 * M_PI / 3);
}

TEST(SampleSizes, NoPositiveShiftOrAnUncountableSizeIsRefused) {
  long sign = 7, wrs = 7;
  for (double shift : {0.0, -0.5}) {
    EXPECT_FALSE(power::SignTestSampleSize(0.05, 0.05, shift, sign));
    EXPECT_FALSE(power::WRSTestSampleSize(0.05, 0.05, shift, wrs));
  }
  // A shift of 1e-6 asks for about 3e13 samples: more than a 32-bit count holds.
  EXPECT_FALSE(power::SignTestSampleSize(0.05, 0.05, 1e-6, sign));
  EXPECT_FALSE(power::WRSTestSampleSize(0.05, 0.05, 1e-6, wrs));
  EXPECT_EQ(sign, 7);
  EXPECT_EQ(wrs, 7);
}

TEST(SignTestCriticalValue, WorkedValuesExactBelowFiftyNormalFromFifty) {
  struct Case {
    long n, k;
  } cases[] = {{10, 8},   // qbinom(0.95, 10, 0.5)
               {20, 14},  // qbinom(0.95, 20, 0.5)
               {30, 19},  // qbinom(0.95, 30, 0.5)
               {49, 30},  // qbinom(0.95, 49, 0.5)
               {50, 31},  // floor(25 + sqrt(12.5) z(0.05) + 0.5)
               {51, 31},  // floor(25.5 + sqrt(12.75) z(0.05) + 0.5)
               {100, 58}, // floor(50 + 5 z(0.05) + 0.5)
               {0, 0}};
  for (const Case &c : cases)
    EXPECT_EQ(power::SignTestCriticalValue(0.05, c.n), c.k) << c.n;
}

TEST(SignTestCriticalValue, EqualsQbinomBelowFiftyForEveryRate) {
  // which(pbinom(0:n, n, 0.5) > 1 - alpha)[1] - 1, n = 0 .. 49, thirteen rates
  // (make_power_reference.R). It is qbinom(1 - alpha, n, 0.5) for every rate the windows
  // offer: their 1 - alpha is never a binomial probability.
  const double windowRates[] = {0.05, 0.025, 0.0125, 0.01, 0.005, 0.0025, 0.001, 0.0005};
  const auto table = ReadStatsReference("power_sign_critical.csv");
  ASSERT_EQ(table.rows.size(), 650u);
  for (size_t i = 0; i < table.rows.size(); ++i) {
    const long n = static_cast<long>(table.At(i, "n"));
    const double alpha = table.At(i, "alpha");
    EXPECT_EQ(power::SignTestCriticalValue(alpha, n), static_cast<long>(table.At(i, "k")))
        << n << " " << alpha;
    if (std::find(std::begin(windowRates), std::end(windowRates), alpha) != std::end(windowRates)) {
      EXPECT_EQ(table.At(i, "k"), table.At(i, "qbinom")) << n << " " << alpha;
    }
  }
}

TEST(WRSCriticalValue, WorkedValues) {
  struct Case {
    long m, n;
    double wc;
  } cases[] = {{10, 10, 127},
               {20, 20, 471},
               {1, 5, 6},
               {3, 7, 24},
               {7, 3, 46},
               // P(U <= 18) = 19/20 equals 0.95: "at most" counts it, so 20, where
               // qwilcox(0.95, 1, 19) + 1 would give 19.
               {1, 19, 20},
               // 21 * 43 / 2 + z(0.05) sqrt(21 * 21 * 43 / 12)
               {21, 21, 516.87244904540876},
               {0, 5, -1111},
               {5, 0, -1111}};
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.m) + " " + std::to_string(c.n));
    EXPECT_NEAR(power::WRSCriticalRankSum(c.m, c.n, 0.05), c.wc, 1e-12);
    EXPECT_EQ(power::WRSTestCriticalValue(c.m, c.n, 0.05), static_cast<long>(std::floor(c.wc)));
  }
}

TEST(WRSCriticalValue, EqualsPwilcoxOnEverySizeUpToTwenty) {
  // m (m + 1) / 2 + which(pwilcox(0:(m n), m, n) > 1 - alpha)[1] - 1 for m, n = 1 .. 20 and
  // eleven rates (make_power_reference.R).
  const auto table = ReadStatsReference("power_wrs_critical.csv");
  ASSERT_EQ(table.rows.size(), 4400u);
  for (size_t i = 0; i < table.rows.size(); ++i) {
    const long m = static_cast<long>(table.At(i, "m")), n = static_cast<long>(table.At(i, "n"));
    const double alpha = table.At(i, "alpha");
    EXPECT_EQ(power::WRSCriticalRankSum(m, n, alpha), table.At(i, "wc")) << m << " " << n << " " << alpha;
  }
}

// The number of rank orders of m and n values whose Mann-Whitney count is u, by the
// recursion c(m, n, u) = c(m - 1, n, u - n) + c(m, n - 1, u), in exact integers.
std::vector<std::uint64_t> MannWhitneyCounts(long m, long n) {
  std::vector<std::vector<std::vector<std::uint64_t>>> c(
      static_cast<size_t>(m + 1), std::vector<std::vector<std::uint64_t>>(static_cast<size_t>(n + 1)));
  for (long i = 0; i <= m; ++i)
    for (long j = 0; j <= n; ++j) {
      auto &cell = c[size_t(i)][size_t(j)];
      cell.assign(static_cast<size_t>(i * j + 1), 0);
      if (i == 0 || j == 0) {
        cell[0] = 1;
        continue;
      }
      for (long u = 0; u <= i * j; ++u)
        cell[size_t(u)] = (u >= j ? c[size_t(i - 1)][size_t(j)][size_t(u - j)] : 0) +
                          (u <= i * (j - 1) ? c[size_t(i)][size_t(j - 1)][size_t(u)] : 0);
    }
  return c[size_t(m)][size_t(n)];
}

TEST(WRSCriticalValue, SinglePrecisionEqualsExactEnumeration) {
  // A second method without R: exact counts and an exact comparison of P(U <= u) with
  // 1 - alpha, alpha written as a whole number of ten-thousandths.
  const long tenThousandths[] = {10, 20, 25, 50, 100, 200, 250, 500, 1000, 2000, 2500};
  for (long m = 1; m <= 20; ++m)
    for (long n = 1; n <= 20; ++n) {
      const std::vector<std::uint64_t> counts = MannWhitneyCounts(m, n);
      unsigned __int128 total = 0;
      for (std::uint64_t count : counts)
        total += count;
      for (long a : tenThousandths) {
        unsigned __int128 below = 0;
        long u = 0;
        for (; u <= m * n; ++u) {
          below += counts[size_t(u)];
          if (below * 10000 > total * static_cast<unsigned>(10000 - a))
            break;
        }
        EXPECT_EQ(power::WRSCriticalRankSum(m, n, a / 10000.0), m * (m + 1) / 2.0 + u)
            << m << " " << n << " " << a;
      }
    }
}

TEST(PowerCurves, SignTestWorkedCurve) {
  power::PowerCurve curve;
  long n = 0, k = 0;
  ASSERT_TRUE(power::SignTestPowerCurve(1, 0.05, 0.05, 0.2, 1, curve, n, k));
  EXPECT_EQ(n, 29);
  EXPECT_EQ(k, 19);
  ASSERT_EQ(curve.concentration.size(), 60u);
  ASSERT_EQ(curve.power.size(), 60u);
  // A running sum of the double step: s <- 0; for (i in 1:40) s <- s + 1/40 gives
  // 1.0000000000000004.
  EXPECT_EQ(curve.concentration[39], 1.0000000000000004);
  EXPECT_NEAR(curve.concentration[59], 1.5, 1e-14);
  // 1 - pbinom(19, 29, pnorm((1 - 0.8) / 0.2)) and 1 - pbinom(19, 29, 0.5)
  EXPECT_NEAR(curve.power[31], 0.9890081696, 1e-9);
  EXPECT_NEAR(curve.power[39], 0.0307141729, 1e-9);
  EXPECT_EQ(curve.power[0], 1.0); // (1 - 0.025) / 0.2 > 6
  // 1 - pbinom(19, 29, pnorm(-2.5)) is below 1e-40.
  EXPECT_NEAR(curve.power[59], 0.0, 1e-15);
}

TEST(PowerCurves, SignTestCurveIsExactUpToFiftyPairsAndNormalAbove) {
  // k = 31 at both sizes (the normal form from 50 on). c: the running sum of 1/40,
  // p <- pnorm((1 - c) / 0.2); N = 50: 1 - pbinom(31, 50, p); N = 51:
  // 1 - pnorm((31 - 51 p) / sqrt(51 p (1 - p))).
  struct Case {
    long n;
    double at32, at36, at40;
  } cases[] = {{50, 0.999870950042577, 0.827280996177399, 0.0324543235361352},
               {51, 0.999997492494062, 0.901971252829842, 0.0617426360722729}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.n);
    power::PowerCurve curve;
    long k = 0;
    ASSERT_TRUE(power::SignTestPowerCurveForSize(1, 0.05, 0.2, c.n, curve, k));
    EXPECT_EQ(k, 31);
    ASSERT_EQ(curve.power.size(), 60u);
    EXPECT_NEAR(curve.power[31], c.at32, 1e-9);
    EXPECT_NEAR(curve.power[35], c.at36, 1e-9);
    EXPECT_NEAR(curve.power[39], c.at40, 1e-9);
  }
}

TEST(PowerCurves, RankSumWorkedCurve) {
  power::PowerCurve curve;
  long survey = 0, reference = 0, critical = 0;
  ASSERT_TRUE(power::WRSTestPowerCurve(1, 0.05, 0.05, 0.2, 1, curve, survey, reference, critical));
  EXPECT_EQ(survey, 32);
  EXPECT_EQ(reference, 32);
  EXPECT_EQ(critical, 1162); // floor(32 * 65 / 2 + z(0.05) sqrt(32 * 32 * 65 / 12)) of 1162.4751244
  ASSERT_EQ(curve.power.size(), 60u);
  // The single-precision step 0.025000000372529 summed in double.
  EXPECT_NEAR(curve.concentration[39], 1.0000000149, 1e-10);
  EXPECT_NEAR(curve.concentration[59], 1.5 * 1.0000000149, 1e-9);
  // With p2 <- pmvnorm(upper = c(f, f) / sqrt(2), corr 0.5), pr <- pnorm(f / sqrt(2)),
  // v <- N^2 (2N - 2)(p2 - pr^2) + N^2 pr (1 - pr):
  // 1 - pnorm((Wc - 0.5 - N (N + 1) / 2 - N^2 pr) / sqrt(v)), f = (1 - c) / 0.2.
  EXPECT_NEAR(curve.power[31], 0.9910609945, 1e-6);
  EXPECT_NEAR(curve.power[39], 0.0507339263, 1e-6);
  EXPECT_EQ(curve.power[0], 1.0);
}

TEST(PowerCurves, NoPositiveShiftGivesNoCurveAndNoSize) {
  power::PowerCurve curve;
  curve.power.assign(60, 0.5);
  long n = 12, k = 9, survey = 12, reference = 12, critical = 3;
  for (double shift : {0.0, -1.0}) {
    EXPECT_FALSE(power::SignTestPowerCurve(1, 0.05, 0.05, 0.2, shift, curve, n, k));
    EXPECT_TRUE(curve.power.empty());
    EXPECT_EQ(n, 0);
    EXPECT_EQ(k, 0);
    EXPECT_FALSE(power::WRSTestPowerCurve(1, 0.05, 0.05, 0.2, shift, curve, survey, reference, critical));
    EXPECT_TRUE(curve.power.empty());
    EXPECT_EQ(survey, 0);
    EXPECT_EQ(reference, 0);
    EXPECT_EQ(critical, -1111);
  }
}

TEST(PowerCurves, RankSumCurveRefusesAStandardDeviationThatIsNotPositive) {
  power::PowerCurve curve;
  long survey = 0, reference = 0, critical = 0;
  for (double sigma : {0.0, -0.2}) {
    EXPECT_FALSE(power::WRSTestPowerCurve(1, 0.05, 0.05, sigma, 1, curve, survey, reference, critical));
    EXPECT_TRUE(curve.power.empty());
    EXPECT_EQ(survey, 32) << "the size depends on the shift alone";
  }
}

TEST(PowerCurves, SignTestCurveWithoutSpreadIsFlatAtEvenOdds) {
  power::PowerCurve curve;
  long n = 0, k = 0;
  ASSERT_TRUE(power::SignTestPowerCurve(1, 0.05, 0.05, 0, 1, curve, n, k));
  for (double p : curve.power)
    EXPECT_NEAR(p, 0.0307141729, 1e-9); // 1 - pbinom(19, 29, 0.5) everywhere
}

TEST(PowerCurves, ATinyShiftIsRefusedRatherThanOverflowingTheSize) {
  power::PowerCurve curve;
  long n = 0, k = 0, survey = 0, reference = 0, critical = 0;
  EXPECT_FALSE(power::SignTestPowerCurve(1, 0.05, 0.05, 0.2, 1e-6, curve, n, k));
  EXPECT_FALSE(power::WRSTestPowerCurve(1, 0.05, 0.05, 0.2, 1e-6, curve, survey, reference, critical));
  EXPECT_TRUE(curve.power.empty());
}

} // namespace

namespace {

TEST(WRSCriticalValue, TwoSidedIsQwilcoxAtHalfTheLevel) {
  // m (m + 1) / 2 + qwilcox(1 - alpha / 2, m, n) (make_power_reference.R): a rank sum whose
  // tail chance is exactly half the level is rejected, as wilcox.test rejects p = alpha.
  const auto table = ReadStatsReference("power_wrs_two_sided_critical.csv");
  ASSERT_EQ(table.rows.size(), 2400u);
  for (size_t i = 0; i < table.rows.size(); ++i) {
    const long m = static_cast<long>(table.At(i, "m")), n = static_cast<long>(table.At(i, "n"));
    const double alpha = table.At(i, "alpha");
    EXPECT_EQ(power::WRSTwoSidedCriticalValue(m, n, alpha), static_cast<long>(table.At(i, "wc")))
        << m << " " << n << " " << alpha;
  }
  // P(U <= 8) = 19/20 for 3 and 3: 6 + 8 = 14 two-sided at 0.1, where the one-sided rule at
  // 0.05 ("at most 0.95") gives 15, which no rank sum exceeds.
  EXPECT_EQ(power::WRSTwoSidedCriticalValue(3, 3, 0.1), 14);
  EXPECT_EQ(power::WRSTestCriticalValue(3, 3, 0.05), 15);
  // Above 20 values the normal form at half the level: floor(21 * 43 / 2 + z(0.025) *
  // sqrt(21 * 21 * 43 / 12)) = floor(529.4324...).
  EXPECT_EQ(power::WRSTwoSidedCriticalValue(21, 21, 0.05), 529);
  EXPECT_EQ(power::WRSTwoSidedCriticalValue(0, 5, 0.05), -1111);
}

} // namespace
