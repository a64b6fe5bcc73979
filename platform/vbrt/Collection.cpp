/*
 * Folds keys code point by code point, not byte by byte, so that accented letters in UTF-8 lose
 * their case too.
 */
#include "platform/vbrt/Collection.h"

#include "platform/vbrt/Cp1252.h"

namespace vbrt {

namespace {

char32_t FoldCodePoint(char32_t c) {
  if (c >= U'A' && c <= U'Z')
    return c + 32;
  if (c < 0xC0)
    return c;
  if (c <= 0xDE && c != 0xD7)
    return c + 32;
  if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177))
    return c | 1u;
  // Capitals are odd in these ranges, so 0x139 becomes 0x13A.
  if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E))
    return (c & 1u) ? c + 1 : c;
  if (c == 0x178)
    return 0xFF;
  return c;
}

} // namespace

std::string FoldKey(std::string_view key) {
  std::u32string points = DecodeUtf8(key);
  for (char32_t &c : points)
    c = FoldCodePoint(c);
  return EncodeUtf8(points);
}

} // namespace vbrt
