/*
 * Checks the rules for making a new legend: which names are accepted, which existing legends can
 * serve as its basis, and what the copy takes over. Each test builds its own set of default
 * legends, so it may alter them freely. The expected messages are compared word for word, as the
 * name check returns the text itself and an empty string for a good name.
 */
#include "main/plot/NewLegendRules.h"

#include <gtest/gtest.h>

#include <memory>

#include "main/core/DefaultLegends.h"
#include "main/core/colLegends.h"

namespace {

using namespace NewLegendRules;

struct Defaults {
  std::vector<std::string> keys;
  std::shared_ptr<colLegends> legends;
  Defaults() { modGeneral::CreateDefaultLegends(keys, legends); }
};

TEST(NewLegendRules, NameChecksGiveTheirExactMessages) {
  Defaults d;
  // The cases sit on the edges of the rules: 64 characters pass and 65 do not, a blank is refused
  // in front but allowed inside, and a taken name is found whatever its case.
  struct Case {
    std::string name;
    std::string message;
  } cases[] = {
      {"", kNoName},
      {std::string(64, 'a'), ""},
      {std::string(65, 'a'), kIllegalName},
      {" leading", kIllegalName},
      {"inner blank", ""},
      {"tab\there", kIllegalName},
      {"a.b", kIllegalName},
      {"a!b", kIllegalName},
      {"a`b", kIllegalName},
      {"a\"b", kIllegalName},
      {"a[b", kIllegalName},
      {"a]b", kIllegalName},
      {"a<b", kIllegalName},
      {"a>b", kIllegalName},
      {"a=b", kIllegalName},
      {"it's; 50% & more | a/b", ""},
      {"default color", kNameTaken},
      {"ZIDA SCALE", kNameTaken},
  };
  for (const Case &c : cases)
    EXPECT_EQ(CheckLegendName(*d.legends, c.name), c.message) << c.name;
  EXPECT_EQ(std::string(kNameTaken), "A legend with that name already exists.  Please try another.");
}

TEST(NewLegendRules, BasisListHoldsTheLegendsOfOneStyleInCollectionOrder) {
  Defaults d;
  EXPECT_EQ(BasisLegends(*d.legends, 1), (std::vector<std::string>{"Default Color"}));
  EXPECT_EQ(BasisLegends(*d.legends, 3), (std::vector<std::string>{"Default Grayscale"}));
  EXPECT_EQ(BasisLegends(*d.legends, 2),
            (std::vector<std::string>{"Default Categorical", "Zida Scale", "Geobayesian Scale"}));
}

TEST(NewLegendRules, CopyIsEditableAndTakesNoFixedRange) {
  Defaults d;
  auto zida = d.legends->Item("Zida Scale");
  // These fields get unusual values so that the copy shows which ones it inherits and which it
  // resets: the resolution of 120 carries over, while the fixed range, its maximum and the high
  // colour do not.
  zida->FixedContinuousLegend = true;
  zida->FixedContinuousLegendMaximum = 9;
  zida->NumbersTooHighColor = 1;
  zida->LegendResolution = 120;
  zida->Editable = false;
  // The basis is named in lower case, so the lookup must ignore case.
  BuildNewLegend(*d.legends, "Copy", "zida scale");
  // Five default legends and the copy, which is added at the end and is therefore item 6.
  ASSERT_EQ(d.legends->Count(), 6);
  auto copy = d.legends->Item(6L);
  EXPECT_EQ(copy->Key(), "Copy");
  EXPECT_TRUE(copy->Editable);
  EXPECT_FALSE(copy->FixedContinuousLegend);
  EXPECT_EQ(copy->FixedContinuousLegendMaximum, 0);
  EXPECT_EQ(copy->NumbersTooHighColor, 255);
  EXPECT_EQ(copy->LegendResolution, 120);
  EXPECT_EQ(copy->Style, 2);
  EXPECT_TRUE(copy->EvenSpacing);
  EXPECT_EQ(copy->FontName, "MS Sans Serif");
  ASSERT_EQ(copy->NumberOfCategories(), zida->NumberOfCategories());
  for (long i = 1; i <= copy->NumberOfCategories(); ++i) {
    EXPECT_EQ(copy->CategoryThreshold(i), zida->CategoryThreshold(i));
    EXPECT_EQ(copy->CategoryColor(i), zida->CategoryColor(i));
  }
  EXPECT_EQ(copy->VirtualCategoryTop, zida->VirtualCategoryTop);
  EXPECT_EQ(copy->VirtualCategoryBottom, zida->VirtualCategoryBottom);
}

TEST(NewLegendRules, CopyOfDefaultColorHasItsPaletteBuilt) {
  Defaults d;
  BuildNewLegend(*d.legends, "Band", "Default Color");
  auto copy = d.legends->Item("Band");
  EXPECT_EQ(copy->PaletteSize(), 300);
  // One entry from the middle of the 300 is compared, which an unbuilt palette could not supply.
  EXPECT_EQ(copy->ColorPalette(150), d.legends->Item("Default Color")->ColorPalette(150));
}

} // namespace
