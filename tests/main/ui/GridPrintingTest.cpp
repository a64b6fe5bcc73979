/*
 * Prints numbered grids to PDF files and checks the page count twice, once as PrintGrid returns it
 * and once by counting the page objects in the file. A grid without rows must give 0 pages and no
 * file.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QPrinter>
#include <QRegularExpression>

#include "main/ui/GridPrinting.h"
#include "tests/main/core/FixedGrid.h"
#include "tests/support/TestHome.h"

using kova::test::NumberedGrid;
using ui::PrintGrid;

namespace {

// Number of pages of a PDF written by Qt (each page object is marked "/Type /Page").
int PdfPageCount(const std::string &path) {
  QFile f(QString::fromStdString(path));
  f.open(QIODevice::ReadOnly);
  const QString text = QString::fromLatin1(f.readAll());
  // The lookahead leaves out "/Type /Pages", the page tree node, which would otherwise be counted
  // too.
  return int(text.count(QRegularExpression("/Type\\s*/Page(?!s)")));
}

} // namespace

TEST(GridPrinting, PrintsTwentyFiveRowsAPage) {
  const std::string folder = kova::test::MakeScratchFolder("print");
  struct Case {
    long rows;
    long pages;
  };
  // Pages are rows divided by 25, rounded up: 60 rows need 3, 25 fit on 1, and row 26 starts a
  // second.
  for (const Case &c : {Case{60, 3}, Case{25, 1}, Case{26, 2}, Case{50, 2}}) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const std::string path = folder + "/grid" + std::to_string(c.rows) + ".pdf";
    printer.setOutputFileName(QString::fromStdString(path));
    EXPECT_EQ(PrintGrid(NumberedGrid(c.rows), &printer), c.pages) << c.rows;
    EXPECT_EQ(PdfPageCount(path), c.pages) << c.rows;
  }
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(folder + "/none.pdf"));
  EXPECT_EQ(PrintGrid(NumberedGrid(0), &printer), 0);
  EXPECT_FALSE(QFile::exists(QString::fromStdString(folder + "/none.pdf")));
}
