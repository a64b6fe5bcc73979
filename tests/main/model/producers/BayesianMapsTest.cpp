// The Bayesian pictures: the cost curve over probability levels against a direct count, the
// cost curve of a stored prior, and the posterior probability of a prior updated with its
// supporting samples.
#include <gtest/gtest.h>

#include <random>

#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/colLayer.h"
#include "main/model/modGeneralModeling.h"
#include "main/model/producers/BayesianMaps.h"
#include "main/model/producers/RemedialMaps.h"
#include "main/project/PriorTables.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/forms/AppPaths.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/main/model/ShapeBuilders.h"
#include "tests/main/model/producers/ProducerTestSupport.h"

using namespace producertest;

namespace {

// Estimation settings over nx x 1 blocks of xSize x ySize and the layers given (tops and
// bottoms), every layer interpolated.
clsGeospatialParameters Over(long nx, double xSize, double ySize, const std::vector<double> &tops,
                             const std::vector<double> &bottoms) {
  clsGeospatialParameters settings;
  auto grid = std::make_shared<clsGridDefinition>();
  grid->setNumberOfX(nx);
  grid->setNumberOfY(1);
  grid->setXSize(xSize);
  grid->setYSize(ySize);
  settings.setGridDefinition(grid);
  std::vector<shapes::LayerSpec> layers;
  for (std::size_t l = 0; l < tops.size(); ++l)
    layers.push_back({tops[l], bottoms[l], true});
  settings.setLayers(shapes::Layers(layers));
  return settings;
}

TEST(CostByProbabilityLevel, CountsIncludedBlocksStrictlyAboveEachLevel) {
  std::mt19937 rng(3);
  std::uniform_real_distribution<double> u(0, 1);
  std::vector<double> p{0.0};
  std::vector<bool> included{false};
  for (int b = 1; b <= 500; ++b) {
    p.push_back(b % 50 == 0 ? -1e20 : b % 9 == 0 ? double(b % 99) / 99 : u(rng));
    included.push_back(b % 13 != 0);
  }
  modGeneralModeling::CostCurve curve;
  // Blocks of unit volume.
  const clsGeospatialParameters settings = Over(500, 1, 1, {0}, {1});
  modGeneralModeling::CalculateCostByProbabilityLevel(p, included, settings, false, 2.5, 100, curve);
  ASSERT_EQ(curve.levels.size(), 101u);
  for (long i = 1; i <= 100; ++i) {
    const double level = double(i - 1) / 99;
    long count = 0;
    for (std::size_t b = 1; b < p.size(); ++b)
      count += included[b] && p[b] != -1e20 && p[b] > level;
    EXPECT_DOUBLE_EQ(curve.levels[std::size_t(i)], level) << i;
    EXPECT_EQ(curve.costs[std::size_t(i)], 2.5 * double(count)) << "level " << i;
  }
  EXPECT_THROW(modGeneralModeling::CalculateCostByProbabilityLevel(p, included, settings, false, 1, 1, curve),
               vbrt::RtError);
}

TEST(CostByProbabilityLevel, PricesTheVolumeOfTheBlocksAboveEachLevel) {
  // Two layers of 2 x 1 blocks of 10 x 4: thickness 0.5 and 2, so volumes 20 and 80; the
  // cost per unit volume is 3. Probabilities 0.2, 0.9 (layer 1) and 0.9, 0.5 (layer 2).
  modGeneralModeling::CostCurve curve;
  modGeneralModeling::CalculateCostByProbabilityLevel(
      {0, 0.2, 0.9, 0.9, 0.5}, {false, true, true, true, true}, Over(2, 10, 4, {0, 0.5}, {0.5, 2.5}), false,
      3, 3, curve);
  // Levels 0, 0.5, 1: all four blocks (200 units); the two at 0.9 (100; 0.5 is not above
  // 0.5); none.
  EXPECT_EQ(curve.levels, (std::vector<double>{0, 0, 0.5, 1}));
  EXPECT_EQ(curve.costs, (std::vector<double>{0, 600, 300, 0}));
  // Layers without thickness price the block's area: 40 a block, 2 then 1 block.
  modGeneralModeling::CalculateCostByProbabilityLevel({0, 0.2, 0.9}, {false, true, true},
                                                      Over(2, 10, 4, {0}, {0}), false, 3, 3, curve);
  EXPECT_EQ(curve.costs, (std::vector<double>{0, 240, 120, 0}));
}

// Two columns of 40 x 30 blocks over two layers 1 thick (block volume 1200): column 1 holds
// 0.5 over 0.7, column 2 0.3 over 0.2; 100 a unit. The area of concern of the goal 0.6 is
// the 0.7 and, with the overburden, the 0.5 over it: 2 blocks, 2400, priced 240,000 (the
// 0.7 alone 120,000). By hand, a level below 0.2 takes every block (4800); from 0.2 the
// 0.5, the 0.7 and the 0.3, which is at the top (3600); from 0.3 the whole column 1 (2400);
// from 0.5 the 0.7 and its overburden (2400), without it 1200; from 0.7 none.
TEST(CostByProbabilityLevel, PricesTheOverburdenTheAreaOfConcernDigs) {
  const clsGeospatialParameters settings = Over(2, 40, 30, {0, 1}, {1, 2});
  const std::vector<double> p{0, 0.5, 0.3, 0.7, 0.2};
  const std::vector<bool> included(5, true);
  for (bool overburden : {true, false}) {
    SCOPED_TRACE(overburden);
    const auto volumeAbove = [&](double level) {
      return level < 0.2   ? 4800.0
             : level < 0.3 ? 3600.0
             : level < 0.5 ? 2400.0
             : level < 0.7 ? (overburden ? 2400.0 : 1200.0)
                           : 0.0;
    };
    modGeneralModeling::CostCurve curve;
    modGeneralModeling::CalculateCostByProbabilityLevel(p, included, settings, overburden, 100, 100, curve);
    ASSERT_EQ(curve.costs.size(), 101u);
    for (std::size_t i = 1; i <= 100; ++i)
      EXPECT_EQ(curve.costs[i], 100 * volumeAbove(curve.levels[i])) << "level " << curve.levels[i];
    // What Line Inquiry reads off the curve at 0.6 is the price of the area of concern.
    EXPECT_EQ(modGeneralModeling::InterpolateCostCurveValue(curve.levels, curve.costs, 0.6),
              overburden ? 240000 : 120000);
  }
}

class BayesianMaps : public ::testing::Test {
protected:
  BayesianMaps() : f(3, 6, 5) {
    db = dao::DBEngine().CreateDatabase(forms::AppPaths::programFolderU8() + "/bayes" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                                        ".kvd");
    for (long b = 1; b <= 30; ++b) {
      probabilities.push_back(b == 4 ? -1e20 : 0.3);
      variances.push_back(b == 4 ? -1e20 : 0.01);
    }
    bool ok = false;
    modDatabaseOperations::SavePriorStorage(*db, "Prior", ok, probabilities, variances, {6, 5, 1});
    f.layers->SiteBoundary()->setEastingMaximum(6);
    f.layers->SiteBoundary()->setNorthingMaximum(4);
    f.Model(0.05, 1, 0.2, 10);
    f.Search(16, 100);
    supporting = estimationtest::MakeSamples(
        {{0.5, 0.5, 0, 3}, {5.5, 0.5, 0, 9}, {0.5, 3.5, 0, 5}, {5.5, 3.5, 0, 12}, {3, 2, 0, 7}});
    results = EarlierPicture();
  }
  PictureFixture f;
  std::shared_ptr<dao::Database> db;
  std::vector<double> probabilities{0.0}, variances{0.0};
  estimation::SampleArrays supporting;
  producers::PictureResults results;
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
};

TEST_F(BayesianMaps, PosteriorOfThePriorUpdatedWithTheSupportingIndicators) {
  modGeneralModeling::BayesianRequest request{*db, supporting};
  request.priorName = "Prior";
  request.threshold = 7;
  estimation::SampleArrays current;
  bool success = false;
  success = modGeneralModeling::DevelopBayesianProbabilityMapForRemedialDesign(f.Inputs(), request, results,
                                                                               current, f.errors);
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
  EXPECT_TRUE(success);
  EXPECT_EQ(results.plottedValues, (std::vector<double>{0, 0, 1, 0, 1, 0})) << "equal to the threshold is 0";
  EXPECT_EQ(current.values, supporting.values);
  EXPECT_EQ(results.blockValues[4], -1e20) << "no prior";
  EXPECT_EQ(results.blockValues[30], -1e20) << "outside the boundary";
  // Near the exceeding samples the posterior rises above the prior, near the others it falls.
  EXPECT_GT(results.blockValues[6], 0.3);
  EXPECT_LT(results.blockValues[1], 0.3);
}

TEST_F(BayesianMaps, CostCurveOfTheStoredPriorOrTheReportWhenItDoesNotCoverTheGrid) {
  modGeneralModeling::CostCurve curve;
  modGeneralModeling::DevelopBayesianCostRemedialMap(*db, "Prior", f.Inputs(), 10, false, 3, results, curve,
                                                     f.errors);
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
  // 24 included blocks below the boundary, one without a prior: 23 at 0.3.
  EXPECT_EQ(curve.levels, (std::vector<double>{0, 0, 0.5, 1}));
  EXPECT_EQ(curve.costs, (std::vector<double>{0, 230, 0, 0}));
  f.settings->GridDefinition()->setNumberOfX(7);
  results = EarlierPicture();
  modGeneralModeling::DevelopBayesianCostRemedialMap(*db, "Prior", f.Inputs(), 10, false, 3, results, curve,
                                                     f.errors);
  EXPECT_EQ(f.errors.ErrorID(), -1);
  ExpectUnchanged(results);
}

// A stored prior of one column over two layers 1 thick on blocks of 1 x 1: 0.5 over 0.7. At the
// goal 0.6 the area of concern digs the 0.7 and the 0.5 over it, 2 blocks of volume 1; the cost
// curve at 100 a unit reads 200 there, as the area of concern is priced.
TEST_F(BayesianMaps, TheCostCurveOfAStoredPriorPricesTheAreaOfConcernWithItsOverburden) {
  PictureFixture layered(3, 1, 1, 2);
  bool ok = false;
  modDatabaseOperations::SavePriorStorage(*db, "Layered", ok, {0, 0.5, 0.7}, {0, 0.01, 0.01}, {1, 1, 2});
  ASSERT_TRUE(ok);
  clsRemedialDesign design;
  design.setCalculateOverBurden(true);
  design.setTheDecisionGoal(0.6);
  modGeneralModeling::DevelopBayesianRemedialMap(*db, "Layered", false, layered.Inputs(), design, results,
                                                 layered.errors);
  ASSERT_EQ(layered.errors.ErrorID(), 0) << layered.errors.ErrorDescription();
  EXPECT_EQ(design.NumberOfBlocksToClean(), 2);
  EXPECT_EQ(design.VolumeToClean(), 2);
  modGeneralModeling::CostCurve curve;
  modGeneralModeling::DevelopBayesianCostRemedialMap(*db, "Layered", layered.Inputs(), 100, true, 100,
                                                     results, curve, layered.errors);
  ASSERT_EQ(layered.errors.ErrorID(), 0) << layered.errors.ErrorDescription();
  EXPECT_EQ(modGeneralModeling::InterpolateCostCurveValue(curve.levels, curve.costs, 0.6), 200);
}

} // namespace
