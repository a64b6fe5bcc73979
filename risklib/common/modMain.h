#pragma once
// The library's number helpers for result grids: the rounding of a value to what a grid
// shows, the display text of a number and the small comparisons the windows size their
// columns with.
#include <cstdint>
#include <string>

namespace modMain {

// 7 decimals when 0.0001 <= |x| < 1000, else 8 significant digits (1234.56789 ->
// 1234.5679); halves go away from zero on the value's 15-digit decimal text.
double RoundToSevenDecimals(double x);
// 2 decimals when 0.0001 <= |x| < 1000, else 3 significant digits (1234.5 -> 1230).
double RoundToTwoDecimals(double x);
// A whole number below 1E8 in its default text; otherwise the number by a pattern for its
// size (12345.5 -> "1.23455E+4", 12.5 -> "12.5", 0.00005 -> "5.E-5").
std::string FormatNumberForDisplay(double x);

double MinimumOfTwo(double a, double b);
double MaximumOfTwo(double a, double b);
bool IsEven(std::int32_t n);

} // namespace modMain
