// The hot-spot grid library against closed forms, the exact small-target rule, a Monte Carlo
// simulation of its own, and its searches by round trip.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

#include "platform/eslib/ESLib.h"
#include "platform/eslib/HotSpotGeometry.h"

namespace {

constexpr double kPi = std::numbers::pi;
// An angle of exactly 99 is not a direction but asks for the mean over all orientations. It is
// compared with ==, so it has to be passed on unchanged.
constexpr double kRandom = 99;

// Published closed forms for a circle of radius r. Square grid of spacing g: the four
// quarter discs overlap the cell once r > g/2.
double CircleOnSquare(double r, double g) {
  if (r <= g / 2)
    return kPi * r * r / (g * g);
  // At this radius a disc reaches the centre of the cell, so the four corner discs leave no gap.
  if (r >= g / std::sqrt(2.0))
    return 1;
  // Takes the overlaps of neighbouring discs off the disc area, as they would count twice. Each of
  // the four edges contributes half a lens. For r = 0.6 and g = 1 that is 1.13097 - 0.18006 =
  // 0.95091.
  return (kPi * r * r - 4 * (r * r * std::acos(g / (2 * r)) - g / 4 * std::sqrt(4 * r * r - g * g))) /
         (g * g);
}

// Triangular grid of spacing l: half a disc per corner of a triangle of area sqrt(3)/4 l^2.
double CircleOnTriangles(double r, double l) {
  const double triangle = std::sqrt(3.0) / 4 * l * l;
  if (r <= l / 2)
    return kPi * r * r / (2 * triangle);
  // l / sqrt(3) is the distance from a corner to the triangle's centre, the last point to be
  // covered.
  if (r >= l / std::sqrt(3.0))
    return 1;
  // The same correction as on the square, with half a lens for each of the three edges.
  return (kPi * r * r / 2 - 3 * (r * r * std::acos(l / (2 * r)) - l / 4 * std::sqrt(4 * r * r - l * l))) /
         triangle;
}

// The library returns the probability of missing the target, so the tests turn it round. A NaN
// from the library stays NaN.
double Hit(double axis, double shape, double angle, double spacing, double type, double ratio = 1) {
  return 1 - eslib::dElipGridVB(axis, shape, angle, spacing, type, ratio);
}

struct CircleCase {
  double type, axis, published;
};

class CircleOnGrid : public ::testing::TestWithParam<CircleCase> {};

TEST_P(CircleOnGrid, MatchesTheClosedFormAndItsPublishedValue) {
  const CircleCase c = GetParam();
  const double exact = c.type == 1 ? CircleOnSquare(c.axis, 1) : CircleOnTriangles(c.axis, 1);
  EXPECT_NEAR(Hit(c.axis, 1, 0, 1, c.type), exact, 1e-9);
  // Turning a circle changes nothing, so the mean over all orientations must equal the value at a
  // fixed angle.
  EXPECT_NEAR(Hit(c.axis, 1, kRandom, 1, c.type), exact, 1e-9);
  // Checks the formulas in this file against numbers rounded to six decimals, so that a mistake in
  // them cannot pass for one in the library. Half a unit in the last place is 5e-7.
  EXPECT_NEAR(exact, c.published, 5e-7);
}

// The radii include the places where the formula changes: 0.5, where neighbouring discs touch, and
// 0.70711 and 0.57736, just above 1/sqrt(2) and 1/sqrt(3), where coverage becomes complete.
INSTANTIATE_TEST_SUITE_P(Values, CircleOnGrid,
                         ::testing::Values(CircleCase{1, 0.25, 0.196350}, CircleCase{1, 0.5, 0.785398},
                                           CircleCase{1, 0.6, 0.950911}, CircleCase{1, 0.70711, 1},
                                           CircleCase{1, 0.9, 1}, CircleCase{2, 0.25, 0.226725},
                                           CircleCase{2, 0.5, 0.906900}, CircleCase{2, 0.55, 0.990517},
                                           CircleCase{2, 0.57736, 1}));

// A target narrower than the closest two grid points can hold at most one of them.
struct SmallCase {
  // The axis is half the target's length, so a new case must keep twice the axis below the
  // smallest distance between grid points; 4.9 on a spacing of 10 just does. The area per point is
  // given by hand, for example 10 * 8.66 for triangles.
  double type, axis, shape, angle, spacing, ratio, areaPerPoint;
};

class SmallTarget : public ::testing::TestWithParam<SmallCase> {};

TEST_P(SmallTarget, HitsWithItsAreaOverTheAreaPerPoint) {
  const SmallCase c = GetParam();
  // With at most one point inside, the probability is a plain ratio of areas. The first case gives
  // pi * 16 * 0.2 / 100 = 0.1005, whatever the angle.
  EXPECT_NEAR(Hit(c.axis, c.shape, c.angle, c.spacing, c.type, c.ratio),
              kPi * c.axis * c.axis * c.shape / c.areaPerPoint, 1e-10);
}

INSTANTIATE_TEST_SUITE_P(Shapes, SmallTarget,
                         ::testing::Values(SmallCase{1, 4, 0.2, 0, 10, 1, 100},
                                           SmallCase{1, 4.9, 0.5, 30, 10, 1, 100},
                                           SmallCase{1, 4.9, 0.7, kRandom, 10, 1, 100},
                                           SmallCase{2, 4.9, 0.3, 17, 10, 1, std::sqrt(0.75) * 100},
                                           SmallCase{2, 2, 1, kRandom, 10, 1, std::sqrt(0.75) * 100},
                                           // 10 across, 20 along the reference axis.
                                           SmallCase{3, 4.9, 0.4, 60, 10, 2, 200},
                                           SmallCase{3, 4.9, 0.8, kRandom, 10, 2, 200}));

// The simulation: the hot spot's centre anywhere in one period of the grid, its orientation
// fixed or drawn, and a count of the draws in which a grid point lies inside it.
struct SimulationCase {
  eslib::Grid grid;
  double axis, shape, degrees; // degrees 99: drawn uniformly
};

// Returns the share of draws in which the ellipse contains a grid point. It tests points one by
// one and uses none of the library's geometry, so the two results are independent.
double SimulatedHit(const SimulationCase &c, long draws, std::mt19937_64 &random) {
  const bool triangular = c.grid.kind == eslib::GridKind::Triangular;
  const double dx = c.grid.along;
  // Rows of a triangular grid are closer together than the points within a row, by the height of
  // an equilateral triangle.
  const double dy = triangular                               ? std::sqrt(0.75) * c.grid.along
                    : c.grid.kind == eslib::GridKind::Square ? c.grid.along
                                                             : c.grid.across;
  std::uniform_real_distribution<double> unit(0, 1);
  // Far enough to include each grid point the ellipse could contain. With axis 1.1 on triangles of
  // side 1, 1.1 / 0.866 rounds up to 2, and the margin makes it 4.
  const long reach = long(std::ceil(c.axis / std::min(dx, dy))) + 2;
  long hits = 0;
  for (long k = 0; k < draws; ++k) {
    // The centre is drawn over two rows because every second row of the triangular grid is shifted
    // and the pattern repeats only after two. For the other grids this is simply two equal
    // periods.
    const double x = unit(random) * dx, y = unit(random) * dy * 2;
    // An ellipse looks the same after half a turn, so 180 degrees cover all orientations.
    const double degrees = c.degrees == kRandom ? unit(random) * 180 : c.degrees;
    const double t = degrees * kPi / 180, cosT = std::cos(t), sinT = std::sin(t);
    bool hit = false;
    for (long row = -reach; row <= reach + 2 && !hit; ++row) {
      // Comparing the remainder with 0 rather than 1 matters for negative rows: -3 % 2 is -1 in
      // C++, and that row must be shifted as well.
      const double shift = triangular && (row % 2 != 0) ? dx / 2 : 0;
      for (long col = -reach; col <= reach + 1 && !hit; ++col) {
        const double px = double(col) * dx + shift - x, py = double(row) * dy - y;
        // Turns the offset from the centre into the ellipse's own axes, u along the long one and v
        // along the short one, so that the test for being inside needs no mixed term.
        const double u = px * cosT + py * sinT, v = -px * sinT + py * cosT;
        const double b = c.axis * c.shape;
        hit = u * u / (c.axis * c.axis) + v * v / (b * b) <= 1;
      }
    }
    // Both loops stop at the first point found, so a draw counts once even if several points lie
    // inside.
    hits += hit ? 1 : 0;
  }
  return double(hits) / double(draws);
}

class AgainstSimulation : public ::testing::TestWithParam<SimulationCase> {};

TEST_P(AgainstSimulation, AgreesWithinThreeStandardErrors) {
  const SimulationCase c = GetParam();
  // The fixed seed repeats the same draws on each run. With a changing seed a correct result would
  // still miss the three-error band now and then.
  std::mt19937_64 random(1);
  const long draws = 1000000;
  const double simulated = SimulatedHit(c, draws, random);
  const double computed = c.degrees == kRandom ? eslib::HitProbabilityAnyOrientation(c.grid, c.axis, c.shape)
                                               : eslib::HitProbability(c.grid, {c.axis, c.shape, c.degrees});
  // The error of a share counted from independent draws. At a probability of 0.5 it is 0.0005, so
  // the two values may differ by 0.0015.
  const double standardError = std::sqrt(computed * (1 - computed) / double(draws));
  EXPECT_NEAR(simulated, computed, 3 * standardError + 1e-12) << "computed " << computed;
  // Keeps the cases informative: close to 0 or 1 almost any simulation would agree.
  EXPECT_GT(computed, 0.05);
  EXPECT_LT(computed, 0.995);
}

using eslib::GridKind;
INSTANTIATE_TEST_SUITE_P(Grids, AgainstSimulation,
                         ::testing::Values(SimulationCase{{GridKind::Square, 1, 1}, 0.8, 0.5, 20},
                                           SimulationCase{{GridKind::Square, 1, 1}, 1.2, 0.2, 40},
                                           SimulationCase{{GridKind::Square, 1, 1}, 0.9, 0.5, kRandom},
                                           SimulationCase{{GridKind::Triangular, 1, 1}, 0.7, 0.5, 10},
                                           SimulationCase{{GridKind::Triangular, 1, 1}, 1.1, 0.2, kRandom},
                                           SimulationCase{{GridKind::Triangular, 1, 1}, 0.54, 1, 0},
                                           SimulationCase{{GridKind::Rectangular, 1, 2}, 1.1, 0.5, 70},
                                           SimulationCase{{GridKind::Rectangular, 2, 1}, 1.3, 0.2, kRandom},
                                           SimulationCase{{GridKind::Rectangular, 1, 1.5}, 0.8, 1, 0}));

TEST(HitProbability, GrowsWithTheAxisAndFallsWithTheSpacing) {
  double previous = 0;
  for (double axis = 0.1; axis <= 1.5; axis += 0.1) {
    const double p = Hit(axis, 0.5, 25, 1, 1);
    // A longer ellipse of the same shape and angle contains the shorter one, so the probability
    // cannot fall. Equality is allowed because it stays at 1 once the grid is dense enough.
    EXPECT_GE(p, previous);
    previous = p;
  }
  previous = 1;
  for (double spacing = 0.5; spacing <= 4; spacing += 0.25) {
    const double p = Hit(1, 0.5, kRandom, spacing, 2);
    // The tiny allowance is for rounding in the averaged value, which may wobble where the true
    // curve is flat at 1.
    EXPECT_LE(p, previous + 1e-12);
    previous = p;
  }
}

TEST(HitProbability, IsSymmetricAboutTheGridsMirrorLines) {
  const eslib::Grid square{GridKind::Square, 1, 1}, triangles{GridKind::Triangular, 1, 1};
  // The square grid is mirrored at 45 degrees and the triangular one at 30, so an angle pairs with
  // 90 or 60 minus itself: 10 goes with 80 and with 50.
  for (double degrees : {0.0, 10.0, 22.0, 29.0}) {
    EXPECT_NEAR(eslib::HitProbability(square, {0.9, 0.4, degrees}),
                eslib::HitProbability(square, {0.9, 0.4, 90 - degrees}), 1e-10);
    EXPECT_NEAR(eslib::HitProbability(triangles, {0.8, 0.4, degrees}),
                eslib::HitProbability(triangles, {0.8, 0.4, 60 - degrees}), 1e-10);
  }
}

// A second way to the mean over orientations: the trapezoid rule over a whole half turn.
TEST(HitProbability, AnyOrientationIsTheMeanOverTheAngles) {
  const eslib::Grid grid{GridKind::Rectangular, 1, 1.7};
  const int steps = 720;
  double sum = 0;
  // Steps of a quarter degree. The end at 180 is left out because it repeats 0, and this is what
  // makes the plain mean equal to the trapezoid rule.
  for (int k = 0; k < steps; ++k)
    sum += eslib::HitProbability(grid, {1.0, 0.3, 180.0 * k / steps});
  EXPECT_NEAR(eslib::HitProbabilityAnyOrientation(grid, 1.0, 0.3), sum / steps, 2e-6);
}

struct RoundTripCase {
  double type, axis, shape, angle, ratio, goal;
};

class RoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

// The grid found for a goal hits with the goal probability, and the smallest hot spot that
// grid finds with that goal is the one searched for.
TEST_P(RoundTrip, SpacingAndSmallestAxisAgree) {
  const RoundTripCase c = GetParam();
  double spacing = 0, actual = 0;
  // A return value of 0 means that the search succeeded; ASSERT stops here otherwise, since the
  // rest would work with a spacing that was never found.
  ASSERT_EQ(eslib::dGridSizeReqVB(c.axis, c.shape, c.angle, c.type, c.ratio, c.goal, spacing, actual), 0);
  EXPECT_NEAR(actual, c.goal, 1e-6);
  // The other two place X across the reference axis and measure the angle from Y.
  const double angle = c.type == 3 && c.angle != kRandom ? 90 - c.angle : c.angle;
  // The searched spacing is fed to the probability function, with the ratio inverted to match the
  // turned axes. For the case with angle 35 and ratio 2 this means 55 and 0.5. The marker for a
  // random orientation is not an angle and must not be turned.
  EXPECT_NEAR(Hit(c.axis, c.shape, angle, spacing, c.type, 1 / c.ratio), c.goal, 1e-6);
  double axis = 0;
  // Goes the other way, from the found spacing back to the axis, and has to arrive at the axis the
  // case began with.
  ASSERT_EQ(eslib::dGetSmallestAreaVB(spacing, c.shape, angle, c.type, 1 / c.ratio, c.goal, axis, actual), 0);
  EXPECT_NEAR(axis, c.axis, 1e-6);
  EXPECT_NEAR(actual, c.goal, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    Grids, RoundTrip,
    ::testing::Values(RoundTripCase{1, 10, 1, 0, 1, 0.95}, RoundTripCase{1, 5, 0.5, 30, 1, 0.8},
                      RoundTripCase{1, 5, 0.3, kRandom, 1, 0.5}, RoundTripCase{2, 10, 1, 0, 1, 0.9},
                      RoundTripCase{2, 4, 0.6, 20, 1, 0.7}, RoundTripCase{2, 4, 0.25, kRandom, 1, 0.6},
                      RoundTripCase{3, 6, 0.5, 35, 2, 0.75}, RoundTripCase{3, 6, 0.5, kRandom, 0.5, 0.6}));

TEST(Searches, CertainGoalGivesTheLargestSpacingThatCoversTheCell) {
  double spacing = 0, actual = 0;
  ASSERT_EQ(eslib::dGridSizeReqVB(1, 1, 0, 1, 1, 1, spacing, actual), 0);
  // A circle of radius 1 just reaches the centre of a square cell with side sqrt(2); any wider
  // grid leaves a gap there.
  EXPECT_NEAR(spacing, std::sqrt(2.0), 1e-8);
  EXPECT_EQ(actual, 1);
}

struct StatusCase {
  double axis, shape, type, ratio, goal, status;
};

class SearchStatus : public ::testing::TestWithParam<StatusCase> {};

TEST_P(SearchStatus, RefusesWhatDescribesNoGridOrHotSpot) {
  const StatusCase c = GetParam();
  double out = -5, actual = -5;
  // The same values go to both searches, so the first one serves as axis here and as spacing in
  // the next call. Both must refuse it with the same status.
  EXPECT_EQ(eslib::dGridSizeReqVB(c.axis, c.shape, 0, c.type, c.ratio, c.goal, out, actual), c.status);
  EXPECT_EQ(eslib::dGetSmallestAreaVB(c.axis, c.shape, 0, c.type, c.ratio, c.goal, out, actual), c.status);
  // Neither search may write its answer when it refuses the input.
  EXPECT_EQ(out, -5);
  // The probability function takes no goal, so a row that is wrong only in its goal can still give
  // a number here. Rows with that status are therefore exempt from the NaN check.
  EXPECT_TRUE(std::isnan(eslib::dElipGridVB(c.axis, c.shape, 0, 1, c.type, c.ratio)) ||
              c.status == eslib::kShapeOrGoalOutOfRange);
}

// Status 9 belongs to a shape or goal outside the range above 0 and up to 1. Status 1 belongs to
// an axis or spacing that is zero, negative or NaN, to the unknown type 4, and to a ratio of 0.
INSTANTIATE_TEST_SUITE_P(Arguments, SearchStatus,
                         ::testing::Values(StatusCase{1, 0, 1, 1, 0.5, 9}, StatusCase{1, 1.5, 1, 1, 0.5, 9},
                                           StatusCase{1, 1, 1, 1, 0, 9}, StatusCase{1, 1, 1, 1, 1.2, 9},
                                           StatusCase{0, 1, 1, 1, 0.5, 1}, StatusCase{-3, 1, 2, 1, 0.5, 1},
                                           StatusCase{1, 1, 4, 1, 0.5, 1}, StatusCase{1, 1, 3, 0, 0.5, 1},
                                           StatusCase{NAN, 1, 1, 1, 0.5, 1}));

TEST(HitProbability, ZeroSpacingIsNoGrid) {
  // An unusable spacing is reported as NaN rather than by an error, so callers have to test for
  // it.
  EXPECT_TRUE(std::isnan(eslib::dElipGridVB(1, 1, 0, 0, 1, 1)));
  EXPECT_TRUE(std::isnan(eslib::dElipGridVB(1, 1, 0, -2, 3, 1)));
}

} // namespace
