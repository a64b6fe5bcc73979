// The value classes of a prior: defaults, growing setters, and the moments of each class's
// Beta distribution checked against the Beta function.
#include "main/core/clsAlphaBetaData.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Mean and variance of Beta(a, b) from the Beta function: E[x^k] = B(a + k, b) / B(a, b),
// with B computed through the log-gamma function (not the closed forms the class uses).
std::pair<double, double> MomentsFromBetaFunction(double a, double b) {
  auto logB = [](double p, double q) { return std::lgamma(p) + std::lgamma(q) - std::lgamma(p + q); };
  const double m1 = std::exp(logB(a + 1, b) - logB(a, b));
  const double m2 = std::exp(logB(a + 2, b) - logB(a, b));
  return {m1, m2 - m1 * m1};
}

TEST(clsAlphaBetaData, DefaultClasses) {
  clsAlphaBetaData data;
  ASSERT_EQ(data.NumberOfValues(), 7);
  const struct {
    double alpha, beta;
    long color;
  } expected[] = {{-1e20, -1e20, 16777215},
                  {0.01, 1, 0},
                  {1, 9, 16711935},
                  {1, 2, 16711680},
                  {1, 1, 65280},
                  {2, 1, 65535},
                  {9, 1, 33023},
                  {1, 0.01, 255}};
  for (long k = 0; k <= 7; ++k) {
    EXPECT_EQ(data.alpha(k), expected[k].alpha) << k;
    EXPECT_EQ(data.beta(k), expected[k].beta) << k;
    EXPECT_EQ(data.color(k), expected[k].color) << k;
  }
}

TEST(clsAlphaBetaData, MomentsOfEachClassMatchTheBetaFunction) {
  clsAlphaBetaData data;
  for (long k = 1; k <= data.NumberOfValues(); ++k) {
    const auto [mean, variance] = MomentsFromBetaFunction(data.alpha(k), data.beta(k));
    EXPECT_NEAR(data.Probability(k), mean, 1e-12) << k;
    EXPECT_NEAR(data.Variance(k), variance, 1e-12) << k;
  }
  EXPECT_EQ(data.Variance(4), 1.0 / 12);
  EXPECT_EQ(data.Probability(4), 0.5);
}

TEST(clsAlphaBetaData, NoValueClassAndClassesAboveTheTop) {
  clsAlphaBetaData data;
  EXPECT_EQ(data.Probability(0), -1e20);
  EXPECT_EQ(data.Variance(0), -1e20);
  EXPECT_EQ(data.alpha(8), 0);
  EXPECT_EQ(data.color(9), 0);
  EXPECT_EQ(data.Probability(8), 0);
  data.setAlpha(9, 3);
  data.setBeta(9, 1);
  EXPECT_EQ(data.NumberOfValues(), 9);
  EXPECT_EQ(data.alpha(8), 0);
  EXPECT_EQ(data.alpha(9), 3);
  EXPECT_EQ(data.Probability(9), 0.75);
  data.SetToDefaultValues();
  EXPECT_EQ(data.NumberOfValues(), 7);
}

} // namespace
