/*
 * Converts between day-count doubles, calendar parts and text. Two private functions,
 * DaysFromCivil and CivilFromDays, carry the calendar arithmetic on days since 1970, and
 * kUnixEpochOle shifts between that count and the date's own. SplitDate is the way from a double
 * to its parts, so the part functions, the weekday and the text forms share its rounding to whole
 * seconds and its range error. ParseDate goes the other way and checks the fields before
 * DateSerial and TimeSerial, which would roll bad values over. FormatDateTime first cuts the
 * pattern into tokens, then settles which 'm' means minutes, then writes.
 */
#include "platform/vbrt/DateTime.h"

#include "platform/vbrt/RtError.h"
#include "platform/vbrt/TextUtil.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <ctime>
#include <vector>

namespace vbrt {

using detail::IEqualsAscii;

namespace {

constexpr long kUnixEpochOle = 25569; // 1970-01-01 as a day number

// Days since 1970-01-01 of a proleptic Gregorian date (any month and day count in range).
long DaysFromCivil(long y, int m, int d) {
  // January and February count as months 10 and 11 of the year before, which puts the leap day at
  // the end of the counted year. 1970-01-01 becomes year 1969, day 306: era 4, day 135080 of the
  // era, and 584388 + 135080 - 719468 = 0.
  y -= m <= 2;
  // Division truncates towards zero, so 399 is taken off first to round negative years down; this
  // keeps yoe within 0-399.
  const long era = (y >= 0 ? y : y - 399) / 400;
  const long yoe = y - era * 400;
  const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

// The inverse of DaysFromCivil, using the same years that start in March. mp is 0 for March and 11
// for February, so the year goes up by one when the month turns out to be January or February.
void CivilFromDays(long z, int &y, int &m, int &d) {
  z += 719468;
  const long era = (z >= 0 ? z : z - 146096) / 146097;
  const long doe = z - era * 146097;
  const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

// The month must be 1-12, as it indexes the table.
int DaysInMonth(int y, int m) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (m == 2 && ((y % 4 == 0 && y % 100 != 0) || y % 400 == 0))
    return 29;
  return days[m - 1];
}

int TwoDigitYear(int y) {
  if (y >= 0 && y <= 29)
    return y + 2000;
  if (y >= 30 && y <= 99)
    return y + 1900;
  return y;
}

const char *const kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
const char *const kDayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                 "Thursday", "Friday", "Saturday"};

std::string Pad2(int v) {
  std::string s = std::to_string(v);
  return s.size() < 2 ? "0" + s : s;
}

// pos must not exceed text.size(), or the unsigned subtraction wraps round.
bool StartsWithI(std::string_view text, size_t pos, std::string_view prefix) {
  return text.size() - pos >= prefix.size() && IEqualsAscii(text.substr(pos, prefix.size()), prefix);
}

} // namespace

Date DateSerial(int year, int month, int day) {
  // The century is added before the months roll over, so DateSerial(29, 13, 1) is January 2030.
  long y = TwoDigitYear(year);
  long m0 = static_cast<long>(month) - 1;
  // Rounds the year step down for months below 1. Month 0 gives m0 = -1, a step of -(12 / 12) = -1
  // and month 12, December of the year before. Month -11 gives -(23 / 12) = -1 and month 1.
  y += m0 >= 0 ? m0 / 12 : -((11 - m0) / 12);
  int m = static_cast<int>(((m0 % 12) + 12) % 12) + 1;
  // Days are added to the first of the month, so day 0 or day 32 needs no special case. The year
  // can change here once more, which is why the range is tested on the date converted back and not
  // on y.
  long days = DaysFromCivil(y, m, 1) + (day - 1) + kUnixEpochOle;
  int cy, cm, cd;
  CivilFromDays(days - kUnixEpochOle, cy, cm, cd);
  if (cy < 100 || cy > 9999)
    Raise(5);
  return static_cast<Date>(days);
}

Date TimeSerial(int hour, int minute, int second) {
  long total = static_cast<long>(hour) * 3600 + static_cast<long>(minute) * 60 + second;
  return static_cast<Date>(total) / 86400.0;
}

bool IsCalendarDate(Date date) {
  // Day -657434 is 1/1/100; day 2958466 is 1/1/10000.
  return std::isfinite(date) && date >= -657434.0 && date < 2958466.0;
}

DateParts SplitDate(Date date) {
  if (!IsCalendarDate(date))
    Raise(5);
  double dayPart = std::trunc(date);
  // The fraction is taken without its sign because the time of day runs forwards on negative dates
  // too.
  double frac = std::fabs(date - dayPart);
  long day = static_cast<long>(dayPart);
  long seconds = std::lround(frac * 86400.0);
  // Rounding can reach a full day: 0.999999 gives 86399.91 seconds, hence 86400, which is midnight
  // of the next day. Without the carry the hour would be 24.
  if (seconds >= 86400) {
    seconds -= 86400;
    ++day;
  }
  DateParts p;
  CivilFromDays(day - kUnixEpochOle, p.year, p.month, p.day);
  p.hour = static_cast<int>(seconds / 3600);
  p.minute = static_cast<int>(seconds / 60 % 60);
  p.second = static_cast<int>(seconds % 60);
  return p;
}

Date JoinDate(const DateParts &p) {
  double day = DateSerial(p.year, p.month, p.day);
  double time = TimeSerial(p.hour, p.minute, p.second);
  // On days before day 0 the time is subtracted, to match SplitDate: 1899-12-29 06:00 is -1 - 0.25
  // = -1.25.
  return day >= 0 ? day + time : day - time;
}

int Year(Date date) {
  return SplitDate(date).year;
}
int Month(Date date) {
  return SplitDate(date).month;
}
int Day(Date date) {
  return SplitDate(date).day;
}
int Hour(Date date) {
  return SplitDate(date).hour;
}
int Minute(Date date) {
  return SplitDate(date).minute;
}
int Second(Date date) {
  return SplitDate(date).second;
}

int Weekday(Date date) {
  DateParts p = SplitDate(date);
  long days = DaysFromCivil(p.year, p.month, p.day); // 1970-01-01 was a Thursday (5)
  // The second modulo keeps days before 1970 positive. 1969-12-27 is day -5: -1 becomes 6, and the
  // result is 7, Saturday.
  return static_cast<int>(((days + 4) % 7 + 7) % 7) + 1;
}

Date Now() {
  std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  DateParts p;
  p.year = local.tm_year + 1900;
  p.month = local.tm_mon + 1;
  p.day = local.tm_mday;
  p.hour = local.tm_hour;
  p.minute = local.tm_min;
  // tm_sec can be 60 in a leap second, which would roll over into the next minute.
  p.second = std::min(local.tm_sec, 59);
  return JoinDate(p);
}

Date Today() {
  return std::trunc(Now());
}

std::string ShortDateText(Date date) {
  return FormatDateTime(date, "m/d/yyyy");
}

std::string LongTimeText(Date date) {
  return FormatDateTime(date, "h:nn:ss AM/PM");
}

std::string GeneralDateText(Date date) {
  DateParts p = SplitDate(date);
  bool hasTime = p.hour != 0 || p.minute != 0 || p.second != 0;
  // Day 0 at midnight still shows its date, so the text is never empty: 0.0 gives "12/30/1899",
  // while 0.25 gives "6:00:00 AM".
  bool hasDate = std::trunc(date) != 0.0 || !hasTime;
  if (hasDate && hasTime)
    return ShortDateText(date) + " " + LongTimeText(date);
  return hasDate ? ShortDateText(date) : LongTimeText(date);
}

// Walks the text once with the index i, collecting date and time numbers, and only then gives them
// meaning. Malformed or impossible input ends in an empty result; this function raises nothing for
// it.
std::optional<Date> ParseDate(std::string_view text) {
  // Tokens: numbers, separators and an AM/PM marker.
  size_t b = text.find_first_not_of(" \t");
  if (b == std::string_view::npos)
    return std::nullopt;
  size_t e = text.find_last_not_of(" \t");
  text = text.substr(b, e - b + 1);

  std::vector<long> dateNums, timeNums;
  std::vector<int> dateDigits;
  char dateSep = 0;
  int ampm = 0; // 1 AM, 2 PM
  size_t i = 0;
  auto readNumber = [&](long &value, int &digits) {
    value = 0;
    digits = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
      // Digits past the ninth are counted but not added, so the value cannot overflow a 32-bit
      // long.
      if (digits < 9)
        value = value * 10 + (text[i] - '0');
      ++digits;
      ++i;
    }
    return digits > 0;
  };
  // The first group: a date (numbers split by '/' or '-') or a time (split by ':').
  while (i < text.size()) {
    long value;
    int digits;
    if (!readNumber(value, digits))
      return std::nullopt;
    // The colon shows that the number just read was an hour, so a time without a date leaves
    // dateNums empty.
    if (i < text.size() && text[i] == ':') {
      timeNums.push_back(value);
      ++i;
      break;
    }
    dateNums.push_back(value);
    dateDigits.push_back(digits);
    if (i < text.size() && (text[i] == '/' || text[i] == '-')) {
      if (dateSep && text[i] != dateSep)
        return std::nullopt;
      dateSep = text[i];
      ++i;
      continue;
    }
    break;
  }
  if (!timeNums.empty() || (i < text.size() && text[i] == ' ')) {
    while (i < text.size() && text[i] == ' ')
      ++i;
    // After a date and a blank, a number can only be the hour and needs its colon; "12/15/2026 2"
    // gives no value.
    if (timeNums.empty() && i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
      long value;
      int digits;
      readNumber(value, digits);
      if (i >= text.size() || text[i] != ':')
        return std::nullopt;
      timeNums.push_back(value);
      ++i;
    }
    if (!timeNums.empty()) {
      for (;;) {
        long value;
        int digits;
        if (!readNumber(value, digits))
          return std::nullopt;
        timeNums.push_back(value);
        // Stops after the seconds. A third colon stays unread and is rejected by the end-of-text
        // test below.
        if (i < text.size() && text[i] == ':' && timeNums.size() < 3) {
          ++i;
          continue;
        }
        break;
      }
    }
    while (i < text.size() && text[i] == ' ')
      ++i;
    // The two-letter markers are tried first: "A" would also match "AM" and leave the M behind as
    // unread text.
    if (StartsWithI(text, i, "AM")) {
      ampm = 1;
      i += 2;
    } else if (StartsWithI(text, i, "PM")) {
      ampm = 2;
      i += 2;
    } else if (StartsWithI(text, i, "A")) {
      ampm = 1;
      i += 1;
    } else if (StartsWithI(text, i, "P")) {
      ampm = 2;
      i += 1;
    }
  }
  if (i != text.size())
    return std::nullopt;
  // A marker needs a time with a colon, so "5 PM" gives no value.
  if (ampm && timeNums.empty())
    return std::nullopt;

  DateParts p;
  double day = 0.0;
  if (!dateNums.empty()) {
    if (dateNums.size() < 2 || dateNums.size() > 3)
      return std::nullopt;
    long y, m, d;
    // Three or more digits in front mean the year comes first, as in 2026-12-15. "26-12-15" is
    // read as month 26 and fails the range test.
    if (dateNums.size() == 3 && dateDigits[0] >= 3) {
      y = dateNums[0];
      m = dateNums[1];
      d = dateNums[2];
    } else {
      m = dateNums[0];
      d = dateNums[1];
      y = dateNums.size() == 3 ? dateNums[2] : Year(Now());
      // The digits as written decide, not the value: 1/2/29 means 2029, but 1/2/0029 stays year 29
      // and is refused below.
      if (dateNums.size() == 3 && dateDigits[2] <= 2)
        y = TwoDigitYear(static_cast<int>(y));
    }
    // The month is tested before DaysInMonth uses it as an index. DateSerial alone would turn
    // 2/30/2026 into 3/2/2026.
    if (y < 100 || y > 9999 || m < 1 || m > 12 || d < 1 ||
        d > DaysInMonth(static_cast<int>(y), static_cast<int>(m)))
      return std::nullopt;
    day = DateSerial(static_cast<int>(y), static_cast<int>(m), static_cast<int>(d));
  }
  double time = 0.0;
  if (!timeNums.empty()) {
    if (timeNums.size() < 2)
      return std::nullopt;
    long h = timeNums[0], mi = timeNums[1], s = timeNums.size() > 2 ? timeNums[2] : 0;
    if (ampm) {
      if (h < 1 || h > 12)
        return std::nullopt;
      // 12 counts as 0 before the half day is added: 12 AM is hour 0, 12 PM is hour 12 and 2 PM is
      // hour 14.
      h = h % 12 + (ampm == 2 ? 12 : 0);
    }
    if (h > 23 || mi > 59 || s > 59)
      return std::nullopt;
    time = TimeSerial(static_cast<int>(h), static_cast<int>(mi), static_cast<int>(s));
  }
  return day >= 0 ? day + time : day - time;
}

bool IsDate(std::string_view text) {
  return ParseDate(text).has_value();
}

Date CDate(std::string_view text) {
  auto d = ParseDate(text);
  if (!d)
    Raise(13);
  return *d;
}

std::optional<Date> ParseDateLiteral(std::string_view text) {
  // The length test comes first, since front() and back() need a character, and a lone "#" would
  // match both ends.
  if (text.size() < 3 || text.front() != '#' || text.back() != '#')
    return std::nullopt;
  return ParseDate(text.substr(1, text.size() - 2));
}

std::string DateLiteral(Date date) {
  DateParts p = SplitDate(date);
  bool hasTime = p.hour != 0 || p.minute != 0 || p.second != 0;
  bool hasDate = std::trunc(date) != 0.0 || !hasTime;
  std::string out = "#";
  if (hasDate) {
    std::string y = std::to_string(p.year);
    // Year 999 becomes "0999". The four digits also make ParseDate take the year first when it
    // reads the literal back.
    out += std::string(4 - std::min<size_t>(4, y.size()), '0') + y + "-" + Pad2(p.month) + "-" + Pad2(p.day);
  }
  if (hasTime) {
    if (hasDate)
      out += ' ';
    out += Pad2(p.hour) + ":" + Pad2(p.minute) + ":" + Pad2(p.second);
  }
  return out + "#";
}

namespace {

// The named date formats with their patterns (English, United States).
struct NamedDateFormat {
  const char *name;
  const char *pattern;
};
// "General Date" is not listed because its form depends on the value. No pattern here is itself a
// name, so the recursion in FormatDateTime ends after one step.
constexpr NamedDateFormat kNamedDateFormats[] = {
    {"Short Date", "m/d/yyyy"},
    {"Long Date", "dddd, mmmm dd, yyyy"},
    {"Long Time", "h:nn:ss AM/PM"},
    {"Short Time", "hh:nn"},
};

} // namespace

bool IsNamedDateFormat(std::string_view pattern) {
  if (IEqualsAscii(pattern, "General Date"))
    return true;
  for (const auto &named : kNamedDateFormats)
    if (IEqualsAscii(pattern, named.name))
      return true;
  return false;
}

std::string FormatDateTime(Date date, std::string_view pattern) {
  if (IEqualsAscii(pattern, "General Date"))
    return GeneralDateText(date);
  for (const auto &named : kNamedDateFormats)
    if (IEqualsAscii(pattern, named.name))
      return FormatDateTime(date, named.pattern);

  const DateParts p = SplitDate(date);
  // First pass: tokens, so that 'm' can be told apart as minute (after h, before s).
  struct Token {
    char letter; // 0 for literal
    int count;
    std::string text;
  };
  std::vector<Token> tokens;
  bool twelveHour = false;
  for (size_t i = 0; i < pattern.size();) {
    char c = pattern[i];
    char l = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c == '"') {
      // An unclosed quote takes the rest of the pattern as literal text.
      size_t end = pattern.find('"', i + 1);
      if (end == std::string_view::npos)
        end = pattern.size();
      tokens.push_back({0, 0, std::string(pattern.substr(i + 1, end - i - 1))});
      i = end + 1;
    } else if (c == '\\' && i + 1 < pattern.size()) {
      tokens.push_back({0, 0, std::string(1, pattern[i + 1])});
      i += 2;
    } else if (StartsWithI(pattern, i, "AM/PM") || StartsWithI(pattern, i, "A/P")) {
      size_t len = StartsWithI(pattern, i, "AM/PM") ? 5 : 3;
      tokens.push_back({'t', 0, std::string(pattern.substr(i, len))});
      // Applies to every hour in the pattern, even one before the marker, so it must be known
      // before writing starts.
      twelveHour = true;
      i += len;
    } else if (l == 'd' || l == 'm' || l == 'y' || l == 'h' || l == 'n' || l == 's') {
      size_t j = i;
      while (j < pattern.size() && std::tolower(static_cast<unsigned char>(pattern[j])) == l)
        ++j;
      tokens.push_back({l, static_cast<int>(j - i), {}});
      i = j;
    } else {
      tokens.push_back({0, 0, std::string(1, c)});
      ++i;
    }
  }
  // Literals are skipped when looking for neighbours. In "m/d/yyyy h:mm" the first m has no letter
  // before it and d after it, so it stays the month; the second follows h and becomes 'n'. Three
  // or more letters always mean a month name.
  for (size_t k = 0; k < tokens.size(); ++k) {
    if (tokens[k].letter != 'm' || tokens[k].count > 2)
      continue;
    bool afterHour = false;
    for (size_t j = k; j-- > 0;)
      if (tokens[j].letter) {
        afterHour = tokens[j].letter == 'h';
        break;
      }
    bool beforeSecond = false;
    for (size_t j = k + 1; j < tokens.size(); ++j)
      if (tokens[j].letter) {
        beforeSecond = tokens[j].letter == 's';
        break;
      }
    if (afterHour || beforeSecond)
      tokens[k].letter = 'n';
  }

  std::string out;
  for (const Token &t : tokens) {
    switch (t.letter) {
    case 0:
      out += t.text;
      break;
    case 'd':
      if (t.count == 1)
        out += std::to_string(p.day);
      else if (t.count == 2)
        out += Pad2(p.day);
      else if (t.count == 3)
        out += std::string(kDayNames[Weekday(date) - 1]).substr(0, 3);
      else
        out += kDayNames[Weekday(date) - 1];
      break;
    case 'm':
      if (t.count == 1)
        out += std::to_string(p.month);
      else if (t.count == 2)
        out += Pad2(p.month);
      else if (t.count == 3)
        out += std::string(kMonthNames[p.month - 1]).substr(0, 3);
      else
        out += kMonthNames[p.month - 1];
      break;
    case 'y':
      if (t.count <= 2)
        out += Pad2(p.year % 100);
      else
        out += std::to_string(p.year);
      break;
    case 'h': {
      // With a marker, hours 0 and 12 are both written as 12, and 13 as 1.
      int h = twelveHour ? (p.hour % 12 == 0 ? 12 : p.hour % 12) : p.hour;
      out += t.count == 1 ? std::to_string(h) : Pad2(h);
      break;
    }
    case 'n':
      out += t.count == 1 ? std::to_string(p.minute) : Pad2(p.minute);
      break;
    case 's':
      out += t.count == 1 ? std::to_string(p.second) : Pad2(p.second);
      break;
    case 't': {
      bool pm = p.hour >= 12;
      const std::string &m = t.text;
      // The length tells AM/PM (5) from A/P (3), and the case of the first letter sets that of the
      // output.
      if (m.size() == 5) {
        bool lower = std::islower(static_cast<unsigned char>(m[0]));
        out += pm ? (lower ? "pm" : "PM") : (lower ? "am" : "AM");
      } else {
        bool lower = std::islower(static_cast<unsigned char>(m[0]));
        out += pm ? (lower ? "p" : "P") : (lower ? "a" : "A");
      }
      break;
    }
    }
  }
  return out;
}

} // namespace vbrt
