// The graph set-ups from data to picture: bins and curves filled, titles and formats from the
// project's default title and axis format sets, limits, scale, the picture properties and
// the drawing, on an image and on the PDF printer.
#include "main/plot/modGraphicFunctionsLibrarySetups.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QWidget>
#include <algorithm>
#include <functional>

#include "DrawWindowsFake.h"
#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsAxisFormats.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsGraphStructure.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsPictureProperties.h"
#include "main/core/clsResult.h"
#include "main/core/clsTitles.h"
#include "main/core/clsVariographyCutoff.h"
#include "main/core/colLayer.h"
#include "main/core/modGlobalVariables.h"
#include "main/plot/modGraphicFunctionsLibrary.h"
#include "main/project/DefaultAxisFormatSets.h"
#include "main/project/DefaultTitleSets.h"
#include "platform/forms/ImageCanvas.h"
#include "platform/forms/PrinterCanvas.h"
#include "platform/forms/ScriptedResponder.h"
#include "platform/vbrt/RtError.h"
#include "tests/main/plot/CorrelationModelTestSupport.h"
#include "tests/main/plot/PdfPageTestSupport.h"
#include "tests/support/TestHome.h"

namespace {

namespace lib = modGraphicFunctionsLibrary;

class GraphSetupsTest : public ::testing::Test {
protected:
  void SetUp() override {
    colResults none;
    modDatabaseOperations::CreateTitleFormatSets(titles, none);
    modDatabaseOperations::SetDefaultTitleFormats(*titles, 0, false);
    modDatabaseOperations::CreateAxisFormatSets(axisFormats, none);
    modDatabaseOperations::SetDefaultAxisFormats(*axisFormats, 0);
    in.analyteName = "Lead";
    in.casNumber = "7439-92-1";
    in.media = std::make_shared<clsMediaData>();
    in.media->setMediaId(1);
    in.layers = std::make_shared<colLayer>();
    in.titles = titles;
    in.axisFormats = axisFormats;
    in.analysisTypes = std::make_shared<clsAnalysisTypes>();
    in.analysisTypes->setSelectedAnalysis(1);
    in.properties = properties.get();
    in.plotWindow = &window;
    in.form = &window.form;
    in.target = &image;
  }
  forms::ScriptedResponder responder;
  forms::ScopedResponder scoped{responder};
  std::shared_ptr<colTitles> titles;
  std::shared_ptr<colAxisFormats> axisFormats;
  std::shared_ptr<clsPictureProperties> properties = std::make_shared<clsPictureProperties>();
  FakePlotWindow window;
  forms::ImageCanvas image{600, 400};
  lib::GraphInputs in;
  clsGraphStructure graph;
};

// The colour of a point given in picture units of the graph's scale.
long ColourAt(forms::Canvas &canvas, const clsGraphStructure &graph, double x, double y) {
  return graph.ScaleToUnity
             ? canvas.Point(graph.TransformXUnderScaleToUnity(x), graph.TransformYUnderScaleToUnity(y))
             : canvas.Point(x, y);
}

TEST_F(GraphSetupsTest, HistogramOfSamplesDrawsBarsAsHighAsTheirCounts) {
  // 1..10 with a second 10: bars 0, 1 x 8, 3.
  const std::vector<double> values{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10};
  const std::vector<bool> include(values.size(), true);
  std::vector<double> edges;
  std::vector<long> bars;
  lib::SetupHistogramGraph(2, values, include, graph, in, edges, bars, 10);
  EXPECT_TRUE(responder.prompts().empty());
  ASSERT_EQ(bars.size(), 11u);
  long total = 0;
  for (long b = 1; b <= 10; ++b)
    total += bars[static_cast<size_t>(b)];
  EXPECT_EQ(total, 11) << "every sample counted once";
  EXPECT_EQ(graph.PictureContent, 2);
  EXPECT_EQ(graph.VerticalPlotMinimum, 0);
  EXPECT_EQ(graph.VerticalPlotMaximum, 3);
  EXPECT_FALSE(graph.Maintitle.empty());
  EXPECT_NE(graph.Maintitle.find("Lead"), std::string::npos) << graph.Maintitle;
  EXPECT_EQ(graph.TitleInformation, titles->Item("2"));
  EXPECT_EQ(properties->CurrentXAxisTitle(), graph.XAxisTitle);
  EXPECT_EQ(properties->CurrentYAxisNumberFormat(), graph.YAxisFontType);
  EXPECT_EQ(properties->CurrentZAxisTitle(), "");
  // The bars in their colour over their classes: bar 10 (9 to 10) three high, bar 5 (4 to 5)
  // one high, bar 1 empty.
  const long bar = graph.color(1);
  EXPECT_EQ(ColourAt(image, graph, 9.5, 2.5), bar);
  EXPECT_EQ(ColourAt(image, graph, 4.5, 0.5), bar);
  EXPECT_NE(ColourAt(image, graph, 4.5, 1.5), bar);
  const auto &calls = window.calls;
  EXPECT_NE(std::find(calls.begin(), calls.end(), "3D off"), calls.end());
  EXPECT_NE(std::find(calls.begin(), calls.end(), "canvas on"), calls.end());
}

// A graph that cannot be drawn (here: its PDF cannot be written) keeps the failure for the
// analyst and answers that it is not complete, so it is never offered to a report.
TEST_F(GraphSetupsTest, GraphsThatCannotBeDrawnAnswerNotComplete) {
  forms::PrinterCanvas printer;
  printer.SetDeviceName(forms::PrinterCanvas::PdfPrinterName);
  printer.SetOutputFileName(QString::fromStdString(kova::test::MakeScratchFolder("graph-fails")) +
                            "/no such folder/graph.pdf");
  const std::vector<double> values{0, 1, 2, 3, 4};
  const std::vector<bool> include(values.size(), true);
  std::vector<double> edges, x, f;
  std::vector<long> bars;
  using Setup = std::function<bool()>;
  const std::pair<const char *, Setup> setups[] = {
      {"histogram", [&] { return lib::SetupHistogramGraph(2, values, include, graph, in, edges, bars, 10); }},
      {"cumulative frequency", [&] { return lib::SetupCDFGraph(43, values, include, graph, in, x, f); }},
  };
  for (const auto &[name, setup] : setups) {
    SCOPED_TRACE(name);
    in.failures = std::make_shared<plot::DrawingFailures>();
    in.target = &image;
    EXPECT_TRUE(setup());
    EXPECT_TRUE(in.failures->Empty());
    in.target = &printer;
    EXPECT_FALSE(setup());
    EXPECT_EQ(in.failures->Texts().size(), 1u);
    EXPECT_TRUE(responder.prompts().empty());
  }
}

TEST_F(GraphSetupsTest, CumulativeFrequencyRunsFromZeroToOneThroughTheData) {
  std::vector<double> values{0, 4, 1, -1e20, 3, 2, 5, 9};
  std::vector<bool> include{false, true, true, true, true, true, true, false}; // 9 left out
  std::vector<double> x, f;
  lib::SetupCDFGraph(44, values, include, graph, in, x, f);
  EXPECT_EQ(graph.VerticalPlotMinimum, 0);
  EXPECT_EQ(graph.VerticalPlotMaximum, 1);
  EXPECT_EQ(graph.LineWidth(1), 2);
  ASSERT_EQ(graph.NumberOfValues(1), 500);
  EXPECT_DOUBLE_EQ(graph.XValues(1, 1), 1);
  EXPECT_DOUBLE_EQ(graph.XValues(1, 500), 5);
  // Shares of the five included values not above x, counted directly.
  for (long k : {1L, 125L, 250L, 375L, 500L}) {
    const double at = graph.XValues(1, k);
    const double share = static_cast<double>(std::count_if(values.begin() + 1, values.end() - 1,
                                                           [&](double v) { return v != -1e20 && v <= at; })) /
                         5.0;
    EXPECT_DOUBLE_EQ(graph.YValues(1, k), share) << "k " << k;
  }
  // The curve passes the middle of the picture in black.
  const double half = 0.6; // share 0.6 from x = 3 up to (not including) x = 4
  bool found = false;
  for (double y = half - 0.05; y <= half + 0.05 && !found; y += 0.005)
    found = ColourAt(image, graph, 3.5, y) == 0;
  EXPECT_TRUE(found);
}

TEST_F(GraphSetupsTest, CumulativeFrequencyWithoutSelectedDataKeepsTheReasonForTheAnalyst) {
  std::vector<double> values{0, 4, 1};
  std::vector<bool> include{false, false, false};
  std::vector<double> x, f;
  lib::SetupCDFGraph(43, values, include, graph, in, x, f);
  ASSERT_EQ(in.failures->Texts().size(), 1u);
  EXPECT_EQ(
      in.failures->Texts()[0],
      "You currently have the option Use only selected data checked and there are no selected data points "
      "to check the CDF.");
}

TEST_F(GraphSetupsTest, CorrelationModelDrawsOnItsReferenceShapeUnderUnitScale) {
  clsVariographyCutoff cutoff;
  MakeOneSphericalStructure(cutoff);
  QWidget shape;
  long curves = -1;
  lib::SetupCorrelationModelGraph(5, {cutoff, 0, false, false, true}, graph, in, &shape, curves);
  EXPECT_EQ(curves, 1);
  EXPECT_TRUE(graph.ScaleToUnity);
  EXPECT_EQ(graph.ReferenceObject, &shape);
  EXPECT_EQ(graph.PictureContent, 5);
  ASSERT_EQ(graph.NumberOfLines(), 1);
  // The blue model curve passes its points (within a pixel of the line).
  const QPointF p = image.ToDevice(graph.TransformXUnderScaleToUnity(graph.XValues(1, 11)),
                                   graph.TransformYUnderScaleToUnity(graph.YValues(1, 11)));
  bool blue = false;
  for (int dy = -2; dy <= 2; ++dy)
    for (int dx = -2; dx <= 2; ++dx)
      blue = blue || image.Image().pixelColor(static_cast<int>(p.x()) + dx, static_cast<int>(p.y()) + dy) ==
                         QColor(0, 0, 255);
  EXPECT_TRUE(blue) << "the blue model curve is drawn";
}

TEST_F(GraphSetupsTest, CorrelationModelShowsTheCanvasBeforeItsLinesAreFilled) {
  // An experimental direction without lag counts cannot be filled (subscript out of range).
  clsVariographyCutoff cutoff;
  cutoff.ReSetClass(-999, false);
  cutoff.Major.Parameterized = true;
  kova::CurrentSession().Settings().variogramPairCounts.clear();
  QWidget shape;
  long curves = 0;
  EXPECT_THROW(lib::SetupCorrelationModelGraph(5, {cutoff, 1, false, true, false}, graph, in, &shape, curves),
               vbrt::RtError);
  const auto &calls = window.calls;
  EXPECT_NE(std::find(calls.begin(), calls.end(), "3D off"), calls.end());
  EXPECT_NE(std::find(calls.begin(), calls.end(), "canvas on"), calls.end());

  // A window drawing the graph on a picture box of its own gives no plot window.
  window.calls.clear();
  in.plotWindow = nullptr;
  EXPECT_THROW(lib::SetupCorrelationModelGraph(5, {cutoff, 1, false, true, false}, graph, in, &shape, curves),
               vbrt::RtError);
  EXPECT_TRUE(window.calls.empty());
}

TEST_F(GraphSetupsTest, BetaDensityLeavesTheProgramGraphAlone) {
  auto programGraph = std::make_shared<clsGraphStructure>();
  kova::CurrentSession().Records().graphStructure = programGraph;
  std::shared_ptr<clsGraphStructure> beta;
  QWidget shape;
  in.plotWindow = nullptr;
  lib::SetupBetaDistributionGraph(2, 3, beta, in, &shape);
  ASSERT_TRUE(beta);
  EXPECT_NE(beta, programGraph);
  EXPECT_EQ(kova::CurrentSession().Records().graphStructure, programGraph);
  EXPECT_EQ(programGraph->NumberOfLines(), 0);
  ASSERT_EQ(beta->NumberOfValues(1), 98);
  EXPECT_NEAR(beta->YValues(1, 33), 16.0 / 9.0, 1e-12);
  EXPECT_GT(beta->XValues(1, 1), 0);
  EXPECT_LT(beta->XValues(1, 98), 1);
  EXPECT_TRUE(beta->ScaleToUnity);
  EXPECT_EQ(beta->PictureContent, 38);
  kova::CurrentSession().Records().graphStructure.reset();
}

TEST_F(GraphSetupsTest, StoredHistogramDrawsBarsWithItsOwnTitles) {
  clsResult result;
  result.setName("My Lead Bars");
  result.setResultType(6);
  result.IsALineGraph = true;
  auto ownTitles = std::make_shared<clsTitles>(*titles->Item("6"));
  ownTitles->ResultsGalleryMainTitle = "Stored bars";
  ownTitles->Maintitle().setConcentrationBased("Stored bars");
  titles->Add(ownTitles, "My Lead Bars");
  axisFormats->Add(std::make_shared<clsAxisFormats>(*axisFormats->Item("6")), "My Lead Bars");
  const std::vector<double> values{0, 1, 2, 3};
  std::vector<double> edges;
  std::vector<long> bars;
  lib::LoadHistogramGraphBars(values, std::vector<bool>(4, true), edges, bars, 10, graph);
  lib::DrawStoredResultGraph(result, graph, in);
  EXPECT_EQ(graph.TitleInformation, ownTitles);
  EXPECT_EQ(graph.PictureContent, 6);
  EXPECT_EQ(graph.VerticalPlotMinimum, 0) << "a stored histogram starts at 0";
  // The last class, 3 - 2/9 to 3, holds the 3: its bar stands over the class's middle, and
  // nothing past the largest value.
  EXPECT_EQ(ColourAt(image, graph, 3 - 1.0 / 9, 0.5), graph.color(1));
  EXPECT_NE(ColourAt(image, graph, 3.05, 0.5), graph.color(1));
  EXPECT_FALSE(window.legendBoxVisible);
}

TEST_F(GraphSetupsTest, RoseDiagramFailureIsKeptInTheRecordAndWithTheFailures) {
  clsErrorReport report;
  plot::DrawingFailures failures;
  lib::SetupRoseDiagram(image, nullptr, {}, report, failures);
  EXPECT_NE(report.ErrorID(), 0);
  EXPECT_TRUE(responder.prompts().empty());
  ASSERT_EQ(failures.Texts().size(), 1u);
  EXPECT_EQ(failures.Texts()[0], "An Error occurred during the creation of the rose diagram.  Error: " +
                                     report.ErrorDescription());
  EXPECT_DOUBLE_EQ(image.ScaleLeft(), -1.1);
  EXPECT_DOUBLE_EQ(image.ScaleHeight(), -2.2);
}

TEST_F(GraphSetupsTest, HistogramOnThePdfPrinter) {
  if (!pdfpage::Available())
    GTEST_SKIP() << "no PDF reader in this build";
  forms::PrinterCanvas printer;
  printer.SetDeviceName(forms::PrinterCanvas::PdfPrinterName);
  const QString pdf = QString::fromStdString(::testing::TempDir()) + "/kova-histogram-setup.pdf";
  QFile::remove(pdf);
  printer.SetOutputFileName(pdf);
  in.target = &printer;
  in.source = &image;
  const std::vector<double> values{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10};
  std::vector<double> edges;
  std::vector<long> bars;
  lib::SetupHistogramGraph(2, values, std::vector<bool>(values.size(), true), graph, in, edges, bars, 10);
  printer.EndDoc();
  ASSERT_TRUE(QFile::exists(pdf));
  EXPECT_TRUE(pdfpage::Text(pdf).contains(QString::fromStdString(graph.Maintitle)));
  const QImage page = pdfpage::Render(pdf, 72);
  ASSERT_FALSE(page.isNull());
  const long bar = graph.color(1);
  const QColor barColour(static_cast<int>(bar & 0xFF), static_cast<int>((bar >> 8) & 0xFF),
                         static_cast<int>((bar >> 16) & 0xFF));
  long barPixels = 0;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x)
      barPixels += page.pixelColor(x, y) == barColour;
  EXPECT_GT(barPixels, 100) << "the bars are printed";
}

// The Beta density's y axis has the one-digit picture "#.e-##": its printed labels still tell
// every tick apart (before, 1.5 and 2 both read "2.e0").
// The flat Beta density (alpha = beta = 1) of the prior windows' small picture boxes (2520 by
// 2355 twips, 168 by 157 pixels), as the prior window shows it for the class .5: its scientific
// tick labels are wide and its letters large against the picture, and the letters of the y
// title ("Prob") used to run into the labels. Between the title's column and the labels the
// spacing stays clear, from the top of the picture to its bottom. The labels are right-aligned
// at the ticks, so the lowest one (9.900e-1, as wide as every label below 1) starts where the
// widest do; it stands below the title.
TEST_F(GraphSetupsTest, BetaDensityTitleStaysClearOfItsTickLabels) {
  forms::ImageCanvas box(168, 157);
  in.target = &box;
  in.plotWindow = nullptr;
  std::shared_ptr<clsGraphStructure> graph;
  QWidget shape;
  ASSERT_TRUE(lib::SetupBetaDistributionGraph(1, 1, graph, in, &shape));
  ASSERT_TRUE(graph->ScaleToUnity);
  ASSERT_EQ(graph->YAxisTitle, "Prob");
  const QImage &drawn = box.Image();
  const auto dark = [&](int x, int y) { return qGray(drawn.pixel(x, y)) < 128; };
  const QPointF origin = box.ToDevice(graph->TransformXUnderScaleToUnity(graph->HorizontalPlotMinimum),
                                      graph->TransformYUnderScaleToUnity(graph->VerticalPlotMinimum));
  const int axis = static_cast<int>(std::lround(origin.x())),
            bottom = static_cast<int>(std::lround(origin.y()));
  int labels = axis;
  for (int y = bottom - 4; y <= bottom + 4; ++y)
    for (int x = 0; x < axis - 4; ++x)
      if (dark(x, y))
        labels = std::min(labels, x);
  ASSERT_LT(labels, axis - 20) << "the lowest label";
  const int spacing = static_cast<int>(box.ToDevice(graph->SpacingPercentBetweenYTitleAndYAxis, 0).x() -
                                       box.ToDevice(0, 0).x());
  ASSERT_GE(spacing, 2);
  int inTheSpacing = 0, title = 0;
  for (int y = 0; y < drawn.height(); ++y)
    for (int x = 0; x < labels; ++x) {
      inTheSpacing += x >= labels - spacing && dark(x, y);
      title += x < labels - spacing && dark(x, y);
    }
  EXPECT_EQ(inTheSpacing, 0) << "columns " << labels - spacing << " to " << labels - 1;
  EXPECT_GT(title, 20) << "the title is drawn left of the spacing";
}

TEST_F(GraphSetupsTest, BetaDensityAxisLabelsAreAllDifferent) {
  if (!pdfpage::Available())
    GTEST_SKIP() << "no PDF reader in this build";
  ASSERT_EQ(axisFormats->Item("38")->YAxisNumberFormat, "#.e-##");
  forms::PrinterCanvas printer;
  printer.SetDeviceName(forms::PrinterCanvas::PdfPrinterName);
  const QString pdf = QString::fromStdString(::testing::TempDir()) + "/kova-beta-setup.pdf";
  QFile::remove(pdf);
  printer.SetOutputFileName(pdf);
  in.target = &printer;
  in.source = &image;
  in.plotWindow = nullptr;
  std::shared_ptr<clsGraphStructure> beta;
  QWidget shape;
  ASSERT_TRUE(lib::SetupBetaDistributionGraph(2, 3, beta, in, &shape));
  printer.EndDoc();
  QStringList scientific;
  for (const QString &word : pdfpage::Text(pdf).split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
    if (word.contains(QRegularExpression("^[0-9]*\\.[0-9]*e-?[0-9]+$")))
      scientific << word;
  ASSERT_GE(scientific.size(), 5) << scientific.join(" ").toStdString();
  EXPECT_EQ(QSet<QString>(scientific.begin(), scientific.end()).size(), scientific.size())
      << scientific.join(" ").toStdString();
}

} // namespace
