/*
 * Turns calculated numbers into what a grid shows and supplies the small arithmetic around it.
 * Rounding and display both choose a format pattern by the magnitude of the value, so a sign never
 * changes the choice. The functions keep no state of their own, but the random numbers advance the
 * runtime's sequence and the time stamp reads the clock. Ratio and screening may show a message
 * and still return a usable result.
 */
#include "risklib/common/modMain.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "platform/vbrt/DateTime.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/Random.h"
#include "risklib/common/LibraryMessage.h"

namespace modMain {

namespace {

// Rounding goes through the pattern and back, so a grid shows exactly the number kept.
double RoundThroughPattern(double x, std::string_view decimals, std::string_view significant) {
  const double size = std::fabs(x);
  // Zero is below 0.0001 and so takes the significant-digit pattern, as 1000 and above do.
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
  // Zero is whole and returns here, before the test for small sizes could give it an exponent. A
  // whole number from 1E8 on goes to the exponent pattern.
  if (size < 1e8 && IsWholeLong(x))
    return vbrt::GeneralNumber(x);
  if (size >= 10000 || size < 0.0001)
    return vbrt::Format(x, "#.######E+##");
  // The "0" pattern keeps the leading zero of a value below 1, as in 0.5.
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

std::int32_t MinimumOfTwoLongs(std::int32_t a, std::int32_t b) {
  return a > b ? b : a;
}

std::int32_t MaximumOfTwoLongs(std::int32_t a, std::int32_t b) {
  return a > b ? a : b;
}

double ArrayMinimum(const std::vector<double> &values) {
  return *std::min_element(values.begin(), values.end());
}

double ArrayMinimumFromOne(const std::vector<double> &values) {
  // Element 0 is skipped, so the array must hold at least two elements.
  return *std::min_element(values.begin() + 1, values.end());
}

double ArrayMaximum(const std::vector<double> &values) {
  return *std::max_element(values.begin(), values.end());
}

double ArrayMaximumFromOne(const std::vector<double> &values) {
  return *std::max_element(values.begin() + 1, values.end());
}

bool IsPositive(double x) {
  return x > 0;
}

double RoundUp(double x) {
  // RoundUp(2.2) is CLng(2.7) = 3, while RoundUp(4) is CLng(4.5) = 4, the even neighbour.
  return vbrt::CLng(x + 0.5);
}

double RoundDown(double x) {
  return vbrt::CLng(x - 0.5);
}

std::int32_t RandomInteger(std::int32_t low, std::int32_t high) {
  const double r = vbrt::Rnd();
  // The span is computed in double, so a wide range cannot overflow 32 bits. For 1 to 6, r = 0.5
  // gives floor(3.0) + 1 = 4.
  return static_cast<std::int32_t>(std::floor(r * (static_cast<double>(high) - low + 1))) + low;
}

double CalculateRatio(double reference, double amount) {
  if (amount < 0) {
    plova::Inform("Negative concentration detected.  Ratio will be assigned a value of 0.");
    return 0;
  }
  // Tested before the zero reference, so 0 over 0 gives 0 without a message, as does a negative
  // reference.
  if (amount == 0 || reference < 0)
    return 0;
  if (reference == 0) {
    plova::Inform("Divide by zero error. Ratio will be assigned a value of 9999.");
    return 9999;
  }
  return amount / reference;
}

bool ScreenAgainstValue(double screeningValue, double concentration) {
  // The second test matters for a negative screening value: -1 against -5 is still false.
  if (concentration < screeningValue || concentration < 0)
    return false;
  if (concentration == 0)
    plova::Inform("Screening concentration of 0 used for screening, screen will return a True value.");
  return true;
}

std::string DateTimeStamp() {
  std::string stamp;
  for (unsigned char c : vbrt::GeneralDateText(vbrt::Now())) {
    if (c == ' ' || c == '/' || c == ':')
      continue;
    // Letters become their codes, so "3:04:05 PM" gives 304058077. The unsigned char keeps codes
    // above 127 positive.
    stamp +=
        c >= '0' && c <= '9' ? std::string(1, static_cast<char>(c)) : std::to_string(static_cast<int>(c));
  }
  return stamp;
}

} // namespace modMain
