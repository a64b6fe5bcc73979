// The samples of an interpolated layer that no block's search can take because of their
// depth: counted per layer, with the vertical radius that would take them, and told only
// when the search radius and three-dimensional data can leave a sample out.
#include "main/model/estimation/SamplesBeyondReach.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsVariographySet.h"
#include "main/model/estimation/ProduceRawContourMap.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/main/model/estimation/EstimationTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace estimationtest;

namespace {

// Two layers of thickness 2 (blocks at depths 1 and 3) under 10 x 10 blocks of 10; the
// second layer is not interpolated. Search: major radius 50, vertical radius 0.5.
std::shared_ptr<clsGeospatialParameters> TwoLayers() {
  auto settings = MakeSettings(3, 10, 10, 2, 10, 0, 0, 2, {2});
  settings->setSearchRadiusAlongMajorAxis(50);
  settings->setSearchRadiusAlongMinorAxis(50);
  settings->setVerticalSearchRadius(0.5);
  settings->setMinimumData(1);
  settings->setMaximumData(20);
  return settings;
}

// By hand: a sample on a block centre 1 below the blocks needs a vertical radius of 1; one
// 3 off a block centre horizontally and 0.8 below needs 0.8 / sqrt(1 - 9/2500) = 0.801443;
// one 0.2 below is found; one far outside the grid is out of reach at any depth, which is
// not the vertical radius's doing; a sample of the layer that is not interpolated is not
// looked at.
TEST(SamplesBeyondReachTest, CountsPerLayerTheSamplesOnlyTheirDepthKeepsFromEveryBlock) {
  const auto settings = TwoLayers();
  const auto samples = MakeSamples({{15, 15, 0, 1},
                                    {48, 55, 1.8, 2},
                                    {35, 65, 1.2, 3},
                                    {500, 500, 1, 4},
                                    {55, 55, 2.5, 5},
                                    {75, 25, 4.5, 6}});
  const auto beyond = estimation::SamplesBeyondVerticalReach(samples, *settings);
  ASSERT_EQ(beyond.size(), 1u);
  EXPECT_EQ(beyond[0].layer, 1);
  EXPECT_EQ(beyond[0].samples, 4);
  EXPECT_EQ(beyond[0].beyond, 2);
  EXPECT_NEAR(beyond[0].radiusNeeded, 1.0, 1e-12);
  EXPECT_EQ(
      estimation::SamplesBeyondReachMessage(beyond, *settings),
      "2 of the 4 samples in layer 1 (depth 0 to 2) lie too far above or below the depth where its blocks "
      "are estimated (1) for the search of any block to reach them (vertical search radius 0.5): they "
      "took no part in the layer's estimates.\nTo use them, set the vertical search radius (V Radius, "
      "Search Neighborhood) to at least 1 and make the picture again.");
  EXPECT_EQ(estimation::SamplesBeyondReachNote(beyond),
            "Not used: 2 of 4 samples of layer 1 (beyond the vertical search radius)");
  // The radius by hand for the sample off its block centre alone.
  const auto one = estimation::SamplesBeyondVerticalReach(MakeSamples({{48, 55, 1.8, 2}}), *settings);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_NEAR(one[0].radiusNeeded, 0.8 / std::sqrt(1 - 9.0 / 2500), 1e-12);
  settings->setVerticalSearchRadius(1);
  EXPECT_TRUE(estimation::SamplesBeyondVerticalReach(samples, *settings).empty());
}

// A Z Angle and a Rotation left empty are 0 in the run, and so they are here. By hand, with the
// blocks at depth 1 and a vertical radius of 0.5: samples on block centres at depths 0, 1.8 and
// 0.4 lie 1, 0.8 and 0.6 from the blocks' depth and took no part; one at 1.2 (0.2 off) did.
// The nearest block lies straight above or below, so a vertical radius of 1 takes them all.
TEST(SamplesBeyondReachTest, AnEmptyZAngleAndRotationAreReadAsTheRunReadsThem) {
  const auto samples = MakeSamples({{15, 15, 0, 1}, {35, 65, 1.8, 2}, {55, 55, 0.4, 3}, {85, 25, 1.2, 4}});
  struct Case {
    const char *what;
    double zAngle, rotation;
  } cases[] = {{"both typed 0", 0, 0}, {"both empty", -999, -999}, {"Z Angle empty", -999, 0},
               {"Rotation empty", 0, -999}};
  for (const Case &c : cases) {
    const auto settings = TwoLayers();
    settings->setMajorAxisVerticalSearchAngle(c.zAngle);
    settings->setRotationAngleAboutMajorAxis(c.rotation);
    const auto beyond = estimation::SamplesBeyondVerticalReach(samples, *settings);
    ASSERT_EQ(beyond.size(), 1u) << c.what;
    EXPECT_EQ(beyond[0].samples, 4) << c.what;
    EXPECT_EQ(beyond[0].beyond, 3) << c.what;
    EXPECT_NEAR(beyond[0].radiusNeeded, 1.0, 1e-12) << c.what;
    const std::string message = estimation::SamplesBeyondReachMessage(beyond, *settings);
    EXPECT_NE(message.find("set the vertical search radius (V Radius, Search Neighborhood) to at least 1 "),
              std::string::npos)
        << c.what << ": " << message;
  }
  // A kriging run with both boxes empty tells the same in its note.
  const auto settings = TwoLayers();
  settings->setMajorAxisVerticalSearchAngle(-999);
  settings->setRotationAngleAboutMajorAxis(-999);
  clsVariographySet variography;
  SetSphericalModel(variography.Cutoff(0), 0.1, 1, 40);
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  std::string note;
  std::vector<double> estimate, variance;
  clsErrorReport errors;
  ProduceMap(*settings, samples, {&variography, true, false, false, &note}, estimate, variance, errors);
  ASSERT_EQ(errors.ErrorID(), 0) << errors.ErrorDescription();
  EXPECT_EQ(note, "Not used: 3 of 4 samples of layer 1 (beyond the vertical search radius)");
}

// A search tilted below the horizontal has no single vertical radius that takes the
// samples in: the message asks for a wider vertical reach instead.
TEST(SamplesBeyondReachTest, ATiltedSearchIsAskedForAWiderVerticalReach) {
  const auto settings = TwoLayers();
  settings->setMajorAxisVerticalSearchAngle(30);
  const auto beyond = estimation::SamplesBeyondVerticalReach(MakeSamples({{15, 15, 0, 1}}), *settings);
  ASSERT_EQ(beyond.size(), 1u);
  EXPECT_EQ(beyond[0].radiusNeeded, 0);
  const std::string message = estimation::SamplesBeyondReachMessage(beyond, *settings);
  EXPECT_NE(message.find("To use them, widen the search's vertical reach (V Radius, Z Angle and Rotation"),
            std::string::npos)
      << message;
}

// Only runs of three-dimensional data whose method searches by radius tell of samples out of
// reach: two-dimensional data lie at the depth of the blocks, and the nearest neighbour and
// natural neighbour take no radius.
TEST(SamplesBeyondReachTest, OnlyThreeDimensionalRunsThatSearchByRadiusTellOfThem) {
  struct Case {
    long scheme;
    bool threeD;
    bool told;
  } cases[] = {{3, true, true}, {2, true, true}, {3, false, false}, {1, true, false}, {5, true, false}};
  for (const Case &c : cases) {
    auto settings = TwoLayers();
    settings->setChosenInterpolationScheme(c.scheme);
    settings->setInverseDistancePower(2);
    const auto samples = MakeSamples({{15, 15, 0, 1}, {35, 65, 1.2, 3}, {65, 35, 1.1, 5}});
    clsVariographySet variography;
    SetSphericalModel(variography.Cutoff(0), 0.1, 1, 40);
    forms::ScriptedResponder responder;
    forms::ScopedResponder scope(responder);
    std::string note = "earlier";
    std::vector<double> estimate, variance;
    clsErrorReport errors;
    ProduceMap(*settings, samples, {&variography, c.threeD, false, true, &note}, estimate, variance, errors);
    ASSERT_EQ(errors.ErrorID(), 0) << c.scheme << ": " << errors.ErrorDescription();
    EXPECT_EQ(note, c.told ? "Not used: 1 of 3 samples of layer 1 (beyond the vertical search radius)" : "")
        << c.scheme << " " << c.threeD;
    const bool asked = responder.promptTexts().filter("took no part").size() == 1;
    EXPECT_EQ(asked, c.told) << c.scheme << " " << c.threeD;
  }
}

} // namespace
