// The beta density and log-gamma against R (dbeta, lgamma) and hand-worked values.
#include "main/analysis/betafunction.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace betafunction;

TEST(LogGammaTest, AgreesWithR) {
  const struct {
    double a, expected;
  } cases[] = {
      // R: sprintf("%.17g", lgamma(a))
      {0.01, 4.5994798780420219},  {0.5, 0.57236494292470008},
      {0.8, 0.1520596783998375},   {1, 0},
      {1.5, -0.12078223763524518}, {2, 0},
      {2.25, 0.12487171489239651}, {3.7, 1.4280723266653881},
      {10, 12.801827480081469},    {10.5, 13.940625219403763},
      {57.3, 173.56386827969143},  {100, 359.1342053695754},
  };
  for (const auto &c : cases)
    EXPECT_NEAR(LogGamma(c.a), c.expected, 1e-14 * std::max(1.0, std::abs(c.expected))) << c.a;
  EXPECT_NEAR(LogGamma(10), std::log(362880.0), 1e-13);
}

TEST(LogGammaTest, OfOnePlusKeepsItsPrecisionWhere1PlusARounds) {
  // R: lgamma(1 + a); for a = 1e-10 the value is -euler * a to first order (R's own
  // lgamma(1 + 1e-10) gives -5.77216053e-11, having rounded 1 + a).
  EXPECT_NEAR(LogGammaOfOnePlus(-0.2), 0.1520596783998375, 1e-15);
  EXPECT_NEAR(LogGammaOfOnePlus(1e-10), -5.7721566490153286e-11, 1e-20);
  EXPECT_NEAR(LogGammaOfOnePlus(0.3), -0.10817480950786047, 1e-15);
  EXPECT_NEAR(LogGammaOfOnePlus(1.25), 0.12487171489239651, 1e-15);
}

TEST(BetaDensityTest, AgreesWithRAndTheHandWorkedCases) {
  const double xs[] = {0.01, 0.3, 0.5, 0.9, 0.99};
  // R: dbeta(c(0.01, 0.3, 0.5, 0.9, 0.99), 0.01, 1) and dbeta(..., 9, 1)
  const double skewLow[] = {0.95499258602143611, 0.03293441531619714, 0.019861849908740722,
                            0.011099410552116164, 0.010099994966583418};
  const double skewHigh[] = {9.0000000000000536e-16, 0.00059048999999999972, 0.035156250000000014,
                             3.8742048900000015, 8.3047022498512817};
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(BetaDensity(0.01, 1, xs[i]) / skewLow[i], 1, 1e-12) << xs[i];
    EXPECT_NEAR(BetaDensity(9, 1, xs[i]) / skewHigh[i], 1, 1e-12) << xs[i];
    EXPECT_NEAR(BetaDensity(1, 1, xs[i]), 1, 1e-14);
  }
  EXPECT_NEAR(BetaDensity(2, 3, 0.5), 1.5, 1e-14); // 12 x (1 - x)^2
  for (const double x : {0.0, 1.0, -0.5, 1.5})
    EXPECT_EQ(BetaDensity(1, 1, x), 0) << x;
  EXPECT_EQ(BetaDensity(-1, 2, 0.5), 0);
  EXPECT_EQ(BetaDensity(2, 0, 0.5), 0); // no density at a shape of 0
}

} // namespace
