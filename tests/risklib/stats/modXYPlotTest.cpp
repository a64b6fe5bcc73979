// The area factor plot: drawn on a picture the size of the lookup windows' one, its texts
// and lines stay inside the picture whatever the width of the numbers, and the marked
// point is a small blue dot at its place.
#include "risklib/stats/modXYPlot.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>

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

} // namespace
