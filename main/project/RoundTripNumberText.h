#pragma once
// Numbers kept in Text fields of the project file: written as the shortest text that reads
// back to the same double, with '.' as the decimal separator and an E exponent for large or
// small values ("-999", "0.1", "1E+20", "5E-324"), whatever the user's number settings.
#include <string>
#include <string_view>

namespace projecttables {

std::string RoundTripNumberText(double value);
// Reads such a text back exactly; any other number text goes through the language's own
// conversion (which raises 13 for a text that is not a number).
double ParseNumberText(std::string_view text);

} // namespace projecttables
