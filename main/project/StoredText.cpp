#include "main/project/StoredText.h"

#include "main/project/ProjectTableSupport.h"

#include "platform/dao/Value.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"

#include <charconv>

namespace storedtext {

std::string DoubleText(double value) {
  return projecttables::RoundTripNumberText(value);
}

std::string LongText(long value) {
  return std::to_string(value);
}

std::string BooleanText(bool value) {
  return projecttables::BooleanText(value);
}

namespace {

// The number text of a cell, a lone comma taken as the decimal separator: files saved under
// a comma locale hold "0,5", which must not read as 5.
std::string NumberTextOf(const dao::Value &cell) {
  if (cell.IsNull())
    vbrt::Raise(94, "Invalid use of Null");
  std::string text = cell.AsString();
  if (text.find('.') == std::string::npos) {
    const auto comma = text.find(',');
    if (comma != std::string::npos && text.find(',', comma + 1) == std::string::npos)
      text[comma] = '.';
  }
  return text;
}

} // namespace

double ToDouble(const dao::Value &cell) {
  if (!cell.IsNull() && !cell.IsText())
    return cell.AsDouble();
  return projecttables::ParseNumberText(NumberTextOf(cell));
}

long ToLong(const dao::Value &cell) {
  return vbrt::CLng(ToDouble(cell));
}

bool ToBool(const dao::Value &cell) {
  if (!cell.IsNull() && !cell.IsText())
    return cell.AsBool();
  return vbrt::CBool(NumberTextOf(cell));
}

std::string ToText(const dao::Value &cell) {
  return cell.IsNull() ? std::string() : cell.AsString();
}

} // namespace storedtext
