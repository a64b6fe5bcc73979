/*
 * Shortens a cell's text for drawing when all of it parses as a number.
 */
#include "main/ui/ShortNumberDelegate.h"

#include "platform/vbrt/Format.h"

#include <charconv>
#include <string>

QString ShortNumberDelegate::displayText(const QVariant &value, const QLocale &locale) const {
  const std::string text = value.toString().trimmed().toStdString();
  double number = 0;
  // Parsing ignores the locale and stops at the first foreign character: "12.5 m" ends after 12.5
  // and is drawn unchanged.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Only a plain decimal number, read whole, is shortened.
  if (text.empty() || error != std::errc() || end != text.data() + text.size())
    return QStyledItemDelegate::displayText(value, locale);
  return QString::fromStdString(vbrt::SignificantNumber(number, kDigits));
}
