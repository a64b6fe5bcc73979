// The threshold radial design: ring geometry by radial type, rings around the included
// samples strictly above the decision goal, and the refusals of settings without a ring.
#include <gtest/gtest.h>

#include <cmath>

#include "main/core/Session.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/clsSampleDesignParameters.h"
#include "main/core/modGlobalVariables.h"
#include "main/model/design/ThresholdRadialDesign.h"
#include "tests/main/model/ModellingCoreFake.h"
#include "tests/main/model/design/DesignTestSupport.h"

using namespace designtest;

namespace {

// In the cases below the user type matters for radial type 4 alone: 1 takes the step from the
// angle, 2 from the number of samples. -999 marks a setting as unset, and the radius is 1 until a
// test changes it.
clsRadialSampleDesign Radial(long type, long userType = 1, double angle = -999, long samples = -999) {
  clsRadialSampleDesign r;
  r.setRadialType(type);
  r.setUserType(userType);
  r.setUserDefinedRadialAngle(angle);
  r.setNumberOfSamples(samples);
  r.setDistance(1);
  return r;
}

// Recovers the angles from the points of a ring of radius 1 around the origin. The null first
// argument goes with rings that are not clipped by polygons, so every point drawn is seen. Points
// start at slot 1.
std::vector<double> RingAngles(const clsRadialSampleDesign &r) {
  std::vector<double> e, n;
  design::CalculateRadialPointsAroundACentre(nullptr, 0, 0, design::CurrentRadialAngle(r),
                                             design::RadialOffset(r), 1, e, n);
  std::vector<double> degrees;
  for (std::size_t i = 1; i < e.size(); ++i) {
    // atan2 answers between -180 and 180, so a point at 225 degrees comes back as -135 and is
    // lifted by 360. The small margin keeps an angle of 0 that rounding made slightly negative
    // from turning into 360. Rounding to six decimals lets the lists be compared exactly.
    double d = std::atan2(n[i], e[i]) * 180 / M_PI;
    degrees.push_back(std::round((d < -1e-9 ? d + 360 : d) * 1e6) / 1e6);
  }
  return degrees;
}

// In a user-defined ring the start is half of what is left when 360 is divided by the step rounded
// to whole degrees. A step of 70 leaves 10, so the ring starts at 5 and its sixth point is at 355.
// Seven samples give a step of about 51.43, rounded to 51, which leaves 3 and a start of 1.5; the
// points themselves still use the unrounded step.
TEST(RadialRing, AnglesOfEachRadialType) {
  struct Case {
    const char *name;
    clsRadialSampleDesign radial;
    double step, start;
    std::vector<double> degrees;
  };
  const double seventh = 360.0 / 7;
  std::vector<double> bySeven;
  // The expected angles are rounded in the same way as in RingAngles, otherwise the exact
  // comparison would fail in the last digits.
  for (int k = 0; k < 7; ++k)
    bySeven.push_back(std::round((1.5 + k * seventh) * 1e6) / 1e6);
  const Case cases[] = {
      {"corners", Radial(1), 90, 45, {45, 135, 225, 315}},
      {"neighbors", Radial(2), 90, 0, {0, 90, 180, 270}},
      {"both", Radial(3), 45, 0, {0, 45, 90, 135, 180, 225, 270, 315}},
      {"by angle 70", Radial(4, 1, 70), 70, 5, {5, 75, 145, 215, 285, 355}},
      {"by sample 7", Radial(4, 2, -999, 7), seventh, 1.5, bySeven},
  };
  for (const Case &c : cases) {
    EXPECT_DOUBLE_EQ(design::CurrentRadialAngle(c.radial), c.step) << c.name;
    EXPECT_DOUBLE_EQ(design::RadialOffset(c.radial), c.start) << c.name;
    EXPECT_EQ(RingAngles(c.radial), c.degrees) << c.name;
  }
}

// This table compares the step and the start without drawing a ring, so it can also hold settings
// such as no samples or an unset angle.
TEST(RadialRing, StepAndStartOfTheRadialRecord) {
  struct Case {
    const char *name;
    clsRadialSampleDesign radial;
    double step, start;
  };
  const Case cases[] = {
      {"corners", Radial(1), 90, 45},
      {"neighbors", Radial(2), 90, 0},
      {"both", Radial(3), 45, 0},
      {"by angle 50: 360 mod 50 = 10, halved", Radial(4, 1, 50), 50, 5},
      {"by sample 7", Radial(4, 2, -999, 7), 360.0 / 7, 1.5},
      {"no samples", Radial(4, 2, -999, 0), 0, 0},
      // 360 mod -999 keeps the sign of 360: 360, halved.
      {"unset angle", Radial(4, 1, -999), -999, 180},
      // 22.5 rounds to the even 22: 360 mod 22 = 8, halved.
      {"a half degree rounds to even", Radial(4, 1, 22.5), 22.5, 4},
  };
  for (const Case &c : cases) {
    EXPECT_DOUBLE_EQ(design::CurrentRadialAngle(c.radial), c.step) << c.name;
    EXPECT_DOUBLE_EQ(design::RadialOffset(c.radial), c.start) << c.name;
  }
}

TEST(RadialRing, AStepThatRoundsToNoDegreeHasNoRemainderToHalve) {
  // 360 / 1000 rounds to 0: the remainder would divide by zero.
  EXPECT_EQ(design::RadialOffset(Radial(4, 2, -999, 1000)), 0);
  // Slot 0 is present even when there is no ring, so a size of 1 means no points.
  std::vector<double> e, n;
  design::CalculateRadialPointsAroundACentre(nullptr, 0, 0, 0, 0, 1, e, n);
  EXPECT_EQ(e.size(), 1u) << "a step of 0 gives no ring instead of an endless one";
}

// A step of 90 from 45 gives four points plus slot 0. Point 1 lies north-east, about 7.07 from the
// centre along each axis, and point 3 opposite it in the south-west, so both signs of the offset
// are covered.
TEST(RadialRing, PointIsTheCentrePlusTheRadiusAlongTheAngle) {
  std::vector<double> e, n;
  design::CalculateRadialPointsAroundACentre(nullptr, 100, 200, 90, 45, 10, e, n);
  ASSERT_EQ(e.size(), 5u);
  EXPECT_NEAR(e[1], 100 + 10 / std::sqrt(2.0), 1e-12);
  EXPECT_NEAR(n[1], 200 + 10 / std::sqrt(2.0), 1e-12);
  EXPECT_NEAR(e[3], 100 - 10 / std::sqrt(2.0), 1e-12);
  EXPECT_NEAR(n[3], 200 - 10 / std::sqrt(2.0), 1e-12);
}

// A square site of 100 by 100 with one layer from 0 to 10 and a decision goal of 5, which the fake
// core supplies. The remedial design record in the session is made anew for each test, so no
// setting carries over.
class ThresholdRadial : public ::testing::Test {
protected:
  ThresholdRadial()
      : f({{0, 10, true, shapes::Level({shapes::Rectangle(0, 0, 100, 100)})}}, 10, 10, 10, 100) {
    kova::CurrentSession().Records().remedialDesign = std::make_shared<clsRemedialDesign>();
    core.goal = 5;
  }
  // Takes the radial settings per call and clears prompts and errors first. The results stay as
  // they were, which the refusals rely on.
  void Design(const clsRadialSampleDesign &radial) {
    responder.clear();
    f.errors.Reset();
    design::CalculateRadiallNestedSampleLocations(f.Inputs(), core,
                                                  *kova::CurrentSession().Records().remedialDesign, radial,
                                                  false, results, centres, f.errors);
  }
  DesignFixture f;
  ModellingCoreFake core;
  producers::PictureResults results;
  // Begins at -1 so that a refused design has to write its 0 itself.
  long centres = -1;
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
};

// Centres need an included sample strictly above the goal: 9, 6 and 5.5 count, while 5 and the
// sample at x = 150 do not. Three rings of 8 make 24 points, stored ring after ring in the order
// of the samples.
TEST_F(ThresholdRadial, ThreeExceedingCentresWithCornersAndNeighborsGiveTwentyFourPoints) {
  f.Sample(20, 20, 5, 9);
  f.Sample(50, 50, 5, 6);
  f.Sample(80, 20, 5, 5.5);
  f.Sample(80, 80, 5, 5) /* equal to the goal: no centre */;
  f.Sample(150, 50, 5, 9) /* outside the site: not included */;
  auto radial = Radial(3);
  radial.setDistance(4);
  Design(radial);
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
  EXPECT_EQ(centres, 3);
  const auto points = NewPoints(results);
  ASSERT_EQ(points.size(), 24u);
  EXPECT_EQ(core.decisionGoalRuns, std::vector<bool>{true}) << "the goal is shown";
  ASSERT_EQ(responder.promptTexts().size(), 2);
  EXPECT_EQ(responder.promptTexts().back(), "24 new sample locations were identified.");
  // The first ring starts at angle 0, due east of (20, 20) at radius 4. A small tolerance is
  // needed because the points come from sines and cosines.
  EXPECT_NEAR(points[0].x, 24, 1e-12);
  EXPECT_NEAR(points[0].y, 20, 1e-12);
  EXPECT_EQ(points[0].z, 5);
  // Index 8 is the ninth point: the first ring fills 0 to 7, and the next begins at 50 + 4 = 54.
  EXPECT_NEAR(points[8].x, 54, 1e-12) << "the second ring starts at the second centre";
}

// The polygon ends at x = 21 and the centre stands at x = 20. With a radius of 4 the eastern point
// at 24 is dropped, while those at 20, 16 and 20 stay, so 3 of 4 remain. The number of centres is
// counted by sample and not by surviving points.
TEST_F(ThresholdRadial, RingPointsOutsideThePolygonsAreDroppedButTheCentreCounts) {
  f.layers->Item(1)->setPolygonLevel(shapes::Level({shapes::Rectangle(0, 0, 21, 100)}));
  f.Sample(20, 50, 5, 9);
  auto radial = Radial(2);
  radial.setDistance(4);
  Design(radial);
  ASSERT_EQ(f.errors.ErrorID(), 0);
  EXPECT_EQ(centres, 1);
  const auto points = NewPoints(results);
  ASSERT_EQ(points.size(), 3u) << "the eastern neighbour lies outside";
  for (const Point &p : points)
    EXPECT_LT(p.x, 21);
}

TEST_F(ThresholdRadial, SettingsWithoutARingAndAGoalCancelChangeNothing) {
  f.Sample(20, 20, 5, 9);
  struct Case {
    const char *name;
    clsRadialSampleDesign radial;
    long goalError;
    long errorId;
  };
  auto noRadius = Radial(1);
  noRadius.setDistance(0);
  const Case cases[] = {{"zero radius", noRadius, 0, -1},
                        {"too many samples per ring", Radial(4, 2, -999, 1000), 0, -1},
                        {"goal cancelled", Radial(1), -1, -1},
                        {"goal failed", Radial(1), 5, 5}};
  for (const Case &c : cases) {
    // Set in each pass, also to 0, so a goal error from one case does not reach the next.
    core.goalErrorId = c.goalError;
    results = {};
    // Stands for an earlier picture; the design must give up before it writes any new sample.
    results.newSampleEastings = {0.0, 7.0};
    Design(c.radial);
    EXPECT_EQ(f.errors.ErrorID(), c.errorId) << c.name;
    EXPECT_EQ(results.newSampleEastings, (std::vector<double>{0.0, 7.0})) << c.name;
    EXPECT_EQ(centres, 0) << c.name;
  }
}

} // namespace
