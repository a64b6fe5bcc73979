/*
 * Checks that text comparison ignores letter case while trailing spaces, hyphens and length still
 * count, and that TextsEqual agrees with a CompareText result of zero.
 */
#include "platform/dao/TextOrder.h"

#include <gtest/gtest.h>

namespace {

TEST(TextOrderTest, LetterCaseAloneMakesNoDifference) {
  struct Case {
    const char *a, *b;
    int sign;
  } cases[] = {{"Copper", "COPPER", 0},          {"arsenic", "Arsenic", 0},     {"Arsenic", "ARSENIC III", -1},
               {"4,4'-DDT", "4,4'-ddt", 0},      {"Zinc", "copper", 1},         {"Lead", "Lead ", -1},
               {"co-op", "coop", -1},             {"", "a", -1}};
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.a) + " / " + c.b);
    const int got = dao::CompareText(c.a, c.b);
    // Only the sign matters: any positive result becomes 1, any negative one -1.
    EXPECT_EQ((got > 0) - (got < 0), c.sign);
    EXPECT_EQ(dao::TextsEqual(c.a, c.b), c.sign == 0);
  }
}

} // namespace
