/*
 * Draws graphs and histograms on images and on a PDF printer, then checks single points of the
 * picture, the fields written back to the record, and the fate of the print document. The fixture
 * fills one graph record with a line, a single point and an entry without points; a test changes
 * what it needs, sets PictureBox and calls the grapher. Errors are expected in the shared failures
 * list, while the scripted responder shows that no message box was asked for.
 */
#include "main/plot/clsGeneralGrapher.h"

#include <QFile>
#include <QRegularExpression>
#include <QWidget>
#include <gtest/gtest.h>

#include "main/core/clsGraphStructure.h"
#include "main/core/clsTitles.h"
#include "platform/forms/ImageCanvas.h"
#include "platform/forms/PrinterCanvas.h"
#include "platform/forms/ScriptedResponder.h"
#include "platform/forms/Twips.h"
#include "tests/support/TestHome.h"

namespace {

// Colours keep red in the lowest byte, green in the second and blue in the third, so full blue is
// 255 * 65536 = 16711680.
constexpr long kRed = 255, kBlue = 255L * 65536, kGreen = 255L * 256, kBlack = 0, kWhite = 0xFFFFFF;

// Counts the page objects in the raw file, or gives -1 when it cannot be opened. The lookahead
// keeps the page tree's "/Type /Pages" out of the count, and Latin-1 turns each byte into one
// character, so binary parts do not disturb the search.
int PdfPageCount(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return -1;
  static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
  return static_cast<int>(QString::fromLatin1(file.readAll()).count(page));
}

class GraphDrawerTest : public ::testing::Test {
protected:
  GraphDrawerTest() {
    reference.resize(forms::Twips::ToPixels(120), forms::Twips::ToPixels(120));
    graph.ReferenceObject = &reference;
    graph.TitleInformation = std::make_shared<clsTitles>();
    // The scale runs from -2 to 14 across and, with its negative height, from 12 at the top down
    // to -2. The plot's 0..10 square thus has a margin on every side, and the legend goes to the
    // right of x = 10.
    graph.ScaleLeft = -2;
    graph.Scaletop = 12;
    graph.ScaleWidth = 16;
    graph.ScaleHeight = -14;
    graph.HorizontalPlotMinimum = 0;
    graph.HorizontalPlotMaximum = 10;
    graph.VerticalPlotMinimum = 0;
    graph.VerticalPlotMaximum = 10;
    graph.CreateLegend = true;
    graph.setNumberOfLines(3);
    graph.setNumberOfValues(1, 2);
    graph.setNumberOfValues(2, 1);
    graph.setNumberOfValues(3, 0);
    graph.setLineType(1, 1);
    graph.setLineWidth(1, 3);
    graph.setcolor(1, kRed);
    graph.setXValues(1, 1, 0);
    graph.setYValues(1, 1, 0);
    graph.setXValues(1, 2, 10);
    graph.setYValues(1, 2, 10);
    graph.setLegendName(1, "Model");
    graph.setLineType(2, 0);
    graph.setcolor(2, kBlue);
    graph.setXValues(2, 1, 8);
    graph.setYValues(2, 1, 2);
    graph.setLegendName(2, "Data");
    graph.setLineType(3, 7); // no points: its legend name only
    graph.setcolor(3, kGreen);
    graph.setLegendName(3, "Note");
  }
  // The colour of the drawing at a data point.
  static long At(forms::ImageCanvas &canvas, double x, double y) { return canvas.Point(x, y); }

  forms::ScriptedResponder responder;
  // Declared after the responder, so it is destroyed first and never refers to a dead one.
  forms::ScopedResponder scoped{responder};
  QWidget reference;
  clsGraphStructure graph;
  plot::DrawingFailures failures;
};

TEST_F(GraphDrawerTest, DrawsAxesLinesPointsAndLegendAtTheSamePlacesOnEveryResolution) {
  // Both sizes have the scale's 16:14 shape, with 25 and 62.5 pixels to a unit, so only the
  // resolution differs.
  for (QSize size : {QSize(400, 350), QSize(1000, 875)}) {
    forms::ImageCanvas image(size.width(), size.height());
    graph.PictureBox = &image;
    clsGeneralGrapher(failures).DrawTheGraph(graph);
    // The legend's step is 0.016 of the scale's width of 16, that is 0.256. The line sample is
    // probed at x = 10.384 and the point sample at x = 10.512.
    const double t = 0.016 * 16;
    struct Probe {
      double x, y;
      long colour;
      const char *what;
    } probes[] = {
        {0, 6, kBlack, "y axis"},
        {6, 0, kBlack, "x axis"},
        {5, 5, kRed, "segment"},
        {8, 2, kBlue, "point"},
        {10 + t + t / 2, 8, kRed, "legend sample of the segment line"},
        {10 + 2 * t, 7, kBlue, "legend sample of the point line"},
        {5, 8, kWhite, "nothing drawn"},
    };
    for (const Probe &p : probes)
      EXPECT_EQ(At(image, p.x, p.y), p.colour) << p.what << " at " << size.width();
    EXPECT_EQ(graph.XLocationOfMinimumXValue, 0);
    EXPECT_EQ(graph.YLocationOfMaximumYValue, 10);
    // The first line is drawn 3 wide; the canvas must get its width of 1 back.
    EXPECT_EQ(image.DrawWidth, 1);
    EXPECT_TRUE(responder.prompts().empty());
  }
}

TEST_F(GraphDrawerTest, UnitScaleDrawsEveryValueAtItsFractionOfTheRecordsScale) {
  forms::ImageCanvas image(400, 350);
  graph.PictureBox = &image;
  graph.ScaleToUnity = true;
  clsGeneralGrapher(failures).DrawTheGraph(graph);
  // A value's place is its distance from the scale's edge over the scale's size: x = 0 lies 2 of
  // 16 from the left. Heights are measured from the bottom, so y = 0, 12 of 14 below the top,
  // becomes 1 - 12/14 = 2/14.
  EXPECT_DOUBLE_EQ(graph.XLocationOfMinimumXValue, 2.0 / 16);
  EXPECT_DOUBLE_EQ(graph.XLocationOfMaximumXValue, 12.0 / 16);
  EXPECT_DOUBLE_EQ(graph.YLocationOfMinimumYValue, 1 - 12.0 / 14);
  EXPECT_DOUBLE_EQ(graph.YLocationOfMaximumYValue, 1 - 2.0 / 14);
  EXPECT_EQ(image.ScaleWidth(), 1);
  EXPECT_EQ(image.Point((2 + 8) / 16.0, 1 - (12 - 2) / 14.0), kBlue);
  EXPECT_EQ(image.Point((2 + 5) / 16.0, 1 - (12 - 5) / 14.0), kRed);
}

TEST_F(GraphDrawerTest, PrinterDocumentIsEndedOncePerDrawing) {
  const QString folder = QString::fromStdString(kova::test::MakeScratchFolder("grapher"));
  forms::PrinterCanvas printer;
  printer.SetDeviceName(forms::PrinterCanvas::PdfPrinterName);
  graph.PictureBox = &printer;
  // One canvas prints both files: the second can start its own document only because the first
  // drawing ended its own.
  for (const char *name : {"/first.pdf", "/second.pdf"}) {
    printer.SetOutputFileName(folder + name);
    clsGeneralGrapher(failures).DrawTheGraph(graph);
    EXPECT_FALSE(printer.Printing()) << name;
    EXPECT_EQ(PdfPageCount(folder + name), 1) << name;
  }
  EXPECT_TRUE(responder.prompts().empty());
}

TEST_F(GraphDrawerTest, ScaleWithoutWidthEndsTheDrawingKeepsTheMessageAndDropsThePrint) {
  const QString folder = QString::fromStdString(kova::test::MakeScratchFolder("grapher-error"));
  forms::PrinterCanvas printer;
  printer.SetDeviceName(forms::PrinterCanvas::PdfPrinterName);
  printer.SetOutputFileName(folder + "/failed.pdf");
  printer.Line(0, 0, 1, 1); // a document is open
  graph.PictureBox = &printer;
  graph.ScaleWidth = 0;
  EXPECT_FALSE(clsGeneralGrapher(failures).DrawTheGraph(graph));
  ASSERT_EQ(failures.Texts().size(), 1u);
  // Only the fixed start of the message is compared, since the error's details follow it.
  EXPECT_TRUE(QString::fromStdString(failures.Texts()[0])
                  .startsWith("An unexpected error occurred while plotting the results. Err = "));
  EXPECT_TRUE(responder.prompts().empty());
  EXPECT_FALSE(printer.Printing());
  EXPECT_FALSE(QFile::exists(folder + "/failed.pdf"));
}

// The x values are the classes' upper edges: each bar stands over the middle of its class,
// half a class wide.
TEST_F(GraphDrawerTest, HistogramBarsStandOverTheirClassesWithGapsAsWideAsBars) {
  graph.setNumberOfLines(1);
  graph.setNumberOfValues(1, 3);
  graph.setcolor(1, kGreen);
  // The third value is negative, so its bar must hang below the axis; the probe at (5, -0.5) looks
  // for it there.
  const double centres[] = {2, 4, 6}, heights[] = {5, 9, -1};
  for (long j = 1; j <= 3; ++j) {
    graph.setXValues(1, j, centres[j - 1]);
    graph.setYValues(1, j, heights[j - 1]);
  }
  // Switched on so that the check after the drawing can show that a histogram turns it off and
  // draws in data units.
  graph.ScaleToUnity = true;
  graph.Scaletop = 12;
  graph.ScaleHeight = -14;
  forms::ImageCanvas image(400, 350);
  graph.PictureBox = &image;
  clsGeneralGrapher(failures).DrawTheHistogram(graph);
  EXPECT_FALSE(graph.ScaleToUnity);
  EXPECT_EQ(graph.VerticalPlotMinimum, 0);
  // Classes 0..2, 2..4, 4..6 and bars half a class wide over their middles: 0.5..1.5,
  // 2.5..3.5, 4.5..5.5.
  struct Probe {
    double x, y;
    long colour;
  } probes[] = {{1, 2.5, kGreen},  {0.7, 4.5, kGreen}, {2, 2.5, kWhite}, {3.3, 8, kGreen}, {1, 6, kWhite},
                {5, -0.5, kGreen}, {4, 1, kWhite},     {1.8, 2, kWhite}, {2.2, 2, kWhite}, {5.7, 1, kWhite}};
  // The white probes at 1.8, 2 and 2.2 would be green if bars one unit wide stood over the upper
  // edge 2 instead of the middle 1. The one at (1, 6) lies above the first bar's height of 5.
  for (const Probe &p : probes)
    EXPECT_EQ(image.Point(p.x, p.y), p.colour) << p.x << "," << p.y;
}

// A single bar has no neighbour to take a class width from. A tenth of the range 0..10 gives a bar
// of width 1 over x = 5, from 4.5 to 5.5, so 5.45 is inside and 5.6 outside.
TEST_F(GraphDrawerTest, HistogramOfOneBarTakesATenthOfTheRange) {
  graph.setNumberOfLines(1);
  graph.setNumberOfValues(1, 1);
  graph.setcolor(1, kGreen);
  graph.setXValues(1, 1, 5);
  graph.setYValues(1, 1, 4);
  forms::ImageCanvas image(400, 350);
  graph.PictureBox = &image;
  clsGeneralGrapher(failures).DrawTheHistogram(graph);
  EXPECT_TRUE(responder.prompts().empty());
  EXPECT_EQ(image.Point(5.45, 2), kGreen);
  EXPECT_EQ(image.Point(5.6, 2), kWhite);
}

} // namespace
