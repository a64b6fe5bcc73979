/*
 * Checks the rules behind the legend manager: the order of its list, the style a new-legend entry
 * stands for, the validation of a fixed range and the change of pictures whose legend is deleted.
 * The functions take plain collections, strings and numbers, so the tests need no dialog. Success
 * in the range check is an empty message, with the parsed limits handed back through two output
 * arguments.
 */
#include "main/plot/LegendManagerRules.h"

#include <gtest/gtest.h>

#include <memory>

#include "main/core/DefaultLegends.h"
#include "main/core/colLegends.h"
#include "main/plot/NewLegendRules.h"

namespace {

using namespace LegendManagerRules;

TEST(LegendManagerRules, BuiltInsOnlyGiveEightEntriesInTheirOrder) {
  std::vector<std::string> keys;
  std::shared_ptr<colLegends> legends;
  modGeneral::CreateDefaultLegends(keys, legends);
  EXPECT_EQ(LegendListEntries(*legends),
            (std::vector<std::string>{"Default Color", "Default Grayscale", "Default Categorical",
                                      "Zida Scale", "Geobayesian Scale", "(New Color Palette)",
                                      "(New Grayscale Palette)", "(New Categorical)"}));
}

TEST(LegendManagerRules, BuiltInLegendsAreKnownByTheirFlagWhereverTheyStand) {
  // A project read through the older legend table holds its legends in stored order.
  colLegends legends;
  auto mine = legends.Add(nullptr, "Mine");
  mine->setKey("Mine");
  auto grey = std::make_shared<clsLegend>();
  grey->MakeADefaultGrayscale();
  // The key is read from the legend itself, so MakeADefaultGrayscale has to run before this line.
  legends.Add(grey, grey->Key());
  const auto entries = LegendListEntries(legends);
  // Grey was added second and still comes first: the list puts built-in legends ahead of the
  // user's own.
  EXPECT_EQ(entries[0], "Default Grayscale");
  EXPECT_EQ(entries[1], "Mine");
  EXPECT_TRUE(IsBuiltIn(*grey));
  EXPECT_FALSE(IsBuiltIn(*mine));
}

TEST(LegendManagerRules, NewEntriesNameTheirStyle) {
  // Style numbers do not follow the list order: the grayscale entry comes second but has style 3.
  // A name that is not a new-legend entry gives 0.
  EXPECT_EQ(NewLegendStyleOf("(New Color Palette)"), 1);
  EXPECT_EQ(NewLegendStyleOf("(New Grayscale Palette)"), 3);
  EXPECT_EQ(NewLegendStyleOf("(New Categorical)"), 2);
  EXPECT_EQ(NewLegendStyleOf("Default Color"), 0);
}

TEST(LegendManagerRules, FixedRangeChecksGiveTheirMessagesInOrder) {
  struct Case {
    bool fixed;
    const char *maximum, *minimum;
    std::string message;
    double max, min;
  } cases[] = {
      {true, "20", "10", "", 20, 10},
      {false, "abc", "10", "You must use only numeric values for the fixed continuous maximum.", 0, 0},
      {true, "abc", "x", "You must use only numeric values for the fixed continuous maximum.", 0, 0},
      {true, "20", "x", "You must use only numeric values for the fixed continuous minimum.", 0, 0},
      {true, "", "10", "You must specify a numeric value for the fixed continuous maximum.", 0, 0},
      {true, "20", "", "You must specify a numeric value for the fixed continuous minimum.", 0, 0},
      {true, "10", "10", "The fixed continuous maximum must be greater than the fixed continuous minimum.", 0,
       0},
      {true, "nan", "1", "You must use only numeric values for the fixed continuous maximum.", 0, 0},
      {false, "", "", "", 0, 0},
      {false, "5", "", "", 5, 0},
  };
  // Text that is no number is refused even when the range is not fixed. Blanks and the order of
  // the limits matter only for a fixed range: otherwise a blank counts as 0, and 0 with 0 passes
  // although the maximum is not greater.
  for (const Case &c : cases) {
    // No case expects -1, so an output that was never written cannot pass for a blank read as 0.
    double maximum = -1, minimum = -1;
    const std::string message = CheckFixedRange({c.fixed, c.maximum, c.minimum}, maximum, minimum);
    EXPECT_EQ(message, c.message) << c.maximum << " " << c.minimum;
    if (c.message.empty()) {
      EXPECT_EQ(maximum, c.max);
      EXPECT_EQ(minimum, c.min);
    }
  }
}

TEST(LegendManagerRules, DeletedLegendsPicturesTakeTheReplacementWithoutRegardToCase) {
  // The index is the picture content, 1 to 61, which takes 62 entries with slot 0 unused.
  std::vector<std::string> keys(62, "Default Color");
  keys[4] = "Zida Scale";
  keys[9] = "zida scale";
  keys[0] = "Zida Scale"; // no picture content 0
  // The answer concerns only the content in the last argument. Contents 4 and 9 are changed, but 5
  // did not use the deleted legend, so the result is false.
  EXPECT_FALSE(ReassignPictureContents(keys, "Zida Scale", "Default Color", 5));
  EXPECT_EQ(keys[4], "Default Color");
  EXPECT_EQ(keys[9], "Default Color");
  EXPECT_EQ(keys[0], "Zida Scale");
  keys[5] = "Mine";
  // Now content 5 itself held the deleted legend, which turns the answer to true.
  EXPECT_TRUE(ReassignPictureContents(keys, "Mine", "Default Color", 5));
}

} // namespace
