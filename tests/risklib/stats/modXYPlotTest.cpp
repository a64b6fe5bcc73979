// The x-y plots of the library's windows: drawn on a picture the size of the lookup
// windows' one, their texts and lines stay inside the picture whatever the width of the
// numbers, the ticks and the red curve stand at the data, the marked point is a small blue
// dot at its place; and a rotated text reads upwards.
#include "risklib/stats/modXYPlot.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QFontMetrics>
#include <QImage>

#include <cmath>

#include "platform/forms/ImageCanvas.h"
#include "platform/forms/Twips.h"

namespace {

using forms::Twips;

// The picture of the area lookups: 6015 x 4095 twips.
forms::ImageCanvas LookupPicture() {
  return forms::ImageCanvas(Twips::ToPixels(6015), Twips::ToPixels(4095));
}

// The first and last columns and rows holding anything but white.
QRect DrawnPart(const QImage &image) {
  int left = image.width(), right = -1, top = image.height(), bottom = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) != QColor(Qt::white)) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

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

// x from 100 to 600, y from 10 to 60: the ticks of the x axis stand at 100, 200, ..., 600
// (none between them) and the curve is red along its segments.
TEST(XYPlot, TheTicksAndTheCurveStandAtTheData) {
  forms::ImageCanvas box(700, 420);
  const std::vector<double> x{100, 350, 600}, y{10, 60, 35};
  modXYPlot::DrawXYPlot(box, x, y, "Area factors", "Area", "Factor");
  // The x axis is the row with the most dark pixels; its ticks reach a few pixels below it.
  const QImage &image = box.Image();
  int axisRow = -1, most = 0;
  for (int py = 0; py < image.height(); ++py) {
    int dark = 0;
    for (int px = 0; px < image.width(); ++px)
      dark += Dark(image.pixelColor(px, py)) ? 1 : 0;
    if (dark > most) {
      most = dark;
      axisRow = py;
    }
  }
  ASSERT_GE(axisRow, 0);
  const auto tickBelowAxis = [&](double at) {
    return Dark(image.pixelColor(int(box.ToDevice(at, 0).x()), axisRow + 2));
  };
  for (double tick = 100; tick <= 600; tick += 100) {
    EXPECT_TRUE(tickBelowAxis(tick)) << tick;
    EXPECT_FALSE(tickBelowAxis(tick + 50)) << "no tick between " << tick;
  }
  EXPECT_TRUE(Red(At(box, 225, 35))) << "middle of (100, 10)-(350, 60)";
  EXPECT_TRUE(Red(At(box, 475, 47.5))) << "middle of (350, 60)-(600, 35)";
}

// Every value, the first one too, lies inside the scale.
TEST(XYPlot, EveryValueWidensTheScale) {
  forms::ImageCanvas box(300, 200);
  modXYPlot::DrawXYPlot(box, {0, 100, 600}, {10, 10, 60}, "t", "x", "y");
  EXPECT_LE(box.ScaleLeft(), -120) << "0 - 0.2 * 600";
}

TEST(XYPlot, EveryTextAndLineStaysInsideThePicture) {
  struct Case {
    std::vector<double> x, y;
  } cases[] = {
      {{100, 500, 1000, 2000, 5000}, {10, 4, 2.5, 1.8, 1.2}},
      {{1, 10, 100}, {10, 5, 2}},
      // Long numbers on both axes.
      {{1234567.25, 2345678.5, 9876543.75}, {123456.125, 23456.5, 3456.75}},
      {{-250000.5, 0, 250000.5}, {-0.00125, 0, 0.00125}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.x.back());
    forms::ImageCanvas picture = LookupPicture();
    modXYPlot::DrawXYPlot(picture, c.x, c.y, "Area Factor Plot", "Area", "Area Factor");
    const QImage &image = picture.Image();
    const QRect drawn = DrawnPart(image);
    ASSERT_FALSE(drawn.isNull());
    // Nothing touches the picture's edge, where a cut text would end.
    EXPECT_GT(drawn.left(), 0);
    EXPECT_GT(drawn.top(), 0);
    EXPECT_LT(drawn.right(), image.width() - 1);
    EXPECT_LT(drawn.bottom(), image.height() - 1);
  }
}

// The widest stretch of columns holding ink in the rows of the x axis's tick labels, where
// gaps of a few pixels (between the characters of one label) do not end a stretch.
int WidestLabelStretch(const QImage &image) {
  // The axis is the row with the most black pixels.
  int axisRow = 0, most = -1;
  for (int y = 0; y < image.height(); ++y) {
    int black = 0;
    for (int x = 0; x < image.width(); ++x)
      black += image.pixelColor(x, y) == QColor(Qt::black) ? 1 : 0;
    if (black > most) {
      most = black;
      axisRow = y;
    }
  }
  const int first = axisRow + 6, last = std::min(image.height() - 1, first + 10);
  int widest = 0, start = -1, lastInk = -10;
  for (int x = 0; x < image.width(); ++x) {
    bool ink = false;
    for (int y = first; y <= last && !ink; ++y)
      ink = image.pixelColor(x, y) != QColor(Qt::white);
    if (!ink)
      continue;
    if (x - lastInk > 4)
      start = x;
    lastInk = x;
    widest = std::max(widest, x - start + 1);
  }
  return widest;
}

TEST(XYPlot, LongTickLabelsDoNotRunIntoEachOther) {
  forms::ImageCanvas picture = LookupPicture();
  modXYPlot::DrawXYPlot(picture, {1234567.25, 2345678.5, 9876543.75}, {10, 5, 2}, "Area Factor Plot", "Area",
                        "Area Factor");
  // No stretch is wider than one label ("9876543.75", the widest there is) and a margin.
  const int oneLabel = QFontMetrics(picture.Font()).horizontalAdvance("9876543.75");
  EXPECT_LE(WidestLabelStretch(picture.Image()), oneLabel + 4);
}

TEST(XYPlot, TheMarkedPointIsASmallBlueDot) {
  forms::ImageCanvas picture = LookupPicture();
  modXYPlot::DrawXYPlotWithMarkedPoint(picture, {1, 10, 100}, {10, 5, 2}, 50, 3.6666667, "Area Factor Plot",
                                       "Area", "Area Factor");
  const QImage &image = picture.Image();
  long blue = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      blue += image.pixelColor(x, y) == QColor(Qt::blue) ? 1 : 0;
  EXPECT_GT(blue, 4);
  EXPECT_LT(blue, 200) << "a dot, not a disc over the plot";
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
