/*
 * Tests AppendGeneralNumber, which appends a double to a string as decimal text of up to fifteen
 * significant digits. Finite values are compared with a table of worked cases, with
 * vbrt::GeneralNumber and with Python's formatter, through a helper that also expects success. NaN
 * and infinities go to the function directly, since there a refusal is the right result.
 */
#include "platform/gridconvert/NumberText.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>

#include "platform/vbrt/Format.h"
#include "tests/platform/gridconvert/GridConvertTestSupport.h"

namespace {

std::string Text(double value) {
  std::string out;
  EXPECT_TRUE(gridconvert::AppendGeneralNumber(out, value));
  return out;
}

TEST(NumberText, WorkedCasesOfTheExportFiles) {
  // The rows pin both switches of notation: 0.0001 stays plain while 1e-5 becomes 1E-05, and
  // 999999999999999 stays plain while 1e15 becomes 1E+15. Rounding to fifteen digits also turns
  // 0.1 + 0.2 into 0.3.
  const struct {
    double value;
    const char *text;
  } cases[] = {
      {-1e20, "-1E+20"},
      {1234567890123456.0, "1.23456789012346E+15"},
      {1e-5, "1E-05"},
      {1.0 / 3.0, "0.333333333333333"},
      {100.0, "100"},
      {0.0, "0"},
      {-0.0, "0"},
      {2.5, "2.5"},
      {-0.5, "-0.5"},
      {0.0001, "0.0001"},
      {999999999999999.0, "999999999999999"},
      {1e15, "1E+15"},
      {0.1 + 0.2, "0.3"},
      {9.9999999999999995, "10"},
      {1.5e-300, "1.5E-300"},
      {105, "105"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(Text(c.value), c.text) << c.text;
}

TEST(NumberText, NaNAndInfinityHaveNoText) {
  for (double v : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                   -std::numeric_limits<double>::infinity()}) {
    // Starting from a non-empty string shows that a refused value leaves earlier text untouched.
    std::string out = "x";
    EXPECT_FALSE(gridconvert::AppendGeneralNumber(out, v));
    EXPECT_EQ(out, "x");
  }
}

// The runtime's general form is built another way (decimal digit strings); both must agree on
// values of every magnitude.
TEST(NumberText, AgreesWithTheRuntimesGeneralForm) {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> mantissa(-10, 10);
  std::uniform_int_distribution<int> exponent(-30, 30);
  for (int k = 0; k < 200000; ++k) {
    // Magnitudes reach about 1E+31 with either sign, so both notations are exercised.
    const double v = mantissa(random) * std::pow(10.0, exponent(random));
    ASSERT_EQ(Text(v), vbrt::GeneralNumber(v)) << vbrt::GeneralNumber(v);
  }
}

// Python's '%.15G' is the independent oracle of the general form.
TEST(NumberText, AgreesWithPythonsFifteenDigitGeneralForm) {
  if (!gridconvert::test::HaveProgram("python3"))
    GTEST_SKIP() << "python3 is not installed";
  const double values[] = {-1e20,         1234567890123456.0,     1e-5,       1.0 / 3.0,
                           100.0,         0.00012345678901234567, 123456.789, -987654321.123456789,
                           6.02214076e23, 2.0 / 7.0 * 1e-7};
  std::string script = "import sys\nfor t in sys.argv[1:]: print('%.15G' % float.fromhex(t))\n";
  gridconvert::test::ScratchFolder folder;
  std::ofstream(folder / "oracle.py") << script;
  std::string command = "python3 " + (folder / "oracle.py").string();
  std::string expected;
  for (double v : values) {
    char hex[64];
    // Hexadecimal floating-point text is exact, so Python formats the very same double.
    std::snprintf(hex, sizeof hex, " %a", v);
    command += hex;
    expected += Text(v) + "\n";
  }
  EXPECT_EQ(gridconvert::test::Output(command), expected);
}

} // namespace
