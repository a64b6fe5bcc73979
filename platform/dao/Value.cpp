/*
 * Converts a Value between its kinds and writes it out as an exact text. AsDouble is the central
 * numeric conversion: AsLong and AsBool fall back on it when the value is not already of their own
 * kind.
 */
#include "platform/dao/Value.h"

#include <cstdint>
#include <cstring>

#include "platform/dao/detail/Convert.h"
#include "platform/vbrt/RtError.h"

#include <cmath>

namespace dao {

Value Value::Date(double dayNumber) {
  Value v(dayNumber);
  v.mDate = true;
  return v;
}

bool Value::IsNumeric() const {
  Kind k = kind();
  return k == Kind::Boolean || k == Kind::Long || k == Kind::Double || k == Kind::Date;
}

double Value::AsDouble() const {
  // The case numbers are positions in the variant mData, so they must follow the order of its
  // alternatives.
  switch (mData.index()) {
  case 0:
    return 0;
  case 1:
    return std::get<bool>(mData) ? -1 : 0;
  case 2:
    return static_cast<double>(std::get<std::int64_t>(mData));
  case 3:
    return std::get<double>(mData);
  default: {
    const std::string &s = std::get<std::string>(mData);
    // A text is tried as a number first, then as a Boolean word, where true counts as -1.
    if (auto n = detail::ParseNumber(s))
      return *n;
    if (auto b = detail::ParseBoolean(s))
      return *b ? -1 : 0;
    vbrt::Raise(13, "Type mismatch");
  }
  }
}

std::int64_t Value::AsLong() const {
  // Returned directly, since a detour through double would lose digits beyond 2^53.
  if (mData.index() == 2)
    return std::get<std::int64_t>(mData);
  double d = std::nearbyint(AsDouble());
  // Written as a negation so that NaN, which fails both comparisons, overflows too. The limits lie
  // just inside the 64-bit range, which keeps the cast defined.
  if (!(d >= -9.2e18 && d <= 9.2e18))
    vbrt::Raise(6, "Overflow");
  return static_cast<std::int64_t>(d);
}

bool Value::AsBool() const {
  if (mData.index() == 1)
    return std::get<bool>(mData);
  return AsDouble() != 0;
}

std::string Value::AsString() const {
  switch (mData.index()) {
  case 0:
    return {};
  case 1:
    return std::get<bool>(mData) ? "True" : "False";
  case 2:
    return std::to_string(std::get<std::int64_t>(mData));
  case 3:
    return mDate ? detail::DateText(std::get<double>(mData)) : detail::GeneralNumber(std::get<double>(mData));
  default:
    return std::get<std::string>(mData);
  }
}

void AppendExactText(std::string &text, const Value &value) {
  // The leading digit is the kind's position in the enum: Null gives "0;", the whole number 36
  // gives "236;" and True gives "1-1;". Reordering Kind changes these texts.
  text += static_cast<char>('0' + static_cast<int>(value.kind()));
  switch (value.kind()) {
  case Value::Kind::Null:
    break;
  case Value::Kind::Double:
  case Value::Kind::Date: {
    const double number = value.AsDouble();
    std::uint64_t bits = 0;
    // Copying the bits keeps the number exact, where decimal formatting could round it.
    std::memcpy(&bits, &number, sizeof bits);
    text += std::to_string(bits);
    break;
  }
  case Value::Kind::Long:
  case Value::Kind::Boolean:
    text += std::to_string(value.AsLong());
    break;
  case Value::Kind::Text:
    // The length in front lets a text contain ';' without being mistaken for the end: "a;b" gives
    // "53:a;b;".
    text += std::to_string(value.TextIf()->size()) + ":" + *value.TextIf();
    break;
  }
  text += ';';
}

} // namespace dao
