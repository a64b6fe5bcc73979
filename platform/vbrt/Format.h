#pragma once
// Number <-> text conversions of the language runtime. Every function here is independent
// of the process locale: the decimal separator is always '.', and nothing reads the C or
// Qt locale. Conversions that fail raise vbrt::RtError (13 type mismatch, 6 overflow,
// 5 invalid argument).
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace vbrt {

// The general number form (CStr of a Double): at most 15 significant digits, no grouping,
// no trailing zeros, no leading blank, scientific notation with a signed two-digit (or
// longer) exponent when the decimal exponent is below -4 or 15 and above:
// 0.1 + 0.2 -> "0.3", 1e20 -> "1E+20", 1e-5 -> "1E-05", -0.5 -> "-0.5", 36 -> "36".
// A NaN or infinity raises 6: no such value is ever written as text.
std::string GeneralNumber(double value);
// The shortest text of the general form that reads back as exactly `value` (up to 17
// significant digits; scientific notation as above):
// 0.1 + 0.2 -> "0.30000000000000004", 100.0 / 3 -> "33.333333333333336", 491.365 ->
// "491.365". What a text box shows of a value it hands back.
std::string ShortestNumber(double value);
// The general form with at most `significant` significant digits (1 to 17, else 5 is
// raised), rounded from the binary value: SignificantNumber(440.67 / 448, 7) is
// "0.9836384", SignificantNumber(2.5, 7) is "2.5", SignificantNumber(1e-5 / 3, 7) is
// "3.333333E-06".
std::string SignificantNumber(double value, int significant);
// `value` rounded to 15 significant digits (the value of its general form): a computed value
// without the noise of its last bits, so that its shortest text is short too
// (TidyNumber(295.4 / 50) is 5.908, where 295.4 / 50 is 5.9079999999999995). NaN and
// infinity are returned as they are.
double TidyNumber(double value);
// A computed number (a mean, a step worked out from map coordinates) in the general form with
// the significant digits it holds: the fewest, up to 15, that give it back to a part in 10^10,
// so that the noise of its last bits is not shown (0.26028750000000104 -> "0.2602875",
// 19.52159999999567 -> "19.5216", 0.123456789 -> "0.123456789", 1 / 3 -> "0.33333333333").
// A NaN or infinity raises 6.
std::string ComputedNumber(double value);
// `minuend - subtrahend` to the digits the two numbers hold: rounded at the fifteenth
// significant digit of the larger of them, so that the noise of their last bits does not show
// as digits of the difference. A span between two coordinates (a site's width, half of it for
// a search radius, a hundredth of it for a block side): TidyDifference(500996.85, 500003.15)
// is 993.7, where the subtraction gives 993.6999999999534. NaN and infinity are returned as
// they are.
double TidyDifference(double minuend, double subtrahend);
// The single-precision general form: the same rules with at most 7 significant digits.
std::string GeneralNumber(float value);
// Whole numbers take the Double form (so that an int argument is not ambiguous).
template <std::integral T> std::string GeneralNumber(T value) {
  return GeneralNumber(static_cast<double>(value));
}

// Str(): the general form with a leading blank for a non-negative number (" 5", "-5").
std::string Str(double value);

// Format(value, pattern). Named formats (any letter case, English United States
// conventions): "General Number", "Currency" ($#,##0.00;($#,##0.00)), "Fixed" (0.00), "Standard"
// (#,##0.00), "Percent" (0.00%), "Scientific" (0.00E+00). Custom numeric patterns use '0',
// '#', '.', ',' (grouping), '%', "E+" / "E-" / "e+" / "e-", '\' escapes, quoted literals
// and up to four ';'-separated sections (positive; negative; zero; null). Digits are
// rounded half away from zero on the value's 15-digit decimal form; a negative value that
// rounds to zero keeps its sign ("-0.0"), as the runtime writes it. A section without
// digit placeholders that holds date letters (d m y h n s) formats the value as a date
// (FormatDateTime: Format(247 / 86400, "h:m:ss") is "0:4:07"); so do the named date
// formats. An empty pattern gives the general form. NaN or infinity raises 6.
std::string Format(double value, std::string_view pattern);
// Format of a text: a numeric text is formatted as its number, any other text is returned
// unchanged (as the runtime does).
std::string Format(std::string_view text, std::string_view pattern);

// Val(): reads the longest leading number of the text, ignoring blanks, tabs and line
// feeds anywhere in it; "&H"/"&O" prefixes read hexadecimal / octal integers (16-bit when
// they fit in four hex digits, as the runtime does). A text without a number gives 0
// ("12abc" -> 12, "abc" -> 0, "&H10" -> 16, "1e3" -> 1000); only a number beyond the
// Double range fails (6).
double Val(std::string_view text);

// IsNumeric() of a text, one locale-independent rule: optional blanks, an optional sign,
// decimal digits with at most one '.', at least one digit, an optional exponent of
// E/e/D/d, an optional sign and digits, optional trailing blanks; or "&H" hex / "&O"
// octal digits. No grouping separators; "nan", "inf" and the empty text are not numeric;
// a value outside the Double range is not numeric.
bool IsNumeric(std::string_view text);

// CDbl() of a text by the IsNumeric rule; anything else raises 13, a value outside the
// Double range raises 6.
double CDbl(std::string_view text);
// The number a text box holds that was filled with `held` in the general number form: `held`
// itself while the box still shows that form (so a number with more digits than the form
// shows keeps them all), else CDbl of the text.
double NumberUnlessRetyped(std::string_view text, double held);

// Rounds half to even on the binary value: Round(2.5) = 2, Round(0.125, 2) = 0.12,
// Round(2.675, 2) = 2.67 (2.675 is stored below the half). Raises 5 for decimals < 0;
// a NaN or infinity raises 6.
double Round(double value, int decimals = 0);

// CLng / CInt: half-to-even rounding to a 32-bit / 16-bit integer; out of range (or NaN)
// raises 6. The text forms convert with CDbl first (13 on a non-numeric text).
std::int32_t CLng(double value);
std::int16_t CInt(double value);
std::int32_t CLng(std::string_view text);
std::int16_t CInt(std::string_view text);

// CSng: to single precision; a finite value beyond the float range raises 6.
float CSng(double value);

// CBool of a text: "True"/"False" in any letter case (surrounding blanks ignored), or a
// numeric text (non-zero is True); anything else raises 13.
bool CBool(std::string_view text);
inline bool CBool(double value) {
  return value != 0.0;
}

// CStr of a Boolean: "True" / "False".
inline std::string CStr(bool value) {
  return value ? "True" : "False";
}
inline std::string CStr(double value) {
  return GeneralNumber(value);
}
template <std::integral T> std::string CStr(T value) {
  return GeneralNumber(static_cast<double>(value));
}

} // namespace vbrt
