/*
 * Feeds tables of literal cases to a wildcard matcher and to a three-way comparison. Both ignore
 * letter case, accented letters included: "é*" matches "Éclair" and "É" equals "é", while "é"
 * still sorts between "e" and "f".
 */
#include "platform/dao/detail/Collation.h"

#include <gtest/gtest.h>

using dao::detail::JetCompare;
using dao::detail::JetLike;

TEST(CollationTest, JetWildcards) {
  struct Case {
    const char *pattern, *text;
    bool match;
  } cases[] = {
      {"*'*", "O'Brien", true},
      {"*'*", "OBrien", false},
      {"a*", "ABC", true},
      {"a?c", "abc", true},
      {"a?c", "ac", false},
      {"#", "7", true},
      {"#", "x", false},
      {"[a-c]x", "Bx", true},
      {"[!a-c]x", "bx", false},
      {"[!a-c]x", "dx", true},
      {"*", "", true},
      {"", "", true},
      {"a", "", false},
      {"*x*y*", "..x..y..", true},
      {"*x*y*", "..y..x", false},
      {"[*]", "*", true},
      {"é*", "Éclair", true},
      {"100%", "100%", true},
      {"a_b", "a_b", true},
      {"a_b", "axb", false}, // '_' and '%' are ordinary characters in Jet patterns
  };
  for (const auto &c : cases)
    EXPECT_EQ(JetLike(c.pattern, c.text), c.match) << c.pattern << " ~ " << c.text;
}

TEST(CollationTest, JetOrder) {
  struct Case {
    const char *a, *b;
    int sign;
  } cases[] = {
      {"abc", "ABC", 0},   {"abc", "abd", -1},   {"Zeta", "alpha", 1}, {"co-op", "coop", -1},
      {"coop", "coq", -1}, {"co-op", "cop", -1}, // the hyphen does not decide before the letters
      {"it's", "its", -1}, {"its", "itz", -1},   {"10", "9", -1},      {"9", "a", -1},
      {"_", "0", -1},      {" a", "a", -1},      {"é", "e", 1},        {"é", "f", -1},
      {"É", "é", 0},       {"", "a", -1},
  };
  for (const auto &c : cases) {
    // Reduced to -1, 0 or 1 before the check, so JetCompare may return a number of any size as
    // long as its sign is right.
    int r = JetCompare(c.a, c.b);
    EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " vs " << c.b;
    // The swapped call must give the opposite sign: "coop" against "co-op" has to come out as 1.
    // An ordering without this symmetry would be unusable for sorting.
    int back = JetCompare(c.b, c.a);
    EXPECT_EQ((back > 0) - (back < 0), -c.sign) << c.b << " vs " << c.a;
  }
}
