// Leave-one-out cross validation against gstat's krige.cv on the estimation test samples
// (tests/reference/gstat/crossvalidation_reference.R, gstat 2.1-0): ordinary kriging with
// vgm(1.2, "Sph", 30, nugget = 0.3), nmax 16, maxdist 25; log-normal kriging with
// vgm(0.15, "Exp", 12, nugget = 0.02), nmax 20, maxdist 30, back-transformed to the
// lognormal mean; inverse distance with power 2, nmax 12, maxdist 40; ordinary kriging
// again with maxdist 10; indicator kriging at three cutoffs with nmax 16, maxdist 25, its
// distributions reduced to their mean and median in R. Our error is the estimate minus
// the sample value (minus gstat's residual).
#include "main/model/estimation/modCrossValidation.h"

#include <algorithm>
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "main/core/Feedback.h"
#include "main/core/clsCrossValidationInformation.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clsVariographySet.h"
#include "main/model/estimation/NaturalNeighbour.h"
#include "main/model/estimation/ProduceRawContourMap.h"
#include "tests/main/model/estimation/EstimationTestSupport.h"

namespace {

// Records the texts of its own line; cancels once the given caption was shown.
class ProgressRecorder : public kova::Feedback {
public:
  // Every caption is kept in order, so a test can look at the first and the last of a run as well
  // as search them all.
  void SetText(const std::string &text) override { texts.push_back(text); }
  // Stays cancelled after the caption, however soon a later caption follows it.
  bool IsCanceled() const override {
    // The whole history is searched, not just the newest caption, which is what keeps the cancel
    // in force. With no cancelAt set the recorder never cancels.
    return !cancelAt.empty() && std::find(texts.begin(), texts.end(), cancelAt) != texts.end();
  }
  std::vector<std::string> texts;
  std::string cancelAt;
};

// Inputs and outputs of one cross validation. The arrays count from 1 and slot 0 is a placeholder,
// so sample i has include[i] and errors[i]. The constructor gives a complete search setup; a test
// then changes samples, flags or models, and Go must come last because it reads them all.
struct CrossValidationRun {
  clsGeospatialParameters settings;
  clsVariographySet variography;
  modCrossValidation::SampleArrays samples = estimationtest::ReferenceSamples();
  // Says which samples are evaluated, not which serve as data: a sample flagged false is still a
  // neighbour of the others.
  std::vector<bool> include;
  // Filled by the run with the estimate minus the sample value, or -1e20 where there is no
  // estimate.
  std::vector<double> errors;
  clsErrorReport report;
  ProgressRecorder progress;
  bool logNormal = false;

  // The methods used here are 1 nearest neighbour, 2 inverse distance, 3 kriging, 4 indicator
  // kriging and 5 natural neighbour.
  CrossValidationRun(long method, long maxData, double radius) {
    settings.setChosenInterpolationScheme(method);
    settings.setMinimumData(1);
    settings.setMaximumData(maxData);
    settings.setOctant(0);
    // One radius in all three directions, with every angle at zero, makes the search a plain
    // distance limit, comparable to gstat's maxdist.
    settings.setSearchRadiusAlongMajorAxis(radius);
    settings.setSearchRadiusAlongMinorAxis(radius);
    settings.setVerticalSearchRadius(radius);
    settings.setMajorAxisHorizontalSearchAngle(0);
    settings.setMajorAxisVerticalSearchAngle(0);
    settings.setRotationAngleAboutMajorAxis(0);
    settings.setInverseDistancePower(2);
    settings.setEstimationOption(1);
    // One flag more than there are samples, for slot 0. A test that replaces the samples by
    // another number of them has to size this again.
    include.assign(static_cast<size_t>(samples.Count()) + 1, true);
    include[0] = false;
  }
  // One isotropic structure of the given type over a nugget.
  static void Fill(clsVariographyCutoff &c, double nugget, double type, double contribution, double range) {
    // Type 1 is the spherical and type 2 the exponential structure. The range is the one gstat's
    // vgm takes, for the exponential as well: 12 there is 12 here.
    c.Nugget = nugget;
    c.CorrelationFirst.StructureID = type;
    c.CorrelationFirst.Contribution = contribution;
    c.CorrelationFirst.MajorRange = range;
    c.CorrelationFirst.MinorRange = range;
    // With equal ranges the direction has no influence, but the angle still has to be filled in: a
    // run whose model has -999 here is refused as having an empty box.
    c.CorrelationFirst.HorizontalAngle = 0;
  }
  // Kriging without indicators takes its model from cutoff 0; the indicator models are added as
  // further cutoffs by IndicatorModels.
  void Model(double nugget, double type, double contribution, double range) {
    Fill(variography.Cutoff(0), nugget, type, contribution, range);
  }
  // The three indicator cutoffs of the reference script, the first and last with one model.
  void IndicatorModels() {
    struct Model {
      double cutoff, nugget, type, contribution, range;
    } models[] = {{5.2, 0.05, 1, 0.2, 20}, {7.8, 0.05, 2, 0.15, 15}, {11.1, 0.05, 1, 0.2, 20}};
    for (const Model &m : models) {
      clsVariographyCutoff c;
      c.Cutoff = m.cutoff;
      Fill(c, m.nugget, m.type, m.contribution, m.range);
      // The value of an empty box, which leaves the cutoff with its first structure and the nugget
      // alone.
      c.CorrelationSecond.StructureID = -999;
      variography.AddCutoff(c);
    }
  }
  // The same samples serve as the points to estimate and as the data. The literal false says that
  // the data are not spread in depth, so a test that needs depths or a data file calls the
  // function itself.
  void Go() {
    modCrossValidation::CalculateCrossValidationValues(
        settings, variography, logNormal, false, samples, samples, include,
        modCrossValidation::NeighbourPositions(samples.Count(), {}), errors, report, &progress);
  }
};

// Compares a finished run with one column of the gstat table. The table counts from 0 and the
// errors from 1, hence the shift by one. A failed ASSERT leaves this helper but not the calling
// test, so it belongs at the end of a test.
void ExpectReference(const CrossValidationRun &run, const std::string &column, double tolerance) {
  const auto expected = estimationtest::LoadReferenceTable("gstat_crossvalidation.csv").Column(column);
  ASSERT_EQ(run.report.ErrorID(), 0) << run.report.ErrorDescription();
  ASSERT_EQ(run.errors.size(), expected.size() + 1);
  for (size_t i = 0; i < expected.size(); ++i) {
    // NaN has to be sorted out first, since a comparison with it fails at any tolerance. Otherwise
    // the tolerance is absolute for small errors and relative for large ones: at 1e-7 an expected
    // error of -4 may be off by 5e-7.
    if (std::isnan(expected[i]))
      ASSERT_EQ(run.errors[i + 1], -1e20) << "sample " << i + 1; // no neighbour within reach
    else
      ASSERT_NEAR(run.errors[i + 1], expected[i], tolerance * (1 + std::abs(expected[i])))
          << "sample " << i + 1;
  }
}

TEST(CrossValidation, OrdinaryKrigingMatchesGstatLeaveOneOut) {
  CrossValidationRun run(3, 16, 25);
  run.Model(0.3, 1, 1.2, 30);
  run.Go();
  ExpectReference(run, "ok_error", 1e-7);
}

// The radius of 10 is well below the model's range of 30, so the search cuts off samples that are
// still correlated. A sample with no other one that near goes through the NaN branch of
// ExpectReference.
TEST(CrossValidation, ASearchRadiusInsideTheDataMatchesGstatToo) {
  CrossValidationRun run(3, 16, 10);
  run.Model(0.3, 1, 1.2, 30);
  run.Go();
  ExpectReference(run, "ok10_error", 1e-7);
}

TEST(CrossValidation, LogNormalKrigingGivesTheBackTransformedMeanOfGstat) {
  CrossValidationRun run(3, 20, 30);
  // The model is that of the logarithms, with a sill of 0.02 + 0.15 = 0.17, while the errors
  // compared are in the units of the samples.
  run.Model(0.02, 2, 0.15, 12);
  run.logNormal = true;
  run.Go();
  ExpectReference(run, "ln_error", 1e-7);
}

// No model is set because the weights come from the distances alone. The power of 2 is the one the
// constructor sets. Without a kriging system to solve, the tolerance can be tighter than in the
// kriging tests.
TEST(CrossValidation, InverseDistanceMatchesGstatLeaveOneOut) {
  CrossValidationRun run(2, 12, 40);
  run.Go();
  ExpectReference(run, "idw2_error", 1e-9);
}

TEST(CrossValidation, IndicatorKrigingMatchesGstatIndicatorsReducedToMeanAndMedian) {
  // Option 1 reduces the estimated distribution to its mean and option 2 to a percentile, which at
  // 0.5 is the median.
  struct Case {
    long option;
    const char *column;
  } cases[] = {{1, "ik_mean_error"}, {2, "ik_median_error"}};
  for (const Case &c : cases) {
    CrossValidationRun run(4, 16, 25);
    run.IndicatorModels();
    run.settings.setEstimationOption(c.option);
    run.settings.setEstimationPercentile(0.5);
    run.Go();
    ExpectReference(run, c.column, 1e-7);
  }
}

// The engine's files on a one-block grid around each sample, the sample left out by hand:
// the in-process run gives the same estimates for the mean, a percentile and the variance.
TEST(CrossValidation, IndicatorKrigingGivesWhatTheEngineGivesOnAOneBlockGrid) {
  struct Case {
    long option;
    double percentile;
  } cases[] = {{1, 0.5}, {2, 0.3}, {3, 0.5}};
  for (const Case &c : cases) {
    CrossValidationRun run(4, 12, 20);
    run.IndicatorModels();
    // The octant limit and the minimum of 3 data are set on both sides, here and on the one-block
    // settings below. If they differed, the two searches would pick different neighbours and the
    // estimates would no longer agree.
    run.settings.setOctant(2);
    run.settings.setMinimumData(3);
    run.settings.setEstimationOption(c.option);
    run.settings.setEstimationPercentile(c.percentile);
    run.Go();
    ASSERT_EQ(run.report.ErrorID(), 0) << run.report.ErrorDescription();
    for (long l : {1L, 2L, 17L, 40L, 63L, 80L}) {
      // Starts with the placeholder of slot 0, so the samples pushed after it count from 1. The 79
      // that remain close up, and those after sample l move down by one.
      estimation::SampleArrays rest{{0.0}, {0.0}, {0.0}, {0.0}};
      for (long i = 1; i <= run.samples.Count(); ++i)
        if (i != l) {
          rest.values.push_back(run.samples.values[size_t(i)]);
          rest.eastings.push_back(run.samples.eastings[size_t(i)]);
          rest.northings.push_back(run.samples.northings[size_t(i)]);
          rest.depths.push_back(0);
        }
      // The block is 2 x 100 = 200 wide and begins 100 before the sample in both directions, so
      // its centre falls on the sample: for an easting of 50 it runs from -50 to 150.
      const double x = run.samples.eastings[size_t(l)], y = run.samples.northings[size_t(l)], d = 100;
      auto one = estimationtest::MakeSettings(4, 1, 1, 1, 2 * d, x - d, y - d);
      one->setMinimumData(3);
      one->setMaximumData(12);
      one->setOctant(2);
      // The three setters have the same signature, so their member pointers can share one list.
      // The radius of 20 must equal the one given to the run above.
      for (auto set : {&clsGeospatialParameters::setSearchRadiusAlongMajorAxis,
                       &clsGeospatialParameters::setSearchRadiusAlongMinorAxis,
                       &clsGeospatialParameters::setVerticalSearchRadius})
        ((*one).*set)(20);
      // Slot 0 is the placeholder again; the single block has index 1, which is also where its
      // estimate is read.
      const std::vector<bool> block{false, true};
      modGeneralModeling::RawContourMapRequest request{*one, rest, block};
      request.variography = &run.variography;
      // Option and parameter come from the run's settings, because the one-block settings are
      // given no estimation option here.
      request.gslibOption = run.settings.GSLIBEstimationOption();
      request.gslibParameter = run.settings.GSLIBEstimationParameter();
      request.showMessages = false;
      estimationtest::ProgressRecorder progress;
      request.progress = &progress;
      std::vector<double> estimate, variance;
      clsErrorReport errors;
      modGeneralModeling::ProduceRawContourMap(request, estimate, variance, errors);
      ASSERT_EQ(errors.ErrorID(), 0) << errors.ErrorDescription();
      const std::string where = "option " + std::to_string(c.option) + ", sample " + std::to_string(l);
      // Here -1e20 is a mark and not an estimate, so no sample value is subtracted from it. The
      // run has to leave the same sample unestimated.
      if (estimate[1] == -1e20) {
        EXPECT_EQ(run.errors[size_t(l)], -1e20) << where;
        continue;
      }
      EXPECT_NEAR(run.errors[size_t(l)], estimate[1] - run.samples.values[size_t(l)], 1e-9) << where;
    }
  }
}

TEST(CrossValidation, CaptionsRunFromNoneToAllAndExcludedSamplesStayUnestimated) {
  CrossValidationRun run(2, 12, 40);
  // 26 entries are slot 0 and 25 samples. The four arrays run in parallel and have to be cut to
  // the same length.
  run.samples.values.resize(26);
  run.samples.eastings.resize(26);
  run.samples.northings.resize(26);
  run.samples.depths.resize(26);
  run.include.assign(26, true);
  run.include[0] = false;
  // Sample 7 is not evaluated, yet the captions still run to 25 of 25: they count positions, not
  // included samples.
  run.include[7] = false;
  run.Go();
  ASSERT_GE(run.progress.texts.size(), 2u);
  EXPECT_EQ(run.progress.texts.front(), "Evaluating 0 of 25 data points.");
  EXPECT_EQ(run.progress.texts.back(), "Evaluating 25 of 25 data points.");
  EXPECT_EQ(run.errors[7], -1e20);
  // The sample after the excluded one has its own result, so leaving one out does not end the run.
  EXPECT_NE(run.errors[8], -1e20);
}

TEST(CrossValidation, WithoutAWindowOfItsCallerTheRunShowsItsOwnAndClosesIt) {
  estimationtest::OwnWindows windows;
  // Declared after the windows it refers to, so it is destroyed before them.
  estimationtest::OwnWindowsInstalled installed(windows);
  CrossValidationRun run(2, 12, 40);
  // Called directly because Go always passes its own recorder; the null progress is what makes the
  // run open a window.
  modCrossValidation::CalculateCrossValidationValues(
      run.settings, run.variography, false, false, run.samples, run.samples, run.include,
      modCrossValidation::NeighbourPositions(run.samples.Count(), {}), run.errors, run.report, nullptr);
  ASSERT_EQ(run.report.ErrorID(), 0) << run.report.ErrorDescription();
  EXPECT_EQ(windows.made, 1);
  EXPECT_EQ(windows.closed, 1);
  ASSERT_FALSE(windows.updatesOfTheLast.empty());
  const std::string all = std::to_string(run.samples.Count());
  // The count is the window's first text and the stage its second. The last update must already
  // show the full count, before the window closes.
  EXPECT_EQ(windows.updatesOfTheLast.back().text[0], "Evaluating " + all + " of " + all + " data points.");
  EXPECT_EQ(windows.updatesOfTheLast.back().text[1], "Preparing To Interpolate");
}

TEST(CrossValidation, RefusalsAndCancelEndTheRunInTheErrorReport) {
  // One row for each way a run can end early. The first `included` samples are flagged for
  // evaluation, and a number above that of the reference samples has the data enlarged below.
  struct Case {
    const char *what;
    long method;
    int included;
    const char *cancelAt;
    const char *message;
    // Leaves a box the method reads empty.
    std::function<void(CrossValidationRun &)> empty = [](CrossValidationRun &) {};
  } cases[] = {
      {"one included sample", 2, 1, "",
       "Must have more than one included data point to perform cross validation."},
      {"indicator kriging without cutoffs", 4, 80, "",
       "Indicator kriging needs at least one indicator cutoff. Set up the cutoffs and try again."},
      {"no method", 0, 80, "",
       "No interpolation method is chosen for this contaminant. Choose one in the interpolation step and "
       "try again."},
      {"cancel", 2, 300, "Evaluating 0 of 300 data points.", "The cross validation was cancelled."},
      {"empty power", 2, 80, "", "The Power box (Search Neighborhood) is empty. Enter a value and try again.",
       [](CrossValidationRun &r) { r.settings.setInverseDistancePower(-999); }},
      {"empty octant", 3, 80, "",
       "The Octant box (Search Neighborhood) is empty. Enter a value and try again.",
       [](CrossValidationRun &r) { r.settings.setOctant(-999); }},
      {"empty angle of the model", 3, 80, "",
       "The Angle box of the first structure (Correlation Modeling) is empty. Enter a value and try again.",
       [](CrossValidationRun &r) {
         // The model is filled in completely first, so that the angle is the only empty box and
         // the message has to name it.
         r.Model(0.3, 1, 1.2, 30);
         r.variography.Cutoff(0).CorrelationFirst.HorizontalAngle = -999;
       }},
  };
  for (const Case &c : cases) {
    CrossValidationRun run(c.method, 12, 40);
    if (c.included > run.samples.Count()) {
      // More samples than one chunk of the run: copies of the reference samples, shifted.
      std::vector<std::vector<double>> rows;
      // Index k = 80 gives sample 1 again, moved 100 to the east; k = 299 gives sample 60, moved
      // by 300. The whole-number division k / Count is the number of the copy, so it must be done
      // before the conversion to double.
      for (long k = 0; k < c.included; ++k) {
        const long i = k % run.samples.Count() + 1;
        rows.push_back({run.samples.eastings[size_t(i)] + 100.0 * double(k / run.samples.Count()),
                        run.samples.northings[size_t(i)], 0, run.samples.values[size_t(i)]});
      }
      run.samples = estimationtest::MakeSamples(rows);
      run.include.assign(rows.size() + 1, true);
      run.include[0] = false;
    }
    // Flags the first samples only: with one included, include[1] alone is true. This comes after
    // the enlargement, which sizes the flags anew.
    for (size_t i = 1; i < run.include.size(); ++i)
      run.include[i] = static_cast<int>(i) <= c.included;
    run.progress.cancelAt = c.cancelAt;
    c.empty(run);
    // The location set by the caller stays in front, and the run adds its own name behind a
    // backslash.
    run.report.setErrorLocation("Producer");
    run.Go();
    EXPECT_EQ(run.report.ErrorID(), -1) << c.what;
    EXPECT_EQ(run.report.ErrorDescription(), c.message) << c.what;
    EXPECT_EQ(run.report.ErrorLocation(), "Producer\\CalculateCrossValidationValues") << c.what;
    // The cancel comes with the first caption. The errors still have their full length then, and
    // the last sample keeps the mark for no estimate.
    if (*c.cancelAt) {
      EXPECT_EQ(run.errors.back(), -1e20) << "the samples after the cancel are not evaluated";
    }
  }
}

TEST(CrossValidation, ASampleIsLeftOutByItsPositionNotByItsPlace) {
  // A and B share a place: each is estimated from the other, never from itself, by nearest
  // neighbour and by natural neighbour (the place lies inside the hull of the others).
  for (long method : {1L, 5L}) {
    CrossValidationRun run(method, 12, 40);
    run.samples = estimationtest::MakeSamples(
        {{0, 0, 0, 1}, {0, 0, 0, 5}, {30, 0, 0, 100}, {0, 30, 0, 7}, {-30, -30, 0, 3}});
    // Only the two samples at the shared place are evaluated. The other three serve as data and
    // form the triangle around the origin that natural neighbour needs.
    run.include = {false, true, true, false, false, false};
    run.Go();
    ASSERT_EQ(run.report.ErrorID(), 0) << run.report.ErrorDescription();
    // Sample 1 takes the 5 of sample 2, an error of 4. Had it found itself the error would be 0;
    // had both been left out for their place, the nearest data would be the 100 and the 7, each 30
    // away.
    EXPECT_EQ(run.errors[1], 5 - 1) << "method " << method;
    EXPECT_EQ(run.errors[2], 1 - 5) << "method " << method;
  }
}

TEST(CrossValidation, DepthsTakePartOnlyForDataSpreadInDepth) {
  // Sample 3 lies 5 below sample 1; in the plane it stands on sample 1's place.
  struct Case {
    // Flat, sample 3 is at distance 0 from sample 1 and gives 9 - 1 = 8. With depths it is 5 away
    // and sample 2, at distance 1, gives 2 - 1 = 1.
    bool dataInDepth;
    double firstError;
  } cases[] = {{false, 9 - 1}, {true, 2 - 1}};
  for (const Case &c : cases) {
    CrossValidationRun run(1, 12, 40);
    run.samples = estimationtest::MakeSamples({{0, 0, 0, 1}, {1, 0, 0, 2}, {0, 0, 5, 9}});
    run.include = {false, true, true, true};
    // Go fixes the depth flag to false, so the call is written out here.
    modCrossValidation::CalculateCrossValidationValues(
        run.settings, run.variography, false, c.dataInDepth, run.samples, run.samples, run.include,
        modCrossValidation::NeighbourPositions(3, {}), run.errors, run.report, &run.progress);
    ASSERT_EQ(run.report.ErrorID(), 0) << run.report.ErrorDescription();
    EXPECT_EQ(run.errors[1], c.firstError) << "in depth " << c.dataInDepth;
  }
}

TEST(CrossValidation, NaturalNeighbourReproducesALinearSurfaceInsideTheHull) {
  // Sibson interpolation has linear precision: on a plane every sample inside the hull of
  // the others is estimated exactly; the corners fall outside it and stay unestimated.
  CrossValidationRun run(5, 12, 40);
  std::vector<std::vector<double>> plane;
  for (int gx = 0; gx < 6; ++gx)
    for (int gy = 0; gy < 6; ++gy) {
      // The grid is slightly sheared. Its cell sides (10, 0.3) and (0.7, 10) are not at right
      // angles, so the four corners of a cell do not lie on one circle, where the triangulation
      // would be ambiguous.
      const double x = 10.0 * gx + 0.7 * gy, y = 10.0 * gy + 0.3 * gx;
      plane.push_back({x, y, 0, 3 + 0.5 * x - 0.25 * y});
    }
  run.samples = estimationtest::MakeSamples(plane);
  run.include.assign(37, true);
  run.include[0] = false;
  run.Go();
  ASSERT_EQ(run.report.ErrorID(), 0) << run.report.ErrorDescription();
  for (int gx = 0; gx < 6; ++gx)
    for (int gy = 0; gy < 6; ++gy) {
      // Follows the order in which the plane was filled, gy running fastest, plus one for slot 0:
      // gx = 2, gy = 3 is sample 16.
      const size_t k = size_t(gx * 6 + gy + 1);
      // Samples on an edge but not at a corner are checked neither way. Once left out, such a
      // sample lies exactly on the hull line between its neighbours, where rounding can decide
      // whether it counts as inside.
      const bool interior = gx > 0 && gx < 5 && gy > 0 && gy < 5;
      const bool corner = (gx == 0 || gx == 5) && (gy == 0 || gy == 5);
      if (interior) {
        EXPECT_NEAR(run.errors[k], 0, 1e-9) << gx << "," << gy;
      }
      if (corner) {
        EXPECT_EQ(run.errors[k], -1e20) << gx << "," << gy;
      }
    }
}

TEST(CrossValidation, NaturalNeighbourLeavesSamplesBeyondTheGridUnestimatedAsThePointEstimatorDoes) {
  // A plane sampled over 0..50 in both directions; the grid covers 0..30 only, so with the
  // 1% margin a sample beyond 30.3 in either direction gets no estimate.
  CrossValidationRun run(5, 12, 40);
  std::vector<std::vector<double>> plane;
  for (int gx = 0; gx < 6; ++gx)
    for (int gy = 0; gy < 6; ++gy)
      plane.push_back({10.0 * gx, 10.0 * gy, 0, 3 + 0.5 * gx - 0.25 * gy});
  run.samples = estimationtest::MakeSamples(plane);
  run.include.assign(37, true);
  run.include[0] = false;
  // A reference into the run's own settings, so the values set below are those the run reads: 3
  // cells of 10 from 0 cover 0 to 30.
  clsGridDefinition &grid = *run.settings.GridDefinition();
  grid.setXbegin(0);
  grid.setYbegin(0);
  grid.setXSize(10);
  grid.setYSize(10);
  grid.setNumberOfX(3);
  grid.setNumberOfY(3);
  run.Go();
  ASSERT_EQ(run.report.ErrorID(), 0) << run.report.ErrorDescription();
  // Leaves out the outer ring, so every sample checked lies inside the hull of the others and the
  // grid alone decides: gx = 3 is at 30 and is estimated, gx = 4 is at 40 and is not.
  for (int gx = 1; gx < 5; ++gx)
    for (int gy = 1; gy < 5; ++gy) {
      const size_t k = size_t(gx * 6 + gy + 1);
      if (gx <= 3 && gy <= 3)
        EXPECT_NEAR(run.errors[k], 0, 1e-9) << gx << "," << gy;
      else
        EXPECT_EQ(run.errors[k], -1e20) << gx << "," << gy;
    }
  // The point estimator of the files gives no value there either.
  QTemporaryDir folder;
  estimation::SampleArrays others = estimationtest::MakeSamples(plane);
  // A start value that is neither expected result, so both have to be written by the call.
  double estimate = 12345;
  clsErrorReport report;
  // The point (40, 20) lies inside the data but beyond the grid; the second point, (20, 20), is
  // within both and gives 3 + 1 - 0.5 = 3.5.
  modGeneralModeling::CalculateNaturalNeighborValuesAtPoints(others, run.settings, 40, 20, estimate, report,
                                                             folder.path().toStdString());
  EXPECT_EQ(estimate, -1e20);
  modGeneralModeling::CalculateNaturalNeighborValuesAtPoints(others, run.settings, 20, 20, estimate, report,
                                                             folder.path().toStdString());
  EXPECT_NEAR(estimate, 3 + 0.5 * 2 - 0.25 * 2, 1e-9);
}

TEST(CrossValidation, TheDataFileHoldsTheNeighboursOfTheLastSampleEvaluated) {
  CrossValidationRun run(2, 12, 40);
  run.include.back() = false; // the last sample is not evaluated: the one before it is
  QTemporaryDir folder;
  const std::filesystem::path path = folder.path().toStdString();
  modCrossValidation::CalculateCrossValidationValues(
      run.settings, run.variography, false, false, run.samples, run.samples, run.include,
      modCrossValidation::NeighbourPositions(run.samples.Count(), {}), run.errors, run.report, &run.progress,
      &path);
  ASSERT_EQ(run.report.ErrorID(), 0) << run.report.ErrorDescription();
  std::ifstream in(path / "temp.dat");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  // One line for each of the 80 samples except the one left out. The maximum of 12 data does not
  // shorten the file, which holds all the data the search may choose from.
  ASSERT_EQ(lines.size(), 79u);
  // Sample 79 is left out, sample 80 (not evaluated) stays a neighbour.
  const double x80 = run.samples.eastings[80];
  // Six characters of the easting are compared, so the file may write its numbers with other
  // decimals than to_string. The last line being sample 80 also shows that the order of the
  // samples is kept.
  EXPECT_NE(lines.back().find(std::to_string(x80).substr(0, 6)), std::string::npos) << lines.back();
}

TEST(CrossValidationSummaries, MeansAreOverTheEstimatedSamples) {
  // Slot 0 is no sample and enters no mean. In the first row 1 and -3 are left: mean -2 / 2 = -1,
  // absolute 4 / 2 = 2, squared 10 / 2 = 5, one unestimated. With nothing estimated the three
  // means are -1e20 themselves, and without samples the unestimated count is 0.
  struct Case {
    std::vector<double> errors;
    double mean, absolute, squared;
    long unestimated;
  } cases[] = {
      {{0, 1, -1e20, -3}, -1, 2, 5, 1},
      {{0, 2}, 2, 2, 4, 0},
      {{0, -1e20, -1e20}, -1e20, -1e20, -1e20, 2},
      {{0}, -1e20, -1e20, -1e20, 0},
  };
  for (const Case &c : cases) {
    clsCrossValidationInformation info;
    info.CalculateErrorSummaries(c.errors);
    EXPECT_DOUBLE_EQ(info.Mean(), c.mean);
    EXPECT_DOUBLE_EQ(info.AbsoluteMeanError(), c.absolute);
    EXPECT_DOUBLE_EQ(info.MeanSquaredError(), c.squared);
    EXPECT_EQ(info.UnestimatedPoints(), c.unestimated);
  }
}

} // namespace
