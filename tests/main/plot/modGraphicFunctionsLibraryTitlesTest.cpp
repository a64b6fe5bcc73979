/*
 * Draws the titles, axes, ticks and labels of a small graph onto an in-memory image and checks the
 * result by its pixels. The fixture gives graph and canvas the same user scale, so a test can call
 * DrawTitlesAndAxes and then probe positions worked out from the graph's own numbers. Text is
 * found by counting dark pixels in a box, lines by reading single points. Two further tests look
 * at no pixels: one compares window captions, the other follows a label and the canvas font
 * through ApplyStructureFontToCanvas.
 */
#include "main/plot/DrawingFailures.h"
#include "main/plot/modGraphicFunctionsLibrary.h"

#include <algorithm>
#include <cmath>

#include <QRectF>
#include <QWidget>
#include <gtest/gtest.h>

#include "main/core/clsGraphStructure.h"
#include "main/core/clsTitles.h"
#include "main/plot/clsMapStructure.h"
#include "platform/forms/ImageCanvas.h"
#include "platform/forms/ScriptedResponder.h"

namespace {

namespace lib = modGraphicFunctionsLibrary;

// Dark pixels of the drawing inside a rectangle given in user units.
int DarkPixels(forms::ImageCanvas &canvas, double x1, double y1, double x2, double y2) {
  // User y grows upwards while image rows grow downwards, and callers pass the y values in either
  // order, so the rectangle is normalized before its edges serve as loop limits.
  const QRectF r = QRectF(canvas.ToDevice(x1, y1), canvas.ToDevice(x2, y2)).normalized();
  const QImage &image = canvas.Image();
  int dark = 0;
  // Both ends are included and pixels off the image are skipped, so a box may reach the outer edge
  // of the scale. Only pixels darker than mid grey count, which leaves out the pale fringe of
  // smoothed text.
  for (int y = static_cast<int>(r.top()); y <= static_cast<int>(r.bottom()); ++y)
    for (int x = static_cast<int>(r.left()); x <= static_cast<int>(r.right()); ++x)
      if (image.rect().contains(x, y) && qGray(image.pixel(x, y)) < 128)
        ++dark;
  return dark;
}

class TitlesAndAxesTest : public ::testing::Test {
protected:
  TitlesAndAxesTest() {
    titles->MainTitleFontName = titles->XTitleFontName = titles->YTitleFontName = "Arial";
    titles->MainTitleFontSize = 12;
    titles->XTitleFontSize = titles->YTitleFontSize = 10;
    titles->MainTitleXPosition = 0.5;
    graph.PictureBox = &canvas;
    graph.TitleInformation = titles;
    graph.XAxisFontName = graph.YAxisFontName = "Arial";
    graph.XAxisFontSize = graph.YAxisFontSize = 8;
    // The scale runs from x = -4 to 9 and, its height being negative, from y = 14 down to -4. On
    // 520 by 720 pixels that makes 40 pixels per unit both ways. The plotted range, 0 to 7 by 0 to
    // 10, leaves margins for titles and labels.
    graph.ScaleLeft = -4;
    graph.Scaletop = 14;
    graph.ScaleWidth = 13;
    graph.ScaleHeight = -18;
    graph.HorizontalPlotMinimum = 0;
    graph.HorizontalPlotMaximum = 7;
    graph.VerticalPlotMinimum = 0;
    graph.VerticalPlotMaximum = 10;
    graph.XAxisTitleHorizontalPosition = 0.5;
    graph.Maintitle = "Lead";
    graph.XAxisTitle = "Easting";
    graph.YAxisTitle = "NY";
    graph.TheForm = &window;
    // Takes two opposite corners, not sizes: (-4, 14) and (9, -4).
    canvas.Scale(graph.ScaleLeft, graph.Scaletop, graph.ScaleLeft + graph.ScaleWidth,
                 graph.Scaletop + graph.ScaleHeight);
  }
  forms::ScriptedResponder responder;
  // Declared after the responder it refers to, so it is destroyed first.
  forms::ScopedResponder scoped{responder};
  forms::ImageCanvas canvas{520, 720};
  std::shared_ptr<clsTitles> titles = std::make_shared<clsTitles>();
  clsGraphStructure graph;
  plot::DrawingFailures failures;
  QWidget window;
};

TEST_F(TitlesAndAxesTest, TicksCrossBothAxesAtTheEqualDivisionOfTheRange) {
  lib::DrawTitlesAndAxes(graph, failures);
  // 0.016 of the scale's extent: 0.288 units for the x ticks, 0.208 for the y ticks. Probing half
  // of that on either side of an axis misses the axis line, so the dark point comes from the tick.
  const double h = 0.016 * 18, w = 0.016 * 13;
  for (int i = 0; i <= 5; ++i) {
    const double x = i * 7.0 / 5, y = i * 10.0 / 5;
    EXPECT_EQ(canvas.Point(x, -h / 2), 0) << "x tick " << i;
    EXPECT_EQ(canvas.Point(x, h / 2), 0) << "x tick " << i;
    EXPECT_EQ(canvas.Point(w / 2, y), 0) << "y tick " << i;
    EXPECT_EQ(canvas.Point(-w / 2, y), 0) << "y tick " << i;
  }
  // Midway between the ticks at 0 and 1.4, at the same depth as the tick probes.
  EXPECT_EQ(canvas.Point(0.7, -h / 2), 0xFFFFFF) << "between the ticks";
  EXPECT_TRUE(responder.records().empty());
}

TEST_F(TitlesAndAxesTest, LabelsStandUnderAndLeftOfTheirTicks) {
  lib::DrawTitlesAndAxes(graph, failures);
  const double h = 0.016 * 18, w = 0.016 * 13;
  // TextHeight measures in the canvas's current font, so the axis font has to be set before the
  // label boxes are sized.
  canvas.FontName = "Arial";
  canvas.FontSize = 8;
  const double textHeight = std::abs(canvas.TextHeight("0"));
  for (int i = 0; i <= 5; ++i) {
    const double x = i * 7.0 / 5, y = i * 10.0 / 5;
    EXPECT_GT(DarkPixels(canvas, x - 0.3, -h, x + 0.3, -h - textHeight), 0) << "x label " << i;
    EXPECT_GT(DarkPixels(canvas, -w - 0.6, y + textHeight / 2, -w - 0.01, y - textHeight / 2), 0)
        << "y label " << i;
  }
}

TEST_F(TitlesAndAxesTest, MainTitleStandsATenthOfTheHeightAboveThePlotAndTheCaptionTakesIt) {
  lib::DrawTitlesAndAxes(graph, failures);
  canvas.FontName = "Arial";
  canvas.FontSize = 12;
  // The title's upper edge: 10 + 1.8 = 11.8. Its centre is 3.5, since position 0.5 is a fraction
  // of the range 0 to 7.
  const double top = 10 + 0.1 * 18;
  const double height = std::abs(canvas.TextHeight("Lead"));
  const double half = canvas.TextWidth("Lead") / 2;
  EXPECT_GT(DarkPixels(canvas, 3.5 - half, top, 3.5 + half, top - height), 0);
  EXPECT_EQ(DarkPixels(canvas, -4, 14, 9, top + 0.05), 0) << "nothing above the title";
  // Starts at x = 0.3 to keep clear of the y axis and its ticks.
  EXPECT_EQ(DarkPixels(canvas, 0.3, 9.9, 6.9, top - height - 0.05), 0) << "nothing between title and plot";
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Lead"));
}

TEST_F(TitlesAndAxesTest, YTitleStandsOneCharacterPerLineLeftOfTheLabels) {
  lib::DrawTitlesAndAxes(graph, failures);
  // Two upright characters, one under the other, from the top of the range down, in a
  // column that ends the spacing left of the widest tick label.
  canvas.FontName = "Arial";
  canvas.FontSize = 8;
  // The widest tick label is "10", measured at the axis size 8; the font size must change to 10
  // only afterwards, for the title's own characters.
  const double leftmost = -0.016 * 13 - canvas.TextWidth("10");
  canvas.FontSize = 10;
  const double column = std::max(canvas.TextWidth("N"), canvas.TextWidth("Y"));
  const double centre = leftmost - 0.016 * 13 - column / 2;
  const double line = std::abs(canvas.TextHeight("N"));
  const double half = canvas.TextWidth("N") / 2;
  EXPECT_GT(DarkPixels(canvas, centre - half, 10, centre + half, 10 - line), 0);
  EXPECT_GT(DarkPixels(canvas, centre - half, 10 - line, centre + half, 10 - 2 * line), 0);
  EXPECT_EQ(DarkPixels(canvas, -4, 14, centre - half - 0.1, -4), 0) << "nothing left of the column";
  EXPECT_EQ(DarkPixels(canvas, centre - half, 10 - 2 * line - 0.05, leftmost - 0.02, 2), 0)
      << "nothing under the second line";
  EXPECT_EQ(DarkPixels(canvas, leftmost - 0.016 * 13 + 0.02, 14, leftmost - 0.02, -4), 0)
      << "the spacing between the column and the labels stays clear";
}

TEST_F(TitlesAndAxesTest, MissingTitleSetIsKeptAsAFailureAndNothingAfterTheTicksIsDrawn) {
  // Drops only the graph's reference; the fixture's titles member still holds the object.
  graph.TitleInformation.reset();
  window.setWindowTitle("before");
  lib::DrawTitlesAndAxes(graph, failures);
  ASSERT_EQ(failures.Texts().size(), 1u);
  EXPECT_TRUE(QString::fromStdString(failures.Texts().front())
                  .startsWith("An unexpected error occurred while creating the titles. Err="));
  EXPECT_TRUE(responder.prompts().empty());
  EXPECT_EQ(window.windowTitle(), QStringLiteral("before"));
  // The box starts at 10.2 because the tick label at 10 is centred on its tick and reaches a
  // little above it.
  EXPECT_EQ(DarkPixels(canvas, -4, 14, 9, 10.2), 0);
}

TEST_F(TitlesAndAxesTest, UnitScaledGraphPutsTheTicksAtTheirFractions) {
  graph.ScaleToUnity = true;
  // Replaces the scale set by the fixture; the graph keeps its own scale numbers, from which the
  // fractions below follow.
  canvas.Scale(0, 1, 1, 0);
  lib::DrawTitlesAndAxes(graph, failures);
  for (int i = 0; i <= 5; ++i) {
    // The tick at 0 lies at 4 / 13 of the width and the one at 7 at 11 / 13. The axis is 14 / 18
    // of the way down, so fy is about 0.222 from the bottom.
    const double fx = (i * 7.0 / 5 + 4) / 13;
    const double fy = 1 - (0 - 14) / -18.0; // the bottom axis line
    EXPECT_EQ(canvas.Point(fx, fy), 0) << i;
  }
}

// Equal limits give the "Z =" form, different ones the half-open range, which has no space before
// its parenthesis.
struct CaptionCase {
  double layerMinimum, layerMaximum;
  const char *caption;
};

TEST(MapCaption, LayerRangeFollowsTheMainTitle) {
  const CaptionCase cases[] = {
      {0, 0, "Lead (Z = 0)"}, {0, 10, "Lead(0 <= Z < 10)"}, {2.5, 2.5, "Lead (Z = 2.5)"}};
  for (const CaptionCase &c : cases) {
    clsMapStructure map;
    map.Maintitle = "Lead";
    map.LayerMinimum = c.layerMinimum;
    map.LayerMaximum = c.layerMaximum;
    EXPECT_EQ(lib::WindowCaption(map), c.caption);
  }
}

// The label is passed by reference and rewritten in place, so it is set anew before each call. The
// flags choose the format: false, true takes the x axis's, false, false the y axis's, and a true
// first flag the legend's.
TEST(ApplyStructureFontToCanvas, FormatsEveryLabelAndSetsTheFontAtTheFirst) {
  forms::ImageCanvas canvas(50, 50);
  clsGraphStructure graph;
  graph.PictureBox = &canvas;
  graph.XAxisFontType = "0.00";
  graph.YAxisFontType = "0.0";
  graph.LegendFontType = "0";
  graph.XAxisFontName = "Courier";
  graph.XAxisFontSize = 14;
  graph.XAxisFontBold = true;
  std::string label = "1.4";
  lib::ApplyStructureFontToCanvas(1, false, true, graph, canvas, label);
  EXPECT_EQ(label, "1.40");
  // This check needs the call with index 1 to come before the one with index 0, which sets
  // Courier.
  EXPECT_NE(canvas.FontName, QStringLiteral("Courier")) << "only the first label sets the font";
  label = "1.4";
  lib::ApplyStructureFontToCanvas(0, false, true, graph, canvas, label);
  EXPECT_EQ(canvas.FontName, QStringLiteral("Courier"));
  EXPECT_EQ(canvas.FontSize, 14);
  EXPECT_TRUE(canvas.FontBold);
  label = "2.26";
  lib::ApplyStructureFontToCanvas(3, false, false, graph, canvas, label);
  EXPECT_EQ(label, "2.3");
  label = "2.6";
  lib::ApplyStructureFontToCanvas(3, true, true, graph, canvas, label);
  EXPECT_EQ(label, "3") << "the legend format wins";
}

} // namespace
