#include "platform/vbrt/DecimalText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/vbrt/TextUtil.h"

namespace vbrt {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The text as sign, mantissa and exponent, or false when it has another form. `lead` is the
// power of ten of the mantissa's first digit that is not 0, which with the exponent tells a
// number beyond the range of a double from one below it.
struct Parts {
  bool negative = false;
  long lead = 0;
  long exponent = 0;
};

bool Split(std::string_view s, Parts &parts) {
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-'))
    parts.negative = s[i++] == '-';
  const size_t mantissa = i;
  while (i < s.size() && IsDigit(s[i]))
    ++i;
  const size_t point = i;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && IsDigit(s[i]))
      ++i;
  }
  const size_t digits = i - mantissa - (point < i ? 1 : 0); // the point is no digit
  if (digits == 0)
    return false;
  const size_t first = s.find_first_of("123456789", mantissa);
  if (first < i)
    parts.lead = first < point ? static_cast<long>(point - first) - 1 : -static_cast<long>(first - point);
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    size_t j = i + 1;
    const bool minus = j < s.size() && s[j] == '-';
    if (j < s.size() && (s[j] == '+' || s[j] == '-'))
      ++j;
    if (j == s.size() || !IsDigit(s[j]))
      return false;
    // Far beyond any double's exponent the size no longer matters.
    for (; j < s.size() && IsDigit(s[j]); ++j)
      parts.exponent = std::min(parts.exponent * 10 + (s[j] - '0'), 1000000L);
    if (minus)
      parts.exponent = -parts.exponent;
    i = j;
  }
  return i == s.size();
}

} // namespace

std::optional<DecimalReading> ReadDecimal(std::string_view text) {
  const std::string_view s = detail::TrimBlanks(text);
  Parts parts;
  if (s.empty() || !Split(s, parts))
    return std::nullopt;
  DecimalReading reading;
  // from_chars takes the text without a plus sign.
  const char *first = s.data() + (s[0] == '+' ? 1 : 0);
  const auto [end, error] = std::from_chars(first, s.data() + s.size(), reading.value);
  if (error == std::errc::result_out_of_range) {
    reading.inRange = false;
    const bool beyond = parts.lead + parts.exponent >= 0;
    reading.value =
        std::copysign(beyond ? std::numeric_limits<double>::infinity() : 0.0, parts.negative ? -1.0 : 1.0);
  } else if (error != std::errc() || end != s.data() + s.size()) {
    return std::nullopt;
  }
  return reading;
}

std::optional<double> DecimalNumber(std::string_view text) {
  const std::optional<DecimalReading> reading = ReadDecimal(text);
  if (!reading || !std::isfinite(reading->value))
    return std::nullopt;
  return reading->value;
}

bool IsDecimalNumber(std::string_view text) {
  return DecimalNumber(text).has_value();
}

} // namespace vbrt
