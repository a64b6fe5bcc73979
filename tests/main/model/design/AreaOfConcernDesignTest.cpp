// The area-of-concern design: its rings, the domain around the blocks to clean against a
// direct search, the refusals with their messages, and a design whose new samples reduce
// the blocks to clean, with the winner's flags and samples left for the picture.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <tuple>

#include "main/core/Session.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/modGlobalVariables.h"
#include "main/model/ProgressWindows.h"
#include "main/model/design/AreaOfConcernDesign.h"
#include "main/model/estimation/ProduceRawContourMap.h"
#include "main/model/modGeneralModeling.h"
#include "main/model/producers/ProducerContract.h"
#include "platform/forms/ScriptedResponder.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/Random.h"
#include "risklib/common/NotAvailable.h"
#include "tests/main/model/ModellingCoreFake.h"
#include "tests/main/model/producers/ProducerTestSupport.h"
#include "tests/main/model/producers/RiskServicesFakes.h"

using namespace producertest;

namespace {

struct RingCase {
  long nx, ny;
  std::vector<long> radii;
};

TEST(AreaOfConcernRings, RadiiByGridSize) {
  const RingCase cases[] = {{50, 40, {5, 10, 15, 20, 25}},
                            {14, 14, {1, 2, 3, 4, 5, 6}},
                            {3, 2, {1, 2}},
                            {1, 1, {}},
                            {23, 5, {2, 4, 6, 8, 10, 12}}};
  for (const auto &c : cases)
    EXPECT_EQ(modGeneralModeling::AreaOfConcernRings(c.nx, c.ny), c.radii) << c.nx << " x " << c.ny;
}

TEST(SimulationDomain, MarksTheBoxAroundEverySeedBlockAsADirectSearchDoes) {
  const long nx = 9, ny = 7, layers = 3;
  std::mt19937 rng(11);
  std::vector<double> flags{0.0};
  for (long b = 1; b <= nx * ny * layers; ++b)
    flags.push_back(rng() % 9 == 0 ? -1 : (rng() % 5 == 0 ? -1e20 : 0));
  for (long radius : {0L, 1L, 2L, 4L}) {
    std::vector<bool> domain;
    const long count = modGeneralModeling::ExpandSimulationDomain(flags, -1, nx, ny, layers, radius, domain);
    long expectedCount = 0;
    for (long b = 1; b <= nx * ny * layers; ++b) {
      const long c = (b - 1) % nx, r = (b - 1) / nx % ny, l = (b - 1) / (nx * ny);
      bool near = false;
      for (long s = 1; s <= nx * ny * layers && !near; ++s) {
        const long sc = (s - 1) % nx, sr = (s - 1) / nx % ny, sl = (s - 1) / (nx * ny);
        near = flags[std::size_t(s)] == -1 && std::abs(sc - c) <= radius && std::abs(sr - r) <= radius &&
               std::abs(sl - l) <= radius;
      }
      EXPECT_EQ(domain[std::size_t(b)], near) << "radius " << radius << " block " << b;
      expectedCount += near;
    }
    EXPECT_EQ(count, expectedCount) << radius;
  }
}

TEST(PercentFormat, TwoDecimalsAndAPercentSign) {
  EXPECT_EQ(vbrt::Format(0.25, "Percent"), "25.00%");
}

class AreaOfConcern : public ::testing::Test {
protected:
  AreaOfConcern() : f(2, 12, 10) {
    // A hot spot in the south-west corner of an otherwise low field.
    f.samples = estimationtest::MakeSamples({{0.5, 0.5, 0, 20},
                                             {1.5, 0.5, 0, 18},
                                             {0.5, 1.5, 0, 16},
                                             {6.5, 5.5, 0, 1},
                                             {11.5, 0.5, 0, 1},
                                             {11.5, 9.5, 0, 1},
                                             {0.5, 9.5, 0, 1},
                                             {5.5, 0.5, 0, 2},
                                             {0.5, 5.5, 0, 2}});
    f.layers->SiteBoundary()->setEastingMaximum(12);
    f.layers->SiteBoundary()->setNorthingMaximum(10);
    f.Search(4, 100);
    f.settings->setInverseDistancePower(2);
    design.setDecisionFrameworkScale(1);
    request.contaminantNumber = 1;
    request.numberOfContaminants = 1;
    request.requiredSamples = 3;
    request.simulations = 6;
    results = EarlierPicture();
    keptDesign = kova::CurrentSession().Records().remedialDesign;
    kova::CurrentSession().Records().remedialDesign = std::make_shared<clsRemedialDesign>();
  }
  ~AreaOfConcern() override { kova::CurrentSession().Records().remedialDesign = keptDesign; }
  void Run(double goal) {
    core.goal = goal;
    design.setTheDecisionGoal(goal);
    modGeneralModeling::OptimizeAreaOfConcernSampleDesign(f.Inputs(), request, core, design, results, metric,
                                                          f.errors);
  }

  PictureFixture f;
  clsRemedialDesign design;
  std::shared_ptr<clsRemedialDesign> keptDesign;
  ModellingCoreFake core;
  modGeneralModeling::AreaOfConcernRequest request;
  producers::PictureResults results;
  double metric = 0;
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
};

TEST_F(AreaOfConcern, NothingToCleanIsRefused) {
  Run(100);
  EXPECT_EQ(f.errors.ErrorID(), -1);
  EXPECT_EQ(
      responder.promptTexts(),
      QStringList{"No remedation is required at this moment. Therefore, sample optimization to contain the "
                  "area of concern is not possible."});
  ExpectUnchanged(results);
}

TEST_F(AreaOfConcern, NewSamplesAtCleanBlocksNextToTheHotSpotReduceTheBlocksToClean) {
  vbrt::Rnd(-3.0f);
  Run(6);
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
  ASSERT_EQ(responder.promptTexts().size(), 1);
  const std::string message = responder.promptTexts()[0].toStdString();
  EXPECT_EQ(message.rfind("Baseline number of blocks to clean was ", 0), 0u) << message;
  EXPECT_NE(message.find("% reduction."), std::string::npos) << message;
  // The winner's flags clean exactly the reported number of blocks.
  long cleaned = 0;
  for (std::size_t b = 1; b < results.blockValues.size(); ++b)
    cleaned += results.blockValues[b] == -1;
  EXPECT_EQ(double(cleaned), metric);
  EXPECT_NE(message.find(" to " + std::to_string(cleaned) + ". A "), std::string::npos) << message;
  EXPECT_EQ(results.newSampleEastings.size(), 4u) << "three new samples";
}

// The sample work file at each simulation's caption of the design's progress window.
std::vector<std::string> gDataFileAtSimulation;

// The samples of a sample work file of inverse distance (easting, northing, depth, value).
estimation::SampleArrays SamplesOfTheWorkFile(const std::string &text) {
  std::istringstream lines(text);
  std::vector<std::vector<double>> rows;
  std::vector<double> row(4);
  while (lines >> row[0] >> row[1] >> row[2] >> row[3])
    rows.push_back(row);
  return estimationtest::MakeSamples(rows);
}

// The simulations estimate in process: while they run the work files hold the baseline's,
// and at the end they hold what the last simulation's run through them leaves.
TEST_F(AreaOfConcern, SimulationsLeaveTheWorkFilesToTheLastOnesRunThroughThem) {
  gDataFileAtSimulation.clear();
  estimationtest::ClearWorkFolder();
  const auto previous = model::SetEstimationWindowFactory([]() -> std::unique_ptr<kova::Feedback> {
    return std::make_unique<estimationtest::WorkFileWatch>("Simulation ", gDataFileAtSimulation);
  });
  vbrt::Rnd(-3.0f);
  Run(6);
  model::SetEstimationWindowFactory(previous);
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
  ASSERT_EQ(gDataFileAtSimulation.size(), std::size_t(request.simulations));
  for (const std::string &file : gDataFileAtSimulation)
    EXPECT_EQ(file, gDataFileAtSimulation[0]) << "a simulation wrote the work file";
  EXPECT_EQ(SamplesOfTheWorkFile(gDataFileAtSimulation[0]).Count(), f.samples.Count()) << "the baseline's";

  const auto leftByTheDesign = estimationtest::WorkFolderFiles();
  const estimation::SampleArrays last = SamplesOfTheWorkFile(leftByTheDesign.at("temp.dat"));
  EXPECT_EQ(last.Count(), f.samples.Count() + request.requiredSamples);
  estimationtest::ClearWorkFolder();
  estimationtest::EstimateThroughTheWorkFiles(*f.settings, last);
  EXPECT_EQ(estimationtest::WorkFolderFiles(), leftByTheDesign);
}

// The winner's flags, bit for bit, are those of its new samples (at the baseline estimates of
// their blocks) estimated through the work files and judged block by block.
TEST_F(AreaOfConcern, TheWinnersFlagsAreThoseOfItsSamplesEstimatedThroughTheWorkFiles) {
  vbrt::Rnd(-7.0f);
  Run(6);
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
  const std::vector<double> baseline = estimationtest::EstimateThroughTheWorkFiles(*f.settings, f.samples);
  estimation::SampleArrays working = f.samples;
  for (std::size_t k = 1; k < results.newSampleEastings.size(); ++k) {
    const long column = long(results.newSampleEastings[k]) + 1, row = long(results.newSampleNorthings[k]) + 1;
    working.eastings.push_back(results.newSampleEastings[k]);
    working.northings.push_back(results.newSampleNorthings[k]);
    working.depths.push_back(results.newSampleDepths[k]);
    working.values.push_back(baseline.at(std::size_t(12 * (row - 1) + column)));
  }
  std::vector<bool> included;
  ASSERT_TRUE(
      producers::IncludeBlocksOfGrid(*f.settings->GridDefinition(), *f.layers, included, f.errors, nullptr));
  clsRemedialDesign judged = design;
  std::vector<double> flags;
  bool warned = false;
  modGeneralModeling::CalculateBlockScaleRemediation(
      *f.settings, included, estimationtest::EstimateThroughTheWorkFiles(*f.settings, working), judged, flags,
      false, warned);
  EXPECT_TRUE(estimationtest::BitIdentical(results.blockValues, flags));
  EXPECT_EQ(double(judged.NumberOfBlocksToClean()), metric);
}

// At the sample points: the measured values, their corrected risks, or the benchmark ratios
// or doses of the benchmark or receptor chosen with the decision goal.
TEST_F(AreaOfConcern, TheValuesAtTheSamplePointsFollowTheAnalysis) {
  MultiplyingRisk risk(3);
  FixedEcologicalValues eco;
  request.analysis.contaminantName = "Lead";
  struct Case {
    long analysis, basis;
    double factor;
  } const cases[] = {{1, 1, 1}, {2, 1, 3}, {3, 1, 0.25}, {3, 2, 0.5}, {5, 1, 1}};
  for (const Case &c : cases) {
    request.analysis.selectedAnalysis = c.analysis;
    request.analysis.ecologicalDecisionBasis = c.basis;
    f.errors.Reset();
    vbrt::Rnd(-3.0f);
    Run(6);
    ASSERT_EQ(f.errors.ErrorID(), 0) << c.analysis << ": " << f.errors.ErrorDescription();
    EXPECT_EQ(results.plottedValues, Scaled(f.samples.values, c.factor)) << c.analysis << "/" << c.basis;
  }
  EXPECT_TRUE(risk.correctedAsked);
  EXPECT_EQ(risk.askedContaminant, 1);
  EXPECT_EQ(eco.askedName, "Lead");
  EXPECT_FALSE(eco.asked);
}

// Risk services that cannot work end the design with their reason: never measured values
// where risks or ratios were asked for.
TEST_F(AreaOfConcern, RiskServicesNotAvailableEndTheDesignWithTheirReason) {
  // The human-health risk without an open project says so; a benchmark the ecological
  // library does not give is the design's own refusal.
  const std::tuple<long, long, std::string> cases[] = {
      {2, 91, "The human-health risk needs an open project: none is open."},
      {3, -1, "Unavailable ecological benchmark."}};
  for (const auto &[analysis, id, description] : cases) {
    request.analysis.selectedAnalysis = analysis;
    f.errors.Reset();
    responder.clear();
    vbrt::Rnd(-3.0f);
    Run(6);
    EXPECT_EQ(f.errors.ErrorID(), id) << analysis;
    EXPECT_EQ(f.errors.ErrorDescription(), description);
    ExpectUnchanged(results);
  }
  // The reason travels in the error record; the design itself shows no message.
  EXPECT_EQ(responder.promptTexts(), QStringList{});
}

TEST_F(AreaOfConcern, TooFewBlocksToCleanForTheSamplesIsRefused) {
  request.requiredSamples = 200;
  Run(6);
  EXPECT_EQ(f.errors.ErrorID(), -1);
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_TRUE(responder.promptTexts()[0].startsWith("Only ")) << responder.promptTexts()[0].toStdString();
  ExpectUnchanged(results);
}

TEST_F(AreaOfConcern, SeparatedSamplesThatRunOutOfBlocksEndWithTheMessage) {
  // Every placed sample takes the blocks around it out of the ring: the ring runs out of
  // blocks before the design has its samples, and the draws end with the message.
  request.useSeparation = true;
  request.separation = 2.5;
  request.requiredSamples = 6;
  vbrt::Rnd(-5.0f);
  Run(6);
  EXPECT_EQ(f.errors.ErrorID(), -1);
  EXPECT_EQ(f.errors.ErrorDescription(), "With the given sampling constraints, KOVA is unable to generate 6 "
                                         "samples for simulation. You will need "
                                         "to lower the number of samples, increase the grid density, or "
                                         "reduce relax the sampling constraints such "
                                         "as minimum separation distance. The minimum separation distance "
                                         "keeps new samples that far from the existing samples too, not only "
                                         "from each other.");
  ExpectUnchanged(results);
}

TEST_F(AreaOfConcern, SeparationThatLeavesNoBlockInAnyRingEndsWithTheMinimisingMessage) {
  request.useSeparation = true;
  request.separation = 1000;
  request.requiredSamples = 1;
  Run(6);
  EXPECT_EQ(f.errors.ErrorID(), -1);
  EXPECT_EQ(
      f.errors.ErrorDescription(),
      "Either the minimum separation distance constraint is too large or all grid blocks are in excess of "
      "the "
      "decision criteria (6). KOVA cannot estimate locations where new samples might reduce the area of "
      "concern. The minimum separation distance keeps new samples that far from the existing samples too, "
      "not only from each other.");
  ExpectUnchanged(results);
}

TEST_F(AreaOfConcern, SiteScaleWithoutPostRemediationConcentrationIsRefused) {
  design.setDecisionFrameworkScale(2);
  Run(6);
  EXPECT_EQ(f.errors.ErrorID(), -1);
  EXPECT_EQ(
      f.errors.ErrorDescription(),
      "The site scale decision needs the concentration left in a cleaned block. Enter the post-remediation "
      "concentration of the contaminant and try again.");
  ExpectUnchanged(results);
}

// A site-scale goal below every sample (0.5, the lowest sample 1) with the backfill 1.5 is out
// of reach: the baseline cleans the blocks above 1.5 for the lowest average and tells the
// analyst so once. The simulations judge their own estimates by the same rule and tell nothing:
// the analyst reads that message once and the design's own result after it.
TEST_F(AreaOfConcern, AGoalOutOfReachAtSiteScaleIsToldOnceNotAtEverySimulation) {
  vbrt::Rnd(-3.0f);
  design.setDecisionFrameworkScale(2);
  design.setPostRemediationConcentration(1, 1.5);
  Run(0.5);
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
  const QStringList told = responder.promptTexts();
  ASSERT_EQ(told.size(), 2) << told.join("\n").toStdString();
  EXPECT_TRUE(told[0].startsWith("It is not possible to achieve the decision goal")) << told[0].toStdString();
  EXPECT_TRUE(told[1].startsWith("Baseline number of blocks to clean was ")) << told[1].toStdString();
}

TEST_F(AreaOfConcern, WithoutTheContaminantsGridTheDesignFailsInsteadOfReadingNothing) {
  clsGeospatialParameters noGrid;
  producers::PictureInputs inputs{kova::CurrentSession(), f.samples, *f.layers, f.media, noGrid};
  core.goal = 6;
  modGeneralModeling::OptimizeAreaOfConcernSampleDesign(inputs, request, core, design, results, metric,
                                                        f.errors);
  EXPECT_EQ(f.errors.ErrorID(), 91);
  ExpectUnchanged(results);
}

TEST(AreaOfConcernGrid, OneBlockAcrossIsRefusedWithItsMessage) {
  PictureFixture one(2, 1, 1);
  one.samples = estimationtest::MakeSamples({{0.5, 0.5, 0, 20}, {0.2, 0.2, 0, 18}});
  one.Search(4, 100);
  one.settings->setInverseDistancePower(2);
  ModellingCoreFake core;
  core.goal = 6;
  clsRemedialDesign design;
  design.setTheDecisionGoal(6);
  design.setDecisionFrameworkScale(1);
  modGeneralModeling::AreaOfConcernRequest request;
  request.contaminantNumber = 1;
  request.numberOfContaminants = 1;
  request.requiredSamples = 1;
  auto kept = kova::CurrentSession().Records().remedialDesign;
  kova::CurrentSession().Records().remedialDesign = std::make_shared<clsRemedialDesign>();
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
  producers::PictureResults results = EarlierPicture();
  double metric = 0;
  modGeneralModeling::OptimizeAreaOfConcernSampleDesign(one.Inputs(), request, core, design, results, metric,
                                                        one.errors);
  kova::CurrentSession().Records().remedialDesign = kept;
  EXPECT_EQ(one.errors.ErrorID(), -1);
  EXPECT_EQ(one.errors.ErrorDescription(),
            "The area-of-concern design needs a grid of at least two blocks across.");
  EXPECT_EQ(responder.promptTexts(),
            QStringList{"The area-of-concern design needs a grid of at least two blocks across."});
  ExpectUnchanged(results);
}

} // namespace
