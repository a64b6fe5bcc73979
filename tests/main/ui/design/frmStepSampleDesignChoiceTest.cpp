// The sampling step's design list: filling it for the project, choosing a design (with
// and without a project loading), descriptions, help topics and the number-of-samples
// options.
#include <QComboBox>
#include <QLabel>

#include <gtest/gtest.h>

#include "main/core/Session.h"
#include "main/core/clsCanvasEvents.h"
#include "main/core/clsSampleDesignParameters.h"
#include "main/core/modGlobalVariables.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/StepForms.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/FormsOptionButton.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/main/ui/design/SampleDesignStepFixture.h"

using namespace modGlobalVariables;

namespace {

// The form is built after the base class's members, so the fake windows are already in use when
// its constructor runs and outlive it. The global objects come later, in SetUp, and are released
// in TearDown while the form still exists.
class SampleDesignChoiceTest : public SampleDesignStepFixture {
protected:
  forms::FormsComboBox &List() { return *form.ctlAs<forms::FormsComboBox>("cmbSampleDesigns"); }
  QString Description() { return form.ctlAs<QLabel>("lblSampleDesignDescription")->text(); }
  long Help(const char *control) { return forms::HelpViewer::HelpContextID(form.ctl(control)); }
  // The list of a site without data.
  void FillForASite() {
    // The call fills two things side by side: the list on the form and the global array that turns
    // a list position into a design code.
    form.PopulateSampleDesignComboBox(false, galDesignTypeOfComboIndex, 2, false, 0, false, 0);
  }

  frmStepSampleDesign form;
};

TEST_F(SampleDesignChoiceTest, TheListOfASiteHoldsItsDesignsAndChoosesTheFirst) {
  FillForASite();
  QStringList names;
  for (int i = 0; i < List().ListCount(); ++i)
    names << List().List(i);
  EXPECT_EQ(names, (QStringList{
                       "Judgmental", "Simple Random", "Simple Grid", "Simple Unaligned Grid", "Standard Grid",
                       "Standard Unaligned Grid", "Hot Spot: Minimize Sample Size By Cost",
                       "Hot Spot: Minimize Sample Size By Hot Spot Definition", "Hot Spot: Unknown Hot Spot",
                       "Hot Spot: Calculate Probability", "3D Hot Spot Search"}));
  // The codes do not follow the list's order, so a position has to go through this array: position
  // 2, "Simple Grid", is code 19, while position 3 is code 8.
  EXPECT_EQ(galDesignTypeOfComboIndex, (std::vector<long>{6, 7, 19, 8, 29, 30, 10, 18, 11, 12, 13}));
  EXPECT_EQ(List().ListIndex(), 0);
  // Filling alone already makes a choice: position 0 gives code 6, with its description and help
  // topic.
  EXPECT_EQ(form.mlSamplingChoice, 6);
  EXPECT_EQ(Description(), "User places samples where they wish by clicking on the map.");
  EXPECT_EQ(Help("cmbJudgementalDesign"), 6513);
  EXPECT_TRUE(responder.records().empty());
}

TEST_F(SampleDesignChoiceTest, ChoosingADesignFollowsItEverywhere) {
  FillForASite();
  // Whatever the filling recorded is dropped, so the comparison below sees the calls of the one
  // choice.
  windows.calls.clear();
  List().SetListIndex(2);
  EXPECT_EQ(form.mlSamplingChoice, 19);
  EXPECT_EQ(List().toolTip(), "Simple Grid");
  EXPECT_EQ(Description(), "Places samples in a rectangular or triangular grid.");
  EXPECT_EQ(windows.calls,
            (std::vector<std::string>{"interpolation", "steps", "display 19", "options 19 idle"}));
  EXPECT_EQ(Help("cmbSampleDesigns"), 6515);
  // The form carries the topic as well as its controls, so help follows the design wherever the
  // focus is.
  EXPECT_EQ(forms::HelpViewer::HelpContextID(&form), 6515);
  EXPECT_TRUE(form.ctlAs<forms::FormsOptionButton>("optGridSpec", 1)->isChecked());
}

TEST_F(SampleDesignChoiceTest, AGridGivenBySizeStaysBySizeWhenAnotherDesignIsChosen) {
  FillForASite();
  // Option 0 has to be set before the design is chosen; without it the same choice ends with
  // option 1, as the test above shows.
  form.ctlAs<forms::FormsOptionButton>("optGridSpec", 0)->SetValue(true);
  List().SetListIndex(2);
  EXPECT_TRUE(form.ctlAs<forms::FormsOptionButton>("optGridSpec", 0)->isChecked());
  EXPECT_FALSE(form.ctlAs<forms::FormsOptionButton>("optGridSpec", 1)->isChecked());
}

TEST_F(SampleDesignChoiceTest, ADesignChosenDuringACanvasEventLeavesTheOptionsAlone) {
  FillForASite();
  windows.calls.clear();
  gclsCanvasEvents->setAddingJudgmentalPoints(true);
  List().SetListIndex(1);
  // Position 1 is code 7. The flag set above turns the last word from "idle" to "busy", which
  // tells the receiver that a canvas event is under way.
  EXPECT_EQ(windows.calls.back(), "options 7 busy");
}

TEST_F(SampleDesignChoiceTest, WhileAProjectLoadsOnlyTheFirstChoiceIsTaken) {
  // The flag goes up before the filling, so the filling's own first choice happens under it too.
  // The fixture lowers it again after the test.
  modGlobalizedRoutines::gbProjectIsLoading = true;
  FillForASite();
  EXPECT_EQ(form.mlSamplingChoice, 6);
  EXPECT_EQ(Description(), "User places samples where they wish by clicking on the map.");
  List().SetListIndex(1);
  EXPECT_EQ(form.mlSamplingChoice, 6);
  // The tooltip follows the list even now, while the code, the description and the help topic stay
  // with the first design.
  EXPECT_EQ(List().toolTip(), "Simple Random");
  EXPECT_EQ(Description(), "User places samples where they wish by clicking on the map.");
  EXPECT_EQ(Help("cmbSampleDesigns"), 6513);
  EXPECT_TRUE(windows.calls.empty());
}

TEST_F(SampleDesignChoiceTest, CodesWithoutADescriptionKeepTheTextAndTopicZeroClearsTheHelp) {
  // Code 5 sets the text that must still stand after each of the codes 14 to 17.
  form.SetSampleDesignDescription(5);
  for (long code : {14L, 15L, 16L, 17L}) {
    form.SetSampleDesignDescription(code);
    EXPECT_EQ(Description(), "Locates samples in largest spatial gaps.") << code;
  }
  for (long code : {4L, 16L, 24L, 25L}) {
    // Code 6 puts a topic other than zero in place first, so each zero below comes from the code
    // under test and not from the round before.
    form.SetHelpContextIdBasedOnSampleDesign(6);
    form.SetHelpContextIdBasedOnSampleDesign(code);
    EXPECT_EQ(Help("txtNumberOfNewSamples"), 0) << code;
    EXPECT_EQ(forms::HelpViewer::HelpContextID(&form), 0) << code;
  }
}

TEST_F(SampleDesignChoiceTest, TheNumberOfSamplesOptionShowsTheStepAgainUnlessAProjectLoads) {
  FillForASite();
  List().SetListIndex(1);
  windows.calls.clear();
  form.ctlAs<forms::FormsOptionButton>("optNumberOfNewSamples", 2)->SetValue(true);
  EXPECT_EQ(form.mlMethodForChoosingNumberOfSamples, 2);
  // The step is shown again for the design already chosen, position 1 with code 7; the option
  // changes the method and not the design.
  EXPECT_EQ(windows.calls, (std::vector<std::string>{"display 7"}));

  modGlobalizedRoutines::gbProjectIsLoading = true;
  windows.calls.clear();
  form.ctlAs<forms::FormsOptionButton>("optNumberOfNewSamples", 1)->SetValue(true);
  // The method is still taken over during loading; just the showing of the step is held back.
  EXPECT_EQ(form.mlMethodForChoosingNumberOfSamples, 1);
  EXPECT_TRUE(windows.calls.empty());
}

TEST_F(SampleDesignChoiceTest, SetUpShowsTheStoredGridStyle) {
  auto *styles = form.ctlAs<QComboBox>("cmbSimpleGridStyle");
  for (const auto &[style, shown] : std::vector<std::pair<long, QString>>{
           {2, "Triangular"}, {1, "Square"}, {0, "Square"}, {-3, "Square"}}) {
    kova::CurrentSession().Records().sampleDesignParameters->setSimpleGridStyle(style);
    form.SetUpForm();
    // SetUpForm runs four times on one form, so a count of 2 also shows that the styles are filled
    // anew and not added to the earlier ones.
    EXPECT_EQ(styles->count(), 2) << style;
    // Style 2 alone shows "Triangular"; 1, 0 and even -3 fall back to "Square".
    EXPECT_EQ(styles->currentText(), shown) << style;
  }
}

} // namespace
