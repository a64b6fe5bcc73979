/*
 * Checks the scale that pairs probabilities with colours: its default entries, its growth when a
 * colour is set past the end, and the return to the defaults. Colours are plain numbers with red
 * in the lowest byte.
 */
#include <gtest/gtest.h>

#include "main/core/clsSuitabilityIndex.h"
#include "platform/vbrt/RtError.h"

// Colour values are red + 256 green + 65536 blue.
static long Rgb(long r, long g, long b) {
  return r + 256 * g + 65536 * b;
}

TEST(clsSuitabilityIndex, DefaultScale) {
  clsSuitabilityIndex index;
  EXPECT_EQ(index.NumberOfValues(), 7);
  const double probabilities[] = {-1e20, 0, 0.1, 0.3, 0.5, 0.7, 0.9, 1.0};
  const long colours[] = {Rgb(255, 255, 255), Rgb(0, 0, 0),     Rgb(255, 0, 255), Rgb(0, 0, 255),
                          Rgb(0, 255, 0),     Rgb(255, 255, 0), Rgb(255, 128, 0), Rgb(255, 0, 0)};
  // Entry 0 is an extra one, white at -1e20, below the seven that NumberOfValues counts.
  for (long i = 0; i <= 7; ++i) {
    EXPECT_EQ(index.Probability(i), probabilities[i]) << i;
    EXPECT_EQ(index.color(i), colours[i]) << i;
  }
  EXPECT_EQ(index.color(6), 33023);
  EXPECT_EQ(index.color(3), 16711680);
  // Past the end a colour reads 0, the same as the black of entry 1, so the colour alone does not
  // show where the list ends.
  EXPECT_EQ(index.color(8), 0);
  EXPECT_EQ(index.Probability(8), 0);
  EXPECT_EQ(index.Probability(-1), 0);
}

TEST(clsSuitabilityIndex, ColourListGrowsAndResets) {
  clsSuitabilityIndex index;
  // Growing to 10 leaves 8 and 9 at 0 and keeps the defaults, such as the red (255) of entry 7.
  index.setColor(10, 255);
  EXPECT_EQ(index.color(10), 255);
  EXPECT_EQ(index.color(8), 0);
  EXPECT_EQ(index.color(9), 0);
  EXPECT_EQ(index.color(7), 255);
  EXPECT_THROW(index.setColor(-1, 3), vbrt::RtError);
  index.SetToDefaultValues();
  EXPECT_EQ(index.color(10), 0);
  EXPECT_EQ(index.color(0), 16777215);
  EXPECT_EQ(index.NumberOfValues(), 7);
}
