/*
 * Checks how vbrt turns numbers into text and text into numbers. Tables pin exact results, and
 * random values are compared with the C library's printf and strtod or between vbrt's own readers,
 * which must agree with each other. The writers differ in how many digits they keep and the
 * readers in what text they accept, so one value may rightly give different results in different
 * tests. Failures are told by run-time error number: 5, 6 or 13. The generators have fixed seeds,
 * so a failing value comes up again on the next run. The tests share no data, but the locale test
 * changes the whole process and must put it back.
 */
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"

#include "tests/platform/vbrt/VbrtTestSupport.h"

#include <gtest/gtest.h>

#include "tests/support/TestHome.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <random>

namespace {

using vbrt::test::ErrorNumberOf;

using vbrt::RtError;

struct NumberText {
  double value;
  const char *text;
};

// Fifteen significant digits, with trailing zeros dropped. The plain form covers decimal exponents
// from -4 to 14, so 0.0001 and 1e14 are written out while 1e-5 and 1e15 turn scientific. Rounding
// comes before that choice: 999999999999999.9 needs sixteen digits, rounds up to 10^15 and is
// therefore written "1E+15". Negative zero loses its sign, which printf would keep.
TEST(GeneralNumberTest, DocumentedForms) {
  const NumberText cases[] = {
      {0.1 + 0.2, "0.3"},
      {1e20, "1E+20"},
      {1e-5, "1E-05"},
      {-0.5, "-0.5"},
      {36.0, "36"},
      {0.0, "0"},
      {-0.0, "0"},
      {1e15, "1E+15"},
      {1e14, "100000000000000"},
      {123456789012345678.0, "1.23456789012346E+17"},
      {0.0001, "0.0001"},
      {0.000123, "0.000123"},
      {1.0 / 3.0, "0.333333333333333"},
      {2.0 / 3.0, "0.666666666666667"},
      {-1e-300, "-1E-300"},
      {1.5e308, "1.5E+308"},
      {-2147483648.0, "-2147483648"},
      {4.1000000000000005, "4.1"},
      {999999999999999.9, "1E+15"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(vbrt::GeneralNumber(c.value), c.text) << c.value;
}

// The general form is the C library's "%.15G" (glibc is exact and writes at least two
// exponent digits); a second, independent implementation checks many random values.
TEST(GeneralNumberTest, AgreesWithCLibraryOnRandomValues) {
  std::mt19937_64 gen(12345);
  // Mantissas of both signs and exponents from -30 to 30 reach the plain form and the scientific
  // one on either side of it.
  std::uniform_real_distribution<double> mant(-10.0, 10.0);
  std::uniform_int_distribution<int> expo(-30, 30);
  char buf[64];
  for (int i = 0; i < 20000; ++i) {
    double x = mant(gen) * std::pow(10.0, expo(gen));
    std::snprintf(buf, sizeof buf, "%.15G", x);
    ASSERT_EQ(vbrt::GeneralNumber(x), buf) << x;
  }
}

// The same bounds between plain and scientific form as the general number, but as many digits as
// it takes to read the value back. The noise of a computation therefore shows: 295.4 / 50 gives
// 5.9079999999999995, where fifteen digits would give 5.908. The smallest subnormal needs just one
// digit, "5E-324".
TEST(ShortestNumberTest, DocumentedForms) {
  const NumberText cases[] = {
      {0.1 + 0.2, "0.30000000000000004"},
      {100.0 / 3.0, "33.333333333333336"},
      {491.365, "491.365"},
      {295.4 / 50, "5.9079999999999995"},
      {50.0, "50"},
      {0.0, "0"},
      {-0.5, "-0.5"},
      {1e20, "1E+20"},
      {1e-5, "1E-05"},
      {1e14, "100000000000000"},
      {1e15, "1E+15"},
      {-2147483648.0, "-2147483648"},
      {5e-324, "5E-324"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(vbrt::ShortestNumber(c.value), c.text) << c.value;
}

// Every text reads back as the value, and no shorter one does: the C library's "%.*G" with
// fewer significant digits, read back by strtod, gives another value.
TEST(ShortestNumberTest, ReadsBackExactlyAndIsShortestOnRandomValues) {
  std::mt19937_64 gen(2024);
  std::uniform_real_distribution<double> mant(-10.0, 10.0);
  std::uniform_int_distribution<int> expo(-30, 30);
  std::uniform_int_distribution<int> digits(1, 17);
  char buf[64];
  for (int i = 0; i < 20000; ++i) {
    double x = mant(gen) * std::pow(10.0, expo(gen));
    // Half the values are short decimals, as typed ones are.
    if (i % 2) {
      // A random double nearly always needs 16 or 17 digits. Rounding it to between 1 and 17
      // digits and reading it back gives values whose shortest text is short, so the other lengths
      // are tested too.
      std::snprintf(buf, sizeof buf, "%.*G", digits(gen), x);
      x = std::strtod(buf, nullptr);
    }
    const std::string text = vbrt::ShortestNumber(x);
    ASSERT_EQ(vbrt::CDbl(text), x) << text;
    // Seventeen significant digits identify any double, so 17 is the right answer if no smaller
    // count reads back. Counting upwards makes the first match the shortest.
    int shortest = 17;
    for (int d = 1; d <= 17; ++d) {
      std::snprintf(buf, sizeof buf, "%.*G", d, x);
      if (std::strtod(buf, nullptr) == x) {
        shortest = d;
        break;
      }
    }
    std::snprintf(buf, sizeof buf, "%.*G", shortest, x);
    // CDbl also has to read a text that printf wrote, so an error shared by ShortestNumber and
    // CDbl cannot hide behind their own round trip.
    ASSERT_EQ(vbrt::CDbl(buf), x);
    ASSERT_EQ(vbrt::GeneralNumber(vbrt::CDbl(text)), vbrt::GeneralNumber(x));
    // Counts the significant digits of the text. The exponent is cut off first, since its digits
    // are not part of the number, then the zeros at both ends are left out: "0.00125" yields
    // 000125, first at 3 and last at 5, so three digits. "1200" counts as two, just as "%.2G"
    // would be enough for it.
    std::string digitsOnly;
    for (char c : text.substr(0, text.find('E')))
      if (c >= '0' && c <= '9')
        digitsOnly += c;
    const size_t first = digitsOnly.find_first_not_of('0');
    const size_t last = digitsOnly.find_last_not_of('0');
    ASSERT_EQ(static_cast<int>(last - first + 1), shortest) << text << " " << x;
  }
}

// The digit count is a limit, not a width: 2.5 at seven digits stays "2.5". A carry may shorten
// the text, as 9.9999999 rounds to 10.00000 and is written "10".
TEST(SignificantNumberTest, KeepsAtMostTheGivenDigits) {
  const struct {
    double value;
    int significant;
    const char *text;
  } cases[] = {
      {440.67 / 448, 7, "0.9836384"},
      {2.5, 7, "2.5"},
      {1e-5 / 3, 7, "3.333333E-06"},
      {1234567.8, 7, "1234568"},
      {-2.0 / 3, 3, "-0.667"},
      {0.0, 7, "0"},
      {9.9999999, 7, "10"},
      {1e20 / 3, 7, "3.333333E+19"},
      {0.1 + 0.2, 17, "0.30000000000000004"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(vbrt::SignificantNumber(c.value, c.significant), c.text) << c.value;
  // The C library's %G agrees on random values (ties aside, which random values never are).
  std::mt19937_64 gen(7);
  std::uniform_real_distribution<double> mant(-10.0, 10.0);
  std::uniform_int_distribution<int> expo(-3, 12);
  char buf[64];
  for (int i = 0; i < 5000; ++i) {
    const double x = mant(gen) * std::pow(10.0, expo(gen));
    std::snprintf(buf, sizeof buf, "%.7G", x);
    // Both texts are read back and compared as numbers, because %G turns scientific from 10^7 on
    // at seven digits, and only the digits matter here, not the form.
    ASSERT_EQ(vbrt::CDbl(vbrt::SignificantNumber(x, 7)), vbrt::CDbl(buf)) << x;
  }
  // One below and one above the accepted range; the table's last row shows that 17 itself is still
  // allowed.
  for (int wrong : {0, 18})
    EXPECT_THROW(vbrt::SignificantNumber(1.5, wrong), RtError) << wrong;
}

// A computed number keeps the fewest digits, up to fifteen, that give it back to a part in
// 10^10: the noise of its last bits is not shown, the digits it holds are.
TEST(ComputedNumberTest, ShowsTheDigitsTheNumberHolds) {
  // The digit count follows from the tolerance. Ten digits of 1/3 are off by about one part in
  // 10^10, which is not close enough, so eleven are expected. 19.52159999999567 differs from
  // 19.5216 by about two parts in 10^13, so six digits do.
  const struct {
    double value;
    const char *text;
  } cases[] = {
      {0.26028750000000104, "0.2602875"},
      {19.52159999999567, "19.5216"},
      {0.123456789, "0.123456789"},
      {1.0 / 3, "0.33333333333"},
      {0.05 / 5 - 1.4e-17, "0.01"},
      {-2.5, "-2.5"},
      {0.0, "0"},
      {8.43595890410959E-05, "8.435958904E-05"},
      {1e20, "1E+20"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(vbrt::ComputedNumber(c.value), c.text) << c.value;
  EXPECT_THROW(vbrt::ComputedNumber(std::nan("")), RtError);
}

// A difference keeps the digits its two numbers hold: fifteen significant digits of the larger.
TEST(TidyDifferenceTest, RoundsAtTheFifteenthDigitOfTheLargerNumber) {
  // The place of rounding comes from the larger operand, not from the result. 500996.85 has six
  // digits before the point, so its fifteenth digit is the ninth decimal: 993.6999999999534
  // becomes 993.7, a difference of 1e-9 survives and one of 4e-10 becomes 0. Rounding the result
  // to its own fifteen digits would keep the noise.
  const struct {
    double minuend, subtrahend, expected;
    const char *shortest;
  } cases[] = {
      {500996.85, 500003.15, 993.7, "993.7"},                 // 993.6999999999534 by subtraction
      {500999.99, 500006.29, 993.7, "993.7"},                 // 993.7000000000116 by subtraction
      {4100997.5, 4100002.5, 995, "995"},                     // exact as it is
      {1073.1, 90.37, 982.73, "982.73"},                      // 982.7300000000001 by subtraction
      {0.3, 0.1, 0.2, "0.2"},                                 // 0.19999999999999998 by subtraction
      {90.37, 1073.1, -982.73, "-982.73"},                    // the sign stays
      {500000.000000001, 500000, 1e-9, "1E-09"},              // the last digit the numbers hold
      {500000.0000000004, 500000, 0, "0"},                    // below it: noise
      {1.0 / 3.0, 0, 0.333333333333333, "0.333333333333333"}, // a single number: its fifteen digits
      {7, 7, 0, "0"},
  };
  for (const auto &c : cases) {
    const double tidy = vbrt::TidyDifference(c.minuend, c.subtrahend);
    EXPECT_DOUBLE_EQ(tidy, c.expected) << c.shortest;
    // EXPECT_DOUBLE_EQ lets a few last bits pass. The shortest text does not: a double next to
    // 993.7 would need more digits, so this line demands the exact one.
    EXPECT_EQ(vbrt::ShortestNumber(tidy), c.shortest);
  }
  // A division can bring new noise into the last bits, so the quotient is tidied again before it
  // is shown.
  EXPECT_EQ(vbrt::ShortestNumber(vbrt::TidyNumber(vbrt::TidyDifference(500996.85, 500003.15) / 100)),
            "9.937");
  EXPECT_EQ(vbrt::ShortestNumber(vbrt::TidyNumber(vbrt::TidyDifference(500996.85, 500003.15) / 2)), "496.85");
  EXPECT_TRUE(std::isnan(vbrt::TidyDifference(std::nan(""), 1)));
}

// The results are compared exactly: tidying must give the very double that the fifteen-digit
// decimal reads as. Infinity comes back as it is, and so does NaN from TidyDifference, whereas
// GeneralNumber raises error 6 for both.
TEST(TidyNumberTest, RoundsToFifteenDigits) {
  EXPECT_EQ(vbrt::TidyNumber(295.4 / 50), 5.908);
  EXPECT_EQ(vbrt::TidyNumber((1073.1 - 90.37) / 2), 491.365);
  EXPECT_EQ(vbrt::TidyNumber(100.0 / 3.0), 33.3333333333333);
  EXPECT_EQ(vbrt::ShortestNumber(vbrt::TidyNumber(100.0 / 3.0)), "33.3333333333333");
  EXPECT_EQ(vbrt::TidyNumber(-0.1 - 0.2), -0.3);
  EXPECT_TRUE(std::isinf(vbrt::TidyNumber(std::numeric_limits<double>::infinity())));
}

TEST(GeneralNumberTest, WholeNumbersOfEveryWidth) {
  EXPECT_EQ(vbrt::GeneralNumber(42), "42");
  // Written as a difference because the minus sign is not part of a literal: 2147483648 alone
  // would not fit a 32-bit long.
  EXPECT_EQ(vbrt::GeneralNumber(-2147483647L - 1), "-2147483648");
  EXPECT_EQ(vbrt::GeneralNumber(static_cast<short>(-7)), "-7");
  EXPECT_EQ(vbrt::CStr(12), "12");
  EXPECT_EQ(vbrt::CStr(true), "True");
}

// A float widened to double shows digits it never held, 4.1f being about 4.0999999. Seven digits
// hide them, and the scientific form then starts at 10^7 instead of 10^15.
TEST(GeneralNumberTest, SinglePrecisionUsesSevenDigits) {
  EXPECT_EQ(vbrt::GeneralNumber(4.1f), "4.1");
  EXPECT_EQ(vbrt::GeneralNumber(1.0f / 3.0f), "0.3333333");
  EXPECT_EQ(vbrt::GeneralNumber(1e7f), "1E+07");
}

// Qt sets the process locale from the environment at start-up; an analyst with a
// decimal-comma locale must still get '.' in every number text. The test builds such a
// locale in a scratch folder (the machine may have none installed).
TEST(GeneralNumberTest, IgnoresProcessLocale) {
  const std::string folder = kova::test::MakeScratchFolder("locale");
  const std::string command = "localedef -i de_DE -f UTF-8 '" + folder + "/de_DE.UTF-8' >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0)
    GTEST_SKIP() << "localedef or the de_DE locale source is not available";
  const char *old = std::setlocale(LC_NUMERIC, nullptr);
  // Copied at once, because the next setlocale call may overwrite the string that the pointer
  // refers to.
  std::string saved = old ? old : "C";
  // glibc looks for locales in this folder, so the variable must be set before the locale is
  // chosen.
  setenv("LOCPATH", folder.c_str(), 1);
  ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr);
  // Without a real decimal comma the checks below would pass and prove nothing.
  ASSERT_STREQ(std::localeconv()->decimal_point, ",");
  EXPECT_EQ(vbrt::GeneralNumber(2.5), "2.5");
  EXPECT_EQ(vbrt::GeneralNumber(1e-5), "1E-05");
  EXPECT_EQ(vbrt::Format(2.5, "0.00"), "2.50");
  EXPECT_EQ(vbrt::Format(1234.5, "Standard"), "1,234.50");
  EXPECT_EQ(vbrt::Val("2.5"), 2.5);
  EXPECT_EQ(vbrt::CDbl("2.5"), 2.5);
  EXPECT_TRUE(vbrt::IsNumeric("2.5"));
  EXPECT_FALSE(vbrt::IsNumeric("2,5"));
  EXPECT_EQ(vbrt::Round(2.675, 2), 2.67);
  EXPECT_EQ(vbrt::Round(0.125, 2), 0.12);
  // The locale belongs to the whole process. Left in place, it would make snprintf and strtod in
  // other tests use the comma.
  std::setlocale(LC_NUMERIC, saved.c_str());
  unsetenv("LOCPATH");
}

TEST(GeneralNumberTest, NonFiniteValuesRaiseOverflow) {
  EXPECT_EQ(ErrorNumberOf([] { vbrt::GeneralNumber(std::numeric_limits<double>::infinity()); }), 6);
  EXPECT_EQ(ErrorNumberOf([] { vbrt::GeneralNumber(std::nan("")); }), 6);
}

// The blank stands where a minus sign would, and zero counts as non-negative.
TEST(StrTest, LeadingBlankForNonNegative) {
  EXPECT_EQ(vbrt::Str(5), " 5");
  EXPECT_EQ(vbrt::Str(0), " 0");
  EXPECT_EQ(vbrt::Str(-5), "-5");
  EXPECT_EQ(vbrt::Str(1.25), " 1.25");
  EXPECT_EQ(vbrt::Str(-0.5), "-0.5");
  EXPECT_EQ(vbrt::Str(1e-5), " 1E-05");
}

struct FormatCase {
  double value;
  const char *pattern;
  const char *text;
};

TEST(FormatTest, PatternsOfTheProgram) {
  // A '#' shows a digit only if there is one, but the point always stays: 1 gives "1." and 0.5
  // gives ".5". "E+" signs each exponent, "E-" only negative ones. Rounding can move the exponent:
  // 9.96 becomes 10.0 and so "1.E+1". A comma after the last digit place divides by 1000, so
  // "#,##0," turns 1234567 into "1,235". Digits fill their places from the right, around literals:
  // 5551234 in "000-0000" is "555-1234". Semicolons separate the forms for positive, negative and
  // zero values.
  const FormatCase cases[] = {
      {0.000125, "#.#E+##", "1.3E-4"},
      {0.000012345, "#.#E+##", "1.2E-5"},
      {1234.5, "#.#E+##", "1.2E+3"},
      {9.96, "#.#E+##", "1.E+1"},
      {-0.000125, "#.#E+##", "-1.3E-4"},
      {1.0, "#.#", "1."},
      {0.5, "#.#", ".5"},
      {0.456, "#.##", ".46"},
      {0.0, "###%", "%"},
      {0.456, "###%", "46%"},
      {0.4, "###", ""},
      {49.5, "###", "50"},
      {12345.0, "###", "12345"},
      {0.05, "0.0", "0.1"},
      {-1.25, "0.0", "-1.3"},
      {-0.001, "0.0", "-0.0"}, // the sign stays, as the runtime writes it
      {2.5, "0", "3"},
      {-2.5, "0", "-3"},
      {1.005, "0.00", "1.01"}, // the 15-digit decimal form is 1.005: halves go up
      {3.14159, "#####.##", "3.14"},
      {1234567.891, "#####.##", "1234567.89"},
      {1.0 / 3.0, "#####.#######", ".3333333"},
      {2.0 / 3.0, "#####.######", ".666667"},
      {12.5, "#####.#######", "12.5"},
      {1234.5, "#.#####E-###", "1.2345E3"},
      {0.00012345, "#.###E-###", "1.235E-4"},
      {123456.0, "#.#######E+##", "1.23456E+5"},
      {1234.5, "0.00E+0", "1.23E+3"},
      {0.0, "0.00E+0", "0.00E+0"},
      {-0.05, "0.00E+0", "-5.00E-2"},
      {0.000125, "0.00E+00", "1.25E-04"},
      {1.5, "0.000", "1.500"},
      {3.0, "Fixed", "3.00"},
      {-1234.567, "Fixed", "-1234.57"},
      {1234.5, "Standard", "1,234.50"},
      {1234567.0, "Standard", "1,234,567.00"},
      {0.5, "Standard", "0.50"},
      {0.125, "Percent", "12.50%"},
      {1234.567, "Currency", "$1,234.57"},
      {-1234.567, "Currency", "($1,234.57)"},
      {0.000125, "Scientific", "1.25E-04"},
      {12345.678, "SCIENTIFIC", "1.23E+04"},
      {1e20, "General Number", "1E+20"},
      {0.1 + 0.2, "general number", "0.3"},
      {42.0, "", "42"},
      {1234567.0, "#,##0", "1,234,567"},
      {1234567.0, "#,##0,", "1,235"},
      {5.0, "0.0 \"mg\"", "5.0 mg"},
      {5.0, "\\$0.00", "$5.00"},
      {-5.0, "0.0;(0.0)", "(5.0)"},
      {0.0, "0.0;(0.0);\"zero\"", "zero"},
      {5.0, "00.0", "05.0"},
      {0.25, "0.0#", "0.25"},
      {5551234.0, "000-0000", "555-1234"},
      {123.0, "0-0", "12-3"},
      {5.0, "#-#", "-5"},
      {1234.5, "\"Est \"0.0E+0", "Est 1.2E+3"},
      // The display and rounding patterns of the statistics tables.
      {12345.5, "#.######E+##", "1.23455E+4"},
      {1e8, "#.######E+##", "1.E+8"},
      {0.00005, "#.######E+##", "5.E-5"},
      {12.5, "###.######", "12.5"},
      {0.5, "0.######", "0.5"},
      {1234.56789, "#.#######E+##", "1.2345679E+3"},
      {1234.5, "#.##E+##", "1.23E+3"},
      {1234567.0, "#.#####E-###", "1.23457E6"},
      {0.0, "#.#######E+##", ".E+0"},
      {0.2, "0.0#", "0.2"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(vbrt::Format(c.value, c.pattern), c.text) << c.value << " with " << c.pattern;
}

// Patterns come from the analyst too (typed number formats): any text must give a text or
// a run-time error, never a crash.
TEST(FormatTest, AnyPatternGivesTextOrRuntimeError) {
  // Holds digit places, exponent signs, quotes, escapes, section marks and time letters, so that
  // unclosed quotes, a trailing backslash and empty sections turn up as well.
  const std::string alphabet = "0#.,%E+-e\\\";hmsdny:/ab ";
  std::mt19937 gen(99);
  std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1), len(0, 12);
  std::uniform_real_distribution<double> mant(-10.0, 10.0);
  std::uniform_int_distribution<int> expo(-20, 20);
  for (int i = 0; i < 20000; ++i) {
    std::string pattern;
    for (size_t n = len(gen); n > 0; --n)
      pattern += alphabet[pick(gen)];
    // Each seventh value is exactly zero, which the random product would practically never be, so
    // that zero sections are reached.
    double value = i % 7 == 0 ? 0.0 : mant(gen) * std::pow(10.0, expo(gen));
    try {
      std::string text = vbrt::Format(value, pattern);
      // Values stay below 10^21 and patterns have at most twelve characters, so a much longer text
      // would mean that the formatting ran away.
      EXPECT_LT(text.size(), 400u) << pattern;
    } catch (const RtError &e) {
      EXPECT_TRUE(e.Number() == 5 || e.Number() == 6) << pattern << " " << e.Number();
    }
  }
}

TEST(FormatTest, TimeOfDayPatterns) {
  // 247 s and 3725 s as fractions of a day: hours, unpadded minutes, padded seconds.
  EXPECT_EQ(vbrt::Format(247.0 / 86400.0, "h:m:ss"), "0:4:07");
  // This fraction has no exact binary form, so simply cutting off the part below a second could
  // show 4 seconds instead of 5.
  EXPECT_EQ(vbrt::Format(3725.0 / 86400.0, "h:m:ss"), "1:2:05");
  EXPECT_EQ(vbrt::Format(3725.0 / 86400.0, "h:m:s"), "1:2:5");
  EXPECT_EQ(vbrt::Format(3725.0 / 86400.0, "hh:mm:ss"), "01:02:05");
}

// A text that reads as a number is formatted as that number; another text comes back unchanged,
// without an error.
TEST(FormatTest, TextArgument) {
  EXPECT_EQ(vbrt::Format(std::string_view("0.000125"), "#.#E+##"), "1.3E-4");
  EXPECT_EQ(vbrt::Format(std::string_view("abc"), "0.00"), "abc");
}

// Reading skips blanks, tabs and line breaks even between digits and stops at the first character
// that does not fit; with nothing read the result is 0. An exponent without digits is dropped, so
// "1e" is 1. Hexadecimal texts take the sign of their width: "&HFFFF" is -1 as a 16-bit number,
// while "&H10000" needs more bits and is 65536. Too small a number becomes 0, but too large a one
// raises error 6.
TEST(ValTest, LeadingNumberOfAText) {
  const struct {
    const char *text;
    double value;
  } cases[] = {
      {"12abc", 12},      {"&H10", 16},  {"&h1f", 31}, {"&HFFFF", -1},   {"&HFFFFFFFF", -1},
      {"&H10000", 65536}, {"&O17", 15},  {"&17", 15},  {"&H", 0},        {"  1 2 3", 123},
      {"-3.5e2x", -350},  {".5", 0.5},   {"abc", 0},   {"", 0},          {"1e", 1},
      {"1d2", 100},       {"1,000", 1},  {"+7", 7},    {"--1", 0},       {"\t-4\n2", -42},
      {"1.2.3", 1.2},     {"1e-400", 0}, {"0.1", 0.1}, {"2.5E+3", 2500},
  };
  for (const auto &c : cases)
    EXPECT_EQ(vbrt::Val(c.text), c.value) << c.text;
  EXPECT_EQ(ErrorNumberOf([] { vbrt::Val("1e400"); }), 6);
}

// Unlike Val, the whole text must be a number, with blanks allowed around it but not inside. A
// true answer promises that CDbl will succeed, which is why "1e400" is refused while "1e-400",
// which reads as 0, is accepted.
TEST(IsNumericTest, OneLocaleIndependentRule) {
  const struct {
    const char *text;
    bool numeric;
  } cases[] = {
      {"1.5", true},    {" -2 ", true},  {"+3", true},     {"1e5", true},    {"1E-5", true},
      {"1d5", true},    {".5", true},    {"5.", true},     {"&H1F", true},   {"&O17", true},
      {"1e-400", true}, {"nan", false},  {"NaN", false},   {"inf", false},   {"-Infinity", false},
      {"", false},      {" ", false},    {"1,000", false}, {"1.2.3", false}, {".", false},
      {"-", false},     {"0x10", false}, {"1e400", false}, {"12abc", false}, {"1e", false},
      {"True", false},  {"&H", false},   {"&HG", false},   {"1 2", false},
  };
  for (const auto &c : cases)
    EXPECT_EQ(vbrt::IsNumeric(c.text), c.numeric) << c.text;
}

// IsNumeric, CDbl and Val read numbers by separate routes; on random texts they must agree:
// a numeric text converts, and Val reads the same number from it.
TEST(CDblTest, AgreesWithIsNumericAndVal) {
  const std::string alphabet = "0123456789.+-eEdD&Hh O";
  std::mt19937 gen(5);
  std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1), len(0, 8);
  int numeric = 0;
  for (int i = 0; i < 50000; ++i) {
    std::string text;
    for (size_t n = len(gen); n > 0; --n)
      text += alphabet[pick(gen)];
    if (vbrt::IsNumeric(text)) {
      ++numeric;
      double v = vbrt::CDbl(text);
      ASSERT_TRUE(std::isfinite(v)) << text;
      ASSERT_EQ(vbrt::Val(text), v) << text;
    } else {
      // Error 13 is for a text that is no number, 6 for one whose number is too large.
      long number = ErrorNumberOf([&] { vbrt::CDbl(text); });
      ASSERT_TRUE(number == 13 || number == 6) << text;
    }
  }
  // Guards the test itself: if few random texts were numeric, the agreement above would hardly
  // have been tried.
  EXPECT_GT(numeric, 1000);
}

// Where Val settles for 0 or for a leading part, CDbl raises: an empty text is error 13 here.
TEST(CDblTest, ConvertsOrRaises) {
  EXPECT_EQ(vbrt::CDbl(" 2.5 "), 2.5);
  EXPECT_EQ(vbrt::CDbl("1E+20"), 1e20);
  EXPECT_EQ(vbrt::CDbl("-1E-05"), -1e-5);
  EXPECT_EQ(ErrorNumberOf([] { vbrt::CDbl("abc"); }), 13);
  EXPECT_EQ(ErrorNumberOf([] { vbrt::CDbl("nan"); }), 13);
  EXPECT_EQ(ErrorNumberOf([] { vbrt::CDbl(""); }), 13);
  EXPECT_EQ(ErrorNumberOf([] { vbrt::CDbl("1e400"); }), 6);
}

TEST(CDblTest, GeneralNumberRoundTripsThroughText) {
  // Fifteen significant digits survive a write and read-back.
  std::mt19937_64 gen(7);
  std::uniform_real_distribution<double> u(-1e6, 1e6);
  for (int i = 0; i < 2000; ++i) {
    // The first trip through text cuts the random value to fifteen digits, which may change it.
    // Only the result of that trip is expected to survive a second one unchanged.
    double x = vbrt::CDbl(vbrt::GeneralNumber(u(gen)));
    EXPECT_EQ(vbrt::CDbl(vbrt::GeneralNumber(x)), x);
  }
}

// Rounding comes before the range check, so 2147483647.4 still fits. Ties go to the even
// neighbour, which keeps -32768.5 and -2147483648.5 just inside their ranges.
TEST(ConversionTest, CLngAndCIntRoundHalfToEven) {
  const struct {
    double value;
    long expected;
  } lngCases[] = {{2.5, 2},
                  {3.5, 4},
                  {-2.5, -2},
                  {-3.5, -4},
                  {0.5, 0},
                  {1.5, 2},
                  {2.4999, 2},
                  {2.5001, 3},
                  {2147483647.4, 2147483647},
                  {-2147483648.5, -2147483648L}};
  for (const auto &c : lngCases)
    EXPECT_EQ(vbrt::CLng(c.value), c.expected) << c.value;
  EXPECT_EQ(vbrt::CInt(32766.5), 32766);
  EXPECT_EQ(vbrt::CInt(-32768.5), -32768);
  EXPECT_EQ(vbrt::CInt(32767.4), 32767);
  EXPECT_EQ(vbrt::CLng(std::string_view(" 7.5 ")), 8);
}

// The same tie rule pushes 32767.5 to 32768 and 2147483647.5 to 2147483648, each one past its
// limit. NaN counts as overflow, not as a mismatch.
TEST(ConversionTest, OverflowAndMismatch) {
  EXPECT_EQ(ErrorNumberOf([] { vbrt::CInt(32767.5); }), 6);
  EXPECT_EQ(ErrorNumberOf([] { vbrt::CInt(-32769.0); }), 6);
  EXPECT_EQ(ErrorNumberOf([] { vbrt::CLng(2147483647.5); }), 6);
  EXPECT_EQ(ErrorNumberOf([] { vbrt::CLng(-2147483649.0); }), 6);
  EXPECT_EQ(ErrorNumberOf([] { vbrt::CLng(std::nan("")); }), 6);
  EXPECT_EQ(ErrorNumberOf([] { vbrt::CLng(std::string_view("x")); }), 13);
  EXPECT_EQ(ErrorNumberOf([] { vbrt::CSng(1e39); }), 6);
  EXPECT_EQ(vbrt::CSng(0.1), 0.1f);
}

// Format works on the fifteen-digit decimal and takes halves away from zero, so 1.005 at two
// decimals is "1.01" there but 1.0 here. Replacing one by the other changes results. Only values
// that are exact in binary, like 0.125, are real ties.
TEST(ConversionTest, RoundHalfToEvenOnTheBinaryValue) {
  const struct {
    double value;
    int decimals;
    double expected;
  } cases[] = {
      {2.5, 0, 2},           {3.5, 0, 4},        {-1.5, 0, -2},    {-2.5, 0, -2},
      {0.125, 2, 0.12},      {0.375, 2, 0.38},   {2.675, 2, 2.67}, // 2.675 is stored as 2.67499999...
      {1.005, 2, 1.0},       {1.2345, 3, 1.234},                   // 1.2345 is stored below the half
      {1.25, 1, 1.2},        {1.35, 1, 1.4},                       // 1.35 is stored above the half
      {123.456, 5, 123.456}, {1e300, 2, 1e300},
  };
  for (const auto &c : cases)
    EXPECT_EQ(vbrt::Round(c.value, c.decimals), c.expected) << c.value << ", " << c.decimals;
  EXPECT_EQ(ErrorNumberOf([] { vbrt::Round(1.0, -1); }), 5);
}

// The two words are matched in any case and with blanks around them; another text must be a
// number, which is true unless it is zero.
TEST(ConversionTest, CBoolOfText) {
  const struct {
    const char *text;
    bool value;
  } cases[] = {{"True", true}, {"TRUE", true}, {" true ", true}, {"False", false}, {"fALSE", false},
               {"0", false},   {"-1", true},   {"2.5", true},    {"0.0", false}};
  for (const auto &c : cases)
    EXPECT_EQ(vbrt::CBool(c.text), c.value) << c.text;
  EXPECT_EQ(ErrorNumberOf([] { vbrt::CBool("yes"); }), 13);
  EXPECT_EQ(ErrorNumberOf([] { vbrt::CBool(""); }), 13);
  EXPECT_EQ(vbrt::CStr(true), "True");
  EXPECT_EQ(vbrt::CStr(false), "False");
}

} // namespace

// A box filled with a number's general form reads back as that very number; a box the
// analyst retyped reads as its text.
TEST(NumberUnlessRetypedTest, KeepsTheHeldNumberOnlyWhileItsTextIsShown) {
  // The held number counts only while the text equals its general form. With 0.25 held,
  // "0.333333333333333" is not that form, so the text is read instead.
  struct Case {
    std::string text;
    double held;
    double expected;
  } cases[] = {
      {vbrt::GeneralNumber(1.0 / 3), 1.0 / 3, 1.0 / 3},    // 15 digits shown, all 17 kept
      {"0.333333333333333", 0.25, 0.333333333333333},      // retyped: the text counts
      {"0.5", 1.0 / 3, 0.5},                               // a different number
      {vbrt::GeneralNumber(1e20 / 3), 1e20 / 3, 1e20 / 3}, // scientific form
      {"-999", -999, -999},
  };
  for (const Case &c : cases)
    EXPECT_EQ(vbrt::NumberUnlessRetyped(c.text, c.held), c.expected) << c.text;
  // Shows why the number is held at all: fifteen digits of 1/3 read back as a different double.
  EXPECT_NE(vbrt::CDbl(vbrt::GeneralNumber(1.0 / 3)), 1.0 / 3) << "the general form alone loses digits";
  // A retyped text that is no number raises an error; it does not fall back to the held number.
  EXPECT_THROW(vbrt::NumberUnlessRetyped("abc", 1), vbrt::RtError);
}
