// A project whose every stored group holds settings of its own, saved, closed and opened
// again: what the second save writes is what the first one wrote, table for table and row
// for row, so nothing the load reads back is lost or changed on the way. The same for a file
// of an older release, which the open converts and saves at once.
#include "main/core/Session.h"
#include "main/core/clsAlphaBetaData.h"
#include "main/core/clsAxisFormats.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsLegend.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/core/clsMorvelEllipGridParameters.h"
#include "main/core/clsPolygonLevel.h"
#include "main/core/clsPolygonStructure.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/clsSampleDesignParameters.h"
#include "main/core/clsTitles.h"
#include "main/core/clsUserSample.h"
#include "main/core/clsVariographySet.h"
#include "main/core/colGeospatialParameters.h"
#include "main/core/colLayerDesigns.h"
#include "main/core/colLegends.h"
#include "main/core/colPolygonLevels.h"
#include "main/core/modGlobalVariables.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/project/CorrelationModelingTable.h"
#include "main/project/LayerDesignTables.h"
#include "main/project/PriorTables.h"
#include "main/project/UserDefinedSampleDesignTables.h"
#include "main/project/modGlobalizedRoutines.h"
#include "platform/dao/DBEngine.h"
#include "tests/main/project/ProjectTestSupport.h"
#include "tests/main/project/VariographySetsTestSupport.h"
#include "tests/support/ProjectCommandsTellingWhy.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

using namespace projecttest;
namespace db = modDatabaseOperations;

namespace {

// Carries one project file through its stages. A test creates the project, changes the session,
// saves, and calls Close before FileContent, so that the snapshot is of the finished file. All
// helpers work on the same path, so a later save overwrites the earlier one and its content has to
// be taken in between.
class WholeProjectRoundTripTest : public ProjectTest {
protected:
  void SetUp() override {
    // The base set-up comes first, because path is built from dir.
    ProjectTest::SetUp();
    path = dir + "/whole.kvd";
  }
  void CreateWithTwoContaminants() {
    // Three rows but two contaminants, since Lead appears twice. The helpers below address
    // contaminants 1 and 2 by number, so the count is checked before they run.
    CreateProjectWithData(path, "Lead,7439-92-1,100,50,0,5,1,SO,1/5/2020\n"
                                "Zinc,,300,150,10,3,0,GW,3/1/2020\n"
                                "Lead,7439-92-1,200,100,5,2,1,SO,12/31/2020\n");
    // The prompts the program showed are added to the message, so a project that was not created
    // tells what was asked.
    ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << responder.promptTexts().join("|").toStdString();
    ASSERT_EQ(kova::CurrentSession().Contaminants().count, 2);
  }
  // Drops the session's state, so that what a later Open finds has to come from the file.
  void Close() { modMiscellaneousCode::ResetSession(); }
  void Open() {
    // The name goes in first, as the open takes no path and works on the session's project file.
    kova::CurrentSession().SetProjectFileName(path);
    kova::test::OpenTheWorkspaceTellingWhy();
    ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << responder.promptTexts().join("|").toStdString();
  }
  // Every table of the file as it stands on disk.
  std::vector<std::string> FileContent() {
    // Opens the file apart from the session and closes it again, so that no handle is left when
    // the project is opened next.
    auto file = OpenFile(path);
    std::vector<std::string> content = Content(*file);
    file->Close();
    return content;
  }
  std::string path;
};

// Lines of the second content missing from the first, and the other way round, so a failure
// names only the rows that differ.
void ExpectSameContent(const std::vector<std::string> &again, const std::vector<std::string> &before) {
  // set_difference needs both ranges sorted, so the lines of Content must come in order. It counts
  // duplicates: a row that stands twice in one save and once in the other is reported once, so a
  // doubled row does not go unnoticed.
  std::vector<std::string> added, lost;
  std::set_difference(again.begin(), again.end(), before.begin(), before.end(), std::back_inserter(added));
  std::set_difference(before.begin(), before.end(), again.begin(), again.end(), std::back_inserter(lost));
  EXPECT_EQ(added, std::vector<std::string>{}) << "rows only in the second save";
  EXPECT_EQ(lost, std::vector<std::string>{}) << "rows only in the first save";
}

// Search settings, decision values and grids of both contaminants and the 3D hot spot.
void SetEstimationSettings() {
  // The values depend on n, so settings swapped between the contaminants show: the major radius is
  // 123 for the first and 124 for the second, the percentile 0.8 and 0.7.
  for (long n = 1; n <= 2; ++n) {
    auto &s = *kova::CurrentSession().Records().geospatialParameters->Item(std::to_string(n));
    // Radii the analyst gives, which stay whatever the boundary.
    s.setSearchRadiiDefaults(clsGeospatialParameters::DefaultRadii::None);
    s.setSearchRadiusAlongMajorAxis(122.0 + n);
    s.setSearchRadiusAlongMinorAxis(61.5 + n);
    s.setMajorAxisHorizontalSearchAngle(30.0 + n);
    s.setInverseDistancePower(1.5 + n);
    s.setEstimationPercentile(0.9 - 0.1 * n);
    s.setMinimumData(3 + n);
    s.setMaximumData(16 + n);
    s.setEstimationOption(2);
    // The second goal is 0.3 * 2. Doubling a double is exact, so it can be compared with the
    // literal 0.6 after reopening.
    kova::CurrentSession().Records().remedialDesign->setConcentrationBasedGoal(n, 0.3 * n);
    kova::CurrentSession().Settings().costPerBlock.at(static_cast<size_t>(n)) = 2500.0 * n;
  }
  auto &grid = *kova::CurrentSession().Records().gridDefinition;
  grid.setGridSpecificationBySize(true);
  grid.setXbegin(-10);
  grid.setYbegin(20.5);
  // A third has no finite decimal or binary form, so a size written with too few digits would not
  // compare equal when read back.
  grid.setXSize(1.0 / 3);
  grid.setYSize(2.5);
  grid.setNumberOfX(7);
  grid.setNumberOfY(9);
  kova::CurrentSession().Records().morvelEllipGridParameters->setEllipseXSize(10);
  kova::CurrentSession().Records().morvelEllipGridParameters->setEllipseYSize(20.5);
  kova::CurrentSession().Records().morvelEllipGridParameters->setNumberOfSimulations(500);
}

// A variography set of three cutoffs for the first contaminant, as the step panel writes it.
void SetVariography() {
  // Fills the set the session already holds for contaminant 1. The check after reopening builds
  // the same set again from the same arguments, so the two calls of FilledSet must be changed
  // together.
  kova::CurrentSession().Records().variographySets->Item("1")->SetClass(
      variographytest::FilledSet(1, {5, 10, 20}));
  // Goes straight to the open database instead of waiting for the save, so a project must be open
  // here.
  db::WriteCorrelationModels(*kova::CurrentSession().ProjectDatabase(), 1,
                             *kova::CurrentSession().Records().variographySets->Item("1"));
}

// Two designs of the analyst's own, one of whose layers uses a polygon level with two shapes.
void SetLayerDesignsAndPolygons() {
  auto level = std::make_shared<clsPolygonLevel>();
  level->setName("Fill Area");
  level->setCaption("Fill");
  for (const char *name : {"Pond", "Pit"}) {
    auto shape = std::make_shared<clsPolygonStructure>();
    shape->setName(name);
    shape->setStyle(2);
    shape->SetNumberOfLinesUpFront(2);
    for (long k = 1; k <= 2; ++k) {
      shape->setFirstX(k, 0.1 * k);
      shape->setFirstY(k, 1e20);
      shape->setSecondX(k, 1.0 / 3 + k);
      shape->setSecondY(k, -999);
    }
    level->CollectionOfPolygonsAtThisLevel()->AddAnExistingPolygonStructureToTheCollection(shape);
  }
  // The level has to be in the session's collection as well as on the layer: after the reopening
  // the layer is expected to point at the collection's own object.
  kova::CurrentSession().Records().polygonLevels->AddExistingPolygonLevel(level);
  for (const char *name : {"Mine", "Quarry"}) {
    auto design = std::make_shared<clsLayerDesign>();
    design->setName(name);
    design->setCaption(std::string("My ") + name);
    // The layers are made anew for each design, so the polygon level given to layer "2" of "Mine"
    // below is not meant for "Quarry".
    design->AddExistingCollectionOfLayers(db::CreateEvenlySpacedLayers(-3, 12, 3));
    kova::CurrentSession().Records().layerDesigns->Add(design);
  }
  kova::CurrentSession().Records().layerDesigns->Item("Mine")->Layers()->Item("2")->setPolygonLevel(level);
  // The analyst works in the second one.
  kova::CurrentSession().Records().layerDesigns->setLastNonFixedLayerDesign("Quarry");
  // The choice of a design stands in three places: the last non-fixed design, the current name and
  // the session's layers. They are set together so that all of them speak of "Quarry".
  kova::CurrentSession().Records().layerDesigns->setCurrentLayerDesignName("Quarry");
  kova::CurrentSession().Records().layers =
      kova::CurrentSession().Records().layerDesigns->Item("Quarry")->Layers();
}

// Sample design and test settings, a 2D hot-spot design and a MARSSIM design.
void SetDesigns() {
  kova::CurrentSession().Settings().sampleDesignID = 6;
  kova::CurrentSession().Settings().separationDistance = 2.75;
  kova::CurrentSession().Records().sampleDesignParameters->RadialSampleDesign()->setNumberOfSamples(8);
  kova::CurrentSession().Records().sampleDesignParameters->setRandomSeed(1234);
  kova::CurrentSession().Records().sampleDesignParameters->setTieBreaker(4);
  kova::CurrentSession().Records().sampleDesignParameters->setTieBreakerSeed(77);
  // 0.1 + 0.2 gives 0.30000000000000004, not 0.3, so this comes back equal only if all 17
  // significant digits are kept.
  kova::CurrentSession().Records().wilcoxonRankSumParameters->setBeta(0.1 + 0.2);
  kova::CurrentSession().Records().elipGrid->Angle = 99;
  kova::CurrentSession().Records().elipGrid->Probability = 0.95;
  // The ready flag goes with the goal, as the step's panel sets it when it reads its boxes.
  kova::CurrentSession().Records().elipGrid->ProbabilityGoal = true;
  kova::CurrentSession().Records().elipGrid->XLength = 10.0 / 3;
  auto design = std::make_shared<clsMARSSIMSampleDesign>();
  design->setName("Zeta unit");
  design->setDCGL(140);
  // Taken by position and not by name, so it is whichever design stands first. The collection must
  // hold at least one by now.
  design->setLayerDesign(kova::CurrentSession().Records().layerDesigns->Item(1));
  // The key is the design's own name, and the check after reopening looks it up by that name.
  kova::CurrentSession().Records().marssimSampleDesigns->Add(design->Name(), design);
}

// Edited titles, axis formats, number formats and a legend of the analyst's own.
void SetStyles() {
  clsTitles &eight = *kova::CurrentSession().Records().titles->Item("8");
  eight.Maintitle().setHumanHealthBased("Risk of |Analyte Name|");
  eight.MainTitleFontSize = 14;
  kova::CurrentSession().Records().axisFormats->Item("9")->LegendAxisYPosition = 1.0 / 3.0;
  kova::CurrentSession().Settings().statisticalFormats[7] = "0.0E+00";
  auto legend = std::make_shared<clsLegend>();
  legend->setKey("Lead classes");
  legend->Style = 2;
  // The number of categories comes before the thresholds, which are set by category number: 1.5, 3
  // and 4.5. The last one is checked after reopening.
  legend->setNumberOfCategories(3);
  for (long k = 1; k <= 3; ++k)
    legend->setCategoryThreshold(k, 1.5 * k);
  legend->setCategoryColor(2, 65280);
  kova::CurrentSession().Records().legends->Add(legend, legend->Key());
  // This entry refers to the legend by its key only, so the text and the legend itself are checked
  // separately after reopening.
  kova::CurrentSession().Settings().legendKeys[9] = "Lead classes";
}

// A judgmental design with its samples and a prior with its classes and blocks, which their
// commands store as they are made.
void SetJudgmentalDesignAndPrior() {
  clsErrorReport report;
  // The design comes before its samples. Both calls write to the database at once, so the project
  // must already be open.
  db::AddANewUserDefinedSampleDesign(*kova::CurrentSession().ProjectDatabase(), "Area1", report);
  colUserSamples samples;
  for (long k = 1; k <= 3; ++k) {
    auto s = std::make_shared<clsUserSample>();
    s->Easting = 100 + k;
    s->Northing = 50.25 * k;
    s->Depth = 0.1 * k;
    s->CoreID = k;
    samples.Add(s);
  }
  db::SaveUserDefinedSampleDesign(*kova::CurrentSession().ProjectDatabase(), "Area1", samples, report);
  ASSERT_EQ(report.ErrorID(), 0) << report.ErrorDescription();
  // The design was added straight to the database, so the session's list of names is brought into
  // line by hand. Element 0 is the blank placeholder, and the same three elements are expected
  // after reopening.
  kova::CurrentSession().Settings().customDesignNames = {std::string(), "(New)", "Area1"};
  const db::PriorBlockGrid grid{4, 3, 2};
  // The block arrays count from 1: a grid of 4 by 3 by 2 has 24 blocks, so they need 25 elements,
  // with element 0 unused.
  const size_t n = static_cast<size_t>(grid.Blocks()) + 1;
  clsAlphaBetaData classes;
  // Starts as false, so the first check passes only if the routine sets it.
  bool ok = false;
  // Makes the prior under its name before the two calls below store classes and probabilities for
  // its blocks. Each step is checked before the next, so a failure names the step it came from.
  db::CreateAlphaBetaIndexValuesTable(*kova::CurrentSession().ProjectDatabase(), "Prior A", classes, ok);
  ASSERT_TRUE(ok);
  db::SaveAlphaBetaStorage(*kova::CurrentSession().ProjectDatabase(), "Prior A", ok, std::vector<long>(n, 3),
                           grid);
  ASSERT_TRUE(ok);
  db::SavePriorStorage(*kova::CurrentSession().ProjectDatabase(), "Prior A", ok, std::vector<double>(n, 0.25),
                       std::vector<double>(n, 1.0 / 12), grid);
  ASSERT_TRUE(ok);
}

// Needs an open project, because the variography, the judgmental design and the prior are written
// to it directly, while the other groups change the session and reach the file with the save. The
// layer designs come before SetDesigns, which takes one of them for its MARSSIM design.
void SetEverything() {
  SetEstimationSettings();
  SetVariography();
  SetLayerDesignsAndPolygons();
  SetDesigns();
  SetStyles();
  SetJudgmentalDesignAndPrior();
}

// One value of each group, read from the program's state after an open.
void ExpectOneValueOfEachGroup() {
  // The expected numbers follow from the formulas of the set-up: 122 + 2 is 124 for contaminant 2,
  // and 16 + 1 is 17 for contaminant 1.
  EXPECT_EQ(kova::CurrentSession().Records().geospatialParameters->Item("2")->SearchRadiusAlongMajorAxis(),
            124);
  EXPECT_EQ(kova::CurrentSession().Records().geospatialParameters->Item("1")->MaximumData(), 17);
  EXPECT_EQ(kova::CurrentSession().Records().remedialDesign->ConcentrationBasedGoal(2), 0.6);
  EXPECT_EQ(kova::CurrentSession().Records().gridDefinition->GivenXSize(), 1.0 / 3);
  EXPECT_EQ(kova::CurrentSession().Records().morvelEllipGridParameters->NumberOfSimulations(), 500);
  variographytest::ExpectSameSet(*kova::CurrentSession().Records().variographySets->Item("1"),
                                 variographytest::FilledSet(1, {5, 10, 20}), "contaminant 1");
  // Asserted before the items are used, so a design lost on the way ends the checks here with a
  // clear message.
  ASSERT_TRUE(kova::CurrentSession().Records().layerDesigns->Contains("Mine"));
  ASSERT_TRUE(kova::CurrentSession().Records().layerDesigns->Contains("Quarry"));
  EXPECT_EQ(kova::CurrentSession().Records().layerDesigns->LastNonFixedLayerDesign(), "Quarry");
  ASSERT_EQ(kova::CurrentSession().Records().polygonLevels->Count(), 1);
  EXPECT_EQ(kova::CurrentSession()
                .Records()
                .polygonLevels->Item("Fill Area")
                ->CollectionOfPolygonsAtThisLevel()
                ->Item("Pit")
                ->SecondX(2),
            1.0 / 3 + 2);
  // Compares the objects themselves and not their content: a layer that came back with a copy of
  // "Fill Area" would fail here.
  EXPECT_EQ(kova::CurrentSession().Records().layerDesigns->Item("Mine")->Layers()->Item("2")->PolygonLevel(),
            kova::CurrentSession().Records().polygonLevels->Item("Fill Area"));
  EXPECT_EQ(kova::CurrentSession().Settings().sampleDesignID, 6);
  EXPECT_EQ(kova::CurrentSession().Records().sampleDesignParameters->RandomSeed(), 1234);
  EXPECT_EQ(kova::CurrentSession().Records().wilcoxonRankSumParameters->Beta(), 0.1 + 0.2);
  EXPECT_EQ(kova::CurrentSession().Records().elipGrid->Probability, 0.95);
  EXPECT_EQ(kova::CurrentSession().Records().elipGrid->XLength, 10.0 / 3);
  EXPECT_EQ(kova::CurrentSession().Records().sampleDesignParameters->TieBreaker(), 4);
  ASSERT_TRUE(kova::CurrentSession().Records().marssimSampleDesigns->Contains("Zeta unit"));
  EXPECT_EQ(kova::CurrentSession().Records().marssimSampleDesigns->Item("Zeta unit")->DCGL(), 140);
  EXPECT_EQ(kova::CurrentSession().Records().titles->Item("8")->Maintitle().HumanHealthBased(),
            "Risk of |Analyte Name|");
  EXPECT_EQ(kova::CurrentSession().Records().axisFormats->Item("9")->LegendAxisYPosition, 1.0 / 3.0);
  EXPECT_EQ(kova::CurrentSession().Settings().statisticalFormats[7], "0.0E+00");
  EXPECT_EQ(kova::CurrentSession().Settings().legendKeys[9], "Lead classes");
  ASSERT_TRUE(kova::CurrentSession().Records().legends->Contains("Lead classes"));
  EXPECT_EQ(kova::CurrentSession().Records().legends->Item("Lead classes")->CategoryThreshold(3), 4.5);
  EXPECT_EQ(kova::CurrentSession().Settings().customDesignNames,
            (std::vector<std::string>{"", "(New)", "Area1"}));
  clsErrorReport report;
  db::UserDesignSamples read;
  // The samples are read from the database, as the session holds only the names of the judgmental
  // designs. Element 0 is the unused zero before eastings 101 to 103.
  db::ReadUserDefinedSampleDesign(*kova::CurrentSession().ProjectDatabase(), "Area1", read, report);
  EXPECT_EQ(read.eastings, (std::vector<double>{0, 101, 102, 103}));
  std::vector<double> probabilities;
  bool ok = false;
  db::ReadPriorProbability(*kova::CurrentSession().ProjectDatabase(), "Prior A", ok, probabilities,
                           db::PriorBlockGrid{4, 3, 2});
  EXPECT_TRUE(ok);
  // Element 24 is the last block of the 4 by 3 by 2 grid, so the array must have come back in full
  // length.
  EXPECT_EQ(probabilities.at(24), 0.25);
}

TEST_F(WholeProjectRoundTripTest, EveryTableOfAFullProjectIsWrittenAgainAsItWasAfterReopening) {
  CreateWithTwoContaminants();
  SetEverything();
  ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
  Close();
  // Taken before the project is opened again, since the second save goes to the same file.
  const std::vector<std::string> first = FileContent();

  Open();
  // Equal files alone would not prove the load: a table the program neither read nor rewrote would
  // match too. The session is therefore checked before it is saved again.
  ExpectOneValueOfEachGroup();
  ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
  Close();
  ExpectSameContent(FileContent(), first);
}

// An older release's file: its version is older and its legends stand in the older table.
// The open converts and saves it; what that save wrote comes back and is written again.
TEST_F(WholeProjectRoundTripTest, AConvertedOlderFileKeepsEveryTableThroughTheNextSaveAndReopen) {
  CreateWithTwoContaminants();
  SetEverything();
  ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
  Close();
  {
    // The file is changed while no session has it open, and closed again before Open. The version
    // row is deleted first, so that the older version is the only one the program finds.
    auto file = dao::DBEngine().Workspaces(0).OpenDatabase(path);
    file->Execute("DELETE FROM [Version]");
    file->Execute("INSERT INTO [Version] ([Version], [TableIndexer]) VALUES ('Version 4.1.8', 1)");
    file->Close();
  }
  Open();
  ExpectOneValueOfEachGroup();
  Close();
  // No save is called in between, so this is the file as the converting open left it. It serves as
  // the baseline in place of the first save, because the conversion itself may change what is
  // stored.
  const std::vector<std::string> converted = FileContent();

  // This open starts from the converted file, so the values are checked a second time to show that
  // they came through the conversion's own save.
  Open();
  ExpectOneValueOfEachGroup();
  ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
  Close();
  ExpectSameContent(FileContent(), converted);
}

} // namespace
