#pragma once
// The general number text of the export files and grid files, fast enough for millions of
// values: at most 15 significant digits, no grouping, '.' as decimal point, no trailing
// zeros, no leading blank, and the exponent form "1E+20" / "1E-05" (sign, at least two
// digits) below 1E-04 and from 1E+15 on. The same text as the runtime's general form, built
// without locale or printf so that a file of 10^7 values is written at disk speed.
#include <string>

namespace gridconvert {

// Appends the text of `value`; false (and nothing appended) for a NaN or an infinity,
// which have no number text.
bool AppendGeneralNumber(std::string &out, double value);

} // namespace gridconvert
