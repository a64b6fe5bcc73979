#include "main/data/DelimitedTextReader.h"

#include "tests/main/data/DataTestSupport.h"

#include "platform/vbrt/RtError.h"

#include <gtest/gtest.h>

using modDatabaseOperations::CountDelimitedColumns;
using modDatabaseOperations::DelimitedTextReader;

namespace {

std::vector<std::string> ReadAll(const std::string &text, int fields) {
  DelimitedTextReader reader(datatest::WriteFile("fields.csv", text));
  std::vector<std::string> out;
  for (int i = 0; i < fields; ++i)
    out.push_back(reader.ReadField());
  return out;
}

TEST(DelimitedTextReader, ColumnCountIgnoresCommasInsideQuotes) {
  EXPECT_EQ(CountDelimitedColumns("\"Site, north\",Value,Date"), 3);
  EXPECT_EQ(CountDelimitedColumns(""), 1);
  EXPECT_EQ(CountDelimitedColumns("a,,b,"), 4);
}

TEST(DelimitedTextReader, FieldRules) {
  struct Case {
    const char *text;
    std::vector<std::string> expected;
  } cases[] = {
      {"\"Site, north\",Value,Date\n", {"Site, north", "Value", "Date"}},
      {"  a  ,  b\t,c\n", {"a", "b", "c"}},
      {"\"a\"xyz,b\n", {"a", "b"}},
      {"1,2\n3\n", {"1", "2", "3"}},  // a row takes its fields from the next line
      {"1,,3\r\n", {"1", "", "3"}},   // an empty field is an empty text
      {"x\ry\r\nz", {"x", "y", "z"}}, // lone CR, CR LF and the end of the file end a field
      {"\"q \" , r\n", {"q ", "r"}},  // quoted text keeps its blanks
  };
  for (const Case &c : cases)
    EXPECT_EQ(ReadAll(c.text, static_cast<int>(c.expected.size())), c.expected) << c.text;
}

TEST(DelimitedTextReader, ReadingPastTheEndRaisesError62) {
  DelimitedTextReader reader(datatest::WriteFile("short.csv", "a,b\n1"));
  reader.ReadLine();
  EXPECT_EQ(reader.ReadField(), "1");
  try {
    reader.ReadField();
    FAIL() << "no error";
  } catch (const vbrt::RtError &e) {
    EXPECT_EQ(e.Number(), 62);
  }
}

TEST(DelimitedTextReader, SkippingBlankLinesStopsAtTheNextText) {
  struct Case {
    const char *text;
    const char *next; // the field after the skip; nullptr at the end of the data
    long line;
  } cases[] = {
      {"h\nx\n", "x", 2},         // no blank line
      {"h\n\n\r\n\rx\n", "x", 5}, // LF, CR LF and a lone CR
      {"h\n \t\n  x\n", "x", 3},  // a line with text keeps its leading blanks for the field reader
      {"h\n\n \n", nullptr, 4},   // only blank lines are left
      {"h\n\n  ", nullptr, 3},    // the file ends in blanks without a line end
  };
  for (const Case &c : cases) {
    DelimitedTextReader reader(datatest::WriteFile("skip.csv", c.text));
    reader.ReadLine();
    reader.SkipBlankLines();
    EXPECT_EQ(reader.Line(), c.line) << c.text;
    EXPECT_EQ(reader.AtEndOfData(), c.next == nullptr) << c.text;
    if (c.next)
      EXPECT_EQ(reader.ReadField(), c.next) << c.text;
  }
}

TEST(DelimitedTextReader, TrailingLineEndsAreTheEndOfData) {
  DelimitedTextReader reader(datatest::WriteFile("tail.csv", "h\n1\n\r\n\n"));
  EXPECT_EQ(reader.ReadLine(), "h");
  EXPECT_FALSE(reader.AtEndOfData());
  EXPECT_EQ(reader.ReadField(), "1");
  EXPECT_TRUE(reader.AtEndOfData());
}

} // namespace
