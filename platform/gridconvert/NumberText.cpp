#include "platform/gridconvert/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace gridconvert {

namespace {
constexpr int kSignificant = 15;

void AppendExponent(std::string &out, int exponent) {
  out += exponent < 0 ? "E-" : "E+";
  const int magnitude = std::abs(exponent);
  if (magnitude < 10)
    out += '0';
  char digits[8];
  out.append(digits, std::to_chars(digits, digits + sizeof digits, magnitude).ptr);
}
} // namespace

bool AppendGeneralNumber(std::string &out, double value) {
  if (!std::isfinite(value))
    return false;
  if (value == 0) {
    out += '0';
    return true;
  }
  // d.dddddddddddddde+XX: the value rounded to 15 significant digits, half-even on its exact
  // binary value, as the runtime's digits are.
  char buffer[40];
  const char *end =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, kSignificant - 1)
          .ptr;
  const char *p = buffer;
  if (*p == '-') {
    out += '-';
    ++p;
  }
  char digits[kSignificant];
  int count = 0;
  for (; *p != 'e'; ++p)
    if (*p != '.')
      digits[count++] = *p;
  int exponent = 0;
  const char *exponentText = p + 1;
  if (*exponentText == '+')
    ++exponentText;
  std::from_chars(exponentText, end, exponent);
  while (count > 1 && digits[count - 1] == '0')
    --count;
  if (exponent < -4 || exponent >= kSignificant) {
    out += digits[0];
    if (count > 1) {
      out += '.';
      out.append(digits + 1, count - 1);
    }
    AppendExponent(out, exponent);
    return true;
  }
  if (exponent < 0) {
    out += "0.";
    out.append(-exponent - 1, '0');
    out.append(digits, count);
    return true;
  }
  const int whole = exponent + 1;
  if (count <= whole) {
    out.append(digits, count);
    out.append(whole - count, '0');
    return true;
  }
  out.append(digits, whole);
  out += '.';
  out.append(digits + whole, count - whole);
  return true;
}

} // namespace gridconvert
