/*
 * Checks the arithmetic that turns data ranges into plot windows: fitting a range to a box,
 * finding a graph's axis limits, adding room for titles and legend, and placing the continuous
 * legend bar. The limits come first and the window with its room is built around them. Windows and
 * legend bars are given by a top and a negative height, so the bottom is top plus height. Expected
 * sizes are exact where the rule is plain arithmetic and relative where they depend on measured
 * fonts.
 */
#include "main/plot/modGraphicFunctionsLibrary.h"

#include <gtest/gtest.h>

#include "main/core/clsGraphStructure.h"
#include "main/core/clsLegend.h"
#include "main/core/clsTitles.h"
#include "main/plot/clsMapStructure.h"
#include "platform/forms/ImageCanvas.h"

namespace {

namespace lib = modGraphicFunctionsLibrary;

struct FitCase {
  double xRange, yRange, boxWidth, boxHeight, width, height;
};

// The box is twice as wide as high. A 100 by 100 range keeps its height and widens to 200, and a
// 100 by 10 range keeps its width and grows to a height of 50. An empty range gives 1 by 1 instead
// of the box shape, which avoids a window of size zero.
TEST(FitRangeToBoxAspect, SmallestWindowOfTheBoxShape) {
  const FitCase cases[] = {
      {100, 100, 4000, 2000, 200, 100}, {100, 10, 4000, 2000, 100, 50}, {0, 0, 4000, 2000, 1, 1}};
  for (const FitCase &c : cases) {
    double w = 0, h = 0;
    lib::FitRangeToBoxAspect(c.xRange, c.yRange, c.boxWidth, c.boxHeight, w, h);
    EXPECT_DOUBLE_EQ(w, c.width);
    EXPECT_DOUBLE_EQ(h, c.height);
  }
}

// Builds a graph with one line from (x, y) pairs. Lines and values are counted from 1, and j moves
// on only in the second setter so that both coordinates land in the same slot.
clsGraphStructure Points(std::initializer_list<std::pair<double, double>> points) {
  clsGraphStructure graph;
  graph.setNumberOfLines(1);
  graph.setNumberOfValues(1, static_cast<long>(points.size()));
  long j = 1;
  for (auto [x, y] : points) {
    graph.setXValues(1, j, x);
    graph.setYValues(1, j++, y);
  }
  return graph;
}

// The variogram's axes start at the origin, whatever its first lag and value.
TEST(SetGraphPlotLimits, TheVariogramStartsAtTheOrigin) {
  clsGraphStructure lags = Points({{2.5, 0.3}, {5, 0.6}, {7.5, 0.9}});
  lib::SetGraphPlotLimits(lags, 5);
  EXPECT_EQ(lags.HorizontalPlotMinimum, 0);
  EXPECT_EQ(lags.VerticalPlotMinimum, 0);
  EXPECT_EQ(lags.HorizontalPlotMaximum, 7.5);
  EXPECT_EQ(lags.VerticalPlotMaximum, 0.9);
  clsGraphStructure same = Points({{2.5, 0.3}, {5, 0.6}, {7.5, 0.9}});
  lib::SetGraphPlotLimits(same, 43);
  EXPECT_EQ(same.HorizontalPlotMinimum, 2.5) << "other graphs keep their extremes";
  EXPECT_EQ(same.VerticalPlotMinimum, 0.3);
}

// A single value has no extent, so 0.01 is added on both sides: 3 becomes 2.99..3.01. Histogram
// contents start their vertical axis at 0 even when a value is -2.
TEST(SetGraphPlotLimits, ExtremesWithoutMarginsAndHistogramsFromZero) {
  clsGraphStructure one = Points({{3, 7}});
  lib::SetGraphPlotLimits(one, 1);
  EXPECT_DOUBLE_EQ(one.HorizontalPlotMinimum, 2.99);
  EXPECT_DOUBLE_EQ(one.HorizontalPlotMaximum, 3.01);
  EXPECT_DOUBLE_EQ(one.VerticalPlotMinimum, 6.99);
  EXPECT_DOUBLE_EQ(one.VerticalPlotMaximum, 7.01);
  clsGraphStructure bars = Points({{1, 5}, {2, 40}, {3, -2}});
  lib::SetGraphPlotLimits(bars, 6);
  EXPECT_EQ(bars.VerticalPlotMinimum, 0);
  EXPECT_EQ(bars.VerticalPlotMaximum, 40);
  EXPECT_EQ(bars.HorizontalPlotMinimum, 1);
  EXPECT_EQ(bars.HorizontalPlotMaximum, 3);
  // All bars are 0, so the vertical range starting at 0 is empty and is widened to -0.01..0.01 as
  // well.
  clsGraphStructure flat = Points({{1, 0}, {2, 0}});
  lib::SetGraphPlotLimits(flat, 2);
  EXPECT_DOUBLE_EQ(flat.VerticalPlotMinimum, -0.01);
  EXPECT_DOUBLE_EQ(flat.VerticalPlotMaximum, 0.01);
  // Without lines the limits keep their start values, except the vertical minimum, which a
  // histogram content still sets to 0.
  clsGraphStructure none;
  none.setNumberOfLines(0);
  lib::SetGraphPlotLimits(none, 4);
  EXPECT_EQ(none.HorizontalPlotMinimum, 1e20);
  EXPECT_EQ(none.HorizontalPlotMaximum, -1e20);
  EXPECT_EQ(none.VerticalPlotMinimum, 0);
  EXPECT_EQ(none.VerticalPlotMaximum, -1e20);
}

// A graph of 100 by 50 units with titles and fonts on a canvas of 600 by 300 pixels. Range and
// canvas have the same 2:1 shape. The fonts have to be set because the room around the graph
// depends on the size of its texts.
class PlotScaleTest : public ::testing::Test {
protected:
  PlotScaleTest() {
    graph.PictureBox = &canvas;
    graph.TitleInformation = std::make_shared<clsTitles>();
    graph.TitleInformation->MainTitleFontName = graph.TitleInformation->XTitleFontName = "Arial";
    graph.TitleInformation->YTitleFontName = graph.XAxisFontName = graph.YAxisFontName = "Arial";
    graph.TitleInformation->MainTitleFontSize = 12;
    graph.TitleInformation->XTitleFontSize = graph.TitleInformation->YTitleFontSize = 10;
    graph.XAxisFontSize = graph.YAxisFontSize = 8;
    graph.Maintitle = "Lead";
    graph.XAxisTitle = "Easting";
    graph.YAxisTitle = "Northing";
    graph.HorizontalPlotMinimum = 0;
    graph.HorizontalPlotMaximum = 100;
    graph.VerticalPlotMinimum = 0;
    graph.VerticalPlotMaximum = 50;
    canvas.Scale(0, 1, 1, 0);
  }
  forms::ImageCanvas canvas{600, 300};
  clsGraphStructure graph;
};

// The window must be larger than the data in both directions and share its centre: 50 across and
// 25 up. As h is negative, top + h / 2 is the middle height.
TEST_F(PlotScaleTest, RangeIsCentredWithRoomAroundIt) {
  double w = 0, h = 0, left = 0, top = 0;
  lib::CalculatePlotScaleForTitles(graph, false, w, h, left, top);
  EXPECT_GT(w, 100);
  EXPECT_LT(h, -50);
  EXPECT_NEAR(left + w / 2, 50, 1e-9);
  EXPECT_NEAR(top + h / 2, 25, 1e-9);
}

// The window without a fixed shape serves as the lower bound. The one with the canvas shape may
// not be smaller in either direction and must match it in one, otherwise it would be larger than
// needed.
TEST_F(PlotScaleTest, KeepingTheAspectGivesTheTargetsShapeHoldingTheRoom) {
  double w = 0, h = 0, left = 0, top = 0, freeW = 0, freeH = 0;
  lib::CalculatePlotScaleForTitles(graph, false, freeW, freeH, left, top);
  lib::CalculatePlotScaleForTitles(graph, true, w, h, left, top);
  EXPECT_NEAR(w / -h, 600.0 / 300.0, 1e-9);
  EXPECT_GE(w, freeW - 1e-9);
  EXPECT_GE(-h, -freeH - 1e-9);
  EXPECT_TRUE(std::abs(w - freeW) < 1e-9 || std::abs(h - freeH) < 1e-9) << "the smallest such window";
}

// The same graph is measured before and after it gets a legend, so the legend name is the only
// cause of the extra width.
TEST_F(PlotScaleTest, LegendNamesOfAGraphTakeRoom) {
  double w = 0, h = 0, left = 0, top = 0, withLegend = 0;
  lib::CalculatePlotScaleForTitles(graph, false, w, h, left, top);
  graph.setNumberOfLines(1);
  graph.setLegendName(1, "A rather long legend name");
  graph.CreateLegend = true;
  graph.LegendFontName = "Arial";
  graph.LegendFontSize = 10;
  lib::CalculatePlotScaleForTitles(graph, false, withLegend, h, left, top);
  EXPECT_GT(withLegend, w);
}

// Titles of 40 points do not fit on 40 by 30 pixels. The room is capped at 0.9 of the window,
// which leaves a tenth for the graph: 100 units become a width of 1000 and 50 become a height of
// -500. Without a cap the divisor could reach zero or turn negative.
TEST_F(PlotScaleTest, RoomOnASmallTargetLeavesTheGraphAPositiveSize) {
  forms::ImageCanvas tiny(40, 30);
  tiny.Scale(0, 1, 1, 0);
  graph.PictureBox = &tiny;
  graph.TitleInformation->MainTitleFontSize = 40;
  graph.TitleInformation->XTitleFontSize = graph.TitleInformation->YTitleFontSize = 40;
  double w = 0, h = 0, left = 0, top = 0;
  lib::CalculatePlotScaleForTitles(graph, false, w, h, left, top);
  EXPECT_TRUE(std::isfinite(w) && std::isfinite(h));
  EXPECT_NEAR(w, 100 / (1 - 0.9), 1e-6);
  EXPECT_NEAR(h, -50 / (1 - 0.9), 1e-6);
}

// The first five values are the input, the last four the expected bar position and tick range.
struct PlacementCase {
  bool fixed;
  double dataMin, dataMax, fixedMin, fixedMax;
  double top, height, tickMin, tickMax;
};

// The legend runs from 0 down to -10, so a tenth is 1. Data up to 150 over a fixed maximum of 100
// need a box above: the bar starts at -1 and is 9 high. Data from -20 need one below: the top
// stays at 0 and the height is again 9. With both, 8 remain. The ticks span the wider of data and
// fixed limits at each end, and without fixed limits just the data.
TEST(SetContinuousLegendPlacement, BarLeavesATenthForEachBoxTheValuesNeed) {
  const PlacementCase cases[] = {
      {false, 0, 150, 0, 100, 0, -10, 0, 150},    {true, 0, 100, 0, 100, 0, -10, 0, 100},
      {true, 0, 150, 0, 100, -1, -9, 0, 150},     {true, -20, 80, 0, 100, 0, -9, -20, 100},
      {true, -20, 150, 0, 100, -1, -8, -20, 150},
  };
  for (const PlacementCase &c : cases) {
    forms::ImageCanvas canvas(10, 10);
    clsMapStructure map;
    map.Legend = std::make_shared<clsLegend>();
    map.Legend->FixedContinuousLegend = c.fixed;
    map.Legend->FixedContinuousLegendMinimum = c.fixedMin;
    map.Legend->FixedContinuousLegendMaximum = c.fixedMax;
    map.setDataPlotMinimum(c.dataMin);
    map.setDataPlotMaximum(c.dataMax);
    map.LegendTop = 0;
    map.LegendHeight = -10;
    lib::SetContinuousLegendPlacement(map);
    EXPECT_DOUBLE_EQ(map.FixedContinuousLegendTop, c.top) << c.dataMin << ".." << c.dataMax;
    EXPECT_DOUBLE_EQ(map.FixedContinuousLegendHeight, c.height) << c.dataMin << ".." << c.dataMax;
    EXPECT_EQ(map.ContinuousLegendTickMinimum, c.tickMin);
    EXPECT_EQ(map.ContinuousLegendTickMaximum, c.tickMax);
  }
}

} // namespace
