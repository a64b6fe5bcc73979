// The options window's construction, tabs, flags, life cycle and layout.
#include <QAbstractButton>
#include <QCloseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>

#include "platform/forms/UpDownArrows.h"
#include "tests/viewer3d/control/options/OptionsTestSupport.h"

using namespace oxel;
using namespace oxel::test;
using Tab = frmOptions::Tab;

namespace {

// Reads the strip from left to right, so comparing the result tests the order of the tabs as well
// as which ones exist.
QStringList captions(const QTabBar *tabs) {
  QStringList result;
  for (int i = 0; i < tabs->count(); ++i)
    result << tabs->tabText(i);
  return result;
}

// The order is part of the expectation: it is compared with the whole strip, and the frame test
// further down uses a case's position as an index into this list. There are 13 entries, at indexes
// 0 to 12, and "Rotation" is not among them.
const QStringList kDefaultTabs{"ChairCut/Shells", "Basic",       "Labels", "Views",   "Mirrors",
                               "Perspective",     "Translation", "Points", "Slicing", "Elev. Grids",
                               "2D Grids",        "Axes",        "Scaling"};

} // namespace

// Comparing whole lists fails on a missing, extra or swapped tab, so the absence of the rotation
// tab is covered without naming it.
TEST_F(OptionsWindow, DefaultFlagsGiveThirteenTabsInOrderAndNoRotation) {
  EXPECT_EQ(captions(dialog->tabstripOptions()), kDefaultTabs);
  EXPECT_EQ(dialog->windowTitle(), "3D Options");
  EXPECT_EQ(dialog->tabstripOptions()->currentIndex(), 0);
}

// The flag has to be cleared before ensureLoaded() for this case, so the test builds its own
// dialog instead of taking the fixture's.
TEST(OptionsWindowFlags, ATabSwitchedOffBeforeConstructionIsMissingAndComesBackLast) {
  frmOptions dialog;
  dialog.setTabFlag(Tab::Views, false);
  dialog.ensureLoaded();
  QStringList expected = kDefaultTabs;
  expected.removeAll("Views");
  EXPECT_EQ(captions(dialog.tabstripOptions()), expected);
  // Without "Views" at index 3, "Mirrors" moves up from 4 to 3, so no gap is left in the strip.
  EXPECT_EQ(dialog.tabstripOptions()->tabText(3), "Mirrors");
  // Switching the flag on after loading appends the tab. Its default place at index 3 is not
  // restored.
  dialog.setTabFlag(Tab::Views, true);
  EXPECT_EQ(dialog.tabstripOptions()->tabText(dialog.tabstripOptions()->count() - 1), "Views");
}

// Both flag values are set twice to show that a repeat changes nothing: the count goes from 13 to
// 12 and not to 11, then back to 13 and not to 14.
TEST_F(OptionsWindow, ATabSwitchedOffAfterConstructionIsRemovedOnceAndReturnsAtTheEnd) {
  dialog->setTabFlag(Tab::Labels, false);
  dialog->setTabFlag(Tab::Labels, false);
  EXPECT_EQ(dialog->tabstripOptions()->count(), 12);
  EXPECT_FALSE(dialog->tabInStrip(Tab::Labels));
  dialog->setTabFlag(Tab::Labels, true);
  dialog->setTabFlag(Tab::Labels, true);
  EXPECT_EQ(dialog->tabstripOptions()->count(), 13);
  EXPECT_EQ(dialog->tabstripOptions()->tabText(12), "Labels");
  // The rotation tab exists only for code of the control that asks for it.
  dialog->setTabFlag(Tab::Rotation, true);
  // Thirteen tabs fill indexes 0 to 12, so the newly requested tab is appended at 13.
  EXPECT_EQ(dialog->tabstripOptions()->tabText(13), "Rotation");
}

TEST_F(OptionsWindow, EachTabShowsItsFrameAndTheSlicingTabNeverTheGeneralPlanes) {
  struct Case {
    Tab tab;
    const char *frame;
  };
  // The rows must stay in the order of kDefaultTabs, because the loop below finds a row's caption
  // by its position in this array.
  const Case cases[] = {{Tab::ChairCutShells, "frameHingeTest"}, {Tab::Basic, "frameControl_1"},
                        {Tab::Labels, "frameControl_2"},         {Tab::Views, "frameLoadSaveViews"},
                        {Tab::Mirrors, "frameControl_7"},        {Tab::Perspective, "frameControl_13"},
                        {Tab::Translation, "frameControl_11"},   {Tab::Points, "frameControl_8"},
                        {Tab::Slicing, "FrameClipping"},         {Tab::ElevationGrids, "frameElevationGrid"},
                        {Tab::ValueGrids2D, "frame2DValueGrid"}, {Tab::Axes, "frameControl_6"},
                        {Tab::Scaling, "frameControl_12"}};
  // The clicks below are aimed at tab positions, so the window is shown first.
  show();
  for (const Case &c : cases) {
    // A real click on the tab.
    QTabBar *tabs = dialog->tabstripOptions();
    int index = 0;
    // The row's position comes from address arithmetic, which works only because c is a reference
    // into cases; a copy would have an unrelated address. For the "Slicing" row the difference is
    // 8, and kDefaultTabs[8] is "Slicing". The index in the strip is then searched by caption.
    while (tabs->tabText(index) != kDefaultTabs[static_cast<int>(&c - cases)])
      ++index;
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    EXPECT_EQ(dialog->shownFrame()->objectName(), c.frame) << c.frame;
  }
}

// Follows the loading flag through a construction: it is already up once the view is bound, stays
// up until ensureLoaded() runs, and is down afterwards. The empty event list shows that filling in
// the controls was not taken for user input.
TEST_F(OptionsWindow, ConstructionAfterTheViewWasBoundMutesItsOwnSettingsAndEndsUnmuted) {
  // Built in the control's order: the view's automatic near and far planes were off.
  FakeControl other;
  other.view.setbAutoUpdateZFar(false);
  frmOptions fresh;
  other.dialog = &fresh;
  fresh.setEvents(&other);
  fresh.setOwnerControl(&other);
  fresh.setcview3d(&other.view);
  EXPECT_TRUE(fresh.bLoadingValues());
  fresh.ensureLoaded();
  EXPECT_FALSE(fresh.bLoadingValues());
  EXPECT_TRUE(fresh.bFormLoaded());
  // Ticking "&Hide View of View" at construction raised nothing.
  EXPECT_TRUE(other.events.empty());
  // fresh is declared after other and so is destroyed first. Clearing the pointer keeps other from
  // holding the address of a window that no longer exists.
  other.dialog = nullptr;
}

// With no view bound there are no settings to read, yet loading must still end with the flag down.
// Check box 5 is ticked by the window itself here.
TEST(OptionsWindowFlags, AWindowBuiltWithoutAViewSetsNothingAndUnmutes) {
  frmOptions dialog;
  dialog.ensureLoaded();
  EXPECT_FALSE(dialog.bLoadingValues());
  EXPECT_EQ(dialog.chkboxControl(5)->Value(), forms::vbChecked);
}

TEST_F(OptionsWindow, TheCloseBoxOnlyAsksTheControlAndCodeClosesSilently) {
  show();
  // The argument tells who closes. With 0 the call returns true and raises one event, leaving the
  // decision to the control; with 1 it returns false and raises nothing, so the count stays at 1.
  EXPECT_TRUE(dialog->Form_QueryUnload(0));
  EXPECT_EQ(control.events, std::vector<std::string>{"UserRequestedClose"});
  EXPECT_FALSE(dialog->Form_QueryUnload(1));
  EXPECT_EQ(control.events.size(), 1u);
  EXPECT_TRUE(dialog->bFormLoaded());
  // A close from code hides the window without adding an event to the one raised above.
  dialog->close();
  EXPECT_EQ(control.events.size(), 1u);
  EXPECT_FALSE(dialog->isVisible());
}

TEST_F(OptionsWindow, ActivationReplacesTextThatWasNotCommitted) {
  show();
  OptionsTextBox *znear = dialog->txtControl(29);
  EXPECT_EQ(znear->text(), "0");
  // setText() only changes what the box displays; the view's value is still 0.
  znear->setText("1234");
  // The dialog can only be activated again after it has lost activation, so a second window takes
  // it first. Both waits are needed because the window system switches activation asynchronously.
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  dialog->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
  EXPECT_EQ(znear->text(), "0");
  // The view still has 0, so the typed text was dropped and not applied on the way out or back.
  EXPECT_EQ(control.view.Perspective().ZNear(), 0);
}

TEST_F(OptionsWindow, LeavingTheWindowDoesNotCommitARefusedValueAgain) {
  show();
  typeAndEnter(dialog->txtControl(23), "0");
  // This is an assertion because the last expectation counts prompts and relies on starting from
  // exactly one.
  ASSERT_EQ(responder.promptTexts(), QStringList{"Scaling value must be positive"});
  // Another window becomes active: the box loses its focus, but commits nothing.
  dialog->txtControl(23)->setText("0");
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  // A commit on losing focus would have refused the "0" again and raised the count to 2.
  EXPECT_EQ(responder.promptTexts().size(), 1);
}

TEST_F(OptionsWindow, TheViewsChangeDuringAnUpdateDoesNotReloadTheWindow) {
  // At any other time a notice of the view reloads every box.
  dialog->txtControl(29)->setText("uncommitted");
  // The box shows 5 instead of the uncommitted text, which proves that the notice arrives. Without
  // this first half, the unchanged text in the second half would mean little.
  control.view.Perspective().setZNear(5);
  EXPECT_EQ(dialog->txtControl(29)->text(), "5");
  // While the shells are committed, the view's notices leave the boxes alone.
  dialog->txtControl(29)->setText("kept");
  // Starting from a single shell makes the tick a real change. The mode read after the click
  // confirms that the commit ran, so "kept" did not survive merely because nothing happened.
  control.mode = enmShellMode::SingleShell;
  dialog->shells().chkMultiShellMode->SetValue(forms::vbChecked);
  click(dialog->shells().cmdApplyShellOptions);
  EXPECT_EQ(control.mode, enmShellMode::MultipleShells);
  EXPECT_EQ(dialog->txtControl(29)->text(), "kept");
}

TEST_F(OptionsWindow, TheOverviewsViewIsShownForItsOwnSettingsAndTheMainViewForTheAxes) {
  CView3D &overview = *control.view.ViewofView();
  // The two views get different angles, 33 and 22.5, so the number in box 27 tells which view it
  // was read from.
  overview.Perspective().setFieldofView(33);
  control.view.Perspective().setFieldofView(22.5);
  overview.setbDrawCubesWhenMoving(false);
  control.view.setbDrawCubesWhenMoving(true);
  QPushButton *toggle = dialog->commands().cmdViewofView;
  toggle->click();
  // The caption names the view that the next click leads to, so it says "Main View" while the
  // overview's settings are displayed.
  EXPECT_EQ(toggle->text(), "Modify Main View");
  EXPECT_EQ(dialog->txtControl(27)->text(), "33");
  EXPECT_EQ(dialog->chkboxControl(31)->Value(), forms::vbChecked);
  EXPECT_EQ(dialog->chkboxControl(2)->Value(), forms::vbUnchecked);
  // The overview's own notices reach the window now.
  overview.Perspective().setFieldofView(40);
  EXPECT_EQ(dialog->txtControl(27)->text(), "40");
  toggle->click();
  EXPECT_EQ(toggle->text(), "Modify View of View");
  // The main view's angle was not touched by the change to 40 made on the overview.
  EXPECT_EQ(dialog->txtControl(27)->text(), "22.5");
}

TEST_F(OptionsWindow, EveryEventOfTheWindowReachesTheControlInItsOwnOrder) {
  const auto &c = dialog->commands();
  // Drops whatever was raised before this point, since the list below is compared as a whole.
  control.events.clear();
  c.cmdBackgroundColor->click();
  c.cmdZoomIn->click();
  c.cmdZoomOut->click();
  c.cmdPrint->click();
  c.cmdCopytoClipBoard->click();
  c.cmdSavetoFile->click();
  c.cmdImageMovementHelp->click();
  emit dialog->shells().upDownIsoLevel->UpClick();
  emit dialog->shells().upDownIsoLevel->DownClick();
  // The box hides the overview, so unticking it raises ShowViewofView and ticking it raises
  // HideViewofView. These are the last two of the eleven expected events.
  dialog->chkboxControl(3)->SetValue(forms::vbUnchecked);
  dialog->chkboxControl(3)->SetValue(forms::vbChecked);
  EXPECT_EQ(control.events, (std::vector<std::string>{
                                "UserWantsToChangeBackgroundColor", "UserWantsToZoomIn", "UserWantsToZoomOut",
                                "PrintRequested", "CopytoClipBoardRequested", "SavetoFileRequested",
                                "ToggleImageMovementHelp", "UserWantsToBumpUpIsoLevel",
                                "UserWantsToBumpDownIsoLevel", "ShowViewofView", "HideViewofView"}));
}

TEST_F(OptionsWindow, ElementsCarryTheirCaptionsAndTips) {
  struct Case {
    QString actual, expected;
  };
  // Texts are compared exactly, including spelling, double spaces and the \r\n breaks, so any
  // change to a caption or tip has to be made here too.
  const Case cases[] = {
      {dialog->chkboxControl(15)->text(),
       "Show closest axes only (uncheck for control over individual axes)"},
      {dialog->lblControl(28)->text(), "Aspect ratio        "},
      {dialog->chkboxControl(16)->text(), "(yMin,zMin)"},
      {dialog->chkboxControl(19)->text(), "(yMax,zMax)"},
      {dialog->chkboxControl(20)->text(), "(xMin,zMin)"},
      {dialog->chkboxControl(27)->text(), "(xMax,yMax)"},
      {dialog->lblControl(14)->text(), "Delta: X-axis"},
      {dialog->lblControl(20)->text(), "Delta X-axis"},
      {dialog->lblControl(37)->text(), "Size (pixels)"},
      {dialog->commands().cmdAdvanced->toolTip(), "Show/Hide additonal options."},
      {dialog->lblControl(33)->toolTip(), "Set the maximum value to view(if blocks are being drawn)"},
      {dialog->lblControl(32)->toolTip(), "Set the minimum value to view (if blocks are being drawn)"},
      {dialog->points().cmbPointSize->toolTip(), "Select the pixel size for the points for the selected "
                                                 "point group.  Note that the maximum size depends on "
                                                 "the specifics of your system (e.g, your graphics card)."},
      {dialog->findChild<QLabel *>("lblPlaneReminder")->text(),
       "Plane formula:  a * x + b * y + c * z  + d = 0\r\nTo use plane at height z=H, use a=b=0, c=1, d= - "
       "H\r\n"
       "To use plane at x=L, use a=1, b=c=0, d= - L\r\nTo use plane at y=W, use a=c=0, b=1, d= - W"},
      {dialog->findChild<QLabel *>("lblClippingPlanesName_2")->text(), "Plane 2"},
      {dialog->findChild<QLabel *>("lblClippingPlanes_3")->text(), "d"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(c.actual, c.expected);
  // "Aspect ratio" has 12 characters and is padded with 8 spaces to 20.
  EXPECT_EQ(dialog->lblControl(28)->text().size(), 20);
  // Walks the numbers to show that none is left without a control. The check box limit is
  // inclusive, while the text box limit is the first number past the end.
  for (int k = 1; k <= frmOptions::kLastCheckBox; ++k)
    EXPECT_NO_THROW(dialog->chkboxControl(k)) << k;
  for (int k = 11; k < frmOptions::kNextLabelAndBox; ++k)
    EXPECT_NO_THROW(dialog->txtControl(k)) << k;
  // A number without a text box raises an error instead of returning a null pointer.
  EXPECT_THROW(dialog->txtControl(50), vbrt::RtError);
}

TEST_F(OptionsWindow, HiddenControlsStayHiddenAfterAnArrangement) {
  show();
  dialog->ArrangeControls();
  // isHidden() reports a control's own hidden state, not that of its parents. A control on a tab
  // that is not in front is therefore not counted as hidden just for that.
  for (int k : {1, 2, 3, 4, 28})
    EXPECT_TRUE(dialog->chkboxControl(k)->isHidden()) << k;
  EXPECT_TRUE(dialog->txtControl(31)->isHidden());
  EXPECT_TRUE(dialog->commands().frameButtons->isHidden());
  EXPECT_TRUE(dialog->commands().cmdViewofView->isHidden());
  EXPECT_TRUE(dialog->frameControl(150)->isHidden());
  EXPECT_FALSE(dialog->shells().cmdTexture->isHidden());
  EXPECT_EQ(dialog->chkboxControl(5)->Value(), forms::vbChecked);
}

// Every caption on every tab gets at least the room its text needs, and no two captions
// cover each other.
TEST_F(OptionsWindow, NoCaptionOnAnyTabIsCutOrCovered) {
  show();
  QTabBar *tabs = dialog->tabstripOptions();
  for (int i = 0; i < tabs->count(); ++i) {
    // The tab's identity is read from its data and not from its index, because the two need not
    // agree once tabs are removed and appended.
    dialog->selectTab(static_cast<Tab>(tabs->tabData(i).toInt()));
    // Lets pending layout events run, so that the sizes measured below belong to the tab just
    // selected.
    QApplication::processEvents();
    QWidget *frame = dialog->shownFrame();
    std::vector<QWidget *> captioned;
    for (QWidget *w : frame->findChildren<QWidget *>()) {
      if (!w->isVisibleTo(frame))
        continue;
      const auto *label = qobject_cast<QLabel *>(w);
      const auto *button = qobject_cast<QAbstractButton *>(w);
      // Labels that wrap are left out, since they may rightly be narrower than their text on one
      // line.
      if ((label && !label->text().isEmpty() && !label->wordWrap()) ||
          (button && !button->text().isEmpty())) {
        EXPECT_GE(w->width(), w->minimumSizeHint().width())
            << tabs->tabText(i).toStdString() << ": "
            << (label ? label->text() : button->text()).toStdString();
        captioned.push_back(w);
      }
    }
    // Starting b at a + 1 compares a pair once and never a widget with itself.
    for (std::size_t a = 0; a < captioned.size(); ++a)
      for (std::size_t b = a + 1; b < captioned.size(); ++b) {
        // A widget's position is relative to its own parent, so both are mapped to the frame
        // before comparing. Touching is allowed: a caption 10 pixels wide at x = 0 covers 0 to 9
        // and does not intersect one that starts at 10.
        const QRect ra(captioned[a]->mapTo(frame, QPoint(0, 0)), captioned[a]->size());
        const QRect rb(captioned[b]->mapTo(frame, QPoint(0, 0)), captioned[b]->size());
        // A captioned widget inside another one necessarily overlaps it, so such pairs are
        // accepted.
        const bool nested =
            captioned[a]->isAncestorOf(captioned[b]) || captioned[b]->isAncestorOf(captioned[a]);
        EXPECT_TRUE(nested || !ra.intersects(rb))
            << tabs->tabText(i).toStdString() << ": " << captioned[a]->objectName().toStdString() << " / "
            << captioned[b]->objectName().toStdString();
      }
  }
}
