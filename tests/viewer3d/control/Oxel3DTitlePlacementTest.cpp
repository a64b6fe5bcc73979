/*
 * Checks the arithmetic that places the two titles, first with a scale of one unit a pixel, then
 * with a scale whose units and pixels differ.
 */
#include <gtest/gtest.h>

#include "viewer3d/control/Oxel3DTitlePlacement.h"

using namespace oxel;

TEST(Oxel3DTitlePlacement, TheTitleIsCentredAndLoweredByATwentiethOfTheWidth) {
  UserScale scale{0, 0, 800, 600, QSize(800, 600)};
  const QRectF main = Oxel3DTitlePlacement::centreMainTitle(scale, QSizeF(200, 30));
  EXPECT_EQ(main, QRectF(300, 40, 200, 30)); // 400 - 100; 0.05 x 800
  const QRectF sub = Oxel3DTitlePlacement::placeSubTitle(main, QSizeF(100, 20));
  EXPECT_DOUBLE_EQ(sub.left(), 350);
  EXPECT_DOUBLE_EQ(sub.top(), 76); // 40 + 1.2 x 30
}

TEST(Oxel3DTitlePlacement, TheScaleSpansTheControlWhenTheBoxIsNarrower) {
  // The control is 800 x 600; the drawing box beside the options frame is 681 x 570 px.
  UserScale scale{0, 0, 800, 600, QSize(681, 570)};
  // The text grows by 5 pixels each way to 200 x 30, then turns into user units at 800 units to
  // 681 pixels across and 600 to 570 down.
  const QSizeF size = Oxel3DTitlePlacement::sizeToText(scale, QSize(195, 25));
  EXPECT_DOUBLE_EQ(size.width(), 200.0 * 800 / 681);
  EXPECT_DOUBLE_EQ(size.height(), 30.0 * 600 / 570);
  const QRectF pixels =
      Oxel3DTitlePlacement::toPixels(scale, Oxel3DTitlePlacement::centreMainTitle(scale, size));
  EXPECT_NEAR(pixels.width(), 200, 1e-9) << "text plus 5 pixels";
  EXPECT_NEAR(pixels.height(), 30, 1e-9);
  // 340.5 is half of the box's 681 pixels, so the title is centred in the drawing box, not in the
  // control.
  EXPECT_NEAR(pixels.left(), 340.5 - 100, 1e-9);
  EXPECT_NEAR(pixels.top(), 40.0 * 570 / 600, 1e-9);
}
