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
  void Fill(forms::Canvas &target, std::vector<double> values = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10}) {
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
  // Bar 10 (the class 9 to 10) is three high, bar 5 (4 to 5) one high, bar 1 empty.
  EXPECT_EQ(image.Point(9.5, 2.5), kBarColour);
  EXPECT_EQ(image.Point(4.5, 0.5), kBarColour);
  EXPECT_NE(image.Point(4.5, 1.5), kBarColour);
  EXPECT_NE(image.Point(0.5, 0.5), kBarColour);
}

// The QuickStart's Arsenic as its data plot takes it (the four non-detects at half their
// detection limit) in ten bins. R: v as below, br = seq(min(v), max(v), length.out = 10),
// hist(v, breaks = br, right = FALSE, include.lowest = TRUE)$counts = 5 3 4 0 1 4 1 1 1 for
// the classes from 2.1 to 39.1; each count stands over its class and nothing beyond them.
TEST_F(HistogramPictureTest, EachBarStandsOverTheClassItCounts) {
  const std::vector<double> arsenic{0,     14.31, 26.74, 22.36,  2.1,  3.42,  4.65,
                                    9.065, 6.7,   25.84, 11.965, 39.1, 34.62, 3.74,
                                    13.72, 8.87,  26.28, 22.81,  4.26, 27.86, 13.94};
  const long counts[9] = {5, 3, 4, 0, 1, 4, 1, 1, 1};
  forms::ImageCanvas image(1200, 800);
  Fill(image, arsenic);
  clsGeneralGrapher(failures).DrawTheHistogram(graph);
  EXPECT_TRUE(responder.prompts().empty());
  ASSERT_EQ(edges.size(), 11u);
  const double width = (39.1 - 2.1) / 9;
  for (int k = 0; k < 9; ++k) {
    SCOPED_TRACE(k);
    const double low = 2.1 + k * width, middle = low + width / 2;
    EXPECT_NEAR(edges[static_cast<size_t>(k) + 2], low + width, 1e-9);
    EXPECT_EQ(bars[static_cast<size_t>(k) + 2], counts[k]);
    if (counts[k] > 0) {
      EXPECT_EQ(image.Point(middle, counts[k] - 0.2), kBarColour);
    }
    EXPECT_NE(image.Point(middle, counts[k] + 0.2), kBarColour);
    // The gaps at the class's edges hold no bar, neither this class's nor a neighbour's.
    EXPECT_NE(image.Point(low + 0.1 * width, 0.5), kBarColour);
    EXPECT_NE(image.Point(low + 0.9 * width, 0.5), kBarColour);
  }
  // Nothing stands left of the smallest value or right of the largest.
  for (const double x : {2.1 - 0.3 * width, 2.1 - 0.05 * width, 39.1 + 0.05 * width, 39.1 + 0.3 * width})
    for (const double y : {0.02, 0.5})
      EXPECT_NE(image.Point(x, y), kBarColour) << x << "," << y;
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
