// The designs with simulated sampling on a hand-worked nearest-neighbour row of six blocks:
// samples of 10 at block 1 and 2 at block 6 give the map 10 10 10 2 2 2. The first new
// sample goes to block 3 (the tie of blocks 2 and 3 broken by coverage), takes the value 10
// predicted there, and moves block 4 above the goal in the final map.
#include <gtest/gtest.h>

#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsRemedialDesign.h"
#include "main/model/design/DesignEstimate.h"
#include "main/model/design/RankDesigns.h"
#include "tests/main/model/design/DesignTestSupport.h"
#include "tests/main/model/estimation/EstimationTestSupport.h"

#include <algorithm>
#include <functional>
#include <string>

using namespace designtest;

namespace {

using SimulatedRankDesigns = RowOfBlocks<6>;

TEST_F(SimulatedRankDesigns, HighValueEndsWithTheMapOfTheDataAndTheNewSample) {
  design::CalculateEstimateRankSampleLocations(f.Inputs(), options, results, identified, f.errors);
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
  EXPECT_EQ(identified, 1);
  EXPECT_EQ(NewPoints(results), (std::vector<Point>{{2.5, 0.5, 1}}));
  EXPECT_EQ(Blocks(), (std::vector<double>{10, 10, 10, 10, 2, 2}));
}

TEST_F(SimulatedRankDesigns, EachPlacementRanksTheMapWithTheEarlierNewSamples) {
  // Without re-estimation block 4 would stay at 2 and lose to nothing better than block 5;
  // with it block 4 holds 10 and ties with block 2 for the second placement.
  options.requested = 3;
  design::CalculateEstimateRankSampleLocations(f.Inputs(), options, results, identified, f.errors);
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
  const auto points = NewPoints(results);
  ASSERT_EQ(points.size(), 3u);
  EXPECT_EQ(points[0].x, 2.5);
  EXPECT_TRUE((points[1].x == 1.5 && points[2].x == 3.5) || (points[1].x == 3.5 && points[2].x == 1.5));
}

TEST_F(SimulatedRankDesigns, BoundaryDesignFlagsTheBlocksAboveTheGoalOfTheFinalMap) {
  clsRemedialDesign remedial;
  remedial.setTheDecisionGoal(9);
  design::CalculateUncertaintyRankSampleLocations(f.Inputs(), options, remedial, results, identified,
                                                  f.errors);
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
  EXPECT_EQ(NewPoints(results), (std::vector<Point>{{2.5, 0.5, 1}}));
  EXPECT_EQ(Blocks(), (std::vector<double>{-1, -1, -1, -1, 0, 0}));
  EXPECT_EQ(remedial.NumberOfBlocksToClean(), 4);
}

TEST_F(SimulatedRankDesigns, CancelKeepsTheEarlierPicture) {
  f.progress.stopAfter = 1;
  options.requested = 3;
  results.blockValues = {0, 42};
  design::CalculateEstimateRankSampleLocations(f.Inputs(), options, results, identified, f.errors);
  EXPECT_EQ(f.errors.ErrorID(), -1);
  EXPECT_EQ(results.blockValues, (std::vector<double>{0, 42}));
}

} // namespace

namespace {

// Inverse distance over three layers of data at three depths; the high value design with
// core samples places a point on every layer and ends with the map of the data and all of
// them, as one estimate from scratch gives it.
TEST(SimulatedCoreDesign, TheFinalMapIsTheEstimateOfTheDataAndEveryNewPointOfEveryLayer) {
  DesignFixture f({{0, 2, true}, {2, 4, true}, {4, 6, true}}, 10, 8, 10, 100);
  f.EstimateByNearestNeighbour();
  f.settings.setChosenInterpolationScheme(2);
  f.settings.setInverseDistancePower(2);
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 3; ++j)
      for (double depth : {0.5, 2.5, 4.5})
        f.Sample(15 + 20 * i, 15 + 25 * j, depth, 5 + 10 * (i == 2 && j == 1) - depth + i + j);
  producers::PictureInputs inputs = f.Inputs();
  inputs.dataSpreadInDepth = true;
  inputs.showMessages = false;
  design::RankedSearchOptions options;
  options.requested = 2;
  options.core = true;
  options.tieBreaker = 4;
  producers::PictureResults results;
  long identified = 0;
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  design::CalculateEstimateRankSampleLocations(inputs, options, results, identified, f.errors);
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
  const std::vector<Point> points = NewPoints(results);
  ASSERT_EQ(points.size(), 6u) << "two placements of a point on each of three layers";
  // Each placement's points at one place, at the three layers' interpolation points, valued
  // by the map of the data and the earlier points; the final map adds the last ones.
  design::DesignEstimate replay(inputs, f.errors);
  ASSERT_TRUE(replay.Start());
  const std::vector<double> first = replay.Estimate();
  for (int placement = 0; placement < 2; ++placement) {
    const Point &p = points[std::size_t(3 * placement)];
    const long node = long((p.y - 5) / 10) * 10 + long((p.x - 5) / 10) + 1;
    design::NewNodePoints made;
    ASSERT_TRUE(replay.PointsOf(node, true, 1, made));
    ASSERT_EQ(made.count, 3);
    for (long k = 1; k <= 3; ++k) {
      const Point &placed = points[std::size_t(3 * placement + k - 1)];
      EXPECT_EQ(placed,
                (Point{made.eastings[std::size_t(k)], made.northings[std::size_t(k)], double(2 * k - 1)}));
      replay.Data().eastings.push_back(made.eastings[std::size_t(k)]);
      replay.Data().northings.push_back(made.northings[std::size_t(k)]);
      replay.Data().depths.push_back(made.depths[std::size_t(k)]);
      replay.Data().values.push_back(made.values[std::size_t(k)]);
    }
    ASSERT_TRUE(replay.Reestimate());
  }
  EXPECT_NE(results.blockValues, first) << "the new points change the map";
  EXPECT_EQ(results.blockValues, replay.Estimate());
}

// Both designs with simulated sampling estimate the map once per placement and a point at
// each winner; run without a window of their caller they show one window for the whole run.
using DesignRun = std::function<void(const producers::PictureInputs &, const design::RankedSearchOptions &,
                                     producers::PictureResults &, long &, clsErrorReport &)>;
struct SimulatedDesign {
  const char *name;
  DesignRun run;
};

const SimulatedDesign kSimulatedDesigns[] = {
    {"high value",
     [](const producers::PictureInputs &inputs, const design::RankedSearchOptions &options,
        producers::PictureResults &results, long &identified, clsErrorReport &errors) {
       design::CalculateEstimateRankSampleLocations(inputs, options, results, identified, errors);
     }},
    {"area of concern boundary",
     [](const producers::PictureInputs &inputs, const design::RankedSearchOptions &options,
        producers::PictureResults &results, long &identified, clsErrorReport &errors) {
       clsRemedialDesign remedial;
       remedial.setTheDecisionGoal(9);
       design::CalculateUncertaintyRankSampleLocations(inputs, options, remedial, results, identified,
                                                       errors);
     }},
};

bool AnyUpdate(const std::vector<estimationtest::ProgressUpdate> &updates,
               const std::function<bool(const estimationtest::ProgressUpdate &)> &seen) {
  return std::any_of(updates.begin(), updates.end(), seen);
}

TEST_F(SimulatedRankDesigns, WithoutAWindowOfItsCallerARunShowsOneWindowWithTheEstimatesBelowThePlacements) {
  options.requested = 3;
  for (const SimulatedDesign &kind : kSimulatedDesigns) {
    SCOPED_TRACE(kind.name);
    estimationtest::OwnWindows windows;
    {
      estimationtest::OwnWindowsInstalled installed(windows);
      producers::PictureInputs inputs = f.Inputs();
      inputs.progress = nullptr;
      kind.run(inputs, options, results, identified, f.errors);
    }
    ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
    ASSERT_EQ(identified, 3);
    EXPECT_EQ(windows.made, 1);
    EXPECT_EQ(windows.closed, 1);
    const auto &updates = windows.updatesOfTheLast;
    EXPECT_TRUE(AnyUpdate(updates, [](const estimationtest::ProgressUpdate &u) {
      return u.text[0] == "Working on Sample 3 of 3" && u.value[0] == 2 && u.text[1] == "Layer 1 of 1";
    })) << "the third placement's estimate under its line";
    EXPECT_TRUE(AnyUpdate(updates, [](const estimationtest::ProgressUpdate &u) {
      return u.text[0] == "Building final prediction map..." && u.text[1] == "Layer 1 of 1";
    })) << "the final map's estimate under its line";
    EXPECT_FALSE(AnyUpdate(updates, [](const estimationtest::ProgressUpdate &u) {
      return u.text[0].rfind("Layer", 0) == 0;
    })) << "an estimate wrote over the placements";
  }
}

// A cancel in that window ends the design as a cancel, and the window goes.
TEST_F(SimulatedRankDesigns, ACancelInTheDesignsOwnWindowEndsTheRunAndClosesIt) {
  options.requested = 3;
  for (const SimulatedDesign &kind : kSimulatedDesigns) {
    SCOPED_TRACE(kind.name);
    estimationtest::OwnWindows windows;
    windows.cancelAfterPumps = 4;
    {
      estimationtest::OwnWindowsInstalled installed(windows);
      producers::PictureInputs inputs = f.Inputs();
      inputs.progress = nullptr;
      kind.run(inputs, options, results, identified, f.errors);
    }
    EXPECT_EQ(f.errors.ErrorID(), -1);
    EXPECT_EQ(windows.made, 1);
    EXPECT_EQ(windows.closed, 1);
    EXPECT_EQ(windows.pumpsOfTheLast, 4) << "the run went on after the cancel";
    f.errors.setErrorID(0);
  }
}

} // namespace
