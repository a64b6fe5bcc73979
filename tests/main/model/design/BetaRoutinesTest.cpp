// The beta routines of the Geobayesian designs: the beta parameters a prior's mean and
// variance give (checked by the beta moments and by R's pbeta over the density curve they
// draw), and a variance of 0 or below, which the formula would divide by.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "main/model/estimation/BetaPriorGrid.h"
#include "main/model/modGeneralModeling.h"

namespace {

using modGeneralModeling::BetaAlphaFromMeanAndVariance;
using modGeneralModeling::CalculateBetaParameter;

TEST(BetaRoutines, AlphaFromMeanAndVarianceByHandAndAtItsLimits) {
  struct Case {
    const char *what;
    double mean, variance, alpha;
  };
  const Case cases[] = {
      {"0.5 (0.5 - 0.25 - 0.05) / 0.05", 0.5, 0.05, 2},
      {"0.3 (0.3 - 0.09 - 0.01) / 0.01", 0.3, 0.01, 6},
      {"variance m - m^2", 0.5, 0.25, 1e-7},
      {"variance above m - m^2", 0.5, 0.3, 1e-7},
      {"variance 0", 0.5, 0, 1e-7},
      {"negative variance", 0.5, -0.01, 1e-7},
      {"variance 0 at mean 0", 0, 0, 1e-7},
  };
  for (const Case &c : cases) {
    const double alpha = BetaAlphaFromMeanAndVariance(c.mean, c.variance);
    EXPECT_TRUE(std::isfinite(alpha)) << c.what;
    EXPECT_NEAR(alpha, c.alpha, 1e-12) << c.what;
  }
}

TEST(BetaRoutines, ParametersOfAPriorWithoutSpreadAreTheSmallestShapes) {
  for (double mean : {0.0, 0.2, 0.5, 1.0})
    for (double variance : {0.0, -1e-9, -0.5}) {
      EXPECT_EQ(BetaAlphaFromMeanAndVariance(mean, variance), 1e-7) << mean << " " << variance;
      EXPECT_EQ(CalculateBetaParameter(mean, variance), 1e-8) << mean << " " << variance;
    }
}

TEST(BetaRoutines, ParametersGiveBackTheMeanAndVariance) {
  for (const auto &[m, v] : {std::pair{0.3, 0.01}, std::pair{0.5, 0.05}, std::pair{0.9, 0.002}}) {
    const double a = BetaAlphaFromMeanAndVariance(m, v), b = CalculateBetaParameter(m, v);
    EXPECT_NEAR(a / (a + b), m, 1e-12);
    EXPECT_NEAR(a * b / ((a + b) * (a + b) * (a + b + 1)), v, 1e-12);
  }
}

TEST(BetaRoutines, DensityCurveOfAPriorIntegratesToRsProbability) {
  // Mean 0.3, variance 0.01: alpha 6, beta 14. Simpson's rule over the curve's points
  // k = 1..31 (x = k / 99) against R:
  //   pbeta(31/99, 6, 14) - pbeta(1/99, 6, 14) = 0.57572771373284537
  std::vector<double> x, density;
  modGeneralModeling::CalculateBetaDistributionCurve(x, density, BetaAlphaFromMeanAndVariance(0.3, 0.01),
                                                     CalculateBetaParameter(0.3, 0.01));
  ASSERT_EQ(density.size(), 99u);
  double sum = density[1] + density[31];
  for (std::size_t k = 2; k < 31; ++k)
    sum += (k % 2 == 0 ? 4 : 2) * density[k];
  EXPECT_NEAR(sum / (3 * 99.0), 0.57572771373284537, 2e-6);
}

} // namespace
