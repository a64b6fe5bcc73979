#include "main/project/StoredNumberText.h"

#include "platform/vbrt/RtError.h"

#include <charconv>
#include <cmath>

namespace projecttables {

std::string RoundTripText(double value) {
  // No infinity or NaN is ever stored: it would not read back as a number.
  if (!std::isfinite(value))
    vbrt::Raise(6, "Overflow");
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string text(buffer, result.ptr);
  const auto e = text.find('e');
  if (e != std::string::npos)
    text[e] = 'E';
  return text;
}

std::string BooleanText(bool value) {
  return value ? "True" : "False";
}

} // namespace projecttables
