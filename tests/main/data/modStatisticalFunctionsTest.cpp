/*
 * Runs the maximum, minimum and mean of a duplicate group through one function signature, so that
 * a single table can drive all three. Each row supplies values and detect flags as parallel
 * vectors, and the reduction answers through two reference arguments. The second test covers the
 * empty group, where the extremes leave those arguments alone while the mean overwrites both.
 */
#include "main/data/modStatisticalFunctions.h"

#include <gtest/gtest.h>

namespace {

using Reducer = void (*)(const std::vector<double> &, const std::vector<bool> &, double &, bool &);

// One value and one detect flag for a duplicate group (members 1..n, entry 0 unused).
TEST(DuplicateReductions, OneValueAndOneDetectFlagPerGroup) {
  // Entry 0 of both vectors is filler that a reduction must skip. Counted as a member, the 0 in
  // {0, 3, 1, 5} would become the minimum instead of 1, and {0, 2, 4, 9} would average 15/4
  // instead of 15/3 = 5.
  struct Case {
    const char *what;
    Reducer reduce;
    std::vector<double> values;
    std::vector<bool> detects;
    double value;
    bool detect;
  };
  const Case cases[] = {
      {"maximum brings the flag of the member that holds it",
       modStatisticalFunctions::MaximumDuplicateValue,
       {0, 3, 7, 5},
       {false, true, false, true},
       7,
       false},
      {"maximum held twice is a detect when either is",
       modStatisticalFunctions::MaximumDuplicateValue,
       {0, 7, 2, 7},
       {false, false, false, true},
       7,
       true},
      {"minimum brings the flag of the member that holds it",
       modStatisticalFunctions::MinimumDuplicateValue,
       {0, 3, 1, 5},
       {false, false, true, false},
       1,
       true},
      {"minimum held twice is a detect when either is",
       modStatisticalFunctions::MinimumDuplicateValue,
       {0, 1, 4, 1},
       {false, false, true, true},
       1,
       true},
      {"mean of all members, detect when any is",
       modStatisticalFunctions::AverageDuplicateValues,
       {0, 2, 4, 9},
       {false, false, true, false},
       5,
       true},
      // 5 (not detected), 7 (detected), 7 (not detected); R: mean(c(5, 7, 7)) = 19/3
      {"maximum shared by a detect and a non-detect",
       modStatisticalFunctions::MaximumDuplicateValue,
       {0, 5, 7, 7},
       {false, false, true, false},
       7,
       true},
      {"minimum held by a non-detect only",
       modStatisticalFunctions::MinimumDuplicateValue,
       {0, 5, 7, 7},
       {false, false, true, false},
       5,
       false},
      {"mean of a detect and two non-detects",
       modStatisticalFunctions::AverageDuplicateValues,
       {0, 5, 7, 7},
       {false, false, true, false},
       19.0 / 3,
       true},
      {"mean of non-detects",
       modStatisticalFunctions::AverageDuplicateValues,
       {0, 1, 2},
       {false, false, false},
       1.5,
       false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    double value = -1;
    // Starting from the opposite of the expected flag, and from -1, which no row expects, makes a
    // reduction that forgets to write an output fail.
    bool detect = !c.detect;
    c.reduce(c.values, c.detects, value, detect);
    // Allows a few units in the last place, because 19.0 / 3 has no exact double.
    EXPECT_DOUBLE_EQ(value, c.value);
    EXPECT_EQ(detect, c.detect);
  }
}

TEST(DuplicateReductions, AGroupWithoutMembersLeavesTheExtremesAsTheyWereAndHasMeanZero) {
  for (Reducer reduce :
       {modStatisticalFunctions::MaximumDuplicateValue, modStatisticalFunctions::MinimumDuplicateValue}) {
    double value = 42;
    bool detect = true;
    reduce({0}, {false}, value, detect);
    EXPECT_EQ(value, 42);
    EXPECT_TRUE(detect);
  }
  // The mean starts at 0 and no detect before the division that has no members to divide by.
  double value = 42;
  // Set to true so that the false checked below can only come from the call.
  bool detect = true;
  modStatisticalFunctions::AverageDuplicateValues({0}, {false}, value, detect);
  EXPECT_EQ(value, 0);
  EXPECT_FALSE(detect);
}

} // namespace
