#pragma once
// Small text helpers shared by the runtime's sources.
#include <algorithm>
#include <cctype>
#include <string_view>

namespace vbrt::detail {

// Equality without letter case, for the ASCII keywords of patterns and literals.
inline bool IEqualsAscii(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

inline bool IsBlankChar(char c) {
  return c == ' ' || c == '\t';
}

inline std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && IsBlankChar(s.front()))
    s.remove_prefix(1);
  while (!s.empty() && IsBlankChar(s.back()))
    s.remove_suffix(1);
  return s;
}

} // namespace vbrt::detail
