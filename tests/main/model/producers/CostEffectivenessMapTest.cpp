// The cost-effectiveness picture of measured data: the curve of a site whose estimates are
// all one value (counted by hand), the include flags it leaves, the levels re-expressed as
// risks under a human-health analysis, and every refusal keeping the earlier picture.
#include "main/model/producers/CostEffectivenessMap.h"

#include <gtest/gtest.h>

#include "main/analysis/HumanHealthRiskServices.h"
#include "main/core/clsDataSpatialExtent.h"
#include "platform/forms/ScriptedResponder.h"
#include "risklib/common/NotAvailable.h"
#include "tests/main/model/ModellingCoreFake.h"
#include "tests/main/model/producers/ProducerTestSupport.h"

using namespace producertest;

namespace {

// Risk = concentration / 1000, recorded with the corrected-risk choice.
class ThousandthRisk : public analysis::HumanHealthRiskServices {
public:
  // Slot 0 of the one-based vector is copied over undivided and the loop divides from slot 1 on,
  // so a goal of 4.95 comes back as 0.00495.
  void ProduceRiskForOneContaminant(const kova::Session &, long, bool corrected, const std::vector<double> &c,
                                    std::vector<double> &risks, clsErrorReport &) override {
    correctedAsked = corrected;
    risks = c;
    for (std::size_t i = 1; i < risks.size(); ++i)
      risks[i] /= 1000;
  }
  // Uses the same factor for a single concentration but leaves correctedAsked alone, so only the
  // vector call above can set that flag.
  double ProduceRiskForContaminants(const kova::Session &, long, bool, double c, clsErrorReport &) override {
    return c / 1000;
  }
  // The remaining services answer without effect: no report, no change to the scenario, a goal of
  // 0.
  void ShowSummedRiskReport(const std::vector<std::array<std::string, 3>> &) override {}
  void ChooseRiskScenario(const kova::Session &, long, clsRiskParameters &, clsErrorReport &) override {}
  double ProducePRGValue(const kova::Session &, long) override { return 0; }
  // Starts false, so a run that never asks for the vector of risks, or asks for uncorrected ones,
  // fails the check.
  bool correctedAsked = false;
};

// 8 x 6 unit blocks, the eastern column outside the boundary: 42 blocks of volume 1. Every
// sample is 5, so every nearest-neighbour estimate is 5.
class CostEffectivenessMap : public ::testing::Test {
protected:
  // Eight columns by six rows make 48 blocks. The boundary at easting 7 drops the six blocks of
  // the last column and leaves 42.
  CostEffectivenessMap() : f(1, 8, 6, 1) {
    f.layers->SiteBoundary()->setEastingMaximum(7);
    f.Search(12, 1000);
    // All four samples lie inside the boundary, the eastern pair at 6.5 against the limit of 7.
    f.samples =
        estimationtest::MakeSamples({{0.5, 0.5, 0, 5}, {6.5, 0.5, 0, 5}, {0.5, 5.5, 0, 5}, {6.5, 5.5, 0, 5}});
    // Scale 1 judges block by block; the site-scale tests switch to 2 before they call Run.
    design.setDecisionFrameworkScale(1);
    results = EarlierPicture();
    request.costs.contaminantNumber = 1;
    request.costs.numberOfContaminants = 3;
    request.contaminantName = "Zinc";
    // With blocks of volume 1, each cleaned block costs 2, so all 42 cost 84.
    request.costs.costPerUnitVolume = 2;
    request.costs.points = 3;
  }
  // Reads the fixture's members as they stand at the call, so a test changes request, design or f
  // first. The outcome is left in success, curve, results and f.errors.
  void Run() {
    success = modGeneralModeling::DevelopCostEffectivenessMap(f.Inputs(), request, core, design, results,
                                                              curve, f.errors);
  }
  // Holds only if results was set to EarlierPicture() and curve to its 123 and 456 marks before
  // the run.
  void ExpectNothingChanged() {
    EXPECT_FALSE(success);
    ExpectUnchanged(results);
    EXPECT_EQ(curve.levels, (std::vector<double>{0, 123}));
  }

  PictureFixture f;
  ModellingCoreFake core;
  clsRemedialDesign design;
  modGeneralModeling::CostEffectivenessRequest request;
  producers::PictureResults results;
  // Recognisable marks that no computed curve here contains, so an untouched curve can be told
  // from a new one.
  modGeneralModeling::CostCurve curve{{0, 123}, {0, 456}};
  bool success = false;
  forms::ScriptedResponder responder;
  // Declared after the responder it refers to and therefore destroyed before it.
  forms::ScopedResponder scope{responder};
};

TEST_F(CostEffectivenessMap, BlockScaleCurvePricesTheIncludedBlocksAboveEachGoal) {
  // Set beforehand so that the later check shows a successful run hands the caller's location back
  // unextended.
  f.errors.setErrorLocation("\\TheMainToolBar_ButtonClick");
  Run();
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
  EXPECT_TRUE(success);
  EXPECT_EQ(f.errors.ErrorLocation(), "\\TheMainToolBar_ButtonClick");
  EXPECT_TRUE(core.decisionGoalRuns.empty()) << "a general analysis needs no decision goal";
  // Goals 4.95, 4.975 and 5: all 42 blocks lie above the first two, none above 5.
  ASSERT_EQ(curve.levels.size(), 4u);
  EXPECT_DOUBLE_EQ(curve.levels[1], 4.95);
  EXPECT_DOUBLE_EQ(curve.levels[2], 4.975);
  EXPECT_DOUBLE_EQ(curve.levels[3], 5);
  // Slot 0 is unused. The first two goals each cost 42 blocks x 1 volume x 2 = 84; the goal of 5
  // costs nothing because a block equal to the goal does not count as above it.
  EXPECT_EQ(curve.costs, (std::vector<double>{0, 84, 84, 0}));
  // One flag for each of the 48 blocks, those outside the boundary too, plus the unused slot 0.
  ASSERT_EQ(results.blockIncluded.size(), 49u);
  long included = 0;
  for (std::size_t b = 1; b <= 48; ++b)
    included += results.blockIncluded[b];
  EXPECT_EQ(included, 42);
  EXPECT_EQ(results.dataIncluded, (std::vector<bool>{false, true, true, true, true}));
}

TEST_F(CostEffectivenessMap, SiteScaleCurveFollowsTheSiteAverage) {
  design.setDecisionFrameworkScale(2);
  // Contaminant 1 is left at concentration 1 in a cleaned block, so the average falls from 5 to 1
  // and not to 0.
  design.setPostRemediationConcentration(1, 1);
  // More points than there are steps: 42 blocks give 43 states, from none cleaned to all cleaned,
  // and the curve stops there.
  request.costs.points = 100;
  Run();
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
  // 43 points: after j cleaned blocks the average is (5 (42 - j) + j) / 42 and j units are cleaned.
  ASSERT_EQ(curve.levels.size(), 44u);
  // For j = 21 the level is (105 + 21) / 42 = 3 at a cost of 42; for j = 42 it is 1 at a cost of
  // 84.
  for (long j = 0; j <= 42; ++j) {
    EXPECT_NEAR(curve.levels[std::size_t(j + 1)], (5.0 * double(42 - j) + double(j)) / 42, 1e-12) << j;
    EXPECT_EQ(curve.costs[std::size_t(j + 1)], 2.0 * double(j)) << j;
  }
}

// Two columns of two unit layers, a sample at each block's centre: 10 in the lower block of
// the first column, 0 elsewhere, the backfill 0. The site average goes from 10 / 4 to 0 as the
// one block is cleaned: 1 unit, or with the overburden the block above it too, 2 units (2
// per unit).
TEST(CostEffectivenessOverburden, SiteScaleCurvePricesTheOverburdenWhenItIsRemoved) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
  for (bool overburden : {false, true}) {
    SCOPED_TRACE(overburden);
    PictureFixture f(1, 2, 1, 2);
    f.Search(12, 1000);
    // Each block has a sample at its own centre, so the nearest neighbour gives it exactly that
    // value. Depth 1.5 is the lower layer.
    f.samples = estimationtest::MakeSamples(
        {{0.5, 0.5, 0.5, 0}, {1.5, 0.5, 0.5, 0}, {0.5, 0.5, 1.5, 10}, {1.5, 0.5, 1.5, 0}});
    clsRemedialDesign design;
    design.setDecisionFrameworkScale(2);
    design.setPostRemediationConcentration(1, 0);
    design.setCalculateOverBurden(overburden);
    ModellingCoreFake core;
    modGeneralModeling::CostEffectivenessRequest request;
    request.costs.contaminantNumber = 1;
    request.costs.numberOfContaminants = 1;
    request.costs.costPerUnitVolume = 2;
    request.costs.points = 100;
    producers::PictureResults results;
    modGeneralModeling::CostCurve curve;
    // Kept in a variable because the flag for samples at more than one depth has to be set before
    // the call.
    producers::PictureInputs inputs = f.Inputs();
    inputs.dataSpreadInDepth = true;
    ASSERT_TRUE(modGeneralModeling::DevelopCostEffectivenessMap(inputs, request, core, design, results, curve,
                                                                f.errors))
        << f.errors.ErrorDescription();
    // Two points only, although 100 were asked for: once the block of 10 is cleaned the average is
    // 0 and no further step follows.
    EXPECT_EQ(curve.levels, (std::vector<double>{0, 2.5, 0}));
    EXPECT_EQ(curve.costs, (std::vector<double>{0, 0, overburden ? 4.0 : 2.0}));
  }
}

TEST_F(CostEffectivenessMap, HumanHealthLevelsAreCorrectedRisks) {
  ThousandthRisk risk;
  // The services are global, so the earlier ones are kept and put back straight after the run. An
  // ASSERT that failed before that would leave a pointer to the local risk object behind.
  auto *previous = analysis::SetHumanHealthRiskServices(&risk);
  request.selectedAnalysis = 2;
  Run();
  analysis::SetHumanHealthRiskServices(previous);
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
  EXPECT_TRUE(risk.correctedAsked);
  // Exactly one decision goal is asked for, where the general analysis asks for none.
  EXPECT_EQ(core.decisionGoalRuns, (std::vector<bool>{false}));
  EXPECT_DOUBLE_EQ(curve.levels[1], 0.00495);
  EXPECT_DOUBLE_EQ(curve.levels[3], 0.005);
  // The same costs as under the general analysis: only the levels are turned into risks.
  EXPECT_EQ(curve.costs, (std::vector<double>{0, 84, 84, 0}));
}

// The fields up to onlySelectedOutside set up the run; id, location and description are what the
// error report must then hold.
struct Refusal {
  const char *name;
  long analysis, decisionBasis, goalError;
  long scale;
  bool onlySelectedOutside;
  long id;
  const char *location, *description;
};

// The fixture never sets a post-remediation concentration and this test installs no risk services;
// the site-scale case and the case without a project depend on that.
TEST_F(CostEffectivenessMap, RefusalsKeepTheEarlierPicture) {
  const Refusal cases[] = {
      {"benchmark not available", 3, 1, 0, 1, false, -1, "DevelopCostEffectivenessMap",
       "Unavailable ecological benchmark."},
      {"dose not available", 3, 2, 0, 1, false, -1, "DevelopCostEffectivenessMap",
       "Unavailable ecological benchmark."},
      {"decision goal cancelled", 2, 0, -1, 1, false, -1, "\\DevelopCostEffectivenessMap", ""},
      {"no post-remediation concentration", 1, 0, 0, 2, false, -1,
       "\\DevelopCostEffectivenessMap\\CalculateCostBenefitCurve", producers::kPostRemediationMissingText},
      {"risk without a project", 2, 0, 0, 1, false, 91, "\\DevelopCostEffectivenessMap",
       "The human-health risk needs an open project: none is open."},
      {"no sample feeds the curve (the last case: it moves the samples)", 1, 0, 0, 1, true, -1,
       "\\DevelopCostEffectivenessMap", producers::kNoDataText},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    // Errors, picture and curve are set afresh, since the cases share one fixture and a refusal
    // left from the case before would pass for a new one.
    f.errors.Reset();
    results = EarlierPicture();
    curve = {{0, 123}, {0, 456}};
    request.selectedAnalysis = c.analysis;
    request.ecologicalDecisionBasis = c.decisionBasis;
    // 0 lets the decision goal through; -1 plays the user's cancel, which leaves an empty
    // description.
    core.goalErrorId = c.goalError;
    design.setDecisionFrameworkScale(c.scale);
    f.useOnlySelectedData = c.onlySelectedOutside;
    // The single sample at easting 7.5 lies beyond the boundary at 7, and with only selected data
    // in use nothing is left to estimate from. The former samples are not restored afterwards.
    f.samples = c.onlySelectedOutside ? estimationtest::MakeSamples({{7.5, 0.5, 0, 5}}) : f.samples;
    Run();
    EXPECT_EQ(f.errors.ErrorID(), c.id);
    EXPECT_EQ(f.errors.ErrorLocation(), c.location);
    EXPECT_EQ(f.errors.ErrorDescription(), c.description);
    ExpectNothingChanged();
  }
}

} // namespace
