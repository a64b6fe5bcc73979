/*
 * Tests the panels around the 3D control by triggering their buttons and boxes and then reading
 * the log of calls kept by a fake host. The first showing gets the closest look: it dresses the
 * buttons and tabs, then prepares the control in a fixed order with painting held off. Other tests
 * cover the questions asked before a reset, the options button and the hiding of frames. Because
 * the log keeps growing, a test clears it before the step whose calls it compares as a whole.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QTabBar>
#include <algorithm>

#include "platform/forms/FormsCheckBox.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/viewer3d/control/panels/PanelHostTestSupport.h"
#include "viewer3d/control/panels/Oxel3DPanels.h"
#include "viewer3d/control/panels/TheToolbar.h"
#include "viewer3d/control/panels/frameBasicControls.h"
#include "viewer3d/control/panels/frameIsoSurface.h"
#include "viewer3d/control/panels/frameLighting.h"
#include "viewer3d/view/CView3D.h"

using namespace oxel;

namespace {

// The panels are declared last because they are built from the host and the control, and so they
// are destroyed before either of them.
class PanelsTest : public ::testing::Test {
protected:
  PanelsTest() : scope(responder), panels(host, control) {}
  TheToolbar &toolbar() { return panels.toolbar(); }
  void click(const char *key) { toolbar().Button(key)->trigger(); }
  // Searching backwards from position 0 can match only at the start, so this drops the entries
  // beginning with a trace prefix and keeps the order of the rest.
  std::vector<std::string> withoutTrace() const {
    std::vector<std::string> calls;
    std::copy_if(
        host.calls.begin(), host.calls.end(), std::back_inserter(calls),
        [](const std::string &call) { return call.rfind("enter:", 0) != 0 && call.rfind("leave:", 0) != 0; });
    return calls;
  }

  forms::ScriptedResponder responder;
  forms::ScopedResponder scope;
  FakePanelHost host;
  QWidget control;
  Oxel3DPanels panels;
};

// --- tool bar

TEST_F(PanelsTest, ToolBarButtonsCallTheirActions) {
  panels.showTheFormAsIfForFirstTime();
  struct Case {
    const char *key;
    const char *call;
  } cases[] = {{"Print", "print"}, {"Copy", "copy"}, {"Save", "save"}, {"Redraw", "redrawAll"}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.key);
    // Cleared for each button, so the comparison also proves that a click makes one call and no
    // other.
    host.calls.clear();
    click(c.key);
    EXPECT_EQ(host.calls, std::vector<std::string>{c.call});
  }
}

TEST_F(PanelsTest, TheDefaultViewIsAskedForAndNoChangesNothing) {
  // The answer must be queued before the click, since the question is asked while the action runs.
  responder.queueMessage(forms::vbNo);
  click("DefaultView");
  EXPECT_TRUE(host.calls.empty());
  ASSERT_EQ(responder.prompts().size(), 1u);
  const forms::PromptRequest asked = responder.prompts()[0];
  EXPECT_EQ(asked.text, "Update view to the default (this will remove any of your current view settings)");
  EXPECT_EQ(asked.title, "Update View to Default");
  EXPECT_EQ(asked.buttons, forms::vbYesNo);
  EXPECT_EQ(asked.defaultButton, forms::vbDefaultButton2);
  responder.queueMessage(forms::vbYes);
  click("DefaultView");
  // The fake logs "defaultView" only when the argument is false; true would be logged as
  // "defaultViewWithRange".
  EXPECT_EQ(host.calls, std::vector<std::string>{"defaultView"});
}

TEST_F(PanelsTest, TheOptionsButtonShowsThenHidesTheDialogAndFollowsItsClose) {
  panels.showTheFormAsIfForFirstTime();
  host.calls.clear();
  click("MoreOptions");
  EXPECT_EQ(toolbar().Button("MoreOptions")->toolTip(), "Hide Advanced Options");
  // Picture 7 goes with an open dialog and 8 with a closed one; the tool tip changes along with
  // it.
  EXPECT_EQ(toolbar().buttonImage("MoreOptions"), 7);
  click("MoreOptions");
  EXPECT_EQ(toolbar().Button("MoreOptions")->toolTip(), "Show Advanced Options");
  EXPECT_EQ(toolbar().buttonImage("MoreOptions"), 8);
  EXPECT_EQ(host.calls, (std::vector<std::string>{"showOptions", "hideOptions"}));
  click("MoreOptions");
  panels.showOrHideOptionsForm(false); // the dialog's own close box
  EXPECT_EQ(toolbar().Button("MoreOptions")->toolTip(), "Show Advanced Options");
  EXPECT_EQ(toolbar().buttonImage("MoreOptions"), 8);
}

// Tool tips and status tips exist from construction. Pictures and the other two lighting tabs
// arrive only with the first showing, so a picture number of 0 means none yet.
TEST_F(PanelsTest, ButtonsShowNoPictureBeforeTheFirstShowing) {
  for (const char *key : {"Print", "Copy", "Save", "DefaultView", "MoreOptions", "Redraw"})
    EXPECT_EQ(toolbar().buttonImage(key), 0) << key;
  EXPECT_EQ(toolbar().Button("Save")->toolTip(), "Save currentimage to file");
  EXPECT_EQ(toolbar().Button("Save")->statusTip(), "Save current image to file (JPEG format)");
  EXPECT_EQ(panels.lightingFrame().tabstripLighting()->count(), 1);
}

// --- the first showing

TEST_F(PanelsTest, TheFirstShowingDressesTheButtonsAndTabs) {
  panels.showTheFormAsIfForFirstTime();
  struct Case {
    const char *key;
    int image;
    const char *toolTip;
  } cases[] = {{"Print", 5, "Print Current Image"},         {"Copy", 4, "Copy current image to clipboard"},
               {"Save", 1, "Save currentimage to file"},    {"DefaultView", 6, "Reset view to the default"},
               {"MoreOptions", 8, "Show Advanced Options"}, {"Redraw", 2, "Redraw Image"}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(toolbar().buttonImage(c.key), c.image);
    EXPECT_EQ(toolbar().Button(c.key)->toolTip(), c.toolTip);
    EXPECT_FALSE(toolbar().Button(c.key)->icon().isNull());
  }
  QTabBar *tabs = panels.lightingFrame().tabstripLighting();
  ASSERT_EQ(tabs->count(), 3);
  EXPECT_EQ(tabs->currentIndex(), 0);
  // Tab frames are counted from 1 and the tab bar from 0, so frame 1 belongs to the current tab 0.
  EXPECT_TRUE(panels.lightingFrame().tabFrame(1)->isVisibleTo(&panels.lightingFrame()));
  EXPECT_FALSE(panels.lightingFrame().tabFrame(2)->isVisibleTo(&panels.lightingFrame()));
}

TEST_F(PanelsTest, TheFirstShowingRunsItsStepsInOrderWithPaintingHeldOffUntilTheLayout) {
  // Both switches start opposite to what the showing should leave, so the checks below cannot pass
  // on untouched values.
  host.view->setbDrawIsoSurface(true);
  host.view->setbDrawCubesWhenMoving(false);
  panels.showTheFormAsIfForFirstTime();
  // "quiet" means the background was set without a repaint, and the factor has six decimals
  // because the fake formats it with std::to_string.
  const std::vector<std::string> expected = {
      "titles",  "prepareBoxes",         "background:0:quiet",        "useLighting", "resolutionLabel",
      "arrange", "text3DScale:0.500000", "RefreshMainPictureandView", "Refresh"};
  std::vector<std::string> calls = withoutTrace();
  // Loading the panel switches the mode to the blocks the showing asked for, painting
  // held off; whatever it paints comes before the layout.
  calls.erase(std::remove_if(
                  calls.begin(), calls.end(),
                  [](const std::string &c) { return c == "paint" || c == "redrawNeeded" || c == "focus"; }),
              calls.end());
  EXPECT_EQ(calls, expected);
  // The fake noted the switch at each paint, so one paint with the switch off would fail here even
  // though the switch is off again at the end.
  for (bool suspended : host.suspendedAtPaint)
    EXPECT_TRUE(suspended);
  EXPECT_FALSE(host.suspendPainting);
  EXPECT_FALSE(host.view->bDrawIsoSurface()) << "a new view shows the blocks";
  EXPECT_TRUE(host.view->bDrawCubesWhenMoving());
  EXPECT_TRUE(panels.bShownFirstTime());
  EXPECT_TRUE(panels.bHasBeenShown());
  // Every trace entry is closed, the routine's own line last.
  EXPECT_EQ(host.calls.front(), "enter:show the form as if first time...");
  EXPECT_EQ(host.calls.back(), "leave:show the form as if first time...");
  // Equal numbers of enter and leave entries show that no step left its trace open.
  EXPECT_EQ(
      std::count_if(host.calls.begin(), host.calls.end(), [](auto &c) { return c.rfind("enter:", 0) == 0; }),
      std::count_if(host.calls.begin(), host.calls.end(), [](auto &c) { return c.rfind("leave:", 0) == 0; }));
}

TEST_F(PanelsTest, TheFirstShowingRunsAgainOnlyUntilAGridWasSetUp) {
  panels.showTheFormAsIfForFirstTime();
  host.calls.clear();
  panels.showTheFormAsIfForFirstTime(); // shown again before any grid
  EXPECT_EQ(host.count("titles"), 1);
  // Running the steps a second time must not add the tabs again: there are still three, not five.
  ASSERT_EQ(panels.lightingFrame().tabstripLighting()->count(), 3);
  EXPECT_EQ(toolbar().buttonImage("Redraw"), 2);
  // The deciding switch is whether a grid was set up, not whether the form was shown before. Once
  // it is on, the routine returns without even a trace entry.
  host.setupGridCalled = true;
  host.calls.clear();
  panels.showTheFormAsIfForFirstTime();
  EXPECT_TRUE(host.calls.empty());
}

TEST_F(PanelsTest, DeveloperBoxesAreShownOnlyInTheDevelopmentEnvironment) {
  for (bool ide : {false, true}) {
    SCOPED_TRACE(ide);
    // Each pass builds its own host, control and panels, with the environment set before the
    // panels exist, so nothing carries over from the first pass.
    FakePanelHost own;
    own.runningInIDE = ide;
    QWidget ownControl;
    Oxel3DPanels ownPanels(own, ownControl);
    ownPanels.showTheFormAsIfForFirstTime();
    // The control itself is never shown, so isVisible would be false in both passes; isVisibleTo
    // asks whether the box would appear if the control were.
    EXPECT_EQ(ownPanels.basicControls().chkbox(5)->isVisibleTo(&ownControl), ide);
    EXPECT_EQ(ownPanels.basicControls().chkbox(7)->isVisibleTo(&ownControl), ide);
  }
}

// --- hiding the frames

TEST_F(PanelsTest, TheHideBoxesHideTheFramesAndLayTheControlOutAgain) {
  // Unchecking first makes the next line a real change, whatever value the box started with.
  panels.hideBoxes().chkHideLightingOptions()->SetValue(forms::vbUnchecked);
  panels.hideBoxes().chkHideLightingOptions()->SetValue(forms::vbChecked);
  EXPECT_FALSE(panels.bLightingFrameShown());
  host.calls.clear();
  panels.hideBoxes().chkHideLightingOptions()->SetValue(forms::vbUnchecked);
  EXPECT_TRUE(panels.bLightingFrameShown());
  // The layout comes before the paint, so the picture is drawn for the space the frames leave.
  EXPECT_EQ(host.calls, (std::vector<std::string>{"arrange", "redrawNeeded", "paint"}));
  host.calls.clear();
  panels.hideBoxes().chkHideBasicOptions()->SetValue(forms::vbChecked);
  EXPECT_FALSE(panels.basicControls().isVisibleTo(&control));
  EXPECT_EQ(host.calls, (std::vector<std::string>{"arrange", "redrawNeeded", "paint"}));
  // The frame can also be brought back by a direct call, without touching its box.
  panels.hideBasicOptions(false);
  EXPECT_TRUE(panels.basicControls().isVisibleTo(&control));
  EXPECT_EQ(panels.hideBoxes().chkHideLightingOptions()->toolTip(), "Hide lighting options frame");
}

} // namespace
