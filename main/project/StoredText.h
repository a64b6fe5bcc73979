#pragma once
// The text forms in which the title, axis format and legend tables keep numbers and flags:
// a double as the shortest text that reads back to the same double, with '.' and an E
// exponent for large or small values ("0.5", "-999", "-1E+20", "1E-05"); a whole number in
// decimal; a flag as "True" or "False". Reading takes what older files hold too: flags as
// words in any case or numbers (0 false), and numbers written under a comma locale ("0,5").
#include <string>

namespace dao {
class Value;
}

namespace storedtext {

std::string DoubleText(double value);
std::string LongText(long value);
std::string BooleanText(bool value);

// Each raises the run-time error of the conversion (13 not a number, 6 out of range, 94
// for Null) and then changes nothing of the caller's.
double ToDouble(const dao::Value &cell);
long ToLong(const dao::Value &cell);
bool ToBool(const dao::Value &cell);
// Null and the empty text read as the empty text.
std::string ToText(const dao::Value &cell);

} // namespace storedtext
