#include "platform/vbrt/Variant.h"
#include "platform/vbrt/DateTime.h"
#include "tests/platform/vbrt/VbrtTestSupport.h"

#include <gtest/gtest.h>

namespace {

using vbrt::CompareMethod;
using vbrt::Variant;
using vbrt::test::ErrorNumberOf;

TEST(VariantTest, ComparisonRules) {
  const struct {
    Variant a, b;
    int expected;
    const char *why;
  } cases[] = {
      {Variant(), Variant(), 0, "Empty = Empty"},
      {Variant(), Variant(0), 0, "Empty is 0 against a number"},
      {Variant(), Variant(-1.5), 1, "Empty is 0 against a number"},
      {Variant(), Variant(""), 0, "Empty is \"\" against a text"},
      {Variant(), Variant("a"), -1, "Empty is \"\" against a text"},
      {Variant(2), Variant(2.0), 0, "Long and Double compare as numbers"},
      {Variant(true), Variant(-1), 0, "True is -1"},
      {Variant(false), Variant(0.0), 0, "False is 0"},
      {Variant(10), Variant("9"), -1, "a number is below any text"},
      {Variant("9"), Variant(10), 1, "a number is below any text"},
      {Variant(1e20), Variant(""), -1, "a number is below any text"},
      {Variant("10"), Variant("9"), -1, "texts compare as texts"},
      {Variant("B"), Variant("a"), -1, "binary: capitals first"},
      {Variant::FromDate(45000), Variant(45000), 0, "a date is its day number"},
      {Variant::FromDate(45000.5), Variant(45000), 1, "a date is its day number"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(vbrt::Compare(c.a, c.b).value(), c.expected) << c.why;
  EXPECT_EQ(vbrt::Compare(Variant("B"), Variant("a"), CompareMethod::Text).value(), 1);
  EXPECT_EQ(vbrt::Compare(Variant("ABC"), Variant("abc"), CompareMethod::Text).value(), 0);
}

TEST(VariantTest, NullPropagatesAndRaises94) {
  Variant n = Variant::Null();
  EXPECT_FALSE(vbrt::Compare(n, Variant(1)).has_value());
  EXPECT_FALSE(vbrt::Compare(n, n).has_value());
  EXPECT_FALSE(vbrt::IsEqual(n, n));
  EXPECT_FALSE(n.IsNumeric());
  EXPECT_EQ(ErrorNumberOf([&] { n.ToDouble(); }), 94);
  EXPECT_EQ(ErrorNumberOf([&] { n.ToString(); }), 94);
  EXPECT_EQ(ErrorNumberOf([&] { n.ToBool(); }), 94);
  EXPECT_EQ(ErrorNumberOf([&] { n.ToLong(); }), 94);
}

TEST(VariantTest, Conversions) {
  EXPECT_EQ(Variant(0.1 + 0.2).ToString(), "0.3");
  EXPECT_EQ(Variant(true).ToString(), "True");
  EXPECT_EQ(Variant(7).ToString(), "7");
  EXPECT_EQ(Variant().ToString(), "");
  EXPECT_EQ(Variant().ToDouble(), 0.0);
  EXPECT_EQ(Variant::FromDate(vbrt::DateSerial(2026, 12, 15)).ToString(), "12/15/2026");
  EXPECT_EQ(Variant(" 2.5 ").ToDouble(), 2.5);
  EXPECT_EQ(Variant("2.5").ToLong(), 2);
  EXPECT_EQ(Variant("3.5").ToLong(), 4);
  EXPECT_EQ(Variant("12/15/2026").ToDate(), vbrt::DateSerial(2026, 12, 15));
  EXPECT_TRUE(Variant("false").IsNumeric() == false);
  EXPECT_FALSE(Variant("false").ToBool());
  EXPECT_TRUE(Variant("TRUE").ToBool());
  EXPECT_EQ(ErrorNumberOf([] { Variant("abc").ToDouble(); }), 13);
  EXPECT_EQ(ErrorNumberOf([] { Variant("12/15/2026").ToDouble(); }), 13); // a date text is no number
  EXPECT_EQ(ErrorNumberOf([] { Variant("abc").ToBool(); }), 13);
  EXPECT_EQ(ErrorNumberOf([] { Variant("1e10").ToLong(); }), 6);
  EXPECT_EQ(ErrorNumberOf([] { Variant(std::numeric_limits<double>::quiet_NaN()); }), 6);
  EXPECT_TRUE(Variant(5L).SameAs(Variant(5)));
  EXPECT_EQ(ErrorNumberOf([] { Variant(4294967296L); }), 6);
  EXPECT_TRUE(Variant(1).SameAs(Variant(1)));
  EXPECT_FALSE(Variant(1).SameAs(Variant(1.0)));
}

} // namespace
