/*
 * Holds a number as decimal digits with a separate point position, so rounding and layout work on
 * text and not on binary fractions. The value is 0.digits times ten to the power pointPos: 1234.5
 * is "12345" with pointPos 4. Of fills the digits, RoundToDigits shortens them, and both finish
 * with Trim, which removes zeros at either end; the two part functions then read the result.
 */
#include "platform/vbrt/DecimalDigits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace vbrt::detail {

DecimalDigits DecimalDigits::Of(double value, int significant) {
  DecimalDigits d;
  d.negative = std::signbit(value) && value != 0.0;
  if (value == 0.0)
    return d;
  // Scientific form with exactly `significant` digits; std::to_chars is exact and
  // locale-free, rounding the binary value correctly.
  char buf[64];
  // The precision counts digits after the point, hence one less than `significant`, which must be
  // at least 1.
  auto res =
      std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, significant - 1);
  std::string text(buf, res.ptr);
  auto ePos = text.find('e');
  int exponent = std::atoi(text.c_str() + ePos + 1);
  for (size_t i = 0; i < ePos; ++i)
    if (text[i] != '.')
      d.digits += text[i];
  d.pointPos = exponent + 1;
  d.Trim();
  return d;
}

void DecimalDigits::Trim() {
  size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) {
    digits.clear();
    pointPos = 0;
    return;
  }
  if (first > 0) {
    digits.erase(0, first);
    // Dropping a leading zero moves the point: "0012" with pointPos 3 becomes "12" with pointPos
    // 1, still 1.2. Trailing zeros carry no value.
    pointPos -= static_cast<int>(first);
  }
  size_t last = digits.find_last_not_of('0');
  digits.erase(last + 1);
}

void DecimalDigits::RoundToDigits(int keep) {
  if (digits.empty() || keep >= static_cast<int>(digits.size()))
    return;
  if (keep < 0) {
    digits.clear();
    pointPos = 0;
    return;
  }
  bool up = digits[static_cast<size_t>(keep)] >= '5';
  digits.erase(static_cast<size_t>(keep));
  if (up) {
    int i = keep - 1;
    while (i >= 0 && digits[static_cast<size_t>(i)] == '9') {
      digits[static_cast<size_t>(i)] = '0';
      --i;
    }
    if (i >= 0) {
      ++digits[static_cast<size_t>(i)];
    } else {
      // All kept digits were nines: 9.96 kept to 2 digits turns "99" into "00", then "100" with
      // pointPos 2, which is 10.
      digits.insert(digits.begin(), '1');
      ++pointPos;
    }
  }
  Trim();
}

// Gives an empty string, not "0", for values below 1, and fills up with zeros: "12" with pointPos
// 4 is "1200".
std::string DecimalDigits::IntegerPart() const {
  if (pointPos <= 0 || digits.empty())
    return {};
  std::string out =
      digits.substr(0, static_cast<size_t>(std::min<int>(pointPos, static_cast<int>(digits.size()))));
  out.append(static_cast<size_t>(pointPos) - out.size(), '0');
  return out;
}

std::string DecimalDigits::FractionPart(int count) const {
  std::string out;
  out.reserve(static_cast<size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i) {
    // A negative k is a zero right after the point: "5" with pointPos -1 and count 3 gives "050".
    // Further digits are cut, not rounded.
    int k = pointPos + i;
    out += (k >= 0 && k < static_cast<int>(digits.size())) ? digits[static_cast<size_t>(k)] : '0';
  }
  return out;
}

} // namespace vbrt::detail
