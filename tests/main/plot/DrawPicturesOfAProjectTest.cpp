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
#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsGraphStructure.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clsLegend.h"
#include "main/core/clsPictureProperties.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/clsVariographyCutoff.h"
#include "main/core/clsVariographySet.h"
#include "main/core/clslayer.h"
#include "main/core/colLayer.h"
#include "main/core/colVariographySets.h"
#include "main/core/modGlobalVariables.h"
#include "main/data/CurrentAnalyteRetrieval.h"
#include "main/model/DecisionGoalSources.h"
#include "main/model/GeneralModellingCore.h"
#include "main/model/producers/ProgramPictureProducers.h"
#include "main/plot/MasterGraphControl.h"
#include "main/plot/PictureSetupsSupport.h"
#include "main/plot/clsMapStructure.h"
#include "platform/forms/PrinterCanvas.h"
#include "tests/main/plot/CorrelationModelTestSupport.h"
#include "tests/main/plot/PdfPageTestSupport.h"
#include "tests/main/plot/PlotWindowForFillersFake.h"
#include "tests/main/plot/QuickStartRows.h"
#include "tests/main/project/ProjectTestSupport.h"
#include "viewer3d/control/Oxel3D.h"
#include "viewer3d/control/Oxel3DFactory.h"

namespace {

using namespace modGlobalVariables;

// The analyst types the decision goal; nothing else is asked of these sources.
class TypedGoal : public model::DecisionGoalSources {
public:
  // The goal is fixed for the object's life, and the caller compares the result of the modelling
  // with this same number.
  explicit TypedGoal(double goal) : mGoal(goal) {}
  // Declines: the caller is told not to proceed and both numbers are left as they were.
  void GetMARSSIMParameters(const std::string &, double &, double &, bool &proceed) override {
    proceed = false;
  }
  void RetrieveEcologicalPRG(long, const std::string &, std::string &, double &, bool &ok) override {
    ok = false;
  }
  // Gives the same goal whatever the two texts say, and reports success; it is the one source here
  // that answers with a usable value.
  void AskUserDefinedDecisionGoal(const std::string &, const std::string &, double &value,
                                  bool &ok) override {
    value = mGoal;
    ok = true;
  }
  // Leaves -1 in the report, where the probability test requires 0 at its end.
  void ChooseRiskScenario(long, clsErrorReport &errors) override { errors.setErrorID(-1); }
  double ProducePRGValue(long) override { return 0; }
  void RetrieveCustomScreeningCriterion(long, long &, double &, std::string &, bool &ok) override {
    ok = false;
  }

private:
  double mGoal;
};

// Square blocks from (100, 200) under the estimation settings, and the one layer from the
// surface to `depth` as the project's and the settings' layers.
void GiveAGridAndOneLayer(clsGeospatialParameters &settings, double blockSize, long nx, long ny,
                          double depth) {
  // With the probability test's arguments this makes 21 by 13 blocks of 10, an extent of 210 by
  // 130; the depth axis test takes 4 by 3 blocks of 25, or 100 by 75.
  auto grid = std::make_shared<clsGridDefinition>();
  grid->setXbegin(100);
  grid->setYbegin(200);
  grid->setXSize(blockSize);
  grid->setYSize(blockSize);
  grid->setNumberOfX(nx);
  grid->setNumberOfY(ny);
  settings.setGridDefinition(grid);
  auto layers = std::make_shared<colLayer>();
  auto layer = std::make_shared<clslayer>();
  layer->setZOrder(1);
  layer->setZMinimum(0);
  layer->setZMaximum(depth);
  layer->setInterpolate(true);
  layers->AddExistingLayer(layer);
  layers->setCurrentLayerID(1);
  layers->setSiteBoundary(kova::CurrentSession().Records().siteBoundaries);
  // The same layers object is handed to the session's records and to the settings, so that project
  // and estimate describe the same single layer.
  kova::CurrentSession().Records().layers = layers;
  settings.setLayers(layers);
}

// SetUp makes the project, retrieves the lead samples and registers the two fake windows with the
// plot code; a test then calls Draw and looks at the windows, the canvas and the session's
// records. The windows are members of the fixture, so their registration must not outlive it.
class DrawPicturesOfAProjectTest : public projecttest::ProjectTest {
protected:
  void SetUp() override {
    // The base class goes first: the project file below is created in its folder `dir`.
    projecttest::ProjectTest::SetUp();
    CreateProjectWithData(dir + "/quick.kvd", QuickStartRows(leadRows));
    // Analytes are numbered from 1, and that number selects the current one. If no name is "Lead"
    // nothing is selected here, and the assertion below stops the test before samples are
    // retrieved.
    for (long i = 1; i <= kova::CurrentSession().Contaminants().count; ++i)
      if (kova::CurrentSession().Contaminants().names[static_cast<size_t>(i)] == "Lead")
        kova::CurrentSession().SetCurrentContaminant(i);
    ASSERT_GT(kova::CurrentSession().CurrentContaminant(), 0);
    kova::Feedback feedback;
    (void)modDatabaseOperations::RetrieveCurrentAnalyteSamples(
        kova::CurrentSession(), kova::CurrentSession().CurrentContaminant(), feedback);
    kova::CurrentSession().Records().pictureProperties->setShowingXY(true);
    // The fillers have to be in place before the first draw, because the plot window hands out
    // null for them until then.
    window.fillers = &fillers;
    plot::SetDrawWindows(&mainWindow, &window);
  }
  void TearDown() override {
    // Takes back the pointers to this fixture's members before they are destroyed; the picture
    // content is a global too and would otherwise carry over into the next test.
    plot::SetDrawWindows(nullptr, nullptr);
    glPictureContent = 0;
    projecttest::ProjectTest::TearDown();
  }
  // The dispatcher is not given the content as an argument, so it is set in the global first. A
  // source canvas is passed for printouts only, and its presence turns on the last argument; a
  // draw on the screen passes null and false.
  void Draw(long content, forms::Canvas &target, forms::Canvas *source = nullptr) {
    glPictureContent = content;
    plot::MasterGraphControl(&window, target, &mainWindow.statusBar, source, source != nullptr);
  }
  // The samples not covered by another, each in its legend colour on the canvas.
  long SymbolsInTheirColours(forms::Canvas &canvas) {
    // Describes the picture drawn last, so this must follow a Draw, with the canvas that Draw was
    // given.
    const auto map = plot::CurrentMapDescription();
    long found = 0;
    for (long k = 1; k <= map->NumberOfData(); ++k) {
      if (map->DataClusterIndex(k) != 0)
        continue;
      const long expected = map->Legend->InterpretColorLegendAsColor(
          map->DataStructure(k, 4), map->DataPlotMinimum(), map->DataPlotMaximum());
      // Adds 1 for a match and 0 otherwise. The count is returned rather than checked here, which
      // leaves it to the caller how many symbols must match.
      found += canvas.Point(map->DataStructure(k, 1), map->DataStructure(k, 2)) == expected;
    }
    return found;
  }

  // Zero until SetUp passes it to QuickStartRows; afterwards the tests hold the map's sample count
  // against it.
  long leadRows = 0;
  FakePlotWindow window;
  FakeMainWindow mainWindow;
  PlotWindowForFillersFake fillers;
};

TEST_F(DrawPicturesOfAProjectTest, PlotMyDataDrawsEverySampleWithLegendAndTitle) {
  Draw(1, window.canvas);
  // The streamed text is evaluated only when the check fails, that is when there is a first error
  // text, so front() is not called on an empty list.
  EXPECT_TRUE(mainWindow.errorTexts.empty()) << mainWindow.errorTexts.front();
  EXPECT_TRUE(mainWindow.Called("add to report"));
  const auto map = plot::CurrentMapDescription();
  ASSERT_EQ(map->NumberOfData(), leadRows);
  EXPECT_NE(map->Maintitle.find("Lead"), std::string::npos);
  // Half is enough because samples covered by others are not counted; the total was already
  // checked above.
  EXPECT_GE(SymbolsInTheirColours(window.canvas), leadRows / 2);
  EXPECT_EQ(mainWindow.panels[1]->text().toStdString(), map->StatusBarMessage);
  // The dispatcher left circles as the data symbols.
  EXPECT_TRUE(kova::CurrentSession().Records().pictureProperties->PlotDataAsCircles_BlocksIfFalse());
}

TEST_F(DrawPicturesOfAProjectTest, HistogramAndCumulativeFrequencyOfTheSamples) {
  Draw(2, window.canvas);
  ASSERT_TRUE(mainWindow.errorTexts.empty()) << mainWindow.errorTexts.front();
  const clsGraphStructure &histogram = *kova::CurrentSession().Records().graphStructure;
  ASSERT_EQ(histogram.NumberOfLines(), 1);
  double counted = 0;
  for (long b = 1; b <= histogram.NumberOfValues(1); ++b)
    counted += histogram.YValues(1, b);
  // The expected count is taken from the session, not from the graph. Element 0 is unused; samples
  // that are not included or hold -1e20 are left out, as they must be from the bars.
  long valid = 0;
  for (size_t i = 1; i < kova::CurrentSession().Analyte().sampleValues.size(); ++i)
    valid += kova::CurrentSession().Analyte().dataIncluded[i] &&
             kova::CurrentSession().Analyte().sampleValues[i] != -1e20;
  EXPECT_EQ(counted, valid) << "the bars add up to the samples";
  EXPECT_EQ(histogram.PictureContent, 2);

  Draw(43, window.canvas);
  ASSERT_TRUE(mainWindow.errorTexts.empty());
  // Looked up again after the second draw, because the reference above was taken for the
  // histogram.
  const clsGraphStructure &cdf = *kova::CurrentSession().Records().graphStructure;
  ASSERT_EQ(cdf.NumberOfValues(1), 500);
  // The last of the 500 points lies at the end of the curve, where all samples have been counted,
  // so the share is exactly 1.
  EXPECT_DOUBLE_EQ(cdf.YValues(1, 500), 1.0);
  EXPECT_EQ(cdf.VerticalPlotMaximum, 1);
}

// Only a complete picture may go into a report: a histogram whose printout cannot be
// written does not enable "Add to Report".
TEST_F(DrawPicturesOfAProjectTest, AGraphThatCouldNotBeDrawnIsNotOfferedToTheReport) {
  forms::PrinterCanvas printer;
  printer.SetDeviceName(forms::PrinterCanvas::PdfPrinterName);
  // The folder does not exist, so the PDF cannot be opened for writing and the printout has to
  // fail.
  printer.SetOutputFileName(QString::fromStdString(dir) + "/no such folder/histogram.pdf");
  Draw(2, printer, &window.canvas);
  // Must be checked before the next draw: the window's list of calls only grows, so a later "add
  // to report" would hide the answer for the failed one.
  EXPECT_FALSE(mainWindow.Called("add to report"));
  // The same picture on the screen does enable the button, which shows that the printout's failure
  // withheld it and not the kind of picture.
  Draw(2, window.canvas);
  EXPECT_TRUE(mainWindow.Called("add to report"));
}

TEST_F(DrawPicturesOfAProjectTest, CorrelationModelShowsTheCanvasAndDrawsTheModel) {
  // A reference into the session's own sets, found by the analyte's number as text; the model
  // filled in through it is therefore the one the dispatcher draws.
  clsVariographyCutoff &cutoff =
      kova::CurrentSession()
          .Records()
          .variographySets->Item(std::to_string(kova::CurrentSession().CurrentContaminant()))
          ->Cutoff(kova::CurrentSession().Settings().cutoffIndex);
  MakeOneSphericalStructure(cutoff);
  Draw(5, window.canvas);
  ASSERT_TRUE(mainWindow.errorTexts.empty()) << mainWindow.errorTexts.front();
  const auto &calls = window.calls;
  // The order of these two calls is not checked, only that both were made.
  EXPECT_NE(std::find(calls.begin(), calls.end(), "3D off"), calls.end());
  EXPECT_NE(std::find(calls.begin(), calls.end(), "canvas on"), calls.end());
  EXPECT_EQ(kova::CurrentSession().Records().graphStructure->PictureContent, 5);
  EXPECT_EQ(kova::CurrentSession().Records().graphStructure->NumberOfLines(), 1) << "the model curve";
  EXPECT_TRUE(mainWindow.Called("add to report"));
}

// The probability map shows at each sample whether it exceeds the decision goal (1) or not
// (0), on the legend of the probabilities: read back from the drawn picture, every
// exceeding sample is in the colour of 1 and every other in the colour of 0, whatever its
// concentration.
TEST_F(DrawPicturesOfAProjectTest, ProbabilityMapColoursEachSampleByWhetherItExceedsTheGoal) {
  // The goal reaches the modelling only through the typed sources, and the colours expected below
  // are worked out from the measured values and this number.
  const double goal = 50;
  TypedGoal sources(goal);
  model::GeneralModellingCore core;
  // Both setters return what was installed before. The replacements are locals of this test, so
  // the earlier ones must be put back before it ends.
  model::DecisionGoalSources *keptSources = model::SetDecisionGoalSources(&sources);
  model::ModellingCore *keptCore = model::SetModellingCore(&core);
  kova::CurrentSession().Records().analysisTypes->setSelectedAnalysis(1);
  const auto settings = plot::CurrentAnalyteEstimation();
  settings->setChosenInterpolationScheme(3);
  GiveAGridAndOneLayer(*settings, 10, 21, 13, 1);
  // 1000 is well beyond the grid's extent of 210 by 130, so the search radius does not keep a
  // sample within the grid from any block.
  settings->setSearchRadiusAlongMajorAxis(1000);
  settings->setSearchRadiusAlongMinorAxis(1000);
  settings->setVerticalSearchRadius(1000);
  clsVariographySet &variography = *kova::CurrentSession().Records().variographySets->Item(
      std::to_string(kova::CurrentSession().CurrentContaminant()));
  MakeOneSphericalStructure(variography.Cutoff(kova::CurrentSession().Settings().cutoffIndex));
  clsErrorReport errors;
  model::ProgramPictureProducers(kova::CurrentSession())
      .DevelopProbabilityMap(kova::CurrentSession().CurrentContaminant(), *settings, variography, false,
                             errors);
  // Restored before the first assertion that can leave the test, since a failed ASSERT returns at
  // once and would leave pointers to dead locals behind.
  model::SetModellingCore(keptCore);
  model::SetDecisionGoalSources(keptSources);
  ASSERT_EQ(errors.ErrorID(), 0) << errors.ErrorDescription();
  // Shows that the typed goal arrived in the remedial design; otherwise the colours would be
  // judged against another threshold.
  ASSERT_EQ(kova::CurrentSession().Records().remedialDesign->TheDecisionGoal(), goal);

  Draw(9, window.canvas);
  ASSERT_TRUE(mainWindow.errorTexts.empty()) << mainWindow.errorTexts.front();
  const auto map = plot::CurrentMapDescription();
  clsLegend &legend = *map->Legend;
  // The two colours are read off the legend on the fixed range 0 to 1, not on the map's own
  // limits. They must differ, or the pixel checks could not tell the two groups apart.
  const long exceeds = legend.InterpretColorLegendAsColor(1, 0, 1),
             below = legend.InterpretColorLegendAsColor(0, 0, 1);
  ASSERT_NE(exceeds, below);
  const CurrentAnalyteData &a = kova::CurrentSession().Analyte();
  long above = 0, under = 0;
  for (size_t i = 1; i < a.sampleValues.size(); ++i) {
    // Exact equality is intended: a map sample is matched by its unrounded coordinates, and one
    // that differs in any digit counts as not shown.
    const auto shownAt = [&](long k) {
      return map->DataStructure(k, 1) == a.sampleEastings[i] &&
             map->DataStructure(k, 2) == a.sampleNorthings[i];
    };
    // A linear search from 1; k ends one past the last sample if there is no match. The bound is
    // tested before k is used, both in the loop and in the condition after it.
    long k = 1;
    while (k <= map->NumberOfData() && !shownAt(k))
      ++k;
    if (k > map->NumberOfData() || map->DataClusterIndex(k) != 0 || !a.dataIncluded[i])
      continue;
    // Strictly greater, so a sample of exactly 50 belongs to the group below the goal.
    const bool exceeding = a.sampleValues[i] > goal;
    (exceeding ? above : under) += 1;
    // Position and group come from the session's samples and not from the map's value column, so a
    // wrong value in the map cannot confirm itself.
    EXPECT_EQ(window.canvas.Point(a.sampleEastings[i], a.sampleNorthings[i]), exceeding ? exceeds : below)
        << "sample " << i << " of " << a.sampleValues[i];
  }
  // Both groups must occur among the samples checked; with one of them empty, a map painted in a
  // single colour would pass.
  EXPECT_GT(above, 0);
  EXPECT_GT(under, 0);
}

TEST_F(DrawPicturesOfAProjectTest, PlotMyDataOnThePdfPrinter) {
  if (!pdfpage::Available())
    GTEST_SKIP() << "no PDF reader in this build";
  // The screen picture comes first, as for a user who prints what is shown; its canvas is then the
  // source of the printout.
  Draw(1, window.canvas);
  forms::PrinterCanvas printer;
  printer.SetDeviceName(forms::PrinterCanvas::PdfPrinterName);
  const QString pdf = QString::fromStdString(dir) + "/plot-my-data.pdf";
  printer.SetOutputFileName(pdf);
  Draw(1, printer, &window.canvas);
  EXPECT_TRUE(mainWindow.errorTexts.empty());
  // The test itself does not end the print document, so the file is there only if the draw did. An
  // assertion, since the page below is read from this file.
  ASSERT_TRUE(QFile::exists(pdf)) << "the set-up ended the print document";
  EXPECT_TRUE(pdfpage::Text(pdf).contains(QStringLiteral("Lead")));
  const QImage page = pdfpage::Render(pdf, 72);
  ASSERT_FALSE(page.isNull());
  long coloured = 0;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x) {
      const QColor c = page.pixelColor(x, y);
      // White paper and black or grey text have saturation 0, so only clearly coloured pixels,
      // such as the symbols, are counted.
      coloured += c.saturation() > 100;
    }
  EXPECT_GT(coloured, 50) << "coloured symbols on the page";
}

// The 3D picture of an estimate from samples spread in depth names its depth axis after the
// depth column; the project saved and opened again, the same picture still does.
class DepthAxisOfAProjectTest : public projecttest::ProjectTest {
protected:
  void SetUp() override {
    projecttest::ProjectTest::SetUp();
    window.fillers = &fillers;
    // The window only borrows the viewer; the fixture keeps ownership.
    window.viewer = viewer.get();
    // Set before any draw, since the main window answers from this flag whether the 3D view is
    // wanted.
    mainWindow.show3D = true;
    plot::SetDrawWindows(&mainWindow, &window);
  }
  void TearDown() override {
    plot::SetDrawWindows(nullptr, nullptr);
    glPictureContent = 0;
    projecttest::ProjectTest::TearDown();
  }
  // The current analyte's samples and an estimate over 4 x 3 blocks of one layer.
  void RetrieveAndEstimate() {
    kova::Feedback feedback;
    kova::CurrentSession().SetCurrentContaminant(1);
    (void)modDatabaseOperations::RetrieveCurrentAnalyteSamples(kova::CurrentSession(), 1, feedback);
    GiveAGridAndOneLayer(*plot::CurrentAnalyteEstimation(), 25, 4, 3, 3);
    CurrentAnalyteData &a = kova::CurrentSession().Analyte();
    // 4 x 3 blocks make 12 values, and the vectors have 13 elements because element 0 is unused.
    // Block 1 gets 10 and block 12 gets 120, so the estimate has a range to show.
    a.blockValues.assign(13, 0.0);
    for (size_t b = 1; b < a.blockValues.size(); ++b)
      a.blockValues[b] = 10.0 * static_cast<double>(b);
    a.blockIncluded.assign(13, true);
  }
  std::string DepthAxisTitleOfTheEstimateIn3D() {
    glPictureContent = 8;
    plot::MasterGraphControl(&window, window.canvas, &mainWindow.statusBar, nullptr, false);
    // EXPECT and not ASSERT: an assertion returns without a value, which a function returning a
    // string does not allow.
    EXPECT_TRUE(mainWindow.errorTexts.empty()) << mainWindow.errorTexts.front();
    // The title is read back from the 3D control itself, so it is what the picture shows and not
    // what the set-up meant to pass.
    return static_cast<oxel::Oxel3D *>(viewer->Widget())->ZAxisTitle();
  }

  // Declared before the window that points to it, so it is destroyed after that window.
  std::unique_ptr<oxel::Oxel3DControl> viewer = oxel::CreateOxel3D(nullptr);
  FakePlotWindow window;
  FakeMainWindow mainWindow;
  PlotWindowForFillersFake fillers;
};

TEST_F(DepthAxisOfAProjectTest, AReopenedProjectsDepthAxisKeepsItsTitle) {
  const std::string path = dir + "/deep.kvd";
  // The four samples lie at four depths from 0.5 to 3.0, inside the layer from 0 to 3 and within
  // the grid's 100 by 75; the spread in depth is what makes the data 3D.
  CreateProjectWithData(path, "Arsenic,7440-38-2,100,200,0.5,10,1,SO,1/15/2023\n"
                              "Arsenic,7440-38-2,150,240,1.5,20,1,SO,1/15/2023\n"
                              "Arsenic,7440-38-2,180,260,2.5,30,1,SO,1/15/2023\n"
                              "Arsenic,7440-38-2,120,250,3.0,25,1,SO,1/15/2023\n");
  RetrieveAndEstimate();
  ASSERT_TRUE(kova::CurrentSession().Settings().dataAre3D);
  EXPECT_EQ(DepthAxisTitleOfTheEstimateIn3D(), "Depth");
  SaveCloseAndReopen(path);
  // The samples are retrieved and the estimate made again, so that the second picture rests on the
  // project as read back from its file.
  RetrieveAndEstimate();
  EXPECT_EQ(DepthAxisTitleOfTheEstimateIn3D(), "Depth");
}

} // namespace
