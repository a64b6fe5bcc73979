#pragma once
// The physical parameters that adjust surface water and sediment benchmarks, checked
// against their valid ranges, and the library's checked logarithm and text rounding.
#include <cstdint>
#include <optional>
#include <string>

namespace modMath {

// log10(x) for x > 0; otherwise a message and no value.
std::optional<double> Log10WithCheck(double x);
// The value when it lies in its range (bounds included), else its message and default.
double CheckHardness(double x);              // 1 .. 400, default 100
double CheckOrganicCarbon(double x);         // 0.0001 .. 0.3, default 0.01
double CheckPH(double x);                    // 0.01 .. 14, default 7.8
std::int32_t CheckWaterType(std::int32_t n); // 0 or 1, default 0
// 6 decimals when 0.0001 <= |x| < 1000, else 6 significant digits, of a numeric text.
double RoundTextToSixDecimals(const std::string &text);

} // namespace modMath
