// The new-sample picture of the running program for each design type built here: it places
// samples from the program's records, and hostile settings end with a message and leave
// the program's picture and requested number as they were.
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "main/core/ProjectRecords.h"
#include "main/core/Session.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsMorvelEllipGridParameters.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/clsSampleDesignParameters.h"
#include "main/core/colGeospatialParameters.h"
#include "main/core/modGlobalVariables.h"
#include "main/model/PictureProducers.h"
#include "main/model/design/DesignEngines.h"
#include "main/model/producers/ProgramPictureProducers.h"
#include "tests/main/model/ModellingCoreFake.h"
#include "tests/main/model/ShapeBuilders.h"
#include "tests/main/model/design/DesignTestSupport.h"

using namespace designtest;

namespace {

// The program's session is one shared object, so the fixture swaps its own records in before a
// test and hands the earlier ones back afterwards. A test calls Run, which plants marker values
// and starts the design, then reads the placed samples and counts from the session.
class DesignDispatch : public ::testing::Test {
protected:
  // One layer from 0 to 2 over a grid of 10 by 10 blocks of size 10, so the site is 100 by 100 and
  // holds 100 blocks.
  DesignDispatch() : f({{0, 2, true}}, 10, 10, 10, 100) {
    // The call hands back the core that was installed before; the destructor needs it.
    keptCore = model::SetModellingCore(&core);
    core.goal = 5;
    f.EstimateByNearestNeighbour();
    design::InstallSampleDesignEngines();
    // Copies of the shared pointers keep the earlier records alive while the test's own stand in
    // for them. The order must match the tuple's declaration and the std::tie in the destructor,
    // because the assignment goes by position.
    kept = {kova::CurrentSession().Records().layers, kova::CurrentSession().Records().mediaData,
            kova::CurrentSession().Records().remedialDesign,
            kova::CurrentSession().Records().sampleDesignParameters,
            kova::CurrentSession().Records().dataExtent};
    keptSettings = kova::CurrentSession().Records().geospatialParameters;
    keptChemical = kova::CurrentSession().CurrentContaminant();
    // The session shares this layer object with the fixture, so a later change through f.layers,
    // such as switching layer 1 off, reaches the designs. The media data on the next line is a
    // copy and does not follow f.media.
    kova::CurrentSession().Records().layers = f.layers;
    kova::CurrentSession().Records().mediaData = std::make_shared<clsMediaData>(f.media);
    kova::CurrentSession().Records().remedialDesign = std::make_shared<clsRemedialDesign>();
    // The same goal as core.goal above, so the record and the modelling core agree on which values
    // exceed it.
    kova::CurrentSession().Records().remedialDesign->setTheDecisionGoal(5);
    kova::CurrentSession().Records().sampleDesignParameters = std::make_shared<clsSampleDesignParameters>();
    // A seed the designs accept. The hostile cases swap in 0 and INT_MAX, which are refused, and
    // put 11 back afterwards.
    kova::CurrentSession().Records().sampleDesignParameters->setRandomSeed(11);
    kova::CurrentSession().Records().sampleDesignParameters->setTieBreaker(4);
    kova::CurrentSession().Records().sampleDesignParameters->RadialSampleDesign()->setDistance(3);
    // A grid object of its own: the zero-spacing case sets its XSize to 0 and later reads the
    // right size back from f.settings, which must not have changed with it.
    auto standardGrid = std::make_shared<clsGridDefinition>(*f.settings.GridDefinition());
    kova::CurrentSession()
        .Records()
        .sampleDesignParameters->StandardSampleDesignParameters()
        ->setGridDefinition(standardGrid);
    kova::CurrentSession().Records().dataExtent = std::make_shared<clsDataSpatialExtent>();
    // The extent ends at 90 by 80, short of the 100 by 100 site. The difference lets a test tell a
    // design that covers the site from one that stays in the samples' box.
    kova::CurrentSession().Records().dataExtent->setEastingMaximum(90);
    kova::CurrentSession().Records().dataExtent->setNorthingMaximum(80);
    kova::CurrentSession().Records().geospatialParameters = std::make_shared<colGeospatialParameters>();
    // The key is the number of the contaminant made current just below; the two have to change
    // together.
    kova::CurrentSession().Records().geospatialParameters->Add(
        "1", std::make_shared<clsGeospatialParameters>(f.settings));
    kova::CurrentSession().SetCurrentContaminant(1);
    kova::CurrentSession().Settings().numberOfSamplesMethod = 0;
    auto &a = kova::CurrentSession().Analyte();
    // Sample arrays count from 1 and element 0 is a filler, so these are four samples. Against the
    // goal 5, the values 9 and 7 exceed it and 1 and 2 do not.
    a.sampleValues = {0, 9, 1, 7, 2};
    a.sampleEastings = {0, 15, 85, 45, 65};
    a.sampleNorthings = {0, 15, 75, 55, 25};
    a.sampleDepths = {0, 1, 1, 1, 1};
    kova::CurrentSession().ProducedResults() = {};
  }
  // Runs also when an ASSERT ends a test early, so the next test finds the earlier records again.
  // It covers what the constructor replaced; a test that swaps another record has to restore that
  // one itself.
  ~DesignDispatch() override {
    std::tie(kova::CurrentSession().Records().layers, kova::CurrentSession().Records().mediaData,
             kova::CurrentSession().Records().remedialDesign,
             kova::CurrentSession().Records().sampleDesignParameters,
             kova::CurrentSession().Records().dataExtent) = kept;
    kova::CurrentSession().Records().geospatialParameters = keptSettings;
    kova::CurrentSession().SetCurrentContaminant(keptChemical);
    // The fake core is a member and dies right after this body, so the session must stop pointing
    // at it here.
    model::SetModellingCore(keptCore);
    kova::CurrentSession().ProducedResults() = {};
  }
  // Clears the messages and errors of the previous run, then plants values that no successful
  // design here would leave: a returned count of -5, one new sample at easting 7 and one block
  // value of 42. ExpectUnchanged looks for exactly these.
  void Run(long type, long requested) {
    responder.clear();
    errors.Reset();
    kova::CurrentSession().Settings().numberOfNewSamples = requested;
    kova::CurrentSession().Settings().numberOfNewSamplesReturned = -5;
    auto &a = kova::CurrentSession().Analyte();
    a.newSampleEastings = {0, 7};
    a.blockValues = {0, 42};
    model::CurrentPictureProducers().DevelopNewSampleMap(type, 0, errors);
  }
  // Meaningful only after Run, whose markers it compares against. The caller passes the number it
  // gave to Run, since a refused design must leave the requested number alone as well.
  void ExpectUnchanged(const char *name, long requested) {
    const auto &a = kova::CurrentSession().Analyte();
    EXPECT_EQ(a.newSampleEastings, (std::vector<double>{0, 7})) << name;
    EXPECT_EQ(a.blockValues, (std::vector<double>{0, 42})) << name;
    EXPECT_EQ(kova::CurrentSession().Settings().numberOfNewSamples, requested) << name;
    EXPECT_EQ(kova::CurrentSession().Settings().numberOfNewSamplesReturned, -5) << name;
  }

  DesignFixture f;
  ModellingCoreFake core;
  model::ModellingCore *keptCore = nullptr;
  // The order of the types is the order used when the constructor fills the tuple and the
  // destructor unpacks it.
  std::tuple<std::shared_ptr<colLayer>, std::shared_ptr<clsMediaData>, std::shared_ptr<clsRemedialDesign>,
             std::shared_ptr<clsSampleDesignParameters>, std::shared_ptr<clsDataSpatialExtent>>
      kept;
  std::shared_ptr<colGeospatialParameters> keptSettings;
  long keptChemical = 0;
  clsErrorReport errors;
  forms::ScriptedResponder responder;
  // Declared after the responder it refers to, so it is built once the responder exists and is
  // destroyed before it.
  forms::ScopedResponder scope{responder};
};

// Runs the design types one after another on the same session. Since Run plants its markers anew,
// a design that quietly did nothing would show one sample and a returned count of -5 instead of
// passing on its predecessor's result.
TEST_F(DesignDispatch, EveryBuiltDesignPlacesSamplesAndReportsItsReturnedCount) {
  struct Case {
    const char *name;
    long type;
    long points;   // points placed
    long returned; // the count the report shows
  };
  // Points placed and the returned count are separate columns because they can differ: the
  // threshold radial design places 8 points and returns 2, with 6 asked for. The two standard
  // designs take their number from their own grid, 10 by 10 blocks, hence 100.
  const Case cases[] = {
      {"high value", 1, 6, 6},
      {"area of concern boundary", 3, 6, 6},
      {"adaptive fill", 5, 6, 6},
      {"simple random", 7, 6, 6},
      {"simple unaligned grid", 8, 6, 6},
      {"threshold radial", 9, 8, 2},
      {"estimate rank", 14, 6, 6},
      {"uncertainty rank", 15, 6, 6},
      {"simple grid", 19, 6, 6},
      {"standard grid", 29, 100, 100},
      {"standard unaligned grid", 30, 100, 100},
  };
  for (const Case &c : cases) {
    Run(c.type, 6);
    ASSERT_EQ(errors.ErrorID(), 0) << c.name << ": " << errors.ErrorDescription();
    // One is taken off for the filler at index 0.
    EXPECT_EQ(long(kova::CurrentSession().Analyte().newSampleEastings.size()) - 1, c.points) << c.name;
    EXPECT_EQ(kova::CurrentSession().Settings().numberOfNewSamplesReturned, c.returned) << c.name;
    // The requested number is an input: it has to stay 6 even where a design places 8 or 100
    // points.
    EXPECT_EQ(kova::CurrentSession().Settings().numberOfNewSamples, 6) << c.name;
  }
}

// The producers of a second session whose data extent (30 by 20) and seed are its own, while
// the program's session has no data extent: the simple random design draws in the given
// session's extent and leaves its samples there, and the uncertainty rank asks the decision
// goal of that session.
TEST_F(DesignDispatch, TheDesignsReadTheSessionTheyAreGiven) {
  kova::Session &program = kova::CurrentSession();
  kova::Session second;
  // The copied records hold the same shared objects as the program's. That is why the extent and
  // the design parameters are replaced by new objects below; setting values through the copied
  // pointers would change the program's session too.
  second.Records() = program.Records();
  second.Contaminants() = program.Contaminants();
  second.Settings() = program.Settings();
  second.SetCurrentContaminant(1);
  second.TakeAnalyte(1, program.Analyte(), 4);
  second.Records().dataExtent = std::make_shared<clsDataSpatialExtent>();
  second.Records().dataExtent->setEastingMaximum(30);
  second.Records().dataExtent->setNorthingMaximum(20);
  second.Records().sampleDesignParameters = std::make_shared<clsSampleDesignParameters>();
  second.Records().sampleDesignParameters->setRandomSeed(5);
  second.Settings().numberOfNewSamples = 6;
  // Without an extent here, a design that looked in the program's session by mistake could not
  // pass by finding the 90 by 80 box.
  program.Records().dataExtent.reset();
  program.Analyte().newSampleEastings = {0, 7};
  model::ProgramPictureProducers producers(second);

  producers.DevelopNewSampleMap(7, 0, errors);
  ASSERT_EQ(errors.ErrorID(), 0) << errors.ErrorDescription();
  const CurrentAnalyteData &placed = second.Analyte();
  // Six samples and the filler at index 0.
  ASSERT_EQ(placed.newSampleEastings.size(), 7u);
  for (std::size_t k = 1; k < placed.newSampleEastings.size(); ++k) {
    // The limits are those of the second session's extent. Draws over the program's former 90 by
    // 80 box would be expected to break them soon.
    EXPECT_LE(placed.newSampleEastings[k], 30) << k;
    EXPECT_LE(placed.newSampleNorthings[k], 20) << k;
  }
  EXPECT_EQ(second.Settings().numberOfNewSamplesReturned, 6);
  EXPECT_EQ(program.Analyte().newSampleEastings, (std::vector<double>{0, 7})) << "the program's is untouched";

  producers.DevelopNewSampleMap(15, 0, errors);
  ASSERT_EQ(errors.ErrorID(), 0) << errors.ErrorDescription();
  // Stops the test before back() is called on an empty list, which would be undefined.
  ASSERT_FALSE(core.goalSessions.empty());
  // Comparing addresses tells the two sessions apart although much of their content is the same.
  EXPECT_EQ(core.goalSessions.back(), &second);
}

// The samples' box is 90 by 80 inside a site boundary of 100 by 100. The random, grid and
// hot-spot designs cover the boundary the new-sample map is drawn on, the far strip beyond the
// samples included, whether the boundary follows the samples or the analyst set it.
TEST_F(DesignDispatch, TheGridAndRandomDesignsCoverTheSiteBoundaryFollowedOrSet) {
  kova::ProjectRecords &records = kova::CurrentSession().Records();
  // The fixture does not keep the site boundary, the hot-spot grid or the follow flag, so this
  // test saves them and puts them back at its end.
  const auto keptSite = records.siteBoundaries;
  const auto keptGrid = records.elipGrid;
  const bool keptFollows = records.siteBoundaryFollowsTheSamples;
  records.siteBoundaries = std::make_shared<clsDataSpatialExtent>();
  records.siteBoundaries->setEastingMaximum(100);
  records.siteBoundaries->setNorthingMaximum(100);
  records.elipGrid = std::make_shared<clsElipGrid>();
  records.elipGrid->SetToClearedValues();
  records.elipGrid->UnitsXY = records.elipGrid->UnitsAxis = records.elipGrid->UnitsArea = 0;
  records.elipGrid->GridType = 1;
  records.elipGrid->XLength = 20;
  records.elipGrid->Angle = 0;
  records.elipGrid->Shape = 1;
  records.elipGrid->AxisLength = 10;
  // Agrees with the axis above: a circle of radius 10 has the area pi times 100, about 314.16.
  records.elipGrid->HotSpotArea = 314.16;
  records.elipGrid->GridDef = records.elipGrid->HotSpotDef = true;
  const std::pair<const char *, long> designs[] = {
      {"simple random", 7}, {"simple grid", 19}, {"simple unaligned grid", 8}, {"hot spot probability", 12}};
  for (const bool follows : {true, false})
    for (const auto &[name, type] : designs) {
      records.siteBoundaryFollowsTheSamples = follows;
      // A large number makes the strip check below dependable for random draws. The strip is 10000
      // - 96 * 86 = 1744 of the site's 10000, so about 52 of 300 evenly spread points fall in it.
      Run(type, 300);
      ASSERT_EQ(errors.ErrorID(), 0) << name << ": " << errors.ErrorDescription();
      const auto &a = kova::CurrentSession().Analyte();
      ASSERT_GT(a.newSampleEastings.size(), 1u) << name;
      long inTheFarStrip = 0;
      for (std::size_t k = 1; k < a.newSampleEastings.size(); ++k) {
        const double x = a.newSampleEastings[k], y = a.newSampleNorthings[k];
        EXPECT_TRUE(x >= 0 && x <= 100 && y >= 0 && y <= 100) << name << " " << x << "," << y;
        // The samples' box ends at 90 and 80, so a point counted here lies at least 6 beyond it to
        // the east or north. A point in the corner, beyond both limits, counts once.
        inTheFarStrip += x > 96 || y > 86 ? 1 : 0;
      }
      EXPECT_GT(inTheFarStrip, 0) << name << (follows ? ": the boundary followed" : ": the boundary set");
    }
  records.siteBoundaries = keptSite;
  records.elipGrid = keptGrid;
  records.siteBoundaryFollowsTheSamples = keptFollows;
}

// Ten samples along northing 50, from easting 10 to 100: their own box has no height, and the
// site boundary that follows them is framed square, 45 across the line on each side (10 to 100
// by 5 to 95). The simple random and simple grid designs spread their samples over that square,
// whether the boundary follows the samples, was applied by the analyst with the same numbers,
// or is the flat boundary an older project stored (framed square as the samples are).
TEST_F(DesignDispatch, ASampleLineGetsItsDesignsOverTheSquareSiteBoundary) {
  kova::ProjectRecords &records = kova::CurrentSession().Records();
  const auto keptSite = records.siteBoundaries;
  const bool keptFollows = records.siteBoundaryFollowsTheSamples;
  // A new extent object replaces the fixture's; the destructor restores the program's own. The
  // boundary and its flag are restored at the end of this test.
  records.dataExtent = std::make_shared<clsDataSpatialExtent>();
  records.dataExtent->setEastingMinimum(10);
  records.dataExtent->setEastingMaximum(100);
  records.dataExtent->setNorthingMinimum(50);
  records.dataExtent->setNorthingMaximum(50);
  auto &a = kova::CurrentSession().Analyte();
  // Cuts the arrays back to the filler, so that the loop below appends samples 1 to 10 in place of
  // the fixture's four.
  a.sampleValues = {0};
  a.sampleEastings = {0};
  a.sampleNorthings = {0};
  a.sampleDepths = {0};
  for (int i = 1; i <= 10; ++i) {
    a.sampleValues.push_back(i);
    a.sampleEastings.push_back(10.0 * i);
    a.sampleNorthings.push_back(50);
    a.sampleDepths.push_back(1);
  }
  const auto boundary = [](double southEdge, double northEdge) {
    auto site = std::make_shared<clsDataSpatialExtent>();
    site->setEastingMinimum(10);
    site->setEastingMaximum(100);
    site->setNorthingMinimum(southEdge);
    site->setNorthingMaximum(northEdge);
    return site;
  };
  // The line is 90 long, so the square reaches 50 - 45 = 5 and 50 + 45 = 95. The stored flat site
  // has both edges at 50, yet its samples are held to the same limits of 5 and 95 as the others.
  struct Site {
    const char *what;
    bool follows;
    double southEdge, northEdge;
  } sites[] = {{"followed", true, 5, 95}, {"applied", false, 5, 95}, {"stored flat", true, 50, 50}};
  const std::pair<const char *, long> designs[] = {{"simple random", 7}, {"simple grid", 19}};
  for (const Site &site : sites)
    for (const auto &[name, type] : designs) {
      const std::string where = std::string(name) + ", boundary " + site.what;
      // Built anew for each run, so nothing a design does to the boundary object carries over to
      // the next one.
      records.siteBoundaries = boundary(site.southEdge, site.northEdge);
      records.siteBoundaryFollowsTheSamples = site.follows;
      Run(type, 12);
      ASSERT_EQ(errors.ErrorID(), 0) << where << ": " << errors.ErrorDescription();
      const auto &placed = kova::CurrentSession().Analyte();
      ASSERT_GT(placed.newSampleEastings.size(), 4u) << where;
      // Start values beyond any northing, so the first placed sample sets both. If the samples
      // stayed on the line, both would end at 50 and fail the checks below.
      double south = 1e300, north = -1e300;
      for (std::size_t k = 1; k < placed.newSampleEastings.size(); ++k) {
        const double x = placed.newSampleEastings[k], y = placed.newSampleNorthings[k];
        EXPECT_TRUE(x >= 10 && x <= 100 && y >= 5 && y <= 95) << where << " " << x << "," << y;
        south = std::min(south, y);
        north = std::max(north, y);
      }
      // Off the line on both sides, by more than a sixth of the square's height.
      EXPECT_LT(south, 50 - 15) << where;
      EXPECT_GT(north, 50 + 15) << where;
    }
  records.siteBoundaries = keptSite;
  records.siteBoundaryFollowsTheSamples = keptFollows;
}

TEST_F(DesignDispatch, TheThreeDimensionalHotSpotSearchPlacesItsGridAndTellsItsHits) {
  // This local name hides the fixture's tuple of the same name inside this test; it holds the
  // search parameters, which the fixture does not keep.
  const auto kept = kova::CurrentSession().Records().morvelEllipGridParameters;
  kova::CurrentSession().Records().morvelEllipGridParameters =
      std::make_shared<clsMorvelEllipGridParameters>();
  auto &search = *kova::CurrentSession().Records().morvelEllipGridParameters;
  auto &grid = *search.GeospatialParameters()->SampleGridDefinition();
  // 4 by 4 nodes at a spacing of 5 span 20 by 20, the same area as the layer set below.
  grid.setNumberOfX(4);
  grid.setNumberOfY(4);
  grid.setXbegin(0);
  grid.setYbegin(0);
  grid.setXSize(5);
  grid.setYSize(5);
  search.GeospatialParameters()->setLayers(shapes::Layers({{0, 10, true}}, 0, 0, 20, 20));
  search.setEllipseXSize(50);
  search.setEllipseYSize(50);
  search.setEllipseZSize(50);
  search.setNumberOfSimulations(4);
  Run(13, 6);
  // Restored before the first assertion, so a failing ASSERT cannot leave the test's search
  // parameters in the session.
  kova::CurrentSession().Records().morvelEllipGridParameters = kept;
  ASSERT_EQ(errors.ErrorID(), 0) << errors.ErrorDescription();
  // The 16 nodes of the 4 by 4 grid and the filler. The 6 passed to Run does not set the number
  // here.
  EXPECT_EQ(kova::CurrentSession().Analyte().newSampleEastings.size(), 17u);
  EXPECT_EQ(kova::CurrentSession().Settings().numberOfNewSamplesReturned, 16);
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_TRUE(responder.promptTexts().front().startsWith("Probability of a hit = "));
  // The probability as every hot spot result gives one: a percentage with two decimals.
  EXPECT_TRUE(QRegularExpression(
                  "^Probability of a hit = \\d+(\\.\\d{1,2})? %\\. Average number of hits = [0-9.]+\\.$")
                  .match(responder.promptTexts().front())
                  .hasMatch())
      << responder.promptTexts().front().toStdString();
}

// With -999 as the requested number the design still succeeds, but what it leaves is a map of
// flagged blocks and no new samples.
TEST_F(DesignDispatch, ABoundaryDesignWithoutANumberShowsTheBlocksToRemediateOfTheData) {
  for (long type : {3L, 15L}) {
    Run(type, -999);
    ASSERT_EQ(errors.ErrorID(), 0) << type << ": " << errors.ErrorDescription();
    const auto &a = kova::CurrentSession().Analyte();
    // Only the filler remains: the marker sample at easting 7 must be gone, which shows that the
    // result was really written.
    EXPECT_EQ(a.newSampleEastings, std::vector<double>{0}) << type;
    // The 100 blocks of the grid and the filler; checked before the loop reads them.
    ASSERT_EQ(a.blockValues.size(), 101u) << type;
    // Nearest-neighbour map of the four samples against the goal 5: 9 and 7 exceed it.
    long flagged = 0;
    for (std::size_t i = 1; i < a.blockValues.size(); ++i)
      flagged += a.blockValues[i] == -1 ? 1 : 0;
    // Keeps the comparison below from passing with 0 on both sides.
    EXPECT_GT(flagged, 0) << type;
    EXPECT_EQ(flagged, kova::CurrentSession().Records().remedialDesign->NumberOfBlocksToClean()) << type;
  }
}

// A case changes one setting or asks for an unusable number, runs the design and expects error -1,
// a single message and untouched markers. The loop then puts the settings back, so a new case that
// changes something else needs its own reset there.
TEST_F(DesignDispatch, HostileSettingsEndWithAMessageAndChangeNothing) {
  struct Case {
    const char *name;
    long type;
    long requested;
    std::function<void()> change;
  };
  // The returned function holds the value by copy, because the parameter is gone by the time the
  // loop calls it. It looks up the session's parameters at the call, not when the table is built.
  const auto seed = [](long value) {
    return [value] { kova::CurrentSession().Records().sampleDesignParameters->setRandomSeed(value); };
  };
  const auto nothing = [] {};
  const Case cases[] = {
      {"a billion random samples", 7, 1000000000, nothing},
      {"a billion grid samples", 19, 1000000000, nothing},
      {"a billion filled gaps", 5, 1000000000, nothing},
      {"a billion ranked samples", 14, 1000000000, nothing},
      {"no samples asked", 14, 0, nothing},
      {"no boundary samples asked", 3, 0, nothing},
      {"seed 0", 7, 6, seed(0)},
      {"largest 32-bit seed", 19, 6, seed(INT_MAX)},
      {"unaligned, largest 32-bit seed", 8, 6, seed(INT_MAX)},
      {"zero ring radius", 9, 6,
       [] { kova::CurrentSession().Records().sampleDesignParameters->RadialSampleDesign()->setDistance(0); }},
      {"all layers off", 7, 6, [this] { f.layers->Item(1)->setInterpolate(false); }},
      {"polygons outside the site", 7, 6,
       [this] {
         // The site ends at 100 in both directions, so this rectangle from 500 to 600 leaves no
         // part of the site inside the layer's polygons.
         f.layers->Item(1)->setPolygonLevel(shapes::Level({shapes::Rectangle(500, 500, 600, 600)}));
       }},
      {"zero grid spacing", 29, 6,
       [] {
         kova::CurrentSession()
             .Records()
             .sampleDesignParameters->StandardSampleDesignParameters()
             ->GridDefinition()
             ->setXSize(0);
       }},
      {"no estimation grid", 5, 6,
       [] {
         // The collection exists but is empty, so what the design misses is the contaminant's
         // entry and not the collection itself.
         kova::CurrentSession().Records().geospatialParameters = std::make_shared<colGeospatialParameters>();
       }},
  };
  for (const Case &c : cases) {
    // The change comes before Run, which resets the messages, errors and markers but not the
    // settings changed here.
    c.change();
    Run(c.type, c.requested);
    // EXPECT and not ASSERT: after a failed case the loop must still reach the resets below, and
    // the remaining cases are still worth running.
    EXPECT_EQ(errors.ErrorID(), -1) << c.name << ": " << errors.ErrorDescription();
    EXPECT_EQ(responder.promptTexts().size(), 1) << c.name;
    ExpectUnchanged(c.name, c.requested);
    // The resets run after each case, whichever setting it changed, so the cases do not depend on
    // their order.
    kova::CurrentSession().Records().sampleDesignParameters->setRandomSeed(11);
    kova::CurrentSession().Records().sampleDesignParameters->RadialSampleDesign()->setDistance(3);
    f.layers->Item(1)->setInterpolate(true);
    // Takes the rectangle away again, so the layer is no longer limited by a polygon.
    f.layers->Item(1)->setPolygonLevel(nullptr);
    kova::CurrentSession()
        .Records()
        .sampleDesignParameters->StandardSampleDesignParameters()
        ->GridDefinition()
        ->setXSize(f.settings.GridDefinition()->XSize());
    // A new collection, because one case leaves an empty one and the others leave one that already
    // holds the key "1"; starting afresh fits both.
    kova::CurrentSession().Records().geospatialParameters = std::make_shared<colGeospatialParameters>();
    kova::CurrentSession().Records().geospatialParameters->Add(
        "1", std::make_shared<clsGeospatialParameters>(f.settings));
  }
}

} // namespace
