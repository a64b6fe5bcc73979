/*
 * Checks how the master drawing routine turns the global picture content into a call of one
 * set-up, and what it does to the windows before and after. Recording set-ups and fake windows are
 * installed through plot::SetPictureSetups and plot::SetDrawWindows, so no real picture is drawn.
 * A test arranges the session records, calls Draw, and then reads the logs of the set-ups and of
 * the two windows. The session and the globals are shared between tests, so SetUp fills in what a
 * drawing needs and TearDown clears it again.
 */
#include "main/plot/MasterGraphControl.h"

#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "DrawWindowsFake.h"
#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsPictureProperties.h"
#include "main/core/modGlobalVariables.h"
#include "main/plot/PictureSetups.h"
#include "main/plot/PictureSetupsSupport.h"
#include "main/plot/clsMapStructure.h"
#include "platform/forms/PrinterCanvas.h"
#include "platform/vbrt/RtError.h"

namespace {

using namespace modGlobalVariables;

// Set-ups that record which was called for which content, and can fail or draw partly.
class RecordingSetups : public plot::PictureSetups {
public:
  // One entry per set-up call, in order: the content number the routine passed on and the name of
  // the set-up it chose.
  std::vector<std::pair<long, std::string>> calls;
  // An error number to raise from the set-up; zero means that it succeeds.
  long failWith = 0;
  // What the set-up returns. False stands for a picture that was drawn only in part.
  bool complete = true;
  // Runs inside the set-up call, which lets a test look at the drawing context or change it at
  // that moment.
  std::function<void(plot::DrawContext &)> onCall;

  // The order matters: the call is logged first, then the hook runs, then the error is raised. A
  // failing set-up therefore still appears in the log, and the hook can leave kept failures or
  // half a page behind before the error ends the picture.
  bool Record(plot::DrawContext &draw, const char *name) {
    calls.emplace_back(draw.content, name);
    if (onCall)
      onCall(draw);
    if (failWith)
      vbrt::Raise(failWith);
    return complete;
  }
  bool SetupResultsGalleryPicture(plot::DrawContext &d) override { return Record(d, "ResultsGallery"); }
  bool SetupRoseDiagram(plot::DrawContext &d) override { return Record(d, "Rose"); }
  bool SetupHistogramGraph(plot::DrawContext &d) override { return Record(d, "Histogram"); }
  bool SetupCDFGraph(plot::DrawContext &d) override { return Record(d, "CDF"); }
  bool SetupCorrelationModelGraph(plot::DrawContext &d) override { return Record(d, "CorrelationModel"); }
  bool SetupCostCurveGraph(plot::DrawContext &d) override { return Record(d, "CostCurve"); }
  bool SetupSiteMap(plot::DrawContext &d) override { return Record(d, "SiteMap"); }
  bool SetupDataPlotMap(plot::DrawContext &d) override { return Record(d, "DataPlot"); }
  bool SetupCrossValidationMap(plot::DrawContext &d) override { return Record(d, "CrossValidation"); }
  bool SetupGeneralDataScreenMap(plot::DrawContext &d) override { return Record(d, "GeneralDataScreen"); }
  bool SetupDataScreenMap(plot::DrawContext &d) override { return Record(d, "DataScreen"); }
  bool SetupTotalPointRiskMap(plot::DrawContext &d) override { return Record(d, "TotalPointRisk"); }
  bool SetupPointDoseMap(plot::DrawContext &d) override { return Record(d, "PointDose"); }
  bool SetupGridMap(plot::DrawContext &d) override { return Record(d, "GridMap"); }
  bool SetupBlockMap(plot::DrawContext &d) override { return Record(d, "BlockMap"); }
  bool SetupNewSampleMap(plot::DrawContext &d) override { return Record(d, "NewSampleMap"); }
};

// Holds the fakes as members, so they live exactly as long as one test and must be unhooked before
// the fixture goes.
class MasterGraphControlTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Keeps the set-ups that were installed before, for TearDown to put back.
    previous = plot::SetPictureSetups(&setups);
    plot::SetDrawWindows(&mainWindow, &plotWindow);
    kova::CurrentSession().Records().pictureProperties = std::make_shared<clsPictureProperties>();
    kova::CurrentSession().Records().mediaData = std::make_shared<clsMediaData>();
    // Any medium but 8 would do here; 8 replaces the block sizes, which one test below switches on
    // for itself.
    kova::CurrentSession().Records().mediaData->setMediaId(1);
    kova::CurrentSession().SetProjectKind(1);
    // The test of the pending default view depends on this starting as true, because a drawing can
    // turn it off.
    gbUseDefault3DView = true;
  }
  void TearDown() override {
    // A new fixture can get the same address as an earlier one, so the previous pointer may equal
    // this object's own set-ups. Null is installed then, since putting that pointer back would
    // leave it dangling once the fixture is destroyed.
    plot::SetPictureSetups(previous == &setups ? nullptr : previous);
    plot::SetDrawWindows(nullptr, nullptr);
    glPictureContent = 0;
    kova::CurrentSession().SetProjectKind(0);
    kova::CurrentSession().Records().pictureProperties.reset();
    kova::CurrentSession().Records().mediaData.reset();
  }
  // The content travels through the global, as the routine has no parameter for it. The null
  // source and the false flag make this an ordinary drawing on the window; the printing test
  // passes a source canvas and true instead.
  void Draw(long content) {
    glPictureContent = content;
    plot::MasterGraphControl(&plotWindow, plotWindow.canvas, &mainWindow.statusBar, nullptr, false);
  }

  RecordingSetups setups;
  plot::PictureSetups *previous = nullptr;
  FakePlotWindow plotWindow;
  FakeMainWindow mainWindow;
};

TEST_F(MasterGraphControlTest, ContentZeroTouchesNothing) {
  // An ordinary drawing empties this panel, so the text surviving shows that content 0 returns
  // before the window is prepared.
  mainWindow.panels[1]->setText("kept");
  // Comparing the pointers is enough, because a drawing that went ahead would have installed a new
  // description.
  const auto before = plot::CurrentMapDescription();
  Draw(0);
  EXPECT_TRUE(setups.calls.empty());
  EXPECT_TRUE(plotWindow.calls.empty());
  EXPECT_TRUE(mainWindow.calls.empty());
  EXPECT_EQ(mainWindow.panels[1]->text(), "kept");
  EXPECT_EQ(plot::CurrentMapDescription(), before) << "no fresh map description";
}

TEST_F(MasterGraphControlTest, EveryContentReachesItsOneSetUp) {
  // Several contents may share a set-up: 2 and 6 both lead to the histogram. A number that is
  // absent here, such as 3, must reach no set-up at all.
  const std::map<long, std::string> expected = {
      {41, "ResultsGallery"},    {34, "Rose"},       {2, "Histogram"},
      {6, "Histogram"},          {43, "CDF"},        {44, "CDF"},
      {5, "CorrelationModel"},   {12, "CostCurve"},  {40, "CostCurve"},
      {11, "SiteMap"},           {1, "DataPlot"},    {36, "CrossValidation"},
      {20, "GeneralDataScreen"}, {19, "DataScreen"}, {18, "TotalPointRisk"},
      {32, "PointDose"},         {7, "GridMap"},     {8, "BlockMap"},
      {37, "BlockMap"},          {17, "BlockMap"},   {33, "BlockMap"},
      {10, "BlockMap"},          {39, "BlockMap"},   {14, "BlockMap"},
      {9, "BlockMap"},           {30, "BlockMap"},   {23, "BlockMap"},
      {24, "BlockMap"},          {31, "BlockMap"},   {13, "NewSampleMap"},
      {42, "NewSampleMap"}};
  // 13 and 42 ask for the current analyte's estimation parameters, which this test has none
  // of; they go to the error screen before their set-up unless a project kind 2 is given.
  for (long content = 1; content <= 62; ++content) {
    // Each content is judged on its own calls, so the size check below can demand exactly one.
    setups.calls.clear();
    kova::CurrentSession().SetProjectKind((content == 13 || content == 42) ? 2 : 1);
    Draw(content);
    const auto found = expected.find(content);
    if (found == expected.end()) {
      EXPECT_TRUE(setups.calls.empty()) << "content " << content;
      continue;
    }
    ASSERT_EQ(setups.calls.size(), 1u) << "content " << content;
    EXPECT_EQ(setups.calls[0].second, found->second) << "content " << content;
    EXPECT_EQ(setups.calls[0].first, content);
  }
}

TEST_F(MasterGraphControlTest, LegendBoxAndMenusFollowTheContent) {
  struct Case {
    long content, projectKind;
    int legendHides; // times the legend box is hidden
    bool menusUnchecked;
  };
  // The number of times the box is hidden depends on content and project kind together: content 8
  // hides it 0 times for kind 1 but twice for kind 2, and content 34 once.
  const Case cases[] = {
      {8, 1, 0, true},                     // a map with a legend
      {2, 1, 2, false},                    // histogram: no legend, before and after; menus kept
      {6, 1, 2, false},                    // the histogram of the blocks neither
      {43, 1, 2, false}, {34, 1, 1, true}, // the rose diagram hides it only before
      {8, 2, 2, true},                     // a site without data: before and after
  };
  for (const Case &c : cases) {
    plotWindow.calls.clear();
    mainWindow.calls.clear();
    kova::CurrentSession().SetProjectKind(c.projectKind);
    Draw(c.content);
    // A count is needed instead of a plain search, since hiding once and hiding twice are
    // different outcomes here.
    const auto hides =
        std::count(plotWindow.calls.begin(), plotWindow.calls.end(), std::string("legend off"));
    EXPECT_EQ(hides, c.legendHides) << "content " << c.content << " kind " << c.projectKind;
    EXPECT_EQ(mainWindow.Called("uncheck histogram and CDF"), c.menusUnchecked) << "content " << c.content;
    // The command state is refreshed after each of these pictures, whether or not the menus were
    // unchecked.
    EXPECT_TRUE(mainWindow.Called("command state"));
  }
}

TEST_F(MasterGraphControlTest, PreparesTheWindowBeforeTheSetUp) {
  mainWindow.panels[1]->setText("old picture");
  // A copy of the window's log taken while the set-up runs. Looking in the final log would also
  // accept steps that were done too late.
  std::vector<std::string> seenBySetUp;
  setups.onCall = [&](plot::DrawContext &draw) {
    seenBySetUp = plotWindow.calls;
    // The new map description must already be the current one when the set-up starts, not only
    // after the drawing.
    EXPECT_EQ(draw.map, plot::CurrentMapDescription());
    EXPECT_TRUE(draw.map->UseDefaultMorvelView);
    EXPECT_EQ(draw.target, &plotWindow.canvas);
    EXPECT_EQ(draw.source, nullptr);
  };
  Draw(1);
  EXPECT_EQ(mainWindow.panels[1]->text(), "");
  EXPECT_NE(std::find(seenBySetUp.begin(), seenBySetUp.end(), "hide find circle"), seenBySetUp.end());
  EXPECT_NE(std::find(seenBySetUp.begin(), seenBySetUp.end(), "hide info label"), seenBySetUp.end());
}

TEST_F(MasterGraphControlTest, DefaultViewPendingUntilTheFirst3DHandOff) {
  // The hook plays the part of a viewer hand-off, which uses up the default view by clearing the
  // flag on the map. The drawing routine must carry that back to the global.
  setups.onCall = [](plot::DrawContext &draw) { draw.map->UseDefaultMorvelView = false; };
  Draw(8);
  EXPECT_FALSE(gbUseDefault3DView);
  // Starts as true, so the test also fails if the second drawing never reaches the set-up.
  bool seen = true;
  setups.onCall = [&](plot::DrawContext &draw) { seen = draw.map->UseDefaultMorvelView; };
  Draw(8);
  EXPECT_FALSE(seen) << "the next picture keeps the viewer's view";
}

TEST_F(MasterGraphControlTest, DataSymbolsAreCirclesAndPriorDataTakeThePriorBlocks) {
  // Sizes that differ from the prior data settings below, so it shows whether they were kept or
  // replaced.
  kova::CurrentSession().Records().pictureProperties->setDataBlockXSize(7);
  kova::CurrentSession().Records().pictureProperties->setDataBlockZSize(3);
  Draw(8);
  EXPECT_TRUE(kova::CurrentSession().Records().pictureProperties->PlotDataAsCircles_BlocksIfFalse());
  EXPECT_EQ(kova::CurrentSession().Records().pictureProperties->DataBlockXSize(), 7)
      << "other media keep the sizes";
  // With medium 8 the sizes come from the settings: X goes from 7 to 25, Y becomes 40 and Z drops
  // from 3 to 0.
  kova::CurrentSession().Records().mediaData->setMediaId(8);
  kova::CurrentSession().Settings().priorDataBlockXSize = 25;
  kova::CurrentSession().Settings().priorDataBlockYSize = 40;
  Draw(8);
  EXPECT_EQ(kova::CurrentSession().Records().pictureProperties->DataBlockXSize(), 25);
  EXPECT_EQ(kova::CurrentSession().Records().pictureProperties->DataBlockYSize(), 40);
  EXPECT_EQ(kova::CurrentSession().Records().pictureProperties->DataBlockZSize(), 0);
  // Graphs are dispatched before the data-symbol settings; the settings still apply.
  kova::CurrentSession().Records().pictureProperties->setPlotDataAsCircles_BlocksIfFalse(false);
  Draw(2);
  EXPECT_TRUE(kova::CurrentSession().Records().pictureProperties->PlotDataAsCircles_BlocksIfFalse());
}

TEST_F(MasterGraphControlTest, AFailureShowsTheErrorScreenWithTheComposedText) {
  // Error 6 is raised inside the set-up and must be caught by the routine, which composes the text
  // from the error's description, its number and the routine's own name.
  setups.failWith = 6;
  Draw(8);
  ASSERT_EQ(mainWindow.errorTexts.size(), 1u);
  EXPECT_EQ(mainWindow.errorTexts[0],
            "An error has occurred (Overflow) ErrorId = 6 ErrorLocation = MasterGraphControl");
  // The error ends the normal path, so neither the refresh of the command state nor the offer to a
  // report may follow.
  EXPECT_FALSE(mainWindow.Called("command state"));
  EXPECT_FALSE(mainWindow.Called("add to report"));
}

// What a set-up kept as failed, on the map or on a graph, is told by the main window once
// the drawing is over and before the command state is refreshed.
TEST_F(MasterGraphControlTest, WhatFailedWithoutEndingThePictureIsToldAfterTheDrawing) {
  setups.onCall = [](plot::DrawContext &draw) {
    // One failure is kept on the map and one in the graph inputs. Both lists are read after the
    // drawing, the map's first.
    draw.map->Failures.Add("The overlay file was not found.");
    plot::GraphInputsOf(draw).failures->Add("There are no data points to check the CDF.");
  };
  Draw(8);
  EXPECT_EQ(mainWindow.failureTexts,
            (std::vector<std::string>{"The overlay file was not found.",
                                      "There are no data points to check the CDF."}));
  const auto told = std::find(mainWindow.calls.begin(), mainWindow.calls.end(), "told a failure");
  const auto commandState = std::find(mainWindow.calls.begin(), mainWindow.calls.end(), "command state");
  // If no failure had been told, the first position would be the end of the log and this
  // comparison would fail as well.
  EXPECT_LT(told, commandState);
  EXPECT_TRUE(mainWindow.errorTexts.empty());
}

TEST_F(MasterGraphControlTest, WhatFailedBeforeAFailureEndedThePictureIsToldToo) {
  setups.onCall = [](plot::DrawContext &draw) { draw.map->Failures.Add("A symbol could not be drawn."); };
  // The hook runs before the error is raised, so the kept failure exists by the time the picture
  // is broken off. Both channels must then speak: the kept text and the error screen.
  setups.failWith = 6;
  Draw(8);
  EXPECT_EQ(mainWindow.failureTexts, std::vector<std::string>{"A symbol could not be drawn."});
  EXPECT_EQ(mainWindow.errorTexts.size(), 1u);
}

TEST_F(MasterGraphControlTest, CorrelationModelFailureShowsTheErrorScreen) {
  // Contents 3, 4, 21 and 22 have no set-up to fail; content 5 does and is shown.
  setups.failWith = 11;
  Draw(5);
  ASSERT_EQ(mainWindow.errorTexts.size(), 1u);
  // The blank after the number keeps a longer number that begins with 11 from matching.
  EXPECT_NE(mainWindow.errorTexts[0].find("ErrorId = 11 "), std::string::npos);
}

// Three drawings in turn: a complete one, a partial one and one without a set-up. Only the first
// is offered to a report, while the command state is refreshed after the other two as well.
TEST_F(MasterGraphControlTest, OnlyACompletePictureMayGoToAReport) {
  Draw(8);
  EXPECT_TRUE(mainWindow.Called("add to report"));
  mainWindow.calls.clear();
  setups.complete = false; // a renderer told of a failure and kept a partial map
  Draw(8);
  EXPECT_FALSE(mainWindow.Called("add to report"));
  EXPECT_TRUE(mainWindow.Called("command state"));
  mainWindow.calls.clear();
  Draw(3); // no draw case: nothing drawn
  EXPECT_FALSE(mainWindow.Called("add to report"));
  EXPECT_TRUE(mainWindow.Called("command state"));
}

TEST_F(MasterGraphControlTest, PrintingFollowsTheCanvasAndThrowsAFailedDocumentAway) {
  forms::PrinterCanvas printer;
  printer.SetDeviceName(forms::PrinterCanvas::PdfPrinterName);
  const QString pdf = QString::fromStdString(::testing::TempDir()) + "/kova-failed-print.pdf";
  // A file left by an earlier run would make the final check fail although nothing was printed
  // now.
  QFile::remove(pdf);
  printer.SetOutputFileName(pdf);
  setups.onCall = [&](plot::DrawContext &draw) {
    EXPECT_EQ(draw.source, &plotWindow.canvas);
    EXPECT_TRUE(draw.twoDimensionalOnly);
    // Drawing on the printer before the error is raised makes sure that there is a started page to
    // throw away.
    draw.target->Line(0, 0, 100, 100, 0);
  };
  setups.failWith = 9;
  glPictureContent = 8;
  // Called directly because Draw always targets the window. Here the printer is the target and the
  // window's canvas is the source it follows.
  plot::MasterGraphControl(&plotWindow, printer, &mainWindow.statusBar, &plotWindow.canvas, true);
  EXPECT_FALSE(printer.Printing());
  EXPECT_FALSE(QFile::exists(pdf)) << "no half-drawn page is sent";
}

TEST_F(MasterGraphControlTest, NewSampleDesignsTakeTheLockedMARSSIMBoundariesOrTheSite) {
  kova::CurrentSession().Records().siteBoundaries = std::make_shared<clsDataSpatialExtent>();
  kova::CurrentSession().Records().marssimSampleDesign = std::make_shared<clsMARSSIMSampleDesign>();
  kova::CurrentSession().Records().analysisTypes = std::make_shared<clsAnalysisTypes>();
  kova::CurrentSession().SetProjectKind(2); // no analyte estimation parameters needed
  // Filled by the hook, because the drawing context is only at hand while the set-up runs.
  std::shared_ptr<clsDataSpatialExtent> site, extent;
  setups.onCall = [&](plot::DrawContext &draw) {
    site = draw.designSiteBoundaries;
    extent = draw.designDataExtent;
    EXPECT_TRUE(draw.designEstimation);
  };
  struct Case {
    long analysis, designKind;
    bool locked, designBoundaries;
  };
  // In these cases the design's own boundaries need the lock together with analysis 5 or design
  // kind 26. Analysis 5 without the lock falls back to the site, and so does the locked pair of
  // analysis 1 and kind 3.
  for (const Case c :
       {Case{5, 0, true, true}, Case{1, 26, true, true}, Case{5, 0, false, false}, Case{1, 3, true, false}}) {
    kova::CurrentSession().Records().analysisTypes->setSelectedAnalysis(c.analysis);
    kova::CurrentSession().Settings().sampleDesignID = c.designKind;
    kova::CurrentSession().Records().marssimSampleDesign->setMARSSIMDesignWasLocked(c.locked);
    Draw(42);
    // The same object is expected, not just equal limits, since the shared pointers are compared.
    const auto expected = c.designBoundaries
                              ? kova::CurrentSession().Records().marssimSampleDesign->SiteBoundaries()
                              : kova::CurrentSession().Records().siteBoundaries;
    EXPECT_EQ(site, expected) << "analysis " << c.analysis << " kind " << c.designKind << " locked "
                              << c.locked;
    EXPECT_EQ(extent, expected);
  }
  // TearDown does not clear these records, so they are put back here to keep them from reaching
  // later tests.
  kova::CurrentSession().Settings().sampleDesignID = 0;
  kova::CurrentSession().Records().siteBoundaries.reset();
  kova::CurrentSession().Records().marssimSampleDesign.reset();
  kova::CurrentSession().Records().analysisTypes.reset();
}

} // namespace
