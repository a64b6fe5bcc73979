// The Geobayesian variance map of a prior of mean 0.3 and variance 0.01 (beta 6, 14) over
// six by five blocks, updated by five supporting samples: checked against the beta moments
// of the posterior probability map of the same samples as zero indicators (alpha stays 6,
// so beta = 6 (1 - p) / p and the variance follows), and for its independence of the
// measured values.
#include <gtest/gtest.h>

#include <algorithm>

#include "main/core/clsDataSpatialExtent.h"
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

class BayesianVarianceMap : public ::testing::Test {
protected:
  BayesianVarianceMap() : f(3, 6, 5) {
    db = dao::DBEngine().CreateDatabase(forms::AppPaths::programFolderU8() + "/variance" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                                        ".kvd");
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
    request.threshold = 7;
    bool success = false;
    success =
        modGeneralModeling::DevelopBayesianProbabilityMap(f.Inputs(), request, results, current, f.errors);
    return success;
  }
  PictureFixture f;
  std::shared_ptr<dao::Database> db;
  std::string priorName = "Prior";
  producers::PictureResults results;
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
};

TEST_F(BayesianVarianceMap, VarianceIsTheBetaVarianceOfThePosteriorOfZeroIndicators) {
  estimation::SampleArrays current;
  const auto supporting = Supporting(1);
  ASSERT_TRUE(Run(supporting, current)) << f.errors.ErrorDescription();
  const std::vector<double> variance = results.blockValues;
  EXPECT_EQ(results.plottedValues, (std::vector<double>{0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(current.values, (std::vector<double>{0, 0, 0, 0, 0, 0})) << "the samples enter as 0";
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

TEST_F(BayesianVarianceMap, MeasuredValuesPlayNoPart) {
  estimation::SampleArrays current;
  ASSERT_TRUE(Run(Supporting(1), current));
  const std::vector<double> first = results.blockValues;
  ASSERT_TRUE(Run(Supporting(-40), current));
  EXPECT_EQ(results.blockValues, first);
}

TEST_F(BayesianVarianceMap, APriorThatDoesNotCoverTheGridKeepsTheEarlierPicture) {
  priorName = "Elsewhere";
  estimation::SampleArrays current;
  EXPECT_FALSE(Run(Supporting(1), current));
  EXPECT_EQ(f.errors.ErrorID(), -1);
  ExpectUnchanged(results);
}

} // namespace
