/*
 * Converts field values in both directions between the form a caller hands over and the form kept
 * in the SQLite columns, chosen by field type. The way in is strict: a value that does not fit its
 * field raises a layer error through Fail. The way out is lenient, since another program may have
 * written the column: a text that cannot be read as the field's type is handed on as it stands.
 * Both directions share the text readers for numbers, dates and booleans, and nothing here keeps
 * state between calls.
 */
#include "platform/dao/detail/Convert.h"

#include "platform/dao/Constants.h"
#include "platform/dao/detail/Connection.h"
#include "platform/vbrt/DateTime.h"
#include "platform/vbrt/DecimalText.h"
#include "platform/vbrt/Format.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

namespace dao::detail {

namespace {

// Strips spaces and tabs only, not line breaks. The result points into the caller's buffer, so it
// must not outlive that text.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
    s.remove_suffix(1);
  return s;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size())
    return false;
  // The casts matter: std::tolower is undefined for a negative char, which bytes above 127 can be.
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

} // namespace

std::string GeneralNumber(double v) {
  return vbrt::GeneralNumber(v);
}

std::string DateText(double dayNumber) {
  return vbrt::GeneralDateText(dayNumber);
}

std::optional<double> ParseNumber(std::string_view text) {
  // A text field may hold what an outside file wrote: decimal numbers only.
  return vbrt::DecimalNumber(text);
}

std::optional<double> ParseDate(std::string_view text) {
  std::string_view t = Trim(text);
  // The length check keeps a lone "#" from counting as both marks, which would make the length
  // passed to substr wrap around.
  if (t.size() >= 2 && t.front() == '#' && t.back() == '#')
    t = t.substr(1, t.size() - 2);
  return vbrt::ParseDate(t);
}

// The words are tried first, in either case, then numbers: "0" gives false, "-3" gives true, and
// other text gives no value.
std::optional<bool> ParseBoolean(std::string_view text) {
  std::string_view t = Trim(text);
  if (EqualNoCase(t, "True"))
    return true;
  if (EqualNoCase(t, "False"))
    return false;
  if (auto n = ParseNumber(t))
    return *n != 0;
  return std::nullopt;
}

bool IsWholeType(int t) {
  return t == dbBoolean || t == dbByte || t == dbInteger || t == dbLong;
}
bool IsFloatType(int t) {
  return t == dbSingle || t == dbDouble || t == dbCurrency || t == dbDate;
}
bool IsTextType(int t) {
  return t == dbText || t == dbMemo || t == dbGUID;
}

namespace {

std::int64_t WholeFrom(double v, int type, const std::string &field) {
  // The range is checked on the rounded number: for a byte, 255.4 becomes 255 and fits, while
  // 255.5 becomes 256 and is refused.
  double r = std::nearbyint(v); // half to even, as the language rounds
  double lo, hi;
  switch (type) {
  case dbByte:
    lo = 0, hi = 255;
    break;
  case dbInteger:
    lo = -32768, hi = 32767;
    break;
  default:
    lo = -2147483648.0, hi = 2147483647.0;
  }
  // Written as a negated range so that NaN, which fails both comparisons, is refused too. It must
  // precede the cast, which is undefined for a double outside the target's range.
  if (!(r >= lo && r <= hi))
    Fail(errNumericOverflow, field);
  return static_cast<std::int64_t>(r);
}

// A value for a number field: numbers as they are, True/False as -1/0, numeric text
// read as a number (3421 for other text).
double NumberFrom(const Value &v) {
  if (v.kind() == Value::Kind::Boolean)
    return v.AsBool() ? -1 : 0;
  if (v.kind() != Value::Kind::Text)
    return v.AsDouble();
  const std::string s = v.AsString();
  if (auto n = ParseNumber(s))
    return *n;
  if (auto b = ParseBoolean(s))
    return *b ? -1 : 0;
  Fail(errConversion);
}

} // namespace

// With `complete` false, a null in a required field and a disallowed empty text both pass;
// conversion and range errors are raised either way.
Value ToStorage(const FieldMeta &f, const Value &v, const std::string &table, bool complete) {
  auto qualified = [&] { return table.empty() ? f.name : table + "." + f.name; };
  if (v.IsNull()) {
    if (f.required && complete)
      Fail(errRequiredNull, qualified());
    return Value();
  }
  const Value::Kind k = v.kind();
  switch (f.type) {
  case dbText:
  case dbMemo:
  case dbGUID: {
    std::string s;
    switch (k) {
    case Value::Kind::Text:
      s = v.AsString();
      break;
    case Value::Kind::Boolean:
      s = v.AsBool() ? "True" : "False";
      break;
    case Value::Kind::Date:
      s = DateText(v.AsDouble());
      break;
    default:
      s = v.AsString();
    }
    // Tested on the converted text.
    if (s.empty() && !f.allowZeroLength && complete)
      Fail(errZeroLength, qualified());
    return Value(std::move(s));
  }
  case dbBoolean: {
    if (k == Value::Kind::Text) {
      auto b = ParseBoolean(v.AsString());
      if (!b)
        Fail(errConversion);
      return Value(static_cast<std::int64_t>(*b ? -1 : 0));
    }
    // Every non-zero number is stored as -1, so 7 and -1 end up the same.
    return Value(static_cast<long long>(v.AsDouble() != 0 ? -1 : 0));
  }
  case dbByte:
  case dbInteger:
  case dbLong: {
    double d = NumberFrom(v);
    return Value(static_cast<long long>(WholeFrom(d, f.type, f.name)));
  }
  case dbDate: {
    if (k == Value::Kind::Text) {
      std::string s = v.AsString();
      // Text is read as a date first and only then as a plain day number.
      if (auto dd = ParseDate(s))
        return Value(*dd);
      if (auto n = ParseNumber(s))
        return Value(*n);
      Fail(errConversion);
    }
    return Value(v.AsDouble());
  }
  case dbSingle:
  case dbDouble:
  case dbCurrency: {
    double d = NumberFrom(v);
    if (f.type == dbSingle) {
      // Must come before the narrowing to float, which is undefined for a finite value beyond its
      // range.
      if (std::fabs(d) > std::numeric_limits<float>::max())
        Fail(errNumericOverflow, f.name);
      d = static_cast<double>(static_cast<float>(d));
    } else if (f.type == dbCurrency) {
      // Keeps four decimals: 1.23456 is scaled to 12345.6, rounded to 12346 and stored as 1.2346.
      d = std::nearbyint(d * 10000.0) / 10000.0;
    }
    return Value(d);
  }
  default:
    return v;
  }
}

namespace {

// A number stored in a whole-number field by another program: a whole number that fits is the
// field's value; any other (2.5, 1e300) is handed on as the number it is, not rounded, so that a
// reader can tell it from the whole number it is near.
Value WholeOrAsStored(double number) {
  // The bound lies just under 2^63 (about 9.223e18), so the cast cannot overflow. It also stops
  // infinities, which equal their own rounding; NaN already fails the equality.
  if (std::nearbyint(number) == number && std::fabs(number) <= 9.2e18)
    return Value(static_cast<long long>(number));
  return Value(number);
}

} // namespace

Value FromStorage(int type, Value stored) {
  if (stored.IsNull())
    return stored;
  const Value::Kind k = stored.kind();
  switch (type) {
  case dbText:
  case dbMemo:
  case dbGUID:
    // An infinity stored by another program has no text: it is handed on as the number it is.
    if (k == Value::Kind::Text || (k == Value::Kind::Double && !std::isfinite(stored.AsDouble())))
      return stored;
    return Value(stored.AsString());
  case dbBoolean:
    if (k == Value::Kind::Text) {
      if (auto b = ParseBoolean(*stored.TextIf()))
        return Value(*b);
      return stored;
    }
    return Value(stored.AsDouble() != 0);
  case dbByte:
  case dbInteger:
  case dbLong:
    // Whole numbers are not checked against the field's range: 300 found in a byte field comes
    // back as 300.
    if (k == Value::Kind::Long)
      return stored;
    if (k == Value::Kind::Double)
      return WholeOrAsStored(stored.AsDouble());
    if (k == Value::Kind::Text) {
      if (auto n = ParseNumber(*stored.TextIf()))
        return WholeOrAsStored(*n);
    }
    return stored;
  case dbDate:
    if (k == Value::Kind::Text) {
      if (auto d = ParseDate(*stored.TextIf()))
        return Value::Date(*d);
      return stored;
    }
    return Value::Date(stored.AsDouble());
  case dbSingle:
  case dbDouble:
  case dbCurrency:
    if (k == Value::Kind::Text) {
      if (auto n = ParseNumber(*stored.TextIf()))
        return Value(*n);
      return stored;
    }
    return Value(stored.AsDouble());
  default:
    return stored;
  }
}

} // namespace dao::detail
