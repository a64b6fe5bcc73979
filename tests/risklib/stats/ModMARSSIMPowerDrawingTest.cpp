#include "risklib/stats/ModMARSSIMPower.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <cmath>

#include "platform/forms/ImageCanvas.h"
#include "platform/vbrt/Format.h"

namespace {

namespace power = ModMARSSIMPower;

constexpr QRgb kGray = qRgb(204, 204, 204) & 0xFFFFFF;

// The frame of a power picture as the drawing lays it out, in twips: margins from the
// text "1.     " (the number 1 in the pattern "#.#" and five blanks) plus 500.
struct Frame {
  double left, right, top, bottom, scale;
  double X(double c) const { return std::nearbyint(left + scale * c); }
  double Y(double q) const { return std::nearbyint(bottom - (bottom - top) * q); }
};

Frame FrameOf(forms::Canvas &canvas, double dcgl) {
  const QString margin = QStringLiteral("1.     ");
  EXPECT_EQ(vbrt::Format(1.0, "#.#"), "1.");
  Frame f{};
  f.left = std::nearbyint(canvas.TextWidth(margin) + 500);
  const double bottomMargin = std::nearbyint(canvas.TextHeight(margin) + 500);
  f.right = std::nearbyint(std::nearbyint(canvas.ScaleWidth()) - f.left / 2);
  f.top = std::nearbyint(bottomMargin / 2);
  f.bottom = std::nearbyint(canvas.ScaleHeight()) - bottomMargin;
  f.scale = (f.right - f.left) / (1.5 * dcgl);
  return f;
}

QRgb PixelAt(forms::ImageCanvas &canvas, double x, double y) {
  const QPointF p = canvas.ToDevice(x, y);
  return canvas.Image().pixel(static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))) &
         0xFFFFFF;
}

// Whether a pixel of the colour lies within `radius` pixels of the point.
bool ColourNear(forms::ImageCanvas &canvas, double x, double y, QRgb colour, int radius = 2) {
  const QPointF p = canvas.ToDevice(x, y);
  const QImage &image = canvas.Image();
  for (int dx = -radius; dx <= radius; ++dx)
    for (int dy = -radius; dy <= radius; ++dy) {
      const QPoint at(static_cast<int>(p.x()) + dx, static_cast<int>(p.y()) + dy);
      if (image.rect().contains(at) && (image.pixel(at) & 0xFFFFFF) == (colour & 0xFFFFFF))
        return true;
    }
  return false;
}

// Whether any pixel of the box (twips) is darker than mid-gray: text was printed there.
bool InkIn(forms::ImageCanvas &canvas, double x1, double y1, double x2, double y2, QRgb exactly = 0) {
  const QPointF a = canvas.ToDevice(x1, y1), b = canvas.ToDevice(x2, y2);
  const QImage &image = canvas.Image();
  for (int x = static_cast<int>(a.x()); x <= static_cast<int>(b.x()); ++x)
    for (int y = static_cast<int>(a.y()); y <= static_cast<int>(b.y()); ++y) {
      if (!image.rect().contains(x, y))
        continue;
      const QRgb c = image.pixel(x, y) & 0xFFFFFF;
      if (exactly != 0 ? qRed(c) > 150 && qGreen(c) < 100 && qBlue(c) < 100 : qGray(c) < 128)
        return true;
    }
  return false;
}

power::PowerCurve SignCurve(double dcgl, double sigma) {
  power::PowerCurve curve;
  long n = 0, k = 0;
  EXPECT_TRUE(power::SignTestPowerCurve(dcgl, 0.05, 0.05, sigma, 0.2 * dcgl / sigma, curve, n, k));
  return curve;
}

TEST(PowerCurveDrawing, GrayRegionRedLimitsBlueCurveAndAxesSitWhereTheLayoutPutsThem) {
  forms::ImageCanvas canvas(480, 320);
  const power::PowerCurve curve = SignCurve(1, 0.2);
  power::DrawPowerCurve(canvas, 1, 0.8, curve);
  const Frame f = FrameOf(canvas, 1);
  const double xLbgr = f.X(0.8), xDcgl = f.X(1.0), midY = (f.top + f.bottom) / 2;
  // The gray region between LBGR and DCGL, drawn before the curve and the limits.
  EXPECT_EQ(PixelAt(canvas, (xLbgr + xDcgl) / 2, f.Y(0.15)), kGray);
  EXPECT_EQ(PixelAt(canvas, xLbgr - 60, midY), 0xFFFFFFu) << "left of LBGR stays white";
  // Red limits at LBGR and DCGL, the axes black over the gray.
  EXPECT_TRUE(ColourNear(canvas, xLbgr, f.Y(0.3), qRgb(255, 0, 0), 1));
  EXPECT_TRUE(ColourNear(canvas, xDcgl, f.Y(0.6), qRgb(255, 0, 0), 1));
  EXPECT_TRUE(ColourNear(canvas, f.left, midY, qRgb(0, 0, 0), 1));
  EXPECT_TRUE(ColourNear(canvas, (f.left + f.right) / 2, f.bottom, qRgb(0, 0, 0), 1));
  // The blue curve through its points: power 1 at half the DCGL, 0.03 at the DCGL.
  for (size_t i : {size_t(5), size_t(19), size_t(31), size_t(39), size_t(55)})
    EXPECT_TRUE(ColourNear(canvas, f.X(curve.concentration[i]), f.Y(curve.power[i]), qRgb(0, 0, 255)))
        << "point " << i + 1;
  // Probability labels at the left, "100%" in red under the DCGL, "150%" under the end.
  EXPECT_TRUE(InkIn(canvas, 500, f.Y(1.0) - 100, f.left - 60, f.Y(1.0) + 150));
  EXPECT_TRUE(InkIn(canvas, xDcgl - 100, f.bottom + 50, xDcgl + 300, f.bottom + 300, qRgb(255, 0, 0)));
  EXPECT_TRUE(InkIn(canvas, f.right - 100, f.bottom + 50, f.right + 300, f.bottom + 300));
}

TEST(PowerCurveDrawing, OneHundredFiftyPercentIsTheAxisEndForTinyAndHugeCriteria) {
  for (double dcgl : {0.001, 5000.0}) {
    SCOPED_TRACE(dcgl);
    forms::ImageCanvas canvas(480, 320);
    const power::PowerCurve curve = SignCurve(dcgl, 0.2 * dcgl);
    power::DrawPowerCurve(canvas, dcgl, 0.8 * dcgl, curve);
    const Frame f = FrameOf(canvas, dcgl);
    EXPECT_NEAR(f.X(curve.concentration.back()), f.right, 1);
    EXPECT_TRUE(ColourNear(canvas, f.right, f.Y(curve.power.back()), qRgb(0, 0, 255)));
    EXPECT_EQ(PixelAt(canvas, (f.X(0.8 * dcgl) + f.X(dcgl)) / 2, f.Y(0.1)), kGray);
  }
}

TEST(PowerCurveDrawing, RetrospectivePictureDrawsBothCurvesTheLegendAndTheTitles) {
  forms::ImageCanvas canvas(640, 420);
  const power::PowerCurve design = SignCurve(1, 0.2);
  const power::PowerCurve measured = SignCurve(1, 0.4);
  power::DrawRetrospectivePowerCurve(canvas, "Cs-137", 1, 0.8, {&design, 29, 0.2, 0xFF0000},
                                     {&measured, 29, 0.4, 0x00AA00});
  const Frame f = FrameOf(canvas, 1);
  for (size_t i : {size_t(31), size_t(37)}) {
    EXPECT_TRUE(ColourNear(canvas, f.X(design.concentration[i]), f.Y(design.power[i]), qRgb(0, 0, 255)));
    EXPECT_TRUE(ColourNear(canvas, f.X(measured.concentration[i]), f.Y(measured.power[i]), qRgb(0, 170, 0)));
  }
  // The legend's frame and its two short lines in the curves' colours.
  EXPECT_TRUE(ColourNear(canvas, f.right - 1400, f.top + 900, qRgb(0, 0, 0), 1));
  EXPECT_TRUE(ColourNear(canvas, f.right - 1200, f.top + 800, qRgb(0, 0, 255), 1));
  EXPECT_TRUE(ColourNear(canvas, f.right - 1200, f.top + 1000, qRgb(0, 170, 0), 1));
  EXPECT_TRUE(InkIn(canvas, f.right - 1050, f.top + 710, f.right + 350, f.top + 880)) << "N= 29, sd= 0.2";
  // The title above the frame, the vertical axis title at the left, the gray region.
  EXPECT_TRUE(InkIn(canvas, f.left + 300, f.top - 300, f.left + 2500, f.top - 30));
  EXPECT_TRUE(InkIn(canvas, f.left - 650, f.bottom - 2500, f.left - 400, f.bottom - 450));
  EXPECT_EQ(PixelAt(canvas, (f.X(0.8) + f.X(1.0)) / 2, f.bottom - 2), kGray);
}

} // namespace
