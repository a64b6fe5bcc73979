// Pictures of a project made from the shipped QuickStart sample file, drawn through the draw
// dispatcher as the plot window asks for them: the data plot with its symbols, legend and
// title, the histogram and the cumulative frequency curve of the samples, on the screen
// and on the PDF printer.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <algorithm>

#include "DrawWindowsFake.h"
#include "main/core/Feedback.h"
#include "main/core/clsGraphStructure.h"
#include "main/core/clsLegend.h"
#include "main/core/clsPictureProperties.h"
#include "main/core/clsVariographyCutoff.h"
#include "main/core/clsVariographySet.h"
#include "main/core/colVariographySets.h"
#include "main/core/modGlobalVariables.h"
#include "main/data/CurrentAnalyteRetrieval.h"
#include "main/plot/MasterGraphControl.h"
#include "main/plot/clsMapStructure.h"
#include "platform/forms/PrinterCanvas.h"
#include "tests/main/plot/CorrelationModelTestSupport.h"
#include "tests/main/plot/PdfPageTestSupport.h"
#include "tests/main/plot/PlotWindowForFillersFake.h"
#include "tests/main/plot/QuickStartRows.h"
#include "tests/main/project/ProjectTestSupport.h"

namespace {

using namespace modGlobalVariables;

class DrawPicturesOfAProjectTest : public projecttest::ProjectTest {
protected:
  void SetUp() override {
    projecttest::ProjectTest::SetUp();
    CreateProjectWithData(dir + "/quick.kvd", QuickStartRows(leadRows));
    for (long i = 1; i <= glNumberOfContaminants; ++i)
      if (gasContaminantNames[static_cast<size_t>(i)] == "Lead")
        glChemicalId = i;
    ASSERT_GT(glChemicalId, 0);
    kova::Feedback feedback;
    modDatabaseOperations::RetrieveCurrentAnalyteSamples(glChemicalId, feedback);
    gclsPictureProperties->setShowingXY(true);
    window.fillers = &fillers;
    plot::SetDrawWindows(&mainWindow, &window);
  }
  void TearDown() override {
    plot::SetDrawWindows(nullptr, nullptr);
    glPictureContent = 0;
    projecttest::ProjectTest::TearDown();
  }
  void Draw(long content, forms::Canvas &target, forms::Canvas *source = nullptr) {
    glPictureContent = content;
    plot::MasterGraphControl(&window, target, &mainWindow.statusBar, source, source != nullptr);
  }
  // The samples not covered by another, each in its legend colour on the canvas.
  long SymbolsInTheirColours(forms::Canvas &canvas) {
    const auto map = plot::CurrentMapDescription();
    long found = 0;
    for (long k = 1; k <= map->NumberOfData(); ++k) {
      if (map->DataClusterIndex(k) != 0)
        continue;
      const long expected = map->Legend->InterpretColorLegendAsColor(map->DataStructure(k, 4),
                                                                      map->DataPlotMinimum(), map->DataPlotMaximum());
      found += canvas.Point(map->DataStructure(k, 1), map->DataStructure(k, 2)) == expected;
    }
    return found;
  }

  long leadRows = 0;
  FakePlotWindow window;
  FakeMainWindow mainWindow;
  PlotWindowForFillersFake fillers;
};

TEST_F(DrawPicturesOfAProjectTest, PlotMyDataDrawsEverySampleWithLegendAndTitle) {
  Draw(1, window.canvas);
  EXPECT_TRUE(mainWindow.errorTexts.empty()) << mainWindow.errorTexts.front();
  EXPECT_TRUE(mainWindow.Called("add to report"));
  const auto map = plot::CurrentMapDescription();
  ASSERT_EQ(map->NumberOfData(), leadRows);
  EXPECT_NE(map->Maintitle.find("Lead"), std::string::npos);
  EXPECT_GE(SymbolsInTheirColours(window.canvas), leadRows / 2);
  EXPECT_EQ(mainWindow.panels[1]->text().toStdString(), map->StatusBarMessage);
  // The dispatcher left circles as the data symbols.
  EXPECT_TRUE(gclsPictureProperties->PlotDataAsCircles_BlocksIfFalse());
}

TEST_F(DrawPicturesOfAProjectTest, HistogramAndCumulativeFrequencyOfTheSamples) {
  Draw(2, window.canvas);
  ASSERT_TRUE(mainWindow.errorTexts.empty()) << mainWindow.errorTexts.front();
  const clsGraphStructure &histogram = *gclsGraphStructure;
  ASSERT_EQ(histogram.NumberOfLines(), 1);
  double counted = 0;
  for (long b = 1; b <= histogram.NumberOfValues(1); ++b)
    counted += histogram.YValues(1, b);
  long valid = 0;
  for (size_t i = 1; i < gCurrentAnalyte.sampleValues.size(); ++i)
    valid += gCurrentAnalyte.dataIncluded[i] && gCurrentAnalyte.sampleValues[i] != -1e20;
  EXPECT_EQ(counted, valid) << "the bars add up to the samples";
  EXPECT_EQ(histogram.PictureContent, 2);

  Draw(43, window.canvas);
  ASSERT_TRUE(mainWindow.errorTexts.empty());
  const clsGraphStructure &cdf = *gclsGraphStructure;
  ASSERT_EQ(cdf.NumberOfValues(1), 500);
  EXPECT_DOUBLE_EQ(cdf.YValues(1, 500), 1.0);
  EXPECT_EQ(cdf.VerticalPlotMaximum, 1);
}

TEST_F(DrawPicturesOfAProjectTest, CorrelationModelShowsTheCanvasAndDrawsTheModel) {
  clsVariographyCutoff &cutoff =
      gcolVariographySets->Item(std::to_string(glChemicalId))->Cutoff(glCutoffIndex);
  MakeOneSphericalStructure(cutoff);
  Draw(5, window.canvas);
  ASSERT_TRUE(mainWindow.errorTexts.empty()) << mainWindow.errorTexts.front();
  const auto &calls = window.calls;
  EXPECT_NE(std::find(calls.begin(), calls.end(), "3D off"), calls.end());
  EXPECT_NE(std::find(calls.begin(), calls.end(), "canvas on"), calls.end());
  EXPECT_EQ(gclsGraphStructure->PictureContent, 5);
  EXPECT_EQ(gclsGraphStructure->NumberOfLines(), 1) << "the model curve";
  EXPECT_TRUE(mainWindow.Called("add to report"));
}

TEST_F(DrawPicturesOfAProjectTest, PlotMyDataOnThePdfPrinter) {
  if (!pdfpage::Available())
    GTEST_SKIP() << "no PDF reader in this build";
  Draw(1, window.canvas);
  forms::PrinterCanvas printer;
  printer.SetDeviceName(forms::PrinterCanvas::PdfPrinterName);
  const QString pdf = QString::fromStdString(dir) + "/plot-my-data.pdf";
  printer.SetOutputFileName(pdf);
  Draw(1, printer, &window.canvas);
  EXPECT_TRUE(mainWindow.errorTexts.empty());
  ASSERT_TRUE(QFile::exists(pdf)) << "the set-up ended the print document";
  EXPECT_TRUE(pdfpage::Text(pdf).contains(QStringLiteral("Lead")));
  const QImage page = pdfpage::Render(pdf, 72);
  ASSERT_FALSE(page.isNull());
  long coloured = 0;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x) {
      const QColor c = page.pixelColor(x, y);
      coloured += c.saturation() > 100;
    }
  EXPECT_GT(coloured, 50) << "coloured symbols on the page";
}

} // namespace
