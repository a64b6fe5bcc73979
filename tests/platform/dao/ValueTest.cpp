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
