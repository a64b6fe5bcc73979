/*
 * Sets the main window and its child windows to what a project leaves behind, resets them, and
 * checks that they look as they do with no project open. The reset is reached by calling
 * ResetWindows directly or by running the CloseMenu command on the frame. The tests share the one
 * default instance of the main form, so whatever one of them leaves there is still there for the
 * next. For that reason a test first puts in place the state whose removal it goes on to check.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>

#include "main/core/DefaultLegends.h"
#include "main/core/Session.h"
#include "main/core/colLegends.h"
#include "main/core/modGlobalVariables.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/ui/WindowState.h"
#include "main/ui/colStepForms.h"
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "main/ui/plot/frmLegendManager.h"
#include "main/ui/plot/frmMap.h"
#include "platform/forms/FormsComboBox.h"

namespace {
// The easting block size box of the grid step form, holding the text.
QLineEdit *GridStepBoxHolding(const QString &text) {
  // The form or the box may be missing. The result is then null, so callers assert on it before
  // they read the box.
  StepForm *grid = modGlobalVariables::gcolStepForms->Item("12");
  QLineEdit *box = grid ? grid->ctlAs<QLineEdit>("txtSizeEasting") : nullptr;
  if (box)
    box->setText(text);
  return box;
}
} // namespace

TEST(ResetWindows, BringsTheWindowsBackToTheirLookWithoutAProject) {
  auto &frame = frmTheMainForm::DefaultInstance();
  // No project may be open in the session, since the captions and menus expected below are those
  // of a program without one.
  modMiscellaneousCode::ResetSession();
  frmMap &map = frame.Map();
  frame.setWindowTitle("KOVA (/p/site.kvd)");
  frame.mnuHumanHealthRisk->setVisible(true);
  frame.mnuCustom->setVisible(true);
  frame.CopyPolygonMenu->setEnabled(true);
  frame.mnuViewMorvel->setChecked(true);
  frame.StatusBar1Panels[1]->setText("Ready");
  map.setWindowTitle("Lead Concentration");
  map.Label1->show();
  map.lblGeneralMessage[1]->show();
  map.lblErrorScreenHyperlink->show();
  map.cmdDoneWithJudgmental->show();
  // Loads the points with index 1 to 3 beside the template. Without them the count of 1 expected
  // after the reset would prove nothing.
  for (int i = 1; i <= 3; ++i)
    map.JudgementalSamplePoint.Load(i);
  frame.ControlPanel().cmdNext->show();
  // QLineEdit::setText clears the modified flag and insert sets it. The box therefore holds "305"
  // and counts as edited when the reset comes, which gives the isModified check below something to
  // detect.
  QLineEdit *box = GridStepBoxHolding("30");
  if (box)
    box->insert("5"); // typed, as the analyst types
  ASSERT_NE(box, nullptr);

  modGlobalVariables::ResetWindows();

  EXPECT_EQ(frame.windowTitle(), "KOVA");
  // For a menu action isVisible is the action's own flag, so it can be read although the frame
  // need not be on screen.
  EXPECT_FALSE(frame.mnuHumanHealthRisk->isVisible());
  EXPECT_FALSE(frame.mnuCustom->isVisible());
  EXPECT_FALSE(frame.CopyPolygonMenu->isEnabled());
  EXPECT_FALSE(frame.PastePolygonMenu->isEnabled());
  EXPECT_FALSE(frame.mnuViewMorvel->isChecked());
  EXPECT_EQ(frame.StatusBar1Panels[1]->text(), "");
  EXPECT_EQ(map.windowTitle(), "Plot") << "its own caption without a picture";
  ASSERT_TRUE(frame.MdiFrameOf(&map));
  EXPECT_EQ(frame.MdiFrameOf(&map)->windowTitle(), "Plot");
  // isHidden reads the widget's own flag. isVisible would also be false when only the window
  // around the widget is hidden, and the check would then pass without any reset.
  EXPECT_TRUE(map.Label1->isHidden());
  EXPECT_TRUE(map.lblGeneralMessage[1]->isHidden());
  EXPECT_TRUE(map.lblErrorScreenHyperlink->isHidden());
  EXPECT_TRUE(map.cmdDoneWithJudgmental->isHidden());
  EXPECT_EQ(map.JudgementalSamplePoint.Count(), 1) << "only the template point stays";
  EXPECT_TRUE(frame.ControlPanel().cmdNext->isHidden());
  EXPECT_EQ(box->text(), "") << "text boxes of the step forms are cleared";
  EXPECT_FALSE(box->isModified()) << "an emptied box is not what the analyst typed";
  EXPECT_TRUE(modGlobalVariables::galInterviewIdOfComboIndex.empty());
  EXPECT_EQ(modGlobalVariables::gfrmEditHTMLReport, nullptr);

  // A second reset without a project changes nothing further.
  modGlobalVariables::ResetWindows();
  EXPECT_EQ(frame.windowTitle(), "KOVA");
}

// After Close nothing of the last picture stays: the canvas is blank and the colour legend
// box is hidden.
TEST(ResetWindows, TheLastPictureDoesNotStay) {
  auto &frame = frmTheMainForm::DefaultInstance();
  frmMap &map = frame.Map();
  PlotCanvas &canvas = *map.GraphicsPictureBox;
  canvas.resize(200, 100);
  canvas.Scale(0, 100, 200, 0);
  // The filled box runs from (20, 20) to (180, 80), so the point (100, 50) read below lies in its
  // middle.
  canvas.Line(20, 20, 180, 80, 0x0000FF, forms::Canvas::BoxStyle::BoxFilled);
  map.pbxColorLegend->show();
  // Shows that the picture really was drawn. Otherwise a canvas that was blank all along would
  // pass the check after the reset.
  ASSERT_EQ(canvas.Point(100, 50), 0x0000FF);

  modGlobalVariables::ResetWindows();

  EXPECT_EQ(canvas.Point(100, 50), 0xFFFFFF);
  EXPECT_TRUE(map.pbxColorLegend->isHidden());
}

// The 3D viewer's option panels belong to the viewer: the reset tears the viewer down and
// hides it but leaves its own controls showing what its view holds, so that the next 3D
// picture of a large grid does not take the blocks option for a new choice and warn about it.
TEST(ResetWindows, TheViewersOwnControlsKeepWhatTheyShow) {
  auto &frame = frmTheMainForm::DefaultInstance();
  frmMap &map = frame.Map();
  ASSERT_NE(map.Oxel3D1, nullptr);
  // The controls are found by object name, and findChild gives null for a name it does not know,
  // hence the assertions before they are used.
  auto *blocks = map.Oxel3D1->findChild<QRadioButton *>("optBlocks");
  auto *zScale = map.Oxel3D1->findChild<QLineEdit *>("txtZScale");
  ASSERT_NE(blocks, nullptr);
  ASSERT_NE(zScale, nullptr);
  blocks->setChecked(true);
  zScale->setText("10");
  // A step form box is filled in the same run, so one reset has to clear this box and still leave
  // the viewer's "10" alone.
  QLineEdit *box = GridStepBoxHolding("30");
  ASSERT_NE(box, nullptr);

  modGlobalVariables::ResetWindows();

  EXPECT_TRUE(map.Oxel3D1->isHidden());
  EXPECT_TRUE(blocks->isChecked());
  EXPECT_EQ(zScale->text(), "10");
  EXPECT_EQ(box->text(), "") << "the windows' own text boxes are cleared";
}

namespace {

bool LegendManagerIsShown(frmTheMainForm &frame) {
  // isVisible on a subwindow is true only while the windows around it are shown too, so the frame
  // must be on screen for this to find the manager.
  for (QMdiSubWindow *sub : frame.mdiArea->subWindowList())
    if (qobject_cast<frmLegendManager *>(sub->widget()) && sub->isVisible())
      return true;
  return false;
}

} // namespace

TEST(ResetWindows, ClosingUnloadsTheLegendManagerSoOneChoiceOfItsItemShowsItAgain) {
  auto &frame = frmTheMainForm::DefaultInstance();
  modMiscellaneousCode::ResetSession();
  modGeneral::CreateDefaultLegends(kova::CurrentSession().Settings().legendKeys,
                                   kova::CurrentSession().Records().legends);
  QAction *item = frame.MenuItem("mnuLegendManager");
  ASSERT_TRUE(item);
  frame.show();
  // Enabled by hand, so that the trigger does not depend on the rules that enable the item in the
  // program.
  item->setEnabled(true);
  item->trigger();
  ASSERT_TRUE(item->isChecked());
  ASSERT_TRUE(LegendManagerIsShown(frame));

  frame.RunCommand("CloseMenu");
  EXPECT_FALSE(item->isChecked()) << "the tick says whether the window is shown";
  EXPECT_FALSE(LegendManagerIsShown(frame));

  modGeneral::CreateDefaultLegends(kova::CurrentSession().Settings().legendKeys,
                                   kova::CurrentSession().Records().legends);
  item->setEnabled(true);
  // If the tick had stayed set after the close, this trigger would only have cleared it, and a
  // second choice would have been needed to see the window.
  item->trigger();
  EXPECT_TRUE(item->isChecked());
  EXPECT_TRUE(LegendManagerIsShown(frame));
  // Toggles the item back and hides the frame, because later tests use the same frame.
  item->trigger();
  frame.hide();
}

TEST(ResetWindows, WhatTheLastProjectDidToMenusAndListTipsGoesBackToTheDesign) {
  auto &frame = frmTheMainForm::DefaultInstance();
  modMiscellaneousCode::ResetSession();
  // These texts stand for what an open project writes into the menus and tips. They differ from
  // the design texts expected below, so a reset that skipped one of them would show.
  frame.mnuCustom->setText("Metals");
  frame.MenuItem("mnuSaveReport")->setText("Save Soil.htm");
  frame.cmbMedia->setToolTip("Soil");
  frame.AnalyteComboBox->setToolTip("Arsenic");
  frame.cmbInterviewComboBox->setToolTip("Plot my data");
  // The rules of a site without data hide these.
  frame.MenuItem("InformationMenu")->setVisible(false);
  frame.MenuItem("mnuTargetRisk")->setVisible(false);

  frame.RunCommand("CloseMenu");

  EXPECT_EQ(frame.mnuCustom->text(), "Custom");
  EXPECT_EQ(frame.MenuItem("mnuSaveReport")->text(), "Save Report");
  EXPECT_EQ(frame.cmbMedia->toolTip(), "Data Category");
  EXPECT_EQ(frame.AnalyteComboBox->toolTip(), "Data Name");
  EXPECT_EQ(frame.cmbInterviewComboBox->toolTip(), "");
  EXPECT_TRUE(frame.MenuItem("InformationMenu")->isVisible());
  EXPECT_TRUE(frame.MenuItem("mnuTargetRisk")->isVisible());
  EXPECT_FALSE(frame.mnuCustom->isVisible()) << "the menus of the analysis types wait for a project";
}
