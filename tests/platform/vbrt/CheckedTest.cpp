/*
 * Pins down the error numbers and rounding rules of Visual Basic arithmetic and arrays as vbrt
 * reproduces them. Statements expected to fail are passed as lambdas to ErrorNumberOf, which gives
 * the number of the error raised; results in range are compared directly. The array tests follow
 * one object through growing, shrinking and erasing, so their steps depend on order.
 */
#include "platform/vbrt/Checked.h"
#include "platform/vbrt/Array.h"
#include "tests/platform/vbrt/VbrtTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace {

using vbrt::test::ErrorNumberOf;

// The numbers are Visual Basic's: 5 for an invalid argument, 6 for overflow, 11 for division by
// zero and 91 for an object that is not set. 0 / 0 is the odd one, giving 6 where any other number
// over 0 gives 11.
TEST(CheckedTest, ErrorNumbersOfArithmetic) {
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    const char *what;
    std::function<void()> statement;
    long number;
  } cases[] = {
      {"1 / 0", [] { vbrt::Div(1, 0); }, 11},
      {"-1 / 0", [] { vbrt::Div(-1, 0); }, 11},
      {"0 / 0", [] { vbrt::Div(0, 0); }, 6},
      {"1e308 / 1e-308", [] { vbrt::Div(1e308, 1e-308); }, 6},
      {"1e308 * 10", [] { vbrt::Mul(1e308, 10); }, 6},
      {"1e308 + 1e308", [] { vbrt::Add(1e308, 1e308); }, 6},
      {"-1e308 - 1e308", [] { vbrt::Sub(-1e308, 1e308); }, 6},
      {"inf + 1", [inf] { vbrt::Add(inf, 1); }, 6},
      {"Exp(710)", [] { vbrt::Exp(710); }, 6},
      {"Log(0)", [] { vbrt::Log(0); }, 5},
      {"Log(-1)", [] { vbrt::Log(-1); }, 5},
      {"Sqr(-1)", [] { vbrt::Sqr(-1); }, 5},
      {"(-8) ^ 0.5", [] { vbrt::Pow(-8, 0.5); }, 5},
      {"0 ^ -1", [] { vbrt::Pow(0, -1); }, 5},
      {"10 ^ 400", [] { vbrt::Pow(10, 400); }, 6},
      {"5 \\ 0", [] { vbrt::IntDiv(5, 0); }, 11},
      {"5 Mod 0.4", [] { vbrt::Mod(5, 0.4); }, 11}, // 0.4 rounds to 0
      {"MaxLong + 1", [] { vbrt::AddLng(2147483647, 1); }, 6},
      {"MinLong - 1", [] { vbrt::SubLng(-2147483647 - 1, 1); }, 6},
      {"65536 * 65536", [] { vbrt::MulLng(65536, 65536); }, 6},
      {"MinLong \\ -1", [] { vbrt::IntDiv(-2147483648.0, -1); }, 6},
      {"Nothing",
       [] {
         std::shared_ptr<int> p;
         vbrt::RequireObject(p);
       },
       91},
  };
  for (const auto &c : cases)
    EXPECT_EQ(ErrorNumberOf(c.statement), c.number) << c.what;
}

TEST(CheckedTest, ValuesInRange) {
  EXPECT_EQ(vbrt::Div(1, 4), 0.25);
  EXPECT_EQ(vbrt::Pow(-2, 3), -8);
  EXPECT_EQ(vbrt::Pow(0, 0), 1);
  EXPECT_DOUBLE_EQ(vbrt::Log(std::exp(2.0)), 2.0);
  EXPECT_EQ(vbrt::Sqr(0), 0);
  // Operands are rounded half to even before \ and Mod; Mod keeps the dividend's sign.
  EXPECT_EQ(vbrt::IntDiv(7.5, 2), 4); // 8 \ 2
  // The quotient -3.5 is cut towards 0; rounding down would give -4.
  EXPECT_EQ(vbrt::IntDiv(-7, 2), -3);
  // A remainder that took the divisor's sign would be 2 here.
  EXPECT_EQ(vbrt::Mod(-7, 3), -1);
  // 10.5 lies halfway and goes to the even 10; rounding it up to 11 would leave 2.
  EXPECT_EQ(vbrt::Mod(10.5, 3), 1); // 10 Mod 3
  // The product is exactly the lowest Long, so it must pass. It is written as a subtraction
  // because 2147483648 does not fit an int literal.
  EXPECT_EQ(vbrt::MulLng(-65536, 32768), -2147483647 - 1);
}

TEST(ArrayTest, UnallocatedArrayRaisesNine) {
  vbrt::Array<double> a;
  EXPECT_FALSE(a.IsAllocated());
  EXPECT_EQ(ErrorNumberOf([&] { a.UBound(); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { a.LBound(); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { a(0); }), 9);
  // Unlike the bounds, the count of an array without storage is an answer and not an error.
  EXPECT_EQ(a.Count(), 0);
  a.ReDim(1, 3);
  EXPECT_EQ(a.LBound(), 1);
  EXPECT_EQ(a.UBound(), 3);
  EXPECT_EQ(ErrorNumberOf([&] { a(0); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { a(4); }), 9);
  // Erase takes the array back to its unallocated state, so asking for a bound raises 9 again.
  a.Erase();
  EXPECT_EQ(ErrorNumberOf([&] { a.UBound(); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { a.ReDim(3, 1); }), 9);
}

TEST(ArrayTest, ReDimPreserveKeepsAndReDimClears) {
  vbrt::Array<int> a(1, 2);
  a(1) = 10;
  a(2) = 20;
  // The argument is the new upper bound; the lower one stays 1, and the added elements 3 and 4
  // start at 0.
  a.ReDimPreserve(4);
  EXPECT_EQ(a(1), 10);
  EXPECT_EQ(a(2), 20);
  EXPECT_EQ(a(4), 0);
  a.ReDimPreserve(1);
  EXPECT_EQ(a.UBound(), 1);
  EXPECT_EQ(a(1), 10);
  // ReDim clears even when the bounds do not change.
  a.ReDim(1, 1);
  EXPECT_EQ(a(1), 0);
}

TEST(ArrayTest, AtGrowsOnDemand) {
  vbrt::Array<int> list;
  for (int i = 0; i < 1000; ++i)
    list.At(i) = i * i;
  EXPECT_EQ(list.LBound(), 0);
  EXPECT_EQ(list.UBound(), 999);
  EXPECT_EQ(list(999), 998001);
  EXPECT_EQ(list(10), 100);
  // Writing far past the end also creates the elements between, 1000 to 1999, as zeros.
  list.At(2000) = 1;
  EXPECT_EQ(list(1500), 0);
  // Growth goes upwards only: an index below the lower bound still raises 9.
  vbrt::Array<int> one(1, 1);
  EXPECT_EQ(ErrorNumberOf([&] { one.At(0); }), 9);
}

TEST(ArrayTest, TwoDimensionsPreserveTheLastOnly) {
  vbrt::Array2<int> g(1, 2, 1, 2);
  g(1, 1) = 11;
  g(2, 1) = 21;
  g(1, 2) = 12;
  g(2, 2) = 22;
  // The argument is the new upper bound of the second dimension. Each element must keep its row
  // and column, so all four old values are checked.
  g.ReDimPreserve(3);
  EXPECT_EQ(g.UBound(2), 3);
  EXPECT_EQ(g(1, 1), 11);
  EXPECT_EQ(g(2, 1), 21);
  EXPECT_EQ(g(1, 2), 12);
  EXPECT_EQ(g(2, 2), 22);
  EXPECT_EQ(g(2, 3), 0);
  // The first dimension still ends at 2, and the next line asks for the bound of a third dimension
  // that the array does not have.
  EXPECT_EQ(ErrorNumberOf([&] { g(3, 1); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { g.UBound(3); }), 9);
  vbrt::Array2<int> empty;
  EXPECT_EQ(ErrorNumberOf([&] { empty.UBound(1); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { empty.ReDimPreserve(2); }), 9);
}

} // namespace
