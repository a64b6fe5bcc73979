/*
 * Prints a small histogram through a PDF printer owned by the test and checks that the drawing
 * code reaches its printer only through the installed seam. FillHistogram prepares a graph on a
 * given surface, clsGeneralGrapher draws it, and FakePrinter counts whether the document was ended
 * or thrown away. The installed seam is state shared by the whole program, so ScopedPrinter swaps
 * it for one test and restores it. A fake must be declared before its ScopedPrinter, so that it is
 * still alive while it is installed.
 */
#include "main/plot/PrinterSeam.h"

#include <gtest/gtest.h>

#include <QFile>
#include <memory>

#include "main/core/clsGraphStructure.h"
#include "main/core/clsTitles.h"
#include "main/plot/DrawingSupport.h"
#include "main/plot/clsGeneralGrapher.h"
#include "main/plot/modGraphicFunctionsLibrary.h"
#include "platform/forms/ImageCanvas.h"
#include "platform/forms/PrinterCanvas.h"
#include "platform/vbrt/RtError.h"
#include "tests/main/plot/PdfPageTestSupport.h"
#include "tests/support/TestHome.h"

namespace {

namespace lib = modGraphicFunctionsLibrary;

// A printer of the test's own: a PDF printer whose document ends and abandonments are
// counted.
class FakePrinter : public plot::PrinterSeam {
public:
  explicit FakePrinter(const QString &file) {
    printer.SetDeviceName(forms::PrinterCanvas::PdfPrinterName);
    printer.SetOutputFileName(file);
  }
  forms::Canvas &Printer() override { return printer; }
  // Goes by address: another PrinterCanvas, even one set up alike, is not this seam's printer.
  bool IsPrinter(const forms::Canvas &surface) const override { return &surface == &printer; }
  void EndDoc(forms::Canvas &) override {
    ++ended;
    printer.EndDoc();
  }
  void KillDoc(forms::Canvas &) override {
    ++killed;
    printer.KillDoc();
  }

  forms::PrinterCanvas printer;
  int ended = 0, killed = 0;
};

// Installs a printer for one test and puts the previous one back.
class ScopedPrinter {
public:
  // SetPrinterSeam hands back the seam it replaces. The pointer is not owned, and nullptr is
  // allowed to stand for no printer.
  explicit ScopedPrinter(plot::PrinterSeam *printer) : mPrevious(plot::SetPrinterSeam(printer)) {}
  ~ScopedPrinter() { plot::SetPrinterSeam(mPrevious); }
  // A copy would put the previous seam back a second time, perhaps over a later installation.
  ScopedPrinter(const ScopedPrinter &) = delete;
  ScopedPrinter &operator=(const ScopedPrinter &) = delete;

private:
  plot::PrinterSeam *mPrevious;
};

// A histogram of twelve values with its titles, on the given surface.
void FillHistogram(clsGraphStructure &graph, forms::Canvas &target) {
  std::vector<double> values{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10}, edges;
  std::vector<long> bars;
  lib::LoadHistogramGraphBars(values, std::vector<bool>(values.size(), true), edges, bars, 10, graph);
  graph.setcolor(1, 255L * 65536);
  graph.PictureBox = &target;
  graph.TitleInformation = std::make_shared<clsTitles>();
  graph.Maintitle = "Lead Histogram";
  graph.XAxisTitle = "Lead";
  graph.YAxisTitle = "Count";
  lib::SetGraphPlotLimits(graph, 2);
  lib::SetGraphScale(graph);
}

TEST(PrinterSeam, AHistogramPrintedThroughAnotherPrinterGivesTheSamePage) {
  if (!pdfpage::Available())
    GTEST_SKIP() << "PDF files cannot be read back in this build";
  const QString folder = QString::fromStdString(kova::test::MakeScratchFolder("printer-seam"));
  // Through the program's printer, as installed for these tests.
  forms::PrinterCanvas programs;
  programs.SetDeviceName(forms::PrinterCanvas::PdfPrinterName);
  programs.SetOutputFileName(folder + "/program.pdf");
  plot::DrawingFailures failures;
  clsGraphStructure first;
  // Drawn before the fake is installed, so this page goes through the seam already in place and
  // serves as the reference.
  FillHistogram(first, programs);
  ASSERT_TRUE(clsGeneralGrapher(failures).DrawTheHistogram(first));
  // Through the fake.
  FakePrinter fake(folder + "/fake.pdf");
  ScopedPrinter installed(&fake);
  clsGraphStructure second;
  // Asks the seam for the surface, as program code would, and so gets the fake's own canvas.
  FillHistogram(second, plot::drawing::ThePrinter());
  ASSERT_TRUE(clsGeneralGrapher(failures).DrawTheHistogram(second));
  EXPECT_EQ(fake.ended, 1);
  EXPECT_EQ(fake.killed, 0);
  EXPECT_TRUE(failures.Empty());
  const QImage expected = pdfpage::Render(folder + "/program.pdf", 40);
  const QImage printed = pdfpage::Render(folder + "/fake.pdf", 40);
  // Two null images compare equal, so without this check two failed renderings would pass as the
  // same page.
  ASSERT_FALSE(expected.isNull());
  EXPECT_EQ(printed, expected);
  EXPECT_EQ(pdfpage::Text(folder + "/fake.pdf"), pdfpage::Text(folder + "/program.pdf"));
}

TEST(PrinterSeam, AGraphThatFailsOnThePrinterThrowsItsDocumentAwayThroughThePrinter) {
  const QString file = QString::fromStdString(kova::test::MakeScratchFolder("printer-seam-fails")) + "/f.pdf";
  FakePrinter fake(file);
  ScopedPrinter installed(&fake);
  clsGraphStructure graph;
  FillHistogram(graph, fake.Printer());
  // Set after FillHistogram, whose last step sets the graph's scale.
  graph.ScaleWidth = 0; // the scale cannot be set
  plot::DrawingFailures failures;
  EXPECT_FALSE(clsGeneralGrapher(failures).DrawTheGraph(graph));
  // A failed drawing must take the KillDoc path alone: one abandonment, no end, one message kept
  // and no file left behind.
  EXPECT_EQ(fake.killed, 1);
  EXPECT_EQ(fake.ended, 0);
  EXPECT_EQ(failures.Texts().size(), 1u);
  EXPECT_FALSE(QFile::exists(file));
}

TEST(PrinterSeam, WithoutAPrinterNothingPrintsAndPrintingIsRefused) {
  ScopedPrinter none(nullptr);
  forms::PrinterCanvas printer;
  // With no seam installed even a real PrinterCanvas does not count as a printer.
  EXPECT_FALSE(plot::drawing::IsPrinter(&printer));
  try {
    plot::drawing::ThePrinter();
    // Reached only when ThePrinter returns instead of raising the error.
    FAIL() << "a printer without one installed";
  } catch (const vbrt::RtError &error) {
    EXPECT_EQ(error.Number(), 482);
    EXPECT_EQ(error.Description(), "No printer is available to print the picture on.");
  }
}

TEST(PrinterSeam, AnImageIsNoPrinter) {
  forms::ImageCanvas image(10, 10);
  EXPECT_FALSE(plot::drawing::IsPrinter(&image));
  forms::PrinterCanvas printer;
  EXPECT_TRUE(plot::drawing::IsPrinter(&printer)) << "the program's printer installed for the tests";
}

} // namespace
