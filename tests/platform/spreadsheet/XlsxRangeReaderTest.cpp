/*
 * Tests the named range reader against files written on the spot. Each test builds a
 * RangeWorkbook, mostly by changing AreaFactorBook, writes it into one shared scratch folder and
 * reads the range back as a RangeTable. The accepted files check headings, cell types and the
 * extent of the range; the refused ones check that a workbook lacking the range gets another
 * outcome than a file that is no usable workbook.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/spreadsheet/XlsxRangeReader.h"
#include "tests/platform/spreadsheet/RangeWorkbooks.h"
#include "tests/support/TestHome.h"

namespace {

using kova::test::RangeWorkbook;
using kova::test::WorkbookCell;
using spreadsheet::RangeCell;
using spreadsheet::RangeReadOutcome;
using spreadsheet::RangeTable;

// The static is initialised once, so the tests of one process share the folder; each must
// therefore use a file name of its own.
std::string Folder() {
  static const std::string folder = kova::test::MakeScratchFolder("ranges");
  return folder;
}

// The area factor table of a survey: a heading, three rows and a column of notes.
RangeWorkbook AreaFactorBook() {
  RangeWorkbook book;
  book.cells = {{std::string("Area"), std::string("AF"), std::string("Note")},
                {100.0, 1.5, std::string("large")},
                {50.0, 2.0, std::string("medium")},
                {25.0, 3.1, std::monostate{}}};
  // Covers all four rows of cells. The first becomes the field names, which leaves three rows of
  // data.
  book.reference = "=Sheet1!$A$1:$C$4";
  return book;
}

// Drops the detail text for tests that only need the outcome. The default name equals the default
// rangeName of RangeWorkbook, so a book that keeps its name is found without passing one.
RangeReadOutcome Read(const std::string &path, RangeTable &table, const std::string &name = "Marssim") {
  std::string detail;
  return spreadsheet::ReadNamedRange(path, name, table, detail);
}

TEST(XlsxRangeReader, TheRangeIsATableOfTypedCellsUnderItsHeading) {
  const std::string path = Folder() + "/areas.xlsx";
  ASSERT_TRUE(kova::test::WriteRangeWorkbook(path, AreaFactorBook()));
  RangeTable table;
  ASSERT_EQ(Read(path, table), RangeReadOutcome::Read);
  EXPECT_EQ(table.fieldNames, (std::vector<std::string>{"Area", "AF", "Note"}));
  ASSERT_EQ(table.rows.size(), 3u);
  const double areas[] = {100, 50, 25}, factors[] = {1.5, 2.0, 3.1};
  for (size_t r = 0; r < 3; ++r) {
    EXPECT_EQ(table.rows[r][0].kind, RangeCell::Kind::Number);
    EXPECT_DOUBLE_EQ(table.rows[r][0].number, areas[r]);
    EXPECT_DOUBLE_EQ(table.rows[r][1].number, factors[r]);
  }
  EXPECT_EQ(table.rows[0][2].kind, RangeCell::Kind::Text);
  EXPECT_EQ(table.rows[0][2].text, "large");
  // The cell left as monostate was never written to the sheet, yet it lies inside the range and
  // must come back as an Empty cell, not shorten the row.
  EXPECT_EQ(table.rows[2][2].kind, RangeCell::Kind::Empty);
}

TEST(XlsxRangeReader, TheNameIsFoundWithoutRegardToCaseAndQuotedSheetNamesWork) {
  RangeWorkbook book = AreaFactorBook();
  book.sheetName = "Site A's data";
  book.rangeName = "MARSSIM";
  // Inside a quoted sheet name an apostrophe is doubled, so 'Site A''s data' has to resolve to the
  // sheet called Site A's data.
  book.reference = "='Site A''s data'!$A$2:$B$3";
  const std::string path = Folder() + "/quoted.xlsx";
  ASSERT_TRUE(kova::test::WriteRangeWorkbook(path, book));
  RangeTable table;
  ASSERT_EQ(Read(path, table, "marssim"), RangeReadOutcome::Read);
  // The range starts at row 2: its first row (100, 1.5) is the heading, as the driver reads it.
  EXPECT_EQ(table.fieldNames, (std::vector<std::string>{"100", "1.5"}));
  ASSERT_EQ(table.rows.size(), 1u);
  EXPECT_DOUBLE_EQ(table.rows[0][0].number, 50);
}

TEST(XlsxRangeReader, EmptyAndRepeatedHeadingsAreNamedByTheirColumn) {
  RangeWorkbook book;
  book.cells = {{std::monostate{}, std::string("AF"), std::string("af")}, {1.0, 2.0, 3.0}};
  book.reference = "=Sheet1!$A$1:$C$2";
  const std::string path = Folder() + "/headings.xlsx";
  ASSERT_TRUE(kova::test::WriteRangeWorkbook(path, book));
  RangeTable table;
  ASSERT_EQ(Read(path, table), RangeReadOutcome::Read);
  // A generated name is F and the column's position counted from one. Column 1 has no heading and
  // gives F1; "af" in column 3 repeats "AF" when case is ignored and gives F3.
  EXPECT_EQ(table.fieldNames, (std::vector<std::string>{"F1", "AF", "F3"}));
}

TEST(XlsxRangeReader, WholeColumnsEndAtTheirLastCell) {
  RangeWorkbook book = AreaFactorBook();
  // The reference has no row numbers, so the reader must find the end itself: four filled rows
  // make one heading and three data rows, not a table as long as the sheet can be.
  book.reference = "=Sheet1!$A:$B";
  const std::string path = Folder() + "/columns.xlsx";
  ASSERT_TRUE(kova::test::WriteRangeWorkbook(path, book));
  RangeTable table;
  ASSERT_EQ(Read(path, table), RangeReadOutcome::Read);
  EXPECT_EQ(table.fieldNames.size(), 2u);
  EXPECT_EQ(table.rows.size(), 3u);
}

TEST(XlsxRangeReader, RefusalsTellAWorkbookWithoutTheRangeFromAFileThatIsNone) {
  const std::string folder = Folder();
  RangeWorkbook unnamed = AreaFactorBook();
  // With an empty reference WriteRangeWorkbook defines no name at all, which gives a valid
  // workbook without the range.
  unnamed.reference.clear();
  ASSERT_TRUE(kova::test::WriteRangeWorkbook(folder + "/unnamed.xlsx", unnamed));
  RangeWorkbook elsewhere = AreaFactorBook();
  elsewhere.reference = "=Missing!$A$1:$B$2";
  ASSERT_TRUE(kova::test::WriteRangeWorkbook(folder + "/elsewhere.xlsx", elsewhere));
  // The temporary stream is destroyed at the end of the statement, which flushes and closes the
  // file before it is read below.
  std::ofstream(folder + "/text.xlsx") << "Area,AF\n100,1.5\n";
  // A part that declares a document type (entity expansion) is never parsed.
  const std::string dtd = "<?xml version=\"1.0\"?><!DOCTYPE w [<!ENTITY a \"aaaaaaaaaa\">]><workbook/>";
  ASSERT_TRUE(kova::test::WriteZipArchive(folder + "/dtd.xlsx", {{"xl/workbook.xml", dtd}}));
  // A member larger than the bound, tiny when packed.
  ASSERT_TRUE(kova::test::WriteZipArchive(
      folder + "/bomb.xlsx",
      {{"xl/workbook.xml", std::string(spreadsheet::kMostWorkbookPartBytes + 1, ' ')}}));
  const struct {
    const char *file;
    RangeReadOutcome outcome;
  } cases[] = {
      {"/unnamed.xlsx", RangeReadOutcome::RangeMissing}, {"/elsewhere.xlsx", RangeReadOutcome::RangeMissing},
      {"/text.xlsx", RangeReadOutcome::NotAWorkbook},    {"/missing.xlsx", RangeReadOutcome::NotAWorkbook},
      {"/dtd.xlsx", RangeReadOutcome::NotAWorkbook},     {"/bomb.xlsx", RangeReadOutcome::NotAWorkbook}};
  // A refusal must also explain itself in detail and leave no rows in the table, whichever outcome
  // it has.
  for (const auto &c : cases) {
    SCOPED_TRACE(c.file);
    RangeTable table;
    std::string detail;
    EXPECT_EQ(spreadsheet::ReadNamedRange(folder + c.file, "Marssim", table, detail), c.outcome);
    EXPECT_FALSE(detail.empty());
    EXPECT_TRUE(table.rows.empty());
  }
}

} // namespace
