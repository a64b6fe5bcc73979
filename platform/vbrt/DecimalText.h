#pragma once
// The reading of a number that an outside file writes: a cell of a sample import, a value of
// a set-up file, a number an outside database keeps in a text field. Such a number is
// decimal: blanks (spaces, tabs), an optional sign, digits with at most one point (at least
// one digit), an optional exponent of e or E with an optional sign and digits, blanks.
// Nothing else is a number: no "&H" or "&O" radix prefix, no D exponent, no separators, no
// "inf" or "nan"; no laboratory file means any of them. The runtime's conversions
// (IsNumeric, CDbl, Val) keep the language's wider reading for the program's own texts.
#include <optional>
#include <string_view>

namespace vbrt {

struct DecimalReading {
  // The nearest double; infinite (with the text's sign) for a number beyond the range of a
  // double, 0 for one too small for it.
  double value = 0;
  // False for a number beyond or below the range of a double.
  bool inRange = true;
};

// The decimal number the whole text writes; nothing for a text of any other form.
std::optional<DecimalReading> ReadDecimal(std::string_view text);

// The finite number the text writes (a number too small for a double reads as 0); nothing
// for a text of any other form or a number beyond the range of a double.
std::optional<double> DecimalNumber(std::string_view text);
bool IsDecimalNumber(std::string_view text);

} // namespace vbrt
