#pragma once
// The runtime's Variant, with the kinds the program stores in one (Empty, Null, Boolean,
// Long, Double, String, Date) and the language's conversion and comparison rules.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vbrt {

enum class VarType { Empty = 0, Null = 1, Long = 3, Double = 5, Date = 7, String = 8, Boolean = 11 };

class Variant {
public:
  Variant() = default; // Empty
  Variant(bool value) : mType(VarType::Boolean), mNumber(value ? -1.0 : 0.0) {}
  Variant(std::int32_t value) : mType(VarType::Long), mNumber(value) {}
  // A long beyond the 32-bit range raises 6.
  Variant(long value);
  Variant(double value);
  Variant(std::string value) : mType(VarType::String), mText(std::move(value)) {}
  Variant(std::string_view value) : mType(VarType::String), mText(value) {}
  Variant(const char *value) : mType(VarType::String), mText(value) {}

  static Variant Null();
  static Variant FromDate(double date);

  VarType Type() const { return mType; }
  bool IsEmpty() const { return mType == VarType::Empty; }
  bool IsNull() const { return mType == VarType::Null; }
  // A number, a Boolean, a date, Empty, or a text that IsNumeric accepts.
  bool IsNumeric() const;

  // Conversions: Null raises 94; a text that is not a number (or date, or Boolean)
  // raises 13; Empty is 0, "" or False.
  double ToDouble() const;
  std::int32_t ToLong() const; // half-to-even, 6 on overflow
  bool ToBool() const;
  double ToDate() const;
  // Numbers in the general form, Booleans "True"/"False", dates in the general date form.
  std::string ToString() const;

  // Structural identity (same kind, same value): for containers and tests, not the
  // language's "=" (use Compare for that).
  bool SameAs(const Variant &other) const;

private:
  VarType mType = VarType::Empty;
  double mNumber = 0.0;
  std::string mText;
};

enum class CompareMethod { Binary, Text };

// The language's comparison of two Variants: nothing (Null) when either is Null; numbers,
// Booleans and dates compare as numbers; Empty is 0 against a number and "" against a
// text; a number is less than any text; texts compare by character code (Binary) or
// without letter case (Text). Gives -1, 0 or 1.
std::optional<int> Compare(const Variant &a, const Variant &b, CompareMethod method = CompareMethod::Binary);
// a = b as an If statement sees it: a Null comparison is not true.
bool IsEqual(const Variant &a, const Variant &b, CompareMethod method = CompareMethod::Binary);

} // namespace vbrt
