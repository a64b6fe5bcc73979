// The designs with simulated sampling on a hand-worked nearest-neighbour row of six blocks:
// samples of 10 at block 1 and 2 at block 6 give the map 10 10 10 2 2 2. The first new
// sample goes to block 3 (the tie of blocks 2 and 3 broken by coverage), takes the value 10
// predicted there, and moves block 4 above the goal in the final map.
#include <gtest/gtest.h>

#include "main/core/clsRemedialDesign.h"
#include "main/model/design/RankDesigns.h"
#include "tests/main/design/DesignTestSupport.h"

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
