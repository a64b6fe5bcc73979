/*
 * Tests the packing of colours into one number, with red in the lowest byte, the inverse colour,
 * and the mapping of a value in a range to a transparency.
 */
#include <gtest/gtest.h>

#include "viewer3d/util/modColorUtilities.h"

using namespace oxel::modColorUtilities;

TEST(modColorUtilities, PackedColoursSplitIntoTheirBytes) {
  const long orange = 255 + 256 * 128 + 65536 * 0;
  EXPECT_EQ(orange, 33023);
  EXPECT_EQ(RedOfColor(orange), 255);
  EXPECT_EQ(GreenOfColor(orange), 128);
  EXPECT_EQ(BlueOfColor(orange), 0);
  // 0x123456 has three different bytes, so a swapped order would show: blue 0x12, green 0x34, red
  // 0x56.
  EXPECT_EQ(BlueOfColor(0x123456), 0x12);
  EXPECT_EQ(GreenOfColor(0x123456), 0x34);
  EXPECT_DOUBLE_EQ(getGreenFraction(orange), 128.0 / 255.0);
  EXPECT_DOUBLE_EQ(getRedFraction(orange), 1.0);
}

TEST(modColorUtilities, FractionsRoundHalvesToEvenBytes) {
  struct Case {
    double r, g, b;
    long expected;
  };
  // 0.5 * 255 = 127.5 -> 128; 1.5 / 255 * 255 = 1.5 -> 2; 2.5 / 255 * 255 = 2.5 -> 2.
  for (const Case &c : {Case{0.5, 0.5, 0.5, 8421504}, Case{1, 0, 0, 255}, Case{0, 0, 1, 16711680},
                        Case{1.5 / 255, 2.5 / 255, 0, 2 + 256 * 2}}) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(RGBFromFractions(c.r, c.g, c.b), c.expected);
  }
}

TEST(modColorUtilities, ContrastingColourInvertsEachByte) {
  EXPECT_EQ(getContrastingColor(0), 16777215);
  // 255 - 128 = 127 in each byte, which packs to 8355711.
  EXPECT_EQ(getContrastingColor(8421504), 8355711);
  EXPECT_EQ(getContrastingColor(33023), 0 + 256 * 127 + 65536 * 255);
}

TEST(modColorUtilities, TransparencyRunsFromOneTenthToNineTenthsUnclamped) {
  struct Case {
    double value, minimum, maximum, expected;
  };
  // The result is 0.1 + 0.8 * (value - minimum) / (maximum - minimum): 20 in 0 to 10 gives 0.1 +
  // 1.6 = 1.7. An empty range such as 4 to 4 gives 1.
  for (const Case &c : {Case{5, 0, 10, 0.5}, Case{0, 0, 10, 0.1}, Case{10, 0, 10, 0.9}, Case{20, 0, 10, 1.7},
                        Case{3, 4, 4, 1}}) {
    SCOPED_TRACE(c.value);
    EXPECT_NEAR(TransparencyForValue(c.value, c.minimum, c.maximum), c.expected, 1e-12);
  }
}
