#include "platform/dao/detail/Names.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

using dao::detail::FoldName;
using dao::detail::SameName;

struct NameCase {
  const char *a;
  const char *b;
  bool same;
};

TEST(NamesTest, NamesCompareWithoutCaseOfAsciiAndLatin1Letters) {
  const NameCase cases[] = {
      {"Results Table", "results table", true},
      {"TableIndexer", "TABLEINDEXER", true},
      {"Value1", "Value2", false},
      {"Value", "Values", false},
      {"", "", true},
      {"\xC3\x84rger", "\xC3\xA4rger", true}, // Ärger, ärger
      {"Stra\xC3\x9F"
       "e",
       "stra\xC3\x9F"
       "e",
       true},                          // ß has no capital and folds to itself
      {"\xC3\x97", "\xC3\xB7", false}, // the multiplication sign is no letter
      {"\xC3\x89t\xC3\xA9", "\xC3\xA9T\xC3\x89", true},
      {"A\xC3", "a\xC3", true}, // a lone lead byte at the end
      {"\xC3"
       "A",
       "\xC3"
       "a",
       false}, // a lead byte takes the next byte as its own
      {"[a]", "[A]", true},
      {"@", "`", false}, // the bytes just outside A-Z stay apart
      {"[", "{", false},
  };
  for (const NameCase &c : cases) {
    EXPECT_EQ(SameName(c.a, c.b), c.same) << c.a << " / " << c.b;
    EXPECT_EQ(SameName(c.b, c.a), c.same) << c.b << " / " << c.a;
  }
}

// Lower case built by appending one character or one two-byte letter at a time: the
// second method the in-place folding and comparison are checked against.
std::string AppendedLowerCase(const std::string &s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c >= 'A' && c <= 'Z') {
      out += static_cast<char>(c + 32);
    } else if (c == 0xC3 && i + 1 < s.size()) {
      const auto d = static_cast<unsigned char>(s[++i]);
      out += static_cast<char>(c);
      out += static_cast<char>(d >= 0x80 && d <= 0x9E && d != 0x97 ? d + 0x20 : d);
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

// Folding and comparing in place agree with the appended lower case on names made of
// letters, the lead byte and other bytes in any order.
TEST(NamesTest, ComparingInPlaceAgreesWithComparingFoldedNames) {
  const std::string alphabet = "aAzZ@[`{\xC3\x84\xA4\x97\xB7\x9E\xBE\x80 1";
  std::mt19937 random(20261219);
  std::uniform_int_distribution<size_t> letter(0, alphabet.size() - 1), length(0, 6);
  long same = 0;
  for (int n = 0; n < 200000; ++n) {
    std::string a, b;
    const size_t size = length(random);
    for (size_t i = 0; i < size; ++i) {
      a += alphabet[letter(random)];
      // Half the time the second name is the first with its case changed here and there.
      b += (n % 2 == 0) ? (letter(random) % 2 ? a.back() : alphabet[letter(random)])
                        : alphabet[letter(random)];
    }
    ASSERT_EQ(FoldName(a), AppendedLowerCase(a)) << "[" << a << "]";
    const bool expected = AppendedLowerCase(a) == AppendedLowerCase(b);
    same += expected;
    ASSERT_EQ(SameName(a, b), expected) << "[" << a << "] [" << b << "]";
  }
  EXPECT_GT(same, 1000); // the cases include many equal pairs, not only different ones
}

} // namespace
