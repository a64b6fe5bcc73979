#include <gtest/gtest.h>

#include <QFile>

#include "platform/spreadsheet/Workbook.h"
#include "tests/main/core/XlsxTestSupport.h"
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
