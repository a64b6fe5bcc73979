// The Geobayesian variance map: on a prior over 10 x 6 blocks of 100 m updated by thirty
// supporting samples, nine of them above the threshold, block by block against gstat's
// ordinary kriging of the samples' indicators added to the prior's beta shapes
// (tests/reference/gstat/geobayesian_reference.R), the probability map of the same update
// beside it; on a small prior of mean 0.3 and variance 0.01 (beta 6, 14) against the beta
// moments of the probability map when no sample exceeds the threshold, and for following the
// indicators rather than the measured values themselves.
#include <gtest/gtest.h>

#include <algorithm>

#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsGridDefinition.h"
#include "main/model/producers/BayesianMaps.h"
#include "main/model/producers/BayesianVarianceMap.h"
#include "main/project/PriorTables.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/forms/AppPaths.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/main/model/producers/ProducerTestSupport.h"

using namespace producertest;

namespace {

// A new project database in the program folder, named after the running test.
std::shared_ptr<dao::Database> DatabaseOfThisTest(const std::string &stem) {
  return dao::DBEngine().CreateDatabase(forms::AppPaths::programFolderU8() + "/" + stem +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                                        ".kvd");
}

class BayesianVarianceMap : public ::testing::Test {
protected:
  BayesianVarianceMap() : f(3, 6, 5) {
    db = DatabaseOfThisTest("variance");
    std::vector<double> probabilities{0.0}, variances{0.0};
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
    results = EarlierPicture();
  }
  estimation::SampleArrays Supporting(double scale) {
    return estimationtest::MakeSamples({{0.5, 0.5, 0, 3 * scale},
                                        {5.5, 0.5, 0, 9 * scale},
                                        {0.5, 3.5, 0, 5 * scale},
                                        {5.5, 3.5, 0, 12 * scale},
                                        {3, 2, 0, 7 * scale}});
  }
  bool Run(const estimation::SampleArrays &supporting, estimation::SampleArrays &current) {
    modGeneralModeling::BayesianRequest request{*db, supporting};
    request.priorName = priorName;
    request.threshold = threshold;
    bool success = false;
    success =
        modGeneralModeling::DevelopBayesianProbabilityMap(f.Inputs(), request, results, current, f.errors);
    return success;
  }
  PictureFixture f;
  std::shared_ptr<dao::Database> db;
  std::string priorName = "Prior";
  double threshold = 7;
  producers::PictureResults results;
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
};

TEST_F(BayesianVarianceMap, WithNoSampleAboveTheThresholdVarianceIsTheBetaVarianceOfTheProbability) {
  estimation::SampleArrays current;
  const auto supporting = Supporting(1);
  threshold = 100;
  ASSERT_TRUE(Run(supporting, current)) << f.errors.ErrorDescription();
  const std::vector<double> variance = results.blockValues;
  EXPECT_EQ(results.plottedValues, (std::vector<double>{0, 0, 0, 0, 0, 0})) << "none above the threshold";
  EXPECT_EQ(current.values, supporting.values) << "the samples are drawn with their values";
  EXPECT_EQ(current.eastings, supporting.eastings);
  EXPECT_EQ(variance[4], -1e20) << "no prior";
  EXPECT_EQ(variance[30], -1e20) << "outside the boundary";
  EXPECT_FALSE(results.blockIncluded[4]);

  // The posterior probability of the same samples, all below a threshold above them.
  modGeneralModeling::BayesianRequest request{*db, supporting};
  request.priorName = priorName;
  request.threshold = 100;
  estimation::SampleArrays ignored;
  bool success = false;
  producers::PictureResults probability = EarlierPicture();
  success = modGeneralModeling::DevelopBayesianProbabilityMapForRemedialDesign(
      f.Inputs(), request, probability, ignored, f.errors);
  ASSERT_TRUE(success) << f.errors.ErrorDescription();
  long checked = 0, certain = 0;
  for (std::size_t b = 1; b < variance.size(); ++b) {
    const double p = probability.blockValues[b];
    if (p == -1e20) {
      EXPECT_EQ(variance[b], -1e20) << b;
      continue;
    }
    if (p == 0) {
      // Kriged without variance (a sample at the block centre): the posterior is certain.
      EXPECT_EQ(variance[b], 0) << b;
      ++certain;
      continue;
    }
    const double alpha = 6, beta = alpha * (1 - p) / p;
    EXPECT_NEAR(variance[b], alpha * beta / ((alpha + beta) * (alpha + beta) * (alpha + beta + 1)), 1e-12)
        << b;
    EXPECT_LT(variance[b], 0.01) << "samples nearby narrow the prior, block " << b;
    ++checked;
  }
  EXPECT_EQ(checked + certain, 23);
  EXPECT_GT(checked, 15);
}

TEST_F(BayesianVarianceMap, FollowsTheIndicatorsOfTheMeasuredValues) {
  // At scale 1 the values 9 and 12 lie above the threshold 7; at 0.9 the same two; at 1.1
  // 7.7 joins them; at -40 none is above.
  estimation::SampleArrays current;
  ASSERT_TRUE(Run(Supporting(1), current));
  const std::vector<double> first = results.blockValues;
  EXPECT_EQ(results.plottedValues, (std::vector<double>{0, 0, 1, 0, 1, 0}));
  struct Case {
    double scale;
    bool sameMap;
  };
  for (const Case c : {Case{0.9, true}, Case{1.1, false}, Case{-40, false}}) {
    ASSERT_TRUE(Run(Supporting(c.scale), current)) << c.scale;
    EXPECT_EQ(results.blockValues == first, c.sameMap) << c.scale;
    EXPECT_EQ(current.values, Supporting(c.scale).values) << c.scale;
  }
}

TEST_F(BayesianVarianceMap, APriorThatDoesNotCoverTheGridKeepsTheEarlierPicture) {
  priorName = "Elsewhere";
  estimation::SampleArrays current;
  EXPECT_FALSE(Run(Supporting(1), current));
  EXPECT_EQ(f.errors.ErrorID(), -1);
  ExpectUnchanged(results);
}

// The prior and samples of the gstat reference: Beta(1, 1) in every block, Beta(4, 1) in
// three; thirty Radium samples at depth 0; threshold 2.5; exponential model, nugget 0.05,
// contribution 0.15, range 300; every sample in the search.
class GeobayesianUpdate : public ::testing::Test {
protected:
  GeobayesianUpdate() : f(3, 10, 6) {
    db = DatabaseOfThisTest("update");
    std::vector<double> probabilities{0.0}, variances{0.0};
    for (double p : ReferenceColumn("geobayesian_blocks.csv", "prior_mean"))
      probabilities.push_back(p);
    for (double q : ReferenceColumn("geobayesian_blocks.csv", "prior_var"))
      variances.push_back(q);
    bool ok = false;
    modDatabaseOperations::SavePriorStorage(*db, "Radium Prior", ok, probabilities, variances, {10, 6, 1});
    EXPECT_TRUE(ok);
    f.settings->GridDefinition()->setXSize(100);
    f.settings->GridDefinition()->setYSize(100);
    f.layers->SiteBoundary()->setEastingMaximum(1000);
    f.layers->SiteBoundary()->setNorthingMaximum(600);
    f.Model(0.05, 2, 0.15, 300);
    f.Search(30, 5000);
    const auto x = ReferenceColumn("geobayesian_samples.csv", "x");
    const auto y = ReferenceColumn("geobayesian_samples.csv", "y");
    const auto v = ReferenceColumn("geobayesian_samples.csv", "v");
    std::vector<std::vector<double>> xyzv;
    for (std::size_t i = 0; i < v.size(); ++i)
      xyzv.push_back({x[i], y[i], 0, v[i]});
    radium = estimationtest::MakeSamples(xyzv);
    results = EarlierPicture();
  }
  // Content 24 (variance) or 23 (probability) of the reference update.
  void Run(bool variance) {
    modGeneralModeling::BayesianRequest request{*db, radium};
    request.priorName = "Radium Prior";
    request.threshold = 2.5;
    const bool success = variance ? modGeneralModeling::DevelopBayesianProbabilityMap(
                                        f.Inputs(), request, results, current, f.errors)
                                  : modGeneralModeling::DevelopBayesianProbabilityMapForRemedialDesign(
                                        f.Inputs(), request, results, current, f.errors);
    ASSERT_TRUE(success) << f.errors.ErrorDescription();
  }
  void ExpectTheReference(const std::string &column, double tolerance) {
    const auto expected = ReferenceColumn("geobayesian_blocks.csv", column);
    ASSERT_EQ(results.blockValues.size(), expected.size() + 1);
    for (std::size_t b = 0; b < expected.size(); ++b)
      EXPECT_NEAR(results.blockValues[b + 1], expected[b], tolerance) << column << " of block " << b + 1;
  }
  void ExpectTheSamplesAsMeasuredWithTheirIndicators() {
    EXPECT_EQ(current.values, radium.values);
    EXPECT_EQ(current.eastings, radium.eastings);
    ASSERT_EQ(results.plottedValues.size(), radium.values.size());
    long above = 0;
    for (std::size_t i = 1; i < radium.values.size(); ++i) {
      EXPECT_EQ(results.plottedValues[i], radium.values[i] > 2.5 ? 1.0 : 0.0) << "sample " << i;
      above += radium.values[i] > 2.5;
    }
    EXPECT_EQ(above, 9);
  }
  PictureFixture f;
  std::shared_ptr<dao::Database> db;
  estimation::SampleArrays radium, current;
  producers::PictureResults results;
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
};

TEST_F(GeobayesianUpdate, VarianceMapIsThePosteriorVarianceOfTheKrigedIndicators) {
  Run(true);
  ExpectTheReference("post_var", 1e-9);
  ExpectTheSamplesAsMeasuredWithTheirIndicators();
}

TEST_F(GeobayesianUpdate, ProbabilityMapOfTheSameUpdateIsThePosteriorMean) {
  Run(false);
  ExpectTheReference("post_mean", 1e-9);
  ExpectTheSamplesAsMeasuredWithTheirIndicators();
}

} // namespace
