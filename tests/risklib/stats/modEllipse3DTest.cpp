#include "risklib/stats/modEllipse3D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/vbrt/Random.h"

namespace {

using modEllipse3D::IsHit;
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

// Semi-axes 4, 1, 1 without a turn (inner sphere 1, outer 4).
TEST(EllipsoidHitTest, WorkedPointsOfAnUnturnedEllipsoid) {
  const struct {
    const char *what;
    double dx, dy, dz;
    bool hit;
  } cases[] = {
      {"inside the inner sphere", 0, 0, 0.8, true},
      // zlim = sqrt((1 - 9/16) * 1) = sqrt(7/16), surface distance sqrt(9 + 7/16) = 3.0721 >= 3.
      {"between the spheres, under the surface", 3, 0, 0, true},
      {"between the spheres, above the surface (zlim 1 < 1.5)", 0, 0, 1.5, false},
      {"beyond the outer sphere", 5, 0, 0, false},
      {"the centre itself", 0, 0, 0, true},
      {"behind the centre, inside", -3.9, 0, 0, true},
  };
  for (const auto &c : cases)
    EXPECT_EQ(IsHit(c.dx, c.dy, c.dz, 0, 0, 0, 4, 1, 1), c.hit) << c.what;
  // A turn of 90 degrees about the depth axis brings the long axis onto the northing.
  const double quarter = 3.14159265 / 2;
  EXPECT_TRUE(IsHit(0, 3, 0, 0, 0, quarter, 4, 1, 1));
  EXPECT_FALSE(IsHit(3, 0, 0.5, 0, 0, quarter, 4, 1, 1));
  // A semi-axis of 0 takes in only the centre.
  EXPECT_TRUE(IsHit(0, 0, 0, 0.3, 0.2, 0.1, 0, 2, 2));
  EXPECT_FALSE(IsHit(0.1, 0, 0, 0.3, 0.2, 0.1, 0, 2, 2));
}

// A point farther from every face than the longest semi-axis is inside the hot spot
// exactly when the centre falls in the ellipsoid around the point, whatever the turn:
// P = volume / box volume.
TEST_F(EllipsoidHits, APointDeepInsideTheBoxIsHitWithTheShareOfTheVolume) {
  SimulateEllipsoidHits({0, 20}, {0, 20}, {0, 20}, kRuns, 15, 8, 4, 0, 0, 0, 40, 40, 40, probability,
                        average);
  const double expected = EllipsoidVolume(15, 8, 4) / (40.0 * 40 * 40); // 0.031416
  EXPECT_NEAR(probability, expected, Tolerance(expected));
  EXPECT_EQ(average, probability) << "one point is hit at most once a run";
}

// Two balls of radius r whose centres lie d apart overlap in a lens of volume
// pi (4r + d)(2r - d)^2 / 12, so a hit of either point has the share of the union.
TEST_F(EllipsoidHits, TwoNearPointsAreHitWithTheShareOfTheUnionOfTheirBalls) {
  SimulateEllipsoidHits({0, 34, 40}, {0, 20, 20}, {0, 20, 20}, kRuns, 8, 8, 8, 0, 0, 0, 80, 40, 40,
                        probability, average);
  const double box = 80.0 * 40 * 40, ball = EllipsoidVolume(8, 8, 8);
  const double lens = std::numbers::pi * (4 * 8 + 6) * (16 - 6) * (16 - 6) / 12;
  const double union_ = (2 * ball - lens) / box; // 0.025738
  EXPECT_NEAR(probability, union_, Tolerance(union_));
  EXPECT_NEAR(average, 2 * ball / box, 2 * Tolerance(ball / box))
      << "the mean hits are the sum of the shares";
}

// With the box shrunk to a point the centre is fixed and only the turn is random; the
// share of turns that take in the point (6, 3, 2) was estimated independently in R with
// the simulation's own turns (tests/reference/spatialstats/ellipsoid_turns.R, 4e6 draws):
// 0.03303, standard error 0.00009.
TEST_F(EllipsoidHits, TheTurnsAreDrawnAsThreeUniformAnglesAboutTheThreeAxes) {
  SimulateEllipsoidHits({0, 6}, {0, 3}, {0, 2}, kRuns, 10, 4, 2, 0, 0, 0, 0, 0, 0, probability, average);
  EXPECT_NEAR(probability, 0.03303, Tolerance(0.03303) + 4 * 0.00009);
}

TEST_F(EllipsoidHits, EdgeCasesOfRunsAndPoints) {
  const struct {
    const char *what;
    std::vector<double> x;
    long runs;
    double box, probability, average;
  } cases[] = {
      {"no points", {0}, 100, 2, 0, 0},
      {"no runs", {0, 1}, 0, 2, 0, 0},
      {"fewer than no runs", {0, 1}, -3, 2, 0, 0},
      {"a hot spot larger than the box takes in every point", {0, 1, 1, 1}, 50, 2, 1, 3},
      {"a box of no size with the one point at it", {0, 2}, 30, 2, 1, 1},
      {"every point farther than the longest semi-axis", {0, 40, -30}, 50, 0, 0, 0},
  };
  for (const auto &c : cases) {
    probability = average = -1;
    const double high = c.box;
    const double low = std::string(c.what).find("no size") != std::string::npos ? high : 0;
    SimulateEllipsoidHits(c.x, c.x, c.x, c.runs, 5, 4, 3, low, low, low, high, high, high, probability,
                          average);
    EXPECT_EQ(probability, c.probability) << c.what;
    EXPECT_EQ(average, c.average) << c.what;
  }
  // Six draws a run, from the process's sequence, never reseeded by the simulation.
  vbrt::Rnd(-5.0f);
  SimulateEllipsoidHits({0, 1}, {0, 1}, {0, 1}, 7, 1, 1, 1, 0, 0, 0, 2, 2, 2, probability, average);
  const float after = vbrt::Rnd();
  vbrt::Rnd(-5.0f);
  for (int k = 0; k < 42; ++k)
    vbrt::Rnd();
  EXPECT_EQ(vbrt::Rnd(), after);
}

} // namespace
