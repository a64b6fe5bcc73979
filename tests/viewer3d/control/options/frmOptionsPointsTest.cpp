// The Points tab (groups, point sizes, point range) and the two flat-grid tabs.
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

#include "platform/forms/VbColor.h"
#include "tests/viewer3d/control/options/OptionsTestSupport.h"

using namespace oxel;
using namespace oxel::test;

namespace {

// Builds the values for a grid of 2 x 2 nodes: both dimensions run from 1 to 2, which makes four
// items. All are 5, so the order in which the items are stored cannot affect a test.
VariantArray flatElevations() {
  VariantArray values(std::vector<std::pair<long, long>>{{1, 2}, {1, 2}});
  values.Items() = {5, 5, 5, 5};
  return values;
}

} // namespace

// The groups exist before the tab is selected, and the tab lists them in the order they were
// created. The first is selected at once, so its size 3 is shown and a size picked later goes to
// Soil.
TEST_F(OptionsWindow, ThePointsTabListsTheGroupsAndSelectsTheFirst) {
  control.groups.createPointGroup("Soil")->setPointsizePixels(3);
  control.groups.createPointGroup("Water")->setPointsizePixels(5);
  show();
  dialog->selectTab(frmOptions::Tab::Points);
  const auto &p = dialog->points();
  ASSERT_EQ(p.listPointGroups->count(), 2);
  EXPECT_EQ(p.listPointGroups->item(0)->text(), "Soil");
  EXPECT_EQ(p.listPointGroups->currentRow(), 0);
  EXPECT_EQ(p.cmbPointSize->count(), 10);
  EXPECT_EQ(p.cmbPointSize->currentText(), "3");
  // Picking a size in the list sets the selected group's size.
  p.cmbPointSize->setCurrentIndex(6);
  // The list offers 1 to 10, so index 6 is size 7.
  EXPECT_EQ(control.groups.getPointGroup("Soil")->pointsizePixels(), 7);
}

// Showing a group also corrects it: a size below 1 becomes 1, one above 10 becomes 10, and the
// result is written back to the group. So 40 is both shown and stored as 10, while 10 stays as it
// is.
TEST_F(OptionsWindow, AGroupSizeOutsideTheListIsBroughtIntoIt) {
  struct Case {
    int stored, shown;
  };
  for (const Case &c : {Case{0, 1}, Case{-4, 1}, Case{40, 10}, Case{10, 10}}) {
    // With the groups cleared, the new one is the first in the list and therefore the one whose
    // size is shown.
    control.groups.clearGroups();
    control.groups.createPointGroup("G")->setPointsizePixels(c.stored);
    dialog->selectTab(frmOptions::Tab::Points);
    EXPECT_EQ(dialog->points().cmbPointSize->currentText().toInt(), c.shown) << c.stored;
    EXPECT_EQ(control.groups.getPointGroup("G")->pointsizePixels(), c.shown) << c.stored;
  }
}

TEST_F(OptionsWindow, TheFirstLoadSeedsTheRangeFromTheViewAndLaterLoadsKeepIt) {
  // The fixture's own view gets other limits than the second control, so a range seeded from the
  // wrong view would show as 2 and 80 instead of 3 and 30.
  control.view.SetMinandMaxValuetoViewQuietly(2, 80);
  FakeControl other;
  other.view.SetMinandMaxValuetoViewQuietly(3, 30);
  frmOptions fresh;
  other.dialog = &fresh;
  fresh.setOwnerControl(&other);
  fresh.setcview3d(&other.view);
  // A bound stored before the first load does not survive it: -1 is replaced by the view's minimum
  // 3. The 7 stored after that load is kept by the next one.
  other.range->setCurrentPointRangeAtLeast(-1);
  fresh.ensureLoaded();
  EXPECT_EQ(other.range->currentPointRangeAtLeast(), 3);
  EXPECT_EQ(other.range->currentPointRangeAtMost(), 30);
  EXPECT_EQ(other.range->currentPointRangeBetween_Lower(), 3);
  EXPECT_EQ(other.range->currentPointRangeBetween_Upper(), 30);
  other.range->setCurrentPointRangeAtLeast(7);
  fresh.LoadValuesIntoControls(&other.view);
  EXPECT_EQ(other.range->currentPointRangeAtLeast(), 7);
  EXPECT_EQ(fresh.points().txtPointRange_AtLeast->text(), "7");
  // The window is declared after the control and so is destroyed before it. Clearing the pointer
  // keeps the control from holding the address of a window that is gone.
  other.dialog = nullptr;
}

// The stored option is not the button's index: buttons 0, 1 and 2 store 1, 2 and 3, and button 3
// stores 0, which needs no bound and leaves all the boxes disabled.
TEST_F(OptionsWindow, RangeOptionsSetTheViewsOptionAndEnableTheirBoxes) {
  show();
  dialog->selectTab(frmOptions::Tab::Points);
  const auto &p = dialog->points();
  struct Case {
    int option, stored;
    OptionsTextBox *enabled;
  };
  const Case cases[] = {{0, 1, p.txtPointRange_AtLeast},
                        {1, 2, p.txtPointRange_AtMost},
                        {2, 3, p.txtPointRange_Between[0]},
                        {3, 0, nullptr}};
  for (const Case &c : cases) {
    clickIndicator(p.optPointRange[c.option]);
    EXPECT_EQ(control.range->currentPointRangeOption(), c.stored) << c.option;
    // The attribute tells that the box itself was disabled. isEnabled() would also be false when
    // just a parent is disabled, so it could not tell the two apart.
    for (OptionsTextBox *box : {p.txtPointRange_AtLeast, p.txtPointRange_AtMost, p.txtPointRange_Between[0]})
      EXPECT_EQ(box->testAttribute(Qt::WA_ForceDisabled), box != c.enabled) << c.option;
  }
}

// The two bounds are stored one by one, on Enter or on leaving the box, without being compared or
// swapped. Letters bring back the stored 50.
TEST_F(OptionsWindow, BoundsAreStoredAsTypedAndLettersRestoreThem) {
  show();
  dialog->selectTab(frmOptions::Tab::Points);
  const auto &p = dialog->points();
  clickIndicator(p.optPointRange[2]);
  typeAndEnter(p.txtPointRange_Between[0], "50");
  typeAndLeave(p.txtPointRange_Between[1], "20", p.txtPointRange_Between[0]);
  // Reversed bounds are kept: no point then passes.
  EXPECT_EQ(control.range->currentPointRangeBetween_Lower(), 50);
  EXPECT_EQ(control.range->currentPointRangeBetween_Upper(), 20);
  // 30 lies between the two numbers, yet to pass it would have to be at least 50 and at most 20.
  EXPECT_FALSE(control.range->includeValue(30));
  typeAndEnter(p.txtPointRange_Between[0], "high");
  EXPECT_EQ(p.txtPointRange_Between[0]->text(), "50");
  // Update Plot asks the control to redraw, once.
  control.events.clear();
  click(p.cmdUpdatePlot);
  EXPECT_EQ(control.events, std::vector<std::string>{"UserWantsToUpdatePlot"});
}

// At Most is selected first so that the switch to At Least, stored as option 1, can be seen.
// Ticking the box also copies the level 12.5 into the lower bound; clearing it ends the link but
// does not bring At Most back.
TEST_F(OptionsWindow, SyncWithTheLevelAlwaysLeavesAtLeastSelected) {
  show();
  dialog->selectTab(frmOptions::Tab::Points);
  const auto &p = dialog->points();
  control.view.setdLevelToHitIfDrawingIsoSurface(12.5);
  clickIndicator(p.optPointRange[1]);
  clickIndicator(p.chkPointRange_SyncWithLevel);
  EXPECT_TRUE(control.view.bSyncPointRangeWithIsosurfaceLevel());
  EXPECT_TRUE(p.optPointRange[0]->Value());
  EXPECT_EQ(control.range->currentPointRangeOption(), 1);
  EXPECT_EQ(p.txtPointRange_AtLeast->text(), "12.5");
  clickIndicator(p.chkPointRange_SyncWithLevel);
  EXPECT_FALSE(control.view.bSyncPointRangeWithIsosurfaceLevel());
  EXPECT_TRUE(p.optPointRange[0]->Value());
}

// A view whose sync flag differs from the box (a saved view applied meanwhile) loads its
// own option: the load shows the flag without running the box's click.
TEST_F(OptionsWindow, ALoadedViewKeepsItsRangeOptionWhateverTheSyncBoxShowed) {
  // The box is ticked before the view's flag is cleared, so the two disagree when the load starts.
  // Had the load run the box's click, the option would have become 1 instead of staying at 3,
  // which is button 2.
  dialog->points().chkPointRange_SyncWithLevel->SetValue(forms::vbChecked);
  control.view.setbSyncPointRangeWithIsosurfaceLevel(false);
  control.range->setCurrentPointRangeOption(3);
  dialog->LoadValuesIntoControls(&control.view);
  EXPECT_EQ(control.range->currentPointRangeOption(), 3);
  EXPECT_TRUE(dialog->points().optPointRange[2]->Value());
  EXPECT_EQ(dialog->points().chkPointRange_SyncWithLevel->Value(), forms::vbUnchecked);
}

// --- flat grids

class FlatGrids : public OptionsWindow {
protected:
  // The grids are added before the tab is selected, so the list holds both when it is shown and E1
  // is the current line. Both have the same extent and values and differ in name and colour.
  void SetUp() override {
    OptionsWindow::SetUp();
    control.elevation.addGrid("E1", 2, 0.0, 10.0, 2, 0.0, 10.0, flatElevations(), 0xFF0000);
    control.elevation.addGrid("E2", 2, 0.0, 10.0, 2, 0.0, 10.0, flatElevations(), 0x00FF00);
    show();
    dialog->selectTab(frmOptions::Tab::ElevationGrids);
  }
  const frmOptions::Grids &g() const { return dialog->grids(); }
};

TEST_F(FlatGrids, TransparencyIsStoredOnceOnEnterAndRedrawn) {
  auto grid = control.elevation.getGrid("E1");
  ASSERT_EQ(g().listElevationGrids->currentRow(), 0);
  // No transparency was passed to addGrid, so 0.8 is what a new grid starts with. The tests below
  // count on this value for both grids.
  EXPECT_EQ(g().txtElevationGridTransparency->text(), "0.8");
  control.events.clear();
  typeAndEnter(g().txtElevationGridTransparency, "0.5");
  EXPECT_EQ(grid->transparency(), 0.5);
  EXPECT_EQ(control.events, std::vector<std::string>{"UserWantsToUpdatePlot"});
  // Enter on an unchanged value must not store or redraw again, so the count stays at one.
  QTest::keyClick(g().txtElevationGridTransparency, Qt::Key_Return);
  EXPECT_EQ(control.events.size(), 1u);
  typeAndEnter(g().txtElevationGridTransparency, "1.7");
  // The number is stored as typed and not limited to the range 0 to 1.
  EXPECT_EQ(grid->transparency(), 1.7);
  typeAndEnter(g().txtElevationGridTransparency, "clear");
  EXPECT_EQ(g().txtElevationGridTransparency->text(), "1.7");
}

// A typed value belongs to the grid that was selected when the box got the focus. Both grids start
// at 0.8, so a value of 0.3 in either one would show that the commit went to the wrong grid.
TEST_F(FlatGrids, AValueTypedForOneGridNeverReachesAnotherSelectedMeanwhile) {
  auto first = control.elevation.getGrid("E1");
  auto second = control.elevation.getGrid("E2");
  g().txtElevationGridTransparency->setFocus();
  g().txtElevationGridTransparency->setText("0.3");
  // The selection moves to E2 while the box has the focus; leaving the box commits nothing.
  g().listElevationGrids->setCurrentRow(1);
  // Typed again after the selection moved, so that the box surely holds a number other than E2's
  // own 0.8 when the focus leaves it. The click on the check box is what takes the focus away.
  g().txtElevationGridTransparency->setText("0.3");
  click(g().chkDrawElevationGrid);
  EXPECT_EQ(first->transparency(), 0.8);
  EXPECT_EQ(second->transparency(), 0.8);
  // Typed and left for the same grid, it is committed.
  g().txtElevationGridTransparency->setFocus();
  g().txtElevationGridTransparency->setText("0.4");
  click(g().chkDrawElevationGrid);
  // This time the box got its focus with E2 already selected, so leaving it is enough to store
  // 0.4; no Enter is needed.
  EXPECT_EQ(second->transparency(), 0.4);
}

TEST_F(FlatGrids, TheColourButtonPaintsAndSetsTheGridColourAndCancelChangesNothing) {
  auto grid = control.elevation.getGrid("E1");
  // Colours are kept as red + 256 green + 65536 blue: the grid's 0xFF0000 is blue.
  ASSERT_EQ(grid->theColor(), forms::RGBColor(0, 0, 255));
  const auto answer = [](QColor colour) {
    forms::FileDialogAnswer chosen;
    chosen.accepted = true;
    chosen.color = colour;
    return chosen;
  };
  control.events.clear();
  responder.queueDialog(answer(QColor(0, 0, 255)));
  click(g().cmdElevationGridColor);
  EXPECT_TRUE(control.events.empty()) << "the grid's own colour changes nothing";
  responder.queueDialog(answer(QColor(255, 0, 0)));
  click(g().cmdElevationGridColor);
  EXPECT_EQ(grid->theColor(), forms::RGBColor(255, 0, 0));
  EXPECT_EQ(control.events, std::vector<std::string>{"UserWantsToUpdatePlot"});
  // The button's face shows the colour.
  const QImage face = g().cmdElevationGridColor->grab().toImage();
  // Counts clearly red pixels with loose limits, as shading and the border alter the exact colour.
  // More than a third of the face must be red: on a face of 90 x 30 pixels that is more than 900.
  long red = 0;
  for (int y = 0; y < face.height(); ++y)
    for (int x = 0; x < face.width(); ++x)
      red += face.pixelColor(x, y).red() > 200 && face.pixelColor(x, y).green() < 150 &&
             face.pixelColor(x, y).blue() < 150;
  EXPECT_GT(red, face.width() * face.height() / 3);
  // A cancelled dialog leaves the grid as it is.
  responder.queueDialogCancel();
  click(g().cmdElevationGridColor);
  EXPECT_EQ(grid->theColor(), forms::RGBColor(255, 0, 0));
  // The one event is that of the red colour chosen before; the cancelled dialog added none.
  EXPECT_EQ(control.events.size(), 1u);
}

// The question is answered No first, which must leave both grids, and then Yes. After the deletion
// no other grid is selected, so the colour and transparency controls have nothing to act on and
// are disabled.
TEST_F(FlatGrids, DeleteAsksThenRemovesTheLineAndDisablesTheControls) {
  responder.queueMessage(forms::vbNo);
  click(g().cmdElevationDeleteGrid);
  EXPECT_EQ(control.elevation.Count(), 2);
  ASSERT_EQ(responder.prompts().size(), 1u);
  EXPECT_EQ(responder.prompts()[0].text, "Delete the elevation grid named 'E1'?");
  EXPECT_EQ(responder.prompts()[0].title, "Delete Elevation Grid");
  // The second button is No, so pressing Enter without reading does not delete the grid.
  EXPECT_EQ(responder.prompts()[0].defaultButton, forms::vbDefaultButton2);
  responder.queueMessage(forms::vbYes);
  control.events.clear();
  click(g().cmdElevationDeleteGrid);
  // The window does not delete the grid itself but hands the name to the control, and takes the
  // line out of its list at once.
  EXPECT_EQ(control.deletions, std::vector<std::string>{"elevation E1 later"});
  EXPECT_EQ(g().listElevationGrids->count(), 1);
  EXPECT_EQ(g().listElevationGrids->currentRow(), -1);
  EXPECT_TRUE(g().txtElevationGridTransparency->testAttribute(Qt::WA_ForceDisabled));
  EXPECT_TRUE(g().cmdElevationGridColor->testAttribute(Qt::WA_ForceDisabled));
  EXPECT_EQ(control.events, std::vector<std::string>{"UserWantsToUpdatePlot"});
}

TEST_F(FlatGrids, DrawGridSwitchesTheGridButNotWhileValuesLoad) {
  auto grid = control.elevation.getGrid("E1");
  clickIndicator(g().chkDrawElevationGrid);
  EXPECT_FALSE(grid->bDrawGrid());
  dialog->updateControlsForCurrentElevationGrid();
  EXPECT_EQ(g().chkDrawElevationGrid->Value(), forms::vbUnchecked);
  // The grid is changed behind the window's back, so the box must follow it on the next load. If
  // setting the box ran its click, a redraw would be recorded.
  grid->setBDrawGrid(true);
  control.events.clear();
  dialog->updateControlsForCurrentElevationGrid();
  EXPECT_EQ(g().chkDrawElevationGrid->Value(), forms::vbChecked);
  EXPECT_TRUE(control.events.empty());
}

// A window without an owner control or a view must still load and refresh. Each list then holds
// one line of text that stands for no grid, so even with that line current the selected grid is
// null.
TEST(FlatGridsWithoutAControl, TheListsSayThereAreNoGrids) {
  frmOptions dialog;
  dialog.ensureLoaded();
  dialog.refreshElevationGridInfo();
  dialog.refresh2DValueGridInfo();
  EXPECT_EQ(dialog.grids().listElevationGrids->item(0)->text(), "No Elevation Grids Defined");
  EXPECT_FALSE(dialog.grids().listElevationGrids->isEnabled());
  EXPECT_EQ(dialog.grids().list2DValueGrids->item(0)->text(), "No Value Grids Defined");
  dialog.grids().listElevationGrids->setCurrentRow(0);
  EXPECT_EQ(dialog.getCurrentlySelectedElevationGrid(), nullptr);
  dialog.refreshDataPointGroupInfo();
  EXPECT_EQ(dialog.points().listPointGroups->item(0)->text(), "No Data Points");
}
