#pragma once
// The small numeric, text and array routines every part of the 3D viewer calls. They keep
// no state; texts are compared without letter case wherever a routine says "ignoring case".
#include <optional>
#include <string>
#include <string_view>

#include "platform/vbrt/Array.h"
#include "viewer3d/util/VariantArray.h"

class QWidget;

namespace oxel::modUtilities {

// Equal values give the second argument.
double Max(double x, double y);
double Min(double x, double y);
long MaxLong(long a, long b);
long MinLong(long a, long b);
double MaxOfThree(double a, double b, double c);

// The line through (x1, y1) and (x2, y2) at x, extrapolated outside the interval; 1e20
// (the viewer's "no value") when x1 = x2.
double LinearInterpolate(double x1, double x2, double y1, double y2, double x);
// Raises 6 when the integer part of v does not fit in 32 bits.
bool IsWholeNumber(double v);
// False (and `value` untouched) when the text is no number.
bool bConvertToDouble(std::string_view text, double &value);
// x modulo |m| in 0 to |m| inclusive (a negative multiple of m gives |m|); 0 when m = 0.
double PositiveModulo(double x, double m);

// Queries on whatever the caller holds: a null pointer is "no array".
short NumberDimensionsofVariantArray(const VariantArray *value);
long UBoundOrZero(const VariantArray *value);
bool ArraysHaveSameUBound(const VariantArray *a, const VariantArray *b);
template <class T> short NumberDimensionsofVariantArray(const vbrt::Array<T> &value) {
  return value.IsAllocated() ? 1 : 0;
}
template <class T> long UBoundOrZero(const vbrt::Array<T> &value) {
  return value.IsAllocated() ? value.UBound() : 0;
}

bool StartsWith(std::string_view text, std::string_view prefix);
bool StringContains(std::string_view text, std::string_view sought, bool bIgnoreCase);
std::string StringBefore(std::string_view text, std::string_view separator);
std::string StringAfter(std::string_view text, std::string_view separator);
// A replacement that itself holds the sought text is never replaced again.
std::string ReplaceString(std::string_view text, std::string_view sought, std::string_view replacement,
                          bool bTrim = false);
std::string ReplaceCharacter(std::string_view text, std::string_view character, std::string_view replacement,
                             bool bTrim = false);
std::string ReplaceBracketsWithSpaces(std::string_view text, bool bTrim = false);
long NumberofTimesCharacterIsInString(std::string_view character, std::string_view text);
// 1-based; -1 when the character does not occur.
long LastPositionOfCharacter(std::string_view character, std::string_view text);

// Numbers in a pattern such as "0.00E+0" or "0.0"; a negative zero prints as zero, since
// an axis that negates its values would otherwise label its origin "-0.00E+0".
std::string FormatNumber(double value, std::string_view pattern);

// Whether the viewer runs under its developers' debugging set-up: a build switch, off in
// the shipped program (errors are then logged instead of raised).
bool bRunningInIDE();
// Keeps a window above the others or releases it, without moving or sizing it.
void EnabledDisableMakeWindowonTop(QWidget *window, bool bEnable);

} // namespace oxel::modUtilities
