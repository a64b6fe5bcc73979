/*
 * Checks which points and values a candidate location yields for simulated samples, and how such
 * samples are appended to the work file. The fixture installs a fake as the shared estimation
 * driver: it answers with a set value per layer and records the runs and appended lines. Tests
 * therefore look both at the outputs and at what was asked of the driver. Arrays count from 1,
 * with slot 0 as a placeholder.
 */
#include <gtest/gtest.h>

#include "main/core/clsMediaData.h"
#include "main/model/EstimationDriver.h"
#include "main/model/modGeneralModeling.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/main/model/EstimationDriverFake.h"
#include "tests/main/model/ShapeBuilders.h"

namespace {

using Doubles = std::vector<double>;
using Flags = std::vector<bool>;
constexpr double kMissing = -1e20;

class CandidateEstimates : public ::testing::Test {
protected:
  void SetUp() override {
    auto grid = std::make_shared<clsGridDefinition>();
    grid->setNumberOfX(3);
    grid->setNumberOfY(2);
    grid->setXbegin(100);
    grid->setYbegin(200);
    grid->setXSize(10);
    grid->setYSize(10);
    settings.setGridDefinition(grid);
    // Layers 1 and 3 are active and layer 2 is not, so a core through all of them yields two
    // points, at the mid-depths 1 and 5.
    settings.setLayers(shapes::Layers({{0, 2, true}, {2, 4, false}, {4, 6, true}}, 0, 0, 1000, 1000));
    settings.setChosenInterpolationScheme(2);
    driver.estimateOfLayer = {{1, 11}, {2, 0}, {3, 33}};
    // The driver is shared by the whole process and the fixture keeps ownership, so TearDown has
    // to take it out before the fixture is destroyed.
    model::SetEstimationDriver(&driver);
    media.setMediaId(2);
  }
  void TearDown() override { model::SetEstimationDriver(nullptr); }

  // Candidate node column 2, row 1 (centre 115, 205), in the given layer.
  void Run(long kind, bool core, bool locationsOnly, long layer = 1) {
    modGeneralModeling::EstimateValuesAtCandidateLocations(
        media, gridValues, kind, {settings, nullptr, false, true, samples, samples, samples, samples, true},
        {2, 1, layer, core}, Flags(19, true), locationsOnly, {count, e, n, z, v}, errors, nullptr);
  }

  clsGeospatialParameters settings;
  EstimationDriverFake driver;
  clsMediaData media;
  // 3 columns x 2 rows x 3 layers are 18 nodes, plus slot 0. The candidate of Run in layer 1 is
  // node 2.
  Doubles gridValues = Doubles(19, 7.0);
  Doubles samples{0, 1};
  // No valid count, so a test can tell outputs left alone from a count of zero.
  long count = -1;
  Doubles e, n, z, v;
  clsErrorReport errors;
};

TEST_F(CandidateEstimates, OneBlockRunEstimatesTheCandidateBlockInACopyOfItsLayer) {
  Run(1, false, false, 3);
  ASSERT_EQ(driver.runs.size(), 1u);
  const auto &run = driver.runs[0];
  EXPECT_EQ(run.nx, 1);
  EXPECT_EQ(run.ny, 1);
  // Column 2 begins at 100 + 1 x 10 = 110 and row 1 at 200, so the block's centre is the
  // candidate's node (115, 205).
  EXPECT_EQ(run.xBegin, 110);
  EXPECT_EQ(run.yBegin, 200);
  EXPECT_EQ(run.xSize, 10);
  EXPECT_EQ(run.layers, 1);
  EXPECT_EQ(run.zOfLayer1, 4) << "layer 3 copied as layer 1";
  EXPECT_EQ(run.included, (Flags{false, true}));
  EXPECT_EQ(count, 1);
  EXPECT_EQ(e, (Doubles{0, 115}));
  EXPECT_EQ(n, (Doubles{0, 205}));
  EXPECT_EQ(z, (Doubles{0, 5}));
  EXPECT_EQ(v, (Doubles{0, 11})) << "the one-block grid's single layer";
  EXPECT_EQ(settings.Layers()->Item("3")->ZOrder(), 3) << "the contaminant's own layer is untouched";
}

TEST_F(CandidateEstimates, PercentileContaminantStillGetsTheMeanOption) {
  // The percentile option and its 0.9 must not reach the run, which is asked for option 1 with
  // parameter 1.
  settings.setEstimationOption(2);
  settings.setEstimationPercentile(0.9);
  Run(3, false, false);
  ASSERT_EQ(driver.runs.size(), 1u);
  EXPECT_EQ(driver.runs[0].gslibOption, 1);
  EXPECT_EQ(driver.runs[0].gslibParameter, 1.0);
  EXPECT_TRUE(driver.runs[0].writeDataFile);
}

TEST_F(CandidateEstimates, CoreSampleGivesOnePointPerActiveLayerWithItsOwnLayersValue) {
  Run(1, true, false);
  ASSERT_EQ(driver.runs.size(), 1u);
  EXPECT_EQ(driver.runs[0].layers, 3);
  // A core keeps the three layers in one run and switches off the inactive one, instead of copying
  // a single layer.
  EXPECT_EQ(driver.runs[0].included, (Flags{false, true, false, true}));
  EXPECT_EQ(count, 2);
  EXPECT_EQ(z, (Doubles{0, 1, 5}));
  EXPECT_EQ(v, (Doubles{0, 11, 33}));
}

TEST_F(CandidateEstimates, GeobayesianDataTakeTheIndicatorOfTheGridValue) {
  media.setMediaId(8);
  // The grid value decides, without a run: 0.5 still gives 0 and 0.6 gives 1. Both -999 and -1e20
  // drop the point, and the values then stay as they were.
  struct Case {
    double grid;
    long count;
    double value;
  } cases[] = {{0.5, 1, 0}, {0.6, 1, 1}, {-999, 0, 0}, {kMissing, 0, 0}};
  for (const auto &c : cases) {
    gridValues[2] = c.grid;
    v = {0, -5};
    Run(1, false, false);
    EXPECT_EQ(count, c.count) << c.grid;
    const Doubles expected = c.count == 1 ? Doubles{0, c.value} : Doubles{0, -5};
    EXPECT_EQ(v, expected) << c.grid;
  }
  EXPECT_TRUE(driver.runs.empty());
}

TEST_F(CandidateEstimates, CopyNoneAndNaturalNeighbourCasesRunNoEstimate) {
  // Node 2 is the candidate's, so this is the value that kind 14 copies.
  gridValues[2] = -999;
  Run(14, false, false);
  EXPECT_EQ(count, 0) << "copied -999 drops the point";
  gridValues[2] = 4.5;
  Run(14, false, false);
  EXPECT_EQ(v, (Doubles{0, 4.5}));
  // Kind 21 keeps the point whatever the grid holds and gives it the value 0.
  Run(21, false, false);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(v, (Doubles{0, 0}));
  settings.setChosenInterpolationScheme(5);
  Run(1, false, false);
  EXPECT_EQ(v, (Doubles{0, 4.5})) << "natural neighbour keeps the grid's estimate";
  EXPECT_TRUE(driver.runs.empty());
}

TEST_F(CandidateEstimates, LocationsOnlyRunsTheEstimateOnlyForKindsThatNeedIt) {
  v = {0, -5};
  Run(1, false, true);
  EXPECT_TRUE(driver.runs.empty());
  EXPECT_EQ(count, 1);
  EXPECT_EQ(v, (Doubles{0, -5})) << "sized to the count, nothing written";
  // Kind 3 needs its estimate even for locations alone, since a missing estimate removes the
  // point. Kind 1 above kept the point without a run.
  driver.estimateOfLayer[1] = kMissing;
  Run(3, false, true);
  EXPECT_EQ(driver.runs.size(), 1u);
  EXPECT_EQ(count, 0);
}

TEST_F(CandidateEstimates, AFailedRunLeavesTheOutputsAsTheyWere) {
  driver.errorId = -1;
  // Together with the count of -1 this shows that outputs are not written before the run has
  // succeeded.
  e = {0, 1};
  Run(1, false, false);
  EXPECT_EQ(errors.ErrorID(), -1);
  EXPECT_EQ(count, -1);
  EXPECT_EQ(e, (Doubles{0, 1}));
}

TEST_F(CandidateEstimates, SimulatedSamplesAreAppendedAsWorkFileLines) {
  bool appended = false;
  modGeneralModeling::AppendSimulatedSamplesToTemporaryDataFile(
      2, settings, true, false, {0, 10.5, 11}, {0, 20, 21}, {0, 9, 9}, {0, 3.2, -1}, appended, errors);
  EXPECT_TRUE(appended);
  ASSERT_EQ(driver.appended.size(), 2u);
  EXPECT_EQ(driver.appended[0].easting, 10.5);
  EXPECT_EQ(driver.appended[0].vertical, 0) << "no depth: the level two-dimensional runs estimate at";
  EXPECT_EQ(driver.appended[1].value, -1) << "not ordinary kriging: the value itself";
}

TEST_F(CandidateEstimates, LogNormalKrigingAppendsLogarithmsAndRefusesValuesNotAboveZero) {
  settings.setChosenInterpolationScheme(3);
  bool appended = false;
  modGeneralModeling::AppendSimulatedSamplesToTemporaryDataFile(1, settings, true, true, {0, 1}, {0, 2},
                                                                {0, 3}, {0, 1}, appended, errors);
  ASSERT_EQ(driver.appended.size(), 1u);
  // The logarithm of 1 is 0. The depth of 3 is kept here, unlike in the test above, where the
  // level was 0.
  EXPECT_EQ(driver.appended[0].value, 0);
  EXPECT_EQ(driver.appended[0].vertical, 3);
  forms::ScriptedResponder responder;
  // Answers the message boxes while it is in scope, so that the refusals below do not wait for a
  // user.
  forms::ScopedResponder scope(responder);
  // The first sample, 5, is valid, yet nothing of the pair is written: the values have to be
  // checked before the first line is appended. Each bad value gives one prompt.
  for (double bad : {0.0, -2.0}) {
    modGeneralModeling::AppendSimulatedSamplesToTemporaryDataFile(
        2, settings, true, true, {0, 1, 1}, {0, 2, 2}, {0, 3, 3}, {0, 5, bad}, appended, errors);
    EXPECT_FALSE(appended);
  }
  EXPECT_EQ(driver.appended.size(), 1u) << "nothing written";
  EXPECT_EQ(responder.promptTexts().size(), 2);
}

TEST_F(CandidateEstimates, AFailedAppendIsReportedAndNotTakenForAppended) {
  driver.refuseAppend = true;
  // Starts as true, so the call has to clear it when the driver refuses.
  bool appended = true;
  modGeneralModeling::AppendSimulatedSamplesToTemporaryDataFile(1, settings, false, true, {0, 1}, {0, 2},
                                                                {0, 3}, {0, 4}, appended, errors);
  EXPECT_FALSE(appended);
  EXPECT_EQ(errors.ErrorID(), 75);
}

} // namespace
