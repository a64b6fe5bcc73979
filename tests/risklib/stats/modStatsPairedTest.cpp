/*
 * Checks covariance, the Pearson, Spearman and Kendall tau-b correlations and the paired table
 * against values from R and against small sets that can be worked by hand. Generated x and y of
 * equal length feed the larger comparisons; literal vectors cover ties and undefined cases.
 * Results are read with value(), so an empty one throws and fails its test instead of being
 * compared as a number. Each test builds its own data and needs no other to run first.
 */
#include "risklib/stats/modStats.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/risklib/stats/GeneratedData.h"

namespace {

using Doubles = std::vector<double>;

TEST(PairedStatistics, AgreeWithRForGeneratedDataWithTies) {
  // x <- ((1:n * 37) %% 101)/10 + 0.5; y <- ((1:n * 53) %% 17) + 1
  // cov(x, y); cor(x, y); cor(x, y, method = "spearman"); cor(x, y, method = "kendall")
  struct Case {
    // At n = 3 the formulas give x = 4.2, 7.9, 1.5 and y = 3, 5, 7: one pair concordant, two
    // discordant, so Kendall is (1 - 2) / 3.
    int n;
    double covariance, pearson, spearman, kendall;
  } cases[] = {
      {2, 3.7000000000000002, 0.99999999999999989, 0.99999999999999978, 0.99999999999999978},
      {3, -2.7000000000000002, -0.42016879305744231, -0.5, -0.33333333333333337},
      {499, -0.16434435135330902, -0.011528570465850664, -0.011469558831511293, -0.0075469229472010409},
      {500, -0.20380761523046093, -0.014285498864007932, -0.014274096115692213, -0.0094891781310582363}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.n);
    const Doubles x = statstest::Spread(c.n), y = statstest::Steps(c.n);
    EXPECT_NEAR(modStats::Covariance(x, y).value(), c.covariance, 1e-12);
    EXPECT_NEAR(modStats::PearsonCorrelation(x, y).value(), c.pearson, 1e-12);
    EXPECT_NEAR(modStats::SpearmanRho(x, y).value(), c.spearman, 1e-12);
    EXPECT_NEAR(modStats::KendallTauB(x, y).value(), c.kendall, 1e-12);
  }
}

TEST(PairedStatistics, AHundredThousandPairsAgreeWithR) {
  // The same x and y with n = 100000 (R's Kendall is quadratic; the reversed sets below
  // check it at this size).
  const Doubles x = statstest::Spread(100000), y = statstest::Steps(100000);
  EXPECT_NEAR(modStats::Covariance(x, y).value(), -0.00018500065000650072, 1e-12);
  // The tolerance is absolute, so it still holds about seven significant digits of a coefficient
  // this small.
  EXPECT_NEAR(modStats::PearsonCorrelation(x, y).value(), -1.2952798149114076e-05, 1e-12);
  EXPECT_NEAR(modStats::SpearmanRho(x, y).value(), -1.295274691494277e-05, 1e-12);
}

TEST(PairedStatistics, SmallSetsAsRComputesThem) {
  // The older scoring gave 0.666667 and 0.95 for the first two; R's tau-b and Spearman
  // with tied ranks give these.
  struct Case {
    Doubles x, y;
    // In the second row one of the 6 pairs is tied in x and the other 5 agree, so tau-b is 5 /
    // sqrt(5 * 6); for Spearman the two 2s share rank 2.5.
    double covariance, pearson, spearman, kendall;
  } cases[] = {{{1, 2, 3, 4, 5}, {2, 4, 6, 8, 10}, 5, 1, 1, 1},
               {{1, 2, 2, 3}, {1, 3, 2, 4}, 1, 0.948683298050514, 3 / std::sqrt(10.0), 5 / std::sqrt(30.0)},
               {{1, 2, 3}, {1, 1, 2}, 0.5, 0.866025403784439, std::sqrt(3.0) / 2, 2 / std::sqrt(6.0)},
               {{3, 1, 2}, {1, 2, 3}, -0.5, -0.5, -0.5, -1.0 / 3},
               {{1, 1, 2}, {1, 1, 2}, 1.0 / 3, 1, 1, 1},
               {{1, 2, 3}, {3, 2, 1}, -1, -1, -1, -1}};
  for (const Case &c : cases) {
    EXPECT_NEAR(modStats::Covariance(c.x, c.y).value(), c.covariance, 1e-12);
    EXPECT_NEAR(modStats::PearsonCorrelation(c.x, c.y).value(), c.pearson, 1e-12);
    EXPECT_NEAR(modStats::SpearmanRho(c.x, c.y).value(), c.spearman, 1e-12);
    EXPECT_NEAR(modStats::KendallTauB(c.x, c.y).value(), c.kendall, 1e-12);
  }
}

TEST(PairedStatistics, UndefinedStatisticsStayEmpty) {
  // A single pair leaves n - 1 = 0 as the divisor; a constant x has zero variance and ties all its
  // pairs, so the correlations below would divide by 0 too.
  EXPECT_FALSE(modStats::Covariance({1}, {2}).has_value());
  EXPECT_FALSE(modStats::PearsonCorrelation({1, 1, 1}, {1, 2, 3}).has_value());
  EXPECT_FALSE(modStats::KendallTauB({1, 1, 1}, {1, 2, 3}).has_value());
  EXPECT_FALSE(modStats::SpearmanRho({4}, {4}).has_value());
}

TEST(PairedStatistics, KendallCountsBeyondThirtyTwoBitPairs) {
  // 100000 pairs: 4999950000 pairs in all, beyond a 32-bit count.
  Doubles x(100000), reversed(100000);
  for (size_t i = 0; i < x.size(); ++i) {
    x[i] = static_cast<double>(i);
    // reversed[j] holds 99999 - j: no value repeats and each pair is discordant, hence exactly -1
    // below.
    reversed[x.size() - 1 - i] = static_cast<double>(i);
  }
  EXPECT_DOUBLE_EQ(modStats::KendallTauB(x, x).value(), 1.0);
  EXPECT_DOUBLE_EQ(modStats::KendallTauB(x, reversed).value(), -1.0);
}

TEST(PairedStatistics, TableCaptionsAndEmptyRSquared) {
  const auto table = modStats::PairedBivariateTable("Arsenic", "Lead", {1, 2, 3}, {3, 2, 1});
  // An ASSERT, because the rows are indexed from here on.
  ASSERT_EQ(table.size(), 7u);
  EXPECT_EQ(table[0][1], "Arsenic - Lead Value");
  const char *captions[] = {"Statistic",     "N",  "Covariance", "Pearson r", "Spearman Rho",
                            "Kendall tau-b", "R^2"};
  for (size_t row = 0; row < 7; ++row)
    EXPECT_EQ(table[row][0], captions[row]);
  EXPECT_EQ(table[1][1], "3");
  EXPECT_EQ(table[5][1], "-1");
  EXPECT_EQ(table[6][1], "");
}

} // namespace
