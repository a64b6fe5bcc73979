/*
 * Pins down the edge cases of small helper functions for numbers, arrays and text: ties, empty
 * input, missing matches, letter case and overflow. The helpers are called directly and share no
 * state within these tests. Much of what is fixed here is convention that callers rely on, such as
 * positions counted from 1, or a special return value where there is no answer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "platform/vbrt/RtError.h"
#include "viewer3d/util/VariantArray.h"
#include "viewer3d/util/modUtilities.h"

using namespace oxel;
using namespace oxel::modUtilities;

TEST(modUtilities, MaxAndMinOfEqualValuesGiveTheSecondArgument) {
  // -0.0 and 0.0 compare equal; the sign tells which argument came back.
  EXPECT_TRUE(std::signbit(Max(0.0, -0.0)));
  // On a tie the second argument comes back, as a > b ? a : b would give. A comparison with >=
  // would return the first and fail.
  EXPECT_TRUE(std::signbit(Min(0.0, -0.0)));
  EXPECT_FALSE(std::signbit(Max(-0.0, 0.0)));
  EXPECT_EQ(Max(1.0, 2.0), 2.0);
  EXPECT_EQ(Min(1.0, 2.0), 1.0);
  EXPECT_EQ(MaxLong(3, 7), 7);
  EXPECT_EQ(MinLong(3, 7), 3);
  EXPECT_EQ(MaxOfThree(1, 5, 3), 5);
  EXPECT_EQ(MaxOfThree(1, 2, 3), 3);
}

TEST(modUtilities, LinearInterpolateExtrapolatesAndFlagsAnEmptyInterval) {
  // x = 15 lies outside 0 to 10 and is not clamped: 0 + 15 * 100 / 10 = 150.
  EXPECT_DOUBLE_EQ(LinearInterpolate(0, 10, 0, 100, 15), 150.0);
  EXPECT_DOUBLE_EQ(LinearInterpolate(0, 10, 0, 100, 5), 50.0);
  // With both ends at 2 there is no slope, so 1e20 is returned as a flag instead of dividing by
  // zero.
  EXPECT_EQ(LinearInterpolate(2, 2, 7, -3, 99), 1e20);
}

TEST(modUtilities, PositiveModuloLiesFromZeroToTheModulusInclusive) {
  struct Case {
    double x, m, expected;
  };
  // -7 mod 3 leaves -1, and adding 3 gives 2. -1 mod 1 gives 1, not 0, so callers cannot assume a
  // result below the modulus. A modulus of 0 gives 0.
  for (const Case &c : {Case{2.5, 1, 0.5}, Case{-0.25, 1, 0.75}, Case{-1, 1, 1}, Case{3.7, 0, 0},
                        Case{7, -3, 1}, Case{-7, 3, 2}, Case{0, 2, 0}}) {
    SCOPED_TRACE(testing::Message() << c.x << " mod " << c.m);
    EXPECT_NEAR(PositiveModulo(c.x, c.m), c.expected, 1e-12);
  }
}

TEST(modUtilities, IsWholeNumberRaisesOverflowBeyondThirtyTwoBits) {
  EXPECT_TRUE(IsWholeNumber(-4.0));
  EXPECT_FALSE(IsWholeNumber(4.5));
  try {
    // 3e9 is whole but exceeds 2147483647, so it raises error 6 instead of returning true.
    IsWholeNumber(3e9);
    FAIL() << "no overflow raised";
  } catch (const vbrt::RtError &error) {
    EXPECT_EQ(error.Number(), 6);
  }
}

TEST(modUtilities, ConvertToDoubleKeepsTheValueOnFailure) {
  // Starting from 7 shows that a failed conversion leaves the value alone and does not set it to
  // 0.
  double value = 7;
  EXPECT_FALSE(bConvertToDouble("abc", value));
  EXPECT_EQ(value, 7);
  EXPECT_TRUE(bConvertToDouble("-1.5e2", value));
  EXPECT_EQ(value, -150);
}

TEST(modUtilities, ArrayQueriesReadDimensionsAndUpperBounds) {
  // One pair of bounds per dimension: 1 to 2 by 1 to 3.
  const VariantArray twoByThree({{1, 2}, {1, 3}});
  const VariantArray never;
  const VariantArray oneToFive(1, 5), zeroToFive(0, 5);
  EXPECT_EQ(NumberDimensionsofVariantArray(&twoByThree), 2);
  EXPECT_EQ(NumberDimensionsofVariantArray(nullptr), 0);
  EXPECT_EQ(NumberDimensionsofVariantArray(&never), 0);
  EXPECT_EQ(UBoundOrZero(&oneToFive), 5);
  EXPECT_EQ(UBoundOrZero(&never), 0);
  // Lower bounds do not count: 1 to 5 matches 0 to 5 although the element counts differ.
  EXPECT_TRUE(ArraysHaveSameUBound(&oneToFive, &zeroToFive));
  EXPECT_FALSE(ArraysHaveSameUBound(&oneToFive, &never));
  EXPECT_FALSE(ArraysHaveSameUBound(&oneToFive, nullptr));
  vbrt::Array<int> unallocated;
  EXPECT_EQ(NumberDimensionsofVariantArray(unallocated), 0);
  EXPECT_EQ(UBoundOrZero(vbrt::Array<int>(1, 4)), 4);
}

TEST(VariantArray, FlagsReadAndWriteByTheArraysOwnIndex) {
  oxel::VariantArrayOf<bool> flags(3, 5);
  flags(4) = true;
  // Reading through a const reference picks the const access operator, while the write above uses
  // the other one.
  const oxel::VariantArrayOf<bool> &read = flags;
  const bool values[] = {read(3), read(4), read(5)};
  EXPECT_FALSE(values[0]);
  EXPECT_TRUE(values[1]);
  EXPECT_FALSE(values[2]);
  EXPECT_THROW((void)read(6), std::out_of_range);
}

TEST(modUtilities, TextRoutinesFollowTheirCaseRules) {
  EXPECT_TRUE(StartsWith("Easting", "East"));
  EXPECT_FALSE(StartsWith("Easting", "east"));
  EXPECT_TRUE(StartsWith("Easting", ""));
  EXPECT_FALSE(StartsWith("E", "East"));
  EXPECT_TRUE(StringContains("Northing", "NORTH", true));
  EXPECT_FALSE(StringContains("Northing", "NORTH", false));
  EXPECT_EQ(StringBefore("Name=Value", "="), "Name");
  EXPECT_EQ(StringAfter("Name=Value", "="), "Value");
  // Without the separator the whole text counts as before it and nothing as after it.
  EXPECT_EQ(StringBefore("NameValue", "="), "NameValue");
  EXPECT_EQ(StringAfter("NameValue", "="), "");
  EXPECT_EQ(StringBefore("=Value", "="), "");
  EXPECT_EQ(StringAfter("Name=", "="), "");
  // The split is at the first match; splitting at the later x would give aXb.
  EXPECT_EQ(StringBefore("aXbxc", "X"), "a");
}

TEST(modUtilities, ReplaceStringNeverReplacesItsOwnReplacement) {
  struct Case {
    const char *text, *sought, *replacement, *expected;
    bool trim;
  };
  // The search ignores case and goes on behind the inserted text. So b to bb ends after one step,
  // and xxxx becomes xx, where a rescan would shrink it to x. Empty sought text changes nothing.
  for (const Case &c : {Case{"aXX", "x", "Y", "aYY", false}, Case{"ab", "b", "bb", "abb", false},
                        Case{"  a-b  ", "-", "+", "a+b", true}, Case{"abc", "", "z", "abc", false},
                        Case{"xxxx", "XX", "x", "xx", false}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ReplaceString(c.text, c.sought, c.replacement, c.trim), c.expected);
  }
}

TEST(modUtilities, ReplaceCharacterOverwritesSingleCharactersOnly) {
  EXPECT_EQ(ReplaceCharacter("aAbB", "a", "z"), "zzbB");
  // Sought text of two characters, or an empty replacement, leaves the string as it is.
  EXPECT_EQ(ReplaceCharacter("aAbB", "ab", "z"), "aAbB");
  EXPECT_EQ(ReplaceCharacter("aAbB", "a", ""), "aAbB");
  EXPECT_EQ(ReplaceBracketsWithSpaces("[mg/kg]", true), "mg/kg");
  EXPECT_EQ(ReplaceBracketsWithSpaces("[x]"), " x ");
}

TEST(modUtilities, CharacterCountsAndLastPositionAreCaseSensitive) {
  EXPECT_EQ(NumberofTimesCharacterIsInString("a", "banana"), 3);
  EXPECT_EQ(NumberofTimesCharacterIsInString("A", "banana"), 0);
  EXPECT_EQ(NumberofTimesCharacterIsInString("a", ""), 0);
  EXPECT_EQ(NumberofTimesCharacterIsInString("", "banana"), 0);
  EXPECT_EQ(LastPositionOfCharacter("a", "banana"), 6);
  // Positions count from 1, and the second backslash is the ninth character. A missing character
  // gives -1, not 0.
  EXPECT_EQ(LastPositionOfCharacter("\\", "C:\\views\\a.oxv"), 9);
  EXPECT_EQ(LastPositionOfCharacter("z", "banana"), -1);
}

TEST(modUtilities, ScientificNumbersNeverShowANegativeZero) {
  struct Case {
    double value;
    const char *expected;
  };
  // The minus sign is dropped for zero itself, while -0.05 keeps it.
  for (const Case &c : {Case{1234.5, "1.23E+3"}, Case{-0.00123, "-1.23E-3"}, Case{0.0, "0.00E+0"},
                        Case{-0.0, "0.00E+0"}, Case{-0.05, "-5.00E-2"}, Case{-30, "-3.00E+1"}}) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(FormatNumber(c.value, "0.00E+0"), c.expected);
  }
}

TEST(modUtilities, TheShippedBuildIsNotADeveloperBuild) {
  EXPECT_FALSE(bRunningInIDE());
}
