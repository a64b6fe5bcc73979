#include <gtest/gtest.h>

#include <QFile>

#include "platform/spreadsheet/Workbook.h"
#include "platform/spreadsheet/WorkbookExport.h"
#include "tests/main/core/XlsxTestSupport.h"
#include "tests/support/ReplacedFile.h"
#include "tests/support/TestHome.h"

TEST(Workbook, NumbersStayNumbersAndTextsStayTexts) {
  const std::string path = kova::test::MakeScratchFolder("book") + "/out.xlsx";
  {
    spreadsheet::Workbook book(path);
    ASSERT_TRUE(book.Error().empty());
    EXPECT_TRUE(book.SetText(1, 1, "Easting"));
    EXPECT_TRUE(book.SetNumber(2, 1, 1250.75));
    EXPECT_TRUE(book.SetText(2, 2, "=SUM(A1:A2)")); // a text, never a formula
    EXPECT_TRUE(book.SetText(3, 3, ""));
    EXPECT_TRUE(book.Close());
  }
  const auto cells = kova::test::ReadFirstSheet(path);
  ASSERT_EQ(cells.count("A1"), 1u);
  EXPECT_EQ(cells.at("A1").value, "Easting");
  EXPECT_FALSE(cells.at("A1").isNumber);
  EXPECT_EQ(cells.at("A2").value, "1250.75");
  EXPECT_TRUE(cells.at("A2").isNumber);
  EXPECT_EQ(cells.at("B2").value, "=SUM(A1:A2)");
  EXPECT_FALSE(cells.at("B2").isNumber);
  EXPECT_EQ(cells.count("C3"), 0u);
}

TEST(Workbook, AnUnwritablePathIsReportedOnClose) {
  spreadsheet::Workbook book("/nonexistent-folder/x/out.xlsx");
  book.SetNumber(1, 1, 1);
  EXPECT_FALSE(book.Close());
  EXPECT_FALSE(book.Error().empty());
}

TEST(Workbook, CellsCountFromOne) {
  const std::string path = kova::test::MakeScratchFolder("book") + "/bad.xlsx";
  spreadsheet::Workbook book(path);
  EXPECT_FALSE(book.SetNumber(0, 1, 1));
  EXPECT_FALSE(book.Error().empty());
  EXPECT_TRUE(book.Close());
}

namespace {

int WriteSmallBook(const std::string &path) {
  spreadsheet::Workbook book(path);
  for (long row = 1; row <= 50; ++row) {
    book.SetText(row, 1, "Sample " + std::to_string(row));
    book.SetNumber(row, 2, row * 1.5);
  }
  if (book.Close())
    return 0;
  return book.Error().empty() ? 2 : 1;
}

// Whether the bytes are a workbook with the cells of WriteSmallBook (the file's own time
// stamps differ from one write to the next).
bool HoldsTheSmallBook(const std::string &bytes, const std::string &folder) {
  const std::string path = folder + "/read-back.xlsx";
  {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), static_cast<qint64>(bytes.size())) < 0)
      return false;
  }
  const auto cells = kova::test::ReadFirstSheet(path);
  return cells.size() == 100 && cells.count("A50") == 1 && cells.at("A50").value == "Sample 50" &&
         cells.count("B50") == 1 && cells.at("B50").value == "75";
}

} // namespace

// A workbook export over a private file: a full disk from each write on or a kill at each
// step leaves the old file or the whole new workbook, and its mode as it was. (About five
// seconds: the library assembles the archive from nine temporary files, and every system call
// of that is a step to kill at. Links and hard links are the file replacement's own test.)
TEST(Workbook, AFullDiskOrAKillLeavesTheOldFileOrTheWholeWorkbook) {
  const std::string folder = kova::test::MakeScratchFolder("book-faults");
  const std::string readBack = kova::test::MakeScratchFolder("book-read");
  kova::test::ExpectOldOrNewUnderEveryFault(
      folder, "grid.xlsx", "the workbook exported before", WriteSmallBook,
      [&](const std::string &content, const std::string &) { return HoldsTheSmallBook(content, readBack); },
      {kova::test::DestinationKind::Plain});
}

TEST(Workbook, ADiscardedWorkbookLeavesTheFileAsItWas) {
  const std::string path = kova::test::MakeScratchFolder("book") + "/kept.xlsx";
  {
    spreadsheet::Workbook book(path);
    book.SetText(1, 1, "first");
    ASSERT_TRUE(book.Close());
  }
  {
    spreadsheet::Workbook book(path);
    book.SetText(1, 1, "second");
    book.Discard();
    EXPECT_FALSE(book.Error().empty());
    EXPECT_FALSE(book.Close());
  }
  EXPECT_EQ(kova::test::ReadFirstSheet(path).at("A1").value, "first");
}

TEST(Workbook, AnExportWhoseCellsFailKeepsTheFileItWouldReplace) {
  const std::string path = kova::test::MakeScratchFolder("book") + "/export.xlsx";
  std::string error;
  ASSERT_TRUE(spreadsheet::WriteWorkbookFile(
      path, [](spreadsheet::Workbook &book) { return book.SetText(1, 1, "first"); }, error));
  EXPECT_FALSE(spreadsheet::WriteWorkbookFile(
      path,
      [](spreadsheet::Workbook &book) {
        book.SetText(1, 1, "second");
        return false;
      },
      error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(kova::test::ReadFirstSheet(path).at("A1").value, "first");
}

// A workbook that a full disk stops, wherever it stops it, is told as every other file of the
// program is, in a text the callers can end with their own full stop.
TEST(Workbook, AFullDiskIsToldAsAFullDisk) {
  if (!kova::test::SystemCallFaultsSupported())
    GTEST_SKIP() << "system calls cannot be faulted on this platform";
  const std::string folder = kova::test::MakeScratchFolder("book-reason");
  const std::string path = folder + "/grid.xlsx";
  // 0: written; 1: told as a full disk; 3: told otherwise.
  const auto write = [&] {
    spreadsheet::Workbook book(path);
    for (long row = 1; row <= 50; ++row)
      book.SetNumber(row, 1, row);
    if (book.Close())
      return 0;
    return book.Error() == "the disk is full.  Free some space, or write the file on another disk" ? 1 : 3;
  };
  long toldAsAFullDisk = 0;
  const long runs = kova::test::ForEverySystemCallFault(
      kova::test::SystemCallFault::DiskFull, 2000, [&] { std::filesystem::remove(path); }, write,
      [&](long n, const kova::test::FaultedRun &run) {
        SCOPED_TRACE("disk full from write " + std::to_string(n));
        ASSERT_TRUE(run.exited);
        EXPECT_NE(run.code, 3) << "a full disk told as something else";
        toldAsAFullDisk += run.code == 1;
      });
  EXPECT_GT(runs, 0);
  EXPECT_GT(toldAsAFullDisk, 0);
}
