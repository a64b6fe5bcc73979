// A text value read as a number, as a field of an outside database hands it over: decimal only.
#include "platform/dao/Value.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/vbrt/RtError.h"

namespace {

long MismatchOf(const std::string &text) {
  try {
    dao::Value(text).AsDouble();
  } catch (const vbrt::RtError &error) {
    return error.Number();
  }
  return 0;
}

TEST(ValueText, ADecimalTextReadsAsItsNumber) {
  const struct {
    const char *text;
    double value;
  } cases[] = {{"12.5", 12.5}, {" -2 ", -2}, {"+3", 3}, {"1E+20", 1e20}, {".5", 0.5}, {"1e-400", 0}};
  for (const auto &c : cases) {
    EXPECT_EQ(dao::Value(std::string(c.text)).AsDouble(), c.value) << c.text;
    EXPECT_EQ(dao::Value(std::string(c.text)).AsBool(), c.value != 0) << c.text;
  }
  EXPECT_TRUE(dao::Value(std::string(" true")).AsBool());
  EXPECT_FALSE(dao::Value(std::string("False ")).AsBool());
}

// What the language reads as 16, 15 or 10, two signs, separators and words are no numbers.
TEST(ValueText, AnyOtherTextIsATypeMismatch) {
  for (const char *text : {"&H10", "&O17", "1d1", "+-1", "-+1", "1,000", "1e400", "inf", "nan", "", " ", "x"})
    EXPECT_EQ(MismatchOf(text), 13) << text;
}

} // namespace

// The exact text of a row of values tells rows apart exactly when a value differs: texts that
// run into each other, a number against its text, 0.1 + 0.2 against 0.3 and Null against an
// empty text all give other texts.
TEST(ValueExactText, RowsOfOtherValuesGiveOtherTexts) {
  const auto textOf = [](const std::vector<dao::Value> &row) {
    std::string text;
    for (const dao::Value &value : row)
      dao::AppendExactText(text, value);
    return text;
  };
  // A text that holds what follows a text's end: the separator and the mark of a text.
  const std::string runOn = std::string("x;") + static_cast<char>('0' + static_cast<int>(dao::Value("").kind())) + "y";
  const struct {
    std::vector<dao::Value> a, b;
  } pairs[] = {
      {{dao::Value("ab"), dao::Value("c")}, {dao::Value("a"), dao::Value("bc")}},
      {{dao::Value(runOn)}, {dao::Value("x"), dao::Value("y")}},
      {{dao::Value(7L)}, {dao::Value("7")}},
      {{dao::Value(0.1 + 0.2)}, {dao::Value(0.3)}},
      {{dao::Value()}, {dao::Value("")}},
  };
  for (const auto &p : pairs)
    EXPECT_NE(textOf(p.a), textOf(p.b)) << textOf(p.a);
  EXPECT_EQ(textOf({dao::Value(2.5), dao::Value("x")}), textOf({dao::Value(2.5), dao::Value("x")}));
}
