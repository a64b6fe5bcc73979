/*
 * Sends picture requests through the real dispatcher, with windows and producers replaced by
 * recorders, and checks the events, error texts and global state that result. A request passes
 * from resetting the plot window through the parameter check, the producer and the draw to the
 * closing status events. Both recorders and the draw callback write into one list, so the order
 * between them can be compared. Tests script failures, cancels and nested requests through the
 * recorders' fields, then read glPictureContent, which keeps its old number when no picture was
 * made. The last two tests work without the fixture.
 */
#include "main/plot/PictureDispatcher.h"

#include <gtest/gtest.h>

#include "main/core/Feedback.h"
#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsCanvasEvents.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/clsVariographySet.h"
#include "main/core/clslayer.h"
#include "main/core/colGeospatialParameters.h"
#include "main/core/colLayer.h"
#include "main/core/colLayerDesigns.h"
#include "main/core/colVariographySets.h"
#include "main/core/modGlobalVariables.h"
#include "main/model/modGeneralModeling.h"
#include "main/plot/PictureDispatcherLibrary.h"
#include "main/plot/PictureFlags.h"
#include "main/project/modGlobalizedRoutines.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/ScriptedResponder.h"
#include "platform/vbrt/RtError.h"
#include "tests/main/plot/PictureDispatcherFake.h"
#include "tests/main/plot/PictureDispatcherWindowsRecorder.h"
#include "tests/main/plot/PictureProducersRecorder.h"

namespace {

using namespace modGlobalVariables;
using Events = std::vector<std::string>;

// Events are compared as whole strings, so the spaces between the dots and at the end count.
const char *const kCalculating = "Status Calculating . . . ";

// Gives each test fresh global objects, one contaminant with one variography set, and a dispatcher
// whose surroundings are recorders. The dispatcher reads its state from the session and the
// globals, so tests set a situation up there rather than through arguments.
class PictureDispatcherRun : public ::testing::Test {
protected:
  void SetUp() override {
    // The objects reached by the lines below exist only after this call.
    CreateGlobalObjects();
    kova::CurrentSession().SetCurrentContaminant(1);
    // Index 0 is a filler: contaminant 1 has its name, its support and its block cost at index 1.
    kova::CurrentSession().Contaminants().names = {"", "Lead"};
    kova::CurrentSession().Contaminants().softDataSupport = {0, 0};
    kova::CurrentSession().Settings().costPerBlock = {0, 25.0};
    kova::CurrentSession().Records().geospatialParameters->Add("1",
                                                               std::make_shared<clsGeospatialParameters>());
    kova::CurrentSession().Records().variographySets = std::make_shared<colVariographySets>();
    kova::CurrentSession().Records().variographySets->Add("1");
    kova::CurrentSession().Records().mediaData->setMediaId(1);
    // Tests that expect a request to fail look for this 3 afterwards, as the sign that the number
    // was left alone. Step 1 keeps out the autodocumentation, which step 6 would add to the
    // events.
    glPictureContent = 3;
    glCurrentStep = 1;
    mPreviousWindows = plot::SetPictureDispatcherWindows(&windows);
    mPreviousProducers = model::SetPictureProducers(&producers);
  }
  void TearDown() override {
    // The recorders are members and end with the fixture, so the earlier pointers go back first
    // and the program keeps none to a dead object.
    plot::SetPictureDispatcherWindows(mPreviousWindows);
    model::SetPictureProducers(mPreviousProducers);
    ReleaseGlobalObjects();
  }

  void Request(long content) { dispatcher.InitiateMajorMappingFunctions(content); }
  // Medium 8 makes the picture one of a prior. The flag then chooses the family of producers: with
  // hard data the correlation model takes the Bayesian one, without it the soft data one.
  void MakePrior(bool projectHasHardData) {
    kova::CurrentSession().Records().mediaData->setMediaId(8);
    kova::CurrentSession().SetProjectHasSampleData(projectHasHardData);
  }
  // Returns the session's own cutoff, not a copy, so a test that sets Parameterized or Nugget
  // through it changes what the next request sees.
  clsVariographyCutoff &CurrentCutoff() {
    return kova::CurrentSession().Records().variographySets->Item("1")->Cutoff(
        kova::CurrentSession().Settings().cutoffIndex);
  }

  // The order of these members matters: the scope refers to responder, and producers and the draw
  // callback write into windows.events. Each is built after what it uses and destroyed before it.
  forms::ScriptedResponder responder;
  forms::ScopedResponder responderScope{responder};
  PictureDispatcherWindowsRecorder windows;
  PictureProducersRecorder producers{windows.events};
  // The callback logs the global number at the moment of drawing, so an event such as "Draw 8"
  // also shows that glPictureContent was set before the draw.
  plot::PictureDispatcherLibrary dispatcher{
      {[this] { windows.events.push_back("Draw " + std::to_string(glPictureContent)); }, [](bool) {},
       [](double &w, double &h) { w = h = 0; }}};

private:
  plot::PictureDispatcherWindows *mPreviousWindows = nullptr;
  model::PictureProducers *mPreviousProducers = nullptr;
};

// This is the one test that pins the complete sequence of a successful request. The check comes
// before the form is loaded, the judgmental vertices go before the producer runs, and the draw
// waits for the producer's result.
TEST_F(PictureDispatcherRun, ContentWithOneProducerRunsTheWholeFrameInOrder) {
  Request(8);
  const Events expected{"ResetThePlotWindow",
                        "ShowPlotWindow",
                        kCalculating,
                        "CheckForm 8",
                        "RemoveAllJudgementalVertices",
                        "LoadTheForm 8",
                        "Producer DevelopEstimationMap",
                        "Draw 8",
                        "CommandState",
                        "Status Ready.",
                        "DefaultPointer"};
  EXPECT_EQ(windows.events, expected);
  EXPECT_EQ(glPictureContent, 8);
  EXPECT_FALSE(gbNullPictureShown);
}

TEST_F(PictureDispatcherRun, NumbersWithoutABranchOnlyResetAndFinish) {
  for (long content : {0L, 2L, 3L, 4L, 6L, 15L, 16L, 21L, 22L, 35L, 38L, 43L, 44L, 62L, -1L}) {
    SCOPED_TRACE(content);
    windows.events.clear();
    // 9 is not among the requested numbers, so a request that wrongly stored its own would show.
    // No calculating text is expected either, since nothing is computed.
    glPictureContent = 9;
    Request(content);
    const Events expected{"ResetThePlotWindow", "CommandState", "Status Ready.", "DefaultPointer"};
    EXPECT_EQ(windows.events, expected);
    EXPECT_EQ(glPictureContent, 9);
  }
}

TEST_F(PictureDispatcherRun, InvalidParametersShowTheErrorScreenAndEndTheCalculatingText) {
  struct Case {
    long content;
    const char *description;
  };
  for (const Case &c :
       {Case{8, "Invalid Parameter."}, Case{1, "Invalid Parameter."}, Case{34, "Invalid Parameter."},
        Case{36, "Invalid Parameter."}, Case{40, "Invalid Parameter."},
        Case{17, "Invalid parameter or request."}, Case{33, "Invalid parameter or request."}}) {
    SCOPED_TRACE(c.content);
    windows.events.clear();
    windows.errorTexts.clear();
    windows.screenLines.clear();
    // The error screen of the round before set this flag, and a request that finds it set clears
    // the plot picture first; each round starts without it.
    gbNullPictureShown = false;
    windows.parametersValid = false;
    Request(c.content);
    ASSERT_EQ(windows.errorTexts.size(), 1u);
    // A failed check is reported with id 0 and location NA, unlike a failed producer, which gives
    // its own id and name. The screen line below words the same refusal as advice to the analyst.
    EXPECT_EQ(windows.errorTexts[0],
              std::string("An error has occurred (") + c.description + ") ErrorId = 0 ErrorLocation = NA");
    ASSERT_EQ(windows.screenLines.size(), 1u);
    EXPECT_EQ(windows.screenLines[0], std::string("The step settings were not accepted (") + c.description +
                                          "): check the steps' settings, then draw the picture again.");
    EXPECT_EQ(windows.statusText, "Calculation ended without a picture.");
    EXPECT_EQ(glPictureContent, 3);
    EXPECT_EQ(windows.Count("CommandState"), 1);
    // Count also matches an event that goes on after the given text: "Producer" takes in "Producer
    // DevelopEstimationMap".
    EXPECT_EQ(windows.Count("Producer"), 0);
    EXPECT_EQ(windows.Count("Draw"), 0);
    EXPECT_EQ(windows.Count("LoadTheForm"), 0);
    EXPECT_TRUE(gbNullPictureShown);
  }
}

// The error screen resets the pointer first, and clears the line the last picture left.
TEST_F(PictureDispatcherRun, ErrorScreenResetsThePointerFirst) {
  windows.parametersValid = false;
  Request(17);
  // Only the last six events are compared, because the opening ones are the same as in a
  // successful request.
  const Events tail(windows.events.end() - 6, windows.events.end());
  EXPECT_EQ(tail, (Events{"CheckForm 17", "DefaultPointer", "SetupANullPicture",
                          "Status Calculation ended without a picture.", "PictureStatus ", "CommandState"}));
  windows.parametersValid = true;
  // The same ending is expected when the check passes and the producer fails, with the producer's
  // event in the place of the check's.
  producers.outcomes["DevelopVarianceMap"] = {-1, "x"};
  Request(14);
  const Events after(windows.events.end() - 6, windows.events.end());
  EXPECT_EQ(after, (Events{"Producer DevelopVarianceMap", "DefaultPointer", "SetupANullPicture",
                           "Status Calculation ended without a picture.", "PictureStatus ", "CommandState"}));
}

TEST_F(PictureDispatcherRun, ProducerErrorOrCancelBecomesTheErrorScreenWithItsLocation) {
  struct Case {
    long id;
    const char *description;
  };
  // The events are not cleared between rounds, so the counts after the loop cover all three
  // requests. The ids differ to show that a runtime error such as 13 is treated like the
  // producer's own -1.
  for (const Case &c : {Case{-1, "x"}, Case{-1, "The process was canceled."}, Case{13, "Type mismatch"}}) {
    windows.errorTexts.clear();
    producers.outcomes["DevelopEstimationMap"] = {c.id, c.description};
    Request(8);
    ASSERT_EQ(windows.errorTexts.size(), 1u);
    // The location ends in the name of the producer that failed, which tells it from errors found
    // before a producer ran.
    EXPECT_EQ(windows.errorTexts[0],
              std::string("An error has occurred (") + c.description + ") ErrorId = " + std::to_string(c.id) +
                  " ErrorLocation = \\TheMainToolBar_ButtonClick\\DevelopEstimationMap");
    EXPECT_EQ(windows.screenLines.back(), windows.errorTexts[0]) << "an error is shown as it is";
    EXPECT_EQ(glPictureContent, 3);
  }
  EXPECT_EQ(windows.Count("Draw"), 0);
  EXPECT_EQ(windows.Count("Status Ready."), 0);
  EXPECT_EQ(windows.statusText, "Calculation ended without a picture.") << "the calculation is over";
}

// A run the analyst cancelled leaves -1 and no description: the error screen says that the
// calculation was cancelled, not that an error without a reason occurred.
TEST_F(PictureDispatcherRun, ACancelledRunSaysSoOnTheErrorScreen) {
  // With id -1 the description decides the ending: empty text gives the reworded line below, "User
  // canceled." leaves the picture on screen, and other text such as "x" is shown as it stands.
  producers.outcomes["DevelopEstimationMap"] = {-1, ""};
  Request(8);
  ASSERT_EQ(windows.errorTexts.size(), 1u);
  EXPECT_EQ(windows.errorTexts[0], "An error has occurred () ErrorId = -1 ErrorLocation = "
                                   "\\TheMainToolBar_ButtonClick\\DevelopEstimationMap");
  EXPECT_EQ(
      windows.screenLines.back(),
      "The calculation was cancelled before the picture was made: draw the picture again to run it anew.");
  EXPECT_EQ(windows.Count("Draw"), 0);
}

// The analyst cancelled a window the run asked (the scenario or the decision goal while the
// picture is computed, the scenario of the pooled check): nothing went wrong, so the picture on
// screen stays, with its add-to-report and data-screen flags, and the status bar says so.
TEST_F(PictureDispatcherRun, ACancelOfTheAnalystLeavesThePictureOnScreen) {
  struct Case {
    const char *what;
    long content;
    bool checkCanceled;
  } cases[] = {{"a window of the computation", 8, false}, {"a window of the check", 17, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    windows.events.clear();
    // Neither case requests 5, so finding it afterwards means that the earlier picture still
    // counts as the one shown.
    glPictureContent = 5;
    gbNullPictureShown = false;
    plot::gbEnableTheAddToReportButton = true;
    plot::gbDataScreenShown = true;
    // In the second case the check fails just as for invalid parameters; checkCanceled alone makes
    // it a cancel instead of an error screen.
    windows.parametersValid = !c.checkCanceled;
    windows.checkCanceled = c.checkCanceled;
    // This outcome serves the first case. Content 17 has a producer of its own and stops at the
    // check before reaching it.
    producers.outcomes["DevelopEstimationMap"] = {-1, "User canceled."};
    Request(c.content);
    EXPECT_EQ(windows.Count("SetupANullPicture"), 0) << "no error screen";
    EXPECT_EQ(windows.Count("ClearThePlotPicture"), 0);
    EXPECT_EQ(windows.Count("Draw"), 0);
    EXPECT_FALSE(gbNullPictureShown);
    EXPECT_EQ(glPictureContent, 5) << "the picture on screen";
    EXPECT_TRUE(plot::gbEnableTheAddToReportButton);
    EXPECT_TRUE(plot::gbDataScreenShown);
    EXPECT_EQ(windows.statusText, "Cancelled.");
    // A cancel still has to restore the buttons and the pointer, or the window would stay in its
    // busy state.
    EXPECT_EQ(windows.Count("CommandState"), 1);
    EXPECT_EQ(windows.Count("DefaultPointer"), 1);
  }
}

TEST_F(PictureDispatcherRun, ALaterPictureClearsTheErrorScreenFirst) {
  producers.outcomes["DevelopEstimationMap"] = {-1, "x"};
  Request(8);
  ASSERT_TRUE(gbNullPictureShown);
  // A producer without a scripted outcome succeeds, so the second request makes its picture.
  producers.outcomes.clear();
  windows.events.clear();
  Request(8);
  // The clearing is tied to the error screen's flag, which is down again afterwards, so that a
  // third request would have nothing to clear.
  EXPECT_EQ(windows.Count("ClearThePlotPicture"), 1);
  EXPECT_FALSE(gbNullPictureShown);
  EXPECT_EQ(glPictureContent, 8);
}

TEST_F(PictureDispatcherRun, AutodocumentationFollowsTheCanvasEventWhenItsStepIsCurrent) {
  glCurrentStep = 6;
  Request(1);
  // Being last in the list shows that the documentation is written after the closing status and
  // pointer events.
  EXPECT_EQ(windows.events.back(), "AutoDocumentation 1 enabled");
  gclsCanvasEvents->setZoomingIn(true);
  // Content 2 has no branch of its own and makes no picture, yet at step 6 it still gets its
  // documentation event, here disabled because of the zoom.
  Request(2);
  EXPECT_EQ(windows.events.back(), "AutoDocumentation 2 disabled");
  glCurrentStep = 5;
  windows.events.clear();
  Request(1);
  EXPECT_EQ(windows.Count("AutoDocumentation"), 0);
}

TEST_F(PictureDispatcherRun, ARequestWhileAPictureIsComputedIsRefused) {
  // The hook runs inside the producer, so this inner request arrives while the outer one is being
  // computed.
  producers.hooks["DevelopEstimationMap"] = [this] {
    EXPECT_TRUE(dispatcher.IsComputing());
    Request(1);
  };
  Request(8);
  // A single reset shows that the inner request was turned away before its first step, not merely
  // before its producer.
  EXPECT_EQ(windows.Count("ResetThePlotWindow"), 1);
  EXPECT_EQ(windows.Count("Producer"), 1);
  EXPECT_EQ(glPictureContent, 8);
  EXPECT_FALSE(dispatcher.IsComputing());
  // A raised error ends the computing state too.
  producers.hooks["DevelopEstimationMap"] = [] { vbrt::Raise(5); };
  EXPECT_THROW(Request(8), vbrt::RtError);
  EXPECT_FALSE(dispatcher.IsComputing());
}

TEST_F(PictureDispatcherRun, CorrelationModelNeedsAParameterizedCutoffOrAnAutomaticFit) {
  // Neither direction of the cutoff is parameterized yet, so the request ends before a producer
  // runs and the location carries no producer name.
  Request(5);
  ASSERT_EQ(windows.errorTexts.size(), 1u);
  EXPECT_EQ(windows.errorTexts[0],
            "An error has occurred (Not all variography parameters were valid.) ErrorId = -1 "
            "ErrorLocation = \\TheMainToolBar_ButtonClick");
  EXPECT_EQ(windows.Count("Producer"), 0);

  // One direction is enough: Minor is set here, while other tests set Major.
  CurrentCutoff().Minor.Parameterized = true;
  Request(5);
  EXPECT_EQ(windows.Count("Producer DevelopCorrelationPlot"), 1);
  EXPECT_EQ(glPictureContent, 5);
}

TEST_F(PictureDispatcherRun, AutomaticFitIsKeptOnlyWhenItSucceeded) {
  // An automatic fit in progress lets the request through although the cutoff is not
  // parameterized.
  gbAutoFitInProgress = true;
  // The hook plays the fitting and writes to the cutoff the producer was given. After the cancel
  // the session must still have 7, so the fit may reach the session's cutoff only once the
  // producer has succeeded.
  producers.hooks["DevelopCorrelationPlot"] = [this] { producers.fittedCutoff->Nugget = 0.5; };
  producers.outcomes["DevelopCorrelationPlot"] = {-1, "The process was canceled."};
  CurrentCutoff().Nugget = 7;
  Request(5);
  EXPECT_EQ(CurrentCutoff().Nugget, 7);
  EXPECT_EQ(windows.Count("ReloadCorrelationModelParameters"), 0);

  producers.outcomes.clear();
  windows.events.clear();
  Request(5);
  EXPECT_EQ(CurrentCutoff().Nugget, 0.5);
  EXPECT_EQ(windows.Count("ReloadCorrelationModelParameters"), 1);
  // The step's fields are reloaded before the draw, so that they show the fitted values by the
  // time the picture appears.
  EXPECT_LT(std::find(windows.events.begin(), windows.events.end(), "ReloadCorrelationModelParameters"),
            std::find(windows.events.begin(), windows.events.end(), "Draw 5"));
}

TEST_F(PictureDispatcherRun, PriorCorrelationModelPicksItsProducerBySupport) {
  CurrentCutoff().Major.Parameterized = true;
  MakePrior(true);
  // Cancelling the window counts as an invalid parameter with id 0, while closing it without a
  // choice, as tried next, is an error of its own with id -1.
  windows.supportCancelled = true;
  Request(5);
  EXPECT_EQ(windows.errorTexts.back(),
            "An error has occurred (Invalid Parameter.) ErrorId = 0 ErrorLocation = NA");
  windows.supportCancelled = false;
  Request(5);
  EXPECT_EQ(windows.errorTexts.back(),
            "An error has occurred (No supporting contaminant selected.) ErrorId = -1 "
            "ErrorLocation = \\TheMainToolBar_ButtonClick");
  windows.supportChosen = 4;
  Request(5);
  // The chosen contaminant is handed on to the producer as it is.
  EXPECT_EQ(producers.supportingGiven["DevelopBayesianCorrelationPlot"], 4);
  MakePrior(false);
  Request(5);
  EXPECT_EQ(windows.Count("Producer DevelopSoftDataCorrelationPlot"), 1);
}

TEST_F(PictureDispatcherRun, AreaOfConcernWithNothingToCleanSaysSoThenDraws) {
  kova::CurrentSession().Records().analysisTypes->setSelectedAnalysis(3);
  // The hook leaves in the design what a remedial calculation would: a goal and a count of 0
  // blocks.
  producers.hooks["DevelopRemedialMap"] = [] {
    kova::CurrentSession().Records().remedialDesign->setTheDecisionGoal(0.25);
    kova::CurrentSession().Records().remedialDesign->setNumberOfBlocksToClean(0);
  };
  Request(10);
  ASSERT_EQ(windows.asked.size(), 1u);
  EXPECT_EQ(windows.asked[0], "No area would require remediation under the specified circumstances.");
  // With analysis 3 selected, the goal of the design is also remembered as the last ecological
  // one.
  EXPECT_EQ(kova::CurrentSession().Settings().lastEcologicalDecisionGoal, 0.25);
  EXPECT_EQ(glPictureContent, 10);
}

// A site-scale goal out of reach leaves the blocks of the lowest site average to clean: the
// map flags them, the design counts and measures them, and no word says that no area needs
// cleaning.
TEST_F(PictureDispatcherRun, AreaOfConcernWithASiteGoalOutOfReachCountsTheFlaggedBlocks) {
  std::vector<double> flags;
  // The hook runs the real remediation calculation, so the flags, the count and the volume checked
  // below come from it and not from values set by the test.
  producers.hooks["DevelopRemedialMap"] = [&flags] {
    clsRemedialDesign &design = *kova::CurrentSession().Records().remedialDesign;
    design.setDecisionFrameworkScale(2);
    design.setTheDecisionGoal(5);
    // Two blocks of 2 x 2 x 1 valued 20 and 30 with backfill 10: cleaning both leaves the
    // average 10, above the goal.
    clsGeospatialParameters settings;
    auto grid = std::make_shared<clsGridDefinition>();
    grid->setNumberOfX(2);
    grid->setNumberOfY(1);
    grid->setXSize(2);
    grid->setYSize(2);
    settings.setGridDefinition(grid);
    auto layer = std::make_shared<clslayer>();
    layer->setZMinimum(0);
    layer->setZMaximum(1);
    layer->setInterpolate(true);
    auto layers = std::make_shared<colLayer>();
    layers->Add(layer);
    settings.setLayers(layers);
    bool shown = false, ok = false;
    // The vectors are counted from 1 and start with a filler. The site average is 25 at first;
    // cleaning the block of 30 gives (20 + 10) / 2 = 15, cleaning both gives 10, still above the
    // goal of 5.
    modGeneralModeling::CalculateRemediationForDecisionScale(1, 1, design, settings, {false, true, true},
                                                             {0, 20, 30}, {0, 10, 10}, flags, false, shown,
                                                             ok, kova::NoFeedback());
  };
  Request(10);
  // A flag of -1 marks a block to clean; the 0 in front belongs to the filler.
  EXPECT_EQ(flags, (std::vector<double>{0, -1, -1}));
  EXPECT_EQ(kova::CurrentSession().Records().remedialDesign->NumberOfBlocksToClean(), 2);
  // Each block measures 2 x 2 x 1 = 4, and two of them are flagged.
  EXPECT_DOUBLE_EQ(kova::CurrentSession().Records().remedialDesign->VolumeToClean(), 2 * 4);
  // The text after << is evaluated only when the expectation fails, and then the list has a first
  // entry to read.
  EXPECT_TRUE(windows.asked.empty()) << windows.asked.front();
  EXPECT_EQ(glPictureContent, 10);
}

// A site-scale goal that no cleaning brings nearer was told of with its reason by the
// cleaning: the map is drawn without a second word that no area needs cleaning.
TEST_F(PictureDispatcherRun, AreaOfConcernWhereNoCleaningLowersTheAverageSaysNoMore) {
  producers.hooks["DevelopRemedialMap"] = [] {
    clsRemedialDesign &design = *kova::CurrentSession().Records().remedialDesign;
    design.setNumberOfBlocksToClean(0);
    // The count is 0, as where nothing needs cleaning, but with this flag set no message is to
    // follow.
    design.setGoalIsOutOfReach(true);
  };
  Request(10);
  EXPECT_TRUE(windows.asked.empty()) << windows.asked.front();
  EXPECT_EQ(glPictureContent, 10);
}

TEST_F(PictureDispatcherRun, PriorAreaOfConcernNeedsSupportingData) {
  MakePrior(true);
  windows.supportCancelled = true;
  Request(10);
  EXPECT_EQ(windows.errorTexts.back(),
            "An error has occurred (Invalid Parameter.) ErrorId = 0 ErrorLocation = NA");
  windows.supportCancelled = false;
  Request(10);
  EXPECT_EQ(windows.errorTexts.back(), "An error has occurred (No supporting data chosen.) ErrorId = -1 "
                                       "ErrorLocation = \\TheMainToolBar_ButtonClick");
  // Neither failed attempt may fetch data or start a producer: the choice of support has to come
  // first.
  EXPECT_EQ(windows.Count("Retrieve"), 0);
  EXPECT_EQ(windows.Count("Producer"), 0);
  windows.supportChosen = 2;
  Request(10);
  // The same contaminant, 2, is first retrieved and then given to the producer.
  EXPECT_EQ(windows.Count("RetrieveContaminantDataWithExtent 2"), 1);
  EXPECT_EQ(producers.supportingGiven["DevelopRemedialMap"], 2);
  EXPECT_EQ(glPictureContent, 10);
}

TEST_F(PictureDispatcherRun, EmptyPlotIsDrawnWithoutACheck) {
  // A check would fail here, so the draw below shows that content 11 does not depend on one.
  windows.parametersValid = false;
  // The report flag and the adding of points are switched on first, so that their being off
  // afterwards is the work of the request.
  plot::gbEnableTheAddToReportButton = true;
  gclsCanvasEvents->setAddingJudgmentalPoints(true);
  Request(11);
  EXPECT_EQ(windows.Count("CheckForm"), 0);
  EXPECT_EQ(windows.Count("Draw 11"), 1);
  EXPECT_FALSE(plot::gbEnableTheAddToReportButton);
  EXPECT_FALSE(gclsCanvasEvents->AddingJudgmentalPoints());
  EXPECT_EQ(windows.statusText, "Ready.");
}

TEST_F(PictureDispatcherRun, NamedSurveyDesignIsRedrawnByANestedRunAndNotAskedToLock) {
  // Design 26 is the one that leads to the questions about naming and locking.
  kova::CurrentSession().Settings().sampleDesignID = 26;
  kova::CurrentSession().Records().layerDesigns = std::make_shared<colLayerDesigns>();
  windows.designName = "North field";
  // The yes answers the naming question; the locking question is not expected, since the design
  // selected next is locked already.
  windows.answers = {true};
  auto locked = std::make_shared<clsMARSSIMSampleDesign>();
  locked->setMARSSIMDesignWasLocked(true);
  locked->setLayerDesignName("MARSSIM Layer ID 7");
  // The hooks hold references to locals of this test. They run within the Request below, while
  // those locals are alive.
  windows.onSelectDesign = [&] { kova::CurrentSession().Records().marssimSampleDesign = locked; };
  // This request comes from inside the outer one but after its producer has finished, so it is not
  // refused: the producer and the draw both run twice.
  windows.onShowResultsNow = [this] { Request(13); };
  Request(13);
  ASSERT_EQ(windows.asked.size(), 2u);
  EXPECT_EQ(windows.asked[0], "Would you like to name this design?");
  EXPECT_EQ(windows.asked[1], "Locked.");
  EXPECT_EQ(windows.Count("Producer DevelopNewSampleMap"), 2);
  EXPECT_EQ(windows.Count("Draw 13"), 2);
  EXPECT_EQ(windows.Count("LockTheMARSSIMDesign"), 0);
  EXPECT_EQ(kova::CurrentSession().Records().layerDesigns->CurrentLayerDesignName(), "MARSSIM Layer ID 7");
  // The nested run finishes, tail included, before the outer one.
  const auto nested = std::find(windows.events.begin(), windows.events.end(), "ShowResultsNow");
  // From that point on, one "Ready." belongs to the nested run and one to the outer run.
  EXPECT_EQ(std::count(nested, windows.events.end(), "Status Ready."), 2);
}

TEST_F(PictureDispatcherRun, UnnamedSurveyDesignIsOfferedTheLock) {
  kova::CurrentSession().Settings().sampleDesignID = 26;
  // No to the name, then yes to the lock.
  windows.answers = {false, true};
  Request(13);
  ASSERT_EQ(windows.asked.size(), 3u);
  EXPECT_EQ(windows.asked[0], "Would you like to name this design?");
  // rfind with position 0 tests whether the text starts this way, so the rest of the question may
  // change without breaking the test.
  EXPECT_EQ(windows.asked[1].rfind("If you LOCK this design will also lock", 0), 0u);
  EXPECT_EQ(windows.asked[2], "Locked.");
  EXPECT_EQ(windows.Count("LockTheMARSSIMDesign"), 1);
  EXPECT_EQ(windows.Count("MakeMARSSIMStepUpToDate"), 1);
}

TEST_F(PictureDispatcherRun, JudgmentalDesignStartsAddingOrShowsTheSavedSamples) {
  kova::CurrentSession().Settings().sampleDesignID = 6;
  // The name "(New)" starts the adding of points; another name, such as the one below, stands for
  // a saved design whose samples are shown.
  kova::CurrentSession().Settings().customDesignName = "(New)";
  Request(13);
  EXPECT_TRUE(gclsCanvasEvents->AddingJudgmentalPoints());
  EXPECT_EQ(windows.Count("HandleNewAndExistingJudgmentalEditing"), 1);
  kova::CurrentSession().Settings().customDesignName = "Hot corner";
  windows.events.clear();
  Request(13);
  EXPECT_EQ(windows.Count("ShowExistingJudgmentalSamples"), 1);
  EXPECT_EQ(windows.events.back(), "DefaultPointer");
}

// Saved judgmental samples that cannot be shown end in the error screen with the reason,
// and the tail's "Ready." is not claimed.
TEST_F(PictureDispatcherRun, SavedJudgmentalSamplesThatCannotBeShownTellWhy) {
  kova::CurrentSession().Settings().sampleDesignID = 6;
  kova::CurrentSession().Settings().customDesignName = "Hot corner";
  // Error 9 is raised while the samples are being shown, after the picture's computation. The
  // dispatcher catches it and reports it, where an error raised inside a producer went through to
  // the caller.
  windows.onShowSavedSamples = [] { vbrt::Raise(9); };
  Request(13);
  ASSERT_FALSE(windows.errorTexts.empty());
  EXPECT_EQ(windows.errorTexts.back(), "An error has occurred (Subscript out of range) ErrorId = 9 "
                                       "ErrorLocation = \\TheMainToolBar_ButtonClick");
  EXPECT_NE(windows.statusText, "Ready.");
}

TEST_F(PictureDispatcherRun, DataScreenNumberFollowsTheAnalysisAndKeepsTheReportFlag) {
  for (long analysis : {1L, 2L}) {
    kova::CurrentSession().Records().analysisTypes->setSelectedAnalysis(analysis);
    // The flag is set in each round, so that its still being set afterwards shows the request left
    // it alone.
    plot::gbEnableTheAddToReportButton = true;
    windows.events.clear();
    Request(19);
    // The request asks for 19 both times. Analysis 1 turns it into 20 before the check, so the
    // check already sees the new number.
    const long expected = analysis == 1 ? 20 : 19;
    EXPECT_EQ(glPictureContent, expected);
    EXPECT_EQ(windows.Count("CheckForm " + std::to_string(expected)), 1);
    EXPECT_TRUE(plot::gbDataScreenShown);
    EXPECT_TRUE(plot::gbEnableTheAddToReportButton);
  }
  // An ordinary picture afterwards ends the data screen state.
  Request(8);
  EXPECT_FALSE(plot::gbDataScreenShown);
}

TEST_F(PictureDispatcherRun, BayesianUpdateWithoutSupportEndsOnTheErrorScreen) {
  MakePrior(true);
  // Cancelling and closing without a choice give the same error here, unlike the area of concern,
  // where a cancel counts as an invalid parameter.
  for (bool cancel : {true, false}) {
    windows.supportCancelled = cancel;
    Request(23);
    EXPECT_EQ(windows.errorTexts.back(), "An error has occurred (No supporting data chosen.) ErrorId = -1 "
                                         "ErrorLocation = \\TheMainToolBar_ButtonClick");
  }
  EXPECT_EQ(windows.Count("Producer"), 0);
  windows.supportChosen = 3;
  // The support is chosen during the request for 24 and then serves the request for 23 as well.
  Request(24);
  EXPECT_EQ(producers.supportingGiven["DevelopBayesianProbabilityMap"], 3);
  // The support stays with the prior: no window the next time.
  windows.events.clear();
  Request(23);
  EXPECT_EQ(windows.Count("ChangeSoftModelThreshold"), 0);
  EXPECT_EQ(glPictureContent, 23);
}

TEST_F(PictureDispatcherRun, RoseDiagramAsksForSupportWhateverTheCheckFound) {
  MakePrior(true);
  // The window for the support opens even though the check has failed. From here on the test
  // removes one cause of refusal at a time, which shows the order of the tests: the check, the
  // variography parameters, then the support.
  windows.parametersValid = false;
  Request(34);
  EXPECT_EQ(windows.Count("ChangeSoftModelThreshold"), 1);
  EXPECT_EQ(windows.errorTexts.back(),
            "An error has occurred (Invalid Parameter.) ErrorId = 0 ErrorLocation = NA");
  windows.parametersValid = true;
  Request(34);
  EXPECT_EQ(windows.errorTexts.back(), "An error has occurred (Not all variography parameters were valid.) "
                                       "ErrorId = -1 ErrorLocation = \\TheMainToolBar_ButtonClick");
  CurrentCutoff().Major.Parameterized = true;
  Request(34);
  EXPECT_EQ(windows.errorTexts.back(), "An error has occurred (No supporting contaminant selected.) "
                                       "ErrorId = -1 ErrorLocation = \\TheMainToolBar_ButtonClick");
  // Off medium 8 no support is needed, and the request that failed a moment ago succeeds.
  kova::CurrentSession().Records().mediaData->setMediaId(1);
  Request(34);
  EXPECT_EQ(windows.Count("Producer DevelopRoseDiagram"), 1);
  EXPECT_EQ(glPictureContent, 34);
}

TEST_F(PictureDispatcherRun, SoftDataCostAndSurveyPlotShowAFailedProducerAsAnError) {
  producers.outcomes["DevelopBayesianCostRemedialMap"] = {3021, "No current record."};
  Request(40);
  // The error ends the request before the vertices are removed, so a failed producer leaves the
  // analyst's points in place.
  EXPECT_EQ(windows.Count("Draw"), 0);
  EXPECT_EQ(windows.Count("RemoveAllJudgementalVertices"), 0);
  producers.outcomes["DevelopMARSSIMDataPlotMap"] = {-1, "No data are available for completing the map."};
  Request(42);
  EXPECT_EQ(windows.Count("Draw"), 0);
  EXPECT_EQ(windows.errorTexts.size(), 2u);
  // Still the 3 of SetUp: neither of the two failures took over the number.
  EXPECT_EQ(glPictureContent, 3);
}

TEST_F(PictureDispatcherRun, SurveyPlotIsComputedAndDrawnEvenWithInvalidParameters) {
  windows.parametersValid = false;
  Request(42);
  // Loading the form is the one step the failed check takes away here; the producer and the draw
  // go ahead.
  EXPECT_EQ(windows.Count("LoadTheForm"), 0);
  EXPECT_EQ(windows.Count("Producer DevelopMARSSIMDataPlotMap"), 1);
  EXPECT_EQ(glPictureContent, 42);
}

TEST_F(PictureDispatcherRun, StoredResultAndReservedNumbersDrawWithoutTestingTheCheck) {
  windows.parametersValid = false;
  for (long content : {41L, 45L, 61L}) {
    windows.events.clear();
    Request(content);
    // The check is still called once, but its refusal has no effect on the draw.
    EXPECT_EQ(windows.Count("CheckForm"), 1);
    EXPECT_EQ(windows.Count("Producer"), 0);
    EXPECT_EQ(windows.Count("Draw " + std::to_string(content)), 1);
    EXPECT_EQ(windows.statusText, "Ready.");
  }
}

TEST_F(PictureDispatcherRun, EveryContentWithAProducerCallsItsOwn) {
  struct Case {
    long content;
    const char *producer;
  };
  MakePrior(false);
  // Contaminant 1 gets a supporting one, for the pictures of a prior that need it.
  kova::CurrentSession().Contaminants().softDataSupport[1] = 2;
  // The rose diagram, content 34, is refused without a parameterized direction.
  CurrentCutoff().Major.Parameterized = true;
  for (const Case &c : {Case{12, "DevelopBayesianCostProbabilityMap"}, Case{30, "DevelopAPriorMuMap"},
                        Case{31, "DevelopAPriorSigmaMap"}, Case{39, "DevelopBayesianRemedialMap"},
                        Case{34, "DevelopSoftDataRoseDiagram"}}) {
    windows.events.clear();
    Request(c.content);
    EXPECT_EQ(windows.Count(std::string("Producer ") + c.producer), 1) << c.content;
    EXPECT_EQ(glPictureContent, c.content);
  }
  // Content 12 is in both lists because its producer changes with the medium.
  kova::CurrentSession().Records().mediaData->setMediaId(1);
  for (const Case &c :
       {Case{1, "DevelopDataPlotMap"}, Case{7, "DevelopGridMap"}, Case{9, "DevelopProbabilityMap"},
        Case{12, "DevelopCostEffectivenessMap"}, Case{14, "DevelopVarianceMap"},
        Case{17, "DevelopContouredRiskMap"}, Case{18, "DevelopTotalPointRiskMap"},
        Case{32, "DevelopPointDoseMap"}, Case{33, "DevelopContouredEcologicalDoseMap"},
        Case{36, "DevelopCrossValidationMap"}, Case{37, "DevelopMoransIMap"}}) {
    windows.events.clear();
    Request(c.content);
    EXPECT_EQ(windows.Count(std::string("Producer ") + c.producer), 1) << c.content;
    EXPECT_EQ(glPictureContent, c.content);
  }
}

TEST(PictureDispatcher, InstalledDispatcherServesUntilTheProducingDefaultIsRestored) {
  PictureDispatcherFake fake;
  plot::PictureDispatcher *previous = plot::SetPictureDispatcher(&fake);
  // Installing returns the dispatcher that was in place, which is the library's own as long as no
  // other test has left one behind.
  EXPECT_NE(dynamic_cast<plot::PictureDispatcherLibrary *>(previous), nullptr);
  plot::CurrentPictureDispatcher().InitiateMajorMappingFunctions(12);
  plot::CurrentPictureDispatcher().MasterGraphControl();
  EXPECT_EQ(fake.requestedContents, std::vector<long>{12});
  EXPECT_EQ(fake.redraws, 1);
  // Null stands for the default: it returns the fake and puts the library's dispatcher back.
  EXPECT_EQ(plot::SetPictureDispatcher(nullptr), &fake);
  EXPECT_NE(dynamic_cast<plot::PictureDispatcherLibrary *>(&plot::CurrentPictureDispatcher()), nullptr);
}

TEST(PictureDispatcher, WithoutWindowsNoParameterIsValidAndNothingIsDrawn) {
  CreateGlobalObjects();
  // Set to true first, so that the false below comes from the request. Without windows to ask, the
  // check counts as failed and the draw callback is not reached.
  gbStepParametersOK = true;
  long draws = 0;
  plot::PictureDispatcherLibrary dispatcher({[&] { ++draws; }, [](bool) {}, [](double &, double &) {}});
  dispatcher.InitiateMajorMappingFunctions(8);
  EXPECT_FALSE(gbStepParametersOK);
  EXPECT_EQ(draws, 0);
  EXPECT_EQ(glPictureContent, 0);
  ReleaseGlobalObjects();
}

} // namespace
