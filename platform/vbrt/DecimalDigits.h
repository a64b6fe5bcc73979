#pragma once
// The decimal digits of a double as the runtime's text conversions see them: at most a
// given number of significant digits (15 for Double), rounded from the exact binary
// value, then rounded again half away from zero wherever a pattern cuts them.
#include <string>

namespace vbrt::detail {

struct DecimalDigits {
  // value = 0.d1 d2 d3 ... x 10^pointPos; digits has no leading or trailing zeros and is
  // empty for zero.
  std::string digits;
  int pointPos = 0;
  bool negative = false;

  bool IsZero() const { return digits.empty(); }

  // Digits of |value| (finite) with at most `significant` digits.
  static DecimalDigits Of(double value, int significant = 15);

  // Rounds half away from zero so that at most `keep` digits remain (keep <= 0 leaves
  // nothing, unless the first dropped digit rounds up into a new leading digit).
  void RoundToDigits(int keep);
  // Rounds to `decimals` digits after the decimal point.
  void RoundToDecimals(int decimals) { RoundToDigits(pointPos + decimals); }

  // The digits before the point (empty when the value is below 1).
  std::string IntegerPart() const;
  // Exactly `count` digits after the point, zero padded.
  std::string FractionPart(int count) const;

private:
  void Trim();
};

} // namespace vbrt::detail
