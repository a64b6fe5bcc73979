// The remedial decisions of a Geobayesian prior: the remedial design map judges the prior's
// posterior probabilities (the prior updated with the indicators of its supporting samples)
// block by block, and the area-of-concern design simulates new samples whose indicators
// update the prior again, with or without supporting samples. Each is checked against the
// update computed through the work files from the same indicators.
#include <gtest/gtest.h>

#include "main/core/Session.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/modGlobalVariables.h"
#include "main/model/design/AreaOfConcernDesign.h"
#include "main/model/modGeneralModeling.h"
#include "main/model/producers/BayesianMaps.h"
#include "main/model/producers/ProducerContract.h"
#include "main/model/producers/RemedialMaps.h"
#include "main/project/PriorTables.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/forms/AppPaths.h"
#include "platform/forms/ScriptedResponder.h"
#include "platform/vbrt/Random.h"
#include "tests/main/model/ModellingCoreFake.h"
#include "tests/main/model/producers/ProducerTestSupport.h"
#include "tests/main/model/producers/RiskServicesFakes.h"

using namespace producertest;

namespace {

constexpr long kNx = 12, kNy = 10, kBlocks = kNx * kNy;
constexpr double kCleanupValue = 0.5;

// A prior over 12 x 10 unit blocks rising from 0.1 in the west to 0.8 in the east, one block
// without a prior, and five supporting samples of which two exceed the threshold 7.
class GeobayesianRemediation : public ::testing::Test {
protected:
  GeobayesianRemediation() : f(3, kNx, kNy) {
    db = dao::DBEngine().CreateDatabase(forms::AppPaths::programFolderU8() + "/geobayes" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                                        ".kvd");
    std::vector<double> probabilities{0.0}, variances{0.0};
    for (long b = 1; b <= kBlocks; ++b) {
      const long column = (b - 1) % kNx + 1;
      probabilities.push_back(b == 40 ? -1e20 : 0.1 + 0.7 * double(column - 1) / double(kNx - 1));
      variances.push_back(b == 40 ? -1e20 : 0.02);
    }
    bool ok = false;
    modDatabaseOperations::SavePriorStorage(*db, "Prior", ok, probabilities, variances, {kNx, kNy, 1});
    f.media.setMediaId(8);
    f.Model(0.05, 1, 0.2, 6);
    f.Search(16, 100);
    f.samples = estimationtest::MakeSamples(
        {{0.5, 0.5, 0, 3}, {11.5, 0.5, 0, 9}, {0.5, 9.5, 0, 5}, {9.5, 7.5, 0, 12}, {6, 5, 0, 2}});
    bayesian = std::make_unique<modGeneralModeling::BayesianRequest>(*db, f.samples);
    bayesian->priorName = "Prior";
    bayesian->threshold = 7;
    keptDesign = kova::CurrentSession().Records().remedialDesign;
    kova::CurrentSession().Records().remedialDesign = std::make_shared<clsRemedialDesign>();
    core.goal = kCleanupValue;
    design().setTheDecisionGoal(kCleanupValue);
    design().setDecisionFrameworkScale(1);
    results = EarlierPicture();
  }
  ~GeobayesianRemediation() override { kova::CurrentSession().Records().remedialDesign = keptDesign; }
  clsRemedialDesign &design() { return *kova::CurrentSession().Records().remedialDesign; }

  // The prior updated through the work files with the indicators of the samples given.
  std::vector<double> UpdatedThroughTheWorkFiles(const modGeneralModeling::Posterior &prior,
                                                 const estimation::SampleArrays &indicators,
                                                 const std::vector<bool> &sampleIncluded,
                                                 std::vector<bool> &blockIncluded) {
    std::vector<double> probability;
    clsErrorReport failures;
    EXPECT_TRUE(modGeneralModeling::UpdatePriorWithIndicators(f.Inputs(), indicators, sampleIncluded, prior,
                                                              blockIncluded, probability, failures))
        << failures.ErrorDescription();
    return probability;
  }
  // The flags of the block rule on probabilities, and the number of blocks they clean.
  std::vector<double> JudgedBlockByBlock(const std::vector<bool> &included,
                                         const std::vector<double> &probability, long &cleaned) {
    clsRemedialDesign judged = design();
    std::vector<double> flags;
    bool warned = false;
    modGeneralModeling::CalculateBlockScaleRemediation(*f.settings, included, probability, judged, flags,
                                                       false, warned);
    cleaned = judged.NumberOfBlocksToClean();
    return flags;
  }
  // The winner's new samples with the indicators of their blocks' probabilities above the
  // cleanup value, after the given indicator samples.
  estimation::SampleArrays WithTheWinnersIndicators(estimation::SampleArrays samples,
                                                    const std::vector<double> &baseline) {
    for (std::size_t k = 1; k < results.newSampleEastings.size(); ++k) {
      const long column = long(results.newSampleEastings[k]) + 1,
                 row = long(results.newSampleNorthings[k]) + 1;
      samples.eastings.push_back(results.newSampleEastings[k]);
      samples.northings.push_back(results.newSampleNorthings[k]);
      samples.depths.push_back(results.newSampleDepths[k]);
      samples.values.push_back(baseline.at(std::size_t(kNx * (row - 1) + column)) > kCleanupValue ? 1 : 0);
    }
    return samples;
  }
  void Design(long requiredSamples) {
    modGeneralModeling::AreaOfConcernRequest request;
    request.contaminantNumber = 1;
    request.numberOfContaminants = 1;
    request.requiredSamples = requiredSamples;
    request.simulations = 6;
    request.bayesian = bayesian.get();
    modGeneralModeling::OptimizeAreaOfConcernSampleDesign(f.Inputs(), request, core, design(), results,
                                                          metric, f.errors);
  }

  PictureFixture f;
  std::shared_ptr<dao::Database> db;
  std::unique_ptr<modGeneralModeling::BayesianRequest> bayesian;
  std::shared_ptr<clsRemedialDesign> keptDesign;
  ModellingCoreFake core;
  producers::PictureResults results;
  double metric = 0;
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
};

// The posterior of the remedial map is the posterior probability map's; it is judged block by
// block whatever the decision scale, and the sample points show the supporting indicators,
// not risks, under any analysis.
TEST_F(GeobayesianRemediation, TheRemedialMapJudgesThePosteriorBlockByBlock) {
  MultiplyingRisk risk;
  design().setDecisionFrameworkScale(2);
  modGeneralModeling::RemedialRequest request;
  request.contaminantNumber = 1;
  request.numberOfContaminants = 1;
  request.analysis.selectedAnalysis = 2;
  request.bayesian = bayesian.get();
  modGeneralModeling::DevelopRemedialMap(f.Inputs(), request, core, design(), results, f.errors);
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();

  producers::PictureResults posteriorMap;
  estimation::SampleArrays current;
  bool success = false;
  clsErrorReport failures;
  success = modGeneralModeling::DevelopBayesianProbabilityMapForRemedialDesign(
      f.Inputs(), *bayesian, posteriorMap, current, failures);
  ASSERT_TRUE(success) << failures.ErrorDescription();
  EXPECT_TRUE(estimationtest::BitIdentical(results.blockEstimates, posteriorMap.blockValues));
  long cleaned = 0;
  const auto flags = JudgedBlockByBlock(posteriorMap.blockIncluded, posteriorMap.blockValues, cleaned);
  EXPECT_TRUE(estimationtest::BitIdentical(results.blockValues, flags));
  EXPECT_EQ(design().NumberOfBlocksToClean(), cleaned);
  EXPECT_GT(cleaned, 10);
  EXPECT_LT(cleaned, kBlocks - 10);
  EXPECT_FALSE(results.blockIncluded[40]) << "the block without a prior is left out";
  EXPECT_EQ(results.blockValues[40], 0);
  EXPECT_EQ(results.plottedValues, (std::vector<double>{0, 0, 1, 0, 1, 0}));
  EXPECT_EQ(risk.askedContaminant, 0) << "no risks of indicators";
}

TEST_F(GeobayesianRemediation, TheRemedialMapOfAPriorWithoutSupportingDataHasNoData) {
  const estimation::SampleArrays none;
  modGeneralModeling::BayesianRequest unsupported{*db, none};
  unsupported.priorName = "Prior";
  f.samples = none;
  modGeneralModeling::RemedialRequest request;
  request.contaminantNumber = 1;
  request.numberOfContaminants = 1;
  request.bayesian = &unsupported;
  modGeneralModeling::DevelopRemedialMap(f.Inputs(), request, core, design(), results, f.errors);
  EXPECT_EQ(f.errors.ErrorID(), -1);
  EXPECT_EQ(f.errors.ErrorDescription(), "No data are available for completing the map.");
  ExpectUnchanged(results);
}

// The new samples at clean blocks next to the area of concern carry indicator 0; the winner's
// flags are the block rule on the prior updated with the supporting and the new indicators.
TEST_F(GeobayesianRemediation, TheDesignUpdatesThePosteriorWithTheNewSamplesIndicators) {
  vbrt::Rnd(-4.0f);
  Design(2);
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
  ASSERT_EQ(results.newSampleEastings.size(), 3u);

  modGeneralModeling::Posterior post;
  clsErrorReport failures;
  ASSERT_TRUE(modGeneralModeling::UpdatePriorWithSupport(f.Inputs(), *bayesian, post, failures));
  const estimation::SampleArrays supportingIndicators{post.indicators, f.samples.eastings,
                                                      f.samples.northings, f.samples.depths};
  std::vector<bool> sampleIncluded = post.sampleIncluded;
  sampleIncluded.resize(sampleIncluded.size() + 2, true);
  std::vector<bool> blockIncluded = post.blockIncluded;
  const auto updated = UpdatedThroughTheWorkFiles(
      post, WithTheWinnersIndicators(supportingIndicators, post.probability), sampleIncluded, blockIncluded);
  long cleaned = 0;
  EXPECT_TRUE(estimationtest::BitIdentical(results.blockValues,
                                           JudgedBlockByBlock(post.blockIncluded, updated, cleaned)));
  EXPECT_EQ(double(cleaned), metric);
  long baseline = 0;
  JudgedBlockByBlock(post.blockIncluded, post.probability, baseline);
  EXPECT_LT(cleaned, baseline);
}

// Without supporting samples the baseline is the stored prior, whose probability gives each
// new sample its indicator.
TEST_F(GeobayesianRemediation, WithoutSupportingSamplesTheDesignStartsFromTheStoredPrior) {
  const estimation::SampleArrays none;
  modGeneralModeling::BayesianRequest unsupported{*db, none};
  unsupported.priorName = "Prior";
  bayesian = std::make_unique<modGeneralModeling::BayesianRequest>(unsupported);
  f.samples = estimationtest::MakeSamples({{3, 3, 0, 1}});
  vbrt::Rnd(-4.0f);
  Design(1);
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
  ASSERT_EQ(results.newSampleEastings.size(), 2u);

  modGeneralModeling::Posterior prior;
  std::vector<double> probabilities;
  clsErrorReport failures;
  ASSERT_TRUE(modGeneralModeling::ReadPriorOf(f.Inputs(), unsupported, prior, probabilities, failures));
  std::vector<bool> blockIncluded;
  ASSERT_TRUE(producers::IncludeBlocksOfGrid(*f.settings->GridDefinition(), *f.layers, blockIncluded,
                                             failures, nullptr));
  prior.blockIncluded = blockIncluded;
  std::vector<bool> updatedInclusion = blockIncluded;
  const auto updated = UpdatedThroughTheWorkFiles(
      prior, WithTheWinnersIndicators(estimationtest::MakeSamples({}), probabilities), {false, true},
      updatedInclusion);
  long cleaned = 0;
  EXPECT_TRUE(
      estimationtest::BitIdentical(results.blockValues, JudgedBlockByBlock(blockIncluded, updated, cleaned)));
  EXPECT_EQ(double(cleaned), metric);
}

} // namespace
