// The viewer's own colour legend: the wavelength palette of a continuous legend, the lookup
// of categorical values, and the rules for its bounds, colours and palette size.
#include <gtest/gtest.h>

#include <cmath>

#include "viewer3d/scene/ColorLegendOxel3D.h"
#include "viewer3d/scene/Module1.h"
#include "viewer3d/scene/colLegendsOxel3D.h"

using namespace oxel;

namespace {

long rgb(long r, long g, long b) {
  return r + 256 * g + 65536 * b;
}

std::shared_ptr<ColorLegend> defaultLegend(const std::string &key) {
  return Module1::CreateDefaultLegends()->Item(key);
}

// The expected colours below were computed apart from the program, in R, from the published
// rule: palette entry i of a 300-colour band from 380 to 680 nm has the wavelength
// 380 + 300 (i - 1) / 299, and each part is round(255 (fraction * intensity)^0.8) (R's round
// is half to even), e.g.
//   rgbw <- function(w) { ... }; entry <- function(i) rgbw(380 + 300 * (i - 1) / 299)
TEST(ColorLegendOxel3D, TheDefaultBandRunsFromVioletToRedInWavelengthColours) {
  ColorLegendOxel3D legend;
  struct Case {
    long entry;
    long colour;
  } cases[] = {
      {1, rgb(97, 0, 97)},     // 380 nm
      {2, rgb(100, 0, 102)},   // 381.0 nm
      {60, rgb(8, 0, 255)},    // 439.2 nm
      {100, rgb(0, 210, 255)}, // 479.3 nm
      {150, rgb(92, 255, 0)},  // 529.5 nm
      {151, rgb(95, 255, 0)},  // 530.5 nm
      {200, rgb(254, 255, 0)}, // 579.7 nm
      {250, rgb(255, 80, 0)},  // 629.8 nm
      {299, rgb(255, 0, 0)},   // 679.0 nm
      {300, rgb(255, 0, 0)},   // 680 nm
  };
  EXPECT_EQ(legend.get_LegendResolution(), 300);
  for (const Case &c : cases)
    EXPECT_EQ(static_cast<long>(legend.get_ColorPalette(c.entry)), c.colour) << "entry " << c.entry;
}

TEST(ColorLegendOxel3D, AValueTakesThePaletteEntryOfItsPlaceInTheRange) {
  ColorLegendOxel3D legend;
  // x = 300 + 299 / 10 (v - 10), rounded half to even: R  round(300 + 29.9 * (v - 10))
  struct Case {
    double value;
    long colour;
  } cases[] = {
      {10, rgb(255, 0, 0)},    // entry 300
      {0, rgb(97, 0, 97)},     // entry 1
      {5, rgb(92, 255, 0)},    // x = 150.5: entry 150
      {2.5, rgb(0, 99, 255)},  // entry 76
      {7.5, rgb(255, 174, 0)}, // entry 225
      {20, rgb(255, 0, 0)},    // above the range: as the maximum
      {-1e20, rgb(97, 0, 97)}, // the missing value: as the minimum
  };
  for (const Case &c : cases)
    EXPECT_EQ(legend.InterpretColorLegendAsColor(c.value, 0, 10), c.colour) << c.value;
  // An empty range gives entry 1 for every value.
  for (double v : {0.0, 5.0, 7.0})
    EXPECT_EQ(legend.InterpretColorLegendAsColor(v, 5, 5), rgb(97, 0, 97)) << v;
}

TEST(ColorLegendOxel3D, TheDefaultCategoricalLegendColoursByTheCategoryAboveABound) {
  const auto legend = defaultLegend("Default Categorical");
  ASSERT_EQ(legend->get_Style(), LS_CATEGORICAL);
  struct Case {
    double value;
    long colour;
  } cases[] = {
      {2, 0},
      {2.0001, rgb(0, 0, 255)},
      {3, rgb(0, 0, 255)},
      {3.5, rgb(0, 255, 0)},
      {4, rgb(0, 255, 0)},
      {4.5, rgb(255, 0, 0)},
      {10, rgb(255, 0, 0)},
      {0, 0},
  };
  for (const Case &c : cases)
    EXPECT_EQ(legend->InterpretColorLegendAsColor(c.value, 0, 10), c.colour) << c.value;
  // The lowest bound belongs to no category.
  EXPECT_EQ(legend->InterpretColorLegendAsColor(-1e20, -1e20, 10), 0);
}

TEST(ColorLegendOxel3D, TheTwoDefaultLegendsAreMadeInOrderWithTheirBoundsAndVirtualEnds) {
  const auto legends = Module1::CreateDefaultLegends();
  ASSERT_EQ(legends->Count(), 2);
  const auto continuous = legends->Item(1L);
  EXPECT_EQ(continuous->get_key(), "Default Continuous");
  EXPECT_EQ(continuous->get_FontName(), "MS Sans Serif");
  EXPECT_EQ(continuous->get_FontSize(), 8);
  EXPECT_EQ(continuous->get_NumberFormat(), "Fixed");
  EXPECT_EQ(continuous->get_NumberOfCategories(), 2);
  EXPECT_EQ(continuous->get_CategoryColor(2), 680);
  EXPECT_EQ(continuous->get_VirtualCategoryTop(), 1);
  const auto categorical = legends->Item(2L);
  EXPECT_EQ(categorical->get_key(), "Default Categorical");
  EXPECT_EQ(categorical->get_NumberOfCategories(), 5);
  EXPECT_DOUBLE_EQ(categorical->get_VirtualCategoryTop(), 4.1);    // 4 + 0.05 (4 - 2)
  EXPECT_DOUBLE_EQ(categorical->get_VirtualCategoryBottom(), 1.9); // 2 - 0.05 (4 - 2)
  EXPECT_EQ(categorical->get_CategoryColor(5), 0);
  EXPECT_EQ(categorical->get_ColorPalette(10), 0) << "a categorical palette holds no colours";
  EXPECT_EQ(legends->Item(std::string("default categorical")), categorical) << "keys of any letter case";
}

TEST(ColorLegendOxel3D, ThePaletteSizeRules) {
  ColorLegendOxel3D legend;
  legend.let_LegendResolution(1);
  EXPECT_EQ(legend.get_LegendResolution(), 1) << "stored as given until the palette is built";
  legend.BuildTheColorPalette();
  EXPECT_EQ(legend.get_LegendResolution(), 300);
  legend.let_LegendResolution(2);
  legend.BuildTheColorPalette();
  EXPECT_EQ(static_cast<long>(legend.get_ColorPalette(1)), rgb(97, 0, 97)); // 380 nm
  EXPECT_EQ(static_cast<long>(legend.get_ColorPalette(2)), rgb(255, 0, 0)); // 680 nm
  EXPECT_EQ(legend.get_ColorPalette(0), 0);
  EXPECT_EQ(legend.get_ColorPalette(3), 0) << "above the resolution";
}

TEST(ColorLegendOxel3D, AnEntryAboveThePaletteRebuildsItAndGivesNothing) {
  ColorLegendOxel3D legend;
  legend.let_CategoryColor(2, 440); // violet to blue, not yet in the palette
  EXPECT_EQ(legend.paletteUpperBound(), 300);
  EXPECT_EQ(legend.get_ColorPalette(301), 0);
  EXPECT_EQ(static_cast<long>(legend.get_ColorPalette(300)), rgb(0, 0, 255)) << "the rebuilt palette";
}

TEST(ColorLegendOxel3D, FewerCategoriesKeepTheFirstBoundsAndMoreAddZeros) {
  auto legend = defaultLegend("Default Categorical");
  legend->let_NumberOfCategories(3);
  EXPECT_EQ(legend->get_CategoryThreshold(3), 3);
  EXPECT_EQ(legend->get_CategoryColor(3), 255 * 256);
  legend->let_NumberOfCategories(5);
  for (long i : {4L, 5L}) {
    EXPECT_EQ(legend->get_CategoryThreshold(i), 0) << i;
    EXPECT_EQ(legend->get_CategoryColor(i), 0) << i;
  }
  // Outside 0..N a bound or colour is refused and reads 0.
  legend->let_CategoryThreshold(6, 9);
  legend->let_CategoryColor(-1, 9);
  EXPECT_EQ(legend->get_CategoryThreshold(6), 0);
  EXPECT_EQ(legend->get_CategoryColor(-1), 0);
}

TEST(ColorLegendOxel3D, ABandThereAndBackRunsVioletToRedAndBackToViolet) {
  ColorLegendOxel3D legend;
  legend.let_NumberOfCategories(3);
  legend.let_CategoryThreshold(2, 0.5);
  legend.let_CategoryThreshold(3, 1);
  legend.let_CategoryColor(2, 680);
  legend.let_CategoryColor(3, 380);
  legend.BuildTheColorPalette();
  // R: a = (i - 1) / 299; w = 380 + 600 a below 0.5, 680 - 600 (a - 0.5) above
  EXPECT_EQ(static_cast<long>(legend.get_ColorPalette(1)), rgb(97, 0, 97));
  EXPECT_EQ(static_cast<long>(legend.get_ColorPalette(75)), rgb(88, 255, 0));
  EXPECT_EQ(static_cast<long>(legend.get_ColorPalette(150)), rgb(255, 0, 0));
  EXPECT_EQ(static_cast<long>(legend.get_ColorPalette(226)), rgb(88, 255, 0));
  EXPECT_EQ(static_cast<long>(legend.get_ColorPalette(300)), rgb(97, 0, 97));
}

TEST(ColorLegendOxel3D, AStyleItDoesNotKnowColoursNothing) {
  ColorLegendOxel3D legend;
  legend.let_Style(3);
  EXPECT_EQ(legend.InterpretColorLegendAsColor(5, 0, 10), 0);
  // A value range that is no number gives no colour rather than an entry out of the palette.
  ColorLegendOxel3D continuous;
  EXPECT_EQ(continuous.InterpretColorLegendAsColor(5, 0, std::nan("")), 0);
}

TEST(ColorLegendOxel3D, OneInnerBoundGetsVirtualEndsHalfAUnitAway) {
  auto legend = defaultLegend("Default Categorical");
  legend->let_NumberOfCategories(3);
  legend->let_CategoryThreshold(3, 1e20);
  SetVirtualCategoryBounds(*legend);
  EXPECT_DOUBLE_EQ(legend->get_VirtualCategoryTop(), 2.5);
  EXPECT_DOUBLE_EQ(legend->get_VirtualCategoryBottom(), 1.5);
}

} // namespace
