#include "risklib/common/modMain.h"

#include <gtest/gtest.h>

namespace {

// Expected values worked by hand; the halves were checked with Python's decimal module
// (ROUND_HALF_UP on the value's 15-digit text).
TEST(RoundToSevenDecimals, SevenDecimalsOrEightSignificantDigits) {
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
  const std::pair<double, double> cases[] = {{1234.5, 1230}, {0.125, 0.13}, {2.5, 2.5}, {-0.005, -0.01}};
  for (const auto &[x, expected] : cases)
    EXPECT_DOUBLE_EQ(modMain::RoundToTwoDecimals(x), expected) << x;
}

TEST(FormatNumberForDisplay, PatternBySize) {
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
