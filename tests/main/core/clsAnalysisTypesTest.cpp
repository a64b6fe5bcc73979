/*
 * Checks the table of analysis types: its built-in entries, the border between built-in and custom
 * numbers, and resizing. Entries are numbered from 1, and custom analyses begin right after the
 * built-in ones. Whether an analysis is custom is decided by its number, while names and settings
 * live in entries that resizing adds or drops.
 */
#include <gtest/gtest.h>

#include "main/core/clsAnalysisTypes.h"
#include "platform/vbrt/RtError.h"

TEST(clsAnalysisTypes, NewRecordHoldsTheFiveBuiltInTypes) {
  clsAnalysisTypes types;
  EXPECT_EQ(types.Number(), 5);
  // The empty first name fills index 0, so that the array lines up with the numbering from 1.
  const char *names[] = {"",           "General",           "Human Health",
                         "Ecological", "Zarn DCGL Screens", "MARSSIM Data Analysis"};
  for (long i = 1; i <= 5; ++i) {
    EXPECT_EQ(types.Name(i), names[i]);
    EXPECT_EQ(types.Setup(i), i == 1);
    EXPECT_EQ(types.ExposureStatistic(i), 20);
    EXPECT_EQ(types.ScreeningStatistic(i), 16);
    EXPECT_EQ(types.NamesFieldIndex(i), 0);
  }
  EXPECT_EQ(types.SelectedAnalysis(), 0);
  EXPECT_FALSE(types.CurrentAnalysisIsCustom());
}

// Each named analysis number is the built-in type of that name.
TEST(clsAnalysisTypes, TheNamedAnalysesAreTheBuiltInTypesOfTheirNames) {
  using namespace kova::analyses;
  const clsAnalysisTypes types;
  const std::pair<long, const char *> named[] = {{kGeneral, "General"},
                                                 {kHumanHealth, "Human Health"},
                                                 {kEcological, "Ecological"},
                                                 {kDCGLScreens, "Zarn DCGL Screens"},
                                                 {kMARSSIMDataAnalysis, "MARSSIM Data Analysis"}};
  for (const auto &[number, name] : named)
    EXPECT_EQ(types.Name(number), name) << number;
  // Ties the constant to the table: with 5 built-in types the first custom number is 6.
  EXPECT_EQ(kFirstCustom, types.Number() + 1);
  EXPECT_TRUE(types.ThisAnalysisIsCustom(kFirstCustom));
  EXPECT_FALSE(types.ThisAnalysisIsCustom(kMARSSIMDataAnalysis));
}

TEST(clsAnalysisTypes, CustomAnalysesStartAtSix) {
  clsAnalysisTypes types;
  // Zero and negative numbers name no analysis and do not count as custom.
  for (auto [n, custom] : {std::pair{5L, false}, {6L, true}, {0L, false}, {-3L, false}, {12L, true}})
    EXPECT_EQ(types.ThisAnalysisIsCustom(n), custom) << n;
  // The record still has 5 entries here, so selecting 6 needs no entry of that number.
  types.setSelectedAnalysis(6);
  EXPECT_TRUE(types.CurrentAnalysisIsCustom());
}

TEST(clsAnalysisTypes, NumberResizesKeepingEntries) {
  clsAnalysisTypes types;
  types.setNumber(6);
  EXPECT_EQ(types.Name(4), "Zarn DCGL Screens");
  EXPECT_EQ(types.Name(6), "");
  EXPECT_FALSE(types.Setup(6));
  // An added entry starts at 0, not at the 20 and 16 of the built-in types.
  EXPECT_EQ(types.ExposureStatistic(6), 0);
  EXPECT_EQ(types.ScreeningStatistic(6), 0);
  // Named so that a surviving entry would show up after shrinking and growing again.
  types.setName(6, "Custom screen");
  types.setNumber(5);
  try {
    (void)types.Name(6);
    // Reached when reading past the reduced count raises no error.
    FAIL();
  } catch (const vbrt::RtError &e) {
    EXPECT_EQ(e.Number(), 9);
  }
  types.setNumber(6);
  EXPECT_EQ(types.Name(6), "") << "the dropped entry does not come back";
}
