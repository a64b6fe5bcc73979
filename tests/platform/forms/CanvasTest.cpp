/*
 * Draws on small in-memory canvases and reads single pixels back, to pin where lines, boxes,
 * circles, text and pictures land on the device. Most tests share a fixture whose y axis grows
 * upwards, so a wrong sign in the mapping puts the ink in the wrong half. Pen position, colours
 * and styles are state of the canvas that one call leaves behind for the next, and several checks
 * depend on that order. The later tests build their own canvas for scale modes, unit conversion,
 * resizing and rejected scale values.
 */
#include <gtest/gtest.h>

#include "tests/platform/forms/FormsTestSupport.h"

#include "platform/forms/FontMap.h"
#include "platform/forms/ImageCanvas.h"
#include "platform/forms/VbColor.h"
#include "platform/vbrt/RtError.h"

#include <cmath>
#include <numbers>

using namespace forms;
using forms::test::ErrorNumberOf;

namespace {
constexpr long kRed = RGBColor(255, 0, 0);
constexpr long kBlue = RGBColor(0, 0, 255);
constexpr long kWhite = RGBColor(255, 255, 255);

// Turns the stored pixel back into the long form that RGBColor yields, so that it compares
// directly with the constants above. x and y are device pixels, not user units, and must lie
// within the image.
long pixel(ImageCanvas &c, int x, int y) {
  return FromQColor(QColor(c.Image().pixel(x, y)));
}

} // namespace

// 200 x 100 pixels showing x 0..20 and y 0..10 with y growing upwards:
// one unit is 10 pixels, device x = 10 * x, device y = 100 - 10 * y.
class YUpCanvas : public ::testing::Test {
protected:
  ImageCanvas canvas{200, 100};
  // The arguments are left, top, right and bottom. A top of 10 over a bottom of 0 is what turns y
  // upwards, since the height becomes 0 - 10 = -10.
  void SetUp() override { canvas.Scale(0, 10, 20, 0); }
};

TEST_F(YUpCanvas, ScalePropertiesAndMapping) {
  EXPECT_DOUBLE_EQ(canvas.ScaleLeft(), 0);
  EXPECT_DOUBLE_EQ(canvas.ScaleTop(), 10);
  EXPECT_DOUBLE_EQ(canvas.ScaleWidth(), 20);
  EXPECT_DOUBLE_EQ(canvas.ScaleHeight(), -10);
  EXPECT_EQ(canvas.ScaleMode(), vbUser);
  // Forwards, x = 10 * 2 = 20 and y = 100 - 10 * 3 = 70. Backwards, 150 / 10 = 15 and (100 - 25) /
  // 10 = 7.5.
  const QPointF d = canvas.ToDevice(2, 3);
  EXPECT_DOUBLE_EQ(d.x(), 20);
  EXPECT_DOUBLE_EQ(d.y(), 70);
  const QPointF back = canvas.FromDevice(QPointF(150, 25));
  EXPECT_DOUBLE_EQ(back.x(), 15);
  EXPECT_DOUBLE_EQ(back.y(), 7.5);
}

TEST_F(YUpCanvas, LineLandsWhereTheScaleSays) {
  canvas.Line(2, 2, 18, 2, kRed); // device row 80, columns 20..180
  EXPECT_EQ(pixel(canvas, 100, 80), kRed);
  EXPECT_EQ(pixel(canvas, 25, 80), kRed);
  // Row 20 is where y = 2 would fall if y grew downwards.
  EXPECT_EQ(pixel(canvas, 100, 20), kWhite) << "y must grow upwards, not downwards";
  EXPECT_EQ(pixel(canvas, 10, 80), kWhite) << "nothing left of x = 2";
  EXPECT_EQ(pixel(canvas, 190, 80), kWhite) << "nothing right of x = 18";
  // Line leaves the pen at its end point, and LineTo below takes that as its start.
  EXPECT_DOUBLE_EQ(canvas.CurrentX, 18);
  EXPECT_DOUBLE_EQ(canvas.CurrentY, 2);
  canvas.LineTo(18, 8, kBlue); // vertical, from the pen: column 180, rows 20..80
  EXPECT_EQ(pixel(canvas, 180, 50), kBlue);
}

TEST_F(YUpCanvas, BoxesOutlinedFilledAndInside) {
  canvas.FillStyle = vbFSSolid;
  canvas.FillColor = kBlue;
  canvas.Line(1, 9, 5, 5, kRed, Canvas::BoxStyle::Box); // device (10,10)-(50,50)
  EXPECT_EQ(pixel(canvas, 10, 30), kRed);
  EXPECT_EQ(pixel(canvas, 30, 30), kBlue) << "inside by FillStyle and FillColor";
  // FillStyle is still solid and FillColor still blue, so red in the middle shows that BoxFilled
  // overrides both.
  canvas.Line(6, 9, 8, 7, kRed, Canvas::BoxStyle::BoxFilled); // device (60,10)-(80,30)
  EXPECT_EQ(pixel(canvas, 70, 20), kRed) << "BF fills with the line colour";
  // Inside-solid keeps a wide pen within the box.
  canvas.FillStyle = vbFSTransparent;
  // A 6 pixel pen centred on the edge at column 100 would ink roughly columns 97 to 103. White at
  // 98 with red at 101 therefore tells an inside pen from a centred one, and row 8 does the same
  // for the top edge at row 10.
  canvas.DrawWidth = 6;
  canvas.DrawStyle = vbInsideSolid;
  canvas.Line(10, 9, 15, 4, kRed, Canvas::BoxStyle::Box); // device (100,10)-(150,60)
  EXPECT_EQ(pixel(canvas, 101, 30), kRed);
  EXPECT_EQ(pixel(canvas, 98, 30), kWhite);
  EXPECT_EQ(pixel(canvas, 125, 8), kWhite);
}

TEST_F(YUpCanvas, CircleRadiusInXUnitsAndFill) {
  canvas.FillStyle = vbFSSolid;
  canvas.FillColor = kBlue;
  canvas.Circle(10, 5, 3, kRed); // centre (100, 50), radius 30 px
  EXPECT_EQ(pixel(canvas, 100, 50), kBlue);
  // The exact pixel the outline rounds to is left open, so one pixel either way is accepted;
  // column 133 lies beyond that tolerance and must stay white.
  bool outlineRight = false, outlineTop = false;
  for (int d = -1; d <= 1; ++d) {
    outlineRight |= pixel(canvas, 130 + d, 50) == kRed;
    outlineTop |= pixel(canvas, 100, 20 + d) == kRed;
  }
  EXPECT_TRUE(outlineRight);
  EXPECT_TRUE(outlineTop);
  EXPECT_EQ(pixel(canvas, 133, 50), kWhite);
  // The pen ends at the centre of the circle, not on its outline.
  EXPECT_DOUBLE_EQ(canvas.CurrentX, 10);
  EXPECT_DOUBLE_EQ(canvas.CurrentY, 5);
}

TEST_F(YUpCanvas, EllipseAspectAndPieSlice) {
  // An aspect below 1 keeps the given radius across and shrinks the upright one: 4 units are 40
  // pixels, and 40 * 0.5 = 20 puts the top at row 50 - 20 = 30.
  canvas.Circle(10, 5, 4, kRed, std::nullopt, std::nullopt, 0.5); // rx 40, ry 20
  EXPECT_TRUE(pixel(canvas, 140, 50) == kRed || pixel(canvas, 139, 50) == kRed);
  EXPECT_TRUE(pixel(canvas, 100, 30) == kRed || pixel(canvas, 100, 31) == kRed);
  EXPECT_EQ(pixel(canvas, 100, 15), kWhite);

  // A fresh canvas keeps the ellipse above out of the samples taken below.
  ImageCanvas pie(200, 100);
  pie.Scale(0, 10, 20, 0);
  pie.FillStyle = vbFSSolid;
  pie.FillColor = kBlue;
  // The quarter from east to north, with both radii drawn and filled.
  pie.Circle(10, 5, 4, kRed, -1e-9, -std::numbers::pi / 2);
  // The minus signs on both angles ask for the radii to be drawn. The start is -1e-9 because a
  // plain zero cannot carry that sign. Each sample lies 15 pixels across and 15 up or down from
  // the centre, about 21 pixels away and so well inside the radius of 40.
  EXPECT_EQ(pixel(pie, 115, 35), kBlue) << "north-east quarter is filled";
  EXPECT_EQ(pixel(pie, 85, 65), kWhite) << "south-west stays empty";
  EXPECT_EQ(pixel(pie, 85, 35), kWhite) << "north-west stays empty";
}

TEST_F(YUpCanvas, TextSizesCarryTheScalesSign) {
  canvas.FontName = "MS Sans Serif";
  canvas.FontSize = 12;
  const QFont font = canvas.Font();
  // The requested family is replaced by a substitute, and the measurements below are those of the
  // substitute.
  EXPECT_EQ(font.family(), "Liberation Sans");
  // There are 15 twips to a pixel, 1440 to the inch at 96 pixels per inch. The canvas answers in
  // user units, hence the factor 0.1 in the comparisons.
  const double widthPx = FontMap::TextWidthTwips(font, "Benzene") / 15.0;
  const double heightPx = FontMap::TextHeightTwips(font, "Benzene") / 15.0;
  // A width of zero would let the comparisons below pass without proving anything.
  ASSERT_GT(widthPx, 10);
  EXPECT_NEAR(canvas.TextWidth("Benzene"), widthPx * 0.1, 1e-9);
  EXPECT_NEAR(canvas.TextHeight("Benzene"), -heightPx * 0.1, 1e-9) << "y up: negative height";
  EXPECT_NEAR(canvas.TextHeight("a\r\nb"), 2 * canvas.TextHeight("a"), 1e-9);

  ImageCanvas mirrored(200, 100);
  // Left 20 and right 0 give a width of -20, top 0 and bottom 10 a height of +10. Each text
  // measure takes the sign of its own axis, the reverse of the fixture.
  mirrored.Scale(20, 0, 0, 10); // x grows to the left
  mirrored.FontSize = 12;
  EXPECT_LT(mirrored.TextWidth("Benzene"), 0);
  EXPECT_GT(mirrored.TextHeight("Benzene"), 0);
}

TEST_F(YUpCanvas, PrintMovesThePenDownOrAlong) {
  canvas.CurrentX = 5;
  canvas.CurrentY = 8;
  canvas.Print("Lead");
  // By default Print ends the line, so x returns to the left edge of the scale and not to the 5
  // where the text began.
  EXPECT_DOUBLE_EQ(canvas.CurrentX, canvas.ScaleLeft());
  EXPECT_NEAR(canvas.CurrentY, 8 + canvas.TextHeight("X"), 1e-9);
  EXPECT_LT(canvas.CurrentY, 8) << "one line down is towards smaller y here";
  // The text is drawn below and right of (5, 8) = device (50, 20).
  const QImage &img = canvas.Image();
  // Any pixel that is not pure white counts, so faint edge pixels of the letters are caught too.
  // Despite its name, "above" collects ink left of column 50 as well as over row 20.
  int ink = 0, above = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x)
      if (img.pixel(x, y) != QColor(Qt::white).rgb())
        (y >= 20 && x >= 50 ? ink : above)++;
  EXPECT_GT(ink, 10);
  EXPECT_EQ(above, 0);

  canvas.CurrentX = 1;
  canvas.CurrentY = 5;
  // With false the line stays open: x moves on by the width of the text and y is kept.
  canvas.Print("ab", false);
  EXPECT_NEAR(canvas.CurrentX, 1 + canvas.TextWidth("ab"), 1e-9);
  EXPECT_DOUBLE_EQ(canvas.CurrentY, 5);
}

TEST_F(YUpCanvas, RotatedTextRunsUpwards) {
  canvas.FontSize = 12;
  canvas.CurrentX = 10;
  canvas.CurrentY = 1; // device (100, 90)
  canvas.PrintRotated("Northing", 90);
  const QImage &img = canvas.Image();
  // Text turned by 90 degrees climbs from its start at device (100, 90), so its ink belongs over
  // row 90 in a narrow band around column 100. "right" counts ink anywhere outside that band, on
  // either side or below.
  int up = 0, right = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x)
      if (img.pixel(x, y) != QColor(Qt::white).rgb())
        (y < 90 && x >= 95 && x <= 125 ? up : right)++;
  EXPECT_GT(up, 20);
  EXPECT_EQ(right, 0);
  // The pen moves as after any Print.
  EXPECT_DOUBLE_EQ(canvas.CurrentX, 0);
  // The step is one upright line whatever the angle; TextHeight is negative here, so y gets
  // smaller.
  EXPECT_NEAR(canvas.CurrentY, 1 + canvas.TextHeight("X"), 1e-9);
}

TEST_F(YUpCanvas, ClipLimitsDrawingAndStateRestores) {
  canvas.SaveState();
  canvas.SetClip(5, 10, 10, 0); // device columns 50..100
  // Set after SaveState, so RestoreState has to undo this colour as well as the clip. The next
  // Line names no colour and therefore draws in ForeColor.
  canvas.ForeColor = kRed;
  canvas.Line(0, 5, 20, 5);
  EXPECT_EQ(pixel(canvas, 75, 50), kRed);
  EXPECT_EQ(pixel(canvas, 20, 50), kWhite);
  EXPECT_EQ(pixel(canvas, 150, 50), kWhite);
  canvas.RestoreState();
  EXPECT_FALSE(canvas.HasClip());
  EXPECT_EQ(canvas.ForeColor, 0);
  canvas.Line(0, 3, 20, 3, kBlue);
  EXPECT_EQ(pixel(canvas, 150, 70), kBlue);
}

TEST_F(YUpCanvas, PSetPointAndCls) {
  // The half values aim at the middle of pixel (30, 59), so rounding at a pixel edge cannot move
  // the point to a neighbour.
  canvas.PSet(3.05, 4.05, kBlue); // device (30.5, 59.5)
  EXPECT_EQ(canvas.Point(3.05, 4.05), kBlue);
  // x = 30 lies past the right edge at 20; Point answers -1 there and raises no error.
  EXPECT_EQ(canvas.Point(30, 4), -1) << "outside the surface";
  canvas.BackColor = RGBColor(0, 128, 0);
  // Cls repaints in the BackColor set just before. It sends the pen to the user point (0, 0),
  // which on this scale is the bottom left corner and not the top left.
  canvas.Cls();
  EXPECT_EQ(canvas.Point(3.05, 4.05), RGBColor(0, 128, 0));
  EXPECT_DOUBLE_EQ(canvas.CurrentX, 0);
  EXPECT_DOUBLE_EQ(canvas.CurrentY, 0);
}

TEST_F(YUpCanvas, DottedLineHasGapsWidePenDoesNot) {
  canvas.DrawStyle = vbDot;
  canvas.Line(0, 5, 20, 5, kRed);
  // The bounds are loose because the exact dot pattern is not pinned: more than 30 of the 200
  // columns inked proves a line, fewer than 170 proves gaps.
  int inked = 0;
  for (int x = 0; x < 200; ++x)
    inked += pixel(canvas, x, 50) == kRed;
  EXPECT_GT(inked, 30);
  EXPECT_LT(inked, 170);
}

TEST(Canvas, ZeroScaleRaises) {
  ImageCanvas canvas(100, 100);
  // A zero extent would leave the mapping nothing to divide by. The properties refuse it with 380,
  // while the Scale method raises 5 when both x corners are 1. An unsupported mode is refused with
  // 380 too.
  EXPECT_EQ(ErrorNumberOf([&] { canvas.SetScaleWidth(0); }), 380);
  EXPECT_EQ(ErrorNumberOf([&] { canvas.SetScaleHeight(0); }), 380);
  EXPECT_EQ(ErrorNumberOf([&] { canvas.Scale(1, 0, 1, 10); }), 5);
  EXPECT_EQ(ErrorNumberOf([&] { canvas.SetScaleMode(4); }), 380);
}

TEST(Canvas, FixedModesFollowTheResolution) {
  // At 96 pixels per inch the canvas is one inch wide and half an inch high, and a new canvas
  // measures in twips.
  ImageCanvas canvas(96, 48);
  EXPECT_DOUBLE_EQ(canvas.ScaleWidth(), 1440); // one inch in twips
  canvas.SetScaleMode(vbInches);
  EXPECT_DOUBLE_EQ(canvas.ScaleHeight(), 0.5);
  canvas.SetScaleMode(vbPixels);
  EXPECT_DOUBLE_EQ(canvas.ScaleWidth(), 96);
  canvas.SetScaleLeft(-10); // a scale property makes the system the user's
  EXPECT_EQ(canvas.ScaleMode(), vbUser);
  // Moving the left edge shifts the origin without stretching the scale.
  EXPECT_DOUBLE_EQ(canvas.ScaleWidth(), 96);
}

TEST(Canvas, ScaleXAndScaleYConvertBetweenModes) {
  ImageCanvas canvas(200, 100);
  canvas.Scale(0, 10, 20, 0); // 0.1 unit per pixel across, 0.1 up
  // Worked values: 1500 twips / 15 = 100 pixels; 100 pixels * 0.1 = 10 units; 2 units = 20 pixels
  // = 300 twips. These are lengths and not positions, so the result for y stays positive although
  // the scale's height is negative.
  EXPECT_DOUBLE_EQ(canvas.ScaleX(1500, vbTwips, vbPixels), 100);
  EXPECT_DOUBLE_EQ(canvas.ScaleX(100, vbPixels, vbUser), 10);
  EXPECT_DOUBLE_EQ(canvas.ScaleY(2, vbUser, vbTwips), 300);
  EXPECT_DOUBLE_EQ(canvas.ScaleX(1, vbInches, vbTwips), 1440);
  EXPECT_NEAR(canvas.ScaleY(25.4, vbMillimeters, vbPoints), 72, 1e-9);
}

TEST(Canvas, ResizeKeepsOriginAndUnitSize) {
  ImageCanvas canvas(200, 100);
  canvas.Scale(1000, 5000, 3000, 4000); // 10 units per pixel, y up
  // Units per pixel are held, so the visible range changes with the size: 400 * 10 = 4000 across
  // and 50 * -10 = -500 upright.
  canvas.Resize(400, 50);
  EXPECT_DOUBLE_EQ(canvas.ScaleLeft(), 1000);
  EXPECT_DOUBLE_EQ(canvas.ScaleTop(), 5000);
  EXPECT_DOUBLE_EQ(canvas.ScaleWidth(), 4000);
  EXPECT_DOUBLE_EQ(canvas.ScaleHeight(), -500);
}

TEST(Canvas, PaintPictureScalesIntoTheTarget) {
  QImage picture(10, 10, QImage::Format_RGB32);
  picture.fill(Qt::blue);
  ImageCanvas canvas(100, 100);
  canvas.SetScaleMode(vbPixels);
  // The target covers columns 20 to 59 and rows 30 to 49. The samples sit just inside two opposite
  // corners and just outside the right and bottom edges.
  canvas.PaintPicture(picture, 20, 30, 40, 20);
  EXPECT_EQ(pixel(canvas, 21, 31), kBlue);
  EXPECT_EQ(pixel(canvas, 58, 48), kBlue);
  EXPECT_EQ(pixel(canvas, 61, 40), kWhite);
  EXPECT_EQ(pixel(canvas, 40, 52), kWhite);
}
