/*
 * Exercises the control panel against a prepared session: which goals it offers, how it lays out
 * and walks the steps of a goal, and which checks stand before a picture is drawn. The base
 * fixture fills the session, installs fakes for the picture dispatcher and the risk library, and
 * picks goals through the goal combo, whose change makes the panel lay out its steps. Results are
 * read from gbStepParametersOK, the prompts caught by the scripted responder and the picture
 * contents the dispatcher was asked for. The session, the step forms and the index maps are
 * globals that outlive a test, so set-up and tear-down order matters. Two tables of rows drive
 * HalfwayCheck and CheckForm, the first being the more lenient on several values.
 */
#include "main/ui/mainwindow/frmControlPanel.h"

#include "tests/main/ui/PanelTestState.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsEventSuppression.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/clsSelectionState.h"
#include "main/core/colGeospatialParameters.h"
#include "main/core/modGlobalVariables.h"
#include "main/ui/StepForms.h"
#include "main/ui/StepPanelHost.h"
#include "main/ui/WindowState.h"
#include "main/ui/clsInterview.h"
#include "main/ui/colStepForms.h"
#include "main/ui/mainwindow/MainFormStepPanelHost.h"
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "platform/forms/FormsCheckBox.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/FormsOptionButton.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/main/analysis/RiskLibraryFake.h"
#include "tests/main/plot/PictureDispatcherFake.h"
#include "tests/main/ui/GoalBarFake.h"
#include "tests/main/ui/StepPanelStateReset.h"

using namespace modGlobalVariables;

namespace {

// The panel is a member, so it already exists when SetUp runs and is destroyed after TearDown has
// finished. Whatever TearDown releases is therefore released while the panel is still alive.
class PanelTest : public ::testing::Test {
protected:
  void SetUp() override {
    CreatePanelTestState();
    kova::CurrentSession().Records().geospatialParameters = std::make_shared<colGeospatialParameters>();
    for (int c = 1; c <= 2; ++c) {
      auto p = std::make_shared<clsGeospatialParameters>();
      // Method 3 is ordinary kriging, which gives goal 7 its correlation modelling step and so 12
      // steps; tests that want 11 steps switch contaminant 1 to method 2. Each contaminant gets an
      // object of its own, so a setting made for one cannot show up in the other by sharing.
      p->setChosenInterpolationScheme(3);
      kova::CurrentSession().Records().geospatialParameters->Add(std::to_string(c), p);
    }
    kova::CurrentSession().SetProjectKind(1);
    // No file name is left over from a window test: the boxes' handlers act only with one.
    kova::CurrentSession().SetProjectFileName("");
    kova::CurrentSession().SetProjectHasSampleData(true);
    // This count also decides where pooled entries begin: with two contaminants, number 3 is
    // already a pooled one.
    kova::CurrentSession().Contaminants().count = 2;
    kova::CurrentSession().SetCurrentContaminant(1);
    paneltest::ResetStepPanelState();
    // This and the next call hand out addresses of fixture members. TearDown has to put nullptr
    // back before those members are destroyed, or the globals would be left pointing at dead
    // objects.
    plot::SetPictureDispatcher(&dispatcher);
    analysis::SetRiskLibrary(&riskLibrary);
    FillValidExtents();
  }
  void TearDown() override {
    plot::SetPictureDispatcher(nullptr);
    analysis::SetRiskLibrary(nullptr);
    // The typed texts live in the step forms, so dropping the forms keeps them from the next test.
    // Pointers obtained through Box or ctlAs must not be kept past this point.
    gcolStepForms.reset();
  }
  void FillValidExtents() { FillValidSiteExtents(); }
  // The step is the step number, not its position in the current goal's list. An index picks one
  // box of a control array such as SearchParametersTextBox; -1 asks for a box that stands alone.
  QLineEdit *Box(long step, const char *name, int index = -1) {
    return gcolStepForms->Item(step)->ctlAs<QLineEdit>(name, index);
  }
  // Refills the goal combo from the session and then selects the entry of the wanted goal, so the
  // panel reacts as it does to a choice by the user. The refill itself already selects an entry,
  // which can draw a picture or raise a prompt; tests clear their recorders after this call for
  // that reason.
  void ChooseGoal(long goal) {
    panel.SetupInterviewComboBox(
        kova::CurrentSession().Records().mediaData->MediaId(), 0,
        *kova::CurrentSession().Records().analysisTypes, false, kova::CurrentSession().ProjectKind(),
        kova::CurrentSession().ProjectHasSampleData(), kova::CurrentSession().Selection());
    // Slot 0 of the map is unused, so the scan starts at 1 and slot i belongs to list index i - 1.
    // In the list 1, 2, 5, 7 goal 7 sits in slot 4 and selects list index 3.
    for (size_t i = 1; i < galInterviewIdOfComboIndex.size(); ++i)
      if (galInterviewIdOfComboIndex[i] == goal)
        goalBar.List().SetListIndex(static_cast<int>(i - 1));
    // A goal the list does not offer leaves the refill's own selection in place and is caught
    // here. A failed ASSERT ends only this helper; the calling test runs on.
    ASSERT_EQ(panel.CurrentGoalId(), goal);
  }

  // Declaration order matters from here down: scoped refers to the responder and goalBar to the
  // panel. Members are destroyed in reverse order, so each of the two is gone before the object it
  // refers to.
  forms::ScriptedResponder responder;
  forms::ScopedResponder scoped{responder};
  PictureDispatcherFake dispatcher;
  RiskLibraryFake riskLibrary;
  frmControlPanel panel;
  ScopedGoalBar goalBar{panel};
};

// The goals are compared as ordered vectors, because their order is the order of the combo; goal
// 18 comes after 22, so the list is not sorted by number. The rows for medium 8 show how the
// conditions combine: under type 1 the goals 15, 16, 12 and 17 need the last flag to be true,
// while under types 2 and 7 they are offered without it.
TEST(GoalListTest, OffersTheGoalsOfTheMediumAnalysisAndProject) {
  struct Case {
    long medium, type;
    bool pooled;
    long kind;
    bool hard;
    std::vector<long> goals;
  } cases[] = {
      {2, 1, false, 1, true, {1, 2, 5, 7, 8, 9, 12, 17, 22, 18}},
      {2, 2, false, 1, true, {1, 2, 3, 5, 7, 8, 9, 10, 12, 17, 22, 18}},
      {2, 3, false, 1, true, {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 17, 22, 18}},
      {2, 4, false, 1, true, {1, 24, 2, 12, 9, 7, 18}},
      {8, 4, false, 1, false, {1, 24, 2, 12, 9, 7, 18}},
      {2, 5, true, 1, true, {24}},
      {2, 7, false, 1, true, {1, 2, 5, 7, 8, 9, 12, 17, 22, 18}},
      {8, 1, false, 1, true, {13, 14, 15, 16, 12, 17, 20, 21, 18}},
      {8, 1, false, 1, false, {13, 14, 20, 21, 18}},
      {8, 2, false, 1, false, {13, 14, 15, 16, 12, 17, 20, 21, 18}},
      {8, 7, false, 1, false, {13, 14, 15, 16, 12, 17, 20, 21, 18}},
      {2, 2, true, 1, true, {1, 3, 10, 12, 17, 18}},
      {2, 3, true, 1, true, {1, 18}},
      {2, 4, true, 1, true, {1, 18}},
      {10, 1, false, 1, true, {23}},
      {11, 5, false, 1, true, {1}},
      {2, 0, false, 2, false, {18, 27}},
      {10, 0, false, 2, false, {23}},
  };
  for (const Case &c : cases)
    EXPECT_EQ(frmControlPanel::GoalListFor(c.medium, c.type, c.pooled, c.kind, c.hard), c.goals)
        << c.medium << "/" << c.type << "/" << c.pooled << "/" << c.kind;
}

// Both results depend on the pair of goal and analysis type, not on the goal alone. Goal 2 gives
// content 20 under type 1 but 19 under type 7, and its help context goes from 1003 to 5002 under
// type 4. A content of 0 means the goal has no picture, a help context of 0 that there is no topic
// for the pair.
TEST(GoalListTest, PictureContentAndHelpContextOfEachGoal) {
  struct Case {
    long goal, type, content, help;
  } cases[] = {{1, 1, 1, 1002},   {2, 1, 20, 1003},  {2, 7, 19, 1003},  {2, 4, 19, 5002},  {2, 5, 19, 0},
               {3, 2, 18, 4511},  {3, 1, 18, 0},     {4, 3, 32, 3006},  {6, 1, 7, 0},      {7, 1, 8, 3513},
               {9, 4, 9, 5004},   {9, 5, 9, 0},      {12, 4, 10, 5003}, {12, 6, 10, 2504}, {17, 1, 12, 2505},
               {18, 1, 13, 6537}, {19, 0, 11, 1001}, {22, 1, 37, 3515}, {23, 1, 41, 0},    {24, 1, 0, 5009},
               {24, 5, 0, 5009},  {25, 4, 0, 0},     {26, 4, 0, 0},     {27, 0, 13, 5009}};
  for (const Case &c : cases) {
    EXPECT_EQ(frmControlPanel::DeterminePictureContentForPrimaryInterviewFunction(c.goal, c.type), c.content)
        << c.goal << "/" << c.type;
    EXPECT_EQ(frmControlPanel::HelpContextOfGoal(c.goal, c.type), c.help) << c.goal << "/" << c.type;
  }
}

// The second argument is the medium shown before, and the result tells whether the combo was
// refilled. A needless refill would lose the analyst's selection.
TEST_F(PanelTest, GoalComboKeepsItsListWhenOnlyTheMeasuredMediumChanges) {
  kova::CurrentSession().Records().analysisTypes->setPreviouslySelectedAnalysis(1);
  EXPECT_TRUE(panel.SetupInterviewComboBox(2, 0, *kova::CurrentSession().Records().analysisTypes, false, 1,
                                           true, kova::CurrentSession().Selection()));
  // These are the ten goals of medium 2 under analysis type 1; list index 3, chosen next, is goal
  // 7.
  EXPECT_EQ(goalBar.List().count(), 10);
  goalBar.List().SetListIndex(3);
  // Going from medium 2 to 3 calls for the same goals, so the combo stays untouched and keeps
  // index 3.
  EXPECT_FALSE(panel.SetupInterviewComboBox(3, 2, *kova::CurrentSession().Records().analysisTypes, false, 1,
                                            true, kova::CurrentSession().Selection()));
  EXPECT_EQ(goalBar.List().currentIndex(), 3);
  // Medium 8 has a different set of goals, starting with 13 and 14, so this time the list has to
  // be rebuilt.
  EXPECT_TRUE(panel.SetupInterviewComboBox(8, 3, *kova::CurrentSession().Records().analysisTypes, false, 1,
                                           true, kova::CurrentSession().Selection()));
}

// The remembered goal is looked up by its number, not by its place in the combo, so it survives a
// change of analysis that moves it to another index.
TEST_F(PanelTest, GoalComboSelectsTheRememberedGoalAndShowsTheDcglCaptions) {
  kova::CurrentSession().Selection()->setInterview(18);
  kova::CurrentSession().Records().analysisTypes->setSelectedAnalysis(4);
  panel.SetupInterviewComboBox(2, 0, *kova::CurrentSession().Records().analysisTypes, false, 1, true,
                               kova::CurrentSession().Selection());
  // Under type 4 the list is 1, 24, 2, 12, 9, 7, 18, so index 1 is goal 24, index 2 is goal 2 and
  // the remembered goal 18 is the last entry. The captions are those of this analysis type.
  EXPECT_EQ(goalBar.List().itemText(1), "Perform MARSSIM Analysis (Scenario A)");
  EXPECT_EQ(goalBar.List().itemText(2), "Perform an elevated measurement comparison");
  EXPECT_EQ(goalBar.List().currentText(), "Develop sample design");
  EXPECT_EQ(panel.CurrentGoalId(), 18);
  // A remembered goal the new list lacks gives the first entry.
  kova::CurrentSession().Selection()->setInterview(7);
  // The pooled flag matters here: pooled data under type 4 leave just the goals 1 and 18. The
  // unpooled list also holds goal 7, and the fallback to the first entry would not be reached.
  panel.SetupInterviewComboBox(2, 0, *kova::CurrentSession().Records().analysisTypes, true, 1, true,
                               kova::CurrentSession().Selection());
  EXPECT_EQ(goalBar.List().currentIndex(), 0);
  // Captions are kept by goal number, not by list index. Entry 12 can be read although the combo
  // now offers two goals and 12 is not one of them.
  EXPECT_EQ(panel.GoalCaptions()[12], "Define elevated area map");
}

// Checks the geometry, the visibility and the colours of the step labels after a goal change, and
// that the panel goes back to a step by its number even when its position in the list has moved.
TEST_F(PanelTest, GoalChangeLaysOutTheNumberedStepsAndReturnsToTheRememberedStep) {
  ChooseGoal(7);
  // The combo refill first showed goal 1, whose first step became the remembered one.
  EXPECT_EQ(panel.CurrentStepPosition(), 1);
  kova::CurrentSession().Selection()->setStep(13);
  // The remembered step was just replaced behind the panel's back, so the change event is raised
  // by hand to make the panel lay out the steps again and go to step 13.
  panel.InterviewListHasChangedEvent();
  ASSERT_EQ(gclsInterview->NumberOfSteps(), 12);
  for (int i = 1; i <= 12; ++i) {
    // Qt reports a child widget as not visible as long as its window is not shown, and this test
    // never shows the panel. StepForm::OwnVisible is asked instead of isVisible().
    EXPECT_TRUE(StepForm::OwnVisible(panel.lblStep[i])) << i;
    // Labels stand 195 * 1.1 = 214.5 apart, starting at 15: the second is at 229.5 and the twelfth
    // at 2374.5.
    EXPECT_DOUBLE_EQ(panel.TopTw(panel.lblStep[i]), 15 + 195 * (i - 1) * 1.1) << i;
  }
  EXPECT_EQ(panel.lblStep[1]->text(), "1.  See the data");
  EXPECT_EQ(panel.lblStep[12]->text(), "12.  Add to results gallery");
  // The panel has labels for up to 20 steps. Those beyond the goal's count must be hidden, or
  // texts of a longer goal would stay on screen.
  for (int i = 13; i <= 20; ++i)
    EXPECT_FALSE(StepForm::OwnVisible(panel.lblStep[i])) << i;
  // The buttons follow the last used label, so their place depends on the number of steps. For 12
  // steps this is 2374.5 + 243.75 = 2618.25, and cmdShowMe stands 393.75 lower at 3012.
  const double buttons = panel.TopTw(panel.lblStep[12]) + 195 * 1.25;
  EXPECT_DOUBLE_EQ(panel.TopTw(panel.cmdBack), buttons);
  EXPECT_DOUBLE_EQ(panel.TopTw(panel.cmdNext), buttons);
  EXPECT_DOUBLE_EQ(panel.TopTw(panel.cmdShowMe), buttons + 315 * 1.25);
  // Step 13 (search neighbourhood) stands at position 7.
  EXPECT_EQ(panel.CurrentStepPosition(), 7);
  EXPECT_EQ(gcolStepForms->CurrentStepForm(), gcolStepForms->Item(13));
  // The current step is marked in red and another step is yellow. The two searched colour texts do
  // not contain one another, so a yellow label cannot pass for a red one.
  EXPECT_NE(panel.lblStep[7]->styleSheet().indexOf("255, 0, 0"), -1);
  EXPECT_NE(panel.lblStep[6]->styleSheet().indexOf("255, 255, 0"), -1);

  // The interpolation method changes the list: inverse distance drops correlation modelling.
  kova::CurrentSession().Records().geospatialParameters->Item("1")->setChosenInterpolationScheme(2);
  // The method was set on the settings object directly, not through the combo of step 14, so the
  // panel has to be told before it drops the step.
  panel.InterviewListHasChangedEvent();
  EXPECT_EQ(gclsInterview->NumberOfSteps(), 11);
  EXPECT_EQ(panel.CurrentStepPosition(), 6); // step 13 moved up one place
}

// The main window as the goal change and the step forms reach it: the panel under test
// is the loaded one, and the refreshes it asks for are written down.
class PanelHostFake : public StepPanelHost {
public:
  // The panel, the call list and the goal bar are held by reference. The fake must be uninstalled
  // before any of them is destroyed.
  explicit PanelHostFake(frmControlPanel &panel, std::vector<std::string> &calls, GoalBarFake &goalBar)
      : mPanel(panel), mCalls(calls), mGoalBar(goalBar) {}
  forms::FormsComboBox *GoalList() override { return &mGoalBar.List(); }
  bool MainFormIsLoaded() const override { return true; }
  bool StepPanelIsLoaded() const override { return true; }
  // Writes the call down and also carries it out on the panel under test, so a test can check both
  // that a relay was asked for and what it did to the labels.
  void RelayTheSteps() override {
    mCalls.push_back("relay");
    mPanel.RelayTheSteps();
  }
  void ApplyCommandState() override { mCalls.push_back("command state"); }
  // Makes the site boundaries the same object as the user-defined site instead of copying its
  // values, which is why a test can compare the two pointers.
  void DetermineCurrentSiteBoundaries() override {
    mCalls.push_back("site boundaries");
    kova::CurrentSession().Records().siteBoundaries = kova::CurrentSession().Records().userDefinedSite;
    gbUserBoundariesAreDefined = true;
  }

private:
  frmControlPanel &mPanel;
  std::vector<std::string> &mCalls;
  GoalBarFake &mGoalBar;
};

// Adds a step panel host, so that refreshes which the goal change and the step forms ask of the
// main window reach the panel under test and are recorded in order.
class GoalRefreshTest : public PanelTest {
protected:
  void SetUp() override {
    PanelTest::SetUp();
    // The host goes in after the base SetUp, so calls made while the session is being prepared are
    // not recorded. Ownership passes with the unique_ptr.
    InstallStepPanelHost(std::make_unique<PanelHostFake>(panel, calls, goalBar));
  }
  void TearDown() override {
    // Replaces the fake while the panel and the call list it refers to still exist, and before the
    // base class drops the step forms.
    InstallStepPanelHost(std::make_unique<MainFormStepPanelHost>(frmTheMainForm::DefaultInstance()));
    PanelTest::TearDown();
  }
  // Looks the combo up on each call instead of keeping a pointer, since the step forms belong to
  // the collection that TearDown drops.
  forms::FormsComboBox &Methods() {
    return *gcolStepForms->Item(14)->ctlAs<forms::FormsComboBox>("cmbInterpolationMethod");
  }
  QStringList MethodTexts() {
    QStringList texts;
    for (int i = 0; i < Methods().count(); ++i)
      texts << Methods().itemText(i);
    return texts;
  }
  std::vector<std::string> calls;
};

// Starts with inverse distance stored, which goal 7 allows and goal 8 does not, so the goal change
// has to replace a stored setting and not just shorten the list.
TEST_F(GoalRefreshTest, GoalChangeRebuildsTheMethodListSoVarianceMappingKeepsOnlyOrdinaryKriging) {
  kova::CurrentSession().Records().geospatialParameters->Item("1")->setChosenInterpolationScheme(2);
  ChooseGoal(7);
  // The list does not follow the method numbers: Nearest Neighbor is method 1 but stands last. The
  // method of an entry therefore has to be read from galMethodOfComboIndex, never from the list
  // index.
  EXPECT_EQ(MethodTexts(), (QStringList{"Natural Neighbor", "Inverse Distance", "Ordinary Kriging",
                                        "Indicator Kriging", "Nearest Neighbor"}));
  EXPECT_EQ(Methods().currentText(), "Inverse Distance");
  EXPECT_EQ(gclsInterview->NumberOfSteps(), 11);
  // Cleared after the first goal, so that the prompt and the calls checked below come from the
  // change to goal 8.
  calls.clear();
  responder.clear();

  ChooseGoal(8);
  EXPECT_EQ(MethodTexts(), QStringList{"Ordinary Kriging"});
  // Slot 0 is unused as in the goal map, so the single entry at list index 0 finds its method, 3,
  // in slot 1.
  EXPECT_EQ(galMethodOfComboIndex, (std::vector<long>{0, 3}));
  // The stored method is not allowed in this goal: the analyst is told and kriging is taken.
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_TRUE(responder.promptTexts()[0].startsWith("Your current interpolation choice (Inverse Distance)"));
  EXPECT_EQ(kova::CurrentSession().Records().geospatialParameters->Item("1")->ChosenInterpolationScheme(), 3);
  // Other refreshes may be recorded as well, so the entry is searched for and the whole list is
  // not compared.
  EXPECT_NE(std::find(calls.begin(), calls.end(), "command state"), calls.end());
}

// Here the method is changed by the user through the combo, and the handler on the step form has
// to reach the panel through the installed host.
TEST_F(GoalRefreshTest, MethodChangeRelaysTheStepsOfTheGoal) {
  ChooseGoal(7); // ordinary kriging: correlation modelling is a step
  ASSERT_EQ(gclsInterview->NumberOfSteps(), 12);
  calls.clear();
  Methods().SetListIndex(Methods().findText("Inverse Distance"));
  EXPECT_EQ(kova::CurrentSession().Records().geospatialParameters->Item("1")->ChosenInterpolationScheme(), 2);
  // The whole list is compared: a method change asks for exactly one relay and for no other
  // refresh.
  EXPECT_EQ(calls, std::vector<std::string>{"relay"});
  EXPECT_EQ(gclsInterview->NumberOfSteps(), 11);
  EXPECT_TRUE(StepForm::OwnVisible(panel.lblStep[11]));
  EXPECT_FALSE(StepForm::OwnVisible(panel.lblStep[12]));
  // Four characters are compared because the full stop and the space belong to the number; the
  // label must have been renumbered along with the shorter list.
  EXPECT_EQ(panel.lblStep[11]->text().toStdString().substr(0, 4), "11. ");
}

// Covers a project of kind 2 without samples, where the goal change also picks the layer design
// and derives the site from the user-defined extents before the site step is shown.
TEST_F(GoalRefreshTest, GoalChangeOnASiteWithoutDataChoosesTheLayerDesignAndRefreshesTheSiteStep) {
  kova::CurrentSession().SetProjectKind(2);
  kova::CurrentSession().SetProjectHasSampleData(false);
  kova::CurrentSession().Records().layerDesigns = std::make_shared<colLayerDesigns>();
  // Builds two designs with one layer each, both with their top at 0. A bottom of 0 gives a layer
  // without thickness, a bottom of -10 one that is 10 thick.
  for (auto [name, bottom] : {std::pair{"Surface Only", 0.0}, std::pair{"Layered", -10.0}}) {
    auto design = std::make_shared<clsLayerDesign>();
    design->setName(name);
    design->setCaption(name);
    auto layer = std::make_shared<clslayer>();
    layer->setZMinimum(bottom);
    layer->setZMaximum(0);
    layer->setZOrder(1);
    design->Layers()->Add(layer);
    kova::CurrentSession().Records().layerDesigns->Add(design);
  }
  kova::CurrentSession().Records().layerDesigns->setCurrentLayerDesignName("Surface Only");
  // The current design and the last non-fixed one differ on purpose. Goal 18 has to move from the
  // first to the second, and goal 27 has to come back to the surface design.
  kova::CurrentSession().Records().layerDesigns->setLastNonFixedLayerDesign("Layered");
  kova::CurrentSession().Settings().defaultLayerDesignName = "Surface Only";
  kova::CurrentSession().Records().userDefinedSite = std::make_shared<clsDataSpatialExtent>();
  kova::CurrentSession().Records().userDefinedSite->setEastingMinimum(10);
  kova::CurrentSession().Records().userDefinedSite->setEastingMaximum(90);
  kova::CurrentSession().Records().userDefinedSite->setNorthingMinimum(20);
  kova::CurrentSession().Records().userDefinedSite->setNorthingMaximum(80);
  kova::CurrentSession().Records().siteBoundaries = std::make_shared<clsDataSpatialExtent>();
  kova::CurrentSession().Records().dataExtent = std::make_shared<clsDataSpatialExtent>();
  gcolStepForms->Get<frmStepEmptyFileExtents>(23)->SuppressReturn = true;
  StepForm *site = gcolStepForms->Item(23);
  // The box is emptied so that the 10 expected below can only have been written by the goal
  // change.
  site->ctlAs<QLineEdit>("txtMinEastingExtent")->clear();

  ChooseGoal(18);
  EXPECT_EQ(kova::CurrentSession().Records().layerDesigns->CurrentLayerDesignName(), "Layered");
  // Compares pointers: the session must use the layer collection of the chosen design itself, not
  // one with equal content.
  EXPECT_EQ(kova::CurrentSession().Records().layers,
            kova::CurrentSession().Records().layerDesigns->Item("Layered")->Layers());
  // Both extents were created as separate objects above, so equality shows that the host's
  // boundary refresh has run.
  EXPECT_EQ(kova::CurrentSession().Records().siteBoundaries,
            kova::CurrentSession().Records().userDefinedSite);
  EXPECT_EQ(site->ctlAs<QLineEdit>("txtMinEastingExtent")->text(), "10");
  EXPECT_EQ(site->ctlAs<QLineEdit>("txtMaxNorthingExtent")->text(), "80");
  const auto boundaries = std::find(calls.begin(), calls.end(), "site boundaries");
  ASSERT_NE(boundaries, calls.end());
  // The search starts at the boundary entry, so a command state refresh that ran before it does
  // not count. At least one has to follow once the boundaries are set.
  EXPECT_NE(std::find(boundaries, calls.end(), "command state"), calls.end());

  // The sampling goal of a MARSSIM design that is not locked keeps to the surface.
  ChooseGoal(27);
  EXPECT_EQ(kova::CurrentSession().Records().layerDesigns->CurrentLayerDesignName(), "Surface Only");
}

// Step 4 shows the results. Returning to it would draw a picture merely because a goal was picked,
// so it is treated like a step the goal does not have.
TEST_F(PanelTest, ReturnGoesToTheFirstStepForShowResultsOrAMissingStep) {
  // 0 stands for no remembered step, 4 for the results step and 35 for a step that is not in goal
  // 1's list.
  for (long remembered : {0L, 4L, 35L}) {
    kova::CurrentSession().Selection()->setStep(remembered);
    ChooseGoal(1);
    EXPECT_EQ(panel.CurrentStepPosition(), 1) << remembered;
  }
  gclsEventSuppression->setControlledLoadOfKOVAFile(true);
  panel.ResetFormVariables();
  ChooseGoal(7);
  // Position 0 means that no step is selected. While a file is being loaded the twelve labels are
  // laid out, but the panel does not enter a step.
  EXPECT_EQ(panel.CurrentStepPosition(), 0);
  EXPECT_TRUE(StepForm::OwnVisible(panel.lblStep[12]));
}

// Positions and step numbers differ in this list: position 5 holds step 4 and position 8 holds
// step 27. Clicks take positions, while CurrentStepId gives the step number.
TEST_F(PanelTest, BackAndNextDoNotWrap) {
  ChooseGoal(5); // 1, 23, 21, 11, 4, 5, 6, 27
  panel.lblStep_Click(1);
  // Back on the first position and, further down, Next on the last one have to leave the position
  // as it is.
  panel.cmdBack_Click();
  EXPECT_EQ(panel.CurrentStepPosition(), 1);
  panel.lblStep_Click(8);
  panel.cmdNext_Click();
  EXPECT_EQ(panel.CurrentStepPosition(), 8);
  panel.cmdBack_Click();
  EXPECT_EQ(panel.CurrentStepPosition(), 7);
  // Next onto "Show the results" computes the picture of the goal.
  panel.lblStep_Click(4);
  // Cleared after the click on position 4, so that the single content expected below belongs to
  // the move onto position 5.
  dispatcher.requestedContents.clear();
  panel.cmdNext_Click();
  EXPECT_EQ(panel.CurrentStepId(), 4);
  EXPECT_EQ(dispatcher.requestedContents, std::vector<long>{5});
}

TEST_F(PanelTest, BackgroundStepWithoutDataSetsSaysSoAndShowsNoForm) {
  kova::CurrentSession().Records().analysisTypes->setSelectedAnalysis(5);
  // Forgets the goal chosen earlier, so the refill does not start from a remembered one.
  kova::CurrentSession().Selection()->setInterview(0);
  ChooseGoal(24);
  StepForm *before = gcolStepForms->CurrentStepForm();
  // Goal 24 without the rank-sum test has no step 36; call the click on a list that has it.
  std::vector<long> ids;
  // The list is given to the goal model directly. Position 5 of it is step 36, the background
  // step, and the click has to find that step through the model.
  gclsInterview->SetInterviewInformation(24, ids, 1, true, 2, false, 5, false, 3, 0, true);
  responder.clear();
  panel.lblStep_Click(5);
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_TRUE(responder.promptTexts()[0].startsWith("Currently there are no background data sets."));
  // The click is refused before any form is switched, so the form shown earlier stays current.
  EXPECT_EQ(gcolStepForms->CurrentStepForm(), before);
}

// Goal 17 maps to content 12. Three outcomes are covered: a failed check hands nothing on, a
// passed check hands on exactly that content, and goal 24 under type 5 runs an analysis instead of
// drawing.
TEST_F(PanelTest, ShowTheResultsHandsTheContentOnOnlyAfterTheChecksPass) {
  ChooseGoal(17);
  dispatcher.requestedContents.clear();
  Box(15, "txtCostPerBlock")->setText("abc");
  responder.clear();
  panel.ShowResultsNow();
  EXPECT_TRUE(dispatcher.requestedContents.empty());
  // The cost step is not on screen: the refusal names it and brings it there with the box.
  std::vector<std::string> steps;
  // The step names are indexed by step number, so entry 15 is the name of the cost step whatever
  // its position in the current goal.
  clsInterview::SetupFullSetOfStepStrings(steps);
  EXPECT_EQ(responder.promptTexts(), QStringList{"You must enter a valid cost/unit number > 0. (Step: " +
                                                 QString::fromStdString(steps.at(15)) + ")"});
  EXPECT_EQ(gcolStepForms->CurrentStepForm(), gcolStepForms->Item(15));
  // The refused text is left in the box and selected, so the next key typed replaces it.
  EXPECT_EQ(Box(15, "txtCostPerBlock")->selectedText(), "abc");
  Box(15, "txtCostPerBlock")->setText("12.5");
  panel.ShowResultsNow();
  EXPECT_EQ(dispatcher.requestedContents, std::vector<long>{12});

  kova::CurrentSession().Records().analysisTypes->setSelectedAnalysis(5);
  // Goal 17 would otherwise still be the remembered goal when the list for type 5 is filled.
  kova::CurrentSession().Selection()->setInterview(0);
  ChooseGoal(24);
  // Choosing the goal selects its first step, which draws the goal's base picture.
  dispatcher.requestedContents.clear();
  panel.ShowResultsNow();
  // Counts the runs: one request for the results starts the analysis once, and no content goes to
  // the dispatcher besides.
  EXPECT_EQ(riskLibrary.marssimAnalyses, 1);
  EXPECT_TRUE(dispatcher.requestedContents.empty());
}

TEST_F(PanelTest, ShowTheResultsDoesNothingDuringALoad) {
  ChooseGoal(1);
  // Choosing the goal may already have drawn a picture. It is cleared so that an empty list means
  // ShowResultsNow itself asked for nothing.
  dispatcher.requestedContents.clear();
  gclsEventSuppression->setControlledLoadOfKOVAFile(true);
  panel.ShowResultsNow();
  EXPECT_TRUE(dispatcher.requestedContents.empty());
}

// One row for HalfwayCheck. The entries are typed over the state left by SetUp, which holds valid
// site extents, so a row lists just the boxes it wants to differ.
struct CheckCase {
  const char *what;
  std::vector<std::tuple<long, const char *, int, const char *>> entries; // step, box, index, text
  const char *message;                                                    // nullptr: passes
  // Has a default, so rows that do not care about the design can leave it out.
  long design = 0;                                                        // 0: no design chosen
};

class HalfwayCheckTest : public PanelTest, public ::testing::WithParamInterface<CheckCase> {};

// Runs one row: choose a design if the row has one, type the entries, clear the prompts and check.
// Exactly one message is expected on a refusal and none on a pass, so a second complaint about
// another bad box fails the test too.
TEST_P(HalfwayCheckTest, GivesTheFirstFailingMessageOnly) {
  const CheckCase &c = GetParam();
  if (c.design != 0) {
    auto *combo = gcolStepForms->Item(16)->ctlAs<forms::FormsComboBox>("cmbSampleDesigns");
    combo->AddItem("design");
    // Unlike the goal and method maps, this one has no unused slot in front: list index 0 reads
    // entry 0. It has to be set before SetListIndex, whose handler may look the design up.
    modGlobalVariables::galDesignTypeOfComboIndex = {c.design};
    combo->SetListIndex(0);
  }
  for (const auto &[step, box, index, text] : c.entries)
    Box(step, box, index)->setText(text);
  // Selecting the design or typing may already have raised a prompt, which must not be counted as
  // the answer of the check.
  responder.clear();
  panel.HalfwayCheck();
  if (c.message) {
    EXPECT_FALSE(gbStepParametersOK) << c.what;
    EXPECT_EQ(responder.promptTexts(), QStringList{c.message}) << c.what;
  } else {
    EXPECT_TRUE(gbStepParametersOK) << c.what;
    EXPECT_TRUE(responder.promptTexts().isEmpty()) << c.what;
  }
}

// Rows with two bad boxes fix the order of the checks: the LISA radius comes before the cost, and
// the ellipse Y length before the X length. Some values pass here although they make no sense for
// a picture, such as a density of -5, because this check looks mainly at whether the text can be
// read as a number. Whole numbers end at 2147483647, and one more is refused. The same count of
// 3.5 is refused on design 7 and ignored on design 9, which hides the box.
const CheckCase kChecks[] = {
    {"all empty", {}, nullptr},
    {"empty extent",
     {{23, "txtMaxEastingExtent", -1, ""}, {23, "txtMinNorthingExtent", -1, ""}},
     "You must enter a valid maximum easting extent."},
    {"letters in extent",
     {{23, "txtMaxNorthingExtent", -1, "x"}},
     "You must enter a valid maximum northing extent."},
    {"inverted boundary",
     {{23, "txtMaxEastingExtent", -1, "-5"}},
     "Minimum easting extent must be less than maximum easting extent."},
    {"LISA before cost",
     {{30, "txtLISASearchRadius", -1, "r"}, {15, "txtCostPerBlock", -1, "c"}},
     "You must enter a valid search radius for the LISA model."},
    {"dose",
     {{35, "txtDoseCriteria", -1, "d"}},
     "You must enter a valid numerical entry for the eco decision dose criteria."},
    {"grid",
     {{12, "txtSizeEasting", -1, "big"}},
     "You must enter valid numerical values into the grid specifications."},
    {"sample grid count",
     {{16, "txtNumberEasting", -1, "2.5"}},
     "You must enter integer values into the grid specifications."},
    {"letters in min data",
     {{13, "SearchParametersTextBox", 6, "abc"}},
     "You have not entered a correct value into the geospatial model parameter."},
    {"fractional min data",
     {{13, "SearchParametersTextBox", 6, "12.5"}},
     "You must enter an integer value for the minimum data."},
    {"max data too large",
     {{13, "SearchParametersTextBox", 7, "2147483648"}},
     "The largest value possible for maximum number of data is 2147483647."},
    {"max data at the limit", {{13, "SearchParametersTextBox", 7, "2147483647"}}, nullptr},
    {"octant below the integer range",
     {{13, "SearchParametersTextBox", 8, "-3000000000"}},
     "You must enter integer values for the octant option.  The octant parameter is the maximum number of "
     "data you "
     "wish to use in each quadrant surrounding the node."},
    {"negative min data and radius 0 pass",
     {{13, "SearchParametersTextBox", 6, "-4"}, {13, "SearchParametersTextBox", 0, "0"}},
     nullptr},
    {"power", {{13, "PowerTextBox", -1, "p"}}, "You must enter a valid numerical power value."},
    {"backfill",
     {{26, "txtPostRemedial", -1, "b"}},
     "You must have a numerical value for the post remediation concentration."},
    {"density",
     {{26, "txtDensity", -1, "x"}},
     "You must have a numerical value greater than 0 and less than or equal to 1 for the density parameter "
     "(set "
     "decision criteria)."},
    {"density -5 passes", {{26, "txtDensity", -1, "-5"}}, nullptr},
    {"samples letters",
     {{16, "txtNumberOfNewSamples", -1, "many"}},
     "You must enter a valid integer value for the number of new samples."},
    {"samples fraction",
     {{16, "txtNumberOfNewSamples", -1, "3.5"}},
     "You must enter an integer value for the number of new samples."},
    // A whole number too large is told the limit.
    {"samples above 32 bits",
     {{16, "txtNumberOfNewSamples", -1, "10000000000"}},
     "You must enter an integer value greater than 0 and less than or equal to 1000 for the number of new "
     "samples."},
    {"samples fraction on a design showing the count",
     {{16, "txtNumberOfNewSamples", -1, "3.5"}},
     "You must enter an integer value for the number of new samples.",
     7},
    // Threshold Radial hides the count: what another design left there does not block it.
    {"samples left from another design on Threshold Radial",
     {{16, "txtNumberOfNewSamples", -1, "3.5"}},
     nullptr,
     9},
    {"samples letters on Threshold Radial", {{16, "txtNumberOfNewSamples", -1, "many"}}, nullptr, 9},
    {"simulations",
     {{16, "txtNumberOfAreaOfConcernSampleSimulations", -1, "s"}},
     "You must enter a valid number of simulations."},
    {"simulations above 32 bits",
     {{16, "txtNumberOfAreaOfConcernSampleSimulations", -1, "1e10"}},
     "You must enter a valid number of simulations."},
    {"separation",
     {{16, "txtNewSampleSeparationDistance", -1, "far"}},
     "You may enter only positive numbers for the minimum separation distance requirement."},
    {"hot spot boxes collect their lines in one message",
     {{16, "txtbxXlength", -1, "x"},
      {16, "txtbxBudget", -1, "b"},
      {16, "txtRandomSeedForAllDesigns", -1, "0"}},
     "The X Length must be numeric.\rBudget value must be numeric."},
    {"numeric hot spot boxes pass",
     {{16, "txtbxDegrees", -1, "45"}, {16, "txtbxBudget", -1, "1e3"}},
     nullptr},
    {"random seed zero",
     {{16, "txtRandomSeedForAllDesigns", -1, "0"}},
     "The random seed for random sample designs must be a positive integer greater than zero.(Step: Set "
     "sampling parameters)."},
    {"random seed negative",
     {{16, "txtRandomSeedForAllDesigns", -1, "-3"}},
     "The random seed for random sample designs must be a positive integer greater than zero.(Step: Set "
     "sampling parameters)."},
    {"random seed fraction",
     {{16, "txtRandomSeedForAllDesigns", -1, "2.5"}},
     "The random seed for random sample designs must be a positive integer greater than zero.(Step: Set "
     "sampling parameters)."},
    {"random seed above 32 bits",
     {{16, "txtRandomSeedForAllDesigns", -1, "2147483648"}},
     "The random seed for random sample designs must be a positive integer greater than zero.(Step: Set "
     "sampling parameters)."},
    {"random seed 7 passes", {{16, "txtRandomSeedForAllDesigns", -1, "7"}}, nullptr},
    {"3D hot spot Y before X",
     {{16, "txtMorvelEllipgridEllipseXLength", -1, "x"}, {16, "txtMorvelEllipgridEllipseYLength", -1, "y"}},
     "You must enter a positive number for the ellipse Y length."},
    {"3D hot spot simulations",
     {{16, "txtMorvelEllipgridNumberOfSimulations", -1, "n"}, {16, "txtRandomSeedForTieBreaker", -1, "t"}},
     "You must enter a postive integer value for number of simulations."},
    {"tie breaker seed",
     {{16, "txtRandomSeedForTieBreaker", -1, "t"}},
     "Random seed for tie breaker must be numeric."},
    {"radial angle before distance",
     {{16, "txtbxUserAngle", -1, "a"}, {16, "txtbxDistFixed", -1, "d"}},
     "The angle for radial sample designs must be numeric."},
    {"radial number",
     {{16, "txtbxUserNumber", -1, "n"}, {16, "txtNumberOfNewSamples", -1, "many"}},
     "The number of samples for radial sample design must be numeric."},
    {"radial distance",
     {{16, "txtbxDistFixed", -1, "d"}},
     "The step distance for radial design must be numeric."},
};

// Each row becomes a test of its own with a fresh fixture, so text typed for one row does not
// reach the next.
INSTANTIATE_TEST_SUITE_P(Messages, HalfwayCheckTest, ::testing::ValuesIn(kChecks));

// An unreadable percentile is the one entry that is repaired silently: the box is emptied, nothing
// is reported and the check still passes.
TEST_F(PanelTest, PercentileTextIsEmptiedWithoutMessage) {
  Box(14, "txtPercentile")->setText("half");
  responder.clear();
  panel.HalfwayCheck();
  EXPECT_TRUE(gbStepParametersOK);
  EXPECT_EQ(Box(14, "txtPercentile")->text(), "");
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

TEST_F(PanelTest, LogNormalWithANonPositiveValueIsTurnedOffButDoesNotFail) {
  // The 0.0 between 3.0 and 5.0 is what forbids the assumption, since a logarithm exists only for
  // values above zero.
  kova::CurrentSession().Analyte().sampleValues = {0, 3.0, 0.0, 5.0};
  auto *box = gcolStepForms->Item(1)->ctlAs<forms::FormsCheckBox>("chkAssumeLogNormal");
  box->SetValue(forms::vbChecked);
  responder.clear();
  panel.HalfwayCheck();
  // The check corrects the setting itself by unticking the box, so after telling the analyst it
  // has no reason to stop.
  EXPECT_TRUE(gbStepParametersOK);
  EXPECT_EQ(box->Value(), forms::vbUnchecked);
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_TRUE(responder.promptTexts()[0].startsWith("You may not assume a log normal distribution"));
}

// Filling the form and storing it back are opposite directions over the same boxes. A box that is
// not emptied for an unset value would pass one contaminant's number on to the next at the
// following HalfwayLoad.
TEST_F(PanelTest, StoredSettingsOfOneContaminantNeverReachTheNext) {
  auto first = kova::CurrentSession().Records().geospatialParameters->Item("1");
  auto second = kova::CurrentSession().Records().geospatialParameters->Item("2");
  first->setSearchRadiusAlongMajorAxis(50);
  first->setMinimumData(4);
  first->setInverseDistancePower(2);
  first->setLISASearchRadius(12.5);
  // -999 marks a setting without a value. It has to appear as an empty box, and an empty box has
  // to be stored as -999 again.
  second->setSearchRadiusAlongMajorAxis(-999);
  second->setMinimumData(-999);
  second->setInverseDistancePower(-999);

  kova::CurrentSession().SetCurrentContaminant(1);
  // The current contaminant is set before the form is filled, because FillInTheForm depends on it
  // as well as on the settings passed in: a pooled number would leave the search boxes empty.
  panel.FillInTheForm(first.get());
  EXPECT_EQ(Box(13, "SearchParametersTextBox", 0)->text(), "50");
  EXPECT_EQ(Box(30, "txtLISASearchRadius")->text(), "12.5");
  kova::CurrentSession().SetCurrentContaminant(2);
  panel.FillInTheForm(second.get());
  // The box still held 50 from the first contaminant, so skipping an unset value instead of
  // emptying the box would fail here.
  EXPECT_EQ(Box(13, "SearchParametersTextBox", 0)->text(), "");
  EXPECT_EQ(Box(13, "SearchParametersTextBox", 6)->text(), "");
  EXPECT_EQ(Box(30, "txtLISASearchRadius")->text(), "");
  // Stores the boxes into the settings of the current contaminant, now number 2. The checks below
  // show that no 50, 4, 2 or 12.5 arrived there and that the first contaminant kept its own
  // radius.
  panel.HalfwayLoad();
  EXPECT_EQ(second->SearchRadiusAlongMajorAxis(), -999);
  EXPECT_EQ(second->MinimumData(), -999);
  EXPECT_EQ(second->InverseDistancePower(), -999);
  EXPECT_EQ(second->LISASearchRadius(), -999);
  EXPECT_EQ(first->SearchRadiusAlongMajorAxis(), 50);

  // A typed value is stored for the current contaminant and filled back the same.
  Box(13, "SearchParametersTextBox", 7)->setText("16");
  // In this control array index 0 is the radius along the major axis, 3 the horizontal angle, 6
  // the minimum data and 7 the maximum data.
  Box(13, "SearchParametersTextBox", 3)->setText("-22.5");
  panel.HalfwayLoad();
  EXPECT_EQ(second->MaximumData(), 16);
  EXPECT_EQ(second->MajorAxisHorizontalSearchAngle(), -22.5);
  kova::CurrentSession().SetCurrentContaminant(1);
  // The first contaminant's settings are filled in between, so the texts read below come from the
  // stored values and are not simply what was typed.
  panel.FillInTheForm(first.get());
  // The current contaminant is still 1 here: these boxes follow the settings object passed in, not
  // the current number.
  panel.FillInTheForm(second.get());
  EXPECT_EQ(Box(13, "SearchParametersTextBox", 3)->text(), "-22.5");
  EXPECT_EQ(Box(13, "SearchParametersTextBox", 7)->text(), "16");
}

TEST_F(PanelTest, HidingThePanelObjectsKeepsTheStepArea) {
  ChooseGoal(1);
  // Both buttons are made visible first; otherwise finding them hidden afterwards would prove
  // nothing.
  panel.cmdHelp->setVisible(true);
  panel.cmdCopyToClipboard->setVisible(true);
  panel.HideAllControlPanelObjects();
  EXPECT_FALSE(StepForm::OwnVisible(panel.cmdHelp));
  EXPECT_FALSE(StepForm::OwnVisible(panel.cmdCopyToClipboard));
  EXPECT_TRUE(StepForm::OwnVisible(panel.cmdShowMe));
  EXPECT_TRUE(StepForm::OwnVisible(panel.lblStep[1]));
  // The function is static and judges by the number alone: 4 cancels the unload and 0 lets it go
  // on.
  EXPECT_TRUE(frmControlPanel::QueryUnloadCancels(4));
  EXPECT_FALSE(frmControlPanel::QueryUnloadCancels(0));
}

} // namespace

namespace {

// One row for CheckForm, the stricter check made for a given picture content. The content and the
// design together decide which boxes are read at all, so the same bad text can be refused in one
// row and ignored in another.
struct PictureCheckCase {
  const char *what;
  long content;
  long design; // 0: no design chosen
  // Ticks the first option of optNumberOfNewSamples, which makes the typed number of new samples
  // count.
  bool youPick;
  std::vector<std::tuple<long, const char *, int, const char *>> entries;
  const char *message; // nullptr: passes
  // The step of the refused box, named in the refusal as no step is on screen (0: the
  // refusal belongs to no box).
  long namedStep = 0;
};

class CheckFormTest : public PanelTest, public ::testing::WithParamInterface<PictureCheckCase> {};

// Puts the panel into a state where the other checks pass, applies the row and compares the single
// message. The order inside matters: the design first, as choosing it may tick an option, then the
// defaults, then the row's own entries.
TEST_P(CheckFormTest, RefusesWithTheRowsMessage) {
  const PictureCheckCase &c = GetParam();
  // Nearest neighbour needs no search neighbourhood, and without a site there is no grid to fit.
  kova::CurrentSession().Records().geospatialParameters->Item("1")->setChosenInterpolationScheme(1);
  kova::CurrentSession().Records().siteBoundaries.reset();
  auto *designForm = gcolStepForms->Item(16);
  if (c.design != 0) {
    auto *combo = designForm->ctlAs<forms::FormsComboBox>("cmbSampleDesigns");
    combo->AddItem("design");
    modGlobalVariables::galDesignTypeOfComboIndex = {c.design};
    combo->SetListIndex(0);
  }
  // False means that the option is not touched, not that it is off, because choosing the design
  // may have ticked it already.
  if (c.youPick)
    designForm->ctlAs<QAbstractButton>("optNumberOfNewSamples", 0)->setChecked(true);
  // Entries that the rows of other contents need are valid.
  Box(26, "txtDensity")->setText("0.5");
  Box(15, "txtCostPerBlock")->setText("10");
  // Typed after the defaults so that a row can override them: the row with cost 0 replaces the 10
  // just entered.
  for (const auto &[step, box, index, text] : c.entries)
    Box(step, box, index)->setText(text);
  responder.clear();
  panel.CheckForm(c.content);
  if (c.message) {
    EXPECT_FALSE(gbStepParametersOK) << c.what;
    QString told = c.message;
    if (c.namedStep != 0) {
      std::vector<std::string> steps;
      clsInterview::SetupFullSetOfStepStrings(steps);
      // For these rows the refusal is expected to carry the name of the step that holds the box.
      // The number 5000000000 gets the step name, while 1001 gets the same range message without
      // it.
      told += " (Step: " + QString::fromStdString(steps.at(static_cast<size_t>(c.namedStep))) + ")";
    }
    EXPECT_EQ(responder.promptTexts(), QStringList{told}) << c.what;
  } else {
    EXPECT_TRUE(gbStepParametersOK) << c.what;
    EXPECT_TRUE(responder.promptTexts().isEmpty())
        << c.what << " " << responder.promptTexts().join("|").toStdString();
  }
}

// Messages are compared character by character, so the space before the full stop is part of the
// expected text.
const char *const kNoSamples = "You must enter the number of new samples .";
const char *const kCostNeeded = "You must enter a cost greater than zero in the \"Cost per unit volume\" box "
                                "of the Cost Parameters step.";
// Given for 0 and for negative numbers, whereas a number above 1000 gets the range message that
// follows.
const char *const kPositive = "You must enter a positive value for the number of new samples.";
const char *const kRange = "You must enter an integer value greater than 0 and less than or equal to 1000 "
                           "for the number of new samples.";

// The rows on the number of new samples mark its limits for design 7: 0 and -5 are refused, 1000
// passes, 1001 is refused, and an empty box is refused only if the number is to be typed. Designs
// 9 and 29 do not ask for it. An empty cost is refused for contents 12 and 40 but not read for
// content 8. Design 22 borrows the search radius of the LISA step, so that box on step 30 can
// block a design chosen on step 16.
const PictureCheckCase kPictureChecks[] = {
    {"LISA radius 0",
     37,
     0,
     false,
     {{30, "txtLISASearchRadius", -1, "0"}},
     "You must enter a valid search radius for the LISA model."},
    {"LISA radius -2",
     37,
     0,
     false,
     {{30, "txtLISASearchRadius", -1, "-2"}},
     "You must enter a valid search radius for the LISA model."},
    {"LISA radius 15", 37, 0, false, {{30, "txtLISASearchRadius", -1, "15"}}, nullptr},
    {"samples empty", 13, 7, true, {{16, "txtNumberOfNewSamples", -1, ""}}, kNoSamples},
    {"samples 0", 13, 7, true, {{16, "txtNumberOfNewSamples", -1, "0"}}, kPositive},
    {"samples -5", 13, 7, true, {{16, "txtNumberOfNewSamples", -1, "-5"}}, kPositive},
    {"samples 1000", 13, 7, true, {{16, "txtNumberOfNewSamples", -1, "1000"}}, nullptr},
    {"samples 1001", 13, 7, true, {{16, "txtNumberOfNewSamples", -1, "1001"}}, kRange},
    {"samples 40000", 13, 7, true, {{16, "txtNumberOfNewSamples", -1, "40000"}}, kRange},
    {"samples beyond 32 bits", 13, 7, true, {{16, "txtNumberOfNewSamples", -1, "5000000000"}}, kRange, 16},
    {"samples not picked", 13, 7, false, {{16, "txtNumberOfNewSamples", -1, ""}}, nullptr},
    // "You pick" and a count left from another design do not block Threshold Radial, which
    // hides the count.
    {"samples left on Threshold Radial",
     13,
     9,
     true,
     {{16, "txtNumberOfNewSamples", -1, "0"},
      {16, "txtbxDistFixed", -1, "10"},
      {16, "txtbxUserAngle", -1, "45"},
      {16, "txtbxUserNumber", -1, "8"}},
     nullptr},
    {"samples on a grid design", 13, 29, true, {{16, "txtNumberOfNewSamples", -1, ""}}, nullptr},
    {"cost empty", 12, 0, false, {{15, "txtCostPerBlock", -1, ""}}, kCostNeeded},
    {"cost 0", 40, 0, false, {{15, "txtCostPerBlock", -1, "0"}}, kCostNeeded},
    {"cost empty for the Geobayesian curve", 40, 0, false, {{15, "txtCostPerBlock", -1, ""}}, kCostNeeded},
    {"cost not read for content 8", 8, 0, false, {{15, "txtCostPerBlock", -1, ""}}, nullptr},
    {"density 0",
     10,
     0,
     false,
     {{26, "txtDensity", -1, "0"}},
     "You must specify a density parameter greater than zero (set decision criteria)."},
    {"simulations 2.5",
     13,
     20,
     false,
     {{16, "txtNumberOfAreaOfConcernSampleSimulations", -1, "2.5"}},
     "You must enter a valid number of simulations.",
     16},
    {"simulations empty",
     13,
     20,
     false,
     {{16, "txtNumberOfAreaOfConcernSampleSimulations", -1, ""}},
     "You must enter a valid number of simulations."},
    // Choosing the design may tick "You pick" (it places new samples), so their number is given.
    {"simulations 100",
     13,
     20,
     false,
     {{16, "txtNumberOfAreaOfConcernSampleSimulations", -1, "100"}, {16, "txtNumberOfNewSamples", -1, "5"}},
     nullptr},
    {"Moran radius empty",
     13,
     22,
     false,
     {{30, "txtLISASearchRadius", -1, ""}},
     "Before performing a Ripley's K, Moran's I or Geary's C sample design, you must specify a positive "
     "LISA search radius under the Lisa Parameters step."},
    {"Moran radius 0",
     13,
     22,
     false,
     {{30, "txtLISASearchRadius", -1, "0"}},
     "Before performing a Ripley's K, Moran's I or Geary's C sample design, you must specify a positive "
     "LISA search radius under the Lisa Parameters step."},
};

INSTANTIATE_TEST_SUITE_P(Rows, CheckFormTest, ::testing::ValuesIn(kPictureChecks));

TEST_F(PanelTest, PlottingNothingOnTheCorrelationStepIsRefused) {
  StepForm *form = gcolStepForms->Item(11);
  // The combos get plain numbers as entries, because the check goes by the selected index. Qt
  // selects index 0 when the first entry is added to an empty combo, which leaves both model
  // combos on "not used".
  auto fill = [](QComboBox *combo, int n) {
    for (int i = 0; i < n; ++i)
      combo->addItem(QString::number(i));
  };
  fill(form->ctlAs<QComboBox>("cmbFirstCorrelationModel"), 3);
  fill(form->ctlAs<QComboBox>("cmbSecondCorrelationModel"), 3);
  fill(form->ctlAs<QComboBox>("cmbDirection"), 4);
  // Index 3 of the direction combo chooses no direction. Together with the two unused models there
  // is nothing left to plot.
  form->ctlAs<QComboBox>("cmbDirection")->setCurrentIndex(3);
  responder.clear();
  panel.CheckForm(5);
  EXPECT_EQ(responder.promptTexts(),
            QStringList{"You have not chosen to plot anything. Both variography and model "
                        "selections are set to nothing/not used."});
  // The major direction chosen: its cone is checked first (the refusal names the step that is
  // not on screen and brings it there), then, complete, it is plotted.
  form->ctlAs<QComboBox>("cmbDirection")->setCurrentIndex(0);
  responder.clear();
  panel.CheckForm(5);
  std::vector<std::string> steps;
  clsInterview::SetupFullSetOfStepStrings(steps);
  EXPECT_EQ(responder.promptTexts(),
            QStringList{"You must provide a descriptive name for major direction. (Step: " +
                        QString::fromStdString(steps.at(11)) + ")"});
  EXPECT_FALSE(gbStepParametersOK);
  // The form was not on screen before, so the refusal has to make it the current one for the
  // analyst to find the missing entry.
  EXPECT_EQ(gcolStepForms->CurrentStepForm(), form);
  auto *cone = form->ctlAs<QTableWidget>("grdVariographyParameters");
  // The eight entries fill column 1, the column of the major direction, from top to bottom. The
  // name comes first, which is the entry the refusal above was missing.
  const char *major[] = {"Major", "EW", "4", "10", "5", "0", "22.5", "100"};
  // The table takes ownership of each item passed to setItem, so nothing is deleted here.
  for (int r = 0; r < 8; ++r)
    cone->setItem(r, 1, new QTableWidgetItem(major[r]));
  responder.clear();
  panel.CheckForm(5);
  EXPECT_TRUE(gbStepParametersOK) << responder.promptTexts().join("|").toStdString();
}

// Goal 27 brings its own design kind, so CheckForm must not go by the design combo, in which
// nothing has been chosen.
TEST_F(PanelTest, TheMarssimDesignGoalUsesTheGridDesignKindAndDuringALoadNothingIsChecked) {
  kova::CurrentSession().Records().analysisTypes->setSelectedAnalysis(1);
  kova::CurrentSession().SetProjectKind(2);
  kova::CurrentSession().Selection()->setInterview(27);
  panel.SetupInterviewComboBox(2, 0, *kova::CurrentSession().Records().analysisTypes, false, 2, false,
                               kova::CurrentSession().Selection());
  EXPECT_EQ(panel.CurrentGoalId(), 27);
  EXPECT_EQ(panel.DesignKindCode(), 26);
  // With this option ticked and the box empty, a design that places a chosen number of samples
  // would be refused. Passing shows that kind 26 does not read the box.
  gcolStepForms->Item(16)->ctlAs<QAbstractButton>("optNumberOfNewSamples", 0)->setChecked(true);
  responder.clear();
  panel.CheckForm(13); // no number of new samples is asked for design 26
  EXPECT_TRUE(gbStepParametersOK);

  // The flag is set to false by hand, so a check that went through during the load and set it to
  // true would be noticed.
  gbStepParametersOK = false;
  gclsEventSuppression->setControlledLoadOfKOVAFile(true);
  panel.CheckForm(37);
  EXPECT_FALSE(gbStepParametersOK);
}

} // namespace

namespace {

// Needs no session state and therefore no fixture. The 13 rows are the name, the style, the
// comment heading and ten comment lines.
TEST(PolygonMetaDataTest, ShowsNameStyleAndTenCommentLinesInThirteenRows) {
  frmControlPanel panel;
  QTableWidget &grid = *panel.grdPointInformation;
  // The table starts larger than needed, so the sizes checked below show that it is cut down as
  // well as filled.
  grid.setRowCount(40);
  grid.setColumnCount(5);
  // Reads a cell without an item as empty text, so a cell that was never filled and one that was
  // blanked count as the same.
  auto text = [&](int r, int c) { return grid.item(r, c) ? grid.item(r, c)->text() : QString(); };
  panel.ShowPolygonMetaData("Pond <b>A</b>", 2, {"", "dug 1998", "", "lined"});
  EXPECT_EQ(grid.rowCount(), 13);
  EXPECT_EQ(grid.columnCount(), 2);
  EXPECT_EQ(text(0, 0), "Name");
  EXPECT_EQ(text(0, 1), "Pond <b>A</b>");
  EXPECT_EQ(text(1, 1), "Ellipse");
  EXPECT_EQ(text(2, 0), "Comments");
  EXPECT_EQ(text(3, 0), "1");
  EXPECT_EQ(text(3, 1), "dug 1998");
  EXPECT_EQ(text(5, 1), "lined");
  // The tenth line keeps its number although just three lines were given, so the row count does
  // not depend on the length of the comment.
  EXPECT_EQ(text(12, 0), "10");
  EXPECT_EQ(text(12, 1), "");
  // Style 7 has no name and gives an empty cell, which must also replace the "Ellipse" left by the
  // first call.
  panel.ShowPolygonMetaData("x", 7, {});
  EXPECT_EQ(text(1, 0), "Style");
  EXPECT_EQ(text(1, 1), "");
  EXPECT_EQ(text(0, 1), "x");
}

} // namespace

namespace {

// Covers the settings whose stored numbers differ from the option indexes, and the pooled entry,
// which must not show the search settings of a single contaminant even when they are passed in.
TEST_F(PanelTest, DecisionAndLisaSettingsRoundTripAndPooledEntriesShowNoSearchSettings) {
  kova::CurrentSession().Records().remedialDesign = std::make_shared<clsRemedialDesign>();
  auto first = kova::CurrentSession().Records().geospatialParameters->Item("1");
  first->setSearchRadiusAlongMajorAxis(75);
  first->setLISAModelChoice(3);
  kova::CurrentSession().Records().remedialDesign->setDecisionFrameworkScale(2);
  kova::CurrentSession().Records().remedialDesign->setDensity(-999);
  kova::CurrentSession().SetCurrentContaminant(1);
  panel.FillInTheForm(first.get());
  EXPECT_EQ(Box(26, "txtPostRemedial")->text(), "0"); // no backfill stored: shown as 0
  EXPECT_EQ(Box(26, "txtDensity")->text(), "");
  // The stored scale counts from 1 and the options from 0, so scale 2 is option 1, and choosing
  // option 0 further down is stored as scale 1. The LISA choice has no such shift: 3 is option 3.
  EXPECT_TRUE(gcolStepForms->Item(26)->ctlAs<QAbstractButton>("DecisionFrameworkOption", 1)->isChecked());
  EXPECT_TRUE(gcolStepForms->Item(30)->ctlAs<QAbstractButton>("optLISAChoice", 3)->isChecked());
  // The flag is static and marks a fill in progress. Left set, it would outlast this panel, so it
  // has to be cleared when the fill is done.
  EXPECT_FALSE(frmControlPanel::mbFillingInTheForm);

  Box(26, "txtPostRemedial")->setText("1.5");
  Box(26, "txtDensity")->setText("0.8");
  gcolStepForms->Item(26)->ctlAs<forms::FormsOptionButton>("DecisionFrameworkOption", 0)->SetValue(true);
  gcolStepForms->Item(30)->ctlAs<forms::FormsOptionButton>("optLISAChoice", 2)->SetValue(true);
  panel.HalfwayLoad();
  // The post remediation concentration is kept per contaminant, whereas the density and the scale
  // are read without a contaminant number.
  EXPECT_EQ(kova::CurrentSession().Records().remedialDesign->PostRemediationConcentration(1), 1.5);
  EXPECT_EQ(kova::CurrentSession().Records().remedialDesign->Density(), 0.8);
  EXPECT_EQ(kova::CurrentSession().Records().remedialDesign->DecisionFrameworkScale(), 1);
  EXPECT_EQ(first->LISAModelChoice(), 2);

  // The pooled entry of the medium (number above the contaminants) shows empty boxes.
  kova::CurrentSession().SetCurrentContaminant(3);
  // The same settings with a radius of 75 are passed again. The empty boxes are thus due to the
  // contaminant number 3, which is above the count of 2.
  panel.FillInTheForm(first.get());
  EXPECT_EQ(Box(13, "SearchParametersTextBox", 0)->text(), "");
  EXPECT_EQ(Box(13, "PowerTextBox")->text(), "");
  // The design was put into the session for this test alone, and the session lives on after it.
  kova::CurrentSession().Records().remedialDesign.reset();
}

} // namespace

namespace {

// The layers are arranged so that one of them triggers the question, and the thickness quoted in
// the prompt tells which one it was.
TEST_F(PanelTest, TwoDimensionalDataOverAThickLayerAsksOnceAndNoRefuses) {
  kova::CurrentSession().Records().layers = std::make_shared<colLayer>();
  auto layer = [](double zmin, double zmax, bool interpolate) {
    auto l = std::make_shared<clslayer>();
    l->setZMinimum(zmin);
    l->setZMaximum(zmax);
    l->setInterpolate(interpolate);
    return l;
  };
  // This layer has no thickness, so it raises no question. The next one is 7 thick but not
  // interpolated and is passed over, and the third, 5 thick, is the one asked about. The last is
  // 10 thick and would ask as well, but one question is enough.
  kova::CurrentSession().Records().layers->Add(layer(0, 0, true));
  kova::CurrentSession().Records().layers->Add(layer(0, 7, false));
  kova::CurrentSession().Records().layers->Add(layer(0, 5, true));
  kova::CurrentSession().Records().layers->Add(layer(5, 15, true));
  kova::CurrentSession().Records().geospatialParameters->Item("1")->setChosenInterpolationScheme(1);
  kova::CurrentSession().Records().siteBoundaries.reset();
  // The answer is queued before the call, because the prompt appears inside CheckForm and is
  // answered from this queue.
  responder.queueMessage(forms::vbNo);
  panel.CheckForm(8);
  EXPECT_FALSE(gbStepParametersOK);
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_TRUE(responder.promptTexts()[0].contains("you have a layer that has thickness 5 and depending"));
  // A question with Yes and No is needed here, since the analyst may go on in spite of the
  // thickness.
  EXPECT_EQ(responder.prompts()[0].buttons, forms::vbYesNo);

  responder.clear();
  responder.queueMessage(forms::vbYes);
  panel.CheckForm(8);
  EXPECT_TRUE(gbStepParametersOK);
  // After Yes the check goes on past the 10 thick layer without asking again.
  EXPECT_EQ(responder.promptTexts().size(), 1);

  // Three-dimensional data and pictures that do not interpolate ask nothing.
  responder.clear();
  kova::CurrentSession().Settings().dataAre3D = true;
  panel.CheckForm(8);
  // Set back before the second call, so content 1 is checked with two-dimensional data and stays
  // silent because of the picture, not because of the data. It also leaves the shared setting as
  // it was expected before.
  kova::CurrentSession().Settings().dataAre3D = false;
  panel.CheckForm(1);
  EXPECT_TRUE(responder.promptTexts().isEmpty());
  kova::CurrentSession().Records().layers.reset();
}

} // namespace

namespace {

// Goal 24 has no picture content. Under type 5 that leads to the MARSSIM analysis; under type 4
// neither path applies, so the analyst must get a message instead of a button that seems dead.
TEST_F(PanelTest, AGoalWithoutAPictureUnderTheAnalysisSaysSoInsteadOfDoingNothing) {
  kova::CurrentSession().Records().analysisTypes->setSelectedAnalysis(4);
  ChooseGoal(24);
  dispatcher.requestedContents.clear();
  responder.clear();
  panel.ShowResultsNow();
  EXPECT_TRUE(dispatcher.requestedContents.empty());
  // Rules out that the request was quietly passed to the analysis instead of being answered with
  // the message.
  EXPECT_EQ(riskLibrary.marssimAnalyses, 0);
  EXPECT_EQ(responder.promptTexts(),
            QStringList{"There is no picture for this goal under the current analysis."});
}

} // namespace

// The goal model and the labels can disagree: the model holds on to the last list it could build.
// The panel therefore has to judge by the goal it was given, not by the number of steps the model
// reports.
TEST_F(PanelTest, AGoalWithoutStepsOfItsOwnOffersNoneOfThePreviousGoalsSteps) {
  ChooseGoal(7);
  ASSERT_TRUE(StepForm::OwnVisible(panel.lblStep[1]));
  // Goal 26 has no step list for medium 4 under analysis type 4: the goal model keeps
  // goal 7's steps, which the panel must not offer for goal 26.
  panel.SetupInterviewSteps(1, 26, true, false, false, 4, 4, true, 3, 0, false);
  // All 20 labels are checked, not just the 12 that goal 7 had used.
  for (int i = 1; i <= 20; ++i)
    EXPECT_FALSE(StepForm::OwnVisible(panel.lblStep[i])) << i;
  // With no step to go to or to show, these buttons are disabled as well; otherwise they would
  // still act on the steps kept from goal 7.
  EXPECT_FALSE(panel.cmdShowMe->isEnabled());
  EXPECT_FALSE(panel.cmdNext->isEnabled());

  // A goal with its own list brings the steps and the buttons back.
  panel.SetupInterviewSteps(1, 7, true, false, false, 2, 1, false, 3, 0, false);
  // Hiding must not be final: the next goal that has a list of its own makes the labels visible
  // and the button usable again.
  EXPECT_TRUE(StepForm::OwnVisible(panel.lblStep[1]));
  EXPECT_TRUE(panel.cmdShowMe->isEnabled());
}
