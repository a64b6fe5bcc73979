// The cost-benefit curves against hand-counted cases: the block-scale sweep of the cleanup
// goal (where it starts, where it ends, which blocks are priced at each goal), the site-scale
// curve of the site average against the cleaned volume and its thinning to N points.
#include "main/model/producers/modCostFunctions.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "main/core/Feedback.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsRemedialDesign.h"
#include "main/model/modGeneralModeling.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/main/model/estimation/EstimationTestSupport.h"

namespace {

using modCostFunctions::CostCurve;

struct BlockCase {
  std::vector<double> values;
  double start, largest;
};

// 3 x 2 blocks of 2 x 2 (area 4, layers without thickness): blocks 1..4 are priced.
class BlockScaleCostCurve : public ::testing::Test {
protected:
  std::shared_ptr<clsGeospatialParameters> settings = estimationtest::MakeSettings(1, 3, 2, 1, 2);
  clsRemedialDesign design;
  std::vector<bool> included{false, true, true, true, true, false, true};
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
};

TEST_F(BlockScaleCostCurve, PricesTheIncludedBlocksAboveEachGoal) {
  // Block 5 is excluded however high; block 6 has no value.
  const std::vector<double> values{0, 10, 20, 30, 40, 100, -1e20};
  design.setTheDecisionGoal(25);
  CostCurve curve;
  ASSERT_TRUE(
      modCostFunctions::CalculateBlockScaleCostCurve(4, values, included, design, *settings, 2.5, curve));
  // Start 0.99 * 10, step (40 - 9.9) / 3.
  const std::vector<double> levels{0, 9.9, 9.9 + 30.1 / 3, 9.9 + 2 * 30.1 / 3, 40};
  // Blocks above: 4, 3, 2 and none (a block equal to the goal stays); 4 units each at 2.5.
  const std::vector<double> costs{0, 40, 30, 20, 0};
  ASSERT_EQ(curve.levels.size(), 5u);
  for (std::size_t i = 1; i <= 4; ++i) {
    EXPECT_NEAR(curve.levels[i], levels[i], 1e-12) << i;
    EXPECT_EQ(curve.costs[i], costs[i]) << i;
  }
  EXPECT_EQ(design.TheDecisionGoal(), 25) << "the caller's design is not changed";
}

TEST_F(BlockScaleCostCurve, StartsJustBelowTheSmallestValue) {
  // A negative smallest value (ordinary kriging can give one) starts 1 % of its size below
  // it, not at 0.99 of it, which would lie above it.
  const BlockCase cases[] = {{{0, 0, 5, 6, 7, 0, -1e20}, -1e-10, 7},
                             {{0, 10, 15, 20, 12, 0, -1e20}, 9.9, 20},
                             {{0, -10, 3, 4, 5, 0, -1e20}, -10.1, 5}};
  double everyBlock = -1;
  for (const auto &c : cases) {
    CostCurve curve;
    ASSERT_TRUE(
        modCostFunctions::CalculateBlockScaleCostCurve(100, c.values, included, design, *settings, 1, curve));
    EXPECT_DOUBLE_EQ(curve.levels[1], c.start);
    EXPECT_NEAR(curve.levels[100], c.largest, 1e-9);
    EXPECT_EQ(curve.costs[100], 0) << "nothing lies above the largest value";
    // The first point cleans every valued block, whatever the sign of the values.
    if (everyBlock < 0)
      everyBlock = curve.costs[1];
    EXPECT_EQ(curve.costs[1], everyBlock) << c.start;
  }
}

TEST_F(BlockScaleCostCurve, OnePointIsTheStartWithAllIncludedBlocksPriced) {
  const std::vector<double> values{0, 10, 20, 30, 40, 0, -1e20};
  CostCurve curve;
  ASSERT_TRUE(
      modCostFunctions::CalculateBlockScaleCostCurve(1, values, included, design, *settings, 1, curve));
  ASSERT_EQ(curve.levels.size(), 2u);
  EXPECT_DOUBLE_EQ(curve.levels[1], 9.9);
  EXPECT_EQ(curve.costs[1], 16);
}

TEST_F(BlockScaleCostCurve, NoValuedIncludedBlockLeavesTheCurve) {
  const std::vector<double> values{0, -1e20, -999, -1e20, -999, 5, -999};
  CostCurve curve{{0, 1}, {0, 2}};
  EXPECT_FALSE(
      modCostFunctions::CalculateBlockScaleCostCurve(10, values, included, design, *settings, 1, curve));
  EXPECT_EQ(curve.levels, (std::vector<double>{0, 1}));
}

// Unit blocks in one layer without thickness: the site average after cleaning the j highest
// blocks with backfill 0 and the cleaned area.
struct SiteCase {
  long nx, ny, points;
  long expectedPoints, stride;
};

std::vector<double> Ones(long n) {
  std::vector<double> v(std::size_t(n) + 1, 1.0);
  v[0] = 0;
  return v;
}

TEST(SiteScaleCostCurve, FollowsTheSiteAverageAsTheHighestBlocksAreCleaned) {
  auto settings = estimationtest::MakeSettings(1, 2, 2, 1, 2);
  const std::vector<double> values{0, 30, 10, 40, 20};
  const std::vector<bool> included{false, true, true, true, true};
  const std::vector<double> backfill(5, 0.0);
  CostCurve curve;
  bool success = false;
  modCostFunctions::CalculateSiteScaleCostCurve(*settings->GridDefinition(), *settings->Layers(), values,
                                                included, 2.5, curve, backfill, 100, false, success,
                                                kova::NoFeedback());
  ASSERT_TRUE(success);
  // Averages (30+10+40+20)/4, then without 40, 30 and 20; areas of 4 per block.
  EXPECT_EQ(curve.levels, (std::vector<double>{0, 25, 15, 7.5, 2.5, 0}));
  EXPECT_EQ(curve.costs, (std::vector<double>{0, 0, 10, 20, 30, 40}));

  modCostFunctions::CalculateSiteScaleCostCurve(*settings->GridDefinition(), *settings->Layers(), values,
                                                included, 2.5, curve, backfill, 2, false, success,
                                                kova::NoFeedback());
  // Five points, stride 3: point 1 and, in the place of point 4, point 5 (every block cleaned).
  EXPECT_EQ(curve.levels, (std::vector<double>{0, 25, 0}));
  EXPECT_EQ(curve.costs, (std::vector<double>{0, 0, 40}));
}

// m unit blocks of value 1 with backfill 0 at 3 per unit: point j has j - 1 blocks cleaned.
CostCurve UnitSiteCurve(long nx, long ny, long points) {
  auto settings = estimationtest::MakeSettings(1, nx, ny);
  const long m = nx * ny;
  CostCurve curve;
  bool success = false;
  modCostFunctions::CalculateSiteScaleCostCurve(
      *settings->GridDefinition(), *settings->Layers(), Ones(m), std::vector<bool>(std::size_t(m) + 1, true),
      3, curve, std::vector<double>(std::size_t(m) + 1, 0.0), points, false, success, kova::NoFeedback());
  EXPECT_TRUE(success);
  return curve;
}

TEST(SiteScaleCostCurve, KeepsEveryStrideThPointUpToNAndTheLast) {
  // 2501 blocks, N 100: stride 26, points 1, 27, ..., 2497 and the last, 2502. 199 blocks,
  // N 100: stride 2 gives the 100 points 1, 3, ..., 199; the last, 200, takes the place of
  // 199. 200 blocks, N 100: stride 3, points 1, 4, ..., 199 and 201.
  const SiteCase cases[] = {{41, 61, 100, 98, 26}, {199, 1, 100, 100, 2}, {200, 1, 100, 68, 3},
                            {5, 10, 100, 51, 1},   {2, 2, 4, 3, 2},       {2, 2, 5, 5, 1}};
  for (const auto &c : cases) {
    const long m = c.nx * c.ny;
    SCOPED_TRACE(m);
    const CostCurve curve = UnitSiteCurve(c.nx, c.ny, c.points);
    ASSERT_EQ(curve.levels.size(), std::size_t(c.expectedPoints) + 1);
    for (long k = 1; k <= c.expectedPoints; ++k) {
      const long cleaned = k == c.expectedPoints ? m : (k - 1) * c.stride;
      EXPECT_NEAR(curve.levels[std::size_t(k)], double(m - cleaned) / double(m), 1e-12) << "point " << k;
      EXPECT_EQ(curve.costs[std::size_t(k)], 3.0 * double(cleaned)) << "point " << k;
    }
  }
}

// The two ends of the curve: nothing cleaned costs nothing, and cleaning every block costs
// the whole volume; a goal between the backfill value and the average of the last stride
// point is read off the curve.
TEST(SiteScaleCostCurve, RunsFromNothingCleanedToEveryBlockCleaned) {
  // 2 x 2 blocks of area 4, backfill 5, 10 per unit: nothing cleaned (30+10+40+20)/4 = 25 at
  // 0; everything cleaned 5 at 4 blocks x 4 x 10 = 160.
  auto settings = estimationtest::MakeSettings(1, 2, 2, 1, 2);
  CostCurve curve;
  bool success = false;
  modCostFunctions::CalculateSiteScaleCostCurve(
      *settings->GridDefinition(), *settings->Layers(), {0, 30, 10, 40, 20}, {false, true, true, true, true},
      10, curve, std::vector<double>(5, 5.0), 2, false, success, kova::NoFeedback());
  ASSERT_TRUE(success);
  EXPECT_EQ(curve.levels, (std::vector<double>{0, 25, 5}));
  EXPECT_EQ(curve.costs, (std::vector<double>{0, 0, 160}));
  // The stride point 4 had the average (5 + 5 + 5 + 10) / 4 = 6.25; 5.5 lies below it. On the
  // line from (25, 0) to (5, 160): 160 * (25 - 5.5) / 20 = 156.
  EXPECT_DOUBLE_EQ(modGeneralModeling::InterpolateCostCurveValue(curve.levels, curve.costs, 5.5), 156);
  EXPECT_DOUBLE_EQ(modGeneralModeling::InterpolateCostCurveValue(curve.levels, curve.costs, 5), 160);

  // 200 unit blocks: the last stride point 199 has 198 cleaned (average 0.01); 0.005 lies
  // halfway to the backfill 0 reached with all 200 cleaned: 199 blocks at 3.
  const CostCurve many = UnitSiteCurve(200, 1, 100);
  EXPECT_NEAR(modGeneralModeling::InterpolateCostCurveValue(many.levels, many.costs, 0.005), 597, 1e-9);
  EXPECT_EQ(many.costs.back(), 600) << "every block cleaned";
}

// A goal read off the curve as the Line Inquiry window reads it: outside the curve's range
// of averages it is out of range (-1e20 here).
double CostOfGoal(const CostCurve &curve, double goal) {
  const auto [low, high] = std::minmax_element(curve.levels.begin() + 1, curve.levels.end());
  if (goal < *low || goal > *high)
    return -1e20;
  return modGeneralModeling::InterpolateCostCurveValue(curve.levels, curve.costs, goal);
}

// One row of blocks of area 4 at 10 per unit (40 a block) with one backfill value: the curve
// runs through the averages that cleaning the highest blocks one after the other reaches,
// from the site as it is to the lowest, worked out by hand; the steps that raise the average
// or keep it are not on it. At each point's average the site-scale area to clean has the
// point's blocks and cost; below the lowest average that area is the last point's.
TEST(SiteScaleCostCurve, RunsDownToTheLowestAverageTheCleaningReaches) {
  struct Case {
    const char *what;
    std::vector<double> values;
    double backfill;
    std::vector<double> levels, costs;
    std::vector<std::pair<double, double>> goals; // goal, cost read off
  } const cases[] = {
      // Sorted 12, 8, 3, 2, 1: sums 26, 20, 18, then 21 (the 3 raises it).
      {"backfill above the site average",
       {0, 1, 12, 2, 8, 3},
       6,
       {0, 5.2, 4, 3.6},
       {0, 0, 40, 80},
       {{5.2, 0}, {4, 40}, {3.8, 60}, {3.6, 80}, {3.5, -1e20}, {5.3, -1e20}}},
      // Sorted 10, 7, 2, 1: sums 20, 14, 11, then 13 and 16.
      {"backfill below the site average, above some blocks",
       {0, 10, 2, 7, 1},
       4,
       {0, 5, 3.5, 2.75},
       {0, 0, 40, 80},
       {{3, 40 + 40 * (0.5 / 0.75)}, {2.75, 80}, {2.7, -1e20}}},
      // Seven blocks at the backfill: sums 57, 53, 51, 50, and 50 for every 5 cleaned.
      {"blocks at the backfill",
       {0, 5, 9, 5, 5, 7, 5, 5, 6, 5, 5},
       5,
       {0, 5.7, 5.3, 5.1, 5},
       {0, 0, 40, 80, 120},
       {{5, 120}, {5.2, 60}}},
      // Every value above the backfill: every block is cleaned down to the backfill.
      {"backfill below every value",
       {0, 3, 9, 6},
       1,
       {0, 6, 10.0 / 3, 5.0 / 3, 1},
       {0, 0, 40, 80, 120},
       {{1, 120}, {0.5, -1e20}}},
  };
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    const long n = long(c.values.size()) - 1;
    auto settings = estimationtest::MakeSettings(1, n, 1, 1, 2);
    const std::vector<bool> included(c.values.size(), true);
    const std::vector<double> backfill(c.values.size(), c.backfill);
    CostCurve curve;
    bool success = false;
    modCostFunctions::CalculateSiteScaleCostCurve(*settings->GridDefinition(), *settings->Layers(), c.values,
                                                  included, 10, curve, backfill, 100, false, success,
                                                  kova::NoFeedback());
    ASSERT_TRUE(success);
    ASSERT_EQ(curve.levels.size(), c.levels.size());
    for (std::size_t k = 1; k < c.levels.size(); ++k)
      EXPECT_DOUBLE_EQ(curve.levels[k], c.levels[k]) << "point " << k;
    EXPECT_EQ(curve.costs, c.costs);
    for (const auto &[goal, cost] : c.goals)
      EXPECT_NEAR(CostOfGoal(curve, goal), cost, 1e-9) << "goal " << goal;

    for (std::size_t k = 1; k <= c.levels.size(); ++k) {
      // Past the last point: a goal below the lowest average.
      const bool below = k == c.levels.size();
      clsRemedialDesign design;
      design.setTheDecisionGoal(below ? c.levels.back() - 0.01 : c.levels[k]);
      std::vector<double> flags;
      bool shown = false, ok = false;
      responder.clear();
      modGeneralModeling::CalculateSiteScaleRemediation(*settings->Layers(), n, included, c.values, flags,
                                                        design, *settings, backfill, false, shown, ok,
                                                        kova::NoFeedback());
      const double cost = below ? c.costs.back() : c.costs[k];
      EXPECT_EQ(design.NumberOfBlocksToClean(), long(cost / 40)) << "goal of point " << k;
      EXPECT_DOUBLE_EQ(design.VolumeToClean() * 10, cost) << "goal of point " << k;
      EXPECT_EQ(responder.promptTexts().size(), below ? 1 : 0) << "goal of point " << k;
    }
  }
}

TEST(SiteScaleCostCurve, OnePointIsTheSiteAsItIs) {
  const CostCurve curve = UnitSiteCurve(3, 1, 1);
  EXPECT_EQ(curve.levels, (std::vector<double>{0, 1}));
  EXPECT_EQ(curve.costs, (std::vector<double>{0, 0}));
}

// A backfill above every block value (50 over blocks up to 31.5): the curve is the site as it
// is, (31.5 + 10 + 5.2 + 3) / 4 = 12.425 at no cost, and the analyst is told that it holds no
// cleanup. A curve of one point asked for is told nothing.
TEST(SiteScaleCostCurve, ACurveOfTheSiteAsItIsAloneSaysItHoldsNoCleanup) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
  auto settings = estimationtest::MakeSettings(1, 2, 2, 1, 2);
  const std::vector<double> values{0, 31.5, 10, 5.2, 3};
  const std::vector<bool> included(5, true);
  CostCurve curve;
  bool success = false;
  modCostFunctions::CalculateSiteScaleCostCurve(*settings->GridDefinition(), *settings->Layers(), values,
                                                included, 10, curve, std::vector<double>(5, 50.0), 100, false,
                                                success, kova::NoFeedback());
  ASSERT_TRUE(success);
  EXPECT_EQ(curve.levels, (std::vector<double>{0, 12.425}));
  EXPECT_EQ(curve.costs, (std::vector<double>{0, 0}));
  EXPECT_EQ(responder.promptTexts(),
            QStringList{"The cost curve holds no cleanup: no block's value lies above its post remediation "
                        "value, so no cleaning lowers the site average of 12.425."});
  responder.clear();
  modCostFunctions::CalculateSiteScaleCostCurve(*settings->GridDefinition(), *settings->Layers(), values,
                                                included, 10, curve, std::vector<double>(5, 0.0), 1, false,
                                                success, kova::NoFeedback());
  EXPECT_EQ(curve.levels.size(), 2u);
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

TEST(SiteScaleCostCurve, NoValidBlockTouchesNothing) {
  auto settings = estimationtest::MakeSettings(1, 2, 1);
  CostCurve curve{{0, 7}, {0, 8}};
  bool success = true;
  modCostFunctions::CalculateSiteScaleCostCurve(*settings->GridDefinition(), *settings->Layers(),
                                                {0, -1e20, 5}, {false, true, false}, 1, curve, {0, 0, 0}, 100,
                                                false, success, kova::NoFeedback());
  EXPECT_TRUE(success);
  EXPECT_EQ(curve.levels, (std::vector<double>{0, 7}));
}

} // namespace
