// The remedial design maps: the flags of the blocks to clean against the block estimates
// (an estimate equal to the goal is not cleaned, blocks outside the inclusion are left,
// blocks of layers not interpolated have no flag), the site scale that needs the
// post-remediation concentration, the risks plotted under a human-health analysis, and the
// prior probabilities of content 39.
#include <gtest/gtest.h>

#include <cmath>

#include "main/analysis/HumanHealthRiskServices.h"
#include "main/core/Session.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/modGlobalVariables.h"
#include "main/model/producers/RemedialMaps.h"
#include "main/project/PriorTables.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/forms/AppPaths.h"
#include "platform/forms/ScriptedResponder.h"
#include "risklib/common/NotAvailable.h"
#include "tests/main/model/ModellingCoreFake.h"
#include "tests/main/model/producers/ProducerTestSupport.h"
#include "tests/main/model/producers/RiskServicesFakes.h"

using namespace producertest;

namespace {

class RemedialMaps : public ::testing::Test {
protected:
  RemedialMaps() : f(2, 8, 6, 2) {
    // Layer 2 is not interpolated; the boundary leaves out the eastern column.
    f.settings->Layers()->Item(2)->setInterpolate(false);
    f.layers->SiteBoundary()->setEastingMaximum(7);
    f.Search(12, 1000);
    f.samples =
        estimationtest::MakeSamples({{0.5, 0.5, 0, 1}, {7.5, 0.5, 0, 9}, {0.5, 5.5, 0, 3}, {7.5, 5.5, 0, 7}});
    keptDesign = kova::CurrentSession().Records().remedialDesign;
    kova::CurrentSession().Records().remedialDesign = std::make_shared<clsRemedialDesign>();
    design().setDecisionFrameworkScale(1);
    results = EarlierPicture();
    request.contaminantNumber = 1;
    request.numberOfContaminants = 3;
  }
  ~RemedialMaps() override { kova::CurrentSession().Records().remedialDesign = keptDesign; }
  clsRemedialDesign &design() { return *kova::CurrentSession().Records().remedialDesign; }
  void Run() {
    modGeneralModeling::DevelopRemedialMap(f.Inputs(), request, core, design(), results, f.errors);
  }

  PictureFixture f;
  std::shared_ptr<clsRemedialDesign> keptDesign;
  ModellingCoreFake core;
  modGeneralModeling::RemedialRequest request;
  producers::PictureResults results;
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
};

TEST_F(RemedialMaps, BlocksAboveTheGoalAreCleanedAtBlockScale) {
  // The goal is the estimate of block 1 itself: that block is not cleaned.
  core.goal = 1;
  f.errors.setErrorLocation("\\TheMainToolBar_ButtonClick");
  Run();
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
  EXPECT_EQ(f.errors.ErrorLocation(), "\\TheMainToolBar_ButtonClick");
  ASSERT_EQ(results.blockValues.size(), std::size_t(8 * 6 * 2 + 1));
  long cleaned = 0;
  for (long b = 1; b <= 96; ++b) {
    const std::size_t i = std::size_t(b);
    double expected = 0;
    if (b > 48)
      expected = -1e20;
    else if (results.blockIncluded[i] && results.blockEstimates[i] > core.goal)
      expected = -1;
    EXPECT_EQ(results.blockValues[i], expected) << "block " << b;
    cleaned += expected == -1;
    if (b <= 48 && b % 8 == 0)
      EXPECT_FALSE(results.blockIncluded[i]) << "eastern column " << b;
  }
  EXPECT_EQ(design().NumberOfBlocksToClean(), cleaned);
  EXPECT_GT(cleaned, 0);
  EXPECT_LT(cleaned, 42);
  EXPECT_EQ(results.blockValues[1], 0) << "an estimate equal to the goal stays";
  EXPECT_EQ(results.plottedValues, std::vector<double>(f.samples.values.begin(), f.samples.values.end()));
}

TEST_F(RemedialMaps, SiteScaleWithoutPostRemediationConcentrationIsRefused) {
  core.goal = 4;
  design().setDecisionFrameworkScale(2);
  design().setNumberOfBlocksToClean(17);
  Run();
  EXPECT_EQ(f.errors.ErrorID(), -1);
  EXPECT_NE(f.errors.ErrorDescription().find("post-remediation concentration"), std::string::npos);
  EXPECT_EQ(design().NumberOfBlocksToClean(), 17);
  ExpectUnchanged(results);

  design().setPostRemediationConcentration(1, 0.5);
  f.errors.Reset();
  Run();
  EXPECT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
  EXPECT_NE(design().NumberOfBlocksToClean(), 17);
}

// A search of 2.5 from the four corner samples leaves the middle of the site without an
// estimate (a block is estimated when a corner sample lies within 2.5 of its centre: no
// centre lies at 2.5 exactly). At either scale such a block has no decision (-1e20, drawn as
// not estimated), as every block of the layer that is not interpolated; the eastern column,
// outside the boundary, is 0.
TEST_F(RemedialMaps, BlocksTheSearchLeftWithoutAnEstimateHaveNoDecisionAtEitherScale) {
  f.Search(12, 2.5);
  core.goal = 4;
  design().setPostRemediationConcentration(1, 0.5);
  const auto reached = [this](long b) {
    const double x = double((b - 1) % 8) + 0.5, y = double((b - 1) / 8) + 0.5;
    for (long i = 1; i <= f.samples.Count(); ++i)
      if (std::hypot(x - f.samples.eastings[std::size_t(i)], y - f.samples.northings[std::size_t(i)]) < 2.5)
        return true;
    return false;
  };
  for (const long scale : {1L, 2L}) {
    design().setDecisionFrameworkScale(scale);
    f.errors.Reset();
    Run();
    ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
    long unestimated = 0;
    for (long b = 1; b <= 96; ++b) {
      const std::size_t i = std::size_t(b);
      const double flag = results.blockValues[i];
      if (b > 48 || (results.blockIncluded[i] && !reached(b))) {
        EXPECT_EQ(flag, -1e20) << "scale " << scale << ", block " << b;
        unestimated += b <= 48;
      } else if (!results.blockIncluded[i]) {
        EXPECT_EQ(flag, 0) << "scale " << scale << ", block " << b;
      } else {
        EXPECT_TRUE(flag == 0 || flag == -1) << "scale " << scale << ", block " << b << ": " << flag;
      }
    }
    EXPECT_GT(unestimated, 0) << "scale " << scale;
    EXPECT_GT(design().NumberOfBlocksToClean(), 0) << "scale " << scale;
  }
}

TEST_F(RemedialMaps, HumanHealthAnalysisPlotsCorrectedSampleRisks) {
  MultiplyingRisk risk;
  request.analysis.selectedAnalysis = 2;
  core.goal = 4;
  Run();
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
  EXPECT_TRUE(risk.correctedAsked);
  EXPECT_EQ(results.plottedValues, (std::vector<double>{0, 2, 18, 6, 14}));
}

// The benchmark or receptor was chosen with the decision goal and is not asked again.
TEST_F(RemedialMaps, EcologicalAnalysisPlotsBenchmarkRatiosOrDailyDoses) {
  FixedEcologicalValues eco;
  request.analysis.selectedAnalysis = 3;
  request.analysis.contaminantName = "Lead";
  core.goal = 4;
  const std::pair<long, std::vector<double>> cases[] = {{1, {0, 0.25, 2.25, 0.75, 1.75}},
                                                        {2, {0, 0.5, 4.5, 1.5, 3.5}}};
  for (const auto &[basis, expected] : cases) {
    request.analysis.ecologicalDecisionBasis = basis;
    f.errors.Reset();
    Run();
    ASSERT_EQ(f.errors.ErrorID(), 0) << basis << ": " << f.errors.ErrorDescription();
    EXPECT_EQ(results.plottedValues, expected) << basis;
    EXPECT_EQ(eco.askedName, "Lead");
    EXPECT_FALSE(eco.asked);
  }
}

// Risk services that cannot work keep the earlier picture and say why in the error record.
TEST_F(RemedialMaps, RiskServicesNotAvailableKeepThePicture) {
  struct Case {
    long analysis;
    long id;
    const char *description;
  } const cases[] = {{2, 91, "The human-health risk needs an open project: none is open."},
                     {3, -1, "Unavailable ecological benchmark."}};
  for (const Case &c : cases) {
    request.analysis.selectedAnalysis = c.analysis;
    core.goal = 4;
    f.errors.Reset();
    responder.clear();
    Run();
    EXPECT_EQ(f.errors.ErrorID(), c.id) << c.analysis;
    EXPECT_EQ(f.errors.ErrorDescription(), c.description);
    EXPECT_TRUE(responder.promptTexts().isEmpty());
    ExpectUnchanged(results);
  }
}

TEST_F(RemedialMaps, PriorProbabilitiesAboveTheCleanupValueAreCleaned) {
  auto db = dao::DBEngine().CreateDatabase(forms::AppPaths::programFolderU8() + "/remedial.kvd");
  std::vector<double> probabilities{0.0}, variances{0.0};
  for (long b = 1; b <= 96; ++b) {
    probabilities.push_back(double(b % 10) / 10);
    variances.push_back(0.01);
  }
  bool ok = false;
  modDatabaseOperations::SavePriorStorage(*db, "Prior", ok, probabilities, variances, {8, 6, 2});
  ASSERT_TRUE(ok);
  design().setTheDecisionGoal(0.5);
  modGeneralModeling::DevelopBayesianRemedialMap(*db, "Prior", false, f.Inputs(), design(), results,
                                                 f.errors);
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
  EXPECT_EQ(results.blockValues[5], 0) << "a probability equal to the cleanup value stays";
  EXPECT_EQ(results.blockValues[6], -1);
  EXPECT_EQ(results.blockValues[8], 0) << "outside the boundary";
  EXPECT_EQ(results.blockValues[56], -1e20) << "layer not interpolated";
}

} // namespace
