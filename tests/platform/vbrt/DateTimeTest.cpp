/*
 * Checks dates held as OLE day numbers, where the whole part counts days from 12/30/1899 and the
 * fraction is the time of day. Values are built with DateSerial and TimeSerial, split and joined
 * again, written as text and parsed back, so many checks are round trips between these functions.
 * Expected day numbers come from a fixed table, which keeps the conversions from being tested only
 * against each other.
 */
#include "platform/vbrt/DateTime.h"
#include "platform/vbrt/Format.h"
#include "tests/platform/vbrt/VbrtTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

using vbrt::test::ErrorNumberOf;

// Day numbers and weekdays computed independently (Python's proleptic Gregorian
// calendar: days since 1899-12-30; weekday 1 = Sunday).
struct DayCase {
  int y, m, d;
  double serial;
  int weekday;
};
// The rows cover both ends of the calendar, the days on either side of day 0, a leap day, and
// 3/1/1900, which is day 61 because 1900 had no February 29.
const DayCase kDays[] = {
    {1899, 12, 30, 0, 7},     {1900, 1, 1, 2, 2},      {1900, 3, 1, 61, 5},        {2000, 1, 1, 36526, 7},
    {2026, 12, 15, 46371, 3}, {100, 1, 1, -657434, 6}, {9999, 12, 31, 2958465, 6}, {1899, 12, 29, -1, 6},
    {1800, 6, 15, -36357, 1}, {2024, 2, 29, 45351, 5},
};

TEST(DateTimeTest, DateSerialGivesOleDayNumbers) {
  for (const auto &c : kDays) {
    double serial = vbrt::DateSerial(c.y, c.m, c.d);
    EXPECT_EQ(serial, c.serial) << c.y << "-" << c.m << "-" << c.d;
    EXPECT_EQ(vbrt::Year(serial), c.y);
    EXPECT_EQ(vbrt::Month(serial), c.m);
    EXPECT_EQ(vbrt::Day(serial), c.d);
    EXPECT_EQ(vbrt::Weekday(serial), c.weekday);
  }
}

TEST(DateTimeTest, DateSerialRollsOverAndMapsTwoDigitYears) {
  EXPECT_EQ(vbrt::DateSerial(2026, 13, 1), vbrt::DateSerial(2027, 1, 1));
  EXPECT_EQ(vbrt::DateSerial(2026, 0, 1), vbrt::DateSerial(2025, 12, 1));
  // Month 0 is December of the year before, so -12 is December 2024 and -13 is November 2024. Day
  // 0 in the next line is likewise the last day of the month before.
  EXPECT_EQ(vbrt::DateSerial(2026, -13, 1), vbrt::DateSerial(2024, 11, 1));
  EXPECT_EQ(vbrt::DateSerial(2026, 3, 0), vbrt::DateSerial(2026, 2, 28));
  EXPECT_EQ(vbrt::DateSerial(2024, 2, 30), vbrt::DateSerial(2024, 3, 1));
  // Two-digit years up to 29 belong to the 2000s and those from 30 on to the 1900s; these two
  // lines stand on either side of that border.
  EXPECT_EQ(vbrt::DateSerial(29, 1, 1), vbrt::DateSerial(2029, 1, 1));
  EXPECT_EQ(vbrt::DateSerial(30, 1, 1), vbrt::DateSerial(1930, 1, 1));
  EXPECT_EQ(ErrorNumberOf([] { vbrt::DateSerial(10000, 1, 1); }), 5);
  // Day 0 rolls back to the last day of year 99, which is before the calendar begins.
  EXPECT_EQ(ErrorNumberOf([] { vbrt::DateSerial(100, 1, 0); }), 5);
}

TEST(DateTimeTest, TimesAndNegativeDates) {
  EXPECT_EQ(vbrt::TimeSerial(6, 0, 0), 0.25);
  EXPECT_EQ(vbrt::TimeSerial(0, 90, 0), vbrt::TimeSerial(1, 30, 0));
  // -1.25 is 1899-12-29 at 06:00: the days count back, the time forward.
  vbrt::DateParts p = vbrt::SplitDate(-1.25);
  EXPECT_EQ(p.year, 1899);
  EXPECT_EQ(p.month, 12);
  EXPECT_EQ(p.day, 29);
  EXPECT_EQ(p.hour, 6);
  // Below 0 the time has to be subtracted from the day: -1 - 0.25. Adding it would give -0.75,
  // which is another day.
  EXPECT_EQ(vbrt::JoinDate(p), -1.25);
  // Rounding to the second carries into the next day.
  double almost = vbrt::DateSerial(2026, 12, 31) + 86399.6 / 86400.0;
  EXPECT_EQ(vbrt::ShortDateText(almost), "1/1/2027");
  // NaN has no day to split and raises 5.
  EXPECT_EQ(ErrorNumberOf([] { vbrt::SplitDate(std::nan("")); }), 5);
}

// The calendar runs from 1/1/100 (day -657434) to 12/31/9999 (day 2958465, the last before day
// 2958466 = 1/1/10000; both days from Python's calendar); a date is readable exactly when it says so.
TEST(DateTimeTest, CalendarDatesAreThoseThatSplit) {
  const struct {
    double day;
    bool calendar;
  } cases[] = {{-657434, true},     {2958465.99, true},   {0, true},
               {-657434.01, false}, {2958466, false},     {2.730253938169061e29, false},
               {-1e300, false},     {std::nan(""), false}, {INFINITY, false}};
  for (const auto &c : cases) {
    EXPECT_EQ(vbrt::IsCalendarDate(c.day), c.calendar) << c.day;
    // IsCalendarDate and SplitDate must agree on each value; ErrorNumberOf gives 0 when nothing is
    // raised.
    EXPECT_EQ(ErrorNumberOf([&] { vbrt::SplitDate(c.day); }), c.calendar ? 0 : 5) << c.day;
  }
}

TEST(DateTimeTest, TextForms) {
  double day = vbrt::DateSerial(2026, 12, 15);
  double stamp = day + vbrt::TimeSerial(14, 16, 5);
  EXPECT_EQ(vbrt::ShortDateText(day), "12/15/2026");
  EXPECT_EQ(vbrt::ShortDateText(vbrt::DateSerial(2027, 1, 5)), "1/5/2027");
  EXPECT_EQ(vbrt::LongTimeText(stamp), "2:16:05 PM");
  EXPECT_EQ(vbrt::LongTimeText(vbrt::TimeSerial(0, 5, 0)), "12:05:00 AM");
  EXPECT_EQ(vbrt::LongTimeText(vbrt::TimeSerial(12, 0, 0)), "12:00:00 PM");
  // The general form leaves out a part that is empty: midnight shows the date alone, and a time on
  // day 0 shows the time alone. The value 0 lacks both and shows its date.
  EXPECT_EQ(vbrt::GeneralDateText(stamp), "12/15/2026 2:16:05 PM");
  EXPECT_EQ(vbrt::GeneralDateText(day), "12/15/2026");
  EXPECT_EQ(vbrt::GeneralDateText(vbrt::TimeSerial(9, 3, 0)), "9:03:00 AM");
  EXPECT_EQ(vbrt::GeneralDateText(0), "12/30/1899");
  EXPECT_EQ(vbrt::DateLiteral(day), "#2026-12-15#");
  EXPECT_EQ(vbrt::DateLiteral(stamp), "#2026-12-15 14:16:05#");

  // In a pattern nn is always minutes, while mm is the month unless it follows an hour: "dd/mm/yy"
  // gives 12 in the middle, "h:mm" gives 16. Hours run to 23 unless the pattern has an a/p mark.
  const struct {
    const char *pattern;
    const char *text;
  } cases[] = {
      {"Short Date", "12/15/2026"},
      {"General Date", "12/15/2026 2:16:05 PM"},
      {"Long Time", "2:16:05 PM"},
      {"Short Time", "14:16"},
      {"Long Date", "Tuesday, December 15, 2026"},
      {"yyyy-mm-dd hh:nn:ss", "2026-12-15 14:16:05"},
      {"dd/mm/yy", "15/12/26"},
      {"mmm d", "Dec 15"},
      {"h:mm", "14:16"},
      {"h:m:s a/p", "2:16:5 p"},
      {"ddd \"at\" h", "Tue at 14"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(vbrt::Format(stamp, c.pattern), c.text) << c.pattern;
}

TEST(DateTimeTest, ParsesDateTexts) {
  double day = vbrt::DateSerial(2026, 12, 15);
  const struct {
    const char *text;
    double value;
  } good[] = {
      {"12/15/2026", day},
      {" 12/15/2026 ", day},
      {"12-15-2026", day},
      {"2026-12-15", day},
      {"12/15/26", day},
      {"1/5/1930", vbrt::DateSerial(1930, 1, 5)},
      {"12/15/2026 2:16:05 PM", day + vbrt::TimeSerial(14, 16, 5)},
      {"12/15/2026 14:16", day + vbrt::TimeSerial(14, 16, 0)},
      {"2026-12-15 14:16:05", day + vbrt::TimeSerial(14, 16, 5)},
      {"12:00 AM", 0.0},
      {"12:30:00 PM", vbrt::TimeSerial(12, 30, 0)},
      {"2/29/2024", vbrt::DateSerial(2024, 2, 29)},
  };
  for (const auto &c : good) {
    auto parsed = vbrt::ParseDate(c.text);
    ASSERT_TRUE(parsed.has_value()) << c.text;
    EXPECT_EQ(*parsed, c.value) << c.text;
  }
  // These are close to valid: February 29 in a common year, hour 25, 13:00 with PM, 61 minutes,
  // two different separators in one date, and a plain number.
  for (const char *bad : {"", "abc", "2/30/2026", "13/1/2026", "2/29/2025", "12/15/2026 25:00",
                          "12/15/2026 13:00 PM", "1.5", "12/15/2026x", "12/15-2026", "10:61"}) {
    EXPECT_FALSE(vbrt::IsDate(bad)) << bad;
  }
  EXPECT_EQ(ErrorNumberOf([] { vbrt::CDate("nonsense"); }), 13);
  // The short date text reads back to the same day.
  for (const auto &c : kDays) {
    if (c.y >= 100) {
      // The row of year 100 shows that its text is not taken for a two-digit year.
      EXPECT_EQ(vbrt::CDate(vbrt::ShortDateText(c.serial)), c.serial);
    }
  }
}

// Random texts: a text that reads as a date gives a day whose short date text reads back
// to the same day; nothing crashes.
TEST(DateTimeTest, RandomTextsReadConsistently) {
  // Digits, separators and the letters of AM and PM are the whole alphabet, so that enough of the
  // random texts turn out to be dates.
  const std::string alphabet = "0123456789/-: APMapm";
  // The fixed seed gives the same texts on each run with a given standard library, so a failure
  // can be repeated.
  std::mt19937 gen(11);
  std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1), len(0, 14);
  int dates = 0;
  for (int i = 0; i < 50000; ++i) {
    std::string text;
    for (size_t n = len(gen); n > 0; --n)
      text += alphabet[pick(gen)];
    auto parsed = vbrt::ParseDate(text);
    if (!parsed)
      continue;
    ++dates;
    // Cutting towards 0 removes the time on both sides of day 0: -1.25 becomes -1, where rounding
    // down would give the day before.
    double day = std::trunc(*parsed);
    ASSERT_EQ(vbrt::CDate(vbrt::ShortDateText(day)), day) << text;
  }
  // Without this the test would also pass if ParseDate refused everything.
  EXPECT_GT(dates, 100);
}

TEST(DateTimeTest, DateLiterals) {
  EXPECT_EQ(vbrt::ParseDateLiteral("#12/15/2026#").value(), vbrt::DateSerial(2026, 12, 15));
  EXPECT_EQ(vbrt::ParseDateLiteral("#2026-12-15 14:16:05#").value(),
            vbrt::DateSerial(2026, 12, 15) + vbrt::TimeSerial(14, 16, 5));
  // A literal needs its # marks, and what stands between them must itself read as a date.
  EXPECT_FALSE(vbrt::ParseDateLiteral("12/15/2026").has_value());
  EXPECT_FALSE(vbrt::ParseDateLiteral("#TRUE#").has_value());
  EXPECT_FALSE(vbrt::ParseDateLiteral("##").has_value());
}

TEST(DateTimeTest, NowIsTodayAtWholeSeconds) {
  double now = vbrt::Now();
  double today = vbrt::Today();
  EXPECT_GE(now, today);
  EXPECT_LT(now - today, 1.0);
  double seconds = (now - today) * 86400.0;
  // A double near today's day number is exact to less than a millionth of a second, so 1e-4 allows
  // for that rounding but not for a fraction of a second.
  EXPECT_NEAR(seconds, std::round(seconds), 1e-4);
  EXPECT_GT(today, vbrt::DateSerial(2020, 1, 1));
}

} // namespace
