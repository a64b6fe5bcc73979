#include "risklib/stats/modEllipse3D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/vbrt/Random.h"

namespace {

using modEllipse3D::Box;
using modEllipse3D::SimulateEllipsoidHits;

constexpr long kRuns = 200000;

// Four standard errors of a share p estimated from kRuns runs.
double Tolerance(double p) {
  return 4 * std::sqrt(p * (1 - p) / kRuns);
}

double EllipsoidVolume(double a, double b, double c) {
  return 4.0 / 3.0 * std::numbers::pi * a * b * c;
}

class EllipsoidHits : public ::testing::Test {
protected:
  void SetUp() override { vbrt::Rnd(-7.0f); }
  double probability = -1, average = -1;
};

// A point farther from every face than the longest semi-axis is inside the hot spot
// exactly when the centre falls in the ellipsoid around the point, whatever the turn:
// P = volume / box volume.
TEST_F(EllipsoidHits, APointDeepInsideTheBoxIsHitWithTheShareOfTheVolume) {
  SimulateEllipsoidHits({20}, {20}, {20}, kRuns, 15, 8, 4, Box{0, 0, 0, 40, 40, 40}, probability, average);
  const double expected = EllipsoidVolume(15, 8, 4) / (40.0 * 40 * 40); // 0.031416
  EXPECT_NEAR(probability, expected, Tolerance(expected));
  EXPECT_EQ(average, probability) << "one point is hit at most once a run";
}

// Two balls of radius r whose centres lie d apart overlap in a lens of volume
// pi (4r + d)(2r - d)^2 / 12, so a hit of either point has the share of the union.
TEST_F(EllipsoidHits, TwoNearPointsAreHitWithTheShareOfTheUnionOfTheirBalls) {
  SimulateEllipsoidHits({34, 40}, {20, 20}, {20, 20}, kRuns, 8, 8, 8, Box{0, 0, 0, 80, 40, 40}, probability,
                        average);
  const double box = 80.0 * 40 * 40, ball = EllipsoidVolume(8, 8, 8);
  const double lens = std::numbers::pi * (4 * 8 + 6) * (16 - 6) * (16 - 6) / 12;
  const double union_ = (2 * ball - lens) / box; // 0.025738
  EXPECT_NEAR(probability, union_, Tolerance(union_));
  EXPECT_NEAR(average, 2 * ball / box, 2 * Tolerance(ball / box)); // 0.033510
}

// With the box shrunk to a point the centre is fixed and only the turn is random; the
// share of turns that take in the point (6, 3, 2) was estimated independently in R with
// rotations Rz(a) Ry(b) Rx(c), a, b, c ~ U(0, pi), 1.5e6 draws:
//   R <- Rz(a) %*% Ry(b) %*% Rx(c); q <- t(R) %*% c(6, 3, 2); sum((q / c(10, 4, 2))^2) <= 1
// gives 0.03234 (standard error 0.00015).
TEST_F(EllipsoidHits, TheTurnsAreUniformInTheirThreeAngles) {
  SimulateEllipsoidHits({6}, {3}, {2}, kRuns, 10, 4, 2, Box{0, 0, 0, 0, 0, 0}, probability, average);
  EXPECT_NEAR(probability, 0.03234, Tolerance(0.03234) + 4 * 0.00015);
}

TEST_F(EllipsoidHits, NoRunsOrNoPointsGiveNoHits) {
  struct Case {
    std::vector<double> x;
    long runs;
  } cases[] = {{{}, 100}, {{1}, 0}, {{1}, -3}};
  for (const Case &c : cases) {
    SimulateEllipsoidHits(c.x, c.x, c.x, c.runs, 5, 5, 5, Box{0, 0, 0, 2, 2, 2}, probability, average);
    EXPECT_EQ(probability, 0);
    EXPECT_EQ(average, 0);
  }
  SimulateEllipsoidHits({1, 1, 1}, {1, 1, 1}, {1, 1, 1}, 50, 5, 5, 5, Box{0, 0, 0, 2, 2, 2}, probability,
                        average);
  EXPECT_EQ(probability, 1) << "a hot spot larger than the box always takes in every point";
  EXPECT_EQ(average, 3);
}

} // namespace
