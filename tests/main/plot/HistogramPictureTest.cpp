// A histogram of sample values drawn as the graph set-up draws it: bins from the data,
// plot limits, scale with room for titles, then the graph drawer; on an image and on the
// PDF printer.
#include <gtest/gtest.h>

#include "main/core/clsGraphStructure.h"
#include "main/core/clsTitles.h"
#include "main/plot/clsGeneralGrapher.h"
#include "main/plot/modGraphicFunctionsLibrary.h"
#include "platform/forms/ImageCanvas.h"
#include "platform/forms/PrinterCanvas.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/main/plot/PdfPageTestSupport.h"
#include "tests/support/TestHome.h"

namespace {

namespace lib = modGraphicFunctionsLibrary;
constexpr long kBarColour = 255L * 65536; // blue

class HistogramPictureTest : public ::testing::Test {
protected:
  // Values 1..10 and a second 10: bars 0, 1 x 8, 3.
  void Fill(forms::Canvas &target) {
    std::vector<double> values{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10};
    std::vector<bool> include(values.size(), true);
    lib::LoadHistogramGraphBars(values, include, edges, bars, 10, graph);
    graph.setcolor(1, kBarColour);
    graph.PictureBox = &target;
    graph.TitleInformation = std::make_shared<clsTitles>();
    graph.TitleInformation->MainTitleFontName = "Arial";
    graph.TitleInformation->MainTitleFontSize = 12;
    graph.TitleInformation->MainTitleXPosition = 0.5;
    graph.Maintitle = "Lead Histogram";
    graph.XAxisTitle = "Lead";
    graph.YAxisTitle = "Count";
    lib::SetGraphPlotLimits(graph, 2);
    lib::SetGraphScale(graph);
  }
  forms::ScriptedResponder responder;
  forms::ScopedResponder scoped{responder};
  std::vector<double> edges;
  std::vector<long> bars;
  clsGraphStructure graph;
  plot::DrawingFailures failures;
};

TEST_F(HistogramPictureTest, BarsStandAsHighAsTheirCounts) {
  forms::ImageCanvas image(600, 400);
  Fill(image);
  clsGeneralGrapher(failures).DrawTheHistogram(graph);
  EXPECT_TRUE(responder.prompts().empty());
  EXPECT_EQ(graph.VerticalPlotMinimum, 0);
  EXPECT_EQ(graph.VerticalPlotMaximum, 3);
  // Bar 10 (at x = 10) is three high, bar 5 one high, bar 1 empty.
  EXPECT_EQ(image.Point(10, 2.5), kBarColour);
  EXPECT_EQ(image.Point(5, 0.5), kBarColour);
  EXPECT_NE(image.Point(5, 1.5), kBarColour);
  EXPECT_NE(image.Point(1, 0.5), kBarColour);
}

TEST_F(HistogramPictureTest, PrintedHistogramCarriesItsTitlesAndTickLabels) {
  if (!pdfpage::Available())
    GTEST_SKIP() << "PDF files cannot be read back in this build";
  const QString file = QString::fromStdString(kova::test::MakeScratchFolder("histogram")) + "/histogram.pdf";
  forms::PrinterCanvas printer;
  printer.SetDeviceName(forms::PrinterCanvas::PdfPrinterName);
  printer.SetOutputFileName(file);
  Fill(printer);
  clsGeneralGrapher(failures).DrawTheHistogram(graph);
  printer.EndDoc();
  const QString text = pdfpage::Text(file);
  for (const char *expected : {"Lead Histogram", "Lead", "1.8", "2.4", "0.6"})
    EXPECT_TRUE(text.contains(expected)) << expected << " in " << text.toStdString();
  int bar = 0;
  const QImage page = pdfpage::Render(file, 50);
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x)
      bar += page.pixel(x, y) == qRgb(0, 0, 255);
  EXPECT_GT(bar, 200);
}

} // namespace
