/*
 * Drives the legend manager window through its widgets and handlers, then checks what reached the
 * session's legends, the legend key of each picture content and the redraw count of a fake
 * dispatcher. One fixture owns its own manager and scripts the answers to message boxes. The other
 * works on the shared main window and follows the menu item's tick against the window's
 * visibility. Legends, keys and picture content are session-wide or global state, so both fixtures
 * create the default legends before a test body runs.
 */
#include "main/ui/plot/frmLegendManager.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "main/core/DefaultLegends.h"
#include "main/core/Session.h"
#include "main/core/colLegends.h"
#include "main/core/modGlobalVariables.h"
#include "main/plot/NewLegendRules.h"
#include "main/ui/StepPanelHost.h"
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "main/ui/plot/frmNewLegendName.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/main/plot/PictureDispatcherFake.h"
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>

using namespace modGlobalVariables;

namespace {

class LegendManagerTest : public ::testing::Test {
protected:
  // The members, manager included, are constructed before this body runs, so the manager exists
  // before the default legends are created here. Tests therefore show it or call UpdateLegendNames
  // before they read its list.
  LegendManagerTest() {
    modGeneral::CreateDefaultLegends(kova::CurrentSession().Settings().legendKeys,
                                     kova::CurrentSession().Records().legends);
    previous = plot::SetPictureDispatcher(&dispatcher);
    // The picture content is the index into legendKeys, so the tests look for the current
    // picture's legend at legendKeys[7].
    glPictureContent = 7;
  }
  ~LegendManagerTest() override {
    // The fake is a member and dies with the fixture, so the earlier dispatcher has to be back in
    // place before the members are destroyed.
    plot::SetPictureDispatcher(previous);
    glPictureContent = 0;
  }
  // A shown manager on the legend at the list entry.
  void Select(const QString &entry) {
    if (!manager.isVisible())
      manager.show();
    // The match is exact and case-sensitive, and an entry that is not listed leaves the selection
    // as it was without failing the test. The return straight after SetListIndex matters because
    // choosing a "(New ...)" entry can add a legend and so change the list being walked.
    for (int i = 0; i < manager.cmbLegends->ListCount(); ++i)
      if (manager.cmbLegends->List(i) == entry) {
        manager.cmbLegends->SetListIndex(i);
        return;
      }
  }
  QStringList Entries() const {
    QStringList entries;
    for (int i = 0; i < manager.cmbLegends->ListCount(); ++i)
      entries << manager.cmbLegends->List(i);
    return entries;
  }
  // Builds the legend directly in the session's records, without the dialog, so the manager's list
  // has to be refreshed before Select can find the name. Tests edit such copies because a press on
  // a built-in band has no effect.
  void AddCopy(const std::string &name, const std::string &basis) {
    NewLegendRules::BuildNewLegend(*kova::CurrentSession().Records().legends, name, basis);
    manager.UpdateLegendNames();
  }

  // Declaration order counts: scoped takes a reference to responder and so must follow it, and
  // manager comes last so that it is destroyed while the responder and the dispatcher still exist.
  forms::ScriptedResponder responder;
  forms::ScopedResponder scoped{responder};
  PictureDispatcherFake dispatcher;
  plot::PictureDispatcher *previous = nullptr;
  frmLegendManager manager;
};

TEST_F(LegendManagerTest, ListsTheBuiltInsAndTheNewEntriesWithDeleteOnlyForTheAnalysts) {
  manager.show();
  EXPECT_EQ(manager.windowTitle(), "Legends");
  EXPECT_EQ(Entries(), (QStringList{"Default Color", "Default Grayscale", "Default Categorical", "Zida Scale",
                                    "Geobayesian Scale", "(New Color Palette)", "(New Grayscale Palette)",
                                    "(New Categorical)"}));
  struct Case {
    QString entry;
    bool deletable;
  } cases[] = {{"Default Color", false},
               {"Default Grayscale", false},
               {"Default Categorical", false},
               {"Zida Scale", true},
               {"Geobayesian Scale", true}};
  for (const Case &c : cases) {
    Select(c.entry);
    EXPECT_EQ(manager.Command1->isEnabled(), c.deletable) << c.entry.toStdString();
  }
}

TEST_F(LegendManagerTest, ApplyGivesTheCurrentPictureTheLegendAndDrawsItAnew) {
  Select("Zida Scale");
  // click() goes through the button's signal and so covers the connection as well; tests that call
  // Command2_Click() directly check the handler alone.
  manager.Command2->click();
  EXPECT_EQ(kova::CurrentSession().Settings().legendKeys[7], "Zida Scale");
  EXPECT_EQ(dispatcher.redraws, 1);
  EXPECT_FALSE(kova::CurrentSession().Records().legends->Item("Zida Scale")->FixedContinuousLegend);
}

TEST_F(LegendManagerTest, ApplyStoresAnAcceptedFixedRange) {
  AddCopy("Band", "Default Color");
  Select("Band");
  // isHidden() reads the widget's own hide flag, so this holds when the frame was not hidden
  // itself, whatever its parents do.
  ASSERT_FALSE(manager.frameContinousType->isHidden());
  manager.chkFixedLegend->setChecked(true);
  manager.txtFixedContinousMaximum->setText("20");
  manager.txtFixedContinousMinimum->setText("10");
  manager.Command2_Click();
  auto band = kova::CurrentSession().Records().legends->Item("Band");
  EXPECT_TRUE(band->FixedContinuousLegend);
  EXPECT_EQ(band->FixedContinuousLegendMaximum, 20);
  EXPECT_EQ(band->FixedContinuousLegendMinimum, 10);
}

TEST_F(LegendManagerTest, RefusedFixedRangeShowsItsMessageAndStoresNothing) {
  AddCopy("Band", "Default Color");
  Select("Band");
  // The first row shows that the maximum must be strictly greater: 10 against 10 is refused. The
  // second shows that the text is checked even while the fixed box is unticked.
  struct Case {
    bool fixed;
    QString maximum, minimum, message;
  } cases[] = {
      {true, "10", "10", "The fixed continuous maximum must be greater than the fixed continuous minimum."},
      {false, "ten", "1", "You must use only numeric values for the fixed continuous maximum."},
      {true, "", "1", "You must specify a numeric value for the fixed continuous maximum."},
  };
  for (const Case &c : cases) {
    // The prompts are compared as a whole list, so those of the previous row must go first.
    responder.clear();
    manager.chkFixedLegend->setChecked(c.fixed);
    manager.txtFixedContinousMaximum->setText(c.maximum);
    manager.txtFixedContinousMinimum->setText(c.minimum);
    manager.Command2_Click();
    EXPECT_EQ(responder.promptTexts(), QStringList{c.message});
    EXPECT_FALSE(kova::CurrentSession().Records().legends->Item("Band")->FixedContinuousLegend);
    // A refusal stops the whole apply: "Band" is selected, yet the picture keeps its earlier key.
    EXPECT_EQ(kova::CurrentSession().Settings().legendKeys[7], "Default Color");
  }
  EXPECT_EQ(dispatcher.redraws, 0);
}

TEST_F(LegendManagerTest, ApplyWithoutAPictureStoresTheRangeOnly) {
  // With content 0 there is no current picture, so the apply must not ask for a redraw.
  glPictureContent = 0;
  Select("Zida Scale");
  manager.Command2_Click();
  EXPECT_EQ(dispatcher.redraws, 0);
}

TEST_F(LegendManagerTest, DeleteGivesItsPicturesTheFirstLegendAndRedrawsTheCurrentOne) {
  // The lower-case spelling checks that pictures using the deleted legend are found regardless of
  // case.
  kova::CurrentSession().Settings().legendKeys[7] = "zida scale";
  kova::CurrentSession().Settings().legendKeys[12] = "Zida Scale";
  Select("Zida Scale");
  manager.Command1->click();
  EXPECT_FALSE(kova::CurrentSession().Records().legends->Contains("Zida Scale"));
  EXPECT_EQ(kova::CurrentSession().Settings().legendKeys[7], "Default Color");
  EXPECT_EQ(kova::CurrentSession().Settings().legendKeys[12], "Default Color");
  // Two pictures lose their legend, but just the current one, content 7, is drawn again; content
  // 12 merely gets the new key.
  EXPECT_EQ(dispatcher.redraws, 1);
  EXPECT_EQ(manager.cmbLegends->ListIndex(), 0);
  EXPECT_EQ(manager.ShownLegend()->Key(), "Default Color");
}

TEST_F(LegendManagerTest, PressOnABuiltInBandChangesNothing) {
  Select("Default Color");
  manager.pbxLegend_MouseDown(1, 0.5);
  manager.pbxLegend_MouseUp();
  EXPECT_EQ(kova::CurrentSession().Records().legends->Item("Default Color")->NumberOfCategories(), 2);
}

TEST_F(LegendManagerTest, BandPressInsertsDragsAndDeletesAColourStop) {
  AddCopy("Band", "Default Color");
  Select("Band");
  auto band = kova::CurrentSession().Records().legends->Item("Band");
  // The copy starts with two stops. A press between them inserts a third, which becomes number 2
  // counting from 1 and is selected at once.
  manager.pbxLegend_MouseDown(1, 2.0 / 3.0);
  ASSERT_EQ(band->NumberOfCategories(), 3);
  EXPECT_DOUBLE_EQ(band->CategoryColor(2), 480);
  EXPECT_EQ(manager.SelectedLine(), 2);
  // isVisible() also needs the parents to be shown, which Select took care of.
  EXPECT_TRUE(manager.shpHighlightLeft->isVisible());
  // The move drags the stop selected by the press, from 2/3 to 0.5. The selection outlasts the
  // release, which is why the delete key below still has a stop to remove.
  manager.pbxLegend_MouseMove(0.5);
  manager.pbxLegend_MouseUp();
  EXPECT_DOUBLE_EQ(band->CategoryThreshold(2), 0.5);
  manager.pbxLegend_DeleteKey();
  EXPECT_EQ(band->NumberOfCategories(), 2);
  EXPECT_FALSE(manager.shpHighlightLeft->isVisible());
}

TEST_F(LegendManagerTest, CategoricalLabelsEditTheirBoundAndARefusalKeepsTheBox) {
  AddCopy("Classes", "Default Categorical");
  Select("Classes");
  auto classes = kova::CurrentSession().Records().legends->Item("Classes");
  ASSERT_GE(manager.lblCategoryLabel.size(), 4u);
  EXPECT_EQ(manager.lblCategoryLabel[3]->text(), "3");
  manager.lblCategoryLabel_Click(3);
  ASSERT_TRUE(manager.txtCategoryThreshold->isVisible());
  // The list stays locked while a bound is being edited, so the legend cannot change under the
  // open box.
  EXPECT_FALSE(manager.cmbLegends->isEnabled());
  // A press on the band while the box is open would move the bound being edited.
  manager.pbxLegend_MouseDown(1, 0.5);
  EXPECT_EQ(classes->NumberOfCategories(), 5);
  manager.txtCategoryThreshold->setText("x");
  manager.txtCategoryThreshold_Enter();
  EXPECT_EQ(responder.promptTexts(), QStringList{"You must enter a numerical value."});
  EXPECT_TRUE(manager.txtCategoryThreshold->isVisible());
  manager.txtCategoryThreshold->setText("10");
  manager.txtCategoryThreshold_Enter();
  EXPECT_FALSE(manager.txtCategoryThreshold->isVisible());
  EXPECT_TRUE(manager.cmbLegends->isEnabled());
  // Bounds are kept in ascending order: raising bound 3 from 3 to 10 takes it past 4, so 4 moves
  // down to number 3 and 10 becomes number 4.
  EXPECT_EQ(classes->CategoryThreshold(3), 4);
  EXPECT_EQ(classes->CategoryThreshold(4), 10);
}

TEST_F(LegendManagerTest, ClearingABoundOfThreeCategoriesIsRefusedAndTheBoxKeepsIt) {
  AddCopy("Classes", "Default Categorical");
  Select("Classes");
  auto classes = kova::CurrentSession().Records().legends->Item("Classes");
  manager.lblCategoryLabel_Click(3);
  manager.txtCategoryThreshold->setText("");
  manager.txtCategoryThreshold_Enter(); // three inner bounds: the bound goes
  ASSERT_EQ(classes->NumberOfCategories(), 4);
  // The first removal left two inner bounds, the least the message allows, so removing bound 2 is
  // refused and the count stays at 4.
  manager.lblCategoryLabel_Click(2);
  manager.txtCategoryThreshold->setText("");
  manager.txtCategoryThreshold_Enter();
  EXPECT_EQ(responder.promptTexts(),
            QStringList{"You must have at least 3 categories (two threshold values)."});
  EXPECT_TRUE(manager.txtCategoryThreshold->isVisible());
  // The refusal puts the bound's old value back into the box, which stays open.
  EXPECT_EQ(manager.txtCategoryThreshold->text(), "2");
  EXPECT_EQ(classes->NumberOfCategories(), 4);
}

TEST_F(LegendManagerTest, NewEntryOpensTheNewLegendDialogAndShowsTheNewLegend) {
  manager.show();
  // The timer must be queued before Select, because Select does not return until the dialog
  // closes. The callback then runs in the dialog's event loop and answers it from inside.
  QTimer::singleShot(0, [] {
    for (QWidget *w : QApplication::topLevelWidgets())
      if (auto *dialog = qobject_cast<frmNewLegendName *>(w); dialog && dialog->isVisible()) {
        dialog->txtNewLegendName->setText("Mine");
        dialog->Command1_Click();
      }
  });
  Select("(New Categorical)");
  EXPECT_TRUE(kova::CurrentSession().Records().legends->Contains("Mine"));
  EXPECT_EQ(manager.cmbLegends->Text(), "Mine");
  EXPECT_EQ(manager.ShownLegend()->Key(), "Mine");
}

TEST_F(LegendManagerTest, CancelledNewLegendReturnsToTheLegendShownBefore) {
  // This choice is the one the cancel has to return to.
  Select("Geobayesian Scale");
  QTimer::singleShot(0, [] {
    for (QWidget *w : QApplication::topLevelWidgets())
      if (auto *dialog = qobject_cast<frmNewLegendName *>(w); dialog && dialog->isVisible())
        dialog->cmdCancel_Click();
  });
  Select("(New Color Palette)");
  // Five are the default legends alone, so the cancelled dialog added nothing.
  EXPECT_EQ(kova::CurrentSession().Records().legends->Count(), 5);
  EXPECT_EQ(manager.cmbLegends->Text(), "Geobayesian Scale");
}

// The main window shown with its "Legend Manager" menu item enabled and unticked.
class LegendManagerCommandTest : public ::testing::Test {
protected:
  void SetUp() override {
    modGeneral::CreateDefaultLegends(kova::CurrentSession().Settings().legendKeys,
                                     kova::CurrentSession().Records().legends);
    item = frame.MenuItem("mnuLegendManager");
    // ASSERT_TRUE returns from the function on failure, which a constructor does not allow, hence
    // SetUp.
    ASSERT_TRUE(item);
    // trigger() does nothing on a disabled action.
    item->setEnabled(true);
    frame.show();
    // The main window is shared, so a tick left by an earlier test is cleared here. setChecked
    // does not emit triggered, so a command bound to that signal does not run.
    item->setChecked(false);
  }
  void TearDown() override { frame.hide(); }
  // False as long as the manager does not exist, has no MDI frame yet, or its frame is hidden, so
  // it can be asked before the first opening.
  bool shown() const {
    auto *manager = frame.mdiArea->findChild<frmLegendManager *>("frmLegendManager");
    return manager && frame.MdiFrameOf(manager) && frame.MdiFrameOf(manager)->isVisible();
  }
  frmTheMainForm &frame = frmTheMainForm::DefaultInstance();
  QAction *item = nullptr;
};

// Tools > "Legend Manager" shows the window when the analyst ticks it and hides it when the
// analyst unticks it: the menu item turns its own tick before its command runs.
TEST_F(LegendManagerCommandTest, ChoosingTheMenuItemShowsAndThenHidesTheWindow) {
  item->trigger();
  EXPECT_TRUE(item->isChecked());
  EXPECT_TRUE(shown());
  item->trigger();
  EXPECT_FALSE(item->isChecked());
  EXPECT_FALSE(shown());
}

// The format step's Edit button opens the window: also before the menu item was ever ticked
// and when the window is open already.
TEST_F(LegendManagerCommandTest, TheFormatStepsEditButtonOpensTheWindowWhateverTheTick) {
  CurrentStepPanelHost().OpenLegendManager();
  EXPECT_TRUE(shown());
  EXPECT_TRUE(item->isChecked()) << "the menu says it is shown";
  CurrentStepPanelHost().OpenLegendManager();
  EXPECT_TRUE(shown()) << "opened again, not closed";
  // The tick was set by the opening above, so this trigger unticks the item and hides the window;
  // with a stale tick it would have shown it instead.
  item->trigger();
  EXPECT_FALSE(shown());
}

} // namespace
