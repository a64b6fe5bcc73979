#include "main/data/SampleText.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <regex>

namespace modDatabaseOperations {

namespace {
std::string Trim(const std::string &text) {
  std::size_t b = text.find_first_not_of(" \t");
  if (b == std::string::npos)
    return {};
  std::size_t e = text.find_last_not_of(" \t");
  return text.substr(b, e - b + 1);
}

// Days since 1970-01-01 of a civil date (proleptic Gregorian calendar).
long long DaysFromCivil(long long y, long long m, long long d) {
  y -= m <= 2;
  long long era = (y >= 0 ? y : y - 399) / 400;
  long long yoe = y - era * 400;
  long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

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

std::optional<double> ParseNumberText(const std::string &text) {
  static const std::regex number(R"([+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?)");
  std::string t = Trim(text);
  if (t.empty() || !std::regex_match(t, number))
    return std::nullopt;
  double value = std::strtod(t.c_str(), nullptr);
  if (!std::isfinite(value))
    return std::nullopt;
  return value;
}

bool IsNumericText(const std::string &text) {
  return ParseNumberText(text).has_value();
}

std::optional<double> ParseDateText(const std::string &text) {
  static const std::regex iso(R"((\d{4})-(\d{1,2})-(\d{1,2})(?:[ T](\d{1,2}):(\d{2})(?::(\d{2}))?)?)");
  static const std::regex us(
      R"((\d{1,2})/(\d{1,2})/(\d{4})(?: (\d{1,2}):(\d{2})(?::(\d{2}))?(?: ?([AaPp][Mm]))?)?)");
  std::string t = Trim(text);
  std::smatch m;
  int y, mo, d, h = 0, mi = 0, s = 0;
  if (std::regex_match(t, m, iso)) {
    y = std::stoi(m[1]);
    mo = std::stoi(m[2]);
    d = std::stoi(m[3]);
    if (m[4].matched) {
      h = std::stoi(m[4]);
      mi = std::stoi(m[5]);
      s = m[6].matched ? std::stoi(m[6]) : 0;
    }
  } else if (std::regex_match(t, m, us)) {
    mo = std::stoi(m[1]);
    d = std::stoi(m[2]);
    y = std::stoi(m[3]);
    if (m[4].matched) {
      h = std::stoi(m[4]);
      mi = std::stoi(m[5]);
      s = m[6].matched ? std::stoi(m[6]) : 0;
      if (m[7].matched) {
        if (h < 1 || h > 12)
          return std::nullopt;
        bool pm = std::toupper(static_cast<unsigned char>(m[7].str()[0])) == 'P';
        h = (h % 12) + (pm ? 12 : 0);
      }
    }
  } else {
    return std::nullopt;
  }
  if (!ValidDate(y, mo, d) || h > 23 || mi > 59 || s > 59)
    return std::nullopt;
  return static_cast<double>(DaysFromCivil(y, mo, d) - DaysFromCivil(1899, 12, 30)) +
         (h * 3600 + mi * 60 + s) / 86400.0;
}

bool IsDateText(const std::string &text) {
  return ParseDateText(text).has_value();
}

std::string DateTextOfDayNumber(double dayNumber) {
  long long days = static_cast<long long>(std::floor(dayNumber)) + DaysFromCivil(1899, 12, 30);
  // Inverse of DaysFromCivil (proleptic Gregorian calendar).
  days += 719468;
  long long era = (days >= 0 ? days : days - 146096) / 146097;
  long long doe = days - era * 146097;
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

std::string PercentText(double percent) {
  long whole = std::lround(percent);
  return whole == 0 ? std::string() : std::to_string(whole);
}

std::string GeneralNumberText(double value) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.15G", value);
  std::string text = buf;
  // Keep the exponent form short: 1E+20 rather than 1E+020 on any C library.
  std::size_t e = text.find('E');
  if (e != std::string::npos) {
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

} // namespace modDatabaseOperations
