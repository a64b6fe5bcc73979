// Text -> number conversions and rounding of the runtime (declared in Format.h).
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"
#include "platform/vbrt/TextUtil.h"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

namespace vbrt {

using detail::IEqualsAscii;
using detail::TrimBlanks;

namespace {

enum class ParseStatus { Ok, NotNumber, OutOfRange };

// Parses sign/digits/point/exponent text that has already been checked to have that form
// (the exponent letter may be D or d). Out-of-range magnitudes report OutOfRange; values
// too small for a double become 0.
ParseStatus ParseDecimal(std::string text, double &out) {
  for (char &c : text)
    if (c == 'd' || c == 'D')
      c = 'e';
  const char *first = text.data();
  if (!text.empty() && text[0] == '+')
    ++first;
  auto res = std::from_chars(first, text.data() + text.size(), out, std::chars_format::general);
  if (res.ec == std::errc::result_out_of_range) {
    // Tell overflow from underflow by the magnitude of the exponent.
    auto ePos = text.find('e');
    long expo = ePos == std::string::npos ? 0 : std::strtol(text.c_str() + ePos + 1, nullptr, 10);
    size_t intDigits = 0;
    for (char c : text.substr(0, std::min(ePos, text.find('.'))))
      if (std::isdigit(static_cast<unsigned char>(c)))
        ++intDigits;
    if (expo + static_cast<long>(intDigits) > 0)
      return ParseStatus::OutOfRange;
    out = 0.0;
    return ParseStatus::Ok;
  }
  if (res.ec != std::errc() || res.ptr != text.data() + text.size())
    return ParseStatus::NotNumber;
  return ParseStatus::Ok;
}

// "&H1F" / "&O17" / "&17" radix integers; `digitsOut` tells how many digits were read.
std::optional<double> ParseRadix(std::string_view s, size_t &consumed, bool requireAll) {
  if (s.size() < 2 || s[0] != '&')
    return std::nullopt;
  int radix = 8;
  size_t i = 1;
  if (s[1] == 'H' || s[1] == 'h') {
    radix = 16;
    i = 2;
  } else if (s[1] == 'O' || s[1] == 'o') {
    i = 2;
  }
  unsigned long long value = 0;
  size_t start = i;
  for (; i < s.size(); ++i) {
    int digit;
    char c = s[i];
    if (c >= '0' && c <= '9')
      digit = c - '0';
    else if (radix == 16 && std::isxdigit(static_cast<unsigned char>(c)))
      digit = std::tolower(static_cast<unsigned char>(c)) - 'a' + 10;
    else
      break;
    if (digit >= radix)
      break;
    value = value * static_cast<unsigned>(radix) + static_cast<unsigned>(digit);
    if (value > 0xFFFFFFFFull)
      return std::nullopt;
  }
  if (i == start || (requireAll && i != s.size()))
    return std::nullopt;
  consumed = i;
  // Like the runtime, a value that fits in 16 bits is an Integer, else a Long; both are
  // signed, so &HFFFF is -1 and &HFFFFFFFF is -1 too.
  if (value <= 0xFFFFull)
    return static_cast<double>(static_cast<std::int16_t>(static_cast<std::uint16_t>(value)));
  return static_cast<double>(static_cast<std::int32_t>(static_cast<std::uint32_t>(value)));
}

// Length of the longest numeric prefix sign/digits/point/exponent of s, or 0.
size_t NumericPrefix(std::string_view s, bool &sawDigit) {
  size_t i = 0;
  sawDigit = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-'))
    ++i;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
    ++i;
    sawDigit = true;
  }
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
      ++i;
      sawDigit = true;
    }
  }
  if (!sawDigit)
    return 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
    size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-'))
      ++j;
    if (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) {
      while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j])))
        ++j;
      i = j;
    }
  }
  return i;
}

// The strict reading of IsNumeric/CDbl.
ParseStatus ParseNumericText(std::string_view text, double &out) {
  std::string_view s = TrimBlanks(text);
  if (s.empty())
    return ParseStatus::NotNumber;
  size_t consumed = 0;
  if (s[0] == '&') {
    auto v = ParseRadix(s, consumed, true);
    if (!v)
      return ParseStatus::NotNumber;
    out = *v;
    return ParseStatus::Ok;
  }
  bool sawDigit;
  size_t n = NumericPrefix(s, sawDigit);
  if (n == 0 || n != s.size())
    return ParseStatus::NotNumber;
  return ParseDecimal(std::string(s), out);
}

double HalfEven(double x) {
  double f = std::floor(x);
  double diff = x - f; // exact for every double
  if (diff > 0.5 || (diff == 0.5 && std::fmod(f, 2.0) != 0.0))
    return f + 1.0;
  return f;
}

} // namespace

double Val(std::string_view text) {
  std::string s;
  s.reserve(text.size());
  for (char c : text)
    if (c != ' ' && c != '\t' && c != '\n')
      s += c;
  if (!s.empty() && s[0] == '&') {
    size_t consumed = 0;
    auto v = ParseRadix(s, consumed, false);
    return v ? *v : 0.0;
  }
  bool sawDigit;
  size_t n = NumericPrefix(s, sawDigit);
  if (n == 0)
    return 0.0;
  double out = 0.0;
  if (ParseDecimal(s.substr(0, n), out) == ParseStatus::OutOfRange)
    Raise(6);
  return out;
}

bool IsNumeric(std::string_view text) {
  double v;
  return ParseNumericText(text, v) == ParseStatus::Ok;
}

double CDbl(std::string_view text) {
  double v = 0.0;
  switch (ParseNumericText(text, v)) {
  case ParseStatus::Ok:
    return v;
  case ParseStatus::OutOfRange:
    Raise(6);
  case ParseStatus::NotNumber:
    break;
  }
  Raise(13);
}

double Round(double value, int decimals) {
  if (decimals < 0)
    Raise(5);
  if (!std::isfinite(value))
    Raise(6);
  if (decimals == 0)
    return HalfEven(value);
  if (std::fabs(value) >= 4503599627370496.0 || decimals > 340) // 2^52: no fraction left
    return value;
  // The exact decimal expansion of the binary value, correctly rounded (ties, which only
  // occur when the binary value is exactly halfway, to even); std::to_chars is
  // locale-free, unlike printf.
  char buf[1024];
  auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
  double out = 0.0;
  std::from_chars(buf, res.ptr, out);
  return out;
}

std::int32_t CLng(double value) {
  if (!std::isfinite(value))
    Raise(6);
  double r = HalfEven(value);
  if (r < -2147483648.0 || r > 2147483647.0)
    Raise(6);
  return static_cast<std::int32_t>(r);
}

std::int16_t CInt(double value) {
  if (!std::isfinite(value))
    Raise(6);
  double r = HalfEven(value);
  if (r < -32768.0 || r > 32767.0)
    Raise(6);
  return static_cast<std::int16_t>(r);
}

std::int32_t CLng(std::string_view text) {
  return CLng(CDbl(text));
}
std::int16_t CInt(std::string_view text) {
  return CInt(CDbl(text));
}

float CSng(double value) {
  if (std::isnan(value))
    Raise(6);
  float f = static_cast<float>(value);
  if (std::isinf(f))
    Raise(6);
  return f;
}

bool CBool(std::string_view text) {
  std::string_view s = TrimBlanks(text);
  if (IEqualsAscii(s, "True"))
    return true;
  if (IEqualsAscii(s, "False"))
    return false;
  double v = 0.0;
  switch (ParseNumericText(s, v)) {
  case ParseStatus::Ok:
    return v != 0.0;
  case ParseStatus::OutOfRange:
    return true;
  case ParseStatus::NotNumber:
    break;
  }
  Raise(13);
}

} // namespace vbrt
