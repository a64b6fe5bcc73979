#pragma once
// Dates of the language runtime: a date is a double counting days since 1899-12-30
// (the OLE date), its fraction the time of day. The text forms are those of the English
// (United States) locale 0x0409: short date M/d/yyyy, long time h:mm:ss AM/PM.
#include <optional>
#include <string>
#include <string_view>

namespace vbrt {

using Date = double;

struct DateParts {
  int year = 1899, month = 12, day = 30;
  int hour = 0, minute = 0, second = 0;
};

// DateSerial: month and day outside their ranges roll over (month 13 is January of the
// next year, day 0 the last day of the month before); years 0-29 mean 2000-2029 and
// 30-99 mean 1930-1999. A result outside the years 100-9999 raises 5.
Date DateSerial(int year, int month, int day);
// TimeSerial: the time of day as a fraction of a day; values outside their ranges roll
// over (TimeSerial(0, 90, 0) is 1:30).
Date TimeSerial(int hour, int minute, int second);

// Splits a date into its parts, rounded to the nearest second. A negative date counts its
// days backwards but its time forwards (-1.25 is 1899-12-29 06:00). Raises 5 outside the
// years 100-9999 or for a NaN.
DateParts SplitDate(Date date);
// True for a date SplitDate reads: a number of days within the years 100-9999.
bool IsCalendarDate(Date date);
Date JoinDate(const DateParts &parts);

int Year(Date date);
int Month(Date date);
int Day(Date date);
int Hour(Date date);
int Minute(Date date);
int Second(Date date);
// 1 = Sunday ... 7 = Saturday.
int Weekday(Date date);

// The present local date and time (whole seconds), and today's date alone.
Date Now();
Date Today();

// "12/15/2026" for the short date; "2:16:05 PM" for the long time; the general date form
// is the short date, a blank and the long time, leaving out a zero time of day and, for
// day 0, the date ("12/15/2026", "2:16:05 PM", "12/15/2026 2:16:05 PM").
std::string ShortDateText(Date date);
std::string LongTimeText(Date date);
std::string GeneralDateText(Date date);

// Reads a date text: M/d/yyyy or M/d/yy (also with '-' separators; yy as in DateSerial),
// M/d (the current year), yyyy-M-d, each with an optional time h:mm[:ss] and an optional
// AM/PM, or a time alone. Surrounding blanks are
// ignored; an impossible date (2/30/2026) gives no value.
std::optional<Date> ParseDate(std::string_view text);
// IsDate / CDate of a text: CDate raises 13 when the text is not a date.
bool IsDate(std::string_view text);
Date CDate(std::string_view text);

// A date literal "#...#" as SQL and Input # write it: the text between the '#' signs is
// read with ParseDate. Gives no value for anything else.
std::optional<Date> ParseDateLiteral(std::string_view text);
// The literal form "#yyyy-mm-dd#" or "#yyyy-mm-dd hh:mm:ss#" that Write # writes.
std::string DateLiteral(Date date);

// Date patterns of Format: d dd ddd dddd m mm mmm mmmm yy yyyy h hh n nn s ss (m after h or
// before s is the minute), AM/PM am/pm A/P a/p, ':' '/' and quoted or escaped literals;
// named formats "General Date", "Short Date", "Long Date", "Long Time", "Short Time".
std::string FormatDateTime(Date date, std::string_view pattern);
bool IsNamedDateFormat(std::string_view pattern);

} // namespace vbrt
