#include <gtest/gtest.h>

#include "tests/platform/forms/FormsTestSupport.h"

#include "platform/forms/PrinterCanvas.h"
#include "platform/vbrt/RtError.h"
#include "tests/support/TestHome.h"

#include <QFile>
#include <QRegularExpression>

using namespace forms;

namespace {
int pdfPageCount(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return -1;
  const QByteArray data = file.readAll();
  if (!data.startsWith("%PDF-"))
    return -2;
  // Page objects, not the page tree (/Type /Pages).
  static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
  return int(QString::fromLatin1(data).count(page));
}
} // namespace

TEST(PrinterCanvas, PdfPrinterWritesEveryPage) {
  const QString folder = QString::fromStdString(kova::test::MakeScratchFolder("printer"));
  PrinterCanvas printer;
  printer.SetDeviceName(PrinterCanvas::PdfPrinterName);
  EXPECT_TRUE(PrinterCanvas::Printers().contains(PrinterCanvas::PdfPrinterName));
  const QString out = folder + "/map.pdf";
  printer.SetOutputFileName(out);
  printer.SetOrientation(vbPRORLandscape);
  printer.SetPaperSize(vbPRPSA4);
  EXPECT_EQ(printer.Orientation(), vbPRORLandscape);
  EXPECT_EQ(printer.PaperSize(), vbPRPSA4);
  // Landscape A4 printable area is wider than high.
  EXPECT_GT(printer.DeviceSize().width(), printer.DeviceSize().height());
  EXPECT_NEAR(printer.ScaleWidth(), printer.DeviceSize().width() * 1440.0 / printer.DeviceDpi(), 1e-6);

  printer.Scale(0, 100, 100, 0);
  for (int page = 1; page <= 3; ++page) {
    EXPECT_EQ(printer.Page(), page);
    printer.Line(10, 10, 90, 90);
    EXPECT_EQ(printer.Point(10, 10), -1) << "the printer cannot be read, and its job goes on";
    printer.CurrentX = 10;
    printer.CurrentY = 95;
    printer.Print(QString("Page %1").arg(page));
    if (page < 3)
      printer.NewPage();
  }
  printer.EndDoc();
  EXPECT_EQ(printer.Page(), 1);
  EXPECT_EQ(pdfPageCount(out), 3);

  printer.Line(0, 0, 10, 10);
  printer.KillDoc();
  EXPECT_FALSE(QFile::exists(out)) << "a killed job leaves no file";
}

TEST(PrinterCanvas, PageBreakBeforeEndDocGivesNoBlankPage) {
  const QString folder = QString::fromStdString(kova::test::MakeScratchFolder("pagebreak"));
  PrinterCanvas printer;
  printer.SetDeviceName(PrinterCanvas::PdfPrinterName);
  const QString out = folder + "/grid.pdf";
  printer.SetOutputFileName(out);
  // Two full pages, each followed by a page break, as a grid of 50 rows prints.
  for (int page = 0; page < 2; ++page) {
    printer.Scale(-10, -10, 110, 110);
    printer.Line(0, 0, 100, 100);
    printer.NewPage();
  }
  EXPECT_EQ(printer.Page(), 3);
  printer.EndDoc();
  EXPECT_EQ(pdfPageCount(out), 2);

  // A break before anything was drawn leaves the first page blank.
  printer.NewPage();
  printer.Line(0, 0, 100, 100);
  printer.EndDoc();
  EXPECT_EQ(pdfPageCount(out), 2);

  // Breaks alone print nothing.
  QFile::remove(out);
  printer.NewPage();
  printer.EndDoc();
  EXPECT_FALSE(QFile::exists(out));
}

// A job drawn in a map's site coordinates and clipped to its frame leaves the next job the
// page's own scale (twips from the top left of the printable area) and no clip, whether the
// job was sent or thrown away.
TEST(PrinterCanvas, EveryJobStartsFromThePagesOwnScale) {
  const QString folder = QString::fromStdString(kova::test::MakeScratchFolder("pagescale"));
  PrinterCanvas printer;
  printer.SetDeviceName(PrinterCanvas::PdfPrinterName);
  printer.SetOutputFileName(folder + "/map.pdf");
  const double pageWidth = printer.ScaleWidth(), pageHeight = printer.ScaleHeight();
  for (const bool sent : {true, false}) {
    printer.Scale(512000, 4201000, 513000, 4200000);
    printer.SetClip(512100, 4200900, 512900, 4200100);
    printer.Line(512000, 4200000, 513000, 4201000);
    if (sent)
      printer.EndDoc();
    else
      printer.KillDoc();
    EXPECT_EQ(printer.ScaleMode(), vbTwips) << sent;
    EXPECT_EQ(printer.ScaleLeft(), 0) << sent;
    EXPECT_EQ(printer.ScaleTop(), 0) << sent;
    EXPECT_EQ(printer.ScaleWidth(), pageWidth) << sent;
    EXPECT_EQ(printer.ScaleHeight(), pageHeight) << sent;
    EXPECT_FALSE(printer.HasClip()) << sent;
  }
}

TEST(PrinterCanvas, BadSettingsRaise) {
  PrinterCanvas printer;
  EXPECT_EQ(forms::test::ErrorNumberOf([&] { printer.SetDeviceName("No Such Printer 4711"); }), 484);
  EXPECT_EQ(forms::test::ErrorNumberOf([&] { printer.SetOrientation(3); }), 380);
  EXPECT_EQ(forms::test::ErrorNumberOf([&] { printer.SetPaperSize(999); }), 380);
  EXPECT_EQ(forms::test::ErrorNumberOf([&] { printer.SetCopies(0); }), 380);
  printer.SetCopies(2);
  EXPECT_EQ(printer.Copies(), 2);
}
