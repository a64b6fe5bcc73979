/*
 * Paints maps through clsSpatialMapper and reads single points back from the canvas, comparing
 * them with colours asked of the map's own legend or with fixed ones. A test fills the shared map
 * with blocks or samples, calls a drawing method, then probes the canvas, the status text and the
 * kept failures. A second drawing that is probed either follows a Cls or paints the probed place
 * anew, because an older picture could otherwise answer the probe. Failures are expected as a
 * false return or as texts in map.Failures, while responder.records() stays empty.
 */
#include "main/plot/clsSpatialMapper.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "main/core/Session.h"
#include "main/core/clsGISDraw.h"
#include "main/core/clsPolygonLevel.h"
#include "main/core/modGlobalVariables.h"
#include "main/plot/modGraphicFunctionsLibraryMaps.h"
#include "main/site/GisOverlayDrawing.h"
#include "platform/vbrt/RtError.h"
#include "tests/main/plot/MapRenderTestSupport.h"

namespace {

// White is also what an untouched canvas reads, so a white probe means either nothing drawn or a
// white fill; tests that must tell them apart look for an outline too.
constexpr long kWhite = Rgb(255, 255, 255), kBlack = 0, kBrown = Rgb(174, 116, 58);

// The fixture base supplies the map, canvas, legend box, status text and responder. GoogleTest
// builds a new object for every test, but the session is reached through CurrentSession(), so the
// constructor sets the contaminant again after a test that changed it.
class SpatialMapperTest : public ::testing::Test, protected MapRenderFixture {
protected:
  SpatialMapperTest() {
    kova::CurrentSession().SetCurrentContaminant(1);
    kova::CurrentSession().Contaminants().count = 3;
    // FailingBlockMapIsSilentAndKeepsTheProgressText compares the status with this exact text.
    modGlobalVariables::gsStatusGeneratingGraphic = "Generating Graphic . . . ";
    // A block map coloured by the legend is the default; tests about other pictures overwrite the
    // content before drawing.
    map.PictureContent = 8;
  }
  // The legend's own colour of a value, asked one value at a time.
  long LegendColor(double v) { return map.Legend->InterpretColorLegendAsColor(v, 0, 100); }
  // A 4 x 3 grid of 20-unit blocks from (10, 10) with values 5, 15, ... by block number.
  void FourByThree() {
    // The grid covers x 10 to 90 but y only 10 to 70, which leaves the strip up to the site
    // boundary at y = 90 free of blocks.
    SetBlocks(4, 3, 10, 10, 20, 20);
    // Values are 8k - 3, thus 5, 13, 21 up to 93: all different and inside the 0 to 100 range that
    // LegendColor passes, so a block painted with a neighbour's value can be noticed.
    for (long k = 1; k <= 12; ++k)
      map.setBlockValue(k, 8.0 * k - 3);
  }
  // Columns and rows count from 1: column 1 spans 10 to 30 and has its centre at 20, column 4 has
  // it at 80.
  static double CentreX(long i) { return 10 + 20 * (i - 1) + 10; }
  static double CentreY(long j) { return 10 + 20 * (j - 1) + 10; }
  clsSpatialMapper mapper;
};

TEST_F(SpatialMapperTest, EveryBlockTakesItsLegendColourAtItsCentre) {
  FourByThree();
  // Block 6 is column 2 of row 2 and block 7 its eastern neighbour, so the two kinds of white
  // block lie side by side: one left out, one included but holding the no-value marker -1e20.
  map.setIncludeTheBlock(6, false);
  map.setBlockValue(7, -1e20);
  EXPECT_TRUE(mapper.DrawBlockMapWithoutData(map, nullptr));
  for (long j = 1; j <= 3; ++j)
    for (long i = 1; i <= 4; ++i) {
      // Blocks are numbered along a row first, then row by row from the south: column 3 of row 2
      // is 4 * 1 + 3 = 7.
      const long k = 4 * (j - 1) + i;
      const long expected = k == 6 || k == 7 ? kWhite : LegendColor(8.0 * k - 3);
      // The probe sits 3 east and 1 north of the centre. The diagonals of a square block run where
      // both offsets are equal, so it misses them and reads the fill.
      EXPECT_EQ(canvas.Point(CentreX(i) + 3, CentreY(j) + 1), expected) << "block " << k;
    }
  // The block without value is crossed by two light grey diagonals; the excluded one is not.
  EXPECT_TRUE(ColourNear(canvas, CentreX(3) - 5, CentreY(2) - 5, Rgb(225, 225, 225)));
  EXPECT_TRUE(ColourNear(canvas, CentreX(3) - 5, CentreY(2) + 5, Rgb(225, 225, 225)));
  EXPECT_EQ(canvas.Point(CentreX(2) - 5, CentreY(2) - 5), kWhite);
  EXPECT_EQ(Status(), QStringLiteral("Ready"));
}

// One picture content with its sampling choice, the value of the single block, and whether that
// pair paints flags (grey or white) or legend colours.
struct FlagCase {
  long content, choice;
  double value;
  bool flagScheme;
};

TEST_F(SpatialMapperTest, RemedialDesignsPaintFlaggedBlocksGreyAfterHalfEvenRounding) {
  // Contents 10 and 39 use flags with choice 0, while content 13 does so for choices 3, 15, 20 and
  // 28 but not for 1. The last two rows are the counterexamples, with values that have a legend
  // colour.
  const FlagCase cases[] = {
      {10, 0, 0.5, true},  {10, 0, 0.7, true},  {10, 0, 1.5, true},  {39, 0, 2.5, true}, {13, 3, 0.7, true},
      {13, 15, 0.5, true}, {13, 20, 0.7, true}, {13, 28, 1.5, true}, {13, 1, 50, false}, {9, 0, 70, false},
  };
  for (const FlagCase &c : cases) {
    SetBlocks(1, 1, 10, 10, 80, 80);
    map.setBlockValue(1, c.value);
    map.setNumberOfData(1);
    // The only sample lies at (0, 0), well away from the probe at (50, 50).
    SetSample(1, 0, 0, 1);
    map.PictureContent = c.content;
    map.NewSamplingChoice = c.choice;
    mapper.DrawBlockMapWithoutData(map, nullptr);
    // In the default rounding mode nearbyint sends halves to the even neighbour: 0.5 gives 0 and
    // stays white, 1.5 and 2.5 both give 2 and turn grey, 0.7 gives 1. Rounding halves up would
    // paint 0.5 grey.
    const long flagged = std::nearbyint(c.value) != 0 ? Rgb(192, 192, 192) : kWhite;
    EXPECT_EQ(canvas.Point(50, 50), c.flagScheme ? flagged : LegendColor(c.value))
        << c.content << "/" << c.choice << "/" << c.value;
  }
}

// Both areas of concern, of the estimates (10) and of the soft data only (39), state what
// they clean; an estimate map (8) keeps its own message.
TEST_F(SpatialMapperTest, CleanupSummaryRunsThePiecesTogether) {
  FourByThree();
  // The expected text is the message, a slash, the caption, then the counts. The caption's 2400
  // does not match the 12 blocks of this grid, which shows that the caption is taken over as text
  // and not worked out again.
  const QString summary = "Cleanup Goal: 5/Blocks: 20 x 30 x 4=2400 Clean 12 blocks. Volume = 1200.5 "
                          "cubic (square for 2d) units. Mass = 1800";
  for (const auto &[content, expected] :
       {std::pair{10L, summary}, std::pair{39L, summary}, std::pair{8L, QString("Cleanup Goal: 5")}}) {
    map.PictureContent = content;
    // Every input is set again on each pass, so no case depends on what the drawing before it left
    // in the map.
    map.StatusBarMessage = "Cleanup Goal: 5";
    map.BlockResolutionCaption = "Blocks: 20 x 30 x 4=2400";
    map.NumberOfBlocksToClean = 12;
    map.VolumeToClean = 1200.5;
    map.MassToClean = 1800;
    mapper.DrawBlockMapWithoutData(map, nullptr);
    EXPECT_EQ(Status(), expected) << content;
  }
}

// One block to clean is one block; none and two are blocks.
TEST_F(SpatialMapperTest, CleanupSummaryCountsOneBlockInTheSingular) {
  FourByThree();
  map.PictureContent = 10;
  map.BlockResolutionCaption = "Blocks: 1 x 1 x 3=3";
  // The expected pieces run on to "Volume" on purpose: "Clean 1 block" alone would also be found
  // inside "Clean 1 blocks".
  for (const auto &[count, expected] :
       {std::pair{1L, "Clean 1 block. Volume"}, std::pair{0L, "Clean 0 blocks. Volume"},
        std::pair{2L, "Clean 2 blocks. Volume"}}) {
    map.StatusBarMessage = "Cleanup Goal: User Defined = 12.6";
    map.NumberOfBlocksToClean = count;
    mapper.DrawBlockMapWithoutData(map, nullptr);
    EXPECT_TRUE(Status().contains(expected)) << Status().toStdString();
  }
}

TEST_F(SpatialMapperTest, SiteBoundaryIsBrownTwoPixelsAndTheLineWidthComesBack) {
  // Width 3 and style 2 differ from what the boundary needs, so finding them unchanged afterwards
  // shows that the mapper puts the caller's pen back.
  canvas.DrawWidth = 3;
  canvas.DrawStyle = 2;
  mapper.DrawTheSiteBoundaries(map);
  EXPECT_EQ(canvas.DrawWidth, 3);
  EXPECT_EQ(canvas.DrawStyle, 2);
  canvas.DrawStyle = 0;
  // These are the midpoints of the four sides of the 10 to 90 square, so a missing side is
  // noticed.
  for (auto [x, y] : {std::pair{50.0, 10.0}, {10.0, 50.0}, {90.0, 50.0}, {50.0, 90.0}})
    EXPECT_TRUE(ColourNear(canvas, x, y, kBrown)) << x << "," << y;
  // Walks down across the south side at y = 10 from 1.5 units above it to 1.5 below and counts
  // brown pixels.
  EXPECT_EQ(ColourRun(canvas, 50, 11.5, 8.5, kBrown), 2) << "two pixels wide";
  EXPECT_EQ(canvas.Point(50, 50), kWhite);
}

// Block and sample share the point (50, 50) but hold 10 and 90, so the colour there tells which
// was painted last. Content 8 shows the sample; 14 and 31 leave the block visible.
TEST_F(SpatialMapperTest, BlockMapDrawsSamplesOverTheBlocksExceptForVarianceAndSigma) {
  for (long content : {8L, 14L, 31L}) {
    SetBlocks(1, 1, 10, 10, 80, 80);
    map.setBlockValue(1, 10);
    map.setNumberOfData(1);
    SetSample(1, 50, 50, 90);
    map.PlotDataAsCircles_BlocksIfFalse = true;
    map.PictureContent = static_cast<double>(content);
    mapper.DrawBlockMap(map, nullptr);
    const bool samples = content == 8;
    EXPECT_EQ(canvas.Point(50, 50), samples ? LegendColor(90) : LegendColor(10)) << content;
  }
}

TEST_F(SpatialMapperTest, GridMapOutlinesEveryCellAndIncludedCellsInBlack) {
  FourByThree();
  // Block 1 spans 10 to 30 both ways, so (10, 20) is the middle of its west edge and touches no
  // other cell.
  map.setIncludeTheBlock(1, false);
  EXPECT_TRUE(mapper.DrawGridMap(map, nullptr));
  // Both centres stay white, whether the cell is included or not: a grid map draws outlines and no
  // fill.
  EXPECT_EQ(canvas.Point(CentreX(1), CentreY(1)), kWhite);
  EXPECT_EQ(canvas.Point(CentreX(2), CentreY(2)), kWhite);
  EXPECT_TRUE(ColourNear(canvas, 10, 20, Rgb(225, 225, 225))) << "excluded cell outline";
  EXPECT_FALSE(ColourNear(canvas, 10, 20, kBlack)) << "excluded cell outline";
  EXPECT_TRUE(ColourNear(canvas, CentreX(2), 30, kBlack)) << "included cell outline";
  // The cells end at y = 70, so brown at y = 90 can only come from the site boundary.
  EXPECT_TRUE(ColourNear(canvas, 50, 90, kBrown)) << "site boundary outside the grid";
}

// 2000 x 2000 blocks of 0.04 units (a sixth of a pixel each): drawn one by one they would
// only blacken the map and hold the window for minutes. The grid's extent is outlined
// instead and the status says why the blocks are not drawn.
TEST_F(SpatialMapperTest, GridMapTooFineToSeeOutlinesTheGridAndSaysSo) {
  // 2000 * 0.04 = 80 units, so the grid fills the same 10 to 90 square as the site boundary.
  SetBlocks(2000, 2000, 10, 10, 0.04, 0.04);
  map.BlockResolutionCaption = "Blocks: 2000 x 2000";
  // Leaving the blocks out is no failure: the map still counts as drawn, and only the status text
  // tells the user.
  EXPECT_TRUE(mapper.DrawGridMap(map, nullptr));
  EXPECT_EQ(canvas.Point(50, 50), kWhite) << "no block outlines inside the grid";
  EXPECT_EQ(canvas.Point(30.3, 70.7), kWhite) << "no block outlines inside the grid";
  EXPECT_TRUE(ColourNear(canvas, 90, 50, kBlack)) << "the grid's east edge";
  EXPECT_TRUE(ColourNear(canvas, 50, 10, kBlack)) << "the grid's south edge";
  // The notice follows "Ready" and the caption, and takes the block counts from the grid.
  EXPECT_EQ(Status(),
            QStringLiteral("Ready/Blocks: 2000 x 2000 - the 2000 x 2000 blocks are too small to draw "
                           "one by one at this scale; zoom in to see them"));
}

// Zoomed in to 40..60 (20 pixels a unit) on 400 x 400 blocks of 0.2 units: the blocks in
// view are outlined one by one, to the edges of the view.
TEST_F(SpatialMapperTest, ZoomedGridMapOutlinesTheBlocksInView) {
  // 400 * 0.2 = 80 units again, but a block is now 0.2 * 20 = 4 pixels wide, enough to show its
  // outline. The view holds 100 x 100 of the 160000 blocks.
  SetBlocks(400, 400, 10, 10, 0.2, 0.2);
  map.setScaleLeft(40);
  map.setScaleWidth(20);
  map.setScaletop(60);
  // The height is negative because y grows upwards: the top is 60 and the bottom 60 - 20 = 40.
  map.setScaleHeight(-20);
  EXPECT_TRUE(mapper.DrawGridMap(map, nullptr));
  // All three are block edges, as 40.2 = 10 + 151 * 0.2 and 59.8 = 10 + 249 * 0.2. The outer two
  // lie one block inside the view, so a range of visible blocks cut too short shows up here.
  for (double edge : {40.2, 50.0, 59.8}) {
    EXPECT_TRUE(ColourNear(canvas, edge, 50.1, kBlack)) << "a west edge at " << edge;
    EXPECT_TRUE(ColourNear(canvas, 50.1, edge, kBlack)) << "a south edge at " << edge;
  }
  // 50.1 is the middle of the block from 50.0 to 50.2, two pixels from each of its edges.
  EXPECT_EQ(canvas.Point(50.1, 50.1), kWhite) << "inside a block";
  EXPECT_EQ(Status().indexOf("too small"), -1) << Status().toStdString();
}

TEST_F(SpatialMapperTest, SamplesByValueAndByLocation) {
  map.setNumberOfData(4);
  // Samples 1 and 4 differ only in place and value, sample 2 is left out of the picture and sample
  // 3 has no value, which gives each kind of symbol its own spot.
  SetSample(1, 20, 20, 30);
  SetSample(2, 40, 20, 30, false);
  SetSample(3, 60, 20, -1e20);
  SetSample(4, 80, 20, 70);
  map.PlotDataAsCircles_BlocksIfFalse = true;
  map.PictureContent = 1;
  EXPECT_TRUE(mapper.DrawTheSamplePoints(map));
  EXPECT_EQ(canvas.Point(20.6, 20.6), LegendColor(30));
  // The symbol's radius is 2, so (20, 22) lies on its outline.
  EXPECT_TRUE(ColourNear(canvas, 20, 22, kBlack)) << "black outline";
  EXPECT_EQ(canvas.Point(40.6, 20.6), kWhite) << "excluded";
  EXPECT_EQ(canvas.Point(60, 20), kBlack) << "missing: cross";
  EXPECT_EQ(canvas.Point(60.9, 20), kWhite) << "missing: white around the cross";
  EXPECT_EQ(canvas.Point(80.6, 20.6), LegendColor(70));
  // Without clearing, legend colours and the cross of the first drawing could still be there when
  // the location symbols are probed.
  canvas.Cls();
  map.DataArePlottedWithLocationOnly = true;
  EXPECT_TRUE(mapper.DrawTheSamplePoints(map));
  EXPECT_EQ(canvas.Point(20.6, 20.6), kBlack);
  EXPECT_EQ(canvas.Point(40.6, 20.6), kWhite);
  EXPECT_EQ(canvas.Point(60.6, 20.6), kWhite) << "missing: plain white circle";
}

// The frame is the plot range 10..90 (a site boundary typed smaller than the data): a sample 6
// units above it (symbol radius 2) is not drawn over the title room above the frame, nor one
// beyond its right edge; one on the edge, and one just over it within its radius, are drawn whole.
// A map over GIS overlays has no frame and draws them all.
TEST_F(SpatialMapperTest, SamplesOffTheFrameAreNotDrawnOverWhatSurroundsIt) {
  map.setNumberOfData(5);
  SetSample(1, 50, 50, 30);
  // This sample is left out and would be filled white, the colour of the bare canvas. It is
  // therefore looked for by its outline at y = 96 + 2 = 98.
  SetSample(2, 50, 96, 30, false);
  SetSample(3, 97, 50, 30);
  SetSample(4, 90, 30, 30);
  // 1.5 units beyond the edge is less than the radius of 2, while sample 3 lies 7 beyond it. The
  // probes at 91.4 and 92.9 are outside the frame, so a symbol clipped at 90 would fail them.
  SetSample(5, 91.5, 70, 30);
  map.PlotDataAsCircles_BlocksIfFalse = true;
  map.PictureContent = 1;
  for (const bool locations : {false, true}) {
    SCOPED_TRACE(locations ? "locations" : "values");
    map.DataArePlottedWithLocationOnly = locations;
    canvas.Cls();
    EXPECT_TRUE(mapper.DrawTheSamplePoints(map));
    const long fill = locations ? kBlack : LegendColor(30);
    EXPECT_EQ(canvas.Point(50.6, 50.6), fill);
    EXPECT_FALSE(ColourNear(canvas, 50, 98, kBlack)) << "the outline of the sample above the frame";
    EXPECT_EQ(canvas.Point(97.6, 50.6), kWhite) << "the sample right of the frame";
    EXPECT_EQ(canvas.Point(91.4, 30.6), fill) << "the edge's sample drawn whole";
    EXPECT_EQ(canvas.Point(92.9, 70.2), fill) << "a sample within its radius of the frame";
  }
  // The loop ends with locations switched on, which is why the sample at x = 97 is expected in
  // black below.
  map.ShowingGIS = true;
  canvas.Cls();
  EXPECT_TRUE(mapper.DrawTheSamplePoints(map));
  EXPECT_EQ(canvas.Point(97.6, 50.6), kBlack) << "over GIS overlays every sample is drawn";
}

// Samples at several depths under one place: whatever their order, the highest value is the
// symbol seen; a sample left out of the picture lies below the ones included, and samples
// elsewhere keep their own colours.
TEST_F(SpatialMapperTest, OfSamplesSharingAPlaceTheHighestValueIsSeen) {
  map.setNumberOfData(5);
  // The highest included value comes first and a lower one follows, so plain drawing by index
  // would leave 55.59 on top. Sample 3 has an even higher value but is left out and must not win.
  SetSample(1, 50, 50, 95.76);
  SetSample(2, 50, 50, 55.59);
  SetSample(3, 50, 50, 99, false);
  SetSample(4, 50, 50, -1e20);
  SetSample(5, 20, 20, 30);
  map.PlotDataAsCircles_BlocksIfFalse = true;
  map.PictureContent = 1;
  EXPECT_TRUE(mapper.DrawTheSamplePoints(map));
  EXPECT_EQ(canvas.Point(50.6, 50.6), LegendColor(95.76));
  EXPECT_EQ(canvas.Point(20.6, 20.6), LegendColor(30));
  canvas.Cls();
  // With locations only, the included samples are black and the others white, so one wrong step in
  // the order would show white here.
  map.DataArePlottedWithLocationOnly = true;
  EXPECT_TRUE(mapper.DrawTheSamplePoints(map));
  EXPECT_EQ(canvas.Point(50.6, 50.6), kBlack) << "an included sample is drawn over one left out";
}

TEST_F(SpatialMapperTest, PooledAnalyteIsBlackOnDataMaps) {
  // Index 5 lies beyond the three contaminants counted in the constructor, and the mapper treats
  // it as the pooled analyte.
  kova::CurrentSession().SetCurrentContaminant(5);
  map.setNumberOfData(1);
  SetSample(1, 50, 50, 30);
  map.PlotDataAsCircles_BlocksIfFalse = true;
  for (long content : {1L, 19L, 36L}) {
    map.PictureContent = static_cast<double>(content);
    EXPECT_TRUE(mapper.DrawTheSamplePoints(map));
    EXPECT_EQ(canvas.Point(50.6, 50.6), kBlack) << content;
  }
  // The same sample and the same pooled index, with only the content changed: black belongs to
  // contents 1, 19 and 36, not to the analyte alone.
  map.PictureContent = 8;
  EXPECT_TRUE(mapper.DrawTheSamplePoints(map));
  EXPECT_EQ(canvas.Point(50.6, 50.6), LegendColor(30)) << "block maps keep the legend colour";
}

// A recalled map of the pooled data (the entry shown is the stored result, no pooled entry)
// is drawn as the pooled data were: black samples and no legend.
TEST_F(SpatialMapperTest, ARecalledPooledDataMapIsBlackWithoutALegend) {
  map.setNumberOfData(1);
  SetSample(1, 50, 50, 30);
  map.PlotDataAsCircles_BlocksIfFalse = true;
  map.PictureContent = 1;
  // The current contaminant is still 1 here, so this flag alone has to bring the black symbols and
  // keep the legend away.
  map.StoredPooledData = true;
  EXPECT_TRUE(mapper.DrawDataMap(map, nullptr));
  EXPECT_EQ(canvas.Point(50.6, 50.6), kBlack);
  // DataMapDrawsFrameSamplesAndLegend probes this same point and expects it not to be white.
  EXPECT_EQ(legendBox.Point(0.75, -5), kWhite) << "no legend drawn";
}

TEST_F(SpatialMapperTest, ClusterRingsOnceAtTheFirstSampleOfACluster) {
  map.setNumberOfData(4);
  SetSample(1, 20, 50, 30);
  SetSample(2, 50, 50, 30);
  SetSample(3, 53, 50, 30);
  SetSample(4, 80, 50, 30);
  // Both members carry the number of the cluster's first sample, here 2. Samples 1 and 4 have no
  // cluster index set and get no ring.
  map.setDataClusterIndex(2, 2);
  map.setDataClusterIndex(3, 2);
  map.PlotDataAsCircles_BlocksIfFalse = true;
  map.PictureContent = 1;
  map.setDataStructure(4, 6, 1); // marked: a square of 4r around it
  EXPECT_TRUE(mapper.DrawTheSamplePoints(map));
  // Reads 72 points, one every 5 degrees, on a circle and counts the black ones. A dotted ring
  // gives some but not all of them.
  auto darkOnCircle = [&](double cx, double cy, double radius) {
    int dark = 0;
    for (int a = 0; a < 360; a += 5) {
      const double t = a * 3.14159265358979 / 180;
      dark += canvas.Point(cx + radius * std::cos(t), cy + radius * std::sin(t)) == kBlack;
    }
    return dark;
  };
  // More than 5 are asked for because the outline of sample 3, radius 2 around (53, 50), crosses
  // both circles and can give a few black points without any ring.
  EXPECT_GT(darkOnCircle(50, 50, 4), 5) << "ring of 2r";
  EXPECT_LT(darkOnCircle(50, 50, 4), 72) << "dotted";
  EXPECT_GT(darkOnCircle(50, 50, 3), 5) << "ring of 1.5r";
  EXPECT_EQ(darkOnCircle(20, 50, 4), 0) << "no ring at the single sample";
  // The square has a side of 4 * 2 = 8 around (80, 50), so its edges are at y = 54 and x = 76, and
  // y = 55 is already outside.
  EXPECT_TRUE(ColourNear(canvas, 80, 54, kBlack)) << "marker square edge";
  EXPECT_TRUE(ColourNear(canvas, 76, 50, kBlack)) << "marker square edge";
  EXPECT_FALSE(ColourNear(canvas, 80, 55, kBlack)) << "nothing beyond the square";
}

// The filler looks for overlapping symbols on the canvas's scale of the moment; the map is
// then drawn on its final, wider scale, where the symbols of two samples 3 units apart
// (radius 4 units instead of 2) overlap and are ringed.
TEST_F(SpatialMapperTest, ClustersAreFoundWithTheRadiusOfTheFinalScale) {
  canvas.Scale(0, 100, 100, 0);
  // Entry 0 of each array is a filler; the two samples are entries 1 and 2.
  const std::vector<double> x{0, 50, 53}, y{0, 50, 50}, z{0, 0, 0}, values{0, 30, 30};
  const std::vector<long> include{0, 1, 1}, markers{0, 0, 0};
  map.LayerMinimum = 0;
  map.LayerMaximum = 1;
  // Filling runs while the canvas is 100 units wide and the radius is 2, before the final scale is
  // set. The cluster indices stored now are out of date once the radius grows.
  modGraphicFunctionsLibrary::LoadPointDataForPlot(map, 2, x, y, z, values, include, markers);
  ASSERT_DOUBLE_EQ(map.PlotRadius(), 2);
  ASSERT_EQ(map.DataClusterIndex(1), 0) << "3 units apart at a radius of 2";
  map.PictureContent = 1;
  map.PlotDataAsCircles_BlocksIfFalse = true;
  map.setScaleLeft(0);
  map.setScaletop(150);
  map.setScaleWidth(200);
  // The width doubles to 200 units and the radius with it, to 4. DrawDataMap has to find the
  // clusters again, or the rings would be missing.
  map.setScaleHeight(-200);
  EXPECT_TRUE(mapper.DrawDataMap(map, nullptr));
  EXPECT_DOUBLE_EQ(map.PlotRadius(), 4);
  EXPECT_EQ(map.DataClusterIndex(1), 1);
  EXPECT_EQ(map.DataClusterIndex(2), 1);
  int dark = 0;
  for (int a = 0; a < 360; a += 5) {
    const double t = a * 3.14159265358979 / 180;
    // The ring of 2r now has a radius of 2 * 4 = 8.
    dark += canvas.Point(50 + 8 * std::cos(t), 50 + 8 * std::sin(t)) == kBlack;
  }
  EXPECT_GT(dark, 5) << "the ring of 2r around the first sample";
}

TEST_F(SpatialMapperTest, PolygonsByExclusionAndEllipsesSpanTheirWidthAndHeight) {
  clsPolygonLevel level;
  // Builds one shape from rows of four numbers and adds it to the level. The shape's setters count
  // lines from 1, the vector from 0.
  auto add = [&](long style, bool exclude, bool showAlways, std::vector<std::array<double, 4>> lines) {
    auto shape = std::make_shared<clsPolygonStructure>();
    shape->setStyle(style);
    shape->setExclude(exclude);
    shape->setShowAlways(showAlways);
    shape->SetNumberOfLinesUpFront(static_cast<long>(lines.size()));
    for (size_t k = 0; k < lines.size(); ++k) {
      const long n = static_cast<long>(k) + 1;
      shape->setFirstX(n, lines[k][0]);
      shape->setFirstY(n, lines[k][1]);
      shape->setSecondX(n, lines[k][2]);
      shape->setSecondY(n, lines[k][3]);
    }
    level.CollectionOfPolygonsAtThisLevel()->AddAnExistingPolygonStructureToTheCollection(shape);
  };
  add(1, false, false, {{10, 80, 40, 80}});
  add(3, true, true, {{10, 70, 40, 70}});
  add(1, true, false, {{10, 60, 40, 60}});
  // For style 2 the first pair is the centre and the second the full width and height: 20 by 10
  // around (70, 50) reaches x = 60 and 80 and y = 55.
  add(2, false, false, {{70, 50, 20, 10}});
  add(4, false, false, {{10, 40, 40, 40}});
  mapper.DrawThePolygons(map, &level);
  EXPECT_EQ(ColourRun(canvas, 25, 81, 79, kBlack), 2) << "polygon: black, two pixels wide";
  EXPECT_EQ(ColourRun(canvas, 25, 71, 69, Rgb(200, 200, 200)), 1) << "shown excluded shape: grey, one pixel";
  // Excluded shapes are skipped unless they are set to show always, as the one at y = 70 is.
  EXPECT_EQ(canvas.Point(25, 60), kWhite) << "excluded and hidden";
  EXPECT_EQ(canvas.Point(25, 40), kWhite) << "unknown style";
  EXPECT_TRUE(ColourNear(canvas, 60, 50, kBlack)) << "ellipse west end";
  EXPECT_TRUE(ColourNear(canvas, 80, 50, kBlack)) << "ellipse east end";
  EXPECT_TRUE(ColourNear(canvas, 70, 55, kBlack)) << "ellipse north end";
  EXPECT_FALSE(ColourNear(canvas, 70, 57, kBlack)) << "no higher";
  EXPECT_FALSE(ColourNear(canvas, 82, 50, kBlack)) << "no wider";
  EXPECT_EQ(canvas.Point(70, 52), kWhite) << "not filled";
}

TEST_F(SpatialMapperTest, FailingBlockMapIsSilentAndKeepsTheProgressText) {
  FourByThree();
  // Without a legend no block can be coloured, so the drawing stops before the status becomes
  // "Ready".
  map.Legend.reset();
  EXPECT_FALSE(mapper.DrawBlockMapWithoutData(map, nullptr));
  EXPECT_EQ(Status(), QStringLiteral("Generating Graphic . . . "));
  EXPECT_TRUE(responder.records().empty());
}

TEST_F(SpatialMapperTest, FailingGridMapKeepsTheErrorNumber) {
  FourByThree();
  map.TheStatusBar = nullptr;
  EXPECT_FALSE(mapper.DrawGridMap(map, nullptr));
  EXPECT_TRUE(responder.records().empty());
  // 91 is the Visual Basic number for an object variable that is not set, here the status bar. The
  // next test meets the text of the same error where the symbols fail.
  EXPECT_EQ(FailureTexts(), QStringList{"An unexpected error occurred while drawing the map. Err=91"});
}

// A map whose sample symbols could not be drawn keeps the failure for the analyst and is not
// a complete picture (it is never offered to a report), whatever drew before them.
TEST_F(SpatialMapperTest, MapsWhoseSymbolsFailAreNotComplete) {
  kova::CurrentSession().Settings().riskScenarioPossible = 1;
  using Drawing = bool (*)(clsSpatialMapper &, clsMapStructure &);
  const std::pair<const char *, Drawing> drawings[] = {
      {"block map", [](clsSpatialMapper &m, clsMapStructure &d) { return m.DrawBlockMap(d, nullptr); }},
      {"data map", [](clsSpatialMapper &m, clsMapStructure &d) { return m.DrawDataMap(d, nullptr); }},
      {"grid map", [](clsSpatialMapper &m, clsMapStructure &d) { return m.DrawGridMap(d, nullptr); }},
      {"point risk map",
       [](clsSpatialMapper &m, clsMapStructure &d) { return m.DrawPointRiskMap(d, nullptr); }},
      {"new sample map",
       [](clsSpatialMapper &m, clsMapStructure &d) { return m.DrawNewSampleMap(d, nullptr, true); }},
  };
  FourByThree();
  map.setNumberOfData(1);
  SetSample(1, 50, 50, 90);
  for (const auto &[name, draw] : drawings) {
    SCOPED_TRACE(name);
    // The previous pass ended with a null shape and one kept failure. Both are set back, so the
    // first drawing of each kind shows that it is complete when nothing is missing.
    map.ReferenceShape = &reference;
    map.Failures = plot::DrawingFailures();
    EXPECT_TRUE(draw(mapper, map)) << "with its symbols";
    EXPECT_TRUE(map.Failures.Empty());
    map.ReferenceShape = nullptr; // the symbols' size cannot be found
    EXPECT_FALSE(draw(mapper, map));
    EXPECT_EQ(FailureTexts(),
              QStringList{"An unexpected error occurred while drawing the map. Err=Object variable "
                          "or With block variable not set"});
    EXPECT_TRUE(responder.records().empty());
  }
  // The session outlives this test, so the setting goes back to 0 for the tests that follow.
  kova::CurrentSession().Settings().riskScenarioPossible = 0;
}

TEST_F(SpatialMapperTest, SiteMapNeedsNoStatusBar) {
  // The same null pointer makes DrawGridMap fail in FailingGridMapKeepsTheErrorNumber.
  map.TheStatusBar = nullptr;
  EXPECT_TRUE(mapper.DrawSiteMap(map, nullptr));
  EXPECT_TRUE(ColourNear(canvas, 50, 90, kBrown));
  EXPECT_TRUE(responder.records().empty());
}

TEST_F(SpatialMapperTest, DataMapDrawsFrameSamplesAndLegend) {
  map.setNumberOfData(1);
  SetSample(1, 50, 50, 30);
  map.PlotDataAsCircles_BlocksIfFalse = true;
  map.PictureContent = 1;
  EXPECT_TRUE(mapper.DrawDataMap(map, nullptr));
  EXPECT_EQ(canvas.Point(50.6, 50.6), LegendColor(30));
  EXPECT_TRUE(ColourNear(canvas, 50, 10, kBrown)) << "site boundary over the frame";
  EXPECT_NE(legendBox.Point(0.75, -5), kWhite) << "legend drawn";
  EXPECT_EQ(Status(), QStringLiteral("Ready"));
}

// An overlay drawing whose every overlay fails, as an unreadable file does.
class FailingOverlayDrawing : public site::GisOverlayDrawing {
public:
  void DrawMap(clsGISDraw &, forms::Canvas &) override { vbrt::Raise(53, "The overlay file was not found."); }
  // Both ways out raise the same error, so it does not matter which one the mapper takes for a
  // layer.
  void PrintMap(clsGISDraw &, forms::Canvas &, double, double, double, double) override {
    vbrt::Raise(53, "The overlay file was not found.");
  }
};

TEST_F(SpatialMapperTest, GisOverlaysThatCannotBeDrawnAreKeptAndTheBoundaryComesOverThem) {
  FailingOverlayDrawing failing;
  site::GisOverlayDrawing *previous = site::SetGisOverlayDrawing(&failing);
  auto on = std::make_shared<clsGISDraw>(), off = std::make_shared<clsGISDraw>();
  on->setLayerOn(true);
  off->setLayerOn(false);
  // The layer that is switched off comes first, so the mapper has to pass over it to reach the one
  // that fails.
  map.GisStructure = {off, on};
  map.ShowingGIS = true;
  mapper.DrawTheGISLayers(map);
  EXPECT_TRUE(responder.records().empty());
  EXPECT_EQ(FailureTexts(), (QStringList{"The overlay file was not found.",
                                         "An unexpected error occurred while drawing the GIS maps."}));
  EXPECT_TRUE(ColourNear(canvas, 50, 90, kBrown));
  // Kept failures and the brown line of the first half must go, or they would hide what the second
  // call does.
  map.Failures = plot::DrawingFailures();
  map.ShowingGIS = false;
  canvas.Cls();
  mapper.DrawTheGISLayers(map);
  EXPECT_TRUE(map.Failures.Empty());
  EXPECT_FALSE(ColourNear(canvas, 50, 90, kBrown)) << "nothing without GIS layers";
  // The replacement is a local object; leaving it registered would leave a dangling pointer after
  // this test.
  site::SetGisOverlayDrawing(previous);
}

TEST_F(SpatialMapperTest, NewSamplesOfTheShownLayerAreGreyRingsAndOfOtherLayersWhite) {
  map.setNumberOfNewSamples(3);
  // The first two columns are x and y. The fourth picks the symbol: -1 for the shown layer, 0 for
  // another layer, 2 for a row that is not drawn here.
  const double rows[3][4] = {{30, 50, 1, -1}, {60, 50, 2, 0}, {80, 50, 3, 2}};
  for (long n = 1; n <= 3; ++n)
    for (long c = 1; c <= 4; ++c)
      map.setNewDataStructure(n, c, rows[n - 1][c - 1]);
  map.PictureContent = 13;
  EXPECT_TRUE(mapper.DrawNewSampleMap(map, nullptr, false));
  // r = 2: a disc of 2.5 around a disc of 1.
  EXPECT_EQ(canvas.Point(30, 50), kWhite) << "inner disc";
  // 1.7 from the centre lies between the inner radius of 1 and the outer one of 2.5, so it reads
  // the ring's fill.
  EXPECT_EQ(canvas.Point(31.7, 50), Rgb(200, 200, 200)) << "outer disc of the shown layer";
  EXPECT_TRUE(ColourNear(canvas, 32.5, 50, kBlack)) << "outer outline";
  EXPECT_TRUE(ColourNear(canvas, 31, 50, kBlack)) << "inner outline";
  EXPECT_EQ(canvas.Point(61.7, 50), kWhite) << "other layer: white";
  EXPECT_TRUE(ColourNear(canvas, 62.4, 50, kBlack)) << "other layer: outline inside the circle";
  // The same offset of 2.4 finds the outline of the second sample, so finding none here means that
  // no symbol was drawn.
  EXPECT_FALSE(ColourNear(canvas, 82.4, 50, kBlack)) << "judgmental row: shown by the plot window";
  EXPECT_EQ(Status(), QStringLiteral("Ready"));
}

struct ClipCase {
  const char *what;
  double pageBottom, pageTop, clipBottom, clipTop;
  QRect expected;
};

// Worked through for a page of 1000 x 2000 pixels. A span of 0.4 units rounded first would become
// 0 and leave no height; scaled first it is 0.4 / 0.4 * 2000 = 2000. For 45.3 to 45.6 of 45.0 to
// 45.6 the share is one half, 1000 pixels, starting at 0 because pixels count down from the top.
TEST(PrinterClip, ScalesBeforeRoundingSoSmallSpansKeepTheirHeight) {
  const ClipCase cases[] = {
      {"whole page in metres", 0, 100, 0, 100, QRect(0, 0, 1000, 2000)},
      {"half a unit high", 0, 0.4, 0, 0.4, QRect(0, 0, 1000, 2000)},
      {"upper half of a degree", 45.0, 45.6, 45.3, 45.6, QRect(0, 0, 1000, 1000)},
  };
  for (const ClipCase &c : cases)
    EXPECT_EQ(clsSpatialMapper::PrinterClipRectangle(QSize(1000, 2000), 0, c.pageBottom, 10, c.pageTop, 0,
                                                     c.clipBottom, 10, c.clipTop),
              c.expected)
        << c.what;
}

} // namespace
