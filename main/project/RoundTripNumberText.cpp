/*
 * Writes a double with to_chars, which ignores the locale, and reads it back with from_chars
 * before falling back to CDbl.
 */
#include "main/project/RoundTripNumberText.h"

#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"

#include <charconv>
#include <cmath>

namespace projecttables {

std::string RoundTripNumberText(double value) {
  if (!std::isfinite(value))
    vbrt::Raise(6);
  char buffer[64];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  std::string text(buffer, end);
  for (char &c : text)
    if (c == 'e')
      c = 'E';
  return text;
}

double ParseNumberText(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars also accepts "inf" and stops after the 1 of "1,5", so the end reached and
  // finiteness are checked as well.
  if (error == std::errc() && end == text.data() + text.size() && std::isfinite(value))
    return value;
  return vbrt::CDbl(text);
}

} // namespace projecttables
