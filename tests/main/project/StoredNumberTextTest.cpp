// The text form of numbers and flags in Text cells: exact round trips, '.' whatever the
// locale, "E" exponents.
#include "main/project/ProjectTableSupport.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"

#include <gtest/gtest.h>

#include "tests/support/CommaLocale.h"

#include <bit>
#include <clocale>
#include <cmath>
#include <limits>
#include <random>

using projecttables::BooleanText;
using projecttables::RoundTripNumberText;

namespace {

TEST(StoredNumberText, KnownValuesHaveTheirShortestText) {
  const struct {
    double value;
    const char *text;
  } cases[] = {{-999, "-999"},
               {0, "0"},
               {1, "1"},
               {0.05, "0.05"},
               {0.8, "0.8"},
               {1e20, "1E+20"},
               {-1e20, "-1E+20"},
               {1e-5, "1E-05"},
               {0.1 + 0.2, "0.30000000000000004"},
               {123456789012345680000.0, "1.2345678901234568E+20"}};
  for (const auto &c : cases)
    EXPECT_EQ(RoundTripNumberText(c.value), c.text) << c.text;
}

// Every double, however awkward, reads back bit for bit through the program's own text
// conversion, and no text holds a comma, also under a comma locale.
void ExpectRandomValuesRoundTrip() {
  std::mt19937_64 random(20261217);
  std::vector<double> values = {1.0 / 3,  0.1,   -999, 1e20, -1e20, std::numeric_limits<double>::denorm_min(),
                                2.5e-310, 1e308, -0.0};
  for (int i = 0; i < 100000; ++i) {
    double v = std::bit_cast<double>(random());
    if (std::isfinite(v))
      values.push_back(v);
  }
  for (double v : values) {
    const std::string text = RoundTripNumberText(v);
    ASSERT_EQ(text.find(','), std::string::npos) << text;
    ASSERT_EQ(std::bit_cast<std::uint64_t>(vbrt::CDbl(text)), std::bit_cast<std::uint64_t>(v)) << text;
  }
}

TEST(StoredNumberText, RandomDoublesReadBackBitForBit) {
  ExpectRandomValuesRoundTrip();
}

TEST(StoredNumberText, RandomDoublesReadBackBitForBitUnderACommaLocale) {
  kova::test::CommaLocale comma;
  ASSERT_TRUE(comma.Active()) << "no comma locale on this machine (scripts/install-deps.sh makes one)";
  ExpectRandomValuesRoundTrip();
}

TEST(StoredNumberText, NoTextForValuesThatAreNoNumber) {
  for (double v : {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
    EXPECT_THROW(RoundTripNumberText(v), vbrt::RtError);
}

TEST(StoredNumberText, FlagsAreTheirWords) {
  EXPECT_EQ(BooleanText(true), "True");
  EXPECT_EQ(BooleanText(false), "False");
}

} // namespace
