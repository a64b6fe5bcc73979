/*
 * Text becomes a number, and a number text, through shared conversions that leave the caller's
 * variable untouched on failure. Ranges are tested on the Double before it is rounded.
 */
#include "viewer3d/control/options/OptionsNumbers.h"

#include <cmath>

#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"
#include "viewer3d/util/modUtilities.h"

namespace oxel::OptionsNumbers {

bool readNumber(const QString &text, double &value) {
  const QString trimmed = text.trimmed();
  if (trimmed.startsWith(QLatin1Char('&')))
    return false;
  double number = 0;
  if (!modUtilities::bConvertToDouble(trimmed.toStdString(), number) || !std::isfinite(number))
    return false;
  value = number;
  return true;
}

QString numberText(double value) {
  if (!std::isfinite(value))
    return {};
  return QString::fromStdString(vbrt::GeneralNumber(value));
}

QString wholeText(long value) {
  return QString::number(value);
}

bool roundedWithin(double number, long lowest, long highest, long &value) {
  // Compared as Doubles first: a huge number must not overflow the conversion.
  if (!(number >= lowest - 0.5 && number <= highest + 0.5))
    return false;
  const long whole = rounded(number);
  // Rounding half to even can leave the range the first test let through: for 1 to 10, 0.5 passes
  // but rounds to 0 and is refused, while 10.5 rounds to 10 and is kept.
  if (whole < lowest || whole > highest)
    return false;
  value = whole;
  return true;
}

long rounded(double number) {
  return vbrt::CLng(number);
}

} // namespace oxel::OptionsNumbers
