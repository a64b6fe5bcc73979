#include "viewer3d/util/modUtilities.h"

#include <QWidget>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"

namespace oxel::modUtilities {

namespace {

char FoldChar(char c) {
  return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// Position of `sought` in `text` from `from`, ignoring case; npos when absent.
size_t FindIgnoringCase(std::string_view text, std::string_view sought, size_t from = 0) {
  auto it =
      std::search(text.begin() + static_cast<std::ptrdiff_t>(std::min(from, text.size())), text.end(),
                  sought.begin(), sought.end(), [](char a, char b) { return FoldChar(a) == FoldChar(b); });
  if (it == text.end() && !sought.empty())
    return std::string_view::npos;
  return static_cast<size_t>(it - text.begin());
}

std::string TrimSpaces(std::string text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos)
    return {};
  const size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

} // namespace

double Max(double x, double y) {
  return x > y ? x : y;
}
double Min(double x, double y) {
  return x < y ? x : y;
}
long MaxLong(long a, long b) {
  return b < a ? a : b;
}
long MinLong(long a, long b) {
  return a < b ? a : b;
}
double MaxOfThree(double a, double b, double c) {
  double m = a;
  if (b > m)
    m = b;
  return m < c ? c : m;
}

double LinearInterpolate(double x1, double x2, double y1, double y2, double x) {
  if (x1 == x2)
    return 1e20;
  return y2 + (y2 - y1) / (x2 - x1) * (x - x2);
}

bool IsWholeNumber(double v) {
  const double whole = std::floor(v);
  if (!(whole >= std::numeric_limits<std::int32_t>::min() &&
        whole <= std::numeric_limits<std::int32_t>::max()))
    vbrt::Raise(6);
  return std::abs(static_cast<double>(static_cast<std::int32_t>(whole)) - v) <= 0.0;
}

bool bConvertToDouble(std::string_view text, double &value) {
  if (!vbrt::IsNumeric(text))
    return false;
  return vbrt::IgnoreErrors([&] { value = vbrt::CDbl(text); });
}

double PositiveModulo(double x, double m) {
  const double modulus = std::abs(m);
  if (modulus == 0.0)
    return 0.0;
  const double magnitude = std::abs(x);
  double r = magnitude - std::floor(magnitude / modulus) * modulus;
  // Guards against the rounding of the division above leaving r just outside 0..|m|.
  while (r < 0.0)
    r += modulus;
  while (r > modulus)
    r -= modulus;
  return x >= 0.0 ? r : modulus - r;
}

short NumberDimensionsofVariantArray(const VariantArray *value) {
  return value ? value->Dimensions() : 0;
}

long UBoundOrZero(const VariantArray *value) {
  return value && value->HasStorage() ? value->UBound() : 0;
}

bool ArraysHaveSameUBound(const VariantArray *a, const VariantArray *b) {
  if (!a || !b || !a->HasStorage() || !b->HasStorage())
    return false;
  return UBoundOrZero(a) == UBoundOrZero(b);
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

bool StringContains(std::string_view text, std::string_view sought, bool bIgnoreCase) {
  if (bIgnoreCase)
    return FindIgnoringCase(text, sought) != std::string_view::npos;
  return text.find(sought) != std::string_view::npos;
}

std::string StringBefore(std::string_view text, std::string_view separator) {
  const size_t at = FindIgnoringCase(text, separator);
  return std::string(at == std::string_view::npos ? text : text.substr(0, at));
}

std::string StringAfter(std::string_view text, std::string_view separator) {
  const size_t at = FindIgnoringCase(text, separator);
  if (separator.empty() || at == std::string_view::npos)
    return {};
  return std::string(text.substr(at + separator.size()));
}

std::string ReplaceString(std::string_view text, std::string_view sought, std::string_view replacement,
                          bool bTrim) {
  std::string result(text);
  if (!sought.empty()) {
    size_t at = FindIgnoringCase(result, sought);
    while (at != std::string::npos) {
      result.replace(at, sought.size(), replacement);
      at = FindIgnoringCase(result, sought, at + replacement.size());
    }
  }
  return bTrim ? TrimSpaces(std::move(result)) : result;
}

std::string ReplaceCharacter(std::string_view text, std::string_view character, std::string_view replacement,
                             bool bTrim) {
  std::string result(text);
  if (character.size() == 1 && !replacement.empty())
    for (char &c : result)
      if (FoldChar(c) == FoldChar(character.front()))
        c = replacement.front();
  return bTrim ? TrimSpaces(std::move(result)) : result;
}

std::string ReplaceBracketsWithSpaces(std::string_view text, bool bTrim) {
  return ReplaceCharacter(ReplaceCharacter(text, "[", " ", bTrim), "]", " ", bTrim);
}

long NumberofTimesCharacterIsInString(std::string_view character, std::string_view text) {
  if (character.empty())
    return 0;
  return static_cast<long>(std::count(text.begin(), text.end(), character.front()));
}

long LastPositionOfCharacter(std::string_view character, std::string_view text) {
  if (NumberofTimesCharacterIsInString(character, text) == 0)
    return -1;
  return static_cast<long>(text.rfind(character.front())) + 1;
}

std::string FormatNumber(double value, std::string_view pattern) {
  return vbrt::Format(value == 0.0 ? 0.0 : value, pattern);
}

bool bRunningInIDE() {
#ifdef KOVA_OXEL_DEVELOPER_BUILD
  return true;
#else
  return false;
#endif
}

void EnabledDisableMakeWindowonTop(QWidget *window, bool bEnable) {
  if (!window)
    return;
  const bool wasVisible = window->isVisible();
  window->setWindowFlag(Qt::WindowStaysOnTopHint, bEnable);
  // Changing a window flag hides the window; it comes back where it was.
  if (wasVisible)
    window->show();
}

} // namespace oxel::modUtilities
