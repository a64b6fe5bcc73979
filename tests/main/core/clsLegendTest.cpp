#include "main/core/clsLegend.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/vbrt/RtError.h"

namespace {

// The colour of light of a wavelength, computed here on its own from the fractions of the
// colour bands: each part is 255 (f fraction)^0.8, rounded half to even.
long ExpectedColour(double red, double green, double blue, double f) {
  auto part = [&](double x) { return static_cast<long>(std::nearbyint(255.0 * std::pow(f * x, 0.8))); };
  return part(red) + 256 * part(green) + 65536 * part(blue);
}

TEST(clsLegend, WavelengthColoursMatchTheColourBands) {
  struct Case {
    double nm;
    long expected;
  } cases[] = {
      {380, 97 + 65536 * 97}, // violet at the dim end
      {440, 255 * 65536},     // blue
      {510, 255 * 256},       // green
      {580, 255 + 255 * 256}, // yellow
      {680, 255},             // red
      {780, 97},              // red at the dim end
      {379.9, 0},             // below the visible band
      {465, ExpectedColour(0, 0.5, 1, 1)},
      {400, ExpectedColour(40.0 / 60, 0, 1, 0.3 + 0.7 * 20 / 40)},
      {740, ExpectedColour(1, 0, 0, 0.3 + 0.7 * 40 / 80)},
  };
  for (const Case &c : cases)
    EXPECT_EQ(RGBColorGivenWavelength(c.nm), c.expected) << c.nm;
}

TEST(clsLegend, NewLegendHoldsTheStatedDefaults) {
  clsLegend legend;
  EXPECT_EQ(legend.NumbersTooHighColor, 255);
  EXPECT_EQ(legend.NumbersTooLowColor, 105 + 65536 * 105);
  EXPECT_TRUE(legend.Editable);
  EXPECT_EQ(legend.NumberOfCategories(), 0);
  EXPECT_THROW(legend.CategoryThreshold(1), vbrt::RtError);
}

TEST(clsLegend, CategoryCountResizesKeepingEntriesAndRefusesBelowOne) {
  clsLegend legend;
  legend.setNumberOfCategories(3);
  legend.setCategoryThreshold(2, 0.5);
  legend.setNumberOfCategories(2);
  EXPECT_EQ(legend.CategoryThreshold(2), 0.5);
  EXPECT_THROW(legend.setCategoryColor(3, 1), vbrt::RtError);
  EXPECT_THROW(legend.setNumberOfCategories(0), vbrt::RtError);
  EXPECT_EQ(legend.NumberOfCategories(), 0);
  EXPECT_EQ(legend.CategoryThreshold(2), 0.5);
}

TEST(clsLegend, GrayscalePaletteRunsLinearlyBetweenTheGreyLevels) {
  clsLegend legend;
  legend.MakeADefaultGrayscale();
  EXPECT_EQ(legend.Key(), "Default Grayscale");
  EXPECT_FALSE(legend.Editable);
  ASSERT_EQ(legend.PaletteSize(), 300);
  // Entry 1 lies on the lower end of the first segment, which the segment leaves out.
  EXPECT_EQ(legend.ColorPalette(1), 240);
  for (long i : {2L, 150L, 300L}) {
    const double t = static_cast<double>(i - 1) / 299.0;
    EXPECT_NEAR(legend.ColorPalette(i), 240.0 + (50.0 - 240.0) * t, 1e-9) << i;
  }
  EXPECT_EQ(legend.ColorPalette(301), 0);
}

TEST(clsLegend, CategoricalLegendBuildsNoPalette) {
  clsLegend legend;
  legend.Style = 2;
  legend.setNumberOfCategories(2);
  legend.BuildTheColorPalette();
  EXPECT_EQ(legend.PaletteSize(), 0);
}

TEST(colLegends, KeysCompareWithoutCaseAndAnEmptyKeyIsReachableByPositionOnly) {
  colLegends legends;
  auto a = std::make_shared<clsLegend>();
  a->setKey("Default Color");
  legends.Add(a, a->Key());
  EXPECT_THROW(legends.Add(std::make_shared<clsLegend>(), "default color"), vbrt::RtError);
  auto unnamed = std::make_shared<clsLegend>();
  legends.Add(unnamed, "");
  EXPECT_EQ(legends.Count(), 2);
  EXPECT_EQ(legends.Item(2L), unnamed);
  EXPECT_EQ(legends.Item("DEFAULT COLOR"), a);
}

} // namespace
