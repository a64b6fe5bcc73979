// The numbers of outside files: decimal texts only, whatever the language's own conversion
// makes of "&H10" or "1d1".
#include "platform/vbrt/DecimalText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/vbrt/Format.h"

namespace {

TEST(DecimalText, DecimalTextsReadAsTheirNumbers) {
  const struct {
    const char *text;
    double value;
  } cases[] = {
      {"16", 16},  {"-2.5", -2.5}, {"+1", 1},          {" 400 ", 400}, {"\t0.39\t", 0.39},
      {".5", 0.5}, {"5.", 5},      {"1E-3", 0.001},    {"1e3", 1000},  {"-4.2e+2", -420},
      {"007", 7},  {"0.000", 0},   {"1e-320", 1e-320}, // a subnormal double is within the range
  };
  for (const auto &c : cases) {
    const std::optional<vbrt::DecimalReading> reading = vbrt::ReadDecimal(c.text);
    ASSERT_TRUE(reading) << c.text;
    EXPECT_EQ(reading->value, c.value) << c.text;
    EXPECT_TRUE(reading->inRange) << c.text;
    EXPECT_EQ(vbrt::DecimalNumber(c.text), c.value) << c.text;
    EXPECT_TRUE(vbrt::IsDecimalNumber(c.text)) << c.text;
  }
}

// The language reads the first five as 16, 15, 15, 10 and 10; a laboratory file means none of
// them, nor any of the others.
TEST(DecimalText, EveryOtherFormIsText) {
  for (const char *text : {"&H10",
                           "&O17",
                           "&17",
                           "1d1",
                           "1D1",
                           "0x10",
                           "1,000",
                           "1 000",
                           "0,5",
                           "1'000",
                           "inf",
                           "-inf",
                           "nan",
                           "Infinity",
                           "",
                           "   ",
                           "+",
                           "-",
                           ".",
                           "+-1",
                           "--1",
                           "1e",
                           "1e+",
                           "e5",
                           ".e5",
                           "1.2.3",
                           "1e5.5",
                           "1e5e5",
                           "12abc",
                           "ND",
                           "<0.5",
                           "5%",
                           "1\r",
                           "\xc2\xa0"
                           "1"}) {
    EXPECT_FALSE(vbrt::ReadDecimal(text)) << text;
    EXPECT_FALSE(vbrt::IsDecimalNumber(text)) << text;
  }
  // The language's own reading is left as it is for the program's own texts.
  EXPECT_EQ(vbrt::CDbl("&H10"), 16);
  EXPECT_EQ(vbrt::CDbl("&O17"), 15);
  EXPECT_EQ(vbrt::CDbl("1d1"), 10);
}

// A number beyond the range of a double is infinite, one below it 0, each with its sign,
// whatever the position of its point; neither is a number to compute with, but the first is
// told apart from a text.
TEST(DecimalText, NumbersBeyondOrBelowTheRangeOfADouble) {
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    const char *text;
    double value;
    bool finite;
  } cases[] = {
      {"1e400", inf, false},         {"-1e400", -inf, false}, {"0.0001e313", inf, false}, // 1e309
      {"123456789e305", inf, false}, {"1e-400", 0, true},     {"-1e-400", 0, true},
      {"1000e-330", 0, true}, // 1e-327, below the smallest subnormal
      {"0.001e-330", 0, true},
  };
  for (const auto &c : cases) {
    const std::optional<vbrt::DecimalReading> reading = vbrt::ReadDecimal(c.text);
    ASSERT_TRUE(reading) << c.text;
    EXPECT_FALSE(reading->inRange) << c.text;
    EXPECT_EQ(reading->value, c.value) << c.text;
    EXPECT_EQ(std::signbit(reading->value), c.text[0] == '-') << c.text;
    EXPECT_EQ(vbrt::DecimalNumber(c.text).has_value(), c.finite) << c.text;
  }
  EXPECT_EQ(vbrt::ReadDecimal("0.0001e311")->value, 1e307);
  EXPECT_TRUE(vbrt::ReadDecimal("0.0001e311")->inRange);
  // An exponent of many digits neither overflows the reading nor takes long.
  EXPECT_EQ(vbrt::ReadDecimal("1e" + std::string(100000, '9'))->value, inf);
  EXPECT_EQ(vbrt::ReadDecimal("1e-" + std::string(100000, '9'))->value, 0);
}

} // namespace
