/*
 * Pins down the numeric helpers: rounding, display format, ratio and screening, range checks, and
 * extremes of an array. The first half tests plain functions of a number. The second half also
 * covers functions that raise prompts, so there a scripted responder is installed before the calls
 * and its texts are compared afterwards. Many inputs sit on a tie or a limit, where a small change
 * of rule would show.
 */
#include "risklib/common/modMain.h"

#include <gtest/gtest.h>

namespace {

// Expected values worked by hand; the halves were checked with Python's decimal module
// (ROUND_HALF_UP on the value's 15-digit text).
TEST(RoundToSevenDecimals, SevenDecimalsOrEightSignificantDigits) {
  // The size of the number picks the rule. 1/9 and 0.12345675 are cut to seven decimals, while
  // -1234.56789 and 0.00001234567891 keep eight significant digits; seven decimals would leave
  // only 0.0000123 of the latter. The tie in 0.12345675 goes up to 0.1234568.
  const std::pair<double, double> cases[] = {{1.0 / 9, 0.1111111},
                                             {999.99999999, 1000},
                                             {0, 0},
                                             {-1234.56789, -1234.5679},
                                             {0.00001234567891, 1.2345679e-5},
                                             {0.12345675, 0.1234568}};
  for (const auto &[x, expected] : cases)
    EXPECT_DOUBLE_EQ(modMain::RoundToSevenDecimals(x), expected) << x;
}

TEST(RoundToTwoDecimals, TwoDecimalsOrThreeSignificantDigits) {
  // 1234.5 keeps three significant digits and becomes 1230, while 0.125 is rounded to two
  // decimals. Ties go away from zero on both sides: 0.125 to 0.13 and -0.005 to -0.01.
  const std::pair<double, double> cases[] = {{1234.5, 1230}, {0.125, 0.13}, {2.5, 2.5}, {-0.005, -0.01}};
  for (const auto &[x, expected] : cases)
    EXPECT_DOUBLE_EQ(modMain::RoundToTwoDecimals(x), expected) << x;
}

TEST(FormatNumberForDisplay, PatternBySize) {
  // Whole numbers stay plain up to 99999999, but a number with a fraction changes to exponent form
  // much sooner: 9999.5 is plain, 10000.5 is not. The point stays even with no digits after it, as
  // in "1.E+8".
  const std::pair<double, const char *> cases[] = {{99999999, "99999999"},
                                                   {1e8, "1.E+8"},
                                                   {12345.5, "1.23455E+4"},
                                                   {0.00005, "5.E-5"},
                                                   {9999.5, "9999.5"},
                                                   {10000.5, "1.00005E+4"},
                                                   {12.5, "12.5"},
                                                   {0.5, "0.5"},
                                                   {12, "12"},
                                                   {-7, "-7"},
                                                   {0, "0"}};
  for (const auto &[x, expected] : cases)
    EXPECT_EQ(modMain::FormatNumberForDisplay(x), expected) << x;
}

TEST(NumberHelpers, MinimumMaximumAndParity) {
  EXPECT_EQ(modMain::MaximumOfTwo(544, 680), 680);
  EXPECT_EQ(modMain::MinimumOfTwo(544, 680), 544);
  EXPECT_TRUE(modMain::IsEven(-4));
  EXPECT_FALSE(modMain::IsEven(3));
}

} // namespace

#include <QStringList>

#include "platform/forms/ScriptedResponder.h"
#include "risklib/common/modMath.h"

namespace {

// An even whole number stays put, since 2.5 and 1.5 both round to 2. For -1 the sums are -0.5 and
// -1.5, which go to 0 and -2.
TEST(RoundUpAndDown, HalvesGoToTheEvenNeighbourSoOddWholeNumbersMove) {
  // Kept as specified: CLng(x +- 0.5) moves an odd whole number (3 -> 4 up, 3 -> 2 down).
  const double cases[][3] = {{2.1, 3, 2}, {2.5, 3, 2}, {2, 2, 2}, {3, 4, 2}, {2.9, 3, 2}, {-1, 0, -2}};
  for (const auto &c : cases) {
    EXPECT_EQ(modMain::RoundUp(c[0]), c[1]) << c[0];
    EXPECT_EQ(modMain::RoundDown(c[0]), c[2]) << c[0];
  }
}

TEST(CalculateRatioAndScreen, ResultsAndMessages) {
  // The ratio is amount over reference, as 2 / 4 = 0.5. A zero reference gives 9999 with a prompt;
  // a negative reference gives 0 silently, while a negative amount gives 0 with a prompt. A null
  // message means that no prompt may appear.
  struct RatioCase {
    double reference, amount, ratio;
    const char *message;
  } ratios[] = {{0, 5, 9999, "Divide by zero error. Ratio will be assigned a value of 9999."},
                {2, 0, 0, nullptr},
                {2, -1, 0, "Negative concentration detected.  Ratio will be assigned a value of 0."},
                {-2, 5, 0, nullptr},
                {4, 2, 0.5, nullptr}};
  for (const RatioCase &c : ratios) {
    forms::ScriptedResponder responder;
    forms::ScopedResponder scope(responder);
    EXPECT_EQ(modMain::CalculateRatio(c.reference, c.amount), c.ratio);
    EXPECT_EQ(responder.promptTexts(), c.message ? QStringList{c.message} : QStringList{});
  }
  // Reaching the value is enough to be screened, so 10 against 10 counts and 9.99 does not. Two
  // zeros count too, but with a prompt. With -5 the result is false although -1 lies above it.
  struct ScreenCase {
    double value, concentration;
    bool screened, message;
  } screens[] = {{10, 10, true, false},
                 {10, 9.99, false, false},
                 {0, 0, true, true},
                 {0, 5, true, false},
                 {-5, -1, false, false}};
  for (const ScreenCase &c : screens) {
    forms::ScriptedResponder responder;
    forms::ScopedResponder scope(responder);
    EXPECT_EQ(modMain::ScreenAgainstValue(c.value, c.concentration), c.screened);
    EXPECT_EQ(responder.promptTexts().size(), c.message ? 1 : 0);
  }
}

TEST(RangeChecks, ValuesInRangePassOthersTakeTheDefault) {
  // One responder serves the whole test: it must still be empty after the valid values, and then
  // hold one text per refused value in the order of the calls.
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  EXPECT_EQ(modMath::CheckPH(0.01), 0.01);
  EXPECT_EQ(modMath::CheckPH(14), 14);
  EXPECT_EQ(modMath::CheckHardness(400), 400);
  EXPECT_EQ(modMath::CheckOrganicCarbon(0.3), 0.3);
  EXPECT_EQ(modMath::CheckWaterType(1), 1);
  EXPECT_EQ(modMath::Log10WithCheck(100), std::optional<double>(2));
  EXPECT_TRUE(responder.promptTexts().isEmpty());
  EXPECT_EQ(modMath::CheckPH(0), 7.8);
  // The upper limit itself passes, as 400 did above; anything beyond it is replaced by the
  // default, not by the nearest limit.
  EXPECT_EQ(modMath::CheckHardness(400.5), 100);
  EXPECT_EQ(modMath::CheckOrganicCarbon(0), 0.01);
  EXPECT_EQ(modMath::CheckWaterType(2), 0);
  // A logarithm has no default to fall back on, so the refusal is an empty optional.
  EXPECT_FALSE(modMath::Log10WithCheck(0).has_value());
  EXPECT_EQ(responder.promptTexts(),
            QStringList(
                {"Valid Range for pH is 0 to 14, ph is reset to default value of 7.8",
                 "Valid Range for Hardness is 1 to 400, Hardness is reset to default value of 100",
                 "Valid Range for Organic Carbon Content is 0.0001 to 0.3, Organic Carbon Content is reset "
                 "to default value of 0.01",
                 "Valid Values for Water Type is 0 or 1, (Total or Dissolved) WaterType is reset to default "
                 "value of 0 (Total)",
                 "Log of value equal to or less than zero."}));
}

TEST(RoundTextToSixDecimals, DecimalsOrSignificantDigits) {
  // A small number is rounded to six decimals, a large one to six significant digits: 1234567
  // becomes 1234570.
  EXPECT_EQ(modMath::RoundTextToSixDecimals("1.23456789"), 1.234568);
  EXPECT_EQ(modMath::RoundTextToSixDecimals("1234567"), 1234570);
  EXPECT_EQ(modMath::RoundTextToSixDecimals("0"), 0);
}

TEST(ArrayMinimumAndMaximum, FromElementZeroOrOne) {
  // The extreme value sits in element 0, so the variants that start from one must give a different
  // answer: 1 instead of -9, and below 7 instead of 20.
  const std::vector<double> values{-9, 3, 1, 7};
  EXPECT_EQ(modMain::ArrayMinimum(values), -9);
  EXPECT_EQ(modMain::ArrayMinimumFromOne(values), 1);
  EXPECT_EQ(modMain::ArrayMaximum({20, 3, 1, 7}), 20);
  EXPECT_EQ(modMain::ArrayMaximumFromOne({20, 3, 1, 7}), 7);
  EXPECT_EQ(modMain::MaximumOfTwoLongs(3, 4), 4);
}

} // namespace
