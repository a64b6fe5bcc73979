/*
 * Converts sample text to numbers and dates and back, and compares, trims and shortens text for
 * display. The parsers report unreadable text as an empty optional and leave raising an error to
 * the caller. Dates pass through a day number counted from 1899-12-30 with the time of day as its
 * fraction; ParseDateText and DateTextOfDayNumber both rest on DaysFromCivil for that origin. The
 * functions keep no state between calls.
 */
#include "main/data/SampleText.h"

#include "platform/vbrt/Cp1252.h"
#include "platform/vbrt/DecimalText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace modDatabaseOperations {

namespace {
// Days since 1970-01-01 of a civil date (proleptic Gregorian calendar).
long long DaysFromCivil(long long y, long long m, long long d) {
  // The year is counted from March, which puts the leap day last; January and February belong to
  // the year before.
  y -= m <= 2;
  // Division truncates toward zero, so negative years are shifted by 399 to round down: -1 falls
  // in era -1, not 0.
  long long era = (y >= 0 ? y : y - 399) / 400;
  long long yoe = y - era * 400;
  // This gives the days before the month, counted from March: April is month 1, and (153 + 2) / 5
  // = 31.
  long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

// The month is checked before it indexes the table. Century years are leap years only when
// divisible by 400: 2000 has a February 29, 1900 does not.
bool ValidDate(int y, int m, int d) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (y < 100 || y > 9999 || m < 1 || m > 12 || d < 1)
    return false;
  int limit = days[m - 1];
  if (m == 2 && ((y % 4 == 0 && y % 100 != 0) || y % 400 == 0))
    limit = 29;
  return d <= limit;
}
} // namespace

std::optional<double> ParseNumberText(std::string_view text) {
  return vbrt::DecimalNumber(text);
}

std::optional<double> ParseNumberTextReadWhole(std::string_view text) {
  const auto number = vbrt::ReadDecimal(text);
  if (!number || !number->inRange)
    return std::nullopt;
  return number->value;
}

// Text that is no number at all also gives false, so this tells an overflowing number from plain
// text.
bool IsNumberBeyondRange(std::string_view text) {
  const auto number = vbrt::ReadDecimal(text);
  return number && !std::isfinite(number->value);
}

bool IsNumericText(std::string_view text) {
  return ParseNumberText(text).has_value();
}

// "2023-03-15 12:00" gives 45000.5. Blanks and tabs around the text are ignored, but anything left
// over after the date and time makes the whole text unreadable.
std::optional<double> ParseDateText(std::string_view text) {
  // yyyy-m-d or m/d/yyyy, then optionally (blank or T) h:mm[:ss] and for the US form
  // an optional AM/PM.
  std::size_t b = text.find_first_not_of(" \t");
  if (b == std::string::npos)
    return std::nullopt;
  const std::size_t e = text.find_last_not_of(" \t") + 1;
  std::size_t i = b;
  auto number = [&](int minDigits, int maxDigits, int &out) {
    int n = 0;
    out = 0;
    while (i < e && n < maxDigits && text[i] >= '0' && text[i] <= '9') {
      out = out * 10 + (text[i] - '0');
      ++i;
      ++n;
    }
    // A further digit after the longest allowed run is a failure, so 123/ is not taken as month
    // 12.
    return n >= minDigits && !(i < e && text[i] >= '0' && text[i] <= '9');
  };
  auto expect = [&](char c) {
    if (i < e && text[i] == c) {
      ++i;
      return true;
    }
    return false;
  };
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  bool us = false;
  std::size_t dash = text.find('-', b), slash = text.find('/', b);
  // Whichever separator comes first decides the form. Text with neither goes to the US branch and
  // fails at its first slash.
  if (dash != std::string::npos && dash < e && (slash == std::string::npos || dash < slash)) {
    if (!number(4, 4, y) || !expect('-') || !number(1, 2, mo) || !expect('-') || !number(1, 2, d))
      return std::nullopt;
  } else {
    us = true;
    if (!number(1, 2, mo) || !expect('/') || !number(1, 2, d) || !expect('/') || !number(4, 4, y))
      return std::nullopt;
  }
  if (i < e) {
    if (!(expect(' ') || (!us && expect('T'))))
      return std::nullopt;
    if (!number(1, 2, h) || !expect(':') || !number(2, 2, mi))
      return std::nullopt;
    // Seconds may be missing and then stay 0, but a colon without two digits after it is refused.
    if (expect(':') && !number(2, 2, s))
      return std::nullopt;
    if (us && i < e) {
      expect(' ');
      if (e - i != 2 || std::toupper(static_cast<unsigned char>(text[i + 1])) != 'M')
        return std::nullopt;
      const char half = static_cast<char>(std::toupper(static_cast<unsigned char>(text[i])));
      if ((half != 'A' && half != 'P') || h < 1 || h > 12)
        return std::nullopt;
      // The remainder turns hour 12 into 0 before the half day is added: 12 AM is 0, 12 PM is 12
      // and 1 PM is 13.
      h = (h % 12) + (half == 'P' ? 12 : 0);
      i = e;
    }
    if (i != e)
      return std::nullopt;
  }
  if (!ValidDate(y, mo, d) || h > 23 || mi > 59 || s > 59)
    return std::nullopt;
  return static_cast<double>(DaysFromCivil(y, mo, d) - DaysFromCivil(1899, 12, 30)) +
         (h * 3600 + mi * 60 + s) / 86400.0;
}

bool IsDateText(std::string_view text) {
  return ParseDateText(text).has_value();
}

// The time of day is dropped by rounding down, so 45000.75 gives 2023-03-15.
std::string DateTextOfDayNumber(double dayNumber) {
  long long days = static_cast<long long>(std::floor(dayNumber)) + DaysFromCivil(1899, 12, 30);
  // Inverse of DaysFromCivil (proleptic Gregorian calendar).
  days += 719468;
  long long era = (days >= 0 ? days : days - 146096) / 146097;
  long long doe = days - era * 146097;
  // The corrections take out leap days before dividing by 365. For day 1460, the leap day closing
  // the first four years, 1459 / 365 gives year 3; uncorrected it would give 4.
  long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  long long y = yoe + era * 400;
  long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  long long mp = (5 * doy + 2) / 153;
  long long d = doy - (153 * mp + 2) / 5 + 1;
  long long m = mp < 10 ? mp + 3 : mp - 9;
  if (m <= 2)
    ++y;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04lld-%02lld-%02lld", y, m, d);
  return buf;
}

// The result is at least 1: 10 steps give 0.5, which rounds to 0 and is raised to 1, while 50 give
// 2.5 and so 2.
long ProgressInterval(double steps) {
  // The product is formed in double and rounded in the default mode, to nearest with halves to even.
  return std::max(1L, static_cast<long>(std::nearbyint(steps * 0.05)));
}

// Anything that rounds to zero shows as empty text: 0.4 gives nothing, 0.5 gives 1.
std::string PercentText(double percent) {
  long whole = std::lround(percent);
  return whole == 0 ? std::string() : std::to_string(whole);
}

std::string GeneralNumberText(double value) {
  // std::to_chars ignores the process locale: a comma locale must not turn 0.25 into "0,25".
  char buf[40];
  std::string text(buf, std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15).ptr);
  for (char &c : text)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // Keep the exponent form short: 1E+20 rather than 1E+020 on any C library.
  std::size_t e = text.find('E');
  if (e != std::string::npos) {
    // Skips the E and the sign, then strips leading zeros but keeps the last digit: 1E-05 becomes
    // 1E-5.
    std::size_t digits = e + 2;
    while (digits + 1 < text.size() && text[digits] == '0')
      text.erase(digits, 1);
  }
  return text;
}

bool TextsEqualNoCase(const std::string &a, const std::string &b) {
  if (a.size() != b.size())
    return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// The result is a view into the caller's text and must not outlive it. Line breaks are not
// trimmed.
std::string_view WithoutSurroundingBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos)
    return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The limit counts bytes, and the dots come on top of it: abcdef with limit 4 gives abcd... A
// multi-byte character that would not fit is left out whole.
std::string Excerpt(std::string_view text, std::size_t limit) {
  std::string out;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t length = vbrt::Utf8CharacterLength(text, at);
    // An invalid byte has length 0; stepping by 1 keeps the loop moving, and one question mark
    // replaces it.
    const std::size_t step = length == 0 ? 1 : length;
    if (out.size() + (length == 0 ? 1 : length) > limit)
      return out + "...";
    const auto lead = static_cast<unsigned char>(text[at]);
    if (length == 0 || lead < 32 || lead == 127)
      out += '?';
    else
      out.append(text.substr(at, length));
    at += step;
  }
  return out;
}

// Tabs and line breaks count as unreadable, being below 32; empty text is readable.
bool IsReadableText(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = vbrt::Utf8CharacterLength(text, at);
    const auto lead = static_cast<unsigned char>(text[at]);
    if (length == 0 || lead < 32 || lead == 127)
      return false;
    at += length;
  }
  return true;
}

} // namespace modDatabaseOperations
