/*
 * Tests the graph record: its defaults, the arrays sized by its line and point counts, and the
 * transforms between data values and plot locations. The counts have to be set before lines or
 * points are accessed, and setting a count again discards the points stored so far. The forward
 * transforms clamp values to the plot limits, and the back transforms depend on the ScaleToUnity
 * flag.
 */
#include "main/core/clsGraphStructure.h"

#include <gtest/gtest.h>

#include "platform/vbrt/RtError.h"

namespace {

TEST(clsGraphStructure, NewRecordHoldsItsDefaultsAndNoArrays) {
  clsGraphStructure graph;
  EXPECT_EQ(graph.NumberOfTickMarks, 5);
  EXPECT_EQ(graph.HorizontalTickMarkPercentSize, 0.016);
  EXPECT_EQ(graph.VerticalTickMarkPercentSize, 0.016);
  EXPECT_EQ(graph.SpacingPercentBetweenXTitleAndXAxis, 0.016);
  EXPECT_EQ(graph.SpacingPercentBetweenYTitleAndYAxis, 0.016);
  EXPECT_EQ(graph.SpacingPercentBetweenMainTitleAndPicture, 0.1);
  EXPECT_FALSE(graph.ScaleToUnity);
  // No array exists until a count is set, so even index 0 raises an error.
  EXPECT_THROW(graph.LineType(0), vbrt::RtError);
  EXPECT_THROW(graph.XValues(0, 0), vbrt::RtError);
}

TEST(clsGraphStructure, CountsRecreateTheArraysAndDiscardThePoints) {
  clsGraphStructure graph;
  graph.setNumberOfLines(2);
  graph.setNumberOfValues(1, 3);
  graph.setNumberOfValues(2, 5);
  graph.setXValues(1, 3, 7);
  graph.setYValues(2, 5, 8);
  graph.setPointText(2, 4, "12 pairs");
  graph.setcolor(2, 255);
  graph.setNumberOfValues(1, 2);
  // Every point of every line is gone; the largest count stays at 5.
  EXPECT_EQ(graph.XValues(1, 3), 0);
  EXPECT_EQ(graph.YValues(2, 5), 0);
  EXPECT_EQ(graph.PointText(2, 4), "");
  EXPECT_EQ(graph.color(2), 255);
  EXPECT_NO_THROW(graph.XValues(1, 5));
  EXPECT_THROW(graph.XValues(1, 6), vbrt::RtError);
  EXPECT_THROW(graph.XValues(3, 0), vbrt::RtError);
  EXPECT_THROW(graph.setLineType(3, 1), vbrt::RtError);
  graph.setNumberOfLines(0);
  // With zero lines, index 0 of the line arrays still exists and the old colours are gone.
  EXPECT_EQ(graph.color(0), 0);
  EXPECT_THROW(graph.color(1), vbrt::RtError);
  EXPECT_THROW(graph.XValues(0, 1), vbrt::RtError);
}

TEST(clsGraphStructure, TransformsInterpolateAndClampAtThePlotLimits) {
  clsGraphStructure graph;
  graph.HorizontalPlotMinimum = 10;
  graph.HorizontalPlotMaximum = 20;
  graph.XLocationOfMinimumXValue = 0.1;
  graph.XLocationOfMaximumXValue = 0.9;
  graph.VerticalPlotMinimum = -1;
  graph.VerticalPlotMaximum = 1;
  graph.YLocationOfMinimumYValue = 0.2;
  graph.YLocationOfMaximumYValue = 0.8;
  struct Case {
    double x, expected;
  } xs[] = {{5, 0.1}, {10, 0.1}, {15, 0.5}, {20, 0.9}, {25, 0.9}};
  for (const Case &c : xs)
    EXPECT_DOUBLE_EQ(graph.TransformXUnderScaleToUnity(c.x), c.expected) << c.x;
  EXPECT_DOUBLE_EQ(graph.TransformYUnderScaleToUnity(0), 0.5);
  EXPECT_DOUBLE_EQ(graph.TransformYUnderScaleToUnity(-3), 0.2);
  // Inside the plot area the back transform is the identity unless drawn to unit scale.
  EXPECT_DOUBLE_EQ(graph.BackTransformXUnderScaleToUnity(0.5), 0.5);
  // Locations outside 0.1 to 0.9 become the plot limits even while the flag is off.
  EXPECT_DOUBLE_EQ(graph.BackTransformXUnderScaleToUnity(0.05), 10);
  EXPECT_DOUBLE_EQ(graph.BackTransformXUnderScaleToUnity(0.95), 20);
  EXPECT_DOUBLE_EQ(graph.BackTransformYUnderScaleToUnity(0.1), -1);
  EXPECT_DOUBLE_EQ(graph.BackTransformYUnderScaleToUnity(0.9), 1);
  graph.ScaleToUnity = true;
  // With the flag on, the location is interpolated back: 10 + (0.5 - 0.1) / 0.8 * 10 = 15. The
  // tolerance allows for rounding.
  EXPECT_NEAR(graph.BackTransformXUnderScaleToUnity(0.5), 15, 1e-12);
  EXPECT_NEAR(graph.BackTransformYUnderScaleToUnity(0.5), 0, 1e-12);
  for (double x : {11.0, 13.5, 19.25})
    EXPECT_NEAR(graph.BackTransformXUnderScaleToUnity(graph.TransformXUnderScaleToUnity(x)), x, 1e-12);
}

} // namespace
