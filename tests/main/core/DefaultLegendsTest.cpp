/*
 * Checks the five legends that CreateDefaultLegends builds: their order and common settings, the
 * stored bounds and colours of the two editable scales, and the colours those scales give to
 * sample values. Each test builds its own set through Defaults, so none depends on another.
 * Colours are compared as plain numbers, with -1 standing for no colour.
 */
#include "main/core/DefaultLegends.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "main/core/colLegends.h"
#include "platform/vbrt/RtError.h"

namespace {

// Red is the lowest byte, so Rgb(255, 0, 0) is 255 and Rgb(0, 0, 160) is 10485760.
long Rgb(long r, long g, long b) {
  return r + 256 * g + 65536 * b;
}

long ColourOf(const vbrt::Variant &colour) {
  return colour.IsEmpty() ? -1 : static_cast<long>(std::nearbyint(colour.ToDouble()));
}

struct Defaults {
  std::vector<std::string> keys;
  std::shared_ptr<colLegends> legends;
  Defaults() { modGeneral::CreateDefaultLegends(keys, legends); }
};

TEST(DefaultLegends, FiveBuiltInsInTheirOrderAndEveryContentOnDefaultColor) {
  Defaults d;
  // Indexes run from 0 to 61; filled with another name, entries 1 to 61 show that the second call
  // overwrites them.
  d.keys.assign(62, "Mine");
  // Holding the old collection keeps its address in use, so the inequality below proves a new
  // object.
  auto before = d.legends;
  modGeneral::CreateDefaultLegends(d.keys, d.legends);
  EXPECT_NE(d.legends, before);
  const std::vector<std::string> names = {"Default Color", "Default Grayscale", "Default Categorical",
                                          "Zida Scale", "Geobayesian Scale"};
  const std::vector<long> styles = {1, 3, 2, 2, 2};
  const std::vector<bool> editable = {false, false, false, true, true};
  ASSERT_EQ(d.legends->Count(), 5);
  long i = 0;
  for (auto it = d.legends->begin(); it != d.legends->end(); ++it, ++i) {
    EXPECT_EQ(it.Key(), names[i]);
    EXPECT_EQ((*it)->Key(), names[i]);
    EXPECT_EQ((*it)->Style, styles[i]) << names[i];
    EXPECT_EQ((*it)->Editable, editable[i]) << names[i];
    EXPECT_EQ((*it)->FontName, "MS Sans Serif");
    EXPECT_EQ((*it)->FontSize, 8);
    EXPECT_EQ((*it)->NumberFormat, "Fixed");
  }
  for (size_t k = 1; k <= 61; ++k)
    EXPECT_EQ(d.keys[k], "Default Color") << k;
  // Keys clash whatever their case, and the refused legend is not counted.
  EXPECT_THROW(d.legends->Add(std::make_shared<clsLegend>(), "default color"), vbrt::RtError);
  EXPECT_EQ(d.legends->Count(), 5);
}

TEST(DefaultLegends, ScalesHoldTheirBoundsColoursAndVirtualBounds) {
  Defaults d;
  struct Scale {
    const char *name;
    std::vector<double> bounds;
    std::vector<long> colours;
    double top, bottom;
    bool even;
  } scales[] = {
      {"Zida Scale",
       {-1e20, 1e-6, 1e-5, 1e-4, 1e-3, 1e20},
       {Rgb(0, 0, 160), Rgb(0, 128, 255), Rgb(0, 196, 98), Rgb(255, 255, 128), Rgb(255, 0, 0), 0},
       0.00104995,
       -0.00004895,
       true},
      {"Geobayesian Scale",
       {-1e20, 0.01, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1e20},
       {Rgb(0, 0, 160), Rgb(0, 0, 255), Rgb(0, 128, 255), Rgb(0, 128, 0), Rgb(0, 196, 98), Rgb(0, 255, 0),
        Rgb(255, 255, 128), Rgb(255, 255, 0), Rgb(255, 155, 55), Rgb(255, 128, 0), Rgb(255, 0, 0),
        Rgb(255, 0, 0)},
       0.9445,
       -0.0345,
       false},
  };
  for (const Scale &s : scales) {
    auto legend = d.legends->Item(s.name);
    ASSERT_EQ(legend->NumberOfCategories(), static_cast<long>(s.bounds.size()));
    for (long k = 1; k <= legend->NumberOfCategories(); ++k) {
      EXPECT_EQ(legend->CategoryThreshold(k), s.bounds[k - 1]) << s.name << k;
      EXPECT_EQ(legend->CategoryColor(k), s.colours[k - 1]) << s.name << k;
    }
    // The expected values lie 5% of the inner span beyond the inner bounds: for the Geobayesian
    // Scale 0.9 - 0.01 = 0.89, 5% is 0.0445, giving 0.9445 and -0.0345.
    EXPECT_NEAR(legend->VirtualCategoryTop, s.top, 1e-12) << s.name;
    EXPECT_NEAR(legend->VirtualCategoryBottom, s.bottom, 1e-12) << s.name;
    EXPECT_EQ(legend->EvenSpacing, s.even);
    EXPECT_FALSE(legend->FixedContinuousLegend);
    EXPECT_EQ(legend->NumbersTooHighColor, 255);
    EXPECT_EQ(legend->NumbersTooLowColor, Rgb(105, 0, 105));
  }
}

TEST(DefaultLegends, ScalesColourTheirWorkedValues) {
  Defaults d;
  // A category takes values above its own bound up to and including the next: 1e-6 still has the
  // first Zida colour, 2e-6 the second, and -1e20, the lowest bound itself, has none.
  struct Case {
    const char *legend;
    double value;
    long colour;
  } cases[] = {
      {"Zida Scale", 1e-6, Rgb(0, 0, 160)},
      {"Zida Scale", 2e-6, Rgb(0, 128, 255)},
      {"Zida Scale", 0.05, 255},
      {"Zida Scale", -1e20, -1},
      {"Geobayesian Scale", 0.5, Rgb(0, 255, 0)},
      {"Geobayesian Scale", 0.95, 255},
      {"Geobayesian Scale", 1, 255},
      {"Geobayesian Scale", 0, Rgb(0, 0, 160)},
  };
  for (const Case &c : cases)
    EXPECT_EQ(ColourOf(d.legends->Item(c.legend)->InterpretColorLegend(c.value, 0, 1)), c.colour)
        << c.legend << " " << c.value;
}

} // namespace
