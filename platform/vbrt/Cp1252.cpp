/*
 * Converts text between single-byte code page 1252 and UTF-8, with code points as the step in
 * between. Code-page bytes pass through Cp1252ToUnicode and then AppendUtf8. UTF-8 comes in
 * through DecodeCharacter, which the length, validity, counting and decoding functions share, so
 * they agree on where a character ends. When it reports 0, IsValidUtf8 stops, while CharacterCount
 * and DecodeUtf8 step over one byte and go on. No state is kept between calls.
 */
#include "platform/vbrt/Cp1252.h"

#include "platform/vbrt/RtError.h"

namespace vbrt {

namespace {

// Characters of the bytes 0x80-0x9F; the rest of the code page equals Latin-1.
constexpr char32_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

char32_t Cp1252ToUnicode(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F)
    return kHigh[byte - 0x80];
  return byte;
}

// Codes 0x80-0x9F do not take the direct return, because most of those bytes stand for other
// characters: 0x85 is not in the table and gives -1, while 0x81 is found there and gives itself.
// 0x20AC sits at index 0 and gives 0x80.
int UnicodeToCp1252(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
    return static_cast<int>(c);
  for (int i = 0; i < 32; ++i)
    if (kHigh[i] == c)
      return 0x80 + i;
  return -1;
}

void AppendUtf8(std::string &out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    // 0x20AC comes here and is split 4, 6 and 6 bits wide: 0x2, 0x02 and 0x2C become E2 82 AC.
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

namespace {

// The length of the UTF-8 character at text[at] (0 when it is none) and its code.
std::size_t DecodeCharacter(std::string_view text, std::size_t at, char32_t &code) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(at);
  code = lead;
  if (lead < 0x80)
    return 1;
  // 0xC0 and 0xC1 could only start overlong two-byte forms, and 0xF5 upwards only codes past
  // U+10FFFF, so they get 0 just as a stray continuation byte does.
  const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                             : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                            : 0;
  // Has to come before the loop, which reads length - 1 bytes after the lead without looking at
  // the end of the text.
  if (length == 0 || at + length > text.size())
    return 0;
  code = lead & (length == 2 ? 0x1F : length == 3 ? 0x0F : 0x07);
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(at + k) & 0xC0) != 0x80)
      return 0;
    code = (code << 6) | (byte(at + k) & 0x3F);
  }
  // E0 80 80 would decode to 0, which is below 0x800 and so overlong. Two-byte forms need no test,
  // as the lead range already rules theirs out.
  const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
  const bool outside = code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF);
  return overlong || outside ? 0 : length;
}

} // namespace

// The position must be below text.size(), since the lead byte is read before any length is
// compared.
std::size_t Utf8CharacterLength(std::string_view text, std::size_t at) {
  char32_t code = 0;
  return DecodeCharacter(text, at, code);
}

bool IsValidUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = Utf8CharacterLength(text, at);
    if (length == 0)
      return false;
    at += length;
  }
  return true;
}

std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < text.size(); ++count) {
    const std::size_t length = Utf8CharacterLength(text, at);
    at += length == 0 ? 1 : length;
  }
  return count;
}

std::u32string DecodeUtf8(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    char32_t c = 0;
    const std::size_t length = DecodeCharacter(s, i, c);
    // A final byte 0xE9 asks for two more bytes that are not there, so it is read as the code-page
    // character U+00E9.
    out += length == 0 ? Cp1252ToUnicode(static_cast<unsigned char>(s[i])) : c;
    i += length == 0 ? 1 : length;
  }
  return out;
}

std::string EncodeUtf8(std::u32string_view points) {
  std::string out;
  out.reserve(points.size());
  for (char32_t c : points)
    AppendUtf8(out, c);
  return out;
}

std::string Cp1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char b : bytes)
    AppendUtf8(out, Cp1252ToUnicode(static_cast<unsigned char>(b)));
  return out;
}

std::string Utf8ToCp1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (char32_t c : DecodeUtf8(utf8)) {
    int b = UnicodeToCp1252(c);
    out += static_cast<char>(b < 0 ? '?' : b);
  }
  return out;
}

std::string Chr(int code) {
  // Tested before the cast, which would turn 256 into 0.
  if (code < 0 || code > 255)
    Raise(5);
  std::string out;
  AppendUtf8(out, Cp1252ToUnicode(static_cast<unsigned char>(code)));
  return out;
}

int Asc(std::string_view utf8) {
  if (utf8.empty())
    Raise(5);
  std::u32string points = DecodeUtf8(utf8);
  int b = UnicodeToCp1252(points[0]);
  return b < 0 ? '?' : b;
}

} // namespace vbrt
