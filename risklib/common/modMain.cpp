#include "risklib/common/modMain.h"

#include <cmath>
#include <limits>
#include <string_view>

#include "platform/vbrt/Format.h"

namespace modMain {

namespace {

// Rounding goes through the pattern and back, so a grid shows exactly the number kept.
double RoundThroughPattern(double x, std::string_view decimals, std::string_view significant) {
  const double size = std::fabs(x);
  const bool byDecimals = size >= 0.0001 && size < 1000;
  return vbrt::Val(vbrt::Format(x, byDecimals ? decimals : significant));
}

bool IsWholeLong(double x) {
  return std::nearbyint(x) == x && x >= std::numeric_limits<std::int32_t>::min() &&
         x <= std::numeric_limits<std::int32_t>::max();
}

} // namespace

double RoundToSevenDecimals(double x) {
  return RoundThroughPattern(x, "#####.#######", "#.#######E+##");
}

double RoundToTwoDecimals(double x) {
  return RoundThroughPattern(x, "#####.##", "#.##E+##");
}

std::string FormatNumberForDisplay(double x) {
  const double size = std::fabs(x);
  if (size < 1e8 && IsWholeLong(x))
    return vbrt::GeneralNumber(x);
  if (size >= 10000 || size < 0.0001)
    return vbrt::Format(x, "#.######E+##");
  return vbrt::Format(x, size >= 1 ? "###.######" : "0.######");
}

double MinimumOfTwo(double a, double b) {
  return a > b ? b : a;
}

double MaximumOfTwo(double a, double b) {
  return a > b ? a : b;
}

bool IsEven(std::int32_t n) {
  return n % 2 == 0;
}

} // namespace modMain
