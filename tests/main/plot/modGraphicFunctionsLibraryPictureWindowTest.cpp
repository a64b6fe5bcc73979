/*
 * Tests how a map's window is computed from its extents and then applied to a screen or a printer.
 * CalculatePictureScaleForExtents returns top, height, width and left through its reference
 * arguments, with a negative height because map coordinates grow upwards. SetMapScaleAndZoom takes
 * such a window and treats the two devices differently.
 */
#include "main/plot/modGraphicFunctionsLibrary.h"

#include <gtest/gtest.h>

#include "main/core/clsPictureProperties.h"
#include "main/plot/clsMapStructure.h"
#include "platform/forms/ImageCanvas.h"
#include "platform/forms/PrinterCanvas.h"
#include "platform/vbrt/RtError.h"

namespace {

namespace lib = modGraphicFunctionsLibrary;

TEST(CalculatePictureScaleForExtents, RangeWithMarginsCentredInTheBoxShape) {
  forms::ImageCanvas box(200, 100);
  box.Scale(0, 1, 1, 0); // a graph's scale left on the box does not matter
  double top = 0, height = 0, width = 0, left = 0;
  lib::CalculatePictureScaleForExtents(box, 0, 100, 0, 100, top, height, width, left);
  // The range of 100 plus 5 percent gives a height of 105. The box is twice as wide as high, so
  // the width is 210, and centring on 50 puts the left edge at -55 and the top at 102.5.
  EXPECT_DOUBLE_EQ(left, -55);
  EXPECT_DOUBLE_EQ(top, 102.5);
  EXPECT_DOUBLE_EQ(width, 210);
  EXPECT_DOUBLE_EQ(height, -105);
  // A wide range on the same box: the width holds the range, the height follows the shape.
  lib::CalculatePictureScaleForExtents(box, 0, 400, 0, 10, top, height, width, left);
  EXPECT_DOUBLE_EQ(width, 420);
  EXPECT_DOUBLE_EQ(height, -210);
  EXPECT_DOUBLE_EQ(left, -10);
  EXPECT_DOUBLE_EQ(top + height / 2, 5) << "centred";
}

// A box that has been shrunk to no height.
class FlatBox : public forms::ImageCanvas {
public:
  FlatBox() : forms::ImageCanvas(200, 1) {}
  QSize DeviceSize() const override { return {200, 0}; }
};

// A box without height has no shape to follow, and a range without extent has no size to scale.
// One flat direction is enough to raise, even when the other spans 100.
TEST(CalculatePictureScaleForExtents, EmptyBoxOrRangeRaises) {
  FlatBox flat;
  forms::ImageCanvas box(200, 100);
  double top = 0, height = 0, width = 0, left = 0;
  EXPECT_THROW(lib::CalculatePictureScaleForExtents(flat, 0, 100, 0, 100, top, height, width, left),
               vbrt::RtError);
  EXPECT_THROW(lib::CalculatePictureScaleForExtents(box, 0, 100, 5, 5, top, height, width, left),
               vbrt::RtError);
  EXPECT_THROW(lib::CalculatePictureScaleForExtents(box, 5, 5, 5, 5, top, height, width, left),
               vbrt::RtError);
}

TEST(SetMapScaleAndZoom, ScreenRemembersTheZoomPrinterEnlargesTheWindow) {
  forms::ImageCanvas screen(200, 100);
  clsMapStructure map;
  map.PictureBox = &screen;
  clsPictureProperties properties;
  lib::SetMapScaleAndZoom(map, &properties, -55, 210, 102.5, -105);
  EXPECT_EQ(map.ScaleLeft(), -55);
  EXPECT_EQ(map.ScaleHeight(), -105);
  EXPECT_EQ(properties.ZoomScaleWidth(), 210);
  EXPECT_EQ(properties.ZoomScaleTop(), 102.5);
  forms::PrinterCanvas printer;
  map.PictureBox = &printer;
  clsPictureProperties untouched;
  lib::SetMapScaleAndZoom(map, &untouched, -55, 210, 102.5, -105);
  // The printer's window is 1.4 times as large, with a fifth of the size added on each side: 210 x
  // 0.2 = 42, so the left edge moves from -55 to -97 and the width becomes 294.
  EXPECT_DOUBLE_EQ(map.ScaleLeft(), -97);
  EXPECT_DOUBLE_EQ(map.Scaletop(), 123.5);
  EXPECT_DOUBLE_EQ(map.ScaleWidth(), 294);
  EXPECT_DOUBLE_EQ(map.ScaleHeight(), -147);
  // The zoom belongs to the screen, so printing must leave it alone.
  EXPECT_EQ(untouched.ZoomScaleWidth(), 0);
  // The four edges keep the window as it was passed in, before enlarging: -55 + 210 = 155 and
  // 102.5 - 105 = -2.5.
  EXPECT_DOUBLE_EQ(map.Left, -55);
  EXPECT_DOUBLE_EQ(map.Right, 155);
  EXPECT_DOUBLE_EQ(map.Top, 102.5);
  EXPECT_DOUBLE_EQ(map.Bottom, -2.5);
  printer.KillDoc();
}

} // namespace
