#pragma once
#include <charconv>
#include <string>

namespace kova::test {

// A double as "%.<digits>g" writes it in the C locale, whatever the process locale is (17
// digits tell every double apart), with a point.
inline std::string GeneralDigits(double value, int digits = 17) {
  char buffer[40];
  return std::string(
      buffer, std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits).ptr);
}

// A number text with a point read back, whatever the process locale is.
inline double ParsePointNumber(const std::string &text) {
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

} // namespace kova::test
