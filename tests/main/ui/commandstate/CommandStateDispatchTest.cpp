/*
 * Checks what the main window does with the kind of project before any rule runs: which rule set
 * it takes, when it leaves the controls alone, and what it does around the rules. The tests set
 * the project kind in the session, ask the window for a refresh and compare the controls' own
 * state afterwards. They share the one default main window and the program's globals, so SetUp
 * gives each test the same project and TearDown goes back to no project.
 */
#include <QAction>
#include <algorithm>
#include <gtest/gtest.h>

#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsMediaData.h"
#include "main/core/modGlobalVariables.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/StepForm.h"
#include "main/ui/StepFormCreation.h"
#include "main/ui/WindowState.h"
#include "main/ui/colStepForms.h"
#include "main/ui/commandstate/MainWindowRules.h"
#include "main/ui/mainwindow/MainFormTargets.h"
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/main/plot/PictureContentTestsFake.h"
#include "tests/main/ui/CommandStateRunCount.h"
#include "tests/main/ui/commandstate/MainWindowStateKeeper.h"

using namespace modGlobalVariables;
using commandstate::Property;

namespace {

class CommandStateDispatchTest : public ::testing::Test {
protected:
  void SetUp() override {
    frame = &frmTheMainForm::DefaultInstance();
    // Both windows are asked for before the globals are made anew, so that loading them cannot
    // disturb the state set below.
    frame->ControlPanel();
    frame->Map();
    keeper = std::make_unique<MainWindowStateKeeper>(*frame);
    CreateGlobalObjects();
    kova::CurrentSession().SetProjectFileName("/data/site.kvd");
    glPictureContent = 1;
    gbNullPictureShown = false;
    kova::CurrentSession().Records().mediaData->setMediaId(2);
    kova::CurrentSession().Records().analysisTypes->setSelectedAnalysis(1);
  }
  // Kind 0 with an empty file name is the state of no project; the keeper goes last, once the
  // session is back there.
  void TearDown() override {
    CreateGlobalObjects();
    kova::CurrentSession().SetProjectKind(0);
    kova::CurrentSession().SetProjectFileName("");
    keeper.reset();
  }
  // Rules may enable such a command, yet it ends disabled, so a comparison of rule results has to
  // leave it out.
  bool NotAvailableYet(const QString &name) const {
    const auto &names = frame->CommandsNotAvailableYet();
    return std::find(names.begin(), names.end(), name) != names.end();
  }
  // The own Enabled and Visible of every control the rules name, but the commands that
  // stay disabled whatever the rules say.
  std::map<QString, std::pair<bool, bool>> States() {
    // Own settings are compared because the effective ones also change with a parent. Where a name
    // stands for more than one control, the pair of the last one is kept.
    commandstate::MainFormTargets targets(*frame);
    std::map<QString, std::pair<bool, bool>> states;
    for (const QString &name : commandstate::MainWindowRuleControls())
      if (!NotAvailableYet(name))
        for (const auto &control : targets.Controls(name))
          states[name] = {*control.Own(Property::Enabled), *control.Own(Property::Visible)};
    return states;
  }

  frmTheMainForm *frame = nullptr;
  PictureContentTestsFake pictureContents;
  std::unique_ptr<MainWindowStateKeeper> keeper;
};

} // namespace

TEST_F(CommandStateDispatchTest, AnUnknownKindOfProjectChangesNothing) {
  // A run for kind 1 comes first so that the window holds a complete, known state before some of
  // it is changed by hand.
  kova::CurrentSession().SetProjectKind(1);
  frame->ControlMenuAndToolBarPropertiesOfMainForm();
  // Odd states that no run of the rules for this state would give.
  for (const char *name : {"CopyTool", "FileMenu", "GraphicsMenu"})
    frame->MenuItem(name) ? frame->MenuItem(name)->setEnabled(false)
                          : frame->TheMainToolBar->Button(name)->setEnabled(false);
  frame->MenuItem("mnuSetup")->setVisible(false);
  // Taken after the changes by hand: if kind 3 ran any rule set, at least one of the odd states
  // would be put right and the maps would differ.
  const auto before = States();
  kova::CurrentSession().SetProjectKind(3);
  frame->ControlMenuAndToolBarPropertiesOfMainForm();
  EXPECT_EQ(States(), before);
}

TEST_F(CommandStateDispatchTest, KindZeroWithAProjectPathRunsTheFullStandardRules) {
  kova::CurrentSession().SetProjectKind(0);
  // Switched off by hand, so only the run can have switched it on again.
  frame->TheMainToolBar->Button("CopyTool")->setEnabled(false);
  frame->ControlMenuAndToolBarPropertiesOfMainForm();
  EXPECT_TRUE(frame->TheMainToolBar->Button("CopyTool")->isEnabled());
  EXPECT_TRUE(frame->MenuItem("mnuSetup")->isVisible());
}

TEST_F(CommandStateDispatchTest, ASiteWithoutDataTakesTheEmptyFileRules) {
  kova::CurrentSession().SetProjectKind(2);
  frame->ControlMenuAndToolBarPropertiesOfMainForm();
  // The standard rules show both items for a project with data, so finding them hidden tells that
  // the other rule set was taken.
  EXPECT_FALSE(frame->MenuItem("mnuSetup")->isVisible());
  EXPECT_FALSE(frame->MenuItem("SeparatorBar11")->isVisible());
}

TEST_F(CommandStateDispatchTest, CommandsNotAvailableYetStayDisabledAfterTheRules) {
  kova::CurrentSession().SetProjectKind(1);
  frame->ControlMenuAndToolBarPropertiesOfMainForm();
  for (const QString &name : frame->CommandsNotAvailableYet()) {
    // A name on the list may belong to a menu item or to a toolbar button; the menu is asked
    // first.
    QAction *command = frame->MenuItem(name) ? frame->MenuItem(name) : frame->TheMainToolBar->Button(name);
    EXPECT_FALSE(command->isEnabled()) << name.toStdString();
  }
}

TEST_F(CommandStateDispatchTest, EveryRunIsAnnounced) {
  CommandStateRunCount runs(*frame);
  // Kind 3 changes no control but is still announced, hence four announcements for four calls.
  for (long kind : {0L, 1L, 2L, 3L}) {
    kova::CurrentSession().SetProjectKind(kind);
    frame->ControlMenuAndToolBarPropertiesOfMainForm();
  }
  EXPECT_EQ(runs.count(), 4);
}

// The step forms' rules run on every refresh; a setting they cannot make is told once per
// refresh, in one message naming it, and a refresh over whole forms tells nothing.
TEST_F(CommandStateDispatchTest, AStepFormSettingThatFailsIsToldOnceInTheRefresh) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scoped{responder};
  const auto keepForms = gcolStepForms;
  // A new set of forms is used because the test destroys two of their controls.
  gcolStepForms = CreateRegisteredStepForms();
  kova::CurrentSession().SetProjectKind(1);
  frame->ControlMenuAndToolBarPropertiesOfMainForm();
  // The refresh over whole forms must be silent; the single message counted further down then
  // comes from the second refresh alone.
  EXPECT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("|").toStdString();

  // Two settings of step 11 now fail for two different controls, and both must be named in the
  // same message.
  delete gcolStepForms->Item(11)->ctl("cmbDirection");
  delete gcolStepForms->Item(11)->ctl("cmbCutoff");
  frame->ControlMenuAndToolBarPropertiesOfMainForm();
  const QStringList told = responder.promptTexts();
  ASSERT_EQ(told.size(), 1);
  EXPECT_TRUE(told[0].contains("step 11, TypeOfVariogramFrame: No control cmbCutoff"))
      << told[0].toStdString();
  EXPECT_TRUE(told[0].contains("step 11, lblExperimentalVariogram: No control cmbDirection"))
      << told[0].toStdString();
  gcolStepForms = keepForms;
}
