/*
 * Drives the step panel through step clicks, base pictures, loading and first paint, the set-up
 * for an analysis and the load before a picture, while fakes record the pictures and services it
 * asks for. The three fixtures build on each other: the first makes the program-wide state and a
 * goal's step list, the second adds layer designs and site records, the third adds the site's
 * extent and the grid boxes. Nearly everything under test lives in shared globals (the current
 * session, the interview, the step forms, the picture content), so a test first puts those into a
 * known state, then acts, then reads them back. A typical step test calls UseGoal, clears what the
 * fakes recorded, clicks the label at PositionOf(step id) and checks colour, form and requested
 * pictures.
 */
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>

#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsEventSuppression.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsPolygonLevel.h"
#include "main/core/clsResult.h"
#include "main/core/clsSampleDesignParameters.h"
#include "main/core/clsSelectionState.h"
#include "main/core/clsTitles.h"
#include "main/core/clsVariographySet.h"
#include "main/core/colGeospatialParameters.h"
#include "main/core/modGlobalVariables.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/StepForms.h"
#include "main/ui/WindowState.h"
#include "main/ui/clsInterview.h"
#include "main/ui/colStepForms.h"
#include "main/ui/frmSetBackGroundData.h"
#include "main/ui/mainwindow/frmControlPanel.h"
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "main/ui/modDatabaseOperations.h"
#include "main/ui/plot/frmMap.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/forms/FormsCheckBox.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/FormsOptionButton.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/ScriptedResponder.h"
#include "platform/forms/Twips.h"
#include "tests/main/plot/PictureContentTestsFake.h"
#include "tests/main/plot/PictureDispatcherFake.h"
#include "tests/main/ui/GoalBarFake.h"
#include "tests/main/ui/PanelTestState.h"
#include "tests/main/ui/StepPanelStateReset.h"
#include "tests/main/ui/StepServicesFake.h"
#include "tests/support/TestHome.h"

using namespace modGlobalVariables;

namespace {

// Both colours are looked for as plain text inside a label's style sheet, so the commas and blanks
// must match what the panel writes there. Neither text is contained in the other, so a yellow
// label cannot pass as a red one.
const char *const kRed = "255, 0, 0";
const char *const kYellow = "255, 255, 0";

// Services that do not cancel the soft-data threshold, so that the redraw can be seen.
class AcceptingServices : public StepServicesFake {
public:
  // The override counts its own calls, since it does not go through the base class. A test can
  // therefore tell from the two counters which of two installed services was asked.
  void ChangeSoftModelThreshold(bool &cancelled) override {
    ++softDataSetups;
    cancelled = false;
  }
};

// The panel is a member, so it is constructed before SetUp makes the program-wide state, and it is
// destroyed only after TearDown has run. A test that needs another panel or another state makes it
// itself.
class PanelLifeCycleTest : public ::testing::Test {
protected:
  // The state comes first because the lines after it replace or fill parts of it. The fakes are
  // installed towards the end by pointer, and they point into this fixture, so TearDown has to
  // take both out again.
  void SetUp() override {
    CreatePanelTestState();
    gclsCanvasEvents = std::make_shared<clsCanvasEvents>();
    kova::CurrentSession().Records().geospatialParameters = std::make_shared<colGeospatialParameters>();
    // Contaminants 1 to 3 get their parameters under the keys "1" to "3", although the project
    // counts only two contaminants. Number 3, one past the count, is how the tests address the
    // pooled entry. Scheme 3 is the starting value against which a changed interpolation scheme
    // shows.
    for (int c = 1; c <= 3; ++c) {
      auto p = std::make_shared<clsGeospatialParameters>();
      p->setChosenInterpolationScheme(3);
      p->setGridDefinition(std::make_shared<clsGridDefinition>());
      kova::CurrentSession().Records().geospatialParameters->Add(std::to_string(c), p);
    }
    // Twelve entries make the medium numbers 0 to 11 valid indexes; the background tests write to
    // index 11.
    kova::CurrentSession().Contaminants().countPerMedium.assign(12, 0);
    // The project kind steers much of what follows: the tests use 1 for a project with data, 2 for
    // an empty site and 0 for no project at all.
    kova::CurrentSession().SetProjectKind(1);
    kova::CurrentSession().SetProjectHasSampleData(true);
    kova::CurrentSession().Contaminants().count = 2;
    kova::CurrentSession().SetCurrentContaminant(1);
    glPictureContent = 0;
    gbStepParametersOK = true;
    modGlobalizedRoutines::gbProjectIsLoading = false;
    paneltest::ResetStepPanelState();
    plot::SetPictureDispatcher(&dispatcher);
    StepServicesFake::Install(&services);
    FillValidSiteExtents();
  }
  // The dispatcher and the services are members of the fixture, so their registered pointers must
  // go before the fixture does, or the next user of them would reach destroyed objects. The
  // loading flag, the open database and the step forms are dropped too, so that nothing of one
  // test is carried into the next.
  void TearDown() override {
    plot::SetPictureDispatcher(nullptr);
    StepServicesFake::Install(nullptr);
    modGlobalizedRoutines::gbProjectIsLoading = false;
    kova::CurrentSession().ForgetProjectDatabase();
    gcolStepForms.reset();
  }
  // Makes the goal current with the step list of the given conditions.
  void UseGoal(long goal, long kind = 1, bool hard = true, long medium = 2, long analysis = 1,
               long samplingChoice = 0) {
    kova::CurrentSession().Selection()->setInterview(goal);
    // Slot 0 is a filler: row 0 of the goal list is looked up in slot 1. With the single row
    // chosen, the panel therefore arrives at the goal, which the assertion at the end of this
    // helper confirms.
    galInterviewIdOfComboIndex = {0, goal};
    goalBar.List().Clear();
    goalBar.List().AddItem("goal");
    std::vector<long> ids;
    // The project kind given to UseGoal reaches only the interview's choice of steps. The session
    // keeps the kind it had, so a test for an empty site also calls SetProjectKind(2) itself after
    // UseGoal.
    gclsInterview->SetInterviewInformation(goal, ids, kind, hard, medium, false, analysis, false, 3,
                                           samplingChoice, false);
    // The goal list's click makes the goal the panel's own.
    const long keptKind = kova::CurrentSession().ProjectKind();
    // The kind is 0 only while the list's click runs and is put back directly afterwards. Code
    // added between these lines would run as if no project were open.
    kova::CurrentSession().SetProjectKind(0);
    goalBar.List().SetListIndex(0);
    kova::CurrentSession().SetProjectKind(keptKind);
    // The captions are read after the interview has its steps and are then laid on the panel's
    // labels, so that label positions and the positions in the interview's list agree.
    std::vector<std::string> captions;
    gclsInterview->RetrieveStepStrings(captions);
    panel.LoadInterviewSteps(captions);
    // A failed ASSERT leaves only this helper, not the test that called it. The test then goes on
    // with a goal that was not set, so its later failures may be consequences of this one.
    ASSERT_EQ(panel.CurrentGoalId(), goal);
  }
  // Turns a step id into its place in the current goal's list, counted from 1. For a list that
  // begins 1, 23, 21, 16, the id 16 gives 4. An id that is not in the list gives 0, which is also
  // the index of the template label, so tests assert a position above 0 before they use it.
  long PositionOf(long stepId) const {
    for (long i = 1; i <= gclsInterview->NumberOfSteps(); ++i)
      if (gclsInterview->Step(i) == stepId)
        return i;
    return 0;
  }
  bool Shows(size_t label, const char *colour) const {
    return panel.lblStep[label]->styleSheet().contains(colour);
  }

  // The order of these members matters: the scoped responder refers to the responder and the goal
  // bar to the panel, so each follows what it refers to. They are destroyed in reverse order,
  // which ends the goal bar and the panel while the fakes still exist.
  forms::ScriptedResponder responder;
  forms::ScopedResponder scoped{responder};
  PictureContentTestsFake pictureContents;
  PictureDispatcherFake dispatcher;
  StepServicesFake services;
  frmControlPanel panel;
  ScopedGoalBar goalBar{panel};
};

// ---------------------------------------------------------------- step selection

TEST_F(PanelLifeCycleTest, SelectionColoursOnlyTheClickedLabelRedAndShowsItsForm) {
  // The last argument, sampling choice 7, is what selects the design whose step list is noted
  // here. Position and id differ in this list: step 16 stands at position 4, so a mix-up of the
  // two would show in the checks below.
  UseGoal(18, 1, true, 2, 1, 7); // simple random design: 1, 23, 21, 16, ...
  const long position = PositionOf(16);
  ASSERT_GT(position, 0);
  // Label 0 is the template and no step of its own. Its style is kept before the click so that the
  // end of the test can show that the recolouring left it alone.
  const QString templateStyle = panel.lblStep[0]->styleSheet();
  panel.lblStep_Click(position);
  // The loop covers the labels up to the last one on the panel, not just those that carry a step
  // of this goal, so labels past the end of the list must be yellow as well.
  for (size_t i = 1; i < panel.lblStep.size(); ++i)
    EXPECT_TRUE(Shows(i, static_cast<long>(i) == position ? kRed : kYellow)) << i;
  EXPECT_EQ(panel.lblStep[0]->styleSheet(), templateStyle);
  EXPECT_EQ(gcolStepForms->CurrentStepForm(), gcolStepForms->Item(16));
  EXPECT_EQ(panel.CurrentStepPosition(), position);
  EXPECT_EQ(panel.CurrentStepId(), 16);
  EXPECT_EQ(kova::CurrentSession().Selection()->Step(), 16);
}

// A click on a step that shows results both asks for a picture and makes the step current; asking
// for the picture must not cut the selection short. Step 4 of goal 1 asks for content 1, and step
// 31 of goal 23, under the results gallery, for content 41.
TEST_F(PanelLifeCycleTest, ShowTheResultsStepsAskForThePictureAndStillBecomeCurrent) {
  // Contaminant 2 is a stored result of the results gallery, read back.
  auto &contaminants = kova::CurrentSession().Contaminants();
  // Index 2 is written below, so three entries are needed. Taking the larger of the two sizes
  // keeps a list that is already longer from being cut.
  contaminants.mediumOf.resize(std::max<size_t>(contaminants.mediumOf.size(), 3));
  contaminants.names.resize(std::max<size_t>(contaminants.names.size(), 3));
  // Medium 10 is the results gallery. The contaminant and the stored result carry the same name,
  // which is what ties the two together as a result that has been read back; the next test lacks
  // this tie and gets no picture.
  contaminants.mediumOf[2] = 10;
  contaminants.names[2] = "Stored";
  kova::CurrentSession().Records().result = std::make_shared<clsResult>();
  kova::CurrentSession().Records().result->setName("Stored");
  struct Case {
    long goal, medium, contaminant, stepId, content;
  } cases[] = {{1, 2, 1, 4, 1}, {23, 10, 2, 31, 41}};
  for (const Case &c : cases) {
    // The contaminant and the medium are set before the goal, so that the click finds all three in
    // agreement.
    kova::CurrentSession().SetCurrentContaminant(c.contaminant);
    kova::CurrentSession().Records().mediaData->setMediaId(c.medium);
    UseGoal(c.goal, 1, true, c.medium);
    // Setting up the goal may itself ask for pictures. Clearing the list here leaves only the
    // request of the click to be compared.
    dispatcher.requestedContents.clear();
    const long position = PositionOf(c.stepId);
    ASSERT_GT(position, 0) << c.goal;
    panel.lblStep_Click(position);
    EXPECT_EQ(dispatcher.requestedContents, std::vector<long>{c.content}) << c.goal;
    EXPECT_TRUE(Shows(static_cast<size_t>(position), kRed)) << c.goal;
    EXPECT_EQ(gcolStepForms->CurrentStepForm(), gcolStepForms->Item(c.stepId)) << c.goal;
    EXPECT_EQ(kova::CurrentSession().Selection()->Step(), c.stepId) << c.goal;
  }
}

// While the data category changes to the results gallery, its goal's first step is shown
// before a stored result is chosen and read back: there is no stored picture to ask for yet
// (the draw that follows the choice shows it), but the step still becomes current.
TEST_F(PanelLifeCycleTest, TheResultsGalleryStepAsksForNoPictureBeforeAResultIsRead) {
  // A result object exists here, but it was given no name and the contaminant in force is 1. Its
  // mere presence must not be enough for the step to ask for picture 41.
  kova::CurrentSession().SetCurrentContaminant(1);
  kova::CurrentSession().Records().result = std::make_shared<clsResult>();
  kova::CurrentSession().Records().mediaData->setMediaId(10);
  UseGoal(23, 1, true, 10);
  dispatcher.requestedContents.clear();
  const long position = PositionOf(31);
  ASSERT_GT(position, 0);
  panel.lblStep_Click(position);
  EXPECT_TRUE(dispatcher.requestedContents.empty());
  EXPECT_TRUE(Shows(static_cast<size_t>(position), kRed));
  EXPECT_EQ(kova::CurrentSession().Selection()->Step(), 31);
  // Leaving out the picture is a normal course and must not raise a message.
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

// With the suppression flag for a controlled load set, the same click that otherwise asks for
// picture 1 asks for none, but step 4's form still becomes current.
TEST_F(PanelLifeCycleTest, ShowTheResultsStepWhileAProjectLoadsOnlySelects) {
  UseGoal(1);
  gclsEventSuppression->setControlledLoadOfKOVAFile(true);
  panel.lblStep_Click(PositionOf(4));
  EXPECT_TRUE(dispatcher.requestedContents.empty());
  EXPECT_EQ(gcolStepForms->CurrentStepForm(), gcolStepForms->Item(4));
}

// A refused step leaves two step numbers apart: the panel's own step id moves to 36 as soon as the
// label is clicked, while the red label, the displayed form and the selection's step stay at step
// 1. Code that needs the step on display must not take it from CurrentStepId after a refusal.
TEST_F(PanelLifeCycleTest, BackgroundStepWithoutDataSetsChangesNothingButTheStepId) {
  kova::CurrentSession().Records().analysisTypes->setSelectedAnalysis(5);
  std::vector<long> ids;
  UseGoal(24, 1, true, 2, 5);
  // The step list is set a second time, differing from UseGoal's call only in the last argument,
  // which is now true. PositionOf reads this second list.
  gclsInterview->SetInterviewInformation(24, ids, 1, true, 2, false, 5, false, 3, 0, true);
  // Step 1 is shown first, so that there is a form, a red label and a selected step which the
  // refused click can be seen to leave in place.
  panel.lblStep_Click(1);
  StepForm *before = gcolStepForms->CurrentStepForm();
  const long position = PositionOf(36);
  ASSERT_GT(position, 0);
  // Messages from the set-up and from the first click are dropped, so that the comparison sees
  // only what the background step says.
  responder.clear();
  panel.lblStep_Click(position);
  EXPECT_EQ(responder.promptTexts(),
            QStringList{
                "Currently there are no background data sets. You need to either import background data "
                "(Tools > Import New Data From A File, with a file whose Media column reads \"Background\") "
                "or add a new background data set (Tools > Add New Data Directly, data category "
                "\"Background\") before you can perform this step."});
  EXPECT_EQ(panel.CurrentStepId(), 36);
  EXPECT_TRUE(Shows(1, kRed));
  EXPECT_TRUE(Shows(static_cast<size_t>(position), kYellow));
  EXPECT_EQ(gcolStepForms->CurrentStepForm(), before);
  EXPECT_EQ(kova::CurrentSession().Selection()->Step(), 1);
}

// The step opens a modal dialog and stores the choice made there. Contaminant 1 is in force and
// its match starts at 0; row 0 of the dialog's list is the only background data set, number 3, so
// the match of contaminant 1 becomes 3.
TEST_F(PanelLifeCycleTest, BackgroundStepWithDataSetsStoresTheChosenMatch) {
  // Contaminant 3 is the one background data set.
  kova::CurrentSession().Contaminants().count = 3;
  // Contaminants are numbered from 1, so slot 0 of these lists is a filler. The lists below must
  // have room for number 3 as well, now that the count is 3.
  kova::CurrentSession().Contaminants().names = {"", "Lead", "Zinc", "Background lead"};
  kova::CurrentSession().Contaminants().ofMedium.assign(12, std::vector<long>{0});
  // Medium 11 is the background. Its list also starts with a filler, so the one data set stands in
  // slot 1, and the count for the medium is 1, not the length of the list.
  kova::CurrentSession().Contaminants().ofMedium[11] = {0, 3};
  kova::CurrentSession().Contaminants().countPerMedium[11] = 1;
  kova::CurrentSession().Contaminants().mayBeIncluded = {false, true, true, true};
  kova::CurrentSession().Contaminants().backgroundMatches = {0, 0, 0, 0};
  std::vector<long> ids;
  UseGoal(24, 1, true, 2, 5);
  gclsInterview->SetInterviewInformation(24, ids, 1, true, 2, false, 5, false, 3, 0, true);
  // The click does not return while the modal dialog is open, so the answer is queued beforehand:
  // the timer fires inside the dialog's own event loop, chooses the first row and presses OK.
  // Queued after the click, it would never get its turn.
  QTimer::singleShot(0, [] {
    if (auto *dialog = qobject_cast<frmSetBackGroundData *>(QApplication::activeModalWidget())) {
      dialog->cmbBackGroundData->SetListIndex(0);
      dialog->cmdOK_Click();
    }
  });
  responder.clear();
  panel.lblStep_Click(PositionOf(36));
  EXPECT_TRUE(responder.promptTexts().isEmpty());
  EXPECT_EQ(kova::CurrentSession().Contaminants().backgroundMatches[1], 3);
}

// The kind is set to 0 after UseGoal, because the steps have to be on the labels first. Colour and
// step form are separate results of a click: the label turns red although there is no project and
// no form becomes current.
TEST_F(PanelLifeCycleTest, NoProjectRecoloursButShowsNoStepForm) {
  UseGoal(1);
  kova::CurrentSession().SetProjectKind(0);
  panel.lblStep_Click(2);
  EXPECT_TRUE(Shows(2, kRed));
  EXPECT_EQ(gcolStepForms->CurrentStepForm(), nullptr);
  EXPECT_EQ(kova::CurrentSession().Selection()->Step(), 23);
}

TEST_F(PanelLifeCycleTest, EmptySiteTellsTheDisplayNeitherPooledNorAnyMethod) {
  // Step 13 shows its multiple model grid only for pooled data, and the power box only
  // for inverse distance weighting.
  UseGoal(7);
  // The project counts two contaminants, so 3 is the pooled entry. The same number must lose that
  // meaning when the project kind turns to 2: the grid visible after the first click is hidden
  // after the second, although the contaminant did not change.
  kova::CurrentSession().SetCurrentContaminant(3); // a pooled entry in a project with data
  kova::CurrentSession().Records().geospatialParameters->Item("3")->setChosenInterpolationScheme(2);
  StepForm *search = gcolStepForms->Item(13);
  const long position = PositionOf(13);
  ASSERT_GT(position, 0);
  panel.lblStep_Click(position);
  EXPECT_TRUE(StepForm::OwnVisible(search->ctl("MultipleModelGrid")));
  kova::CurrentSession().SetProjectKind(2);
  panel.lblStep_Click(position);
  EXPECT_FALSE(StepForm::OwnVisible(search->ctl("MultipleModelGrid")));
}

// Valid positions run from 1 to the number of steps. Clicks before any list exists, one past the
// end, on the template's 0 and on a negative number must leave the position at 0 and no form
// shown.
TEST_F(PanelLifeCycleTest, LeftOverLabelsSelectNothing) {
  panel.lblStep_Click(1); // a goal model without any list
  EXPECT_EQ(panel.CurrentStepPosition(), 0);
  UseGoal(5);
  const long steps = gclsInterview->NumberOfSteps();
  panel.lblStep_Click(steps + 1);
  panel.lblStep_Click(0);
  panel.lblStep_Click(-3);
  EXPECT_EQ(panel.CurrentStepPosition(), 0);
  EXPECT_EQ(gcolStepForms->CurrentStepForm(), nullptr);
}

TEST_F(PanelLifeCycleTest, StepsRunTheirOwnWorkAfterTheDisplay) {
  // Content 8 is what both following steps pick up: the format step turns it into the key "8", and
  // the report step hands the number itself to the services.
  glPictureContent = 8;
  kova::CurrentSession().Records().titles = std::make_shared<colTitles>();
  kova::CurrentSession().Records().axisFormats = std::make_shared<colAxisFormats>();
  UseGoal(7);
  panel.lblStep_Click(PositionOf(5));
  // Content 8 (interpolated map) opens the format step's map page under its number.
  auto *format = gcolStepForms->Get<frmStepFormat>(5);
  EXPECT_TRUE(format->Filled().map);
  EXPECT_EQ(format->Filled().key, "8");
  EXPECT_EQ(gcolStepForms->CurrentStepForm(), gcolStepForms->Item(5));

  // The flag handed to the report step's service is the opposite of the canvas's shifting state:
  // true while no picture is being shifted, false once setShiftingPicture(true) has been called.
  panel.lblStep_Click(PositionOf(6));
  ASSERT_EQ(services.autoDocumentationContents, std::vector<long>{8});
  EXPECT_TRUE(services.lastNoCanvasEvent);
  gclsCanvasEvents->setShiftingPicture(true);
  panel.lblStep_Click(PositionOf(6));
  EXPECT_FALSE(services.lastNoCanvasEvent);

  // The soft-data threshold: a cancel draws nothing, an accepted threshold redraws the
  // goal's base picture.
  kova::CurrentSession().Records().mediaData->setMediaId(8);
  UseGoal(15, 1, true, 8);
  // Goal 15 under medium 8 has base picture 30. The usual fake cancels the threshold, so the first
  // click leaves this list empty; the accepting one lets the redraw through and 30 appears.
  dispatcher.requestedContents.clear();
  panel.lblStep_Click(PositionOf(19));
  EXPECT_EQ(services.softDataSetups, 1);
  EXPECT_TRUE(dispatcher.requestedContents.empty());
  AcceptingServices accepting;
  StepServicesFake::Install(&accepting);
  panel.lblStep_Click(PositionOf(19));
  EXPECT_EQ(accepting.softDataSetups, 1);
  EXPECT_EQ(dispatcher.requestedContents, std::vector<long>{30});
  // The accepting services are local to this test, so the fixture's are installed again before the
  // test goes on: the count of step refreshes below is read from them.
  StepServicesFake::Install(&services);

  // Analysis 5 and medium 2 are set in the records as well as passed to UseGoal, since that helper
  // hands its arguments to the interview and does not write them to the records.
  kova::CurrentSession().Records().analysisTypes->setSelectedAnalysis(5);
  kova::CurrentSession().Records().mediaData->setMediaId(2);
  UseGoal(24, 1, true, 2, 5);
  panel.lblStep_Click(PositionOf(32));
  EXPECT_EQ(services.marssimStepRefreshes, 1);
  EXPECT_EQ(kova::CurrentSession().Selection()->Step(), 32);
}

// The report step shown again without its click (the steps laid out again after a change of the
// analysis, which refills the design list): its items are asked again, once a display, so that
// the boxes the display shows all are placed and hidden by them, not left one over the other.
TEST_F(PanelLifeCycleTest, EveryDisplayOfTheReportStepAsksItsItems) {
  // The content is changed between the two displays, so the recorded list {8, 1} shows that the
  // second display asked anew and used the content in force at that moment, not the one from the
  // click.
  glPictureContent = 8;
  UseGoal(7);
  panel.lblStep_Click(PositionOf(6));
  ASSERT_EQ(services.autoDocumentationContents, std::vector<long>{8});
  glPictureContent = 1;
  panel.ShowTheCurrentStepForm(0);
  EXPECT_EQ(services.autoDocumentationContents, (std::vector<long>{8, 1}));
  panel.lblStep_Click(PositionOf(5));
  EXPECT_EQ(services.autoDocumentationContents.size(), 2u) << "only the report step asks";
}

// ---------------------------------------------------------------- base picture

TEST_F(PanelLifeCycleTest, BasePictureFollowsTheFirstStepGoalAndAnalysis) {
  // The rows show what decides the base picture. Goal 1 gives 1 under analysis 1 but 42 under
  // analysis 5; the results gallery (medium 10) gives 41; under medium 8 goals 13, 15 and 20 give
  // 30 while 14 and 16 give 31; and goal 27 in an empty site gives 11.
  struct Case {
    long goal, kind, medium, analysis, content;
  } cases[] = {
      {1, 1, 2, 1, 1},   {1, 1, 2, 5, 42},  {7, 1, 2, 3, 1},   {23, 1, 10, 1, 41}, {13, 1, 8, 1, 30},
      {14, 1, 8, 1, 31}, {16, 1, 8, 1, 31}, {15, 1, 8, 1, 30}, {20, 1, 8, 1, 30},  {27, 2, 0, 0, 11},
  };
  for (const Case &c : cases) {
    kova::CurrentSession().Records().analysisTypes->setSelectedAnalysis(c.analysis);
    kova::CurrentSession().Records().mediaData->setMediaId(c.medium);
    kova::CurrentSession().SetProjectKind(c.kind);
    UseGoal(c.goal, c.kind, c.kind == 1, c.medium, c.analysis);
    dispatcher.requestedContents.clear();
    // 99 is none of the expected contents, so finding the right one afterwards proves that it was
    // set on the way back and was not left over from the case before.
    glPictureContent = 99;
    panel.ReturnToBasePicture();
    EXPECT_EQ(dispatcher.requestedContents, std::vector<long>{c.content}) << c.goal << "/" << c.analysis;
    EXPECT_EQ(glPictureContent, c.content) << c.goal;
  }
  // A prior goal that is neither a probability nor a variance map has no base picture.
  EXPECT_EQ(frmControlPanel::BasePictureContent(18, 19, 1), 0);
  EXPECT_EQ(frmControlPanel::BasePictureContent(5, 1, 1), 0);
}

// The goal is reached here through the panel's own filling of the goal list, which takes the goal
// stored in the selection, instead of through UseGoal. The labels are then disabled by hand, and
// returning to the base picture has to enable those of the goal's steps again.
TEST_F(PanelLifeCycleTest, BasePictureReenablesTheGoalsLabels) {
  kova::CurrentSession().Selection()->setInterview(5);
  panel.SetupInterviewComboBox(2, 0, *kova::CurrentSession().Records().analysisTypes, false, 1, true,
                               kova::CurrentSession().Selection());
  ASSERT_EQ(panel.CurrentGoalId(), 5);
  for (long i = 1; i <= gclsInterview->NumberOfSteps(); ++i)
    panel.lblStep[static_cast<size_t>(i)]->setEnabled(false);
  panel.ReturnToBasePicture();
  for (long i = 1; i <= gclsInterview->NumberOfSteps(); ++i)
    EXPECT_TRUE(panel.lblStep[static_cast<size_t>(i)]->isEnabled()) << i;
}

// ---------------------------------------------------------------- load, paint, unload

TEST_F(PanelLifeCycleTest, LoadSetsHelpFoldersAndFirstPaintAndCreatesTheState) {
  // The two folders differ on purpose: loading the panel overwrites the user folder with the
  // program folder, and both drives become the root "/" of that path.
  gsProgramFolder = "/opt/kova4";
  gsUserFolder = "/home/elsewhere";
  kova::CurrentSession().SetCurrentContaminant(0);
  frmControlPanel loaded;
  // Holding the old collection keeps it alive during the load, so a new one cannot end up at the
  // same address. That makes the pointer comparison below a sound proof that the state was made
  // anew.
  auto keptForms = gcolStepForms;
  loaded.Form_Load();
  EXPECT_EQ(modDatabaseOperations::HelpContextOf(loaded), 4020);
  EXPECT_EQ(modDatabaseOperations::HelpContextOf(*loaded.cmdShowMe), 4020);
  EXPECT_EQ(gsUserFolder, "/opt/kova4");
  EXPECT_EQ(gsProgramDrive, "/");
  EXPECT_EQ(gsUserDrive, "/");
  EXPECT_TRUE(loaded.FirstPaintPending());
  // The program-wide state is created anew: new step forms among it.
  EXPECT_NE(gcolStepForms, keptForms);
  ASSERT_TRUE(gcolStepForms);
  EXPECT_EQ(gcolStepForms->Count(), 24);
}

TEST_F(PanelLifeCycleTest, LoadPlacesThePanelAtTheLeftBelowTheToolBarAndItIsNeverUnloaded) {
  frmTheMainForm &frame = frmTheMainForm::DefaultInstance();
  auto *loaded = new frmControlPanel();
  QMdiSubWindow *child = frame.ShowAsMdiChild(loaded);
  // The window is moved away from the corner first, so that its place after the load can only come
  // from Form_Load. The height of the tool bar's edge is kept in twips and has to be converted
  // before it is compared with pixels.
  child->move(40, 60);
  loaded->Form_Load();
  EXPECT_EQ(child->x(), 0);
  EXPECT_EQ(child->y(), forms::Twips::ToPixels(frame.ToolBarTopTw()));
  child->show();
  // Closing the child window must have no effect: it stays registered with the main window and is
  // not hidden. Form_Unload refuses in the same way by setting its cancel argument, which starts
  // out false here.
  child->close();
  EXPECT_EQ(frame.MdiFrameOf(loaded), child);
  EXPECT_FALSE(child->isHidden());
  bool cancel = false;
  loaded->Form_Unload(cancel);
  EXPECT_TRUE(cancel);
  // The main window is one shared instance for the whole test program, so the extra panel is
  // hidden before other tests use that window.
  child->hide();
}

// The first paint after a load takes over the contaminant chosen in the data name list, once.
// Later paints must leave the contaminant alone, or each repaint would undo a change made
// elsewhere.
TEST_F(PanelLifeCycleTest, FirstPaintTakesTheContaminantOfTheDataNameListOnce) {
  QComboBox *names = frmTheMainForm::DefaultInstance().AnalyteComboBox;
  gsProgramFolder = "/opt/kova4";
  auto kept = gcolStepForms;

  // An empty list only clears the flag.
  names->clear();
  kova::CurrentSession().SetCurrentContaminant(0);
  panel.Form_Load();
  // Form_Load has just replaced the step forms, so the collection made by the fixture is put back
  // before the test goes on.
  gcolStepForms = kept;
  kova::CurrentSession().SetCurrentContaminant(7);
  panel.Form_Paint();
  EXPECT_EQ(kova::CurrentSession().CurrentContaminant(), 7);
  EXPECT_FALSE(panel.FirstPaintPending());

  kova::CurrentSession().SetCurrentContaminant(0);
  panel.Form_Load();
  gcolStepForms = kept;
  names->addItems({"Lead", "Zinc"});
  names->setCurrentIndex(1);
  // This table is counted from 1 with a filler in slot 0. The list's row 1, "Zinc", is therefore
  // slot 2, which holds contaminant 2; reading slot 1 by mistake would give 5.
  modGlobalVariables::galContaminantOfAnalytePosition = {0, 5, 2};
  panel.Form_Paint();
  EXPECT_EQ(kova::CurrentSession().CurrentContaminant(), 2);
  // The pending flag is gone after the first paint, so the second one must keep 9 although "Zinc"
  // is still chosen in the list.
  kova::CurrentSession().SetCurrentContaminant(9);
  panel.Form_Paint();
  EXPECT_EQ(kova::CurrentSession().CurrentContaminant(), 9);
  names->clear();
}

// ---------------------------------------------------------------- set-up for the analysis

class PanelSetUpTest : public PanelLifeCycleTest {
protected:
  // The base set-up runs first because this one replaces records which it made. The main window is
  // shared between tests, so its label and layer lists are emptied of whatever an earlier test
  // filled in.
  void SetUp() override {
    PanelLifeCycleTest::SetUp();
    frame = &frmTheMainForm::DefaultInstance();
    frame->LabelCombo->clear();
    frame->cmbLayers->clear();
    kova::CurrentSession().Records().layerDesigns = std::make_shared<colLayerDesigns>();
    // One design with a single layer from 0 to 1 is stored, and the same name is entered as the
    // current and as the default design. The three must agree, since the design is looked up by
    // its name, as the MARSSIM test does with "Surface Only".
    auto design = std::make_shared<clsLayerDesign>();
    design->setName("Surface Only");
    design->setCurrentNonPJLayerDesign(true);
    auto layer = std::make_shared<clslayer>();
    layer->setZMinimum(0);
    layer->setZMaximum(1);
    design->Layers()->Add(layer);
    kova::CurrentSession().Records().layerDesigns->Add(design);
    kova::CurrentSession().Records().layerDesigns->setCurrentLayerDesignName("Surface Only");
    kova::CurrentSession().Settings().defaultLayerDesignName = "Surface Only";
    kova::CurrentSession().Records().layers = design->Layers();
    kova::CurrentSession().Records().polygonLevels = std::make_shared<colPolygonLevels>();
    kova::CurrentSession().Records().userDefinedSite = std::make_shared<clsDataSpatialExtent>();
    // The current boundaries start out empty while the analyst's own exist, so a refill that
    // connects the two can be seen.
    kova::CurrentSession().Records().siteBoundaries.reset();
    kova::CurrentSession().Records().sampleDesignParameters = std::make_shared<clsSampleDesignParameters>();
    kova::CurrentSession().Records().pictureProperties = std::make_shared<clsPictureProperties>();
    // The step grids of the store are not part of these tests.
    kova::CurrentSession().Records().projectGridDefinition.reset();
    kova::CurrentSession().Records().sampleGridDefinition.reset();
    kova::CurrentSession().Records().gridDefinition.reset();
    // An entry of -1 means that the data have no such column. The two here, at indexes 6 and 8,
    // are the Time and Detect columns; the test that needs them puts 8 and 9 in these places.
    kova::CurrentSession().DataColumns().primary = {1, 2, 3, 4, 5, 6, -1, 7, -1};
    kova::CurrentSession().DataColumns().count = 3;
    // Slot 0 is a filler, so this is one recent query. It is there although the Time column is
    // missing, so an empty date list in the step is the work of the refill and not a lack of
    // queries.
    kova::CurrentSession().Settings().recentDateQueries = {"", "1/1/2000 1/1/2001"};
  }
  // A project database with a "Selected Data" table of the three imported columns and the
  // four fields the import adds, and the stored non-detect option.
  void OpenProjectDatabase(long nonDetectOption) {
    const std::string folder = kova::test::MakeScratchFolder("lifecycle");
    // The session takes over the database and holds it until TearDown makes it forget it; the
    // tests reach it only through the session.
    kova::CurrentSession().TakeProjectDatabase(
        dao::DBEngine().Workspaces(0).CreateDatabase(folder + "/p.kvd"));
    // The last four fields are the ones the label list leaves out. Of the seven fields, Station,
    // Easting and Northing remain, in agreement with the column count of 3 in the set-up.
    kova::CurrentSession().ProjectDatabase()->Execute(
        "CREATE TABLE [Selected Data] (Station TEXT, Easting DOUBLE, Northing DOUBLE, "
        "ChemicalID INTEGER, Extra1 TEXT, Extra2 TEXT, TableIndexer INTEGER)");
    kova::CurrentSession().ProjectDatabase()->Execute(
        "CREATE TABLE [NonDetect Option] (Value INTEGER, TableIndexer INTEGER)");
    kova::CurrentSession().ProjectDatabase()->Execute(
        "CREATE UNIQUE INDEX TableIndexer ON [NonDetect Option] (TableIndexer)");
    kova::CurrentSession().ProjectDatabase()->Execute(
        "INSERT INTO [NonDetect Option] (Value, TableIndexer) VALUES (?, 1)", {dao::Value(nonDetectOption)});
  }
  frmTheMainForm *frame = nullptr;
};

// Each object starts in the opposite of its expected state, Help visible and the others disabled,
// so the checks show that the set-up changed them. Without a project it must stop there: no goals,
// no labels, no pictures.
TEST_F(PanelSetUpTest, StartUpWithoutProjectOnlyResetsThePanel) {
  kova::CurrentSession().SetProjectKind(0);
  kova::CurrentSession().SetCurrentContaminant(0);
  panel.cmdHelp->setVisible(true);
  for (QWidget *w : std::initializer_list<QWidget *>{panel.lblStep[0], panel.pbxInterview, panel.cmdShowMe,
                                                     panel.cmdBack, panel.cmdNext})
    w->setEnabled(false);
  panel.SetupAnalyzeForm();
  EXPECT_FALSE(StepForm::OwnVisible(panel.cmdHelp));
  for (QWidget *w : std::initializer_list<QWidget *>{panel.lblStep[0], panel.pbxInterview, panel.cmdShowMe,
                                                     panel.cmdBack, panel.cmdNext})
    EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
  EXPECT_EQ(goalBar.List().count(), 0);
  EXPECT_TRUE(dispatcher.requestedContents.empty());
  EXPECT_EQ(services.coneSetups, 0);
  EXPECT_EQ(frame->LabelCombo->count(), 0);
}

TEST_F(PanelSetUpTest, FullRefillAfterALoadFillsTheListsAndClearsTheLoadingFlags) {
  OpenProjectDatabase(1);
  // -999 stands for a seed that was never given. The box gets "17" beforehand, so that an empty
  // box afterwards shows that the refill cleared it and did not write the marker as a number.
  kova::CurrentSession().Records().sampleDesignParameters->setTieBreakerSeed(-999);
  auto *design = gcolStepForms->Get<frmStepSampleDesign>(16);
  design->ctlAs<QLineEdit>("txtRandomSeedForTieBreaker")->setText("17");
  kova::CurrentSession().Settings().numberOfSamplesMethod = 2;
  kova::CurrentSession().Settings().simulatedSampling = false;
  // This flag makes SetupAnalyzeForm do the full refill instead of the short set-up, and the call
  // itself has to clear it again. Were it left set, later calls would still count as part of a
  // load.
  modGlobalizedRoutines::gbProjectIsLoading = true;
  // Shapes of an unfinished polygon on the canvas, which the refill removes.
  frmMap &map = frame->Map();
  // Two line elements exist before the refill. Afterwards only element 0 may be left, and hidden:
  // the base element of the control array stays, and the added ones are unloaded.
  map.Line1.SetVisible(0, true);
  map.Line1.Load(1);
  map.shpCircle->SetVisible(true);
  // The load read the stored site boundary into the analyst's own boundary, which the
  // current boundaries and the data extent share.
  auto stored = std::make_shared<clsDataSpatialExtent>();
  stored->setEastingMaximum(250);
  // One object stands in three records. The refill has to keep that same object, with its stored
  // maximum of 250, as the current boundaries and must not put an empty extent in its place.
  kova::CurrentSession().Records().siteBoundaries = stored;
  kova::CurrentSession().Records().dataExtent = stored;
  kova::CurrentSession().Records().userDefinedSite = stored;
  kova::CurrentSession().Records().queryParameters = std::make_shared<clsQueryParameters>();
  kova::CurrentSession().Records().queryParameters->setQueryByDate(true);

  panel.SetupAnalyzeForm();

  EXPECT_FALSE(modGlobalizedRoutines::gbProjectIsLoading);
  EXPECT_FALSE(gclsEventSuppression->ControlledLoadOfKOVAFile());
  // Label list: the imported columns (all fields but the last four), then the two fixed
  // entries, with "(None)" chosen.
  QStringList labels;
  // The table's seven fields less the last four leave three, and with the two fixed entries the
  // list has five rows.
  for (int i = 0; i < frame->LabelCombo->count(); ++i)
    labels << frame->LabelCombo->itemText(i);
  EXPECT_EQ(labels, (QStringList{"Station", "Easting", "Northing", "Plotted Value", "(None)"}));
  EXPECT_EQ(frame->LabelCombo->currentText(), "(None)");
  // The sampling step takes the stored settings; an unset tie-breaker seed shows empty.
  EXPECT_EQ(design->mlMethodForChoosingNumberOfSamples, 2);
  EXPECT_TRUE(design->ctlAs<forms::FormsOptionButton>("optNumberOfNewSamples", 2)->isChecked());
  EXPECT_EQ(design->ctlAs<forms::FormsCheckBox>("chkSimulatedSampling")->Value(), forms::vbUnchecked);
  EXPECT_TRUE(design->ctlAs<QLineEdit>("txtRandomSeedForTieBreaker")->text().isEmpty());
  // Without a Time column no recent date list; without a Detect column the non-detect
  // options are off.
  auto *query = gcolStepForms->Get<frmStepDataEntry>(1);
  EXPECT_EQ(query->ctlAs<QComboBox>("cmbRecentDates")->count(), 0);
  EXPECT_FALSE(query->ctl("NonDetectFrame")->isEnabled());
  EXPECT_TRUE(query->ctlAs<forms::FormsOptionButton>("optAllDates")->isChecked());
  EXPECT_TRUE(kova::CurrentSession()
                  .Records()
                  .queryParameters->QueryByDate()); // the stored date interval stays in force
  // Polygon drawing is the default tool; the site step and the layer list are refilled.
  EXPECT_TRUE(gcolStepForms->Item(23)->ctlAs<forms::FormsOptionButton>("optDrawingTools", 1)->isChecked());
  // The refill sets controls whose click handlers would otherwise act as if the analyst had
  // clicked. The suppression must be lifted at the end, or real clicks would go unheard.
  EXPECT_FALSE(gbSuppressClickEvent);
  EXPECT_EQ(frame->cmbLayers->count(), 1);
  EXPECT_EQ(kova::CurrentSession().Records().siteBoundaries,
            kova::CurrentSession().Records().userDefinedSite);
  EXPECT_EQ(kova::CurrentSession().Records().siteBoundaries, stored);
  EXPECT_TRUE(gbUserBoundariesAreDefined);
  EXPECT_EQ(map.Line1.Count(), 1);
  EXPECT_FALSE(map.Line1.Item(0).visible);
  EXPECT_FALSE(map.shpCircle->Visible());
  EXPECT_TRUE(kova::CurrentSession().Records().pictureProperties->ShowingXY());
  EXPECT_FALSE(kova::CurrentSession().Records().pictureProperties->ShowingXZ());
  EXPECT_GT(goalBar.List().count(), 0);
  EXPECT_EQ(services.coneSetups, 1);
  // A load selects no step itself: the caller selects the first step afterwards.
  EXPECT_EQ(glPictureContent, 1);
  // Here a full refill differs from the short call, which selects step 1 by itself: position 0
  // means that no step has been chosen yet.
  EXPECT_EQ(panel.CurrentStepPosition(), 0);
  EXPECT_EQ(frame->mvarOldMediaId, 2);
}

// The loaded data query step shows the line of the stored date query (not the list's first line)
// and the option of whether the query is by date; the stored query stays.
TEST_F(PanelSetUpTest, TimeAndDetectColumnsReachTheDataQueryStep) {
  OpenProjectDatabase(1);
  kova::CurrentSession().DataColumns().primary = {1, 2, 3, 4, 5, 6, 8, 7, 9};
  // The first line covers a wider interval than the stored query, so taking row 0 would show the
  // wrong dates. The stored dates 3/1/2000 and 4/1/2000 match the second line, and the filler in
  // slot 0 is not listed, which leaves a count of 2.
  kova::CurrentSession().Settings().recentDateQueries = {"", "1/1/2000 to 1/1/2001 (All)",
                                                         "3/1/2000 to 4/1/2000"};
  kova::CurrentSession().Records().queryParameters = std::make_shared<clsQueryParameters>();
  kova::CurrentSession().Records().queryParameters->setQueryByDate(true);
  kova::CurrentSession().Records().queryParameters->setStartingDate("3/1/2000");
  kova::CurrentSession().Records().queryParameters->setEndingDate("4/1/2000");
  modGlobalizedRoutines::gbProjectIsLoading = true;
  panel.SetupAnalyzeForm();
  auto *query = gcolStepForms->Get<frmStepDataEntry>(1);
  EXPECT_EQ(query->ctlAs<QComboBox>("cmbRecentDates")->count(), 2);
  EXPECT_EQ(query->ctlAs<QComboBox>("cmbRecentDates")->currentText(), "3/1/2000 to 4/1/2000");
  EXPECT_TRUE(query->ctlAs<forms::FormsOptionButton>("optDateRange")->isChecked());
  EXPECT_EQ(kova::CurrentSession().Records().queryParameters->StartingDate(), "3/1/2000");
  EXPECT_EQ(kova::CurrentSession().Records().queryParameters->EndingDate(), "4/1/2000");
  EXPECT_TRUE(kova::CurrentSession().Records().queryParameters->RangeIsTheAnalysts());
  EXPECT_TRUE(query->ctl("NonDetectFrame")->isEnabled());
  EXPECT_TRUE(query->ctlAs<forms::FormsOptionButton>("NonDetectOption", 1)->isChecked());
}

// The counterpart of the unset seed: any value other than the -999 marker has to appear in the box
// as it is stored.
TEST_F(PanelSetUpTest, StoredTieBreakerSeedIsShown) {
  kova::CurrentSession().Records().sampleDesignParameters->setTieBreakerSeed(4711);
  modGlobalizedRoutines::gbProjectIsLoading = true;
  kova::CurrentSession().SetCurrentContaminant(0);
  panel.SetupAnalyzeForm();
  EXPECT_EQ(
      gcolStepForms->Get<frmStepSampleDesign>(16)->ctlAs<QLineEdit>("txtRandomSeedForTieBreaker")->text(),
      "4711");
  EXPECT_FALSE(modGlobalizedRoutines::gbProjectIsLoading);
}

// The set-up made a layer design, so the lists stay empty because they were skipped and not
// because there was nothing to show. The loading flag has to be cleared on this shorter course as
// well.
TEST_F(PanelSetUpTest, NoProjectKindSkipsTheSiteAndLayerRefills) {
  kova::CurrentSession().SetProjectKind(0);
  kova::CurrentSession().SetCurrentContaminant(0);
  modGlobalizedRoutines::gbProjectIsLoading = true;
  panel.SetupAnalyzeForm();
  EXPECT_EQ(frame->cmbLayers->count(), 0);
  EXPECT_EQ(gcolStepForms->Item(23)->ctlAs<QComboBox>("cmbLayerDesigns")->count(), 0);
  EXPECT_FALSE(modGlobalizedRoutines::gbProjectIsLoading);
}

// Choosing the pooled entry changes its stored interpolation scheme from 3 to 1, not just the
// display. Contaminant 1 has parameters of its own, so its scheme stays 3, and the frame's title
// changes back.
TEST_F(PanelSetUpTest, PooledEntryGetsNearestNeighbourAndTheRegisteredCaption) {
  kova::CurrentSession().SetCurrentContaminant(3);
  UseGoal(1);
  panel.SetupAnalyzeForm();
  EXPECT_EQ(kova::CurrentSession().Records().geospatialParameters->Item("3")->ChosenInterpolationScheme(), 1);
  EXPECT_EQ(gcolStepForms->Item(13)->ctlAs<QGroupBox>("SearchDesignFrame")->title(),
            "Registered Contaminants");
  kova::CurrentSession().SetCurrentContaminant(1);
  panel.SetupAnalyzeForm();
  EXPECT_EQ(kova::CurrentSession().Records().geospatialParameters->Item("1")->ChosenInterpolationScheme(), 3);
  EXPECT_EQ(gcolStepForms->Item(13)->ctlAs<QGroupBox>("SearchDesignFrame")->title(),
            "Geospatial Model Parameters");
}

TEST_F(PanelSetUpTest, ShortCallSelectsTheFirstStepAndRefusesAStaleGrid) {
  // The step parameters are refused only when a picture was on display and the medium is 2:
  // content 7 gives false there, while content 0, no picture yet, and medium 8 leave them valid.
  struct Case {
    long medium, contentBefore;
    bool validAfter;
  } cases[] = {{2, 7, false}, {8, 7, true}, {2, 0, true}};
  for (const Case &c : cases) {
    kova::CurrentSession().Records().mediaData->setMediaId(c.medium);
    UseGoal(c.medium == 8 ? 13 : 1, 1, true, c.medium);
    panel.ResetFormVariables();
    glPictureContent = c.contentBefore;
    // The flag is global and the first case ends with it false, so it is set to true again for
    // each case.
    gbStepParametersOK = true;
    dispatcher.requestedContents.clear();
    panel.SetupAnalyzeForm();
    EXPECT_EQ(gbStepParametersOK, c.validAfter) << c.medium << "/" << c.contentBefore;
    // Outside a load the set-up clicks the first step itself, and that is where the one recorded
    // picture request comes from.
    EXPECT_EQ(panel.CurrentStepPosition(), 1) << c.medium;
    // The first step redraws the goal's base picture, which makes its content current.
    EXPECT_EQ(dispatcher.requestedContents.size(), 1u) << c.medium;
  }
}

// The panel's other objects go; the goal's steps stay, with the Help of their goal (a refresh
// in a project, after a data editor's Submit say, lays out no steps that would show it again).
TEST_F(PanelSetUpTest, PanelObjectsAreHiddenWithoutTouchingTheStepLabelsOrTheirHelp) {
  UseGoal(5);
  panel.cmdHelp->setVisible(true);
  panel.cmdCopyToClipboard->setVisible(true);
  panel.SetupAnalyzeForm();
  EXPECT_TRUE(StepForm::OwnVisible(panel.cmdHelp));
  EXPECT_FALSE(StepForm::OwnVisible(panel.cmdCopyToClipboard));
  EXPECT_TRUE(StepForm::OwnVisible(panel.lblStep[1]));
  // A Help already hidden is not shown by the refresh.
  panel.cmdHelp->setVisible(false);
  panel.SetupAnalyzeForm();
  EXPECT_FALSE(StepForm::OwnVisible(panel.cmdHelp));
}

// ---------------------------------------------------------------- load before a picture

class LoadTheFormTest : public PanelSetUpTest {
protected:
  // The site measures 200 by 80: eastings from 100 to 300 and northings from 50 to 130. The record
  // and the site step's boxes hold the same numbers, because a store reads the boxes and would
  // otherwise replace the record with something else.
  void SetUp() override {
    PanelSetUpTest::SetUp();
    kova::CurrentSession().Records().siteBoundaries = std::make_shared<clsDataSpatialExtent>();
    kova::CurrentSession().Records().siteBoundaries->setEastingMinimum(100);
    kova::CurrentSession().Records().siteBoundaries->setEastingMaximum(300);
    kova::CurrentSession().Records().siteBoundaries->setNorthingMinimum(50);
    kova::CurrentSession().Records().siteBoundaries->setNorthingMaximum(130);
    // The store takes the site boundary from the site step's boxes.
    StepForm *site = gcolStepForms->Item(23);
    for (auto [name, value] : {std::pair{"txtMinEastingExtent", "100"},
                               {"txtMaxEastingExtent", "300"},
                               {"txtMinNorthingExtent", "50"},
                               {"txtMaxNorthingExtent", "130"}})
      site->ctlAs<QLineEdit>(name)->setText(value);
    kova::CurrentSession().Records().variographySets = std::make_shared<colVariographySets>();
    // Only contaminants 1 and 2 get a variography set. The pooled entry 3 has none, so a load for
    // it has to get by without looking one up.
    for (int c = 1; c <= 2; ++c)
      kova::CurrentSession().Records().variographySets->Add(std::to_string(c),
                                                            std::make_shared<clsVariographySet>());
    kova::CurrentSession().Records().ecologicalRiskParameters =
        std::make_shared<clsEcologicalRiskParameters>();
    kova::CurrentSession().Settings().doseCriteria = {-999, 2.5, 7.5, -999};
    kova::CurrentSession().Records().signTestParameters = std::make_shared<clsSignTestParameters>();
    kova::CurrentSession().Records().wilcoxonRankSumParameters =
        std::make_shared<clsWilcoxonRankSumParameters>();
    kova::CurrentSession().Records().marssimSampleDesign = std::make_shared<clsMARSSIMSampleDesign>();
    kova::CurrentSession().Settings().cutoffIndex = 0;
    // The estimation step and the sampling step get the same grid, chosen by size. The counts fit
    // the sizes: 200 / 20 is 10 and 80 / 10 is 8.
    for (long step : {12L, 16L}) {
      StepForm *form = gcolStepForms->Item(step);
      form->ctlAs<forms::FormsOptionButton>("optGridSpec", 0)->SetValue(true);
      form->ctlAs<QLineEdit>("txtSizeEasting")->setText("20");
      form->ctlAs<QLineEdit>("txtSizeNorthing")->setText("10");
      form->ctlAs<QLineEdit>("txtNumberEasting")->setText("10");
      form->ctlAs<QLineEdit>("txtNumberNorthing")->setText("8");
    }
    // As in the program, every contaminant shares the step grid and the standard designs
    // use the sample grid.
    kova::CurrentSession().Records().projectGridDefinition = std::make_shared<clsGridDefinition>();
    kova::CurrentSession().Records().projectGridDefinition->setXbegin(-1);
    kova::CurrentSession().Records().sampleGridDefinition = std::make_shared<clsGridDefinition>();
    kova::CurrentSession().Records().sampleGridDefinition->setXbegin(-1);
    kova::CurrentSession()
        .Records()
        .sampleDesignParameters->StandardSampleDesignParameters()
        ->setGridDefinition(kova::CurrentSession().Records().sampleGridDefinition);
    for (int c = 1; c <= 3; ++c)
      kova::CurrentSession()
          .Records()
          .geospatialParameters->Item(std::to_string(c))
          ->setGridDefinition(kova::CurrentSession().Records().projectGridDefinition);
  }
  // Chooses the sampling design of the given kind in the design list.
  void ChooseDesign(long kind) {
    // Kind 0 stands for no design chosen. A combo box makes its first added row current by itself,
    // so the choice has to be taken back with index -1. The table of kinds has no filler here: row
    // 0 reads slot 0.
    auto *list = gcolStepForms->Item(16)->ctlAs<QComboBox>("cmbSampleDesigns");
    list->clear();
    list->addItem("design");
    modGlobalVariables::galDesignTypeOfComboIndex = {kind};
    list->setCurrentIndex(kind == 0 ? -1 : 0);
  }
  // Sizes of 30 that do not divide the site's 200: a store lays them over it fitted (7 blocks of
  // 200 / 7), a grid applied for a picture takes them as the step shows them (its checks fit them
  // first, in the program).
  static void GiveSizesThatDoNotDivideTheSite() {
    // Both steps get the size, because the estimation grid is read from step 12 and the sample
    // grid from step 16.
    for (long step : {12L, 16L})
      gcolStepForms->Item(step)->ctlAs<QLineEdit>("txtSizeEasting")->setText("30");
  }
  // The exact size of 30 tells two courses apart. A mere store fits the grid to the site and
  // leaves 200 / 7, about 28.57; only a grid applied for the picture has the 30 as typed. The
  // tests therefore have to give the sizes before they load.
  bool EstimationGridLoaded(long contaminant) const {
    return kova::CurrentSession()
               .Records()
               .geospatialParameters->Item(std::to_string(contaminant))
               ->GridDefinition()
               ->XSize() == 30;
  }
  // The same mark for the sample grid, which the standard designs share with the records.
  bool SampleGridLoaded() const {
    return kova::CurrentSession().Records().sampleGridDefinition->XSize() == 30;
  }
};

TEST_F(LoadTheFormTest, EstimationGridIsLoadedForEstimatesAndDesignsThatNeedThem) {
  // Content, design, medium and the presence of sample data decide together. For content 13,
  // design 1 needs the estimation grid only when there are data, design 7 does not need it, and
  // designs 29 and 30 need the sample grid instead, but not for content 1. Under medium 8 neither
  // grid is applied.
  struct Case {
    long content, design, medium;
    bool hard, estimation, sample;
  } cases[] = {
      {8, 0, 2, true, true, false},    {1, 3, 2, true, true, false},   {13, 1, 2, true, true, false},
      {13, 1, 2, false, false, false}, {13, 7, 2, true, false, false}, {36, 0, 2, true, false, false},
      {13, 29, 2, true, false, true},  {13, 30, 2, true, false, true}, {1, 29, 2, true, false, false},
      {8, 0, 8, true, false, false},   {13, 3, 8, true, false, false}, {37, 0, 2, true, true, false},
      {1, 0, 2, true, false, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.content << "/" << c.design << "/" << c.medium << "/" << c.hard);
    kova::CurrentSession().Records().mediaData->setMediaId(c.medium);
    kova::CurrentSession().SetProjectHasSampleData(c.hard);
    ChooseDesign(c.design);
    GiveSizesThatDoNotDivideTheSite();
    // The flag starts false, so that finding it true after a load shows that the load went through
    // to its end.
    gbStepParametersOK = false;
    panel.LoadTheForm(c.content);
    EXPECT_EQ(EstimationGridLoaded(1), c.estimation);
    // A load that did not stop after the estimation grid ends with valid parameters.
    if (!c.estimation) {
      EXPECT_EQ(SampleGridLoaded(), c.sample);
      EXPECT_TRUE(gbStepParametersOK);
    }
  }
  // By size: 200 / 20 and 80 / 10 cells, written back into the count boxes.
  gcolStepForms->Item(12)->ctlAs<QLineEdit>("txtSizeEasting")->setText("20");
  // With the size back at 20 the grid divides the site evenly, so the applied and the fitted grid
  // agree: 10 by 8 cells that start at the site's lower northing of 50.
  ChooseDesign(0);
  kova::CurrentSession().Records().mediaData->setMediaId(2);
  panel.LoadTheForm(8);
  const auto &grid = *kova::CurrentSession().Records().geospatialParameters->Item("1")->GridDefinition();
  EXPECT_EQ(grid.NumberOfX(), 10);
  EXPECT_EQ(grid.NumberOfY(), 8);
  EXPECT_DOUBLE_EQ(grid.Ybegin(), 50);
  EXPECT_EQ(gcolStepForms->Item(12)->ctlAs<QLineEdit>("txtNumberEasting")->text(), "10");
}

// Every picture, the new samples picture's design run among them, works with the design the
// sampling step shows and keeps what was never given: an empty separation box stays unset and
// the project keeps its own design beside the one the list shows.
TEST_F(LoadTheFormTest, APictureKeepsTheSamplingStepAsTheAnalystGaveIt) {
  for (long content : {13L, 8L, 36L}) {
    SCOPED_TRACE(content);
    ChooseDesign(3);
    // The project's design is 7 while the list shows a design of kind 3. The load works with the
    // one shown and has to put the 7 aside in the held value, which is emptied first so that an
    // old entry cannot pass. The empty separation box must leave the -999 marker and not become 0.
    kova::ProjectSettings &settings = kova::CurrentSession().Settings();
    settings.sampleDesignID = 7;
    settings.heldSampleDesignID.reset();
    settings.separationDistance = -999;
    gcolStepForms->Item(16)->ctlAs<QLineEdit>("txtNewSampleSeparationDistance")->setText("");
    panel.LoadTheForm(content);
    EXPECT_DOUBLE_EQ(settings.separationDistance, -999);
    ASSERT_TRUE(settings.heldSampleDesignID.has_value());
    EXPECT_EQ(*settings.heldSampleDesignID, 7);
  }
}

TEST_F(LoadTheFormTest, CutoffDirectionsAreParameterisedByTheirIndex) {
  // The four entries of the direction list in order: the major direction alone, the minor alone,
  // both, and neither for the omnidirectional one.
  struct Case {
    long directionIndex;
    bool major, minor;
  } cases[] = {{0, true, false}, {1, false, true}, {2, true, true}, {3, false, false}};
  for (const Case &c : cases) {
    // A new set for each case keeps the flags of the case before from counting as a result of this
    // one.
    auto set = std::make_shared<clsVariographySet>();
    kova::CurrentSession().Records().variographySets = std::make_shared<colVariographySets>();
    kova::CurrentSession().Records().variographySets->Add("1", set);
    // The direction belongs to one cutoff, the one at the current index 4. Cutoff 0 is checked as
    // well, to show that the load does not mark others.
    kova::CurrentSession().Settings().cutoffIndex = 4;
    // The store takes the cutoff's direction from the correlation step's direction list.
    auto *direction = gcolStepForms->Item(11)->ctlAs<QComboBox>("cmbDirection");
    direction->clear();
    direction->addItems({"Major", "Minor", "Both", "Omnidirectional"});
    direction->setCurrentIndex(static_cast<int>(c.directionIndex));
    gcolStepForms->Item(35)->ctlAs<QLineEdit>("txtDoseCriteria")->setText("2.5");
    panel.LoadTheForm(1);
    // The store may have put a new set in place of the old one.
    const auto &loaded = kova::CurrentSession().Records().variographySets->Item("1");
    EXPECT_EQ(loaded->Cutoff(4).Major.Parameterized, c.major) << c.directionIndex;
    EXPECT_EQ(loaded->Cutoff(4).Minor.Parameterized, c.minor) << c.directionIndex;
    EXPECT_FALSE(loaded->Cutoff(0).Major.Parameterized);
  }
  // The dose typed into step 35's box has reached the ecological risk parameters through the load,
  // and the sampling parameters now refer to the very test parameter objects that the records
  // hold.
  EXPECT_DOUBLE_EQ(kova::CurrentSession().Records().ecologicalRiskParameters->DoseCriteria(), 2.5);
  EXPECT_EQ(kova::CurrentSession().Records().sampleDesignParameters->SignTestParameters(),
            kova::CurrentSession().Records().signTestParameters);
  EXPECT_EQ(kova::CurrentSession().Records().sampleDesignParameters->WilcoxonRankSumParameters(),
            kova::CurrentSession().Records().wilcoxonRankSumParameters);
}

// The dose starts at 11, a value the load would not produce by itself, so finding it again shows
// that this part was skipped. The estimation grid is still applied, and the parameters end up
// valid.
TEST_F(LoadTheFormTest, PooledEntrySkipsVariographyAndDoseButLoadsTheGrid) {
  kova::CurrentSession().SetCurrentContaminant(3);
  kova::CurrentSession().Records().ecologicalRiskParameters->setDoseCriteria(11);
  GiveSizesThatDoNotDivideTheSite();
  panel.LoadTheForm(8);
  EXPECT_DOUBLE_EQ(kova::CurrentSession().Records().ecologicalRiskParameters->DoseCriteria(), 11);
  EXPECT_TRUE(EstimationGridLoaded(3));
  EXPECT_TRUE(gbStepParametersOK);
}

TEST_F(LoadTheFormTest, EmptySiteLoadsOnlyTheStepsAndTheJudgementalName) {
  kova::CurrentSession().SetProjectKind(2);
  auto *names = gcolStepForms->Item(16)->ctlAs<QComboBox>("cmbJudgementalDesign");
  {
    // The list's own handler is not part of this load.
    const QSignalBlocker quiet(names);
    names->addItem("North corner");
    names->setCurrentIndex(0);
  }
  // The name is emptied first, so that "North corner" can only have come from the judgemental
  // design list.
  kova::CurrentSession().Settings().customDesignName.clear();
  gbStepParametersOK = false;
  kova::CurrentSession().Records().ecologicalRiskParameters->setDoseCriteria(11);
  GiveSizesThatDoNotDivideTheSite();
  panel.LoadTheForm(8);
  EXPECT_EQ(kova::CurrentSession().Settings().customDesignName, "North corner");
  // For an empty site the load ends before the grids and before it declares the parameters valid,
  // so the flag keeps the false it was given.
  EXPECT_FALSE(gbStepParametersOK);
  EXPECT_FALSE(EstimationGridLoaded(1));
  EXPECT_DOUBLE_EQ(kova::CurrentSession().Records().ecologicalRiskParameters->DoseCriteria(), 11);
}

TEST_F(LoadTheFormTest, MarssimGoalGivesAnUnlockedDesignTheCurrentLayerDesign) {
  auto other = std::make_shared<clsLayerDesign>();
  other->setName("Two layers");
  kova::CurrentSession().Records().layerDesigns->Add(other);
  UseGoal(27, 2, false, 0, 0);
  // UseGoal puts back the session's kind, which was 1, so the empty site has to be set after it.
  kova::CurrentSession().SetProjectKind(2);
  kova::CurrentSession().Records().marssimSampleDesign->setLayerDesign(other);
  panel.LoadTheForm(13);
  EXPECT_EQ(kova::CurrentSession().Records().marssimSampleDesign->LayerDesign(),
            kova::CurrentSession().Records().layerDesigns->Item("Surface Only"));
  // The first load replaced the design's layers with the current ones, so the other layer design
  // is put in again before the locked case. A locked design must keep the layers it was made with.
  kova::CurrentSession().Records().marssimSampleDesign->setLayerDesign(other);
  kova::CurrentSession().Records().marssimSampleDesign->setMARSSIMDesignWasLocked(true);
  panel.LoadTheForm(13);
  EXPECT_EQ(kova::CurrentSession().Records().marssimSampleDesign->LayerDesign(), other);
}

} // namespace

namespace {

TEST_F(PanelSetUpTest, CurrentSiteBoundariesFollowProjectKindGoalAnalysisAndMedium) {
  auto marssimSite = std::make_shared<clsDataSpatialExtent>();
  auto resultExtent = std::make_shared<clsDataSpatialExtent>();
  kova::CurrentSession().Records().marssimSampleDesign = std::make_shared<clsMARSSIMSampleDesign>();
  kova::CurrentSession().Records().marssimSampleDesign->setSiteBoundaries(marssimSite);
  kova::CurrentSession().Records().result = std::make_shared<clsResult>();
  kova::CurrentSession().Records().result->setDataExtent(resultExtent);
  // The last two arguments are results: the boundaries that apply now, and whether they are the
  // analyst's own. The others only feed the decision.
  const auto determine = [this] {
    frame->DetermineCurrentSiteBoundaries(
        kova::CurrentSession().ProjectKind(), *kova::CurrentSession().Selection(),
        *kova::CurrentSession().Records().mediaData, *kova::CurrentSession().Records().analysisTypes,
        kova::CurrentSession().Records().userDefinedSite, kova::CurrentSession().Records().result.get(),
        kova::CurrentSession().Records().marssimSampleDesign.get(),
        kova::CurrentSession().Records().siteBoundaries, gbUserBoundariesAreDefined);
  };
  enum Expect { User, Marssim, Result };
  // In an empty site the MARSSIM boundaries need both goal 27 and a locked design; goal 18 with
  // the lock set still gives the analyst's own. In a project with data, analysis 5 is enough
  // without a lock, even under medium 10, so the analysis outranks the results gallery. Medium 10
  // gives the stored result's extent only under another analysis.
  struct Case {
    long kind, goal;
    bool locked;
    long analysis, medium;
    Expect expect;
  } cases[] = {
      {2, 18, true, 0, 0, User},     {2, 27, false, 0, 0, User},     {2, 27, true, 0, 0, Marssim},
      {1, 24, false, 5, 2, Marssim}, {1, 23, false, 5, 10, Marssim}, {1, 23, false, 1, 10, Result},
      {1, 7, true, 1, 2, User},
  };
  for (const Case &c : cases) {
    kova::CurrentSession().SetProjectKind(c.kind);
    kova::CurrentSession().Selection()->setInterview(c.goal);
    kova::CurrentSession().Records().marssimSampleDesign->setMARSSIMDesignWasLocked(c.locked);
    kova::CurrentSession().Records().analysisTypes->setSelectedAnalysis(c.analysis);
    kova::CurrentSession().Records().mediaData->setMediaId(c.medium);
    // The flag starts as the opposite of what is expected, so a call that leaves it untouched
    // fails.
    gbUserBoundariesAreDefined = c.expect != User;
    determine();
    const auto &expected = c.expect == User      ? kova::CurrentSession().Records().userDefinedSite
                           : c.expect == Marssim ? marssimSite
                                                 : resultExtent;
    EXPECT_EQ(kova::CurrentSession().Records().siteBoundaries, expected)
        << c.kind << "/" << c.goal << "/" << c.analysis << "/" << c.medium;
    EXPECT_EQ(gbUserBoundariesAreDefined, c.expect == User) << c.kind << "/" << c.goal;
  }
  // The analyst's own boundaries stay the same object, so a later change shows at once.
  kova::CurrentSession().SetProjectKind(1);
  kova::CurrentSession().Records().analysisTypes->setSelectedAnalysis(1);
  kova::CurrentSession().Records().mediaData->setMediaId(2);
  determine();
  kova::CurrentSession().Records().userDefinedSite->setEastingMaximum(1234);
  EXPECT_DOUBLE_EQ(kova::CurrentSession().Records().siteBoundaries->EastingMaximum(), 1234);
}

} // namespace

TEST_F(PanelLifeCycleTest, ReleaseOfTheProgramWideStateEndsTheWaitForTheFirstPaint) {
  // This is the main window's own panel and not the fixture's. Releasing the global state has to
  // end its wait, since a paint that came afterwards would otherwise still take its first-paint
  // course.
  frmControlPanel &mainPanel = frmTheMainForm::DefaultInstance().ControlPanel();
  kova::CurrentSession().SetCurrentContaminant(0);
  mainPanel.Form_Load();
  ASSERT_TRUE(mainPanel.FirstPaintPending());
  modGlobalVariables::ReleaseGlobalObjects();
  EXPECT_FALSE(mainPanel.FirstPaintPending());
  // The state is shared by the whole test program, so what this test released is created again
  // before it ends.
  modGlobalVariables::CreateGlobalObjects();
}

// Which page of the format step a picture opens: maps (grid pictures, data plots, new
// sample designs) the title page, every other picture the graph page; under the results
// gallery medium the stored result's name and type decide.
TEST_F(PanelLifeCycleTest, FormatStepOpensTheMapOrGraphPageOfThePicture) {
  kova::CurrentSession().Records().titles = std::make_shared<colTitles>();
  kova::CurrentSession().Records().axisFormats = std::make_shared<colAxisFormats>();
  auto *format = gcolStepForms->Get<frmStepFormat>(5);
  // Page 1 is the map page and page 2 the graph page; the key is the picture content written as
  // text, so content 42 is filed under "42".
  struct Case {
    long medium;
    long content;
    int page;
    const char *key;
  };
  const Case cases[] = {
      {2, 1, 1, "1"},   // data plot
      {2, 8, 1, "8"},   // interpolated grid
      {2, 13, 1, "13"}, // new sample design, whatever its kind
      {2, 42, 1, "42"}, // data plot inside the survey units
      {2, 5, 2, "5"},   // variogram
      {2, 2, 2, "2"},   // histogram
      {2, 12, 2, "12"}, // cost curve
  };
  for (const Case &c : cases) {
    kova::CurrentSession().Records().mediaData->setMediaId(c.medium);
    panel.FormatStepHasBeenClicked(c.content);
    EXPECT_EQ(format->Filled().map ? 1 : 2, c.page) << c.content;
    EXPECT_EQ(format->Filled().key, c.key) << c.content;
    EXPECT_EQ(format->Filled().content, c.content) << c.content;
  }
  kova::CurrentSession().Records().mediaData->setMediaId(10);
  kova::CurrentSession().Records().result = std::make_shared<clsResult>();
  kova::CurrentSession().Records().result->setName("Spring lead");
  // The panel is called with content 41 both times, so the result's type alone makes the
  // difference: type 5 opens the graph page and type 9 the map page. The key is the result's name
  // and the filled content its type, not 41.
  kova::CurrentSession().Records().result->setResultType(5);
  panel.FormatStepHasBeenClicked(41);
  EXPECT_FALSE(format->Filled().map);
  EXPECT_EQ(format->Filled().key, "Spring lead");
  EXPECT_EQ(format->Filled().content, 5);
  kova::CurrentSession().Records().result->setResultType(9);
  panel.FormatStepHasBeenClicked(41);
  EXPECT_TRUE(format->Filled().map);
  kova::CurrentSession().Records().result.reset();
  kova::CurrentSession().Records().titles.reset();
  kova::CurrentSession().Records().axisFormats.reset();
}

namespace {

TEST_F(PanelLifeCycleTest, EveryStepCaptionFitsItsLabelAndShortOnesKeepThePanelFont) {
  // Every step text of the program, numbered as the twelfth step of a goal, loaded as many
  // at a time as the panel has labels.
  std::vector<std::string> texts;
  clsInterview::SetupFullSetOfStepStrings(texts);
  // Empty entries are no captions and would pass the width check without showing anything.
  std::erase(texts, std::string());
  // Guards the loops below: with an empty or nearly empty list of texts they would check next to
  // nothing and still succeed.
  ASSERT_GT(texts.size(), 20u);
  const QFont panelFont = panel.lblStep[0]->font();
  // Label 0 is the template, so a panel with n labels takes n - 1 texts at a time. The captions
  // carry an empty filler in front for the same reason, which makes the inner loop stop after
  // exactly n - 1 texts, the same stride by which this loop advances.
  for (size_t first = 0; first < texts.size(); first += panel.lblStep.size() - 1) {
    std::vector<std::string> captions = {""};
    for (size_t k = first; k < texts.size() && captions.size() < panel.lblStep.size(); ++k)
      captions.push_back("12.  " + texts[k]);
    panel.LoadInterviewSteps(captions);
    // The last round may have fewer captions than the panel has labels, so the loop runs over the
    // captions and leaves the unused labels out.
    for (size_t i = 1; i < captions.size(); ++i) {
      const QLabel &label = *panel.lblStep[i];
      SCOPED_TRACE(captions[i]);
      // The width is measured in the label's own font, that is, after the panel has made it
      // smaller for a long caption.
      EXPECT_LE(QFontMetricsF(label.font()).horizontalAdvance(label.text()), label.width());
      EXPECT_TRUE(label.font().bold());
      // A caption that already fits in the panel's font must keep its size, so the smaller type is
      // limited to captions that need it.
      if (QFontMetricsF(panelFont).horizontalAdvance(label.text()) <= label.width())
        EXPECT_EQ(label.font().pointSizeF(), panelFont.pointSizeF());
    }
  }
}

} // namespace
