#include "main/plot/modGraphicFunctionsLibraryMaps.h"

#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <set>

#include "main/plot/clsSpatialMapper.h"
#include "platform/forms/PrinterCanvas.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"
#include "tests/main/plot/MapFillerTestSupport.h"

namespace {

namespace lib = modGraphicFunctionsLibrary;

struct FillMapDescriptionTest : ::testing::Test, MapFillerFixture {};

TEST_F(FillMapDescriptionTest, BlockMapOfTheCurrentLayerWithItsSamplesLegendAndTitles) {
  properties->setCurrentZAxisTitle("Depth of the last picture");
  lib::FillMapDescription(map, in);
  EXPECT_TRUE(window.costLinesHidden);
  EXPECT_EQ(map.PictureContent, 8);
  EXPECT_EQ(map.StatusPanelIndex, 2);
  EXPECT_EQ(map.Legend, legends->Item("Lead Legend"));
  EXPECT_EQ(map.PictureBox, &canvas);
  EXPECT_EQ(map.ColorLegendPictureBox, &window.legendBox);
  EXPECT_EQ(map.HorizontalPlotMaximum, 100);
  EXPECT_EQ(map.VerticalPlotMinimum, 0);
  EXPECT_EQ(map.Maintitle, "Lead map 8");
  EXPECT_EQ(map.LegendFontType, "0.00");
  EXPECT_EQ(map.LayerMaximum, 5);
  ASSERT_EQ(map.NumberOfData(), 3) << "the sample at depth 7 lies in the second layer";
  EXPECT_EQ(map.DataStructure(3, 1), 90);
  EXPECT_EQ(map.LabelInformation(3), "S4");
  EXPECT_EQ(map.BlockResolutionCaption, "Blocks: 4 x 2 x 2=16");
  ASSERT_EQ(map.NumberOfHorizontalBlocks() * map.NumberOfVerticalBlocks(), 8);
  EXPECT_EQ(map.BlockValue(8), 8);
  EXPECT_FALSE(map.IncludeTheBlock(2));
  EXPECT_EQ(map.DataPlotMinimum(), 1);
  EXPECT_EQ(map.DataPlotMaximum(), 16) << "samples 4..12 and the blocks of every layer, 1..16";
  EXPECT_EQ(map.StatusBarMessage, "");
  EXPECT_TRUE(window.legendBoxVisible);
  EXPECT_EQ(map.NumberOfBlocksToClean, 12);
  EXPECT_EQ(map.VolumeToClean, 1200.5);
  EXPECT_EQ(properties->CurrentXAxisTitle(), "X coord");
  EXPECT_EQ(properties->CurrentYAxisTitle(), "Y coord");
  EXPECT_EQ(properties->CurrentXAxisNumberFormat(), "0");
  EXPECT_EQ(properties->CurrentYAxisNumberFormat(), "0.0");
  EXPECT_EQ(properties->CurrentZAxisTitle(), "") << "the samples are not three-dimensional";
  EXPECT_EQ(Panel(1), "") << "the progress panel is emptied";
}

// The probability map and both areas of concern (of the estimates and of the soft data only)
// say their cleanup goal; an estimate map says none.
TEST_F(FillMapDescriptionTest, TheAreasOfConcernAndTheProbabilityMapSayTheirGoal) {
  auto design = std::make_shared<clsRemedialDesign>();
  design->setDecisionGoalDescription("User Defined = 20");
  in.remedialDesign = design;
  for (const auto &[content, expected] :
       {std::pair{9L, "Cleanup Goal: User Defined = 20"}, std::pair{10L, "Cleanup Goal: User Defined = 20"},
        std::pair{39L, "Cleanup Goal: User Defined = 20"}, std::pair{8L, ""}}) {
    clsMapStructure drawn;
    in.pictureContent = content;
    lib::FillMapDescription(drawn, in);
    EXPECT_EQ(drawn.StatusBarMessage, expected) << content;
  }
}

TEST_F(FillMapDescriptionTest, SampleDataBlocksAreFilledTheLayerTheDataAre3D) {
  layers->setCurrentLayerID(2);
  in.dataAre3D = true;
  properties->setCurrentZAxisTitle("Depth");
  lib::FillMapDescription(map, in);
  EXPECT_EQ(map.NumberOfData(), 1);
  EXPECT_EQ(map.BlockValue(1), 9) << "the second layer's first block";
  EXPECT_EQ(properties->CurrentZAxisTitle(), "Depth");
}

TEST_F(FillMapDescriptionTest, LegendNameMatchedExactlyElseDefaultColor) {
  for (const char *key : {"lead legend", "Lead Legend ", "Nothing"}) {
    in.legendKey = key;
    clsMapStructure fresh;
    lib::FillMapDescription(fresh, in);
    EXPECT_EQ(fresh.Legend, legends->Item("Default Color")) << key;
  }
}

struct VisibilityCase {
  long projectKind, analyte, content, designKind;
  bool visible;
};

TEST_F(FillMapDescriptionTest, LegendBoxShownForContaminantsAndContent17Only) {
  const VisibilityCase cases[] = {{1, 2, 8, 0, true},  {1, 3, 8, 0, false},   {1, 3, 17, 0, true},
                                  {2, 1, 8, 0, false}, {1, 1, 13, 28, false}, {1, 1, 13, 1, true}};
  for (const VisibilityCase &c : cases) {
    in.projectKind = c.projectKind;
    in.currentAnalyteIndex = c.analyte;
    in.pictureContent = c.content;
    in.sampleDesignKind = c.designKind;
    clsMapStructure fresh;
    lib::FillMapDescription(fresh, in);
    EXPECT_EQ(window.legendBoxVisible, c.visible) << "kind " << c.projectKind << ", analyte " << c.analyte
                                                  << ", content " << c.content << ", design " << c.designKind;
  }
}

TEST_F(FillMapDescriptionTest, SiteWithoutDataGetsNoColourRange) {
  in.projectKind = 2;
  lib::FillMapDescription(map, in);
  EXPECT_EQ(map.DataPlotMinimum(), 0);
  EXPECT_EQ(map.DataPlotMaximum(), 0);
}

struct ContentCase {
  long content;
  const char *status;
  bool locationOnly;
  long blocks;
};

TEST_F(FillMapDescriptionTest, StatusTextLocationOnlyAndBlocksByContent) {
  const ContentCase cases[] = {
      {9, "Cleanup Goal: 5", false, 8},
      {10, "Cleanup Goal: 5", false, 8},
      {8, "", false, 8},
      {37, "", true, 8},
      {7, "", false, 0},
  };
  for (const ContentCase &c : cases) {
    in.pictureContent = c.content;
    clsMapStructure fresh;
    lib::FillMapDescription(fresh, in);
    EXPECT_EQ(fresh.StatusBarMessage, c.status) << c.content;
    EXPECT_EQ(fresh.DataArePlottedWithLocationOnly, c.locationOnly) << c.content;
    EXPECT_EQ(fresh.NumberOfHorizontalBlocks() * fresh.NumberOfVerticalBlocks(), c.blocks) << c.content;
  }
}

// The new-sample map of a spatial-statistic design colours its blocks by the statistic, as the
// LISA map does: its samples are drawn where they lie, so that the legend spans the statistic
// alone and not up to the largest concentration. Other designs keep the samples' colours.
TEST_F(FillMapDescriptionTest, ASpatialStatisticDesignsLegendSpansTheStatisticAlone) {
  for (double &v : blockValues)
    v = v / 100 - 0.05; // a statistic of -0.04..0.11 beside concentrations of 4..12
  in.pictureContent = 13;
  for (long design : {21L, 22L, 23L, 24L, 25L}) {
    in.sampleDesignKind = design;
    clsMapStructure fresh;
    lib::FillMapDescription(fresh, in);
    EXPECT_TRUE(fresh.DataArePlottedWithLocationOnly) << design;
    EXPECT_DOUBLE_EQ(fresh.DataPlotMinimum(), -0.04) << design;
    EXPECT_DOUBLE_EQ(fresh.DataPlotMaximum(), 0.11) << design;
  }
  in.sampleDesignKind = 1;
  clsMapStructure highValue;
  lib::FillMapDescription(highValue, in);
  EXPECT_FALSE(highValue.DataArePlottedWithLocationOnly);
  EXPECT_DOUBLE_EQ(highValue.DataPlotMaximum(), 12) << "estimates and samples are one quantity";
}

// A design on Geobayesian data (medium 8) colours its blocks by the prior's probabilities:
// its supporting samples, measured in mg/kg up to 39.1, are drawn where they lie, and the
// legend spans the probabilities from 0 to 1 as the prior's own map does, whatever the
// blocks hold (0.05..0.8 painted, or 0.5 everywhere). The Highest Prior Values design (27)
// and the High Value design run on the prior (1) alike.
TEST_F(FillMapDescriptionTest, AGeobayesianDesignsLegendSpansTheProbabilitiesAlone) {
  for (double &v : blockValues)
    v = v / 20; // probabilities of 0.05..0.8
  values = {0, 2.1, 39.1, 7.5, 12};
  media->setMediaId(8);
  in.priorSupport = true;
  in.pictureContent = 13;
  const std::vector<double> painted = blockValues;
  const std::vector<double> uniform(blockValues.size(), 0.5);
  for (const std::vector<double> *prior : {&painted, &uniform}) {
    blockValues = *prior;
    for (long design : {27L, 1L}) {
      in.sampleDesignKind = design;
      clsMapStructure fresh;
      lib::FillMapDescription(fresh, in);
      EXPECT_TRUE(fresh.DataArePlottedWithLocationOnly) << design;
      EXPECT_EQ(fresh.DataPlotMinimum(), 0) << design;
      EXPECT_EQ(fresh.DataPlotMaximum(), 1) << design;
      EXPECT_FALSE(fresh.DataPlotRangeIsOneValue()) << design;
    }
  }
  blockValues = painted;
  // A boundary design does not colour its blocks: its samples stay the legend's quantity.
  in.sampleDesignKind = 3;
  clsMapStructure boundary;
  lib::FillMapDescription(boundary, in);
  EXPECT_FALSE(boundary.DataArePlottedWithLocationOnly);
  EXPECT_DOUBLE_EQ(boundary.DataPlotMaximum(), 39.1);
}

// Blocks and samples that all hold 3 give a range widened from that one value: the legend
// labels it once, in the legend's own format, instead of taking digits to tell 3 from
// 3.00000001.
TEST_F(FillMapDescriptionTest, ALegendOfOneValueLabelsItOnceInItsOwnFormat) {
  std::fill(blockValues.begin() + 1, blockValues.end(), 3.0);
  std::fill(values.begin() + 1, values.end(), 3.0);
  lib::FillMapDescription(map, in);
  EXPECT_TRUE(map.DataPlotRangeIsOneValue());
  EXPECT_EQ(map.DataPlotMinimum(), 3);
  EXPECT_EQ(clsSpatialMapper::ContinuousLegendLabelValues(map), std::vector<double>{3});
  EXPECT_EQ(map.LegendFontType, "0.00");
}

// The High Value design on the pooled entry ranks the blocks' summed human-health risks, of
// about 1E-05: in the legend's own format ("0.00") every label would read 0.00. The legend
// then takes the digits its values need, as the point risk map's format gives them; a legend
// whose format tells its labels apart keeps it.
TEST_F(FillMapDescriptionTest, ALegendOfRisksShowsTheDigitsItsValuesNeed) {
  for (size_t k = 1; k < blockValues.size(); ++k)
    blockValues[k] = 4.5e-6 + 5.32e-6 * static_cast<double>(k - 1); // 4.5E-6 .. 8.43E-5
  blockValues.back() = 8.43595890410959E-05;
  values = {0, 1e-5, 2e-5, 3e-5, 4e-5};
  in.currentAnalyteIndex = 3; // the pooled entry after the two contaminants
  in.pictureContent = 13;
  in.sampleDesignKind = 1;
  clsMapStructure pooled;
  lib::FillMapDescription(pooled, in);
  const std::vector<double> labelled = clsSpatialMapper::ContinuousLegendLabelValues(pooled);
  ASSERT_GE(labelled.size(), 3u);
  std::set<std::string> texts;
  for (const double value : labelled)
    texts.insert(vbrt::Format(value, pooled.LegendFontType));
  EXPECT_EQ(texts.size(), labelled.size()) << "every label tells its value apart";
  EXPECT_EQ(vbrt::Format(labelled.front(), pooled.LegendFontType), "8.44E-5");
  EXPECT_EQ(vbrt::Format(labelled.back(), pooled.LegendFontType), "4.5E-6");

  // Concentrations of 1 to 16 read apart in "0.00".
  for (size_t k = 0; k < blockValues.size(); ++k)
    blockValues[k] = static_cast<double>(k + 1);
  in.currentAnalyteIndex = 1;
  clsMapStructure lead;
  lib::FillMapDescription(lead, in);
  EXPECT_EQ(lead.LegendFontType, "0.00");
}

// The legend box is wide enough for every label the legend prints, as it prints them (the
// value's shortest text in the legend's format) to the right of the bar and the blank beside
// it: the risks' labels "8.44E-5" .. "4.5E-6" and the labels between them are not cut at the
// box's right edge, in a small font or a large one.
TEST_F(FillMapDescriptionTest, TheLegendBoxHoldsEveryLabelItPrints) {
  for (size_t k = 1; k < blockValues.size(); ++k)
    blockValues[k] = 4.5e-6 + 5.32e-6 * static_cast<double>(k - 1);
  blockValues.back() = 8.43595890410959E-05;
  values = {0, 1e-5, 2e-5, 3e-5, 4e-5};
  in.currentAnalyteIndex = 3;
  in.pictureContent = 10;
  for (const long size : {8L, 14L}) {
    for (const auto &format : *axisFormats) {
      format->LegendAxisFontName = "Arial";
      format->LegendAxisFontSize = size;
    }
    clsMapStructure pooled;
    lib::FillMapDescription(pooled, in);
    ASSERT_EQ(pooled.LegendFontSize, size);
    canvas.FontName = "Arial";
    canvas.FontSize = static_cast<double>(size);
    canvas.FontBold = pooled.LegendFontBold;
    canvas.FontItalic = pooled.LegendFontItalic;
    const double bar = 0.02 * canvas.ScaleWidth();
    const double start = bar + std::max(0.1 * std::abs(bar), std::abs(canvas.TextWidth(" ")));
    const std::vector<double> labelled = clsSpatialMapper::ContinuousLegendLabelValues(pooled);
    ASSERT_GE(labelled.size(), 3u);
    for (const double value : labelled) {
      const QString text =
          QString::fromStdString(vbrt::Format(vbrt::GeneralNumber(value), pooled.LegendFontType));
      EXPECT_LE(start + canvas.TextWidth(text), window.boxWidth) << text.toStdString() << " at " << size;
    }
  }
}

// The estimation's note of samples its search could not take follows the status text, so
// that the picture made without them says so while it is shown.
TEST_F(FillMapDescriptionTest, TheEstimationsNoteFollowsTheStatusText) {
  in.estimationNote = "Not used: 9 of 27 samples of layer 1 (beyond the vertical search radius)";
  for (const auto &[content, status] :
       {std::pair{8L, "Not used: 9 of 27 samples of layer 1 (beyond the vertical search radius)"},
        std::pair{
            10L,
            "Cleanup Goal: 5 Not used: 9 of 27 samples of layer 1 (beyond the vertical search radius)"}}) {
    in.pictureContent = content;
    clsMapStructure fresh;
    lib::FillMapDescription(fresh, in);
    EXPECT_EQ(fresh.StatusBarMessage, status) << content;
  }
}

TEST_F(FillMapDescriptionTest, ZoomedPictureTakesTheStoredWindow) {
  properties->setThePictureIsZoomed(true);
  properties->setShowingGIS(true);
  properties->setZoomScaleLeft(-10);
  properties->setZoomScaleTop(110);
  properties->setZoomScaleWidth(120);
  properties->setZoomScaleHeight(-60);
  lib::FillMapDescription(map, in);
  EXPECT_EQ(map.ScaleLeft(), -10);
  EXPECT_EQ(map.Scaletop(), 110);
  EXPECT_EQ(map.ScaleWidth(), 120);
  EXPECT_EQ(map.ScaleHeight(), -60);
  EXPECT_EQ(map.HorizontalPlotMinimum, 0) << "the plot limits stay the site's";
  EXPECT_EQ(map.VerticalPlotMaximum, 100);
}

TEST_F(FillMapDescriptionTest, GisPictureWindowHasMarginsAndTheCanvasShape) {
  properties->setShowingGIS(true);
  lib::FillMapDescription(map, in);
  EXPECT_DOUBLE_EQ(map.ScaleLeft(), -55);
  EXPECT_DOUBLE_EQ(map.Scaletop(), 102.5);
  EXPECT_DOUBLE_EQ(map.ScaleWidth(), 210);
  EXPECT_DOUBLE_EQ(map.ScaleHeight(), -105);
  EXPECT_DOUBLE_EQ(canvas.ScaleWidth(), 210) << "the window is on the canvas";
  EXPECT_DOUBLE_EQ(properties->ZoomScaleLeft(), -55);
  EXPECT_DOUBLE_EQ(window.pictureScale[0], -55);
  EXPECT_DOUBLE_EQ(window.pictureScale[3], -105);
  EXPECT_TRUE(map.ShowingGIS);
}

TEST_F(FillMapDescriptionTest, TitleRoomWindowKeepsEqualUnitsAndHoldsTheSite) {
  lib::FillMapDescription(map, in);
  const double unitsPerPixelX = map.ScaleWidth() / 200, unitsPerPixelY = -map.ScaleHeight() / 100;
  EXPECT_NEAR(unitsPerPixelX, unitsPerPixelY, 1e-9);
  EXPECT_LT(map.ScaleLeft(), 0);
  EXPECT_GT(map.ScaleLeft() + map.ScaleWidth(), 100);
  EXPECT_GT(map.Scaletop(), 100);
  EXPECT_LT(map.Scaletop() + map.ScaleHeight(), 0);
  EXPECT_EQ(map.Left, map.ScaleLeft());
  EXPECT_EQ(map.Bottom, map.Scaletop() + map.ScaleHeight());
}

TEST_F(FillMapDescriptionTest, LegendBoxSizedToTheCanvasAndTheWidestLabel) {
  properties->setShowingGIS(true);
  lib::FillMapDescription(map, in);
  const double widest = std::max(canvas.TextWidth("16.00"), canvas.TextWidth("1.00"));
  EXPECT_DOUBLE_EQ(window.boxHeight, 0.7 * 105);
  // The labels begin a blank right of the bar (0.02 of the width), at least at 0.025 of it.
  const double begin = std::max(0.025 * 210, 0.02 * 210 + std::max(0.1 * 0.02 * 210, canvas.TextWidth(" ")));
  EXPECT_DOUBLE_EQ(window.boxWidth, begin + widest);
  EXPECT_DOUBLE_EQ(window.legendBox.ScaleLeft(), 80);
  EXPECT_DOUBLE_EQ(window.legendBox.ScaleTop(), 90);
  EXPECT_DOUBLE_EQ(window.legendBox.ScaleHeight(), -0.7 * 105);
  EXPECT_DOUBLE_EQ(window.legendBox.ScaleWidth(), window.boxWidth);
  EXPECT_DOUBLE_EQ(window.plotTimeWidth, 210);
  EXPECT_DOUBLE_EQ(window.plotTimeHeight, -105);
  EXPECT_DOUBLE_EQ(map.LegendLeft, 80);
  EXPECT_DOUBLE_EQ(map.LegendHeight, 0.9 * -0.7 * 105);
  EXPECT_DOUBLE_EQ(map.LegendTop, 90 + 0.05 * -0.7 * 105);
  EXPECT_DOUBLE_EQ(map.LegendWidth, 0.02 * 210);
  EXPECT_EQ(map.LegendHeightFactor, 0.8);
}

TEST_F(FillMapDescriptionTest, FailuresEndTheFillingUnlessPriorDataOrTheScreenTail) {
  titles->Remove("8");
  EXPECT_THROW(lib::FillMapDescription(map, in), vbrt::RtError);
  EXPECT_EQ(map.NumberOfHorizontalBlocks(), 0) << "nothing after the failing title step";

  media->setMediaId(8);
  clsMapStructure prior;
  EXPECT_NO_THROW(lib::FillMapDescription(prior, in));
  EXPECT_EQ(prior.NumberOfHorizontalBlocks(), 4) << "a prior data set skips the failing step";
  EXPECT_FALSE(prior.Failures.Empty()) << "and keeps its failure";
  EXPECT_EQ(prior.LegendWidth, 0.02 * canvas.ScaleWidth());
}

TEST_F(FillMapDescriptionTest, OnScreenOnlyTheStepsFromThePlotTimeOnMayFail) {
  window.failPlotTime = true;
  EXPECT_NO_THROW(lib::FillMapDescription(map, in));
  EXPECT_NE(map.LegendWidth, 0) << "the legend rectangle still follows";
  // The skipped step is not lost: the map keeps its failure for the analyst.
  ASSERT_EQ(map.Failures.Texts().size(), 1u);
  EXPECT_EQ(map.Failures.Texts()[0].rfind("An unexpected error occurred while preparing the map. Err=", 0),
            0u);
  window.failPlotTime = false;
  window.failLegendBoxSize = true;
  clsMapStructure fresh;
  EXPECT_THROW(lib::FillMapDescription(fresh, in), vbrt::RtError);
}

TEST_F(FillMapDescriptionTest, PrintingLeavesTheLegendBoxAndEnlargesTheWindow) {
  QTemporaryDir folder;
  forms::PrinterCanvas printer;
  printer.SetDeviceName(forms::PrinterCanvas::PdfPrinterName);
  printer.SetOutputFileName(QDir(folder.path()).filePath("map.pdf"));
  in.target = &printer;
  properties->setShowingGIS(true);
  properties->setZoomScaleLeft(7);
  window.legendBox.Scale(0, 10, 4, -10); // the scale of the last screen drawing
  window.failPlotTime = true;
  lib::FillMapDescription(map, in);
  EXPECT_EQ(map.ColorLegendPictureBox, &printer);
  EXPECT_EQ(window.boxWidth, 0) << "the screen's legend box keeps its size";
  EXPECT_DOUBLE_EQ(map.LegendLeft, 0);
  EXPECT_DOUBLE_EQ(map.LegendTop, 10 + 0.05 * -20);
  EXPECT_DOUBLE_EQ(map.LegendHeight, 0.9 * -20);
  EXPECT_EQ(properties->ZoomScaleLeft(), 7) << "printing keeps the screen's zoom window";
  EXPECT_GT(map.ScaleWidth(), map.Right - map.Left);
  EXPECT_DOUBLE_EQ(map.ScaleWidth(), 1.4 * (map.Right - map.Left));
  EXPECT_DOUBLE_EQ(map.Left + (map.Right - map.Left) / 2, map.ScaleLeft() + map.ScaleWidth() / 2);
  printer.KillDoc();
}

TEST(PlotExtentsFromSpatialExtent, BothNamesCopyTheEastingAndNorthingRanges) {
  clsDataSpatialExtent extent;
  extent.setEastingMinimum(-5);
  extent.setEastingMaximum(15);
  extent.setNorthingMinimum(100);
  extent.setNorthingMaximum(300);
  clsMapStructure a, b;
  lib::SetPlotExtentsFromSpatialExtent(a, nullptr, extent, nullptr, nullptr);
  lib::AssignPlotExtentsFromSpatialExtent(b, nullptr, extent, nullptr);
  for (const clsMapStructure *m : {&a, &b}) {
    EXPECT_EQ(m->HorizontalPlotMinimum, -5);
    EXPECT_EQ(m->HorizontalPlotMaximum, 15);
    EXPECT_EQ(m->VerticalPlotMinimum, 100);
    EXPECT_EQ(m->VerticalPlotMaximum, 300);
  }
}

} // namespace
