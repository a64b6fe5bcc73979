/*
 * Checks single inputs of the benchmark calculations and hands back a usable value, showing a
 * message whenever it replaces one. The logarithm has no default and returns no value instead, so
 * its caller must test for that.
 */
#include "risklib/common/modMath.h"

#include <cmath>

#include "platform/vbrt/Format.h"
#include "risklib/common/LibraryMessage.h"

namespace modMath {

namespace {

double InRangeOr(double x, double low, double high, double fallback, const char *message) {
  // A NaN fails both comparisons and so gets the fallback as well.
  if (x >= low && x <= high)
    return x;
  plova::Inform(message);
  return fallback;
}

} // namespace

std::optional<double> Log10WithCheck(double x) {
  // Dividing two rounded logarithms can miss a whole result by the last digit: 1000 may give
  // slightly less than 3.
  if (x > 0)
    return std::log(x) / std::log(10.0);
  plova::Inform("Log of value equal to or less than zero.");
  return std::nullopt;
}

double CheckHardness(double x) {
  return InRangeOr(x, 1, 400, 100,
                   "Valid Range for Hardness is 1 to 400, Hardness is reset to default value of 100");
}

double CheckOrganicCarbon(double x) {
  return InRangeOr(
      x, 0.0001, 0.3, 0.01,
      "Valid Range for Organic Carbon Content is 0.0001 to 0.3, Organic Carbon Content is reset to "
      "default value of 0.01");
}

double CheckPH(double x) {
  return InRangeOr(x, 0.01, 14, 7.8, "Valid Range for pH is 0 to 14, ph is reset to default value of 7.8");
}

std::int32_t CheckWaterType(std::int32_t n) {
  if (n == 0 || n == 1)
    return n;
  plova::Inform(
      "Valid Values for Water Type is 0 or 1, (Total or Dissolved) WaterType is reset to default value of 0 "
      "(Total)");
  return 0;
}

double RoundTextToSixDecimals(const std::string &text) {
  // The converted number only selects the pattern; the text itself is formatted. "0.00001234567"
  // is below 0.0001 and becomes 0.0000123457.
  const double size = std::fabs(vbrt::CDbl(text));
  const bool byDecimals = size >= 0.0001 && size < 1000;
  return vbrt::Val(vbrt::Format(std::string_view(text), byDecimals ? "#####.######" : "#.#####E-###"));
}

} // namespace modMath
