// The point value range: filters, descriptions, change reports and saved keys.
#include "viewer3d/grid/CPointRange.h"

#include <gtest/gtest.h>

namespace oxel {
namespace {

// Checks how a point range filters values, describes itself, reports changes and survives a save
// and load. One object holds the bounds of every kind side by side, and the option picks which of
// them apply: 0 takes everything, 1 is "at least", 2 "at most", 3 "between" and 4 takes nothing.
// Plain setters raise valueChanged when a value really changes, while the ones ending in Quietly
// store it without an event. Loading goes through the plain setters, so a listener hears about
// each loaded change.
TEST(CPointRangeFilter, BoundsAreInclusiveForEveryOption) {
  struct Case {
    std::int32_t option;
    double value;
    bool included;
  };
  CPointRange range;
  range.setCurrentPointRangeAtLeast(10);
  range.setCurrentPointRangeAtMost(10);
  range.setCurrentPointRangeBetween_Lower(2);
  range.setCurrentPointRangeBetween_Upper(5);
  // Option 0 lets even -1e20 through, so this filter does not drop missing values by itself.
  // Option 4 refuses 3, although 3 lies inside the bounds from 2 to 5.
  const Case cases[] = {{0, -1e20, true},   {0, -3, true}, {1, 10, true}, {1, 9.999, false}, {2, 10, true},
                        {2, 10.001, false}, {3, 2, true},  {3, 5, true},  {3, 5.01, false},  {4, 3, false}};
  for (const Case &c : cases) {
    range.setCurrentPointRangeOption(c.option);
    EXPECT_EQ(range.includeValue(c.value), c.included) << c.option << " " << c.value;
  }
}

TEST(CPointRangeFilter, DescriptionsUseTwoDecimalsAndAnExponent) {
  struct Case {
    std::int32_t option;
    const char *text;
  };
  CPointRange range;
  range.setCurrentPointRangeAtLeast_Quietly(10);
  range.setCurrentPointRangeAtMost_Quietly(1234.5);
  range.setCurrentPointRangeBetween_Lower_Quietly(2);
  range.setCurrentPointRangeBetween_Upper_Quietly(0.05);
  // The exponent is written without leading zeros, as in 1234.5 giving 1.23E+3. The "between" text
  // keeps the bounds as they were set, even with the lower one, 2, above the upper one, 0.05.
  for (const Case c : {Case{0, "All"}, Case{1, ">=1.00E+1"}, Case{2, "<=1.23E+3"},
                       Case{3, "2.00E+0 to 5.00E-2"}, Case{4, ""}}) {
    range.setCurrentPointRangeOption(c.option);
    EXPECT_EQ(range.getDescription(), c.text);
  }
}

TEST(CPointRangeChanges, OnlyRealChangesAreReported) {
  CPointRange range;
  int events = 0;
  range.valueChanged = [&](CPointRange &) { ++events; };
  // A new range already has 0 here, so this sets the same value and must stay silent.
  range.setCurrentPointRangeAtLeast(0);
  range.setCurrentPointRangeAtLeast_Quietly(7);
  range.setCurrentPointRangeBetween_Upper_Quietly(8);
  EXPECT_EQ(events, 0);
  range.setCurrentPointRangeAtLeast(1);
  EXPECT_EQ(events, 1);

  CPointRange other;
  // Sets both bounds and also selects option 3, which the copy takes over together with them.
  EXPECT_TRUE(other.setPointRangeBetween_ReturnsTrueIfChanged(2, 5));
  CPointRange copy;
  EXPECT_TRUE(copy.updateBasedOnOtherPointRange_returnsTrueIfChanged(other));
  EXPECT_FALSE(copy.updateBasedOnOtherPointRange_returnsTrueIfChanged(other));
  other.setCurrentPointRangeBetween_Upper(6);
  EXPECT_TRUE(copy.updateBasedOnOtherPointRange_returnsTrueIfChanged(other));
  // Option 4 is not taken over: the update reports no change and the copy stays at "between".
  other.setCurrentPointRangeOption(4);
  EXPECT_FALSE(copy.updateBasedOnOtherPointRange_returnsTrueIfChanged(other));
  EXPECT_EQ(copy.currentPointRangeOption(), 3);
}

TEST(CPointRangeSaved, SavesEveryBoundAndLoadsThroughTheReportingSetters) {
  CPointRange range;
  range.setExtraPrefixForNextSaveLoad("P");
  // Also selects option 2, which is why the loaded range describes itself as "<=4.00E+0".
  range.setPointRangeAtMost_ReturnsTrueIfChanged(4);
  range.setCurrentPointRangeAtLeast_Quietly(1);
  range.setCurrentPointRangeBetween_Lower_Quietly(2);
  range.setCurrentPointRangeBetween_Upper_Quietly(3);
  CViewSaver saver;
  range.saveProperties(saver);
  EXPECT_EQ(saver.keys(), (std::vector<std::string>{"P_Point_Range_CurrentPointRangeOption",
                                                    "P_Point_Range_CurrentPointRangeBetween_Lower",
                                                    "P_Point_Range_CurrentPointRangeBetween_Upper",
                                                    "P_Point_Range_CurrentPointRangeAtLeast",
                                                    "P_Point_Range_CurrentPointRangeAtMost"}));
  CPointRange loaded;
  loaded.setExtraPrefixForNextSaveLoad("P");
  int events = 0;
  loaded.valueChanged = [&](CPointRange &) { ++events; };
  loaded.loadProperties(saver);
  // All five saved values differ from those of a new range, so each key raises one event.
  EXPECT_EQ(events, 5);
  EXPECT_EQ(loaded.getDescription(), "<=4.00E+0");
  EXPECT_EQ(loaded.currentPointRangeBetween_Upper(), 3);
  CViewSaver empty;
  // Missing keys leave the values as they are, so no event is added to the five.
  loaded.loadProperties(empty);
  EXPECT_EQ(events, 5);
}

} // namespace
} // namespace oxel
