// The cross-validation map: which samples take part, the summaries of the signed errors,
// the plotted error kinds with the percentage message, and the failures that keep the
// previous picture.
#include <gtest/gtest.h>

#include "main/core/clsCrossValidationInformation.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/model/CrossValidationSummaries.h"
#include "main/model/producers/CrossValidationMap.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/main/model/producers/ProducerTestSupport.h"

using namespace producertest;

namespace {

// Marks a sample without an error. It is passed on unchanged and never calculated with, so exact
// comparison is sound.
constexpr double kMissing = -1e20;

// What the summary window was given, copied out during the call, with a count of the calls so that
// a test can also demand that none took place.
struct Shown {
  int times = 0;
  double mean = 0, absolute = 0, squared = 0;
  long unestimated = 0;
};

class CrossValidationMap : public ::testing::Test {
protected:
  void SetUp() override {
    results = EarlierPicture();
    information.setReportCrossValidationResults(true);
    // The window function is global and captures this fixture, so TearDown has to take it away
    // again; a later cross validation would otherwise write into a destroyed object.
    model::SetCrossValidationSummaryWindow([this](const clsCrossValidationInformation &i) {
      ++shown.times;
      shown.mean = i.Mean();
      shown.absolute = i.AbsoluteMeanError();
      shown.squared = i.MeanSquaredError();
      shown.unestimated = i.UnestimatedPoints();
    });
  }
  void TearDown() override { model::SetCrossValidationSummaryWindow({}); }

  // Nearest neighbour over five samples on a line; the site boundary ends at easting 3, so
  // samples 1-3 take part and 4-5 lie outside.
  PictureFixture Line(std::vector<double> values = {1, 2, 4, 8, 16}) {
    PictureFixture f(1, 6, 6);
    // Leaves just the unused slot 0, so the first sample pushed below becomes sample 1.
    f.samples = estimationtest::MakeSamples({});
    // Five positions, so at most five values may be passed in.
    const double eastings[] = {0.5, 1.0, 2.9, 3.5, 4.5};
    for (std::size_t i = 0; i < values.size(); ++i) {
      f.samples.eastings.push_back(eastings[i]);
      f.samples.northings.push_back(0.5);
      f.samples.depths.push_back(0);
      f.samples.values.push_back(values[i]);
    }
    f.layers->SiteBoundary()->setEastingMaximum(3);
    return f;
  }
  // The progress recorder is built here from cancelAfter, so a test sets that member before
  // calling. The fixture comes by reference because its error report is read afterwards.
  void Run(PictureFixture &f) {
    f.progress = estimationtest::ProgressRecorder(cancelAfter);
    success = modGeneralModeling::DevelopCrossValidationMap(f.Inputs(), information, results, f.errors);
  }

  clsCrossValidationInformation information;
  producers::PictureResults results;
  bool success = false;
  // 0 lets the run finish; the cancel case uses 1.
  int cancelAfter = 0;
  Shown shown;
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
};

// An error is the estimate minus the measured value. Sample 3 is 0.6 from sample 4 and 1.9 from
// sample 2, so its estimate is 8 when outside samples may serve and 2 when they may not; samples 1
// and 2 are each other's nearest in both cases.
TEST_F(CrossValidationMap, OutsideSamplesServeAsNeighboursUnlessOnlySelectedDataAreUsed) {
  struct Case {
    bool onlySelected;
    std::vector<double> errors; // samples 1..5
  } cases[] = {
      // Sample 3 (easting 2.9) is nearest to sample 4 (3.5, outside) when it may serve.
      {false, {2 - 1, 1 - 2, 8 - 4, kMissing, kMissing}},
      {true, {2 - 1, 1 - 2, 2 - 4, kMissing, kMissing}},
  };
  for (const Case &c : cases) {
    PictureFixture f = Line();
    f.useOnlySelectedData = c.onlySelected;
    results = EarlierPicture();
    Run(f);
    ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
    EXPECT_TRUE(success);
    ASSERT_EQ(results.plottedValues.size(), 6u);
    for (std::size_t i = 1; i <= 5; ++i)
      EXPECT_EQ(results.plottedValues[i], c.errors[i - 1])
          << "only selected " << c.onlySelected << ", sample " << i;
    // The flags are the same in both cases: serving as a neighbour does not make an outside sample
    // an included one.
    EXPECT_EQ(results.dataIncluded, (std::vector<bool>{false, true, true, true, false, false}));
  }
}

TEST_F(CrossValidationMap, TheSummariesDescribeTheSignedErrorsOfTheEstimatedSamples) {
  PictureFixture f = Line();
  // The plot is switched to absolute errors to show that the summaries do not follow it: the mean
  // below still lets 1 and -1 cancel.
  information.setPlotError(false);
  information.setPlotAbsoluteError(true);
  Run(f);
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
  // Errors 1, -1 and 4; samples 4 and 5 are not evaluated.
  EXPECT_EQ(shown.times, 1);
  EXPECT_DOUBLE_EQ(shown.mean, 4.0 / 3);
  EXPECT_DOUBLE_EQ(shown.absolute, 6.0 / 3);
  EXPECT_DOUBLE_EQ(shown.squared, 18.0 / 3);
  // Samples 4 and 5, outside the boundary, count as unestimated and do not enter the divisor of 3.
  EXPECT_EQ(shown.unestimated, 2);
  EXPECT_EQ(results.plottedValues[2], 1); // the map shows the absolute error
}

TEST_F(CrossValidationMap, IndicatorKrigingGivesTheMeanOfEachLocalDistribution) {
  // One cutoff at 4 whose structure ends before the nearest pair of samples: every
  // neighbour takes the same weight, so a left-out sample's distribution is the share of
  // the other four values not above 4 (1/2 for each of samples 1-3), linear between the
  // smallest and largest of the others. Sample 1: (1/2)(2 + 4)/2 + (1/2)(4 + 16)/2 = 6.5;
  // samples 2 and 3: (1/2)(1 + 4)/2 + (1/2)(4 + 16)/2 = 6.25.
  PictureFixture f = Line();
  f.settings->setChosenInterpolationScheme(4);
  // Large enough for all four other samples to be neighbours, the outside ones included.
  f.Search(1000, 100);
  // The range of 0.01 is far below the smallest spacing of 0.5, which is what makes the weights
  // equal.
  f.Model(0.1, 1, 0.2, 0.01);
  // A copy of the existing cutoff serves as the template, so only the fields that matter here are
  // changed before it is added.
  clsVariographyCutoff cutoff = f.variography.Cutoff(0);
  cutoff.Cutoff = 4;
  cutoff.CorrelationFirst.HorizontalAngle = 0;
  cutoff.CorrelationSecond.StructureID = -999;
  f.variography.AddCutoff(cutoff);
  Run(f);
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
  const double expected[] = {6.5 - 1, 6.25 - 2, 6.25 - 4};
  for (std::size_t i = 1; i <= 3; ++i)
    EXPECT_NEAR(results.plottedValues[i], expected[i - 1], 1e-12) << "sample " << i;
  // Sample 4 gets no error of its own although its value of 8 went into the other distributions.
  EXPECT_EQ(results.plottedValues[4], kMissing);
  // The errors 5.5, 4.25 and 2.25 add up to 12, a mean of 4.
  EXPECT_NEAR(shown.mean, (5.5 + 4.25 + 2.25) / 3, 1e-12);
}

TEST_F(CrossValidationMap, NoSummariesWindowUnlessResultsAreReported) {
  PictureFixture f = Line();
  // Only the window is suppressed; the run itself must still end without an error.
  information.setReportCrossValidationResults(false);
  Run(f);
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
  EXPECT_EQ(shown.times, 0);
}

// PlottedCrossValidationErrors rewrites the errors in place and returns whether a percentage could
// not be formed. A missing error is passed through before its value is looked at, so missing with
// a value of 0 gives false while an error of 2 with a value of 0 gives true.
TEST(CrossValidationPlottedErrors, EachPlotChoiceByCase) {
  struct Case {
    const char *name;
    bool absolute, percentage;
    double error, value, plotted;
    bool unworkable;
  } cases[] = {
      {"signed error", false, false, -0.5, 3, -0.5, false},
      {"absolute error", true, false, -0.5, 3, 0.5, false},
      {"percentage, rounded", false, true, -0.5, 3, 16.67, false},
      {"percentage, half to even", false, true, 0.125, 1, 12.5, false},
      {"percentage of a value of 0", false, true, 2, 0, kMissing, true},
      {"percentage of a negative value", false, true, 2, -4, kMissing, true},
      {"no value stays none (absolute)", true, false, kMissing, 3, kMissing, false},
      {"no value stays none (percentage)", false, true, kMissing, 0, kMissing, false},
  };
  for (const Case &c : cases) {
    clsCrossValidationInformation information;
    // The signed error is chosen when neither other kind is; all three switches are set so that no
    // default decides the case.
    information.setPlotError(!c.absolute && !c.percentage);
    information.setPlotAbsoluteError(c.absolute);
    information.setPlotPercentageError(c.percentage);
    // Slot 0 is unused here too, so the case's error and value sit at index 1.
    std::vector<double> errors = {0, c.error};
    EXPECT_EQ(modGeneralModeling::PlottedCrossValidationErrors(information, {0, c.value}, errors),
              c.unworkable)
        << c.name;
    EXPECT_DOUBLE_EQ(errors[1], c.plotted) << c.name;
  }
}

TEST_F(CrossValidationMap, PercentagesOfZeroValuesAreNoneAndTheMessageIsShownOnce) {
  PictureFixture f = Line({0, 0, 0, 0, 0});
  information.setPlotError(false);
  information.setPlotPercentageError(true);
  Run(f);
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
  // Three included samples have a value of 0, yet the list must hold one message, not three.
  EXPECT_EQ(responder.promptTexts(), QStringList{modGeneralModeling::kPercentageErrorText});
  for (std::size_t i = 1; i <= 5; ++i)
    EXPECT_EQ(results.plottedValues[i], kMissing) << i;
}

// At 0.8 only sample 1 is inside, one too few. At 0.1 none is, and with only selected data no
// neighbour remains, which is reported one level higher, before the validation starts. At 3 the
// run begins with three samples and is then cancelled.
TEST_F(CrossValidationMap, FailuresKeepThePreviousPictureAndShowNoSummaries) {
  struct Case {
    const char *name;
    double boundaryEast; // the site boundary's east edge
    bool onlySelected;
    int cancelAfter;
    const char *description;
    const char *location;
  } cases[] = {
      {"one included sample", 0.8, false, 0,
       "Must have more than one included data point to perform cross validation.",
       "Producer\\DevelopCrossValidationMap\\CalculateCrossValidationValues"},
      {"no neighbour at all", 0.1, true, 0, "No data are available for completing the map.",
       "Producer\\DevelopCrossValidationMap"},
      {"cancel", 3, false, 1, "The cross validation was cancelled.",
       "Producer\\DevelopCrossValidationMap\\CalculateCrossValidationValues"},
  };
  for (const Case &c : cases) {
    PictureFixture f = Line();
    f.layers->SiteBoundary()->setEastingMaximum(c.boundaryEast);
    f.useOnlySelectedData = c.onlySelected;
    // A failure appends the names of the routines it passed through to this start, which shows
    // where each one arose.
    f.errors.setErrorLocation("Producer");
    cancelAfter = c.cancelAfter;
    results = EarlierPicture();
    Run(f);
    EXPECT_EQ(f.errors.ErrorID(), -1) << c.name;
    EXPECT_EQ(f.errors.ErrorDescription(), c.description) << c.name;
    EXPECT_EQ(f.errors.ErrorLocation(), c.location) << c.name;
    EXPECT_FALSE(success) << c.name;
    // The count is not reset between cases, so it stays 0 only if no failure so far opened the
    // window.
    EXPECT_EQ(shown.times, 0) << c.name;
    ExpectUnchanged(results);
  }
}

} // namespace
