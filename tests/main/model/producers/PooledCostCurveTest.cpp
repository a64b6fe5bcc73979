// The cost-benefit curve of a pooled entry: built on the summed risk of the pooled run, and a
// pooled run that cannot be done reports failure and leaves the earlier curve as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "main/core/Session.h"
#include "main/core/clsRemedialDesign.h"
#include "main/model/producers/RemedialMaps.h"
#include "main/model/producers/modCostFunctions.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/main/model/producers/PooledSiteSupport.h"
#include "tests/main/model/producers/ProducerTestSupport.h"
#include "tests/main/model/producers/RiskServicesFakes.h"

namespace {

using modCostFunctions::CostCurve;

class PooledCostCurve : public ::testing::Test, protected pooledtest::PooledSite {
protected:
  PooledCostCurve() : PooledSite("pooledcost") {
    samples[4] = estimationtest::MakeSamples({{1, 1, 0, 2}, {4, 3, 0, 3}, {5.5, 4.5, 0, 1}});
    samples[9] = estimationtest::MakeSamples({{0.5, 0.5, 0, 0.5}, {3.5, 2.5, 0, 1.5}});
    pooledRequest.risk = &risk;
    request.contaminantNumber = 3;
    request.numberOfContaminants = 2;
    request.costPerUnitVolume = 10;
    request.points = 4;
    request.pooled = &pooledRequest;
    design.setDecisionFrameworkScale(1);
  }
  void Run() {
    modCostFunctions::CalculateCostBenefitCurve(fixture.Inputs(), fixture.samples, {}, request, design, curve,
                                                success, errors);
  }

  producertest::MultiplyingRisk risk{0.01};
  // The post-remediation concentrations give the risk left in a cleaned block.
  producers::PooledRiskRequest pooledRequest = SiteRequest(1, 1.25);
  modCostFunctions::CostBenefitRequest request;
  producertest::PictureFixture fixture{2, pooledtest::kNx, pooledtest::kNy};
  clsRemedialDesign design;
  CostCurve curve{{0, 123}, {0, 456}};
  bool success = false;
  clsErrorReport errors;
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
};

TEST_F(PooledCostCurve, IsTheBlockScaleCurveOfThePooledRunsSummedRisk) {
  // The same pooled run on its own, then the block-scale curve of its sums.
  producers::PooledRiskRequest direct = pooledRequest;
  direct.pictureContent = 12;
  producers::PooledRiskResults sums;
  clsErrorReport directErrors;
  ASSERT_TRUE(producers::PooledRiskMap(direct, sums, directErrors)) << directErrors.ErrorDescription();
  CostCurve expected;
  ASSERT_TRUE(modCostFunctions::CalculateBlockScaleCostCurve(request.points, sums.pooledBlockRisk,
                                                             sums.blockIncluded, design, *pooled,
                                                             request.costPerUnitVolume, expected));

  Run();

  ASSERT_TRUE(success) << errors.ErrorDescription();
  EXPECT_EQ(errors.ErrorID(), 0);
  EXPECT_EQ(curve.levels, expected.levels);
  EXPECT_EQ(curve.costs, expected.costs);
  // The last goal is the largest summed risk: no block is left to clean there.
  const double largest = *std::max_element(sums.pooledBlockRisk.begin() + 1, sums.pooledBlockRisk.end());
  EXPECT_EQ(curve.levels.back(), largest);
  EXPECT_EQ(curve.costs.back(), 0);
  EXPECT_GT(curve.costs[1], 0);
}

// At site scale a cleaned block keeps the risk of the contaminants' post-remediation
// concentrations (Lead 1, Zinc 1.25: 1 - exp(-0.0225), above the summed risk of a block), on
// the curve as in the remedial design map. The curve ends at the lowest average that
// cleaning the highest blocks one after the other reaches, found here by trying every
// number of cleaned blocks; at each point's average the map cleans the point's blocks at
// the point's cost (unit blocks, 10 a block), and below the lowest it cleans the last
// point's blocks.
TEST_F(PooledCostCurve, SiteScaleCurvePricesTheAreaTheRemedialMapCleans) {
  design.setDecisionFrameworkScale(2);
  request.points = 100;
  Run();
  ASSERT_TRUE(success) << errors.ErrorDescription();

  producers::PooledRiskRequest direct = pooledRequest;
  direct.pictureContent = producers::kRemedialDesignPicture;
  producers::PooledRiskResults sums;
  clsErrorReport directErrors;
  ASSERT_TRUE(producers::PooledRiskMap(direct, sums, directErrors)) << directErrors.ErrorDescription();
  const double residual = 1 - std::exp(-0.01 * (1 + 1.25));
  std::vector<double> sorted;
  for (long b = 1; b <= pooledtest::kBlocks; ++b) {
    EXPECT_NEAR(sums.residualRiskSum[std::size_t(b)], residual, 1e-15) << "block " << b;
    if (sums.blockIncluded[std::size_t(b)])
      sorted.push_back(sums.pooledBlockRisk[std::size_t(b)]);
  }
  std::sort(sorted.rbegin(), sorted.rend());
  ASSERT_LT(sorted.back(), residual);
  double lowest = 1e20;
  std::size_t lowestCleaned = 0;
  for (std::size_t cleaned = 0; cleaned <= sorted.size(); ++cleaned) {
    double sum = 0;
    for (std::size_t i = 0; i < sorted.size(); ++i)
      sum += i < cleaned ? residual : sorted[i];
    if (sum / double(sorted.size()) < lowest - 1e-15) {
      lowest = sum / double(sorted.size());
      lowestCleaned = cleaned;
    }
  }
  EXPECT_NEAR(curve.levels.back(), lowest, 1e-14);
  EXPECT_DOUBLE_EQ(curve.costs.back(), 10.0 * double(lowestCleaned));
  ASSERT_GT(curve.levels.size(), 3u);

  auto kept = kova::CurrentSession().Records().remedialDesign;
  auto mapDesign = std::make_shared<clsRemedialDesign>();
  mapDesign->setDecisionFrameworkScale(2);
  kova::CurrentSession().Records().remedialDesign = mapDesign;
  modGeneralModeling::RemedialRequest remedial;
  remedial.contaminantNumber = 3;
  remedial.numberOfContaminants = 2;
  remedial.pooled = &pooledRequest;
  for (std::size_t k = 1; k <= curve.levels.size(); ++k) {
    const bool below = k == curve.levels.size();
    core.goal = below ? curve.levels.back() / 2 : curve.levels[k];
    producers::PictureResults results;
    clsErrorReport mapErrors;
    modGeneralModeling::DevelopRemedialMap(fixture.Inputs(), remedial, core, *mapDesign, results, mapErrors);
    ASSERT_EQ(mapErrors.ErrorID(), 0) << mapErrors.ErrorDescription();
    const double cost = below ? curve.costs.back() : curve.costs[k];
    EXPECT_EQ(mapDesign->NumberOfBlocksToClean(), long(std::lround(cost / 10))) << "point " << k;
    EXPECT_DOUBLE_EQ(mapDesign->VolumeToClean() * request.costPerUnitVolume, cost) << "point " << k;
  }
  kova::CurrentSession().Records().remedialDesign = kept;
}

TEST_F(PooledCostCurve, APooledRunThatCannotBeDoneFailsAndKeepsTheEarlierCurve) {
  const std::vector<std::pair<std::string, std::function<void()>>> cases = {
      {"No data points were available to complete the map.",
       [this] { samples[9] = estimationtest::MakeSamples({}); }},
      {"The estimation grid of Zinc does not have the blocks of the pooled grid. Give every pooled "
       "contaminant the grid of the pooled entry.",
       [this] { zinc->GridDefinition()->setNumberOfX(pooledtest::kNx - 1); }},
  };
  for (const auto &[description, change] : cases) {
    SCOPED_TRACE(description);
    samples[9] = estimationtest::MakeSamples({{0.5, 0.5, 0, 0.5}, {3.5, 2.5, 0, 1.5}});
    change();
    errors.Reset();
    success = true;
    Run();
    EXPECT_FALSE(success);
    EXPECT_EQ(errors.ErrorID(), -1);
    EXPECT_EQ(errors.ErrorDescription(), description);
    EXPECT_EQ(curve.levels, (std::vector<double>{0, 123}));
    EXPECT_EQ(curve.costs, (std::vector<double>{0, 456}));
  }
}

} // namespace
