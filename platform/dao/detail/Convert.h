#pragma once
// Conversions between the values callers hand over and what a column of a given data
// type stores, and the text forms of numbers and dates.
#include "platform/dao/Value.h"

#include <optional>
#include <string>
#include <string_view>

namespace dao::detail {

struct FieldMeta;

// The general number form: up to 15 significant digits, '.' as the decimal sign,
// exponent form outside 1E-04 .. 1E+15 ("36", "0.5", "1E-05", "1.5E+20").
std::string GeneralNumber(double v);
// A day number as the short date text M/d/yyyy, with h:mm:ss AM/PM when it has a time.
std::string DateText(double dayNumber);
// Whole text as a decimal number ("1.5", " -2 ", "1E+20"; platform/vbrt/DecimalText.h); nothing
// for anything else.
std::optional<double> ParseNumber(std::string_view text);
// Date text: M/d/yyyy or yyyy-mm-dd, optionally with a time h:mm[:ss] [AM|PM].
std::optional<double> ParseDate(std::string_view text);
// "True"/"False" in any case.
std::optional<bool> ParseBoolean(std::string_view text);

// The value a column of the field's type stores for `v`; raises 3421 when it cannot be
// converted, 3349 on overflow, 3315 for "" where not allowed, 3314 for a Null in a
// required field (those two only when `complete`: a value being assigned is checked
// for its type at once, for presence when the record is written). `table` names the
// table in messages.
Value ToStorage(const FieldMeta &field, const Value &v, const std::string &table, bool complete = true);
// The value a recordset shows for what a column of the field's type holds; a value the
// type shows as it is stored is handed on without a copy when `stored` is moved in.
Value FromStorage(int daoType, Value stored);

// True when the data type stores whole numbers / floating-point numbers / text.
bool IsWholeType(int daoType);
bool IsFloatType(int daoType);
bool IsTextType(int daoType);

} // namespace dao::detail
