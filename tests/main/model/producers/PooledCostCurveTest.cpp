// The cost-benefit curve of a pooled entry: built on the summed risk of the pooled run, and a
// pooled run that cannot be done reports failure and leaves the earlier curve as it was.
#include <gtest/gtest.h>

#include <algorithm>

#include "main/core/clsRemedialDesign.h"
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
  producers::PooledRiskRequest pooledRequest = SiteRequest(-999, -999);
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
