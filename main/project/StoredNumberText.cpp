#include "main/project/StoredNumberText.h"

#include "platform/vbrt/RtError.h"

#include <charconv>
#include <cmath>

namespace projecttables {

std::string RoundTripText(double value) {
  // No infinity or NaN is ever stored: it would not read back as a number.
  if (!std::isfinite(value))
    vbrt::Raise(6, "Overflow");
  // The shortest digits that read back to the value; written plainly between 1E-04 and
  // 1E+15 and with an exponent outside, as the program's other number texts are.
  char buffer[400];
  auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  std::string text(buffer, written.ptr);
  const auto e = text.find('e');
  const int exponent = std::stoi(text.substr(e + 1));
  if (exponent < -4 || exponent >= 15) {
    text[e] = 'E';
    return text;
  }
  written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  text.assign(buffer, written.ptr);
  return text;
}

std::string BooleanText(bool value) {
  return value ? "True" : "False";
}

} // namespace projecttables
