/*
 * Checks the map record on its own: its starting values, the arrays its count setters create, and
 * the two figures it derives, the data range and the plot radius. Array bounds show the
 * allocation, since an index outside an array raises vbrt::RtError. Each test builds a fresh
 * record, but the steps within a test build on one another. The last two attach a canvas and
 * follow the scale between record and surface.
 */
#include "main/plot/clsMapStructure.h"

#include <QWidget>
#include <gtest/gtest.h>

#include "main/core/clsDataSpatialExtent.h"
#include "platform/forms/ImageCanvas.h"
#include "platform/forms/Twips.h"
#include "platform/vbrt/RtError.h"

namespace {

TEST(clsMapStructure, NewRecordHoldsItsDefaultsAndNoArrays) {
  clsMapStructure map;
  EXPECT_EQ(map.NumberOfTickMarks, 5);
  EXPECT_EQ(map.HorizontalTickMarkPercentSize, 0.016);
  EXPECT_EQ(map.VerticalTickMarkPercentSize, 0.016);
  EXPECT_EQ(map.SpacingPercentBetweenXTitleAndXAxis, 0.016);
  EXPECT_EQ(map.SpacingPercentBetweenYTitleAndYAxis, 0.016);
  EXPECT_EQ(map.SpacingPercentBetweenMainTitleAndPicture, 0.1);
  EXPECT_EQ(map.DataPlotRange(), 1e-11);
  // Label 0 can be read before a count is set, while the arrays below raise an error at the same
  // index.
  EXPECT_EQ(map.LabelInformation(0), "");
  ASSERT_NE(map.SiteBoundary, nullptr);
  EXPECT_THROW(map.BlockValue(0), vbrt::RtError);
  EXPECT_THROW(map.DataStructure(0, 0), vbrt::RtError);
  EXPECT_THROW(map.DataClusterIndex(0), vbrt::RtError);
  EXPECT_THROW(map.NewDataStructure(0, 0), vbrt::RtError);
}

TEST(clsMapStructure, EveryBlockCountRecreatesTheBlockArrays) {
  clsMapStructure map;
  map.setNumberOfHorizontalBlocks(10);
  EXPECT_NO_THROW(map.BlockValue(0));
  EXPECT_THROW(map.BlockValue(1), vbrt::RtError);
  // 10 columns by 5 rows make 50 blocks, so 50 is the last valid index and 51 raises an error.
  map.setNumberOfVerticalBlocks(5);
  map.setBlockValue(50, 3.5);
  map.setIncludeTheBlock(50, true);
  EXPECT_THROW(map.BlockValue(51), vbrt::RtError);
  // Even an unchanged count recreates the arrays: the 3.5 and the flag at block 50 are gone.
  map.setNumberOfVerticalBlocks(5);
  EXPECT_EQ(map.BlockValue(50), 0);
  EXPECT_FALSE(map.IncludeTheBlock(50));
  // The count is stored before the arrays are sized, so -1 can still be read after the error.
  EXPECT_THROW(map.setNumberOfVerticalBlocks(-1), vbrt::RtError);
  EXPECT_EQ(map.NumberOfVerticalBlocks(), -1);
  map.setNumberOfVerticalBlocks(4);
  map.setBlockValue(40, 1);
  // 2^30 columns of 4 rows overflow the block number: refused before the arrays change.
  EXPECT_THROW(map.setNumberOfHorizontalBlocks(1 << 30), vbrt::RtError);
  EXPECT_EQ(map.NumberOfHorizontalBlocks(), 1 << 30);
  EXPECT_EQ(map.BlockValue(40), 1);
}

TEST(clsMapStructure, SampleCountKeepsLabelsAndClusterMarksAndClearsTheData) {
  clsMapStructure map;
  map.setNumberOfData(3);
  for (long i = 1; i <= 3; ++i) {
    map.setLabelInformation(i, "S" + std::to_string(i));
    map.setDataClusterIndex(i, i);
    map.setDataStructure(i, 4, 10.0 * i);
  }
  // Growing from 3 to 5 keeps labels and cluster marks and leaves the added entries empty, but the
  // data table starts over: the 30 at (3, 4) reads 0.
  map.setNumberOfData(5);
  EXPECT_EQ(map.LabelInformation(3), "S3");
  EXPECT_EQ(map.DataClusterIndex(2), 2);
  EXPECT_EQ(map.LabelInformation(5), "");
  EXPECT_EQ(map.DataClusterIndex(4), 0);
  EXPECT_EQ(map.DataStructure(3, 4), 0);
  EXPECT_THROW(map.DataStructure(1, 7), vbrt::RtError);
  map.setNumberOfData(2);
  EXPECT_THROW(map.LabelInformation(3), vbrt::RtError);
  EXPECT_EQ(map.LabelInformation(2), "S2");
}

TEST(clsMapStructure, DataPlotRangeIsNeverExactlyZero) {
  clsMapStructure map;
  map.setDataPlotMinimum(10);
  map.setDataPlotMaximum(10);
  EXPECT_EQ(map.DataPlotRange(), 1e-11);
  // Only an exact zero is replaced; a maximum below the minimum gives a negative range, here 4 -
  // 10 = -6.
  map.setDataPlotMaximum(4);
  EXPECT_EQ(map.DataPlotRange(), -6);
}

TEST(clsMapStructure, PlotRadiusIsHalfTheReferenceWidthTimesTheMultiplier) {
  clsMapStructure map;
  EXPECT_THROW(map.PlotRadius(), vbrt::RtError);
  QWidget shape;
  shape.resize(forms::Twips::ToPixels(120), forms::Twips::ToPixels(120));
  map.ReferenceShape = &shape;
  map.RadiusMultiplier = 1.5;
  // With no picture box the radius is in twips: 120 * 1.5 / 2 = 90.
  EXPECT_DOUBLE_EQ(map.PlotRadius(), 90);
  // On a canvas in map units the radius follows the canvas's scale.
  forms::ImageCanvas canvas(400, 300);
  canvas.Scale(0, 0, 1000, 750);
  map.PictureBox = &canvas;
  EXPECT_NEAR(map.PlotRadius(), canvas.ScaleX(120, forms::vbTwips, forms::vbUser) * 1.5 / 2, 1e-4);
}

TEST(clsMapStructure, ScaleMembersStoreAndPutTheScaleOnTheSurface) {
  clsMapStructure map;
  EXPECT_NO_THROW(map.setScaleWidth(100));
  EXPECT_EQ(map.ScaleWidth(), 100);
  // Without a surface the left edge raises an error where the width does not, yet the value is
  // stored first and reads back as 5.
  EXPECT_THROW(map.setScaleLeft(5), vbrt::RtError);
  EXPECT_EQ(map.ScaleLeft(), 5);
  forms::ImageCanvas canvas(400, 300);
  map.PictureBox = &canvas;
  map.setScaleLeft(-10);
  map.setScaletop(50);
  map.setScaleWidth(200);
  map.setScaleHeight(-80);
  EXPECT_EQ(canvas.ScaleLeft(), -10);
  EXPECT_EQ(canvas.ScaleTop(), 50);
  EXPECT_EQ(canvas.ScaleWidth(), 200);
  EXPECT_EQ(canvas.ScaleHeight(), -80);
  EXPECT_NO_THROW(map.setScaleWidth(0)); // refused by the surface, kept here
  EXPECT_EQ(map.ScaleWidth(), 0);
  EXPECT_EQ(canvas.ScaleWidth(), 200);
}

} // namespace
