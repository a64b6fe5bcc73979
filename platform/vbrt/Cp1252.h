#pragma once
// Text in the Western European Windows code page 1252, the program's file encoding, and
// UTF-8, the encoding of every std::string inside the program. Qt 6 has no codec for this
// code page, so the table is our own. The five bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control characters of the same number, so a
// byte string always survives a round trip.
#include <string>
#include <string_view>

namespace vbrt {

// The character of a code-page byte.
char32_t Cp1252ToUnicode(unsigned char byte);
// The code-page byte of a character, or -1 when the code page has none.
int UnicodeToCp1252(char32_t c);

// Whole texts. Characters without a code-page byte become '?', as the system's
// conversion writes them.
std::string Cp1252ToUtf8(std::string_view bytes);
std::string Utf8ToCp1252(std::string_view utf8);

// UTF-8 <-> code points. A byte that is not part of a valid UTF-8 sequence is read as
// its code-page character, so text of either encoding decodes to something sensible.
std::u32string DecodeUtf8(std::string_view utf8);
std::string EncodeUtf8(std::u32string_view points);
void AppendUtf8(std::string &out, char32_t c);

// The number of bytes (1 to 4) of the UTF-8 character that starts at text[at], or 0 when the
// bytes there are no valid UTF-8: a stray continuation byte, a truncated or overlong
// sequence, a surrogate or a code past U+10FFFF.
std::size_t Utf8CharacterLength(std::string_view text, std::size_t at);
// True when every byte of the text belongs to a valid UTF-8 character.
bool IsValidUtf8(std::string_view text);
// The number of characters of the text as DecodeUtf8 reads it: a byte that belongs to no valid
// UTF-8 character counts as one.
std::size_t CharacterCount(std::string_view text);

// Chr(code) for 0-255 in the code page (5 otherwise); Asc(text) of the first character
// (5 for an empty text; a character outside the code page gives '?', 63).
std::string Chr(int code);
int Asc(std::string_view utf8);

} // namespace vbrt
