/*
 * Checks the test for readable text and the shortening of text for display, each with a table of
 * byte strings, since the edge cases lie in how UTF-8 characters are put together.
 */
#include "main/data/SampleText.h"

#include <gtest/gtest.h>

using namespace modDatabaseOperations;

namespace {

TEST(IsReadableText, ValidUtf8WithoutControlCharacters) {
  struct Case {
    std::string text;
    bool readable;
  };
  const Case cases[] = {
      {"", true},
      {"Lead", true},
      {"Benzo(a)pyrene 1,2-", true},
      {"\xC3\x96l", true},        // a two-byte character
      {"\xE9\x89\x9B", true},     // a three-byte character
      {"\xF0\x9F\x98\x80", true}, // a four-byte character
      {std::string("Le\0ad", 5), false},
      {"Le\tad", false},
      {"\x7F", false},
      {"Blei\xFF", false},         // no UTF-8 byte
      {"\xC3", false},             // truncated
      {"\xC0\xAF", false},         // overlong
      {"\xE0\x80\xAF", false},     // overlong
      {"\xED\xA0\x80", false},     // a surrogate
      {"\xF4\x90\x80\x80", false}, // beyond U+10FFFF
      {"\x80lead", false},         // a stray continuation byte
  };
  for (const Case &c : cases)
    EXPECT_EQ(IsReadableText(c.text), c.readable) << c.text;
}

TEST(Excerpt, ShortTextWholeLongTextCutAtACharacterWithControlsShown) {
  struct Case {
    std::string text;
    std::size_t limit;
    std::string excerpt;
  };
  // The limit counts bytes and leaves out the three dots. With a limit of 5, three two-byte
  // characters would be cut inside the third, so the cut moves back to byte 4. A control character
  // or a byte that is no UTF-8 becomes one question mark.
  const Case cases[] = {
      {"Lead", 10, "Lead"},
      {"abcdefghijkl", 10, "abcdefghij..."},
      {std::string("a\0b\nc", 5), 10, "a?b?c"},
      {"\xC3\x96\xC3\x96\xC3\x96", 5, "\xC3\x96\xC3\x96..."}, // never half a character
      {"\xFF\xFE", 10, "??"},
      {std::string(1 << 20, 'x'), 80, std::string(80, 'x') + "..."},
  };
  for (const Case &c : cases)
    EXPECT_EQ(Excerpt(c.text, c.limit), c.excerpt) << c.text.size();
}

} // namespace
