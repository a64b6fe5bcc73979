#include "platform/vbrt/Variant.h"

#include "platform/vbrt/Checked.h"
#include "platform/vbrt/Collection.h"
#include "platform/vbrt/DateTime.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"

namespace vbrt {

Variant::Variant(long value) : mType(VarType::Long), mNumber(static_cast<double>(value)) {
  if (value < -2147483648L || value > 2147483647L)
    Raise(6);
}

Variant::Variant(double value) : mType(VarType::Double), mNumber(Checked(value)) {}

Variant Variant::Null() {
  Variant v;
  v.mType = VarType::Null;
  return v;
}

Variant Variant::FromDate(double date) {
  Variant v(date);
  v.mType = VarType::Date;
  return v;
}

bool Variant::IsNumeric() const {
  switch (mType) {
  case VarType::Null:
    return false;
  case VarType::String:
    return vbrt::IsNumeric(mText);
  default:
    return true;
  }
}

double Variant::ToDouble() const {
  switch (mType) {
  case VarType::Null:
    Raise(94);
  case VarType::String:
    return CDbl(mText);
  default:
    return mNumber;
  }
}

std::int32_t Variant::ToLong() const {
  return CLng(ToDouble());
}

bool Variant::ToBool() const {
  switch (mType) {
  case VarType::Null:
    Raise(94);
  case VarType::String:
    return CBool(mText);
  default:
    return mNumber != 0.0;
  }
}

double Variant::ToDate() const {
  switch (mType) {
  case VarType::Null:
    Raise(94);
  case VarType::String:
    if (auto d = ParseDate(mText))
      return *d;
    return CDbl(mText);
  default:
    return mNumber;
  }
}

std::string Variant::ToString() const {
  switch (mType) {
  case VarType::Empty:
    return {};
  case VarType::Null:
    Raise(94);
  case VarType::Boolean:
    return mNumber != 0.0 ? "True" : "False";
  case VarType::Date:
    return GeneralDateText(mNumber);
  case VarType::String:
    return mText;
  default:
    return GeneralNumber(mNumber);
  }
}

bool Variant::SameAs(const Variant &other) const {
  return mType == other.mType && mNumber == other.mNumber && mText == other.mText;
}

std::optional<int> Compare(const Variant &a, const Variant &b, CompareMethod method) {
  if (a.IsNull() || b.IsNull())
    return std::nullopt;
  auto sign = [](auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); };
  bool aText = a.Type() == VarType::String, bText = b.Type() == VarType::String;
  if (aText || bText) {
    if (aText && bText) {
      if (method == CompareMethod::Text)
        return sign(FoldKey(a.ToString()), FoldKey(b.ToString()));
      return sign(a.ToString(), b.ToString());
    }
    // Empty against a text is the empty text; any other number is below every text.
    if (a.IsEmpty())
      return sign(std::string(), b.ToString());
    if (b.IsEmpty())
      return sign(a.ToString(), std::string());
    return aText ? 1 : -1;
  }
  return sign(a.ToDouble(), b.ToDouble());
}

bool IsEqual(const Variant &a, const Variant &b, CompareMethod method) {
  auto c = Compare(a, b, method);
  return c && *c == 0;
}

} // namespace vbrt
