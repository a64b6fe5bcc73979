// The x-y plots of the library's windows on an off-screen picture box: the scale, the
// ticks, the labels, the red curve and the blue marked point where the plot's own
// arithmetic puts them.
#include "risklib/stats/modXYPlot.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include "platform/forms/ImageCanvas.h"

namespace {

QColor At(forms::ImageCanvas &box, double x, double y) {
  const QPointF p = box.ToDevice(x, y);
  return box.Image().pixelColor(int(p.x()), int(p.y()));
}

bool Red(const QColor &c) {
  return c.red() > 200 && c.green() < 80 && c.blue() < 80;
}
bool Blue(const QColor &c) {
  return c.blue() > 200 && c.red() < 80 && c.green() < 80;
}
bool Dark(const QColor &c) {
  return c.red() < 100 && c.green() < 100 && c.blue() < 100;
}

// The ink in a rectangle of the user scale: its device pixels that are not white.
struct Ink {
  int pixels = 0;
  int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
};
Ink InkIn(forms::ImageCanvas &box, double x1, double y1, double x2, double y2) {
  const QPointF a = box.ToDevice(x1, y1), b = box.ToDevice(x2, y2);
  Ink ink;
  const QImage &image = box.Image();
  for (int py = int(std::min(a.y(), b.y())); py <= int(std::max(a.y(), b.y())); ++py)
    for (int px = int(std::min(a.x(), b.x())); px <= int(std::max(a.x(), b.x())); ++px) {
      if (px < 0 || py < 0 || px >= image.width() || py >= image.height() ||
          image.pixel(px, py) == 0xFFFFFFFF)
        continue;
      ++ink.pixels;
      ink.left = std::min(ink.left, px);
      ink.right = std::max(ink.right, px);
      ink.top = std::min(ink.top, py);
      ink.bottom = std::max(ink.bottom, py);
    }
  return ink;
}

// x from 100 to 600, y from 10 to 60: dx = 500, dy = 50, so the scale runs from
// 100 - 100 = 0 to 600 + 100 = 700 and from 10 - 10 = 0 up to 60 + 10 = 70.
TEST(XYPlot, TheScaleTicksAndCurveStandWhereTheMarginsPutThem) {
  forms::ImageCanvas box(700, 420);
  // Element 0 takes part in the range only; it holds values within it here.
  const std::vector<double> x{350, 100, 350, 600}, y{35, 10, 60, 35};
  modXYPlot::DrawXYPlot(box, x, y, "Area factors", "Area", "Factor");
  EXPECT_DOUBLE_EQ(box.ScaleLeft(), 0);
  EXPECT_DOUBLE_EQ(box.ScaleLeft() + box.ScaleWidth(), 700);
  EXPECT_DOUBLE_EQ(box.ScaleTop(), 70);
  EXPECT_DOUBLE_EQ(box.ScaleTop() + box.ScaleHeight(), 0);
  // The x ticks at 100, 200, ..., 600 reach from y = 9 to 11.
  for (double tick = 100; tick <= 600; tick += 100) {
    EXPECT_TRUE(Dark(At(box, tick, 9.3))) << tick;
    EXPECT_FALSE(Dark(At(box, tick + 50, 9.3))) << "no tick between " << tick;
  }
  // The y ticks at 10, 20, ..., 60 reach from x = 92.5 to 107.5.
  for (double tick = 20; tick <= 60; tick += 10)
    EXPECT_TRUE(Dark(At(box, 95, tick))) << tick;
  // The curve: red along both segments, at their middles.
  EXPECT_TRUE(Red(At(box, 225, 35))) << "middle of (100, 10)-(350, 60)";
  EXPECT_TRUE(Red(At(box, 475, 47.5))) << "middle of (350, 60)-(600, 35)";
  // The x tick labels start at y = 7.5 (below the axis), the title at 66.5, the x-axis
  // label at 4.9 and the y-axis label at 65: each has ink just below its top and none
  // above it.
  EXPECT_GT(InkIn(box, 80, 7.4, 620, 4).pixels, 0) << "tick labels";
  EXPECT_EQ(InkIn(box, 200, 8.8, 300, 7.7).pixels, 0) << "nothing between the axis ticks and the labels";
  EXPECT_GT(InkIn(box, 250, 66.4, 450, 62).pixels, 0) << "title";
  EXPECT_EQ(InkIn(box, 0, 70, 700, 66.7).pixels, 0) << "nothing above the title";
  EXPECT_GT(InkIn(box, 300, 4.8, 400, 0.5).pixels, 0) << "x-axis label";
  EXPECT_GT(InkIn(box, 60, 64.9, 140, 61).pixels, 0) << "y-axis label";
}

// The plot with the marked point adds a blue disc of radius 150 x units and keeps the
// solid blue fill.
TEST(XYPlot, TheMarkedPointIsABlueDiscAndTheFillStays) {
  forms::ImageCanvas box(600, 400);
  modXYPlot::DrawXYPlotWithMarkedPoint(box, {0, 1000, 1234.5}, {0, 2, 4}, 1100, 3, "t", "x", "y");
  EXPECT_TRUE(Blue(At(box, 1100, 3)));
  EXPECT_TRUE(Blue(At(box, 1100 + 140, 3))) << "within the radius";
  EXPECT_FALSE(Blue(At(box, 1100 + 160, 3))) << "beyond it";
  EXPECT_EQ(box.FillStyle, forms::vbFSSolid);
  EXPECT_EQ(box.FillColor, 0xFF0000);
}

// An element 0 outside the joined points still widens the scale.
TEST(XYPlot, ElementZeroWidensTheScale) {
  forms::ImageCanvas box(300, 200);
  modXYPlot::DrawXYPlot(box, {0, 100, 600}, {10, 10, 60}, "t", "x", "y");
  EXPECT_DOUBLE_EQ(box.ScaleLeft(), -120) << "0 - 0.2 * 600";
}

// All x equal or a single point: the plot still gets a scale and returns.
TEST(XYPlot, ARangeWithoutWidthStillGetsAScale) {
  const struct { std::vector<double> x, y; } cases[] = {{{0, 5, 5}, {0, 1, 2}}, {{0, 3}, {0, 0}}, {{}, {}}};
  for (const auto &c : cases) {
    forms::ImageCanvas box(300, 200);
    modXYPlot::DrawXYPlot(box, c.x, c.y, "t", "x", "y");
    EXPECT_GT(std::fabs(box.ScaleWidth()), 0);
    EXPECT_GT(std::fabs(box.ScaleHeight()), 0);
    EXPECT_TRUE(std::isfinite(box.ScaleLeft()));
  }
}

TEST(XYPlot, RotatedTextReadsUpwards) {
  forms::ImageCanvas box(300, 300);
  box.Scale(0, 0, 300, 300);
  box.FontSize = 14;
  modXYPlot::PrintRotatedText(box, "Probability", 900, 150.0, 250.0);
  const Ink up = InkIn(box, 0, 0, 300, 300);
  ASSERT_GT(up.pixels, 0);
  EXPECT_GT(up.bottom - up.top, 2 * (up.right - up.left)) << "taller than wide";
  forms::ImageCanvas flat(300, 300);
  flat.Scale(0, 0, 300, 300);
  flat.FontSize = 14;
  flat.CurrentX = 20;
  flat.CurrentY = 20;
  modXYPlot::PrintRotatedText(flat, "Probability", 0);
  const Ink across = InkIn(flat, 0, 0, 300, 300);
  EXPECT_GT(across.right - across.left, 2 * (across.bottom - across.top)) << "without x and y: at the pen";
  EXPECT_GE(across.left, 19);
}

} // namespace
