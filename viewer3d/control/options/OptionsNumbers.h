#pragma once
// Numbers as the 3D options window reads and writes them: the general text form of a
// Double (at most 15 significant digits), whole numbers in plain decimal, and typed text
// read by one rule that refuses "nan", "inf" and hexadecimal or octal forms, so no value
// that compares false with every bound can reach a view.
#include <QString>

namespace oxel::OptionsNumbers {

bool readNumber(const QString &text, double &value);
QString numberText(double value);
QString wholeText(long value);
// Rounds half to even once the number is known to lie in lowest..highest; false (value
// untouched) for a number outside.
bool roundedWithin(double number, long lowest, long highest, long &value);
// Half to even; the number must fit in 32 bits (callers check the range first).
long rounded(double number);

} // namespace oxel::OptionsNumbers
