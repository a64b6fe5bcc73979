// The estimation pictures: the block values of the estimate, variance and probability maps
// against gstat for the same samples, models and searches (the probabilities of
// tests/reference/gstat/probability_reference.R, the estimates of estimation_reference.R),
// the exceedance probability of single blocks against worked values, and the producer
// contract: the error record, the no-data report, and a failed or cancelled producer that
// leaves the earlier picture's data as they were.
#include <gtest/gtest.h>

#include <cmath>

#include "main/core/Session.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/modGlobalVariables.h"
#include "main/model/producers/EstimationPictures.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/main/model/ModellingCoreFake.h"
#include "tests/main/model/producers/ProducerTestSupport.h"

using namespace producertest;

namespace {

// Ordinary kriging of the reference: vgm(1.2, "Sph", 30, nugget = 0.3), 16 data within 25.
void ReferenceKriging(PictureFixture &f) {
  // Argument order is nugget, model type, partial sill, range. Type 1 stands for the spherical
  // model of the reference, and type 2 in the next helper for the exponential one.
  f.Model(0.3, 1, 1.2, 30);
  f.Search(16, 25);
}

// Ordinary kriging of log(v): vgm(0.15, "Exp", 12, nugget = 0.02), 20 data within 30.
void ReferenceLogKriging(PictureFixture &f) {
  f.Model(0.02, 2, 0.15, 12);
  f.Search(20, 30);
  f.logNormal = true;
}

// Compares a producer's block array, which counts from 1 with element 0 unused, with a reference
// column counting from 0. NaN in the reference means the block was not estimated and must be
// exactly -1e20 here. The tolerance is absolute near zero and relative for large values: 1e-6 at
// an expected 9 allows 1e-5.
void ExpectBlocks(const std::vector<double> &actual, const std::vector<double> &expected, double tolerance,
                  const std::string &what) {
  // The size is asserted before the loop because the loop reads actual[i + 1]. A failed ASSERT
  // leaves only this helper, so the calling test goes on.
  ASSERT_EQ(actual.size(), expected.size() + 1) << what;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    if (std::isnan(expected[i]))
      ASSERT_EQ(actual[i + 1], -1e20) << what << " block " << i + 1;
    else
      ASSERT_NEAR(actual[i + 1], expected[i], tolerance * (1 + std::abs(expected[i])))
          << what << " block " << i + 1;
  }
}

class EstimationPictures : public ::testing::Test {
protected:
  void SetUp() override {
    // The remedial design is shared through the session. It is kept here and replaced by a new
    // one, so that what a test does to it cannot reach later tests; TearDown puts the kept one
    // back.
    keptDesign = kova::CurrentSession().Records().remedialDesign;
    kova::CurrentSession().Records().remedialDesign = std::make_shared<clsRemedialDesign>();
    errorsAtStart();
  }
  void TearDown() override { kova::CurrentSession().Records().remedialDesign = keptDesign; }
  // Fills results with the earlier picture, so a test can tell afterwards whether a producer wrote
  // to it.
  void errorsAtStart() { results = EarlierPicture(); }
  // The goal reaches the producer through the core fake and not as an argument. The error location
  // is set first because the tests check it: unchanged after success, extended by the producer's
  // name after failure.
  void Probability(PictureFixture &f, double goal) {
    core.goal = goal;
    f.errors.setErrorLocation("\\TheMainToolBar_ButtonClick");
    success = modGeneralModeling::DevelopProbabilityMap(
        f.Inputs(), core, *kova::CurrentSession().Records().remedialDesign, results, f.errors);
  }

  std::shared_ptr<clsRemedialDesign> keptDesign;
  ModellingCoreFake core;
  producers::PictureResults results;
  bool success = false;
  forms::ScriptedResponder responder;
  // Declared after responder, so it is built when the responder exists and destroyed before it.
  forms::ScopedResponder scope{responder};
};

// The fields e, v and g are the estimate, its variance and the goal. For log-normal cases e and v
// are on the scale of the data, not of the logarithms.
struct ProbabilityCase {
  const char *name;
  long method;
  bool logNormal;
  double e, v, g, expected;
};

TEST(ExceedanceProbability, WorkedValuesOfEveryRule) {
  // The mean of a log-normal value is exp(m + s2/2) = exp(2 + 0.125). Going back, s2 = ln(1 +
  // v/e^2) = 0.25 and m = ln(e) - s2/2 = 2.
  const double e = std::exp(2.125);                       // log-normal m = 2, s2 = 0.25
  const double v = std::exp(4.25) * (std::exp(0.25) - 1); // its variance
  // In the first row the goal lies (12 - 10)/sqrt(4) = 1 standard deviation above the estimate,
  // which gives 1 - Phi(1) = 0.1587; the log-normal goal exp(2.5) gives the same from (2.5 -
  // 2)/0.5 = 1. Without a positive variance the comparison is strict, so 4 against 4 gives 0.
  // Methods 1, 2 and 5 give 0 even though 20 is above 12, and both missing markers, -999 and
  // -1e20, come out as -1e20.
  const ProbabilityCase cases[] = {
      {"ordinary kriging", 3, false, 10, 4, 12, 0.158655253931457},
      {"log-normal at the median", 3, true, e, v, std::exp(2.0), 0.5},
      {"log-normal one sigma up", 3, true, e, v, std::exp(2.5), 0.158655253931457},
      {"no variance, above", 3, false, 5, 0, 4, 1},
      {"no variance, below", 3, false, 3, 0, 4, 0},
      {"no variance, equal is no exceedance", 3, false, 4, 0, 4, 0},
      {"negative variance, equal", 3, true, 4, -1, 4, 0},
      {"log-normal goal at 0: every value exceeds it", 3, true, 2, 1, 0, 1},
      {"indicator kriging gives its value", 4, false, 0.37, 0, 12, 0.37},
      {"nearest neighbour", 1, false, 20, 0, 12, 0},
      {"inverse distance", 2, false, 20, 0, 12, 0},
      {"natural neighbour", 5, false, 20, 0, 12, 0},
      {"estimate -999", 3, false, -999, 4, 12, -1e20},
      {"estimate missing", 4, false, -1e20, 4, 12, -1e20},
  };
  // At -1e20 neighbouring doubles are thousands apart, so the tolerance of 1e-12 demands the exact
  // marker there.
  for (const auto &c : cases)
    EXPECT_NEAR(modGeneralModeling::ExceedanceProbability(c.method, c.logNormal, c.e, c.v, c.g), c.expected,
                1e-12)
        << c.name;
}

TEST_F(EstimationPictures, OrdinaryKrigingProbabilityMatchesGstat) {
  PictureFixture f(3);
  ReferenceKriging(f);
  Probability(f, 8);
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
  EXPECT_TRUE(success);
  EXPECT_EQ(f.errors.ErrorLocation(), "\\TheMainToolBar_ButtonClick");
  // Exactly one entry is expected, so asking for the decision goal twice would fail here.
  EXPECT_EQ(core.decisionGoalRuns, std::vector<bool>{true});
  ExpectBlocks(results.blockValues, ReferenceColumn("gstat_probability.csv", "ok_p8"), 1e-6, "ok");
  // Samples above the goal are plotted 1, the others 0.
  for (long i = 1; i <= f.samples.Count(); ++i)
    ASSERT_EQ(results.plottedValues[std::size_t(i)], f.samples.values[std::size_t(i)] > 8 ? 1.0 : 0.0);
  EXPECT_EQ(results.blockVariances, EarlierPicture().blockVariances) << "not written by this picture";
}

TEST_F(EstimationPictures, LogNormalProbabilityMatchesGstatOnTheLogScale) {
  PictureFixture f(3);
  ReferenceLogKriging(f);
  Probability(f, 8);
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
  ExpectBlocks(results.blockValues, ReferenceColumn("gstat_probability.csv", "ln_p8"), 1e-6, "log-normal");
}

TEST_F(EstimationPictures, SampleAtTheGoalIsPlottedZero) {
  PictureFixture f(2);
  f.Search(12, 1000);
  // Puts one sample exactly on the goal: the plotted indicator uses a strict comparison, so 8
  // against 8 gives 0.
  f.samples.values[1] = 8;
  Probability(f, 8);
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
  EXPECT_EQ(results.plottedValues[1], 0.0);
  // Inverse distance carries no probability: every estimated block is 0.
  for (std::size_t b = 1; b < results.blockValues.size(); ++b)
    ASSERT_TRUE(results.blockValues[b] == 0 || results.blockValues[b] == -1e20) << b;
}

TEST_F(EstimationPictures, EstimationMapGivesTheKrigingEstimatesAndVariances) {
  PictureFixture f(3);
  ReferenceKriging(f);
  f.errors.setErrorLocation("\\TheMainToolBar_ButtonClick");
  success = modGeneralModeling::DevelopEstimationMap(f.Inputs(), results, f.errors);
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
  EXPECT_TRUE(success);
  const auto grid = estimationtest::LoadReferenceGrid();
  ExpectBlocks(results.blockValues, grid.Column("ok_pred"), 1e-6, "estimate");
  ExpectBlocks(results.blockVariances, grid.Column("ok_var"), 1e-6, "variance");
  EXPECT_EQ(results.blockIncluded.size(), std::size_t(kNx * kNy + 1));
  // The estimate map plots the samples at their own values; the unused element 0 is compared as
  // well.
  EXPECT_EQ(results.plottedValues, std::vector<double>(f.samples.values.begin(), f.samples.values.end()));
}

TEST_F(EstimationPictures, VarianceMapShowsTheVarianceAndPlotsSamplesAtZero) {
  PictureFixture f(3);
  ReferenceKriging(f);
  success = modGeneralModeling::DevelopVarianceMap(f.Inputs(), results, f.errors);
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
  ExpectBlocks(results.blockValues, estimationtest::LoadReferenceGrid().Column("ok_var"), 1e-6, "variance");
  EXPECT_EQ(results.plottedValues, std::vector<double>(std::size_t(f.samples.Count()) + 1, 0.0));
  // This map puts the variance into blockValues, the array that is drawn, and leaves
  // blockVariances to the estimate map.
  EXPECT_EQ(results.blockVariances, EarlierPicture().blockVariances);
}

// Three samples (1, 3 and 2 at x = 1, 2 and 6) on a row of seven unit blocks, searched within
// 1.6 for at least 2 data: the blocks centred at 0.5, 1.5 and 2.5 reach the samples at 1 and
// 2, those from 3.5 to 6.5 reach one sample at most and are not estimated. Under vgm(1, "Sph",
// 4) the block between both samples has the variance 1.5 C(0) + 0.5 C(1) - 2 C(0.5) =
// 0.189453125 (C(h) = 1 - 1.5 h/4 + 0.5 (h/4)^3); gstat's krige(nmin = 2, nmax = 10, maxdist =
// 1.6) gives 0.37262612200797862 for the outer two and NA for blocks 4 to 7.
struct ShortSearch : PictureFixture {
  // All samples lie at northing 0.5, the centre line of the row, so distances run along x only.
  // The radius 1.6 just takes in the 1.5 from the centre 0.5 to the sample at 2.
  explicit ShortSearch(bool inProcess_) : PictureFixture(3, 7, 1), inProcess(inProcess_) {
    samples = estimationtest::MakeSamples({{1, 0.5, 0, 1}, {2, 0.5, 0, 3}, {6, 0.5, 0, 2}});
    Model(0, 1, 1, 4);
    Search(10, 1.6);
    // This minimum is what leaves blocks 4 to 7 out: the centre 3.5 has the sample at 2 within
    // 1.6, but the one at 6 is 2.5 away.
    settings->setMinimumData(2);
  }
  producers::PictureInputs ShortInputs() {
    producers::PictureInputs inputs = Inputs();
    inputs.showMessages = false;
    inputs.inProcess = inProcess;
    return inputs;
  }
  bool inProcess;
};

// Blocks 1 and 3 lie mirrored about the midpoint 1.5 of the two samples they use, hence their
// equal variances. The marker -1e20 is compared exactly.
void ExpectShortSearchVariances(const std::vector<double> &variance, const std::string &what) {
  ASSERT_EQ(variance.size(), 8u) << what;
  EXPECT_NEAR(variance[1], 0.37262612200797862, 1e-12) << what;
  EXPECT_NEAR(variance[2], 0.189453125, 1e-12) << what;
  EXPECT_NEAR(variance[3], 0.37262612200797862, 1e-12) << what;
  for (std::size_t b = 4; b <= 7; ++b)
    EXPECT_EQ(variance[b], -1e20) << what << ": block " << b << " was not estimated";
}

TEST_F(EstimationPictures, BlocksTheSearchLeavesUnestimatedHaveNoVariance) {
  // Both ways of running the estimation must give the same variances and the same missing blocks.
  for (const bool inProcess : {false, true}) {
    const std::string how = inProcess ? "in process" : "through the work files";
    ShortSearch f(inProcess);
    success = modGeneralModeling::DevelopVarianceMap(f.ShortInputs(), results, f.errors);
    ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
    ExpectShortSearchVariances(results.blockValues, "variance map " + how);
    // Now the variances are read from blockVariances, because blockValues holds the estimates.
    success = modGeneralModeling::DevelopEstimationMap(f.ShortInputs(), results, f.errors);
    ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
    ExpectShortSearchVariances(results.blockVariances, "estimate map " + how);
    for (std::size_t b = 4; b <= 7; ++b)
      EXPECT_EQ(results.blockValues[b], -1e20) << how << ": block " << b;
  }
}

TEST_F(EstimationPictures, IndicatorKrigingVarianceMapIsRefusedNotDrawnAsZeros) {
  PictureFixture f(4);
  f.errors.setErrorLocation("\\TheMainToolBar_ButtonClick");
  success = modGeneralModeling::DevelopVarianceMap(f.Inputs(), results, f.errors);
  EXPECT_EQ(f.errors.ErrorID(), -1);
  EXPECT_NE(f.errors.ErrorDescription().find("Indicator kriging"), std::string::npos);
  EXPECT_EQ(f.errors.ErrorLocation(), "\\TheMainToolBar_ButtonClick\\DevelopVarianceMap");
  EXPECT_FALSE(success);
  ExpectUnchanged(results);
}

struct NoDataCase {
  const char *name;
  bool withoutSamples;
  bool useOnlySelected;
};

TEST_F(EstimationPictures, NoEstimationDataGivesTheNoDataReportAndKeepsThePicture) {
  const NoDataCase cases[] = {{"no samples", true, false}, {"only selected, none inside", false, true}};
  for (const auto &c : cases) {
    // A new fixture for each case keeps the emptied samples, the moved boundary and the error
    // record of one case out of the next.
    PictureFixture f(3);
    ReferenceKriging(f);
    if (c.withoutSamples)
      f.samples = estimationtest::MakeSamples({});
    else
      f.layers->SiteBoundary()->setEastingMaximum(-1);
    f.useOnlySelectedData = c.useOnlySelected;
    f.errors.setErrorLocation("\\TheMainToolBar_ButtonClick");
    results = EarlierPicture();
    success = modGeneralModeling::DevelopEstimationMap(f.Inputs(), results, f.errors);
    EXPECT_EQ(f.errors.ErrorID(), -1) << c.name;
    EXPECT_EQ(f.errors.ErrorDescription(), "No data are available for completing the map.") << c.name;
    EXPECT_EQ(f.errors.ErrorLocation(), "\\TheMainToolBar_ButtonClick\\DevelopEstimationMap") << c.name;
    EXPECT_FALSE(success);
    ExpectUnchanged(results);
  }
}

TEST_F(EstimationPictures, CancelledEstimationKeepsTheEarlierPicture) {
  PictureFixture f(3);
  ReferenceKriging(f);
  f.progress = estimationtest::ProgressRecorder(1);
  Probability(f, 8);
  // A cancelled run is reported like a failed one, with ErrorID -1 and a false result.
  EXPECT_EQ(f.errors.ErrorID(), -1);
  EXPECT_FALSE(success);
  ExpectUnchanged(results);
}

TEST_F(EstimationPictures, DecisionGoalFailureEndsTheProbabilityMapWithItsReport) {
  PictureFixture f(3);
  ReferenceKriging(f);
  // Makes the fake's decision goal step fail; the producer has to hand on that error and write
  // nothing.
  core.goalErrorId = -1;
  Probability(f, 8);
  EXPECT_EQ(f.errors.ErrorID(), -1);
  ExpectUnchanged(results);
}

TEST_F(EstimationPictures, BlockCountAboveTheLimitIsRefusedWithTheLimit) {
  // 70000 x 70000 is 4.9e9 blocks, above the limit and also above the range of a 32-bit long, so a
  // product taken in that type would overflow before the check.
  PictureFixture f(3, 70000, 70000);
  success = modGeneralModeling::DevelopEstimationMap(f.Inputs(), results, f.errors);
  EXPECT_EQ(f.errors.ErrorID(), 7);
  EXPECT_NE(f.errors.ErrorDescription().find("an estimation can take at most 20000000 blocks"),
            std::string::npos)
      << f.errors.ErrorDescription();
  EXPECT_FALSE(success);
  ExpectUnchanged(results);
}

TEST_F(EstimationPictures, DataPlotIncludesBySiteBoundaryAndBackgroundTakesAll) {
  PictureFixture f(3);
  f.layers->SiteBoundary()->setEastingMaximum(30);
  modGeneralModeling::DevelopDataPlotMap(f.Inputs(), results, f.errors);
  ASSERT_EQ(f.errors.ErrorID(), 0);
  ASSERT_EQ(results.dataIncluded.size(), f.samples.values.size());
  // Counting the samples inside proves that the boundary really splits them; with all on one side
  // the flag check would show little.
  long inside = 0;
  for (long i = 1; i <= f.samples.Count(); ++i) {
    EXPECT_EQ(results.dataIncluded[std::size_t(i)], f.samples.eastings[std::size_t(i)] <= 30) << i;
    inside += results.dataIncluded[std::size_t(i)];
  }
  EXPECT_GT(inside, 0);
  EXPECT_LT(inside, f.samples.Count());
  EXPECT_EQ(results.plottedValues, std::vector<double>(f.samples.values.begin(), f.samples.values.end()));
  EXPECT_EQ(results.blockValues, EarlierPicture().blockValues);
  // Only the medium changes and the boundary stays at 30, so the samples beyond it are now
  // included because of the medium alone.
  f.media.setMediaId(11);
  modGeneralModeling::DevelopDataPlotMap(f.Inputs(), results, f.errors);
  for (long i = 1; i <= f.samples.Count(); ++i)
    EXPECT_TRUE(results.dataIncluded[std::size_t(i)]) << "background sample " << i;
}

TEST_F(EstimationPictures, GridMapSetsIncludeFlagsAndLeavesBlockValues) {
  PictureFixture f(3, 4, 3);
  f.layers->SiteBoundary()->setEastingMaximum(2);
  success = modGeneralModeling::DevelopGridMap(f.Inputs(), results, f.errors);
  ASSERT_EQ(f.errors.ErrorID(), 0);
  EXPECT_TRUE(success);
  // 4 x 3 blocks plus the unused element 0. Blocks are numbered along x first, so (b - 1) % 4 is
  // the column from 0: block 5 is column 0 of the second row and inside, block 7 is column 2 and
  // outside.
  ASSERT_EQ(results.blockIncluded.size(), 13u);
  for (long b = 1; b <= 12; ++b)
    EXPECT_EQ(results.blockIncluded[std::size_t(b)], (b - 1) % 4 < 2) << b;
  EXPECT_EQ(results.blockValues, EarlierPicture().blockValues);
}

} // namespace
