#include "risklib/common/modOutputFunctions.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "tests/risklib/common/PythonReader.h"
#include "tests/support/ReplacedFile.h"
#include "tests/support/TestHome.h"

namespace {

using modOutputFunctions::GridCells;

// A grid of texts as the result windows hold them.
GridCells Grid(const std::vector<std::vector<std::string>> &cells) {
  return {static_cast<long>(cells.size()), static_cast<long>(cells.front().size()),
          [cells](long r, long c) { return cells[static_cast<size_t>(r)][static_cast<size_t>(c)]; }};
}

const std::vector<std::vector<std::string>> kAwkward = {{"Value", "DataSet", "Note"},
                                                        {"1,5", "", "He said \"hi\""},
                                                        {"2", "line one\nline two", "µg/kg"},
                                                        {"-0.25", "a,\"b\"", "1E-05"}};

using kova::test::RunPython;

// Cells one per line as Python's repr, rows separated by "--".
std::string Expected(const std::vector<std::vector<std::string>> &cells, bool numbersAsNumbers) {
  std::string text;
  for (const auto &row : cells) {
    for (const std::string &cell : row) {
      std::string escaped;
      for (char c : cell)
        escaped += c == '\n' ? std::string("\\n") : c == '\'' ? std::string("\\'") : std::string(1, c);
      if (numbersAsNumbers && (cell == "2" || cell == "-0.25" || cell == "1E-05"))
        text += cell == "2" ? "2\n" : cell == "-0.25" ? "-0.25\n" : "1e-05\n";
      else if (numbersAsNumbers && cell.empty())
        text += "None\n";
      else
        text += "'" + escaped + "'\n";
    }
    text += "--\n";
  }
  return text;
}

TEST(GridOutput, CsvLinesFollowRfc4180) {
  const std::string path = kova::test::MakeScratchFolder("csv") + "/grid.csv";
  std::string error;
  ASSERT_TRUE(modOutputFunctions::WriteGridToCsv(Grid({{"a", "b", "c"}, {"1,5", "", "x"}}), path, error))
      << error;
  std::ifstream in(path, std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  EXPECT_EQ(all.str(), "\"a\",b,c\r\n\"1,5\",,x\r\n");
}

// Names from imported data that start like a formula reach a spreadsheet as text.
TEST(GridOutput, CsvCellsThatStartLikeAFormulaAreWrittenAsText) {
  struct Case {
    const char *cell, *written;
  } cases[] = {{"=cmd|' /C calc'!A0", "'=cmd|' /C calc'!A0"},
               {"+1+2", "'+1+2"},
               {"@SUM(A1)", "'@SUM(A1)"},
               {"-Benzo", "'-Benzo"},
               {"-0.25", "-0.25"},
               {"+3", "+3"},
               {"1E-05", "1E-05"},
               {"a=b", "a=b"},
               {"=1,2", "\"'=1,2\""}};
  for (const Case &c : cases) {
    const std::string path = kova::test::MakeScratchFolder("csv") + "/formula.csv";
    std::string error;
    ASSERT_TRUE(modOutputFunctions::WriteGridToCsv(Grid({{"x", c.cell}}), path, error)) << error;
    std::ifstream in(path, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    EXPECT_EQ(all.str(), std::string("\"x\",") + c.written + "\r\n") << c.cell;
  }
}

TEST(GridOutput, CsvReadsBackEqualWithPythonsCsvModule) {
  const std::string path = kova::test::MakeScratchFolder("csv") + "/awkward.csv";
  std::string error;
  ASSERT_TRUE(modOutputFunctions::WriteGridToCsv(Grid(kAwkward), path, error)) << error;
  const std::string read =
      RunPython("import csv,sys\n"
                "for row in csv.reader(open(sys.argv[1], newline=\"\", encoding=\"utf-8\")):\n"
                "  [print(repr(c)) for c in row]; print(\"--\")",
                path);
  if (read.empty())
    GTEST_SKIP() << "python3 is not available";
  EXPECT_EQ(read, Expected(kAwkward, false));
}

TEST(GridOutput, WorkbookReadsBackEqualWithOpenpyxl) {
  const std::string path = kova::test::MakeScratchFolder("xlsx") + "/awkward.xlsx";
  std::string error;
  ASSERT_TRUE(modOutputFunctions::ExportGridToWorkbook(Grid(kAwkward), path, error)) << error;
  const std::string read =
      RunPython("import openpyxl,sys\n"
                "for row in openpyxl.load_workbook(sys.argv[1]).active.iter_rows(values_only=True):\n"
                "  [print(repr(c)) for c in row]; print(\"--\")",
                path);
  if (read.empty())
    GTEST_SKIP() << "python3 with openpyxl is not available";
  EXPECT_EQ(read, Expected(kAwkward, true));
}

TEST(GridOutput, AFileThatCannotBeWrittenFailsAndLeavesNoFile) {
  const std::string path = kova::test::MakeScratchFolder("csv") + "/no/such/folder/grid.csv";
  std::string error;
  EXPECT_FALSE(modOutputFunctions::WriteGridToCsv(Grid(kAwkward), path, error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(std::ifstream(path).good());
  error.clear();
  EXPECT_FALSE(modOutputFunctions::ExportGridToWorkbook(Grid(kAwkward), path + ".xlsx", error));
  EXPECT_FALSE(error.empty());
}

// A result grid saved as a comma-delimited file over a private file, through a link or onto a
// hard link: a full disk from each write on or a kill at each step leaves the old file or the
// whole new one, and the file's names and mode as they were.
TEST(GridOutput, AFullDiskOrAKillLeavesTheOldOrTheNewCsvThroughLinks) {
  const std::string folder = kova::test::MakeScratchFolder("csv-faults");
  kova::test::ExpectOldOrNewUnderEveryFault(
      folder, "results.csv", "old results\r\n", [](const std::string &path) {
        std::string error;
        if (modOutputFunctions::WriteGridToCsv(Grid(kAwkward), path, error))
          return 0;
        return error.empty() ? 2 : 1;
      });
}

TEST(GridOutput, ClipboardRowsEndWithCarriageReturnAndLineFeedInEitherDirection) {
  const GridCells grid = Grid({{"a", "b", "c"}, {"d", "e", "f"}, {"g", "h", "i"}});
  EXPECT_EQ(modOutputFunctions::GridClipboardText(grid, 0, 2, 0, 2), "a\tb\tc\r\nd\te\tf\r\ng\th\ti\r\n");
  EXPECT_EQ(modOutputFunctions::GridClipboardText(grid, 2, 1, 2, 1), "e\tf\r\nh\ti\r\n");
  if (QGuiApplication::instance()) {
    modOutputFunctions::CopyGridToClipboard(grid, 0, 0, 0, 1);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "a\tb\r\n");
  }
}

// A cell's own line breaks and tabs, or a quotation mark it starts with, would end a row or
// a cell where a spreadsheet pastes the text: such a cell is quoted and its line breaks are
// line feeds.
TEST(GridOutput, ALineBreakInsideACellIsNoRowEnd) {
  const struct {
    const char *cell, *copied;
  } cases[] = {
      {"plain", "plain"},
      {"Ho rejected.\r\rAt alpha = 0.1", "\"Ho rejected.\n\nAt alpha = 0.1\""},
      {"one\r\ntwo", "\"one\ntwo\""},
      {"one\ntwo", "\"one\ntwo\""},
      {"a\tb", "\"a\tb\""},
      {"He said \"hi\"", "He said \"hi\""},
      {"\"Quoted\" first", "\"\"\"Quoted\"\" first\""},
      {"say \"a\"\r\rb", "\"say \"\"a\"\"\n\nb\""},
      {"", ""},
  };
  for (const auto &c : cases) {
    const GridCells grid = Grid({{"x", c.cell}, {"y", "z"}});
    const std::string text = modOutputFunctions::GridClipboardText(grid, 0, 1, 0, 1);
    EXPECT_EQ(text, std::string("x\t") + c.copied + "\r\ny\tz\r\n") << c.cell;
    // Two rows: one row end after each, none inside a cell.
    size_t ends = 0;
    for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2))
      ++ends;
    EXPECT_EQ(ends, 2u) << c.cell;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 2) << c.cell;
  }
}

TEST(GridOutput, GridsFollowEachOtherWithAnEmptyLineBetween) {
  const GridCells summary = Grid({{"A - B"}, {"alpha = 0.1"}});
  const GridCells ranking = Grid({{"Value", "DataSet"}, {"1", "A"}});
  EXPECT_EQ(modOutputFunctions::GridsClipboardText({summary, ranking}),
            "A - B\r\nalpha = 0.1\r\n\r\nValue\tDataSet\r\n1\tA\r\n");
  // A grid without cells (a ranking not made yet) adds nothing.
  EXPECT_EQ(modOutputFunctions::GridsClipboardText({summary, GridCells{}}), "A - B\r\nalpha = 0.1\r\n");
  EXPECT_EQ(modOutputFunctions::GridsClipboardText({GridCells{}, ranking}), "Value\tDataSet\r\n1\tA\r\n");
}

} // namespace
