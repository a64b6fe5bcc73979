#include "platform/vbrt/Cp1252.h"
#include "platform/vbrt/RtError.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp1252Test, CharactersOfTheCodePage) {
  const struct {
    unsigned char byte;
    const char *utf8;
  } cases[] = {
      {0x41, "A"},
      {0xE9, "\xC3\xA9"},     // é
      {0x80, "\xE2\x82\xAC"}, // €
      {0x92, "\xE2\x80\x99"}, // ’
      {0x93, "\xE2\x80\x9C"}, // “
      {0x96, "\xE2\x80\x93"}, // –
      {0x9F, "\xC5\xB8"},     // Ÿ
      {0xA0, "\xC2\xA0"},
      {0xFF, "\xC3\xBF"},
      {0x81, "\xC2\x81"}, // undefined byte: the control character of the same number
  };
  for (const auto &c : cases) {
    std::string byte(1, static_cast<char>(c.byte));
    EXPECT_EQ(vbrt::Cp1252ToUtf8(byte), c.utf8) << int(c.byte);
    EXPECT_EQ(vbrt::Utf8ToCp1252(c.utf8), byte) << int(c.byte);
  }
}

TEST(Cp1252Test, EveryByteSurvivesARoundTrip) {
  std::string all;
  for (int b = 0; b < 256; ++b)
    all += static_cast<char>(b);
  EXPECT_EQ(vbrt::Utf8ToCp1252(vbrt::Cp1252ToUtf8(all)), all);
}

TEST(Cp1252Test, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  EXPECT_EQ(vbrt::Utf8ToCp1252("a\xE2\x88\x9A"
                               "b"),
            "a?b");                                       // √
  EXPECT_EQ(vbrt::Utf8ToCp1252("\xF0\x9F\x98\x80"), "?"); // an emoji
  EXPECT_EQ(vbrt::UnicodeToCp1252(0x2019), 0x92);
  EXPECT_EQ(vbrt::UnicodeToCp1252(0x221A), -1);
}

TEST(Cp1252Test, InvalidUtf8BytesReadAsCodePageCharacters) {
  // A stray code-page byte inside otherwise valid text decodes as its character.
  EXPECT_EQ(vbrt::EncodeUtf8(vbrt::DecodeUtf8("caf\xE9")), "caf\xC3\xA9");
  // Overlong encodings are not accepted as UTF-8.
  EXPECT_EQ(vbrt::DecodeUtf8("\xC0\xAF").size(), 2u);
}

// The well-formed byte sequences of the Unicode standard (its table 3-7), at their edges.
TEST(Cp1252Test, Utf8CharactersAreTheWellFormedSequences) {
  const struct {
    const char *bytes;
    std::size_t length;
  } cases[] = {
      {"A", 1},
      {"\x7F", 1},
      {"\xC2\x80", 2},
      {"\xDF\xBF", 2},
      {"\xC1\xBF", 0}, // overlong
      {"\xC0\xAF", 0},
      {"\xE0\xA0\x80", 3},
      {"\xE0\x9F\xBF", 0}, // overlong
      {"\xED\x9F\xBF", 3},
      {"\xED\xA0\x80", 0}, // a surrogate
      {"\xEF\xBF\xBF", 3},
      {"\xF0\x90\x80\x80", 4},
      {"\xF0\x8F\xBF\xBF", 0}, // overlong
      {"\xF4\x8F\xBF\xBF", 4},
      {"\xF4\x90\x80\x80", 0}, // past U+10FFFF
      {"\xF5\x80\x80\x80", 0},
      {"\x80", 0},     // a continuation byte alone
      {"\xC3", 0},     // cut short
      {"\xE2\x82", 0}, // cut short
      {"\xC3\x41", 0}, // no continuation
      {"\xB5", 0},     // the micro sign of the code page
      {"\xFF", 0},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(vbrt::Utf8CharacterLength(c.bytes, 0), c.length) << c.bytes;
    EXPECT_EQ(vbrt::IsValidUtf8(c.bytes), c.length > 0) << c.bytes;
  }
  EXPECT_TRUE(vbrt::IsValidUtf8(""));
  EXPECT_TRUE(vbrt::IsValidUtf8("Value (\xC2\xB5g/kg), B\xC3\xA4rlocher"));
  EXPECT_FALSE(vbrt::IsValidUtf8("Value (\xB5g/kg), B\xE4rlocher"));
  EXPECT_FALSE(vbrt::IsValidUtf8("B\xC3\xA4rlocher\xC3"));
}

// Characters, not bytes: each of one to four bytes counts once, and a byte of no valid character
// once, as DecodeUtf8 reads it.
TEST(Cp1252Test, CharacterCountCountsCharactersAsTheyDecode) {
  for (const char *text :
       {"", "Lead", "B\xC3\xA4rlocher \xE2\x82\xAC \xF0\x9F\x98\x80", "caf\xE9 \xC0\xAF", "\xC3"})
    EXPECT_EQ(vbrt::CharacterCount(text), vbrt::DecodeUtf8(text).size()) << text;
  EXPECT_EQ(vbrt::CharacterCount("B\xC3\xA4rlocher \xE2\x82\xAC \xF0\x9F\x98\x80"), 13u); // 9 + 4
  EXPECT_EQ(vbrt::CharacterCount("caf\xE9"), 4u);
}

TEST(Cp1252Test, ChrAndAsc) {
  EXPECT_EQ(vbrt::Chr(65), "A");
  EXPECT_EQ(vbrt::Chr(128), "\xE2\x82\xAC");
  EXPECT_EQ(vbrt::Asc("\xE2\x82\xAC"), 128);
  EXPECT_EQ(vbrt::Asc("PM"), 80);
  EXPECT_EQ(vbrt::Asc("\xE2\x88\x9A"), 63);
  for (long bad : {-1L, 256L}) {
    try {
      vbrt::Chr(static_cast<int>(bad));
      ADD_FAILURE() << bad;
    } catch (const vbrt::RtError &e) {
      EXPECT_EQ(e.Number(), 5);
    }
  }
  EXPECT_THROW(vbrt::Asc(""), vbrt::RtError);
}

} // namespace
