// Numbers in Text fields: the written text reads back to the very same double, in the
// program's fixed form, whatever the user's number settings.
#include "main/project/ProjectTableSupport.h"
#include "platform/vbrt/RtError.h"

#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <random>
#include <string>

namespace {

using projecttables::ParseNumberText;
using projecttables::RoundTripNumberText;

TEST(RoundTripNumberText, KnownValuesHaveTheirFixedForm) {
  const std::pair<double, const char *> cases[] = {
      {-999, "-999"},
      {0, "0"},
      {0.1, "0.1"},
      {1.0 / 3, "0.3333333333333333"},
      {3.3000000000000003, "3.3000000000000003"},
      {1e20, "1E+20"},
      {-1e20, "-1E+20"},
      {1e-5, "1E-05"},
      {5e-324, "5E-324"},
      {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
      {123456, "123456"},
  };
  for (const auto &[value, text] : cases) {
    EXPECT_EQ(RoundTripNumberText(value), text) << text;
    EXPECT_EQ(ParseNumberText(text), value) << text;
  }
}

// Random bit patterns cover subnormals, huge and tiny values; the parse is checked against
// the C library's reading too. Under a comma locale (where one is installed) the texts stay
// the same.
TEST(RoundTripNumberText, RandomDoublesComeBackBitForBitWithNoComma) {
  for (const char *locale : {"C", "de_DE.UTF-8"}) {
    const bool set = std::setlocale(LC_ALL, locale) != nullptr;
    std::mt19937_64 random(20261217);
    for (int k = 0; k < 100000; ++k) {
      double value = std::bit_cast<double>(random());
      if (!std::isfinite(value))
        continue;
      const std::string text = RoundTripNumberText(value);
      ASSERT_EQ(text.find(','), std::string::npos) << text << " " << locale;
      ASSERT_EQ(std::bit_cast<std::uint64_t>(ParseNumberText(text)), std::bit_cast<std::uint64_t>(value))
          << text << " " << locale;
      if (std::string(locale) == "C") {
        ASSERT_EQ(std::strtod(text.c_str(), nullptr), value) << text;
      }
    }
    if (!set)
      std::cout << "locale " << locale << " not installed; ran under the current one\n";
  }
  std::setlocale(LC_ALL, "C");
}

TEST(RoundTripNumberText, TextsOfOtherFormsGoThroughTheLanguagesConversion) {
  EXPECT_EQ(ParseNumberText(" 12"), 12);
  EXPECT_EQ(ParseNumberText("1E+20"), 1e20);
  try {
    ParseNumberText("five");
    ADD_FAILURE();
  } catch (const vbrt::RtError &e) {
    EXPECT_EQ(e.Number(), 13);
  }
  EXPECT_THROW(RoundTripNumberText(std::numeric_limits<double>::infinity()), vbrt::RtError);
}

} // namespace
