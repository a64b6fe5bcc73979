#pragma once
// A field value as the recordsets hand it out: Null (distinct from an empty text), a Boolean,
// a whole number, a floating-point number, a date (day number since 1899-12-30) or a text.
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace dao {

class Value {
public:
  enum class Kind { Null, Boolean, Long, Double, Date, Text };

  Value() = default; // Null
  Value(std::nullptr_t) {}
  Value(bool b) : mData(b) {}
  template <std::integral T>
  requires(!std::same_as<T, bool>) Value(T v) : mData(static_cast<std::int64_t>(v)) {}
  Value(double v) : mData(v) {}
  Value(float v) : mData(static_cast<double>(v)) {}
  Value(const char *s) : mData(std::string(s)) {}
  Value(std::string s) : mData(std::move(s)) {}
  Value(std::string_view s) : mData(std::string(s)) {}
  static Value Null() { return Value(); }
  // A date/time as an OLE day number (days since 1899-12-30, time as the fraction).
  static Value Date(double dayNumber);

  Kind kind() const {
    switch (mData.index()) {
    case 0:
      return Kind::Null;
    case 1:
      return Kind::Boolean;
    case 2:
      return Kind::Long;
    case 3:
      return mDate ? Kind::Date : Kind::Double;
    default:
      return Kind::Text;
    }
  }
  bool IsNull() const { return std::holds_alternative<std::monostate>(mData); }
  bool IsText() const { return kind() == Kind::Text; }
  bool IsNumeric() const; // Boolean, Long, Double, Date

  // Conversions as the language does them; Null converts to 0 / "" / False here
  // (callers that must tell Null apart ask IsNull first). Text that is not a number
  // raises run-time error 13 in the numeric conversions.
  double AsDouble() const;
  std::int64_t AsLong() const;
  bool AsBool() const;
  // Numbers in the general number form ("36", "1E-05"), Booleans "True"/"False",
  // dates as the day number's general form.
  std::string AsString() const;
  // The stored text itself, without a copy; null when the value is not a text.
  const std::string *TextIf() const { return std::get_if<std::string>(&mData); }
  // Makes this value the text, reusing the storage of a text it holds.
  void AssignText(std::string_view text) {
    if (std::string *held = std::get_if<std::string>(&mData))
      held->assign(text);
    else
      mData.emplace<std::string>(text);
    mDate = false;
  }

  bool operator==(const Value &o) const { return mData == o.mData && mDate == o.mDate; }

private:
  std::variant<std::monostate, bool, std::int64_t, double, std::string> mData;
  bool mDate = false;
};

// Appends to `text` the value as its exact content: its kind, then its whole number, the bits
// of its number, or its text with the text's length, and a ';'. Two values append the same
// text exactly when they hold the same.
void AppendExactText(std::string &text, const Value &value);

} // namespace dao
