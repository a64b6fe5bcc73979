/*
 * Builds axis format sets from an empty or small gallery of named results, lets the defaults fill
 * them, and checks what each set then holds. The tests share one helper that runs creation and
 * defaults in that order, and they look sets up by key or walk them in collection order. They pin
 * the order of the keys, the legend number formats with their analysis variants, and the fonts,
 * positions and axis number formats.
 */
#include "main/project/DefaultAxisFormatSets.h"

#include <gtest/gtest.h>

#include "main/core/clsAxisFormats.h"
#include "main/core/clsResult.h"

using namespace modDatabaseOperations;

namespace {

// The pointer stays null until CreateAxisFormatSets fills it, so the defaults, which take the
// collection itself, can only be applied afterwards.
std::shared_ptr<colAxisFormats> Defaults(long customCount, const std::vector<std::string> &results = {}) {
  colResults gallery;
  for (const auto &name : results) {
    auto r = std::make_shared<clsResult>();
    r->setName(name);
    gallery.AddExistingResult(r);
  }
  std::shared_ptr<colAxisFormats> sets;
  CreateAxisFormatSets(sets, gallery);
  SetDefaultAxisFormats(*sets, customCount);
  return sets;
}

TEST(DefaultAxisFormatSets, FifteenAndSixteenFollowTwentyThree) {
  // "7" is already the key of a fixed set, so that result adds nothing: 60 fixed sets plus
  // "Stored" make 61, with "Stored" last at index 60.
  auto sets = Defaults(0, {"7", "Stored"});
  std::vector<std::string> keys;
  for (const auto &set : *sets)
    keys.push_back(set->Key());
  ASSERT_EQ(keys.size(), 61u);
  EXPECT_EQ(keys[19], "23");
  EXPECT_EQ(keys[20], "15");
  EXPECT_EQ(keys[21], "16");
  EXPECT_EQ(keys[32], "11");
  EXPECT_EQ(keys[60], "Stored");
  // The fixed keys skip 35, and asking for a key that is absent gives a false value instead of an
  // error.
  EXPECT_FALSE(sets->Item("35"));
}

TEST(DefaultAxisFormatSets, LegendNumberFormatsPerPictureContent) {
  struct Case {
    const char *key;
    bool dependent;
    const char *concentration, *humanHealth, *eco1, *eco2;
    long customs;
  } cases[] = {
      {"1", false, "Standard", "Standard", "Standard", "Standard", 0},
      {"9", false, "Fixed", "Fixed", "Fixed", "Fixed", 0},
      {"10", true, "Fixed", "Scientific", "Fixed", "Fixed", 3},
      {"12", true, "Standard", "#.##E-####", "Standard", "Standard", 3},
      {"17", true, "", "#.##E-######", "Standard", "Standard", 0},
      {"33", true, "Standard", "Standard", "Standard", "Standard", 0},
      {"15", false, "", "", "", "", 0},
      {"Stored", false, "", "", "", "", 0},
  };
  auto sets = Defaults(3, {"Stored"});
  for (const Case &c : cases) {
    const clsPrimaryTitles &f = sets->Item(c.key)->LegendNumberFormat();
    SCOPED_TRACE(c.key);
    EXPECT_EQ(f.AnalysisDependent(), c.dependent);
    EXPECT_EQ(f.ConcentrationBased(), c.concentration);
    EXPECT_EQ(f.HumanHealthBased(), c.humanHealth);
    EXPECT_EQ(f.EcologyBased(1), c.eco1);
    EXPECT_EQ(f.EcologyBased(2), c.eco2);
    EXPECT_EQ(f.NumberOfCustomBasedValues(), c.customs);
    // The sets are built with a custom count of 3, so "3" is the last custom entry; sets expecting
    // 0 customs have no entry to look up.
    if (c.customs)
      EXPECT_EQ(f.CustomBased("3"), "Standard");
  }
  // A negative custom count gives no custom entries, even for "10", which gets 3 of them when the
  // count is 3.
  EXPECT_EQ(Defaults(-2)->Item("10")->LegendNumberFormat().NumberOfCustomBasedValues(), 0);
}

TEST(DefaultAxisFormatSets, FontsPositionsAndAxisNumberFormats) {
  auto sets = Defaults(0, {"Stored"});
  for (const auto &set : *sets) {
    SCOPED_TRACE(set->Key());
    EXPECT_EQ(set->LegendAxisFontName, "Times New Roman");
    EXPECT_EQ(set->YAxisFontSize, 8);
    EXPECT_FALSE(set->XAxisFontBold);
    EXPECT_EQ(set->LegendAxisXPosition, 0.1);
    EXPECT_EQ(set->LegendAxisYPosition, 0.25);
    EXPECT_EQ(set->XAxisXPosition().XYView(), 0.5);
    EXPECT_EQ(set->XAxisXPosition().GeneralGraph(), 0);
    EXPECT_EQ(set->XAxisYPosition().GeneralGraph(), 0.05);
    EXPECT_EQ(set->YAxisXPosition().XYView(), 0.2);
    EXPECT_EQ(set->YAxisYPosition().GeneralGraph(), 0);
  }
  EXPECT_EQ(sets->Item("38")->XAxisNumberFormat, "0.#");
  EXPECT_EQ(sets->Item("38")->YAxisNumberFormat, "#.e-##");
  EXPECT_EQ(sets->Item("2")->YAxisNumberFormat, "Standard");
  // "16" and a stored result keep empty axis number formats, although the loop above requires the
  // same fonts and positions of them as of the other sets.
  EXPECT_EQ(sets->Item("16")->XAxisNumberFormat, "");
  EXPECT_EQ(sets->Item("Stored")->XAxisNumberFormat, "");
}

} // namespace
