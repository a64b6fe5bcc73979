#pragma once
// The text forms in which the project tables keep numbers and flags in Text cells. A number
// is written as the shortest text that reads back to the same double, with '.' as the
// decimal sign and an "E" exponent for large or small values (-999, 0.05, 1E+20), whatever
// the machine's number settings; a flag as "True" or "False".
#include <string>

namespace projecttables {

std::string RoundTripText(double value);
std::string BooleanText(bool value);

} // namespace projecttables
