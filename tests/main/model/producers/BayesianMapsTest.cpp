// The Bayesian pictures: the cost curve over probability levels against a direct count, the
// cost curve of a stored prior, and the posterior probability of a prior updated with its
// supporting samples.
#include <gtest/gtest.h>

#include <random>

#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/colLayer.h"
#include "main/model/modGeneralModeling.h"
#include "main/model/producers/BayesianMaps.h"
#include "main/project/PriorTables.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/forms/AppPaths.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/main/model/producers/ProducerTestSupport.h"

using namespace producertest;

namespace {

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
  const std::vector<double> unitVolumes(p.size(), 1.0);
  modGeneralModeling::CalculateCostByProbabilityLevel(p, included, unitVolumes, 2.5, 100, curve);
  ASSERT_EQ(curve.levels.size(), 101u);
  for (long i = 1; i <= 100; ++i) {
    const double level = double(i - 1) / 99;
    long count = 0;
    for (std::size_t b = 1; b < p.size(); ++b)
      count += included[b] && p[b] != -1e20 && p[b] > level;
    EXPECT_DOUBLE_EQ(curve.levels[std::size_t(i)], level) << i;
    EXPECT_EQ(curve.costs[std::size_t(i)], 2.5 * double(count)) << "level " << i;
  }
  EXPECT_THROW(modGeneralModeling::CalculateCostByProbabilityLevel(p, included, unitVolumes, 1, 1, curve),
               vbrt::RtError);
}

TEST(CostByProbabilityLevel, PricesTheVolumeOfTheBlocksAboveEachLevel) {
  // Two layers of 2 x 1 blocks of 10 x 4: thickness 0.5 and 2, so volumes 20 and 80; the
  // cost per unit volume is 3. Probabilities 0.2, 0.9 (layer 1) and 0.9, 0.5 (layer 2).
  clsGridDefinition grid;
  grid.setNumberOfX(2);
  grid.setNumberOfY(1);
  grid.setXSize(10);
  grid.setYSize(4);
  colLayer layers;
  layers.Create({0, 0, 0.5}, {0, 0.5, 2.5}, {nullptr, nullptr, nullptr}, {false, false, false});
  const std::vector<double> volumes = modGeneralModeling::BlockVolumes(grid, layers, 5);
  EXPECT_EQ(volumes, (std::vector<double>{0, 20, 20, 80, 80}));
  modGeneralModeling::CostCurve curve;
  modGeneralModeling::CalculateCostByProbabilityLevel({0, 0.2, 0.9, 0.9, 0.5},
                                                      {false, true, true, true, true}, volumes, 3, 3, curve);
  // Levels 0, 0.5, 1: all four blocks (200 units); the two at 0.9 (100; 0.5 is not above
  // 0.5); none.
  EXPECT_EQ(curve.levels, (std::vector<double>{0, 0, 0.5, 1}));
  EXPECT_EQ(curve.costs, (std::vector<double>{0, 600, 300, 0}));
  // Layers without thickness price the block's area.
  colLayer flat;
  flat.Create({0, 0}, {0, 0}, {nullptr, nullptr}, {false, false});
  EXPECT_EQ(modGeneralModeling::BlockVolumes(grid, flat, 3), (std::vector<double>{0, 40, 40}));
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
  modGeneralModeling::DevelopBayesianCostRemedialMap(*db, "Prior", f.Inputs(), 10, 3, results, curve,
                                                     f.errors);
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
  // 24 included blocks below the boundary, one without a prior: 23 at 0.3.
  EXPECT_EQ(curve.levels, (std::vector<double>{0, 0, 0.5, 1}));
  EXPECT_EQ(curve.costs, (std::vector<double>{0, 230, 0, 0}));
  f.settings->GridDefinition()->setNumberOfX(7);
  results = EarlierPicture();
  modGeneralModeling::DevelopBayesianCostRemedialMap(*db, "Prior", f.Inputs(), 10, 3, results, curve,
                                                     f.errors);
  EXPECT_EQ(f.errors.ErrorID(), -1);
  ExpectUnchanged(results);
}

} // namespace
