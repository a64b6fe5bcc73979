// The producers of the running program: they read the current analyte and the program's
// records, and leave a completed picture's arrays in the program-wide state (the block
// values and include flags of the current analyte, the variances and the variogram arrays
// the draw side reads); a failed picture leaves that state as it was.
#include <gtest/gtest.h>

#include <utility>

#include "main/core/Session.h"
#include "main/core/clsDuplicatesData.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsQueryParameters.h"
#include "main/core/clsSampleDesignParameters.h"
#include "main/core/clsVariographyCutoff.h"
#include "main/core/colGeospatialParameters.h"
#include "main/core/colVariographySets.h"
#include "main/core/modGlobalVariables.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/model/ModellingCore.h"
#include "main/model/PictureProducers.h"
#include "main/model/design/DesignEngines.h"
#include "main/model/producers/ProgramPictureProducers.h"
#include "main/model/producers/SampleDesignEngines.h"
#include "main/project/PriorTables.h"
#include "main/project/ProfessionalJudgmentManagerTable.h"
#include "main/project/modGlobalizedRoutines.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/forms/AppPaths.h"
#include "platform/forms/ScriptedResponder.h"
#include "platform/vbrt/Random.h"
#include "risklib/common/NotAvailable.h"
#include "tests/main/model/ModellingCoreFake.h"
#include "tests/main/model/producers/ProducerTestSupport.h"

using namespace producertest;

namespace {

// Fixture that puts a small synthetic project into the program's session for one test and takes it
// out again afterwards. It keeps the records, analyte data and design it replaces, but not the
// session's settings, so a setting changed by a test outlives it unless the test puts it back.
class ProgramProducers : public ::testing::Test {
protected:
  // The grid is 6 by 5 blocks, 30 in all. Block arrays leave slot 0 unused and count from 1, which
  // is why the tests expect 31 entries.
  ProgramProducers() : f(2, 6, 5) {
    f.Search(12, 1000);
    keptLayers = kova::CurrentSession().Records().layers;
    keptMedia = kova::CurrentSession().Records().mediaData;
    keptDesign = kova::CurrentSession().Records().remedialDesign;
    keptAnalyte = kova::CurrentSession().Analyte();
    kova::CurrentSession().Records().layers = f.layers;
    // The session gets its own media record built from the fixture's, so a test can change the
    // medium through the session while f.media stays as it was. The layers, by contrast, are the
    // fixture's own object, shared by pointer.
    kova::CurrentSession().Records().mediaData = std::make_shared<clsMediaData>(f.media);
    kova::CurrentSession().Records().remedialDesign = std::make_shared<clsRemedialDesign>();
    kova::CurrentSession().Analyte().sampleValues = f.samples.values;
    kova::CurrentSession().Analyte().sampleEastings = f.samples.eastings;
    kova::CurrentSession().Analyte().sampleNorthings = f.samples.northings;
    kova::CurrentSession().Analyte().sampleDepths = f.samples.depths;
    // A marker for an earlier picture. With two entries it cannot be mistaken for a map of 30
    // blocks, so a test that still finds {0, 42} knows the producer wrote nothing here.
    kova::CurrentSession().Analyte().blockValues = {0, 42};
    kova::CurrentSession().ProducedResults() = {};
  }
  // Runs even when an ASSERT ends a test early, so the records and the analyte are put back in
  // every case. The produced results are cleared rather than restored.
  ~ProgramProducers() override {
    kova::CurrentSession().Records().layers = keptLayers;
    kova::CurrentSession().Records().mediaData = keptMedia;
    kova::CurrentSession().Records().remedialDesign = keptDesign;
    kova::CurrentSession().Analyte() = keptAnalyte;
    kova::CurrentSession().ProducedResults() = {};
  }
  PictureFixture f;
  std::shared_ptr<colLayer> keptLayers;
  std::shared_ptr<clsMediaData> keptMedia;
  std::shared_ptr<clsRemedialDesign> keptDesign;
  CurrentAnalyteData keptAnalyte;
  // The responder must be declared before the scope that refers to it: members are built in this
  // order and destroyed in reverse, so the scope ends while the responder still exists.
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
};

TEST_F(ProgramProducers, EstimationMapLeavesItsArraysInTheProgramState) {
  model::CurrentPictureProducers().DevelopEstimationMap(*f.settings, f.variography, false, f.errors);
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
  // 31 is 6 * 5 + 1, the unused slot 0 included. Variances and include flags must have the same
  // length, because all three arrays are read with the same block number.
  ASSERT_EQ(kova::CurrentSession().Analyte().blockValues.size(), 31u);
  EXPECT_EQ(kova::CurrentSession().ProducedResults().blockVariances.size(), 31u);
  EXPECT_EQ(kova::CurrentSession().Analyte().blockIncluded.size(), 31u);
  EXPECT_EQ(kova::CurrentSession().Analyte().plottedValues, f.samples.values);
}

// Producers made for a session krige that session's samples with that session's project
// records and leave the blocks there: the same blocks the program's session gets from the
// same samples and records, and nothing of them in the program's session.
TEST_F(ProgramProducers, ProducersOfASessionEstimateItsSamplesIntoIt) {
  kova::Session own;
  // Copies the pointers, not the layers and media behind them, so both sessions refer to the same
  // record objects. Emptying the program's records further down therefore takes nothing away from
  // this session.
  own.Records() = kova::CurrentSession().Records();
  own.Settings() = kova::CurrentSession().Settings();
  CurrentAnalyteData samples;
  samples.sampleValues = f.samples.values;
  samples.sampleEastings = f.samples.eastings;
  samples.sampleNorthings = f.samples.northings;
  samples.sampleDepths = f.samples.depths;
  own.TakeAnalyte(1, samples, f.samples.Count());
  // While they run, the program's session holds no project records at all.
  const kova::ProjectRecords programRecords = std::exchange(kova::CurrentSession().Records(), {});
  // With the program's records emptied, a producer that reached for them instead of those of the
  // session it was given could not give the map expected below.
  model::ProgramPictureProducers(own).DevelopEstimationMap(*f.settings, f.variography, false, f.errors);
  // Put back before the first ASSERT, which would leave the test body at once, and before the
  // program's own run below, which needs these records.
  kova::CurrentSession().Records() = programRecords;
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
  ASSERT_EQ(own.Analyte().blockValues.size(), 31u);
  EXPECT_EQ(own.ProducedResults().blockVariances.size(), 31u) << "the variances stay with the blocks";
  // The marker from the fixture's constructor is still there and the variances are still empty, so
  // the other session's run left no trace in the program's session.
  EXPECT_EQ(kova::CurrentSession().Analyte().blockValues, (std::vector<double>{0, 42}));
  EXPECT_TRUE(kova::CurrentSession().ProducedResults().blockVariances.empty());

  // A second error record keeps the outcome of the program's run apart from that of the session's
  // run.
  clsErrorReport program;
  model::CurrentPictureProducers().DevelopEstimationMap(*f.settings, f.variography, false, program);
  ASSERT_EQ(program.ErrorID(), 0) << program.ErrorDescription();
  // Exact equality, without a tolerance: both runs do the same arithmetic on the same samples,
  // settings and records, so any difference means that one of them read other input.
  EXPECT_EQ(own.Analyte().blockValues, kova::CurrentSession().Analyte().blockValues);
  EXPECT_EQ(own.Analyte().blockIncluded, kova::CurrentSession().Analyte().blockIncluded);
}

TEST_F(ProgramProducers, FailedPictureKeepsTheProgramState) {
  // An array holding only slot 0 means no samples. The coordinate arrays are shortened with the
  // values so that all four keep the same length.
  kova::CurrentSession().Analyte().sampleValues = {0.0};
  kova::CurrentSession().Analyte().sampleEastings = kova::CurrentSession().Analyte().sampleNorthings =
      kova::CurrentSession().Analyte().sampleDepths = {0.0};
  model::CurrentPictureProducers().DevelopEstimationMap(*f.settings, f.variography, false, f.errors);
  EXPECT_EQ(f.errors.ErrorID(), -1);
  EXPECT_EQ(f.errors.ErrorDescription(), "No data are available for completing the map.");
  EXPECT_EQ(kova::CurrentSession().Analyte().blockValues, (std::vector<double>{0, 42}));
}

// Samples at depth 0 under blocks estimated at 0.5 with a vertical radius of 0.1: the map
// keeps the estimation's note of the samples no block took, for its status line. A failed
// picture keeps it; a picture that estimates nothing clears it.
TEST_F(ProgramProducers, TheNoteOfSamplesTheSearchCouldNotTakeStaysWithThePicture) {
  // The fixture does not keep this setting, so it is restored on the last line of the test. Only
  // EXPECT checks are used in between, because a failing ASSERT would return before that line.
  const bool kept3D = kova::CurrentSession().Settings().dataAre3D;
  kova::CurrentSession().Settings().dataAre3D = true;
  f.settings->setVerticalSearchRadius(0.1);
  const long n = f.samples.Count();
  model::CurrentPictureProducers().DevelopEstimationMap(*f.settings, f.variography, false, f.errors);
  // Leaving every sample unused is not an error: the picture completes, and the note is the only
  // sign of it checked here.
  EXPECT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
  // The sample count appears twice because all samples lie 0.5 from the block depth, beyond the
  // radius of 0.1, so the number not used equals the total.
  const std::string note = "Not used: " + std::to_string(n) + " of " + std::to_string(n) +
                           " samples of layer 1 (beyond the vertical search radius)";
  EXPECT_EQ(kova::CurrentSession().Analyte().estimationNote, note);
  clsErrorReport refused;
  // A major radius of zero makes the next picture fail, which shows that a refused run does not
  // overwrite or clear the note of the picture still on show.
  f.settings->setSearchRadiusAlongMajorAxis(0);
  model::CurrentPictureProducers().DevelopEstimationMap(*f.settings, f.variography, false, refused);
  EXPECT_NE(refused.ErrorID(), 0);
  EXPECT_EQ(kova::CurrentSession().Analyte().estimationNote, note);
  clsErrorReport plotted;
  model::CurrentPictureProducers().DevelopDataPlotMap(plotted);
  EXPECT_EQ(plotted.ErrorID(), 0) << plotted.ErrorDescription();
  EXPECT_EQ(kova::CurrentSession().Analyte().estimationNote, "");
  kova::CurrentSession().Settings().dataAre3D = kept3D;
}

// A cutoff whose major direction takes every azimuth: five lags of 5.
clsVariographyCutoff EveryDirection() {
  clsVariographyCutoff cutoff;
  cutoff.Major.Parameterized = true;
  cutoff.Major.LagNumber = 5;
  cutoff.Major.LagLength = 5;
  // Half the lag length, so neighbouring lags meet without a gap or an overlap: the lag at 5 takes
  // distances from 2.5 to 7.5 and the one at 10 from 7.5 to 12.5.
  cutoff.Major.LagTolerance = 2.5;
  // With 90 degrees to either side the window spans 180 degrees. That covers all azimuths, since a
  // pair of samples has the same line in both directions. The bandwidth of 1e20 then sets no
  // practical limit on the distance from that line.
  cutoff.Major.HorizontalAngleTolerance = 90;
  cutoff.Major.HorizontalBandwidth = 1e20;
  cutoff.Major.ZAngleTolerance = 90;
  cutoff.Major.ZBandwidth = 1e20;
  return cutoff;
}

TEST_F(ProgramProducers, CorrelationPlotFillsTheVariogramArraysByLagDirectionAndCutoff) {
  clsVariographyCutoff cutoff = EveryDirection();
  // The cutoff is input and output: its lag and tolerance fields steer the search for pairs, and
  // the lag values and pair numbers found are written back into it, where the loop below reads
  // them.
  model::CurrentPictureProducers().DevelopCorrelationPlot(0, cutoff, false, false, f.errors);
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
  // The two stores order their indices in opposite ways. The produced results go by cutoff,
  // direction and lag, as in [0][1][k], while the settings go by lag, direction and cutoff, as in
  // [k][1][0]. Swapping them would read another curve.
  const auto &v = kova::CurrentSession().ProducedResults().variograms;
  const long lags = v.counts[0][1];
  // Without this check a plot with no lags would pass, as the loop below would compare nothing.
  // Lags count from 1, like blocks and samples.
  ASSERT_GT(lags, 0);
  EXPECT_EQ(kova::CurrentSession().Settings().variogramPairCounts[1][0], lags);
  for (long k = 1; k <= lags; ++k) {
    EXPECT_EQ(kova::CurrentSession().Settings().variogramLags[std::size_t(k)][1][0],
              v.lagDistances[0][1][std::size_t(k)]);
    EXPECT_EQ(kova::CurrentSession().Settings().variogramValues[std::size_t(k)][1][0],
              cutoff.Major.LagValues(k));
    EXPECT_EQ(kova::CurrentSession().Settings().variogramPairs[std::size_t(k)][1][0],
              cutoff.Major.NumberOfPairs(k));
  }
}

// The autofit of a session's correlation plot fits only the models that session's analyst
// allowed, whatever the program's session allows: the exponential model for one, the Gaussian
// for the other, from the same samples.
TEST_F(ProgramProducers, TheAutofitOfASessionFitsTheModelsItsOwnChoicesAllow) {
  clsVariographyCutoff cutoff = EveryDirection();
  kova::Session own;
  own.Records() = kova::CurrentSession().Records();
  own.Settings() = kova::CurrentSession().Settings();
  own.TakeAnalyte(1, kova::CurrentSession().Analyte(), f.samples.Count());
  // The position of a flag is the structure number of the model it allows: index 2 is the
  // exponential and index 3 the Gaussian, the same numbers that StructureID holds after the fit.
  own.Autofit().ModelFlags = {false, false, true, false};
  const kova::AutofitSettings programChoices = kova::CurrentSession().Autofit();
  kova::CurrentSession().Autofit().ModelFlags = {false, false, false, true};
  // Each run writes its fitted model into the cutoff it is given, so the two runs need separate
  // copies of the same starting cutoff.
  clsVariographyCutoff ofOwn = cutoff, ofProgram = cutoff;
  model::ProgramPictureProducers(own).DevelopCorrelationPlot(0, ofOwn, false, true, f.errors);
  clsErrorReport program;
  model::CurrentPictureProducers().DevelopCorrelationPlot(0, ofProgram, false, true, program);
  // Restored before the ASSERT lines, so that a failed fit cannot leave the Gaussian-only choice
  // to later tests.
  kova::CurrentSession().Autofit() = programChoices;
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
  ASSERT_EQ(program.ErrorID(), 0) << program.ErrorDescription();
  // The two flags differ on purpose: if the session's fit took its choices from the program's
  // session, both results would be 3.
  EXPECT_EQ(ofOwn.CorrelationFirst.StructureID, 2) << "exponential";
  EXPECT_EQ(ofProgram.CorrelationFirst.StructureID, 3) << "Gaussian";
}

// One row of the design table: the design type and medium to run, the error number expected, and
// the plotted values expected when that number is 0.
struct DesignCase {
  const char *name;
  long type, medium;
  long errorId;
  std::vector<double> plotted; // expected plotted values, none when refused
};

TEST_F(ProgramProducers, NewSampleMapByDesignType) {
  kova::CurrentSession().Analyte().sampleValues = {0, 1, 5, 9};
  kova::CurrentSession().Analyte().sampleEastings = {0, 1, 2, 3};
  kova::CurrentSession().Analyte().sampleNorthings = {0, 1, 2, 3};
  kova::CurrentSession().Analyte().sampleDepths = {0, 0, 0, 0};
  // The prior row with indicators tests strictly above this threshold: of the samples 1, 5 and 9
  // only 9 becomes 1, and the sample equal to 5 stays 0. The leading 0 in the arrays is the unused
  // slot.
  kova::CurrentSession().Records().remedialDesign->setProbabilisticThreshold(5);
  const auto keptName = kova::CurrentSession().Settings().customDesignName;
  kova::CurrentSession().Settings().customDesignName = "(New)";
  // Medium 8 marks the contaminant as a prior and 2 does not. The rows for types 20 and 30 hold
  // only while no design engines are installed, so a fixture that installs them has to take them
  // out again.
  const DesignCase cases[] = {
      {"no routine", 17, 2, 0, {0, 1, 5, 9}},
      {"judgmental (New)", 6, 2, 0, {0, 1, 5, 9}},
      {"prior: indicators above the threshold", 2, 8, 0, {0, 0, 0, 1}},
      {"prior, high variance: zeros", 4, 8, 0, {0, 0, 0, 0}},
      {"not built yet", 21, 2, plova::kNotAvailableErrorID, {}},
      {"area of concern, no engines installed", 20, 2, plova::kNotAvailableErrorID, {}},
      {"standard unaligned grid, no engines installed", 30, 2, plova::kNotAvailableErrorID, {}},
  };
  for (const auto &c : cases) {
    kova::CurrentSession().Records().mediaData->setMediaId(c.medium);
    // The markers are set anew on each pass because a successful row overwrites them. The returned
    // count starts at 1 so that its reset to 0 can be seen.
    kova::CurrentSession().Analyte().plottedValues = {0, 42};
    kova::CurrentSession().Analyte().newSampleEastings = {0, 7};
    kova::CurrentSession().Settings().numberOfNewSamples = 12;
    kova::CurrentSession().Settings().numberOfNewSamplesReturned = 1;
    clsErrorReport errors;
    model::CurrentPictureProducers().DevelopNewSampleMap(c.type, 0, errors);
    EXPECT_EQ(errors.ErrorID(), c.errorId) << c.name;
    if (c.errorId != 0) {
      EXPECT_EQ(errors.ErrorDescription(), "This sample design is not available yet.") << c.name;
      EXPECT_EQ(kova::CurrentSession().Analyte().plottedValues, (std::vector<double>{0, 42})) << c.name;
      EXPECT_EQ(kova::CurrentSession().Analyte().newSampleEastings, (std::vector<double>{0, 7})) << c.name;
      // A refused design must leave the plotted values and the new samples alone, so the checks of
      // a completed picture below do not apply.
      continue;
    }
    EXPECT_EQ(kova::CurrentSession().Analyte().plottedValues, c.plotted) << c.name;
    // Only slot 0 remains: these designs place no new samples, and the 7 of the marker must be
    // gone.
    EXPECT_EQ(kova::CurrentSession().Analyte().newSampleEastings, std::vector<double>{0}) << c.name;
    EXPECT_EQ(kova::CurrentSession().Settings().numberOfNewSamplesReturned, 0) << c.name;
    EXPECT_EQ(kova::CurrentSession().Settings().numberOfNewSamples, 12)
        << c.name << ": the requested number stays as the analyst typed it";
  }
  kova::CurrentSession().Settings().customDesignName = keptName;
}

TEST_F(ProgramProducers, ResultsOfAClosedProjectAreGoneAfterTheSessionReset) {
  model::CurrentPictureProducers().DevelopEstimationMap(*f.settings, f.variography, false, f.errors);
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
  auto &held = kova::CurrentSession().ProducedResults();
  // Filled by hand so that every array checked after the reset, whichever picture would normally
  // produce it, belongs to a session that held results.
  held.dataScreenFlags = {false, true};
  held.variograms.counts.assign(1, std::vector<long>(3, 2));
  ASSERT_FALSE(held.blockVariances.empty());
  modMiscellaneousCode::ResetSession();
  // Fetched again after the reset instead of going on with the earlier reference, which is not
  // relied on to outlive it.
  const auto &next = kova::CurrentSession().ProducedResults();
  EXPECT_TRUE(next.blockVariances.empty());
  EXPECT_TRUE(next.blockEstimates.empty());
  EXPECT_TRUE(next.dataScreenFlags.empty());
  EXPECT_TRUE(next.variograms.counts.empty());
}

// The area-of-concern design of the running program: the contaminant's grid and model, the
// number of new samples the analyst asked for, and the winner's count left for the report.
// The design engines are installed as start-up installs them.
class ProgramAreaOfConcern : public ProgramProducers {
protected:
  ProgramAreaOfConcern() {
    // Taken before the installation on the next line, since afterwards the current engines would
    // already be the new ones and the destructor could not bring the former ones back.
    keptEngines = &producers::CurrentSampleDesignEngines();
    design::InstallSampleDesignEngines();
    keptSettings = kova::CurrentSession().Records().geospatialParameters;
    keptSets = kova::CurrentSession().Records().variographySets;
    keptAOC = kova::CurrentSession().Records().aocSampleDesignParameters;
    keptChemical = kova::CurrentSession().CurrentContaminant();
    keptCount = kova::CurrentSession().Contaminants().count;
    keptRequested = kova::CurrentSession().Settings().numberOfNewSamples;
    keptReturned = kova::CurrentSession().Settings().numberOfNewSamplesReturned;
    // The call installs the fake and returns the core it replaces. The fake is a member of this
    // fixture, so the destructor has to take it out before the member is destroyed.
    keptCore = model::SetModellingCore(&core);
    f.Search(4, 100);
    f.settings->setInverseDistancePower(2);
    kova::CurrentSession().Records().geospatialParameters = std::make_shared<colGeospatialParameters>();
    // The key "1" matches contaminant number 1 made current below: grid settings and variography
    // set are stored under the same number.
    kova::CurrentSession().Records().geospatialParameters->Add("1", f.settings);
    kova::CurrentSession().Records().variographySets = std::make_shared<colVariographySets>();
    // A copy of the fixture's variography, so a derived fixture can change the model in the
    // session's set without touching f.variography.
    kova::CurrentSession().Records().variographySets->Add("1",
                                                          std::make_shared<clsVariographySet>(f.variography));
    kova::CurrentSession().Records().aocSampleDesignParameters =
        std::make_shared<clsAOCSampleDesignParameters>();
    kova::CurrentSession().Records().aocSampleDesignParameters->setNumberOfSimulations(4);
    kova::CurrentSession().SetCurrentContaminant(1);
    kova::CurrentSession().Contaminants().count = 1;
    // The goal lies between the two groups of samples: 20, 18 and 16 in the hot spot are above it
    // and the four samples of 1 are below, so some blocks call for cleaning and others do not.
    core.goal = 6;
    kova::CurrentSession().Records().remedialDesign->setDecisionFrameworkScale(1);
    // A hot spot in the south-west corner of a low field of 6 by 5 blocks.
    const estimation::SampleArrays hot = estimationtest::MakeSamples({{0.5, 0.5, 0, 20},
                                                                      {1.5, 0.5, 0, 18},
                                                                      {0.5, 1.5, 0, 16},
                                                                      {5.5, 4.5, 0, 1},
                                                                      {5.5, 0.5, 0, 1},
                                                                      {0.5, 4.5, 0, 1},
                                                                      {3.5, 2.5, 0, 1}});
    kova::CurrentSession().Analyte().sampleValues = hot.values;
    kova::CurrentSession().Analyte().sampleEastings = hot.eastings;
    kova::CurrentSession().Analyte().sampleNorthings = hot.northings;
    kova::CurrentSession().Analyte().sampleDepths = hot.depths;
  }
  // Runs before the base destructor, so each level puts back what it replaced, in reverse order.
  // Unlike the base, this level also restores the two counts of new samples that its tests change.
  ~ProgramAreaOfConcern() override {
    producers::SetSampleDesignEngines(keptEngines);
    model::SetModellingCore(keptCore);
    kova::CurrentSession().Records().geospatialParameters = keptSettings;
    kova::CurrentSession().Records().variographySets = keptSets;
    kova::CurrentSession().Records().aocSampleDesignParameters = keptAOC;
    kova::CurrentSession().SetCurrentContaminant(keptChemical);
    kova::CurrentSession().Contaminants().count = keptCount;
    kova::CurrentSession().Settings().numberOfNewSamples = keptRequested;
    kova::CurrentSession().Settings().numberOfNewSamplesReturned = keptReturned;
  }
  ModellingCoreFake core;
  model::ModellingCore *keptCore = nullptr;
  producers::SampleDesignEngines *keptEngines = nullptr;
  std::shared_ptr<colGeospatialParameters> keptSettings;
  std::shared_ptr<colVariographySets> keptSets;
  std::shared_ptr<clsAOCSampleDesignParameters> keptAOC;
  long keptChemical = 0, keptCount = 0, keptRequested = 0, keptReturned = 0;
};

TEST_F(ProgramAreaOfConcern, DesignPlacesTheRequestedNumberOfSamplesAndKeepsTheWinner) {
  kova::CurrentSession().Settings().numberOfNewSamples = 2;
  kova::CurrentSession().Settings().numberOfNewSamplesReturned = 0;
  // A negative argument seeds the generator from that number, so the random placement and
  // simulations repeat from run to run.
  vbrt::Rnd(-3.0f);
  model::CurrentPictureProducers().DevelopNewSampleMap(20, 0, f.errors);
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
  EXPECT_EQ(kova::CurrentSession().Analyte().newSampleEastings.size(), 3u) << "two new samples";
  EXPECT_EQ(kova::CurrentSession().Settings().numberOfNewSamples, 2);
  EXPECT_EQ(kova::CurrentSession().Settings().numberOfNewSamplesReturned, 2);
  // Counts the blocks flagged -1, to be cleaned, in the picture left in the session. The winning
  // metric must equal it, which ties the figure for the report to the map shown rather than to
  // another candidate.
  long cleaned = 0;
  for (std::size_t b = 1; b < kova::CurrentSession().Analyte().blockValues.size(); ++b)
    cleaned += kova::CurrentSession().Analyte().blockValues[b] == -1;
  EXPECT_EQ(kova::CurrentSession().Records().aocSampleDesignParameters->WinningMetric(), double(cleaned));
}

TEST_F(ProgramAreaOfConcern, EmptyNumberOfSamplesIsRefused) {
  // -999 stands for a number not entered. The setup is otherwise that of the successful design
  // above, so the missing number alone causes the refusal, and both the marker and the -999 must
  // survive it.
  kova::CurrentSession().Settings().numberOfNewSamples = -999;
  kova::CurrentSession().Analyte().newSampleEastings = {0, 7};
  model::CurrentPictureProducers().DevelopNewSampleMap(20, 0, f.errors);
  EXPECT_EQ(f.errors.ErrorID(), -1);
  EXPECT_EQ(f.errors.ErrorDescription(), "Enter the number of new samples of the design and try again.");
  EXPECT_EQ(kova::CurrentSession().Analyte().newSampleEastings, (std::vector<double>{0, 7}));
  EXPECT_EQ(kova::CurrentSession().Settings().numberOfNewSamples, -999);
}

// A prior of the program over the same grid: the probability rises from 0.2 in the west to
// 0.7 in the east, with a variance of 0.04 that samples can move; the current samples are the ones the
// dispatcher retrieved, the supporting contaminant's when the prior has one.
class ProgramPrior : public ProgramAreaOfConcern {
protected:
  ProgramPrior() {
    keptDb = kova::CurrentSession().ProjectDatabase();
    keptNames = kova::CurrentSession().Contaminants().names;
    // The file is named after the running test, so each test with this fixture works on a database
    // of its own.
    kova::CurrentSession().TakeProjectDatabase(dao::DBEngine().CreateDatabase(
        forms::AppPaths::programFolderU8() + "/program" +
        ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".kvd"));
    std::vector<double> probabilities{0.0}, variances{0.0};
    for (long b = 1; b <= 30; ++b) {
      // The remainder is the column, counted from 0: block 1 gets 0.2, block 6 gets 0.7 and block
      // 7 starts the next row at 0.2. Columns 5 and 6 exceed 0.5, which over five rows makes ten
      // blocks.
      probabilities.push_back(0.2 + 0.1 * double((b - 1) % 6));
      variances.push_back(0.04);
    }
    bool ok = false;
    modDatabaseOperations::SavePriorStorage(*kova::CurrentSession().ProjectDatabase(), "Prior", ok,
                                            probabilities, variances, {6, 5, 1});
    // The name at index 1 belongs to the current contaminant and equals the name the prior was
    // stored under, which links the two.
    kova::CurrentSession().Contaminants().names = {"", "Prior"};
    kova::CurrentSession().Records().mediaData->setMediaId(8);
    clsVariographyCutoff &model = kova::CurrentSession().Records().variographySets->Item("1")->Cutoff(0);
    // Nugget and contribution add up to 0.25, the largest variance a 0 or 1 indicator can have.
    // The major and minor ranges are equal, so the angle has no effect.
    model.Nugget = 0.05;
    model.CorrelationFirst.StructureID = 1;
    model.CorrelationFirst.Contribution = 0.2;
    model.CorrelationFirst.MajorRange = 4;
    model.CorrelationFirst.MinorRange = 4;
    model.CorrelationFirst.HorizontalAngle = 0;
    kova::CurrentSession().Records().remedialDesign->setProbabilisticThreshold(10);
    // For a prior the goal is a probability, not a concentration, so it replaces the 6 of the base
    // fixture. The threshold of 10 above applies to the supporting samples instead, turning them
    // into indicators.
    core.goal = 0.5;
  }
  ~ProgramPrior() override {
    // The test's database is closed while the session still holds it; only then does the session
    // get its former one back.
    kova::CurrentSession().ProjectDatabase()->Close();
    kova::CurrentSession().TakeProjectDatabase(keptDb);
    kova::CurrentSession().Contaminants().names = keptNames;
  }
  std::shared_ptr<dao::Database> keptDb;
  std::vector<std::string> keptNames;
};

TEST_F(ProgramPrior, TheRemedialMapOfAPriorUpdatesItWithTheCurrentSupportingSamples) {
  model::CurrentPictureProducers().DevelopRemedialMap(1, 2, f.errors);
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
  // The hot samples exceed the threshold 10; the others do not.
  EXPECT_EQ(kova::CurrentSession().Analyte().plottedValues, (std::vector<double>{0, 1, 1, 1, 0, 0, 0, 0}));
  long cleaned = 0;
  for (std::size_t b = 1; b < kova::CurrentSession().Analyte().blockValues.size(); ++b)
    cleaned += kova::CurrentSession().Analyte().blockValues[b] == -1;
  // The count kept in the design record must agree with the flags on the map. The check that it
  // exceeds 0 rules out agreement on an empty result.
  EXPECT_EQ(kova::CurrentSession().Records().remedialDesign->NumberOfBlocksToClean(), cleaned);
  EXPECT_GT(cleaned, 0);
}

// Without a supporting contaminant the samples left by an earlier picture take no part: the
// design starts from the stored prior alone and leaves none to show.
TEST_F(ProgramPrior, TheDesignOfAPriorWithoutSupportStartsFromItsStoredProbabilities) {
  kova::CurrentSession().Settings().numberOfNewSamples = 1;
  vbrt::Rnd(-3.0f);
  model::CurrentPictureProducers().DevelopNewSampleMap(20, 0, f.errors);
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
  ASSERT_EQ(kova::CurrentSession().Analyte().newSampleEastings.size(), 2u);
  // Minimising: the new sample lies at a clean block (probability at most 0.5) next to those to clean.
  const double x = kova::CurrentSession().Analyte().newSampleEastings[1];
  // Blocks are 1 wide, so eastings from 2 up to 4 are columns 3 and 4, with stored probabilities
  // of 0.4 and 0.5. These are the clean blocks nearest to column 5, where cleaning starts.
  EXPECT_GE(x, 2);
  EXPECT_LT(x, 4);
  EXPECT_LT(kova::CurrentSession().Records().aocSampleDesignParameters->WinningMetric(), 10)
      << "the ten blocks above 0.5 were the baseline";
  // The base fixture left seven samples in the session; a single slot 0 shows that they were
  // dropped and not used as support.
  EXPECT_EQ(kova::CurrentSession().Analyte().sampleValues, std::vector<double>{0.0})
      << "no samples of the earlier picture";
  EXPECT_EQ(kova::CurrentSession().Analyte().plottedValues, std::vector<double>{0.0});
}

TEST_F(ProgramProducers, SigmaMapLeavesTheCountOfItsLinkedSamplesForThePicture) {
  // The fixture does not keep the database, the duplicates or the query parameters, so this test
  // saves and restores them itself.
  const auto keptDb = kova::CurrentSession().ProjectDatabase();
  const auto keptDuplicates = kova::CurrentSession().Records().duplicatesData;
  const auto keptQuery = kova::CurrentSession().Records().queryParameters;
  kova::CurrentSession().TakeProjectDatabase(
      dao::DBEngine().CreateDatabase(forms::AppPaths::programFolderU8() + "/sigma.kvd"));
  kova::CurrentSession().Records().duplicatesData = std::make_shared<clsDuplicatesData>();
  kova::CurrentSession().Records().queryParameters = std::make_shared<clsQueryParameters>();
  bool ok = false;
  modDatabaseOperations::CreateProfessionalJudgmentManagerTable(*kova::CurrentSession().ProjectDatabase(),
                                                                ok);
  kova::CurrentSession().ProjectDatabase()->Execute(
      "INSERT INTO [Professional Judgment Manager] (Name, Threshold, EastingMinimum, "
      "EastingMaximum, NorthingMinimum, NorthingMaximum, EastingBlockResolution, "
      "NorthingBlockResolution, [Layer Design]) VALUES ('Prior', 0.5, 0, 6, 0, 5, 2, 1, 'Surface')");
  // The storage has to match the grid of the row inserted above: two blocks east, one north and
  // one layer, hence two probabilities and two variances after slot 0.
  modDatabaseOperations::SavePriorStorage(*kova::CurrentSession().ProjectDatabase(), "Prior", ok,
                                          {0, 0.2, 0.4}, {0, 0.01, 0.02}, {2, 1, 1});
  ASSERT_TRUE(ok);
  // A stale count, so the 0 expected at the end can only come from the producer writing it.
  kova::CurrentSession().Settings().numberOfBayesianSamples = 5;
  model::CurrentPictureProducers().DevelopAPriorSigmaMap("Prior", 0, 0.5, f.errors);
  // Count and values are copied out first, so the session can be restored before the checks, where
  // a failing ASSERT would end the test.
  const long count = kova::CurrentSession().Settings().numberOfBayesianSamples;
  const auto values = kova::CurrentSession().Analyte().sampleValues;
  kova::CurrentSession().ProjectDatabase()->Close();
  kova::CurrentSession().TakeProjectDatabase(keptDb);
  kova::CurrentSession().Records().duplicatesData = keptDuplicates;
  kova::CurrentSession().Records().queryParameters = keptQuery;
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
  EXPECT_EQ(count, 0) << "a prior without linked hard data shows no sample";
  EXPECT_EQ(values, std::vector<double>{0.0});
}

} // namespace
