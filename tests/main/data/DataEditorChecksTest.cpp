// The data editor's checks: each role's rule with its message and code, how a cell's note and
// background follow its checks, the block check's status and progress texts, the search for
// the next bad cell, and the clipboard's lines and cells.
#include "main/data/DataEditorChecks.h"

#include "main/data/SampleText.h"
#include "tests/main/data/DataTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using dataeditor::CellBackground;
using dataeditor::CellNote;
using dataeditor::DataEditorCells;

// Fields 1..9 play the roles Name, CAS, Easting, Northing, Depth, Value, Detect, Media, Date;
// grid column c shows field c - 1; a tenth column ("Note") has no role.
const std::vector<long> kRoles{1, 2, 3, 4, 5, 6, 7, 8, 9};
const std::vector<long> kColumnToField{0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
constexpr long kName = 1, kEasting = 3, kValue = 6, kDetect = 7, kDate = 9, kNote = 10;

const std::string kValueMessage =
    "Numerical values are expected for contaminant measurements.  If a sample is a nondetect enter the "
    "detection "
    "limit (or 1/2) and use the non detect qualifier column to denote this as  nondetect.";
const std::string kMediaMessage =
    "Valid media qualifiers are: Basic - Basic, Background - Background, SO - Soil, SD "
    "- Sediment, SW - Surface Water, GW - Groundwater, BIO - Biota, AIR - Air";
const std::string kDetectMessage =
    "Values of 0 (non-detect) and 1 (detect) are expected for detection qualifiers.";

// One good row of every column.
const std::vector<std::string_view> kGoodRow{"Lead", "7439-92-1", "10", "20",         "0",
                                             "5",    "1",         "SO", "2020-01-05", "note"};

DataEditorCells Grid(long rows) {
  DataEditorCells cells;
  cells.Reset(0, 10);
  for (long r = 0; r < rows; ++r)
    cells.AppendRow(kGoodRow);
  return cells;
}

using Recording = datatest::RecordingEditorProgress;

// The rules of the roles, as the window calls the check (field number = field index + 1).
TEST(CheckTheCellEntry, EachRoleRefusesWithItsMessageAndCode) {
  struct Case {
    long column;
    const char *text;
    int code; // 0: good
    std::string message;
  } cases[] = {
      {kDetect, "1.0", 0, ""},
      {kDetect, "0", 0, ""},
      {kDetect, "2", 6, kDetectMessage},
      {kDetect, "x", 6, kDetectMessage},
      {kDetect, "", 6, kDetectMessage},
      {8, "so", 7, kMediaMessage},
      {8, "", 7, kMediaMessage},
      {8, "Background", 0, ""},
      {8, "Basic", 0, ""},
      {8, "AIR", 0, ""},
      {kDate, "", 8, "Date value is empty."},
      {kDate, "tomorrow", 8, "Invalid Date Entry"},
      {kDate, "1/5/2020", 0, ""},
      {kDate, "2020-01-05", 0, ""},
      {kName, "", 1, "Contaminant name is empty."},
      {kName, " ", 0, ""},
      {kEasting, "", 2, "Easting coordinates has a non numerical or empty value."},
      {kEasting, "east", 2, "Easting coordinates has a non numerical or empty value."},
      {4, "", 3, "Northing coordinates has a non numerical or empty value."},
      {5, "", 4, "Depth coordinates has a non numerical or empty value."},
      {kValue, "", 5, kValueMessage},
      {kValue, "1.5e3", 0, ""},
      {kValue, " 12 ", 0, ""},
      {2, "", 0, ""}, // the CAS column is never bad
      {2, "!!", 0, ""},
      {kNote, "", 0, ""}, // nor is a column without a role
  };
  for (const Case &c : cases) {
    DataEditorCells cells = Grid(1);
    bool bad = true;
    dataeditor::CheckTheCellEntry(cells, c.text, c.column, 1, kColumnToField[c.column], kRoles, bad);
    EXPECT_EQ(bad, c.code != 0) << c.column << " '" << c.text << "'";
    EXPECT_EQ(cells.FailedCode(1, c.column), c.code) << c.column << " '" << c.text << "'";
    cells.SetValue(0, c.column - 1, c.text);
    EXPECT_EQ(dataeditor::NoteText(cells, 1, c.column, kColumnToField[c.column], kRoles),
              c.code ? c.message : std::string("Cell is ok."))
        << c.column << " '" << c.text << "'";
  }
}

TEST(CheckTheCellEntry, TheBackgroundChangesOnlyWithTheStateAndTheNoteFollowsEveryCheck) {
  DataEditorCells cells = Grid(1);
  auto check = [&](long column, const char *text) {
    cells.SetValue(0, column - 1, text);
    bool bad = false;
    dataeditor::CheckTheCellEntry(cells, text, column, 1, kColumnToField[column], kRoles, bad);
    return std::make_pair(cells.Background(1, column),
                          dataeditor::NoteText(cells, 1, column, kColumnToField[column], kRoles));
  };
  EXPECT_EQ(dataeditor::NoteText(cells, 1, kDate, 8, kRoles), ""); // never loaded nor checked
  using Seen = std::pair<CellBackground, std::string>;
  EXPECT_EQ(check(kValue, "x"), (Seen{CellBackground::Red, kValueMessage}));
  EXPECT_EQ(check(kValue, "5"), (Seen{CellBackground::White, "Cell is ok."}));
  EXPECT_EQ(check(kValue, "7"), (Seen{CellBackground::White, "Cell is ok."}));
  // A cell that stays bad with another message keeps its red and takes the message.
  EXPECT_EQ(check(kDate, ""), (Seen{CellBackground::Red, "Date value is empty."}));
  EXPECT_EQ(check(kDate, "later"), (Seen{CellBackground::Red, "Invalid Date Entry"}));
  // A cell never checked before turns red at once.
  cells.SetNote(1, kEasting, CellNote::None);
  EXPECT_EQ(check(kEasting, ""),
            (Seen{CellBackground::Red, "Easting coordinates has a non numerical or empty value."}));
}

TEST(NoteText, ACellChangedWithoutACheckShowsItsRuleAsItWasBroken) {
  DataEditorCells cells = Grid(1);
  bool bad = false;
  dataeditor::CheckTheCellEntry(cells, "", kDate, 1, 8, kRoles, bad);
  ASSERT_TRUE(bad);
  cells.SetValue(0, kDate - 1, "2020-01-05"); // typed with the automatic checking off
  EXPECT_EQ(dataeditor::NoteText(cells, 1, kDate, 8, kRoles), "Date value is empty.");
}

TEST(CheckEntriesWithinARange, RolesAreCheckedInRoleOrderAndTheFirstBadCellEndsAStoppingPass) {
  DataEditorCells cells = Grid(4);
  cells.SetValue(0, kValue - 1, "x");   // row 1, Value (role 5)
  cells.SetValue(2, kEasting - 1, "e"); // row 3, Easting (role 2): met first
  Recording display;
  bool errors = false;
  dataeditor::CheckEntriesWithinARange(cells, kRoles, 1, 4, 1, 10, kColumnToField, display, true, false,
                                       errors);
  EXPECT_TRUE(errors);
  EXPECT_EQ(cells.Background(3, kEasting), CellBackground::Red);
  EXPECT_EQ(cells.Note(1, kValue), CellNote::None); // the pass ended before the Value column
  EXPECT_EQ(display.statuses.back(), "Finished");

  dataeditor::CheckEntriesWithinARange(cells, kRoles, 1, 4, 1, 10, kColumnToField, display, false, false,
                                       errors);
  EXPECT_EQ(cells.Background(1, kValue), CellBackground::Red);
  EXPECT_EQ(cells.Note(4, kNote), CellNote::None); // a column without a role is not checked
  EXPECT_EQ(cells.Note(4, 2), CellNote::Ok);       // CAS has a role but no rule: never bad
}

TEST(CheckEntriesWithinARange, ColumnsOutsideTheBlockAreLeftAlone) {
  DataEditorCells cells = Grid(2);
  cells.SetValue(0, kEasting - 1, "");
  cells.SetValue(0, kValue - 1, "");
  Recording display;
  bool errors = false;
  dataeditor::CheckEntriesWithinARange(cells, kRoles, 1, 2, 5, 10, kColumnToField, display, false, false,
                                       errors);
  EXPECT_TRUE(errors);
  EXPECT_EQ(cells.Background(1, kValue), CellBackground::Red);
  EXPECT_EQ(cells.Note(1, kEasting), CellNote::None);
}

TEST(CheckEntriesWithinARange, PositionEveryFivePercentOfTheRowsAndShareEveryFivePercentOfTheCells) {
  // 41 rows of 10 role columns (the CAS role counts: it has a column). Status every
  // round(40 * 0.05) = 2 rows; progress every round(9 * 41 * 0.05) = round(18.45) = 18 cells.
  DataEditorCells cells = Grid(41);
  Recording display;
  bool errors = false;
  dataeditor::CheckEntriesWithinARange(cells, kRoles, 1, 41, 1, 10, kColumnToField, display, false, true,
                                       errors);
  EXPECT_FALSE(errors);
  ASSERT_GE(display.statuses.size(), 3u);
  EXPECT_EQ(display.statuses[0], "Checking data set - Row: 2 Column: 1");
  EXPECT_EQ(display.statuses[1], "Checking data set - Row: 4 Column: 1");
  EXPECT_EQ(display.statuses.size(), 9u * 20u + 1u); // 20 even rows in each of 9 columns, then Finished
  EXPECT_EQ(display.statuses.back(), "Finished");
  // 0 at the start, every 18th of 369 cells (20 times), 100 at the end.
  ASSERT_EQ(display.percents.size(), 22u);
  EXPECT_DOUBLE_EQ(display.percents[1], 18.0 / 369.0 * 100.0);
  EXPECT_DOUBLE_EQ(display.percents.back(), 100.0);
}

TEST(FindNextError, TheSearchGoesRowByRowFromTheCellAfterTheLastOne) {
  DataEditorCells cells = Grid(3);
  cells.SetBackground(1, 3, CellBackground::Red);
  cells.SetBackground(2, 10, CellBackground::Red); // the last column of row 2
  cells.SetBackground(3, 1, CellBackground::Red);
  cells.SetBackground(3, 2, CellBackground::White); // put right: not an error
  long row = 0, col = 0;
  std::vector<std::pair<long, long>> found;
  while (dataeditor::FindNextError(cells, row, col))
    found.emplace_back(row, col);
  EXPECT_EQ(found, (std::vector<std::pair<long, long>>{{1, 3}, {2, 10}, {3, 1}}));
  EXPECT_EQ(std::make_pair(row, col), std::make_pair(3L, 1L)); // a search that finds nothing leaves them
}

TEST(SplitClipboardText, LinesEndAtAnyLineBreakAndCellsAtTabs) {
  using Lines = std::vector<std::vector<std::string>>;
  const struct {
    const char *text;
    Lines lines;
  } cases[] = {
      {"a\tb\r\nc\td\r\ne\tf\r\n", {{"a", "b"}, {"c", "d"}, {"e", "f"}}},
      {"a\tb", {{"a", "b"}}},
      {"a\tb\t", {{"a", "b"}}},     // a tab at the very end adds no cell
      {"a\t\tb", {{"a", "", "b"}}}, // two tabs write an empty text
      {"a\rb\nc", {{"a"}, {"b"}, {"c"}}},
      {"a\r\n", {{"a"}}}, // a line break at the very end starts no line
      {"a\t\r\nb", {{"a", ""}, {"b"}}},
      {"", {}},
  };
  for (const auto &c : cases)
    EXPECT_EQ(dataeditor::SplitClipboardText(c.text), c.lines) << c.text;
}

TEST(PasteIntoCells, ABlockPastedAtTheLastRowAddsTheRowsItNeeds) {
  DataEditorCells cells = Grid(10);
  long r0 = 0, r1 = 0, c0 = 0, c1 = 0;
  ASSERT_TRUE(dataeditor::PasteIntoCells(cells, dataeditor::SplitClipboardText("a\tb\r\nc\td\r\ne\tf\r\n"),
                                         10, 9, r0, r1, c0, c1));
  EXPECT_EQ(cells.DataRowCount(), 12);
  EXPECT_EQ(std::vector<long>({r0, r1, c0, c1}), std::vector<long>({10, 12, 9, 10}));
  EXPECT_EQ(cells.Value(9, 8), "a");
  EXPECT_EQ(cells.Value(11, 9), "f");
  EXPECT_EQ(cells.Value(8, 8), "2020-01-05"); // row 9 untouched
}

TEST(PasteIntoCells, ALineWiderThanTheColumnsLeftIsRefusedAndNothingIsWritten) {
  DataEditorCells cells = Grid(2);
  long r0 = 0, r1 = 0, c0 = 0, c1 = 0;
  EXPECT_FALSE(dataeditor::PasteIntoCells(cells, dataeditor::SplitClipboardText("1\t2\r\n1\t2\t3\t4"), 1, 8,
                                          r0, r1, c0, c1));
  EXPECT_EQ(cells.Value(0, 7), "SO");
  EXPECT_EQ(cells.DataRowCount(), 2);
  EXPECT_EQ(std::string(dataeditor::kPasteTooWide),
            "From the current cell, there aren't enough columns to paste the available information.");
}

TEST(RangeText, CellsAreSeparatedByTabsAndRowsByCarriageReturns) {
  DataEditorCells cells = Grid(3);
  EXPECT_EQ(dataeditor::RangeText(cells, 2, 7, 3, 8), "1\tSO\r1\tSO");
}

// Every k-th step, k = max(1, 0.05 * steps rounded half to even).
TEST(ProgressInterval, FivePercentOfTheStepsRoundedHalfToEven) {
  const std::pair<long, long> cases[] = {{10, 1}, {29, 1}, {30, 2},  {50, 2},  {51, 3},
                                         {70, 4}, {90, 4}, {110, 6}, {130, 6}, {10000, 500}};
  for (const auto &[steps, every] : cases)
    EXPECT_EQ(modDatabaseOperations::ProgressInterval(static_cast<double>(steps)), every) << steps;
}

TEST(ProgressInterval, EqualsTheHalfEvenRoundingOfTheExactTwentiethUpToAMillionSteps) {
  // The exact quotient n/20 rounded half to even in whole numbers, beside the double product
  // 0.05 * n the program forms: they agree for every n to 10^6 (Python: round(0.05*n) ==
  // round(Fraction(n, 20)); R: round(0.05 * n), which rounds halves to even, gives the same).
  for (long n = 1; n <= 1000000; ++n) {
    long quotient = n / 20;
    const long remainder = n % 20;
    if (remainder > 10 || (remainder == 10 && quotient % 2 == 1))
      ++quotient;
    ASSERT_EQ(modDatabaseOperations::ProgressInterval(static_cast<double>(n)), std::max(1L, quotient)) << n;
  }
}

TEST(PercentText, TheFormOfProgressPercentages) {
  EXPECT_EQ(modDatabaseOperations::PercentText(5.0) + "%", "5%");
  EXPECT_EQ(modDatabaseOperations::PercentText(10.0) + "%", "10%");
  EXPECT_EQ(modDatabaseOperations::PercentText(0.2), ""); // "###" of 0
}

} // namespace
