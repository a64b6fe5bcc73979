#include "main/data/DelimitedTextReader.h"

#include "tests/main/data/DataTestSupport.h"

#include "platform/vbrt/RtError.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

using modDatabaseOperations::DelimitedTextReader;

namespace {

using Records = std::vector<std::vector<std::string>>;

Records ReadAll(const std::string &text) {
  DelimitedTextReader reader(datatest::WriteFile("records.csv", text));
  Records out;
  for (reader.SkipBlankLines(); !reader.AtEndOfData(); reader.SkipBlankLines()) {
    out.emplace_back();
    reader.ReadRecord(out.back());
  }
  return out;
}

// The error a text raises when it is read whole: its number and description.
std::pair<long, std::string> FailureOf(const std::string &text) {
  try {
    ReadAll(text);
  } catch (const vbrt::RtError &e) {
    return {e.Number(), e.Description()};
  }
  return {0, {}};
}

TEST(DelimitedTextReader, RecordsFollowRfc4180) {
  struct Case {
    const char *what;
    std::string text;
    Records expected;
  } cases[] = {
      {"commas inside quotes", "\"Site, north\",Value,Date\n", {{"Site, north", "Value", "Date"}}},
      {"doubled quotes", "\"Lead \"\"total\"\"\",\"\"\"\",\"\"\n", {{"Lead \"total\"", "\"", ""}}},
      {"line break inside quotes", "\"two\r\nlines\",b\nc,d\n", {{"two\r\nlines", "b"}, {"c", "d"}}},
      {"one record per line", "1,2\n3\n", {{"1", "2"}, {"3"}}},
      {"empty fields", "1,,3,\r\n", {{"1", "", "3", ""}}},
      {"line ends", "x\ry\r\nz", {{"x"}, {"y"}, {"z"}}},
      {"blanks around fields", "  a  ,  b\t,\"q \" , r\n", {{"a", "b", "q ", "r"}}},
      {"a quote inside an unquoted field", "ab\"c,d\n", {{"ab\"c", "d"}}},
      {"byte-order mark", "\xEF\xBB\xBFName,Value\n", {{"Name", "Value"}}},
      {"blank lines between records", "a\n\n \t\r\nb\n\n", {{"a"}, {"b"}}},
  };
  for (const Case &c : cases)
    EXPECT_EQ(ReadAll(c.text), c.expected) << c.what;
}

// The blanks the reader drops around an unquoted field are known by the field as written; a
// quoted field keeps its own blanks, and those around its quotes are no part of it.
TEST(DelimitedTextReader, AnUnquotedFieldThatLostBlanksIsKnownAsWritten) {
  DelimitedTextReader reader(
      datatest::WriteFile("blanks.csv", "Lead ,  Zinc,\tSO\t, 2,x, \"q \" ,\"r\",   \r\nnext,\n"));
  std::vector<std::string> fields;
  reader.ReadRecord(fields);
  ASSERT_EQ(fields, (std::vector<std::string>{"Lead", "Zinc", "SO", "2", "x", "q ", "r", ""}));
  const std::vector<std::string> written{"Lead ", "  Zinc", "\tSO\t", " 2", "", "", "", "   "};
  for (std::size_t i = 0; i < written.size(); ++i)
    EXPECT_EQ(reader.WrittenWithBlanks(i), written[i]) << i;
  EXPECT_EQ(reader.WrittenWithBlanks(8), "") << "past the record";
  // The next record starts anew.
  reader.ReadRecord(fields);
  EXPECT_EQ(fields, (std::vector<std::string>{"next", ""}));
  EXPECT_EQ(reader.WrittenWithBlanks(0), "");
  EXPECT_EQ(reader.WrittenWithBlanks(1), "");
}

TEST(DelimitedTextReader, MalformedQuotesAreRefusedNamingTheLine) {
  struct Case {
    const char *what;
    std::string text;
    long number;
    std::string says;
  } cases[] = {
      {"quote never closed", "h\nok,1\n\"Lead,2\nZinc,3\n", modDatabaseOperations::kUnclosedQuoteError,
       "the double quote that opens a field on line 3 is never closed"},
      {"text after the closing quote", "h\n\"Lead\"x,1\n", modDatabaseOperations::kTextAfterQuoteError,
       "on line 2 text follows the closing double quote"},
  };
  for (const Case &c : cases) {
    const auto [number, description] = FailureOf(c.text);
    EXPECT_EQ(number, c.number) << c.what;
    EXPECT_NE(description.find(c.says), std::string::npos) << c.what << ": " << description;
  }
}

TEST(DelimitedTextReader, LinesCountTheBreaksInsideQuotedFields) {
  DelimitedTextReader reader(datatest::WriteFile("lines.csv", "h\n\"a\r\nb\rc\nd\",e\nf\n"));
  std::vector<std::string> fields;
  reader.ReadRecord(fields);
  EXPECT_EQ(reader.Line(), 2);
  reader.ReadRecord(fields);
  EXPECT_EQ(reader.Line(), 6); // CR LF, CR and LF inside the field, then the record's line end
  reader.ReadRecord(fields);
  EXPECT_EQ(fields, std::vector<std::string>{"f"});
}

TEST(DelimitedTextReader, ReadingPastTheEndRaisesError62) {
  DelimitedTextReader reader(datatest::WriteFile("short.csv", "a,b\n"));
  std::vector<std::string> fields;
  reader.ReadRecord(fields);
  try {
    reader.ReadRecord(fields);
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
    std::vector<std::string> fields;
    reader.ReadRecord(fields);
    reader.SkipBlankLines();
    EXPECT_EQ(reader.Line(), c.line) << c.text;
    EXPECT_EQ(reader.AtEndOfData(), c.next == nullptr) << c.text;
    if (c.next) {
      reader.ReadRecord(fields);
      EXPECT_EQ(fields, std::vector<std::string>{c.next}) << c.text;
    }
  }
}

TEST(DelimitedTextReader, TrailingLineEndsAreTheEndOfData) {
  DelimitedTextReader reader(datatest::WriteFile("tail.csv", "h\n1\n\r\n\n"));
  std::vector<std::string> fields;
  reader.ReadRecord(fields);
  EXPECT_FALSE(reader.AtEndOfData());
  reader.ReadRecord(fields);
  EXPECT_EQ(fields, std::vector<std::string>{"1"});
  EXPECT_TRUE(reader.AtEndOfData());
}

// The first record a reader of the file's first `limit` bytes reads, and whether it read the
// file as Windows text.
std::pair<std::vector<std::string>, bool> HeaderOf(const std::string &path, std::size_t limit) {
  DelimitedTextReader reader(path, limit);
  std::vector<std::string> fields;
  reader.ReadRecord(fields);
  return {fields, reader.ReadAsWindowsText()};
}

// A spreadsheet program on Windows saves CSV in code page 1252: such a file is read as that,
// every field in UTF-8. A UTF-8 file is read as it stands, its byte-order mark left out.
TEST(DelimitedTextReader, AFileThatIsNotUtf8IsReadAsWindowsText) {
  const struct {
    const char *what;
    std::string text;
    Records records;
    bool windows;
  } cases[] = {
      {"Windows text",
       "Site,\"Value (\xB5g/kg)\"\nB\xE4rlocher,\x80 5\n",
       {{"Site", "Value (\xC2\xB5g/kg)"}, {"B\xC3\xA4rlocher", "\xE2\x82\xAC 5"}},
       true},
      {"UTF-8",
       "\xEF\xBB\xBFSite,Value (\xC2\xB5g/kg)\nB\xC3\xA4rlocher,5\n",
       {{"Site", "Value (\xC2\xB5g/kg)"}, {"B\xC3\xA4rlocher", "5"}},
       false},
      // One byte that is no UTF-8 makes the whole file Windows text, the lines before it too.
      {"UTF-8 above Windows text",
       "Site,Value (\xC2\xB5g/kg)\nB\xE4rlocher,5\n",
       {{"Site", "Value (\xC3\x82\xC2\xB5g/kg)"}, {"B\xC3\xA4rlocher", "5"}},
       true},
      {"a byte-order mark above Windows text",
       "\xEF\xBB\xBFSite\nB\xE4rlocher\n",
       {{"Site"}, {"B\xC3\xA4rlocher"}},
       true},
  };
  for (const auto &c : cases) {
    const std::string path = datatest::WriteFile("windows.csv", c.text);
    DelimitedTextReader reader(path);
    Records read;
    for (reader.SkipBlankLines(); !reader.AtEndOfData(); reader.SkipBlankLines()) {
      read.emplace_back();
      reader.ReadRecord(read.back());
    }
    EXPECT_EQ(read, c.records) << c.what;
    EXPECT_EQ(reader.ReadAsWindowsText(), c.windows) << c.what;
    EXPECT_EQ(HeaderOf(path, c.text.find('\n') + 1), std::pair(c.records[0], c.windows)) << c.what;
  }
}

// The reader of a file's first bytes (its header) decides as the reader of the whole file:
// however far below them a byte that is no UTF-8 lies, the names read the same.
TEST(DelimitedTextReader, TheHeaderReadsAsTheWholeFile) {
  const std::string header = "Site,Value (\xC2\xB5g/kg)\n";
  const std::string rows = std::string(200000, 'a') + "\n";
  const std::string windows = datatest::WriteFile("late-windows.csv", header + rows + "B\xE4rlocher\n");
  EXPECT_EQ(HeaderOf(windows, 4096),
            std::pair(std::vector<std::string>{"Site", "Value (\xC3\x82\xC2\xB5g/kg)"}, true));
  const std::string utf8 = datatest::WriteFile("late-utf8.csv", header + rows + "B\xC3\xA4rlocher\n");
  EXPECT_EQ(HeaderOf(utf8, 4096), std::pair(std::vector<std::string>{"Site", "Value (\xC2\xB5g/kg)"}, false));
  // First bytes that end inside a character give no part of it.
  for (std::size_t limit : {std::size_t(13), std::size_t(14)}) {
    DelimitedTextReader reader(utf8, limit);
    std::vector<std::string> fields;
    reader.ReadRecord(fields);
    EXPECT_EQ(fields, (std::vector<std::string>{"Site", limit == 13 ? "Value (" : "Value (\xC2\xB5"}))
        << limit;
  }
}

// A pipe chosen as a sample file is refused before it is opened: opening it for reading would
// wait for a writer for ever.
TEST(DelimitedTextReader, OnlyRegularFilesAreOpened) {
  const std::string pipe = datatest::WriteFile("placeholder", "") + ".fifo";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const std::string folder = datatest::WriteFile("folder-placeholder", "") + ".d";
  ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
  for (const std::string &path : {pipe, folder}) {
    try {
      DelimitedTextReader reader(path);
      FAIL() << path << " was opened";
    } catch (const vbrt::RtError &e) {
      EXPECT_EQ(e.Number(), 75) << path;
      EXPECT_NE(e.Description().find("is not a regular file"), std::string::npos) << e.Description();
    }
  }
}

} // namespace
