// The map set-ups: one filler, then the 2D drawing or the 3D hand-off, and the print
// document ended when the map went to the printer.
#include "main/plot/modGraphicFunctionsLibrarySetups.h"

#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>

#include "DrawWindowsFake.h"
#include "main/core/Session.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsGraphStructure.h"
#include "main/core/modGlobalVariables.h"
#include "platform/forms/PrinterCanvas.h"
#include "platform/forms/ScriptedResponder.h"
#include "platform/vbrt/RtError.h"
#include "tests/main/plot/MapFillerTestSupport.h"
#include "tests/support/QuietOxel3DControl.h"

namespace {

namespace lib = modGraphicFunctionsLibrary;
// Background colour the checks compare against: a point that still reads 0xFFFFFF is taken as one
// where no block or sample was painted.
constexpr long kWhite = 0xFFFFFF;

// The filler fixture is a second base class, so its map, inputs, canvas and sample arrays exist
// before the members declared here are built from them.
class MapSetupsTest : public ::testing::Test, protected MapFillerFixture {
protected:
  // Wires the fake plot window, the quiet viewer and the sample arrays into the drawing
  // description that the set-ups receive. A test that needs another arrangement changes the
  // drawing before its call, such as taking the plot window out.
  MapSetupsTest() {
    modGlobalVariables::gsStatusGeneratingGraphic = "Generating Graphic . . . ";
    kova::CurrentSession().SetCurrentContaminant(1);
    kova::CurrentSession().Contaminants().count = 2;
    plotWindow.viewer = &viewer;
    drawing.plotWindow = &plotWindow;
    drawing.samples = &samples;
  }
  // Searches the whole log since it was last cleared, so a test with two drawings must clear the
  // calls between them.
  bool Called(const std::string &what) const {
    return std::find(plotWindow.calls.begin(), plotWindow.calls.end(), what) != plotWindow.calls.end();
  }
  // Each block of the drawn map in its legend colour at its centre (a little off, clear of
  // the frame), an excluded one white.
  void ExpectBlocksInTheirLegendColours(const clsMapStructure &drawn) {
    // The loop below relies on four columns to turn a block number into a column and row. A fatal
    // assertion leaves only this helper, and the calling test goes on after it.
    ASSERT_EQ(drawn.NumberOfHorizontalBlocks(), 4);
    for (long k = 1; k <= 8; ++k) {
      // Blocks are numbered from 1, along a row first. Block 6 gives i = 5 % 4 + 1 = 2 and j = 5 /
      // 4 + 1 = 2, the second block of the second row.
      const long i = (k - 1) % 4 + 1, j = (k - 1) / 4 + 1;
      // Half a block back from the far edge is the centre: column 2 lies at the start plus 1.5
      // block sizes.
      const double x = drawn.HorizontalBlockStart + (i - 0.5) * drawn.HorizontalBlockSize;
      const double y = drawn.VerticalBlockStart + (j - 0.5) * drawn.VerticalBlockSize;
      if (!drawn.IncludeTheBlock(k)) {
        EXPECT_EQ(canvas.Point(x + 5, y + 5), kWhite) << "excluded block " << k;
        continue;
      }
      // The expected colour comes from the drawn map's own value, range and legend. The check
      // therefore proves that the painting agrees with the map description, not that the block
      // values themselves are right.
      const long expected = drawn.Legend->InterpretColorLegendAsColor(
          drawn.BlockValue(k), drawn.DataPlotMinimum(), drawn.DataPlotMaximum());
      EXPECT_EQ(canvas.Point(x + 5, y + 5), expected) << "block " << k;
    }
  }

  // Declared before the scoped member that refers to it, so that it is built first and destroyed
  // last.
  forms::ScriptedResponder responder;
  forms::ScopedResponder scoped{responder};
  FakePlotWindow plotWindow;
  test::QuietOxel3DControl viewer;
  // Built from the arrays of the filler fixture, in the order value, inclusion, easting, northing,
  // depth.
  lib::SampleArrays samples{values, include, eastings, northings, depths};
  lib::MapDrawing drawing;
  lib::CurrentRecords current;
};

TEST_F(MapSetupsTest, BlockMapInTwoDimensionsPaintsEveryBlockInItsLegendColour) {
  in.labelChoice = in.numberOfLabelColumns + 2; // "(None)": no label over the blocks
  ASSERT_TRUE(lib::SetupBlockMap(map, in, current, drawing));
  EXPECT_TRUE(Called("3D off"));
  EXPECT_TRUE(Called("canvas on"));
  ExpectBlocksInTheirLegendColours(map);
  EXPECT_TRUE(responder.prompts().empty());
}

// Draws twice with the 3D view switched on. The first call must go to the viewer, and the second
// must stay on the canvas because the two-dimensional flag outranks the 3D choice.
TEST_F(MapSetupsTest, BlockMapWithThe3DViewGoesToTheViewerUnlessFlatIsAskedFor) {
  drawing.show3DView = true;
  ASSERT_TRUE(lib::SetupBlockMap(map, in, current, drawing));
  EXPECT_TRUE(Called("3D on"));
  EXPECT_TRUE(Called("canvas off"));
  EXPECT_EQ(plotWindow.caption, map.Maintitle) << "the hand-off captions the window";
  EXPECT_EQ(plotWindow.estimatedMaximum, map.DataPlotMaximum());

  // Without this the "3D on" of the first drawing would still be in the log and fail the last
  // expectation.
  plotWindow.calls.clear();
  clsMapStructure flat;
  drawing.twoDimensionalOnly = true; // printing, or a resize while a graph shows
  ASSERT_TRUE(lib::SetupBlockMap(flat, in, current, drawing));
  EXPECT_TRUE(Called("canvas on"));
  EXPECT_FALSE(Called("3D on"));
}

TEST_F(MapSetupsTest, DataPlotOfAWindowOfItsOwnDrawsThereWithoutThePlotWindow) {
  in.pictureContent = 1;
  // Undoes the wiring of the constructor. The set-up has to work without a plot window even though
  // the 3D view is asked for in the next line.
  drawing.plotWindow = nullptr;
  drawing.show3DView = true; // not for a window's own picture
  ASSERT_TRUE(lib::SetupDataMap(map, in, current, drawing));
  ASSERT_GT(map.NumberOfData(), 0);
  // Counts the samples whose own position is no longer white. One is enough, since a sample that
  // is not included need not leave a mark.
  long coloured = 0;
  for (long k = 1; k <= map.NumberOfData(); ++k)
    coloured += canvas.Point(map.DataStructure(k, 1), map.DataStructure(k, 2)) != kWhite;
  EXPECT_GT(coloured, 0);
}

TEST_F(MapSetupsTest, DataMapWithThe3DViewGoesToTheViewerElseDrawsItsSamples) {
  in.pictureContent = 1;
  drawing.show3DView = true;
  ASSERT_TRUE(lib::SetupDataMap(map, in, current, drawing));
  EXPECT_TRUE(Called("3D on"));
  EXPECT_TRUE(Called("canvas off"));
  EXPECT_FALSE(Called("canvas on"));
  EXPECT_EQ(plotWindow.caption, map.Maintitle) << "the hand-off captions the window";
  // The included sample lies at (10, 20), so this point would be coloured if the samples had also
  // been drawn in two dimensions.
  EXPECT_EQ(canvas.Point(10, 20), kWhite) << "nothing drawn on the hidden canvas";

  plotWindow.calls.clear();
  // A fresh map description keeps the second drawing from finding anything the first one filled
  // in.
  clsMapStructure flat;
  drawing.twoDimensionalOnly = true;
  ASSERT_TRUE(lib::SetupDataMap(flat, in, current, drawing));
  EXPECT_TRUE(Called("canvas on"));
  EXPECT_FALSE(Called("3D on"));
  ASSERT_EQ(flat.NumberOfData(), 3);
  // The included sample of the layer with a value (4, at 10, 20) in its legend colour.
  const long expected =
      flat.Legend->InterpretColorLegendAsColor(4, flat.DataPlotMinimum(), flat.DataPlotMaximum());
  EXPECT_EQ(canvas.Point(10, 20), expected);
}

// The switch to the viewer comes before the data extent is needed, so the log already holds "3D
// on" when the error is thrown.
TEST_F(MapSetupsTest, DataMapIn3DWithoutADataExtentFailsOnceTheViewerIsShown) {
  in.pictureContent = 1;
  in.dataExtent = nullptr;
  drawing.show3DView = true;
  EXPECT_THROW(lib::SetupDataMap(map, in, current, drawing), vbrt::RtError);
  EXPECT_TRUE(Called("3D on"));
}

// The gallery entry takes a stored result and graph inputs beside the usual map inputs, yet for a
// block map it must end in the same two ways: painted blocks on the canvas or a hand-off to the
// viewer.
TEST_F(MapSetupsTest, StoredBlockMapOfTheGalleryPaintsItsBlocksOrGoesToTheViewer) {
  const clsResult result = StoredBlockMap();
  lib::GraphInputs graphInputs;
  graphInputs.target = &canvas;
  clsGraphStructure graph;
  ASSERT_TRUE(lib::SetupResultsGalleryPicture(map, in, result, current, drawing, graphInputs, graph, {}));
  EXPECT_TRUE(Called("canvas on"));
  EXPECT_FALSE(Called("3D on"));
  ExpectBlocksInTheirLegendColours(map);

  plotWindow.calls.clear();
  clsMapStructure inThe3DView;
  drawing.show3DView = true;
  ASSERT_TRUE(
      lib::SetupResultsGalleryPicture(inThe3DView, in, result, current, drawing, graphInputs, graph, {}));
  EXPECT_TRUE(Called("3D on"));
  EXPECT_FALSE(Called("canvas on"));
  EXPECT_EQ(plotWindow.caption, inThe3DView.Maintitle);
}

// A sample design stored with the block estimates under its new samples is recalled with
// those blocks, whatever the medium (not only on prior data).
TEST_F(MapSetupsTest, AStoredSampleDesignWithItsBlockEstimatesIsRecalledWithItsBlocks) {
  clsResult result = StoredBlockMap();
  // The only change from the stored block map of the previous test, so the same blocks are
  // expected on the canvas.
  result.setResultType(13);
  lib::GraphInputs graphInputs;
  graphInputs.target = &canvas;
  clsGraphStructure graph;
  ASSERT_TRUE(lib::SetupResultsGalleryPicture(map, in, result, current, drawing, graphInputs, graph, {}));
  EXPECT_TRUE(Called("canvas on"));
  ExpectBlocksInTheirLegendColours(map);
}

TEST_F(MapSetupsTest, BlockMapOnThePrinterEndsItsDocument) {
  forms::PrinterCanvas printer;
  printer.SetDeviceName(forms::PrinterCanvas::PdfPrinterName);
  const QString pdf = QString::fromStdString(::testing::TempDir()) + "/kova-block-map-setup.pdf";
  // Removes what an earlier run left behind, so that the file found at the end was written by this
  // run.
  QFile::remove(pdf);
  printer.SetOutputFileName(pdf);
  in.target = &printer;
  drawing.twoDimensionalOnly = true;
  lib::SetupBlockMap(map, in, current, drawing);
  // The test never ends the document itself, so a printer that is no longer printing shows that
  // the set-up did.
  EXPECT_FALSE(printer.Printing());
  EXPECT_TRUE(QFile::exists(pdf));
}

TEST(OneBlockGrid, OneBlockOverTheDataAndNoBlockOfNoWidth) {
  struct Case {
    double eMin, eMax, nMin, nMax;
    double xBegin, xSize, yBegin, ySize;
  };
  clsDataSpatialExtent site;
  site.setEastingMinimum(0);
  site.setEastingMaximum(200);
  site.setNorthingMinimum(10);
  site.setNorthingMaximum(60);
  // Each direction is handled by itself. Eastings 5 to 25 give a start of 5 and a size of 20.
  // Eastings 7 to 7 have no width, so the site's 0 to 200 is used while the northings keep 30 and
  // 10. Northings 33 to 33 take the site's 10 to 60, a size of 50.
  const Case cases[] = {{5, 25, 30, 40, 5, 20, 30, 10},   // the data extent itself
                        {7, 7, 30, 40, 0, 200, 30, 10},    // one easting: the site's range
                        {5, 25, 33, 33, 5, 20, 10, 50}};   // one northing
  for (const Case &c : cases) {
    clsDataSpatialExtent data;
    data.setEastingMinimum(c.eMin);
    data.setEastingMaximum(c.eMax);
    data.setNorthingMinimum(c.nMin);
    data.setNorthingMaximum(c.nMax);
    const auto grid = lib::OneBlockGrid(data, &site)->GridDefinition();
    EXPECT_EQ(grid->NumberOfX(), 1);
    EXPECT_EQ(grid->NumberOfY(), 1);
    EXPECT_DOUBLE_EQ(grid->Xbegin(), c.xBegin);
    EXPECT_DOUBLE_EQ(grid->XSize(), c.xSize);
    EXPECT_DOUBLE_EQ(grid->Ybegin(), c.yBegin);
    EXPECT_DOUBLE_EQ(grid->YSize(), c.ySize);
  }
  clsDataSpatialExtent point;
  point.setEastingMinimum(4);
  point.setEastingMaximum(4);
  // The point serves as data and as site, so neither has a width to offer. The block then becomes
  // 1 wide and centred on the point: 4 - 0.5 = 3.5.
  const auto grid = lib::OneBlockGrid(point, &point)->GridDefinition();
  EXPECT_DOUBLE_EQ(grid->XSize(), 1) << "a point in a site of no size";
  EXPECT_DOUBLE_EQ(grid->Xbegin(), 3.5);
}

} // namespace
