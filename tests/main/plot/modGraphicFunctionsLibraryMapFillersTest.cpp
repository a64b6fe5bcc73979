/*
 * Tests the functions that fill a clsMapStructure for point data, MARSSIM, grid, site,
 * stored-result and prior-class maps. A test changes the fixture's inputs, runs a filler and then
 * reads the map, the window and the picture properties. The fillers write to the window and the
 * properties as well, so a second call in the same test gets a fresh map but inherits those two.
 * Failures take two paths: the point data map records them in map.Failures and goes on, while the
 * grid, site and prior maps let vbrt::RtError reach the caller.
 */
#include "main/plot/modGraphicFunctionsLibraryMaps.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "main/core/PriorClassGrid.h"

#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/clsResult.h"
#include "platform/forms/PrinterCanvas.h"
#include "platform/vbrt/RtError.h"
#include "tests/main/plot/MapFillerTestSupport.h"
#include "tests/main/plot/MapRenderTestSupport.h"

namespace {

namespace lib = modGraphicFunctionsLibrary;

// Joins the GoogleTest base with the map inputs, so that a test reaches in, map, window,
// properties, titles and legends by their bare names. GoogleTest constructs a new object for each
// test.
struct MapFillersTest : ::testing::Test, MapFillerFixture {};

TEST_F(MapFillersTest, PointDataMapLoadsTheLayerSamplesAndScreeningText) {
  in.pictureContent = 19;
  in.screeningValue = 0.5;
  // The collection holds "Lead Legend". A key that differs only in letter case finds nothing
  // there, and the filler falls back to "Default Color".
  in.legendKey = "LEAD LEGEND";
  lib::RenderPointDataMap(map, in);
  EXPECT_TRUE(window.costLinesHidden);
  EXPECT_EQ(map.StatusBarMessage, "Screening Value: 0.5");
  EXPECT_EQ(map.Legend, legends->Item("Default Color")) << "letter case counts";
  EXPECT_EQ(map.NumberOfData(), 3);
  EXPECT_EQ(map.DataPlotMinimum(), 4);
  EXPECT_EQ(map.DataPlotMaximum(), 12);
  EXPECT_EQ(map.PlotDataAsCircles_BlocksIfFalse, properties->PlotDataAsCircles_BlocksIfFalse());
  EXPECT_EQ(map.DataBlockYSize, 4);
  EXPECT_EQ(map.XAxisTitle, "X coord");
  EXPECT_TRUE(window.legendBoxVisible);
  EXPECT_EQ(map.NumberOfHorizontalBlocks(), 0) << "a data map has no blocks";
  in.pictureContent = 1;
  // A fresh map keeps the first call's text out of this check. The screening value is still 0.5,
  // so the change from content 19 to 1 alone empties the message.
  clsMapStructure plain;
  lib::RenderPointDataMap(plain, in);
  EXPECT_EQ(plain.StatusBarMessage, "");
}

// Samples 1 and 4 lie under one place at the depths 1 and 3 of the first layer: the status
// text says that they overlap and which one is seen, after what it says already.
TEST_F(MapFillersTest, PointDataMapSaysThatSamplesOverlap) {
  // Index 0 is a placeholder, as samples count from 1. Samples 1 and 4 both get (10, 20). Three
  // samples load, but the message counts places and not samples, so it says 1.
  eastings = {0, 10, 40, 60, 10};
  northings = {0, 20, 50, 70, 20};
  in.pictureContent = 1;
  lib::RenderPointDataMap(map, in);
  ASSERT_EQ(map.NumberOfData(), 3);
  EXPECT_EQ(map.StatusBarMessage,
            "Samples overlap at 1 position: the highest value at each is drawn on top.");
  in.pictureContent = 19;
  in.screeningValue = 0.5;
  clsMapStructure screen;
  lib::RenderPointDataMap(screen, in);
  EXPECT_EQ(screen.StatusBarMessage,
            "Screening Value: 0.5 Samples overlap at 1 position: the highest value at each is drawn on top.");
  // Sample 3 now joins samples 1 and 4 at (10, 20), and its depth 2 lies between theirs, so it is
  // in the same layer. Counting pairs would give 3 and counting covered samples 2, but the text
  // must still say 1.
  eastings = {0, 10, 40, 10, 10};
  northings = {0, 20, 50, 20, 20};
  depths = {0, 1, 2, 2, 3};
  in.pictureContent = 1;
  clsMapStructure three;
  lib::RenderPointDataMap(three, in);
  EXPECT_EQ(three.StatusBarMessage,
            "Samples overlap at 1 position: the highest value at each is drawn on top.")
      << "three samples under one place are one position";
}

TEST_F(MapFillersTest, PointDataMapSkipsFailingStepsAndGoesOn) {
  // Without title set "1" the title step fails. The filler must note that and still run the later
  // steps, so a missing title never costs the analyst the samples.
  titles->Remove("1");
  in.pictureContent = 1;
  in.currentAnalyteIndex = 3; // a pooled entry
  EXPECT_NO_THROW(lib::RenderPointDataMap(map, in));
  EXPECT_EQ(map.Maintitle, "");
  EXPECT_EQ(map.NumberOfData(), 3) << "the samples still come";
  EXPECT_FALSE(window.legendBoxVisible) << "a pooled entry shows no colour legend";
  EXPECT_EQ(properties->CurrentZAxisTitle(), "");
  ASSERT_FALSE(map.Failures.Empty()) << "the skipped steps are kept for the analyst";
  // With position 0, rfind can match only at the very start, so this checks the prefix and leaves
  // the error number and the text after it open.
  for (const std::string &text : map.Failures.Texts())
    EXPECT_EQ(text.rfind("An unexpected error occurred while preparing the map. Err=", 0), 0u) << text;
}

TEST_F(MapFillersTest, PointDataMapTitlesComeAlsoWhenAColumnNameCannotBeRead) {
  // The role 99 stands for a column whose name cannot be read. The horizontal title then stays at
  // the title set's "Easting" instead of "X coord", and the main title must not be lost with it.
  roles = {0, 1, 99, 3, 4};
  in.pictureContent = 1;
  lib::RenderPointDataMap(map, in);
  EXPECT_EQ(map.Maintitle, "Lead map 1");
  EXPECT_EQ(map.XAxisTitle, "Easting");
}

TEST_F(MapFillersTest, PointDataMapWithoutImportedColumnsGetsEmptyDirections) {
  // With no headers there is no column name to show: the horizontal and depth titles come out as
  // "Easting" and "Depth", while the vertical one is empty.
  headers.clear();
  in.pictureContent = 1;
  in.dataAre3D = true;
  lib::RenderPointDataMap(map, in);
  EXPECT_EQ(map.XAxisTitle, "Easting");
  EXPECT_EQ(map.YAxisTitle, "");
  EXPECT_EQ(properties->CurrentZAxisTitle(), "Depth");
}

TEST_F(MapFillersTest, PointDataMapGisScaleFollowsThePropertiesFlagAlone) {
  properties->setShowingGIS(true);
  // The window follows the properties' GIS flag by itself, but map.ShowingGIS is also tied to the
  // plan view. With the plan view off the two disagree, which is the case wanted here.
  properties->setShowingXY(false);
  properties->setShowingXZ(true);
  in.pictureContent = 1;
  lib::RenderPointDataMap(map, in);
  EXPECT_FALSE(map.ShowingGIS);
  // The height is the site's 100 plus 5 percent, 105, and negative because the scale runs upwards.
  // The width of 210 is centred on the site's middle, 50, so the left edge is 50 - 105 = -55.
  EXPECT_DOUBLE_EQ(map.ScaleLeft(), -55);
  EXPECT_DOUBLE_EQ(map.ScaleHeight(), -105);
  EXPECT_EQ(map.DataStructure(1, 2), 1) << "a cross-section plots the depth";
}

TEST_F(MapFillersTest, MarssimDataMapUsesTheDesignBoundary) {
  clsMARSSIMSampleDesign design;
  // The design covers 20 to 60 by 30 to 80, well inside the site, so the two sources can be told
  // apart: the plot limits must come from the design and EastingMaximum from the site.
  design.SiteBoundaries()->setEastingMinimum(20);
  design.SiteBoundaries()->setEastingMaximum(60);
  design.SiteBoundaries()->setNorthingMinimum(30);
  design.SiteBoundaries()->setNorthingMaximum(80);
  in.pictureContent = 42;
  lib::RenderMARSSIMPointDataMap(design, map, in);
  EXPECT_EQ(map.SiteBoundary, design.SiteBoundaries());
  EXPECT_EQ(map.EastingMaximum, 100) << "the extents stay the site's";
  EXPECT_EQ(map.HorizontalPlotMinimum, 20);
  EXPECT_EQ(map.VerticalPlotMaximum, 80);
}

TEST_F(MapFillersTest, GridMapWidensTheLimitsToTheGridWithoutGis) {
  // Each limit takes whichever of site and grid lies further out. Four columns of 25 from -50 end
  // at 50, inside the site, so the right limit stays 100. Two rows of 50 from 10 end at 110, so
  // the upper limit moves there, while the lower one stays at the site's 0.
  estimation->GridDefinition()->setXbegin(-50);
  estimation->GridDefinition()->setYbegin(10);
  in.pictureContent = 7;
  lib::RenderGridOverlayMap(map, in);
  EXPECT_EQ(map.HorizontalPlotMinimum, -50);
  EXPECT_EQ(map.HorizontalPlotMaximum, 100);
  EXPECT_EQ(map.VerticalPlotMinimum, 0);
  EXPECT_EQ(map.VerticalPlotMaximum, 110);
  // The caption counts the whole grid, 4 x 2 x 2 = 16, although block 2 is excluded from the map.
  EXPECT_EQ(map.BlockResolutionCaption, "Blocks: 4 x 2 x 2=16");
  EXPECT_FALSE(map.IncludeTheBlock(2));
  EXPECT_EQ(map.BlockValue(1), 0) << "the block design carries no values";
  EXPECT_EQ(map.NumberOfData(), 3);
  EXPECT_EQ(map.DataPlotMaximum(), 12);

  properties->setShowingGIS(true);
  clsMapStructure gis;
  lib::RenderGridOverlayMap(gis, in);
  EXPECT_EQ(gis.HorizontalPlotMinimum, 0) << "the GIS window covers the site only";
  EXPECT_DOUBLE_EQ(gis.ScaleLeft(), -55);
}

TEST_F(MapFillersTest, GridMapOfASiteWithoutData) {
  // Project kind 2 is the site without data: samples, column names and the legend box drop out,
  // but the grid itself must still be filled in.
  in.projectKind = 2;
  in.pictureContent = 7;
  lib::RenderGridOverlayMap(map, in);
  EXPECT_EQ(map.NumberOfData(), 0);
  EXPECT_EQ(map.XAxisTitle, "Easting") << "no column names";
  EXPECT_FALSE(window.legendBoxVisible);
  EXPECT_EQ(map.NumberOfHorizontalBlocks(), 4);
}

TEST_F(MapFillersTest, GridMapFailureBeforeThePlotTimeReachesTheCaller) {
  in.pictureContent = 7;
  // Both entries have to be out of reach. If "Default Color" were still there, the unknown key
  // would resolve to it and nothing would be thrown.
  legends->Remove("Default Color");
  in.legendKey = "Nothing";
  EXPECT_THROW(lib::RenderGridOverlayMap(map, in), vbrt::RtError);
}

TEST_F(MapFillersTest, SiteMapSwitchesToThePlanViewAndHidesTheLegend) {
  properties->setShowingXY(false);
  properties->setShowingGIS(true);
  // A marker text: the site map sets the horizontal axis title but must leave the depth title as
  // it finds it.
  properties->setCurrentZAxisTitle("kept");
  in.pictureContent = 11;
  // Switched on first, so that a false value afterwards proves that the filler hid the box.
  window.legendBoxVisible = true;
  lib::RenderSiteMap(map, in);
  EXPECT_TRUE(properties->ShowingXY());
  EXPECT_FALSE(map.ShowingGIS) << "read before the plan view was switched on";
  EXPECT_DOUBLE_EQ(map.ScaleLeft(), -55) << "but the window is the GIS window";
  EXPECT_FALSE(window.legendBoxVisible);
  // The leading blank is what remains when the contaminant's name in front of it is empty; compare
  // "Lead map 1" on a data map.
  EXPECT_EQ(map.Maintitle, " map 11") << "no contaminant in the site map's title";
  EXPECT_EQ(map.Legend, nullptr);
  EXPECT_EQ(properties->CurrentZAxisTitle(), "kept");
  EXPECT_EQ(properties->CurrentXAxisTitle(), "Easting");
  EXPECT_DOUBLE_EQ(window.plotTimeWidth, 210);
}

TEST_F(MapFillersTest, SiteMapWithoutItsTitleSetFails) {
  // The same kind of gap that RenderPointDataMap records and passes over stops the site map.
  titles->Remove("11");
  in.pictureContent = 11;
  EXPECT_THROW(lib::RenderSiteMap(map, in), vbrt::RtError);
}

TEST_F(MapFillersTest, StoredResultDrawsItsOwnTitlesPointsAndBlocks) {
  clsResult result = StoredBlockMap();
  result.ContainsPointResults = true;
  // The token between the bars is replaced by the range of the shown layer, which gives "Stored Z
  // = (0,5)".
  titles->Item("Stored Lead")->Maintitle().setConcentrationBased("Stored |Layer Value|");
  // Kind 2 gives a live grid map no samples. The stored points must load all the same, because the
  // result and not the session decides what is drawn.
  in.projectKind = 2;
  in.legendKey = "Lead Legend";
  lib::RenderResultsGalleryMap(map, in, result);
  EXPECT_EQ(map.PictureContent, 8);
  EXPECT_EQ(map.Maintitle, "Stored Z = (0,5)");
  EXPECT_EQ(map.Legend, legends->Item("Lead Legend"));
  EXPECT_EQ(map.NumberOfData(), 3);
  // Column 5 carries the sample's include flag, where -1 means included.
  EXPECT_EQ(map.DataStructure(1, 5), -1);
  EXPECT_EQ(map.BlockValue(3), 3);
  EXPECT_TRUE(window.legendBoxVisible) << "shown whatever the project kind";
  EXPECT_EQ(map.DataPlotMaximum(), 0) << "no colour range for a site without data";
  EXPECT_EQ(map.XAxisTitle, "X coord");
  EXPECT_EQ(properties->CurrentZAxisTitle(), "Depth") << "from the title set of the stored content";

  // Type 37 plots its samples by location only. With ContainsEstimatedValues off the blocks are
  // not loaded, so their count is 0 although the result began as a block map.
  result.setResultType(37);
  result.ContainsEstimatedValues = false;
  clsMapStructure lisa;
  lib::RenderResultsGalleryMap(lisa, in, result);
  EXPECT_TRUE(lisa.DataArePlottedWithLocationOnly);
  EXPECT_EQ(lisa.NumberOfHorizontalBlocks(), 0);

  // A stored Moran's I design is recalled as it was drawn: its samples where they lie.
  result.setResultType(13);
  // For type 13 the stored design id decides: 22 plots locations only, while 7 does not.
  result.setSampleDesignID(22);
  clsMapStructure moran;
  lib::RenderResultsGalleryMap(moran, in, result);
  EXPECT_TRUE(moran.DataArePlottedWithLocationOnly);
  result.setSampleDesignID(7);
  clsMapStructure random;
  lib::RenderResultsGalleryMap(random, in, result);
  EXPECT_FALSE(random.DataArePlottedWithLocationOnly);

  // A stored design on Geobayesian data, its blocks the prior's probabilities, likewise.
  result.setSampleDesignID(27);
  // The result still has type 13 here; design 27 is tried together with media id 8.
  result.setMediaId(8);
  clsMapStructure prior;
  lib::RenderResultsGalleryMap(prior, in, result);
  EXPECT_TRUE(prior.DataArePlottedWithLocationOnly);
}

// A recalled area of concern reports what it found to clean and its goal when it was stored,
// whatever the session's remedial design holds now.
TEST_F(MapFillersTest, ARecalledAreaOfConcernReportsItsStoredFiguresAndGoal) {
  clsResult result = StoredBlockMap();
  result.setResultType(10);
  result.NumberOfBlocksToClean = 161;
  result.VolumeToClean = 38064.69;
  result.MassToClean = 57097.035;
  result.DecisionGoalDescription = "User Defined = 20";
  // The session's blocks, volume and goal all differ from the stored ones (7 against 161, 3
  // against 38064.69, 35 against 20), so a figure taken from the wrong source would show.
  auto session = std::make_shared<clsRemedialDesign>();
  session->setNumberOfBlocksToClean(7);
  session->setVolumeToClean(3);
  session->setDecisionGoalDescription("User Defined = 35");
  in.remedialDesign = session;
  lib::RenderResultsGalleryMap(map, in, result);
  EXPECT_EQ(map.NumberOfBlocksToClean, 161);
  EXPECT_EQ(map.VolumeToClean, 38064.69);
  EXPECT_EQ(map.MassToClean, 57097.035);
  EXPECT_EQ(map.StatusBarMessage, "Cleanup Goal: User Defined = 20");
  // A probability map says its goal too; other maps say none, as the live ones do.
  result.setResultType(9);
  clsMapStructure probability;
  lib::RenderResultsGalleryMap(probability, in, result);
  EXPECT_EQ(probability.StatusBarMessage, "Cleanup Goal: User Defined = 20");
  // A prior's area of concern, likewise, with what it found to clean.
  result.setResultType(39);
  clsMapStructure prior;
  lib::RenderResultsGalleryMap(prior, in, result);
  EXPECT_EQ(prior.StatusBarMessage, "Cleanup Goal: User Defined = 20");
  EXPECT_EQ(prior.NumberOfBlocksToClean, 161);
  // The goal text is still in the result, so the type alone decides: 9, 10 and 39 state the goal,
  // and 8 leaves the status text empty.
  result.setResultType(8);
  clsMapStructure kriged;
  lib::RenderResultsGalleryMap(kriged, in, result);
  EXPECT_EQ(kriged.StatusBarMessage, "");
}

// A stored map of the pooled data is drawn as the live one: without a colour legend box.
TEST_F(MapFillersTest, ARecalledPooledDataMapShowsNoLegend) {
  clsResult result = StoredBlockMap();
  result.setResultType(1);
  result.ContainsEstimatedValues = false;
  result.ContainsPointResults = true;
  result.ShowsPooledData = true;
  lib::RenderResultsGalleryMap(map, in, result);
  EXPECT_TRUE(map.StoredPooledData);
  EXPECT_FALSE(window.legendBoxVisible);
  // The first call left the shared window's legend box hidden, so the filler has to switch it on
  // again for a single contaminant.
  result.ShowsPooledData = false;
  clsMapStructure contaminant;
  lib::RenderResultsGalleryMap(contaminant, in, result);
  EXPECT_FALSE(contaminant.StoredPooledData);
  EXPECT_TRUE(window.legendBoxVisible);
}

// Builds the inputs of the prior maps on top of the shared fixture. Several of them are plain
// addresses of fixture members, such as classes, window and canvas, so the inputs are valid only
// while this object lives.
struct PriorMapTest : ::testing::Test, MapFillerFixture {
  PriorMapTest() {
    classes = PriorClassGrid(4, 2, 2, 0);
    // The arguments are layer, row, column and class. Blocks count along a row first, so with four
    // columns row 2, column 1 is block 4 + 1 = 5. Layer 1 therefore starts with the classes 2, 0,
    // 3, -999 and 4, and the 7 belongs to layer 2, which is not shown.
    classes.SetClass(1, 1, 1, 2);
    classes.SetClass(1, 1, 2, 0);
    classes.SetClass(1, 1, 3, 3);
    classes.SetClass(1, 1, 4, -999);
    classes.SetClass(1, 2, 1, 4);
    classes.SetClass(2, 1, 1, 7);
    auto legend = std::make_shared<clsLegend>();
    legend->MakeADefaultCategorical();
    prior.priorName = "Prior A";
    prior.titleLayers = layers;
    prior.dataExtent = site;
    prior.pictureProperties = properties;
    prior.estimation = estimation;
    prior.gisOverlays = &overlays;
    prior.legend = legend;
    prior.classes = &classes;
    prior.layers = layers;
    prior.axisFormats = axisFormats;
    prior.titles = titles;
    prior.statusBar = &statusBar;
    prior.plotWindow = &window;
    prior.target = &canvas;
    prior.rendererStatusBar = &statusBar;
  }
  PriorClassGrid classes;
  lib::PriorDataMapInputs prior;
};

TEST_F(PriorMapTest, DescriptionOfTheShownLayersClasses) {
  estimation->GridDefinition()->setXSize(30); // the grid reaches 120 east of the data
  lib::RenderProfessionalJudgmentMap(map, prior);
  EXPECT_EQ(map.PictureContent, 15);
  EXPECT_EQ(map.StatusPanelIndex, 1);
  EXPECT_EQ(map.Maintitle, "") << "the map title table names no content 15";
  EXPECT_EQ(map.XAxisTitle, "Easting");
  EXPECT_EQ(map.BlockResolutionCaption, "Rows: 2 Columns:  4 Layers: 2");
  EXPECT_EQ(map.BlockValue(1), 2);
  EXPECT_EQ(map.BlockValue(4), -999);
  EXPECT_EQ(map.BlockValue(5), 4);
  // Class 0 is a class like the others and does not take its block off the map.
  EXPECT_TRUE(map.IncludeTheBlock(2));
  EXPECT_EQ(map.DataPlotMinimum(), 0);
  EXPECT_EQ(map.DataPlotMaximum(), 1);
  EXPECT_EQ(map.HorizontalPlotMaximum, 120) << "widened to the grid";
  EXPECT_EQ(map.HorizontalPlotMinimum, 0);
  EXPECT_TRUE(window.legendBoxVisible);
  EXPECT_NE(map.LegendWidth, 0);
}

TEST_F(PriorMapTest, PaintsEachBlockInItsClassColourClassZeroWhite) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scoped{responder};
  forms::ImageCanvas big(400, 400);
  prior.target = &big;
  properties->setShowingGIS(true); // a window of the site with margins, no frame over the blocks
  lib::SetupProfessionalJudgmentMap(map, prior);
  EXPECT_EQ(Panel(1), "") << "the status end text";
  const clsLegend &legend = *prior.legend;
  // Gives the colour at the middle of a block. Point takes coordinates in the canvas's scale, so
  // this works only after the set-up has put the map's scale there. Blocks are 25 wide and 50
  // high, so column 1, row 1 is read at (12.5, 25).
  const auto centre = [&](long column, long row) {
    return big.Point(25.0 * static_cast<double>(column) - 12.5, 50.0 * static_cast<double>(row) - 25);
  };
  EXPECT_EQ(centre(1, 1), static_cast<long>(legend.CategoryColor(2)));
  EXPECT_EQ(centre(2, 1), Rgb(255, 255, 255));
  EXPECT_EQ(centre(3, 1), static_cast<long>(legend.CategoryColor(3)));
  EXPECT_EQ(centre(1, 2), static_cast<long>(legend.CategoryColor(4)));
  // Keeps the checks above meaningful: if two classes shared a colour, a block painted in the
  // wrong class could pass.
  EXPECT_NE(legend.CategoryColor(2), legend.CategoryColor(3));
}

TEST_F(PriorMapTest, PrintedMapEndsItsDocumentAFailedOneIsThrownAway) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scoped{responder};
  // Declared before the printer and so destroyed after it: the folder is still there while the
  // printer closes.
  QTemporaryDir folder;
  const QString printed = QDir(folder.path()).filePath("prior.pdf");
  forms::PrinterCanvas printer;
  printer.SetDeviceName(forms::PrinterCanvas::PdfPrinterName);
  printer.SetOutputFileName(printed);
  prior.target = &printer;
  lib::SetupProfessionalJudgmentMap(map, prior);
  EXPECT_TRUE(QFileInfo::exists(printed));
  EXPECT_FALSE(printer.Printing());

  const QString failed = QDir(folder.path()).filePath("failed.pdf");
  printer.SetOutputFileName(failed);
  printer.Line(0, 0, 1, 1); // the job has begun when the set-up fails
  // The set-up needs this title set and raises without it. The open job must be ended before the
  // error reaches the caller, or later printing would continue in a half-finished document.
  titles->Remove("15");
  clsMapStructure fresh;
  EXPECT_THROW(lib::SetupProfessionalJudgmentMap(fresh, prior), vbrt::RtError);
  EXPECT_FALSE(printer.Printing());
  // An empty file may stay behind; only one with content counts as a failure.
  EXPECT_FALSE(QFileInfo::exists(failed) && QFileInfo(failed).size() > 0);
}

} // namespace
