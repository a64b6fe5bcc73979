// The ChairCut/Shells tab: shell sets, the Update commit, the cut controls and the
// enabling by the control's blocks-and-isosurface switch.
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

#include "platform/forms/UpDownArrows.h"
#include "tests/viewer3d/control/options/OptionsTestSupport.h"
#include "viewer3d/control/Oxel3DShellOptions.h"
#include "viewer3d/grid/GridViewState.h"

using namespace oxel;
using namespace oxel::test;
using ShellKind = CView3D::ShellKind;

namespace {

// Looks for one notice code among those the control recorded, no matter how often it came.
bool told(const std::vector<int> &codes, int code) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// Returns the entries in the order shown, so that one comparison checks their number, text and
// order.
QStringList items(const QComboBox *list) {
  QStringList result;
  for (int i = 0; i < list->count(); ++i)
    result << list->itemText(i);
  return result;
}

} // namespace

// The boxes and lists of this tab are just read when Update is clicked. The click then writes the
// level and the shell sets and asks for one redraw. A second click finds every set equal to the
// stored one, so it sends none of the shell notices but still asks for the redraw.
TEST_F(OptionsWindow, UpdateCommitsTheTabOnceAndUnchangedSetsTellNothing) {
  show();
  const auto &s = dialog->shells();
  typeAndEnter(s.txtIsoLevel, "4.5");
  EXPECT_EQ(control.view.dLevelToHitIfDrawingIsoSurface(), 0) << "Enter in the level box changes nothing";
  s.txtSingleIsosurface_MaxLevelForBoundary->setText("9");
  s.cmb_SingleIsosurface_NumberLevelsForBoundary->setCurrentIndex(2);
  s.txtShells_Min[1]->setText("1");
  s.txtShells_Max[1]->setText("8");
  s.cmbNumberShells[1]->setCurrentIndex(3);
  control.events.clear();
  click(s.cmdApplyShellOptions);
  EXPECT_EQ(control.events, std::vector<std::string>{"UserWantsToUpdatePlot"});
  EXPECT_EQ(control.view.dLevelToHitIfDrawingIsoSurface(), 4.5);
  const IShellOptions *boundary = control.view.ShellOptions(ShellKind::SingleIsosurfaceBoundary);
  ASSERT_NE(boundary, nullptr);
  // The boundary set has no box for its minimum: it takes the level just committed, 4.5. The
  // maximum comes from its own box, and list index 2 means 3 shells.
  EXPECT_EQ(boundary->minValue(), 4.5);
  EXPECT_EQ(boundary->maxValue(), 9);
  EXPECT_EQ(boundary->numberShells(), 3);
  const IShellOptions *multiple = control.view.ShellOptions(ShellKind::MultipleShells);
  EXPECT_EQ(multiple->minValue(), 1);
  EXPECT_EQ(multiple->maxValue(), 8);
  EXPECT_EQ(multiple->numberShells(), 4);
  // Painting was held off for the commit and given back.
  EXPECT_EQ(control.paintingSwitches, (std::vector<bool>{true, false}));
  EXPECT_FALSE(control.paintingOff);

  // Both records are cleared so that what follows comes from the second click alone.
  control.viewChanges.clear();
  control.events.clear();
  click(s.cmdApplyShellOptions);
  for (int code : {16, 17, 18})
    EXPECT_FALSE(told(control.viewChanges, code)) << code;
  EXPECT_EQ(control.events, std::vector<std::string>{"UserWantsToUpdatePlot"});
}

// When the host already holds painting off, Update must not release a hold it did not set. The
// values are still written, but no redraw is asked for; that is left to the host.
TEST_F(OptionsWindow, UpdateWithPaintingHeldOffByTheHostRaisesNothingAndLeavesItOff) {
  control.paintingOff = true;
  show();
  control.events.clear();
  dialog->shells().txtIsoLevel->setText("2");
  click(dialog->shells().cmdApplyShellOptions);
  EXPECT_TRUE(control.events.empty());
  EXPECT_TRUE(control.paintingOff);
  EXPECT_EQ(control.view.dLevelToHitIfDrawingIsoSurface(), 2);
}

// Both boxes get the same text, and each must be rounded by itself. A tie goes to the even
// neighbour, so 2.5 gives 2 and 3.5 gives 4. For -0.5 the check also accepts a negative zero, as
// the two compare equal.
TEST_F(OptionsWindow, UpdateRoundsTheTextureFitsHalfToEven) {
  show();
  const auto &s = dialog->shells();
  struct Case {
    const char *typed;
    double stored;
  };
  // Python: round(2.5) == 2, round(3.5) == 4, round(-0.5) == 0.
  for (const Case &c : {Case{"2.5", 2}, Case{"3.5", 4}, Case{"7", 7}, Case{"-0.5", 0}}) {
    s.txtBoxChairTexture_NumberTimesTextureHeightFitsinBoundingCube->setText(QString::fromLatin1(c.typed));
    s.txtBoxChairTexture_NumberTimesTextureWidthFitsinBoundingCube->setText(QString::fromLatin1(c.typed));
    click(s.cmdApplyShellOptions);
    EXPECT_EQ(control.view.NumberTimesTextureHeightFitsinBoundingCube(), c.stored) << c.typed;
    EXPECT_EQ(control.view.NumberTimesTextureWidthFitsinBoundingCube(), c.stored) << c.typed;
  }
}

// Update reads the numbers before it writes anything. The shell mode and the cut are set to values
// that differ from the stored ones, so a commit that wrote part of the tab before it met the bad
// number would be seen.
TEST_F(OptionsWindow, AnUnreadableNumberOnTheTabIsNamedAndNothingIsWritten) {
  show();
  const auto &s = dialog->shells();
  control.grid.setUseBoxChairCut(false);
  s.chkMultiShellMode->SetValue(forms::vbChecked);
  s.optionDoHingeCut->SetValue(true);
  struct Case {
    OptionsTextBox *box;
    const char *message;
  };
  const Case cases[] = {
      {s.txtBoxChairTexture_NumberTimesTextureHeightFitsinBoundingCube,
       "The number of times the texture's height fits must be a number."},
      {s.txtBoxChairTexture_NumberTimesTextureWidthFitsinBoundingCube,
       "The number of times the texture's width fits must be a number."},
      {s.txtBoxChair_length[1], "The cut length of y must be a number."},
  };
  for (const Case &c : cases) {
    // The load undoes what the case before left on the tab, including the mode and the cut choice.
    // That is why both are chosen again below.
    dialog->LoadValuesIntoControls(&control.view);
    s.chkMultiShellMode->SetValue(forms::vbChecked);
    s.optionDoHingeCut->SetValue(true);
    c.box->setText("abc");
    responder.clear();
    control.events.clear();
    control.paintingSwitches.clear();
    click(s.cmdApplyShellOptions);
    EXPECT_EQ(responder.promptTexts(), QStringList{QString::fromLatin1(c.message)});
    // The refused text is replaced, so the next Update does not stop at the same box again.
    EXPECT_NE(c.box->text(), "abc");
    EXPECT_EQ(control.mode, enmShellMode::SingleShell);
    EXPECT_FALSE(control.grid.useBoxCutWithIsosurfaceShells());
    // Painting was never held off, which shows that the numbers are checked before the commit
    // begins and that no hold has to be given back.
    EXPECT_TRUE(control.paintingSwitches.empty());
    EXPECT_TRUE(control.events.empty());
  }
}

// Unlike the texture and cut numbers above, an unreadable shell value or level does not stop
// Update. The stored value is put back into the box and the rest of the tab is committed with it.
TEST_F(OptionsWindow, AnUnreadableShellValueFallsBackToTheStoredSet) {
  show();
  // The arguments are the number of shells, the minimum and the maximum: 3 shells from 2 to 9.
  control.view.setShellOptions(ShellKind::MultipleShells, std::make_shared<Oxel3DShellOptions>(3, 2, 9));
  const auto &s = dialog->shells();
  s.txtShells_Min[1]->setText("two");
  s.txtIsoLevel->setText("level");
  control.view.setdLevelToHitIfDrawingIsoSurface(1.25);
  // Typed again after the level was set on the view, so that the box is sure to be unreadable when
  // Update runs.
  s.txtIsoLevel->setText("level");
  click(s.cmdApplyShellOptions);
  EXPECT_EQ(s.txtShells_Min[1]->text(), "2");
  EXPECT_EQ(control.view.ShellOptions(ShellKind::MultipleShells)->minValue(), 2);
  EXPECT_EQ(s.txtIsoLevel->text(), "1.25");
  // The boundary's minimum follows the level in force after the fallback, 1.25, and not the text
  // that was typed.
  EXPECT_EQ(control.view.ShellOptions(ShellKind::SingleIsosurfaceBoundary)->minValue(), 1.25);
}

// The control sets the maximum, here 5. An index is the number of shells less one, so the stored 7
// is shown as the last entry, index 4, and the stored 0 has no entry and shows as -1.
TEST_F(OptionsWindow, ShellListsOfferOneToTheMaximumAndAStoredCountBeyondItShowsTheLargest) {
  control.shells = 5;
  control.view.setShellOptions(ShellKind::BorderShellLevels, std::make_shared<Oxel3DShellOptions>(7, 0, 1));
  control.view.setShellOptions(ShellKind::MultipleShells, std::make_shared<Oxel3DShellOptions>(0, 0, 1));
  dialog->LoadValuesIntoControls(&control.view);
  const auto &s = dialog->shells();
  EXPECT_EQ(items(s.cmbNumberShells[0]), (QStringList{"1", "2", "3", "4", "5"}));
  EXPECT_EQ(items(s.cmb_SingleIsosurface_NumberLevelsForBoundary).size(), 5);
  EXPECT_EQ(s.cmbNumberShells[0]->currentIndex(), 4);
  EXPECT_EQ(s.cmbNumberShells[1]->currentIndex(), -1);
  // The load went on past the shell lists and unmuted the boxes.
  EXPECT_FALSE(dialog->bLoadingValues());
  // No selection commits no shells.
  click(s.cmdApplyShellOptions);
  // The index -1 is turned back into a count as -1 + 1 = 0, so a set without shells survives an
  // Update. The set of 7 does not: what is shown is what is stored, so it becomes 5.
  EXPECT_EQ(control.view.ShellOptions(ShellKind::MultipleShells)->numberShells(), 0);
  EXPECT_EQ(control.view.ShellOptions(ShellKind::BorderShellLevels)->numberShells(), 5);
}

// What Update commits is what the grid draws: the grid reads the view's shell sets, and a
// set of another kind would be passed over and the grid would keep its old shells.
TEST_F(OptionsWindow, TheShellsAnUpdateCommitsAreTheOnesTheGridReads) {
  control.shells = 5;
  control.view.setShellOptions(ShellKind::MultipleShells, std::make_shared<Oxel3DShellOptions>(2, 0, 1));
  dialog->LoadValuesIntoControls(&control.view);
  const auto &s = dialog->shells();
  s.cmbNumberShells[1]->setCurrentIndex(3);
  s.txtShells_Min[1]->setText("2");
  s.txtShells_Max[1]->setText("9");
  click(s.cmdApplyShellOptions);
  // The state is filled from the view by the call the grid's side uses, so the test follows the
  // committed numbers all the way: index 3 as 4 shells, from 2 to 9.
  GridViewState state;
  Oxel3DShellOptions::fill(control.view, state);
  // Asserted, not expected, because the next lines follow this pointer and a null one would end
  // the whole test program.
  ASSERT_TRUE(state.ShellOptions_MultipleShells);
  EXPECT_EQ(state.ShellOptions_MultipleShells->numberShells(), 4);
  EXPECT_EQ(state.ShellOptions_MultipleShells->minValue(), 2);
  EXPECT_EQ(state.ShellOptions_MultipleShells->maxValue(), 9);
}

// An arrow does not work out a new level in the window; it passes the wish on to the control. The
// exact list proves one request for each click, in the order of the clicks, and no redraw asked
// for besides.
TEST_F(OptionsWindow, TheLevelArrowsOnlyAskTheControl) {
  show();
  control.events.clear();
  QTest::mouseClick(dialog->shells().upDownIsoLevel->UpButton(), Qt::LeftButton);
  QTest::mouseClick(dialog->shells().upDownIsoLevel->DownButton(), Qt::LeftButton);
  EXPECT_EQ(control.events,
            (std::vector<std::string>{"UserWantsToBumpUpIsoLevel", "UserWantsToBumpDownIsoLevel"}));
}

// --- cuts

TEST_F(OptionsWindow, TheCutChoiceEnablesTheBoxSettingsAndChangesNothingBeforeUpdate) {
  show();
  // With both switches off the load selects None, and the box settings are disabled with it. The
  // choice made afterwards is kept in the window alone until Update.
  control.grid.setUseBoxChairCut(false);
  control.grid.setUseBoxCutWithIsosurfaceShells(false);
  dialog->LoadValuesIntoControls(&control.view);
  const auto &s = dialog->shells();
  EXPECT_TRUE(s.optionCutsNone->Value());
  EXPECT_TRUE(s.frameBoxCutProperties->testAttribute(Qt::WA_ForceDisabled));
  clickIndicator(s.optionDoHingeCut);
  EXPECT_FALSE(s.frameBoxCutProperties->testAttribute(Qt::WA_ForceDisabled));
  EXPECT_FALSE(control.grid.useBoxCutWithIsosurfaceShells());
  clickIndicator(s.optionCutsNone);
  EXPECT_TRUE(s.frameBoxCutProperties->testAttribute(Qt::WA_ForceDisabled));
  clickIndicator(s.optionDoHingeCut);
  click(s.cmdApplyShellOptions);
  // Mind the names: optionDoHingeCut turns on useBoxCutWithIsosurfaceShells, while optionDoBoxCut
  // goes with useBoxChairCut. Update sets one and leaves the other off.
  EXPECT_TRUE(control.grid.useBoxCutWithIsosurfaceShells());
  EXPECT_FALSE(control.grid.useBoxChairCut());
}

TEST_F(OptionsWindow, CutLengthsComeFromTheSlidersAndAreCappedAtTheGridsLargestLength) {
  // Begin 0, step 10, 11 values: block centres 5 and 95, so the largest length is
  // 90 x 0.9999999999999 (Python: 90 * 0.9999999999999 == 89.999999999991).
  const std::vector<double> levels{0, 10, 20, 30};
  // Eleven x lines make ten blocks; six y lines from 1.5 in steps of 1 make five blocks, with
  // centres from 2 to 6. The levels give three layers.
  control.grid.setupGrid(11, 0, 10, 6, 1.5, 1, levels, false, 0, 0, 0);
  show();
  const auto &s = dialog->shells();
  EXPECT_EQ(control.grid.maximumChairCutLength(1), 90 * 0.9999999999999);
  OptionsSlider *x = s.sliderBoxChairCut_Length[0];
  x->setSliderPosition(50);
  QTest::mouseRelease(x, Qt::LeftButton);
  // Half of the largest length: 0.5 x 89.999999999991. Releasing the slider fills the box alone;
  // the record is not written until Update.
  EXPECT_EQ(s.txtBoxChair_length[0]->text(), "44.9999999999955");
  // A typed length beyond the largest is committed as the largest; a negative one as 0.
  s.optionDoHingeCut->SetValue(true);
  s.txtBoxChair_length[0]->setText("500");
  s.txtBoxChair_length[1]->setText("-3");
  s.txtBoxChair_length[2]->setText("7");
  click(s.cmdApplyShellOptions);
  // The limits are applied during the commit, each direction by itself: 500 is cut to the largest
  // x length, -3 is raised to 0 and 7 is kept. None of them is refused, as each can be read as a
  // number.
  const BoxCutRecord record = control.grid.getBoxCut();
  EXPECT_EQ(record.xLength, 90 * 0.9999999999999);
  EXPECT_EQ(record.yLength, 0);
  EXPECT_EQ(record.zLength, 7);
}

TEST_F(OptionsWindow, TheHingeSliderSpansTheHingeRange) {
  // y block centres 2 and 6: position 25 is 2 + 0.25 x 4 = 3.
  EXPECT_EQ(control.grid.minimumYHingeValue(), 2);
  EXPECT_EQ(control.grid.maximumYHingeValue(), 6);
  // The slider is moved quietly and the method called directly, so the result comes from this one
  // call and not from the slider's own signal.
  dialog->shells().sliderHingeCut[1]->setPositionQuietly(25);
  dialog->updateHingeTextBoxFromSlider(1);
  EXPECT_EQ(dialog->shells().txtHinge_Y->text(), "3");
  // An index without a matching text box raises an error instead of being ignored. The length rows
  // run from 0 to 2, so 3 is refused there.
  EXPECT_THROW(dialog->updateHingeTextBoxFromSlider(0), vbrt::RtError);
  EXPECT_THROW(dialog->updateBoxChairCut_Length_TextBoxFromSlider(3), vbrt::RtError);
}

TEST_F(OptionsWindow, DepthsShowTheZSideAsTheAnalystReadsIt) {
  const std::vector<double> levels{0, 10, 20, 30};
  // The eighth argument is true here and false in the other tests: the levels are depths, which
  // count downwards.
  control.grid.setupGrid(11, 0, 20, 6, 1.5, 1, levels, true, 0, 0, 0);
  // The record is read, changed in one field and written back, so the lengths and the other sides
  // stay as they were. The cut is then switched on, as Update leaves the record alone without one.
  BoxCutRecord record = control.grid.getBoxCut();
  record.AtZMin = true;
  control.grid.setBoxCut(record);
  control.grid.setUseBoxCutWithIsosurfaceShells(true);
  show();
  dialog->LoadValuesIntoControls(&control.view);
  const auto &s = dialog->shells();
  // With depths the z pair is reversed: AtZMin selects button 5, and button 4 clears it. In the x
  // and y pairs the first button stands for the minimum. A change here must keep the load and the
  // commit turned the same way, or each Update would flip the side.
  EXPECT_TRUE(s.optBoxChairAtWhich[5]->Value());
  clickIndicator(s.optBoxChairAtWhich[4]);
  click(s.cmdApplyShellOptions);
  EXPECT_FALSE(control.grid.getBoxCut().AtZMin);
}

// With None selected the cut boxes are not read at all. The length 1 is therefore not stored, and
// the unreadable text in the second box, which would stop an Update with a cut, brings no message.
TEST_F(OptionsWindow, WithoutACutUpdateLeavesTheBoxCutRecordAlone) {
  show();
  control.grid.setUseBoxChairCut(false);
  control.grid.setUseBoxCutWithIsosurfaceShells(false);
  dialog->LoadValuesIntoControls(&control.view);
  const BoxCutRecord before = control.grid.getBoxCut();
  dialog->shells().txtBoxChair_length[0]->setText("1");
  dialog->shells().txtBoxChair_length[1]->setText("not read");
  click(dialog->shells().cmdApplyShellOptions);
  const BoxCutRecord after = control.grid.getBoxCut();
  EXPECT_EQ(after.xLength, before.xLength);
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

// The switch reaches beyond this tab: controls of the Points tab and the general ones are disabled
// too. Each widget is checked for being disabled itself, so a disabled frame around it would not
// be enough to pass.
TEST_F(OptionsWindow, BlocksSwitchedOffShowTheNoteAndDisableTheShellAndCutControls) {
  show();
  dialog->updateBlocksAndIsosurfaceEnabledBasedOnValue(false);
  const auto &s = dialog->shells();
  EXPECT_FALSE(s.lblHingeOptionsDisabled->isHidden());
  for (QWidget *w : std::initializer_list<QWidget *>{
           dialog->chkboxControl(30), dialog->chkboxControl(31), dialog->txtControl(32),
           dialog->txtControl(33), s.txtIsoLevel, s.upDownIsoLevel, dialog->frameControl(14),
           dialog->points().chkPointRange_SyncWithLevel, s.optionCutsNone, s.frameShellOptions,
           s.cmbNumberShells[1], s.chkMultiShellMode, s.frameAllCutOptions, s.cmdApplyShellOptions})
    EXPECT_TRUE(w->testAttribute(Qt::WA_ForceDisabled)) << w->objectName().toStdString();
  // The note stands above the shell and cut frames.
  EXPECT_LE(s.lblHingeOptionsDisabled->geometry().bottom(), s.frameShellOptions->geometry().top());
  // Switching back must undo both effects, or the note would stay and Update could not be used
  // again.
  dialog->updateBlocksAndIsosurfaceEnabledBasedOnValue(true);
  EXPECT_TRUE(s.lblHingeOptionsDisabled->isHidden());
  EXPECT_FALSE(s.cmdApplyShellOptions->testAttribute(Qt::WA_ForceDisabled));
}

// Taking the border shells away acts at once, without Update: the button is hidden and cleared and
// the grid's switch goes off with it. Otherwise a cut would stay in force that the user can no
// longer see or turn off. Allowing them again brings the frame back.
TEST_F(OptionsWindow, WithoutBorderShellsTheBorderCutIsClearedAndTheGridStopsUsingIt) {
  control.grid.setUseBoxChairCut(true);
  dialog->setbAllowBorderShells(false);
  EXPECT_FALSE(control.grid.useBoxChairCut());
  EXPECT_TRUE(dialog->shells().optionDoBoxCut->isHidden());
  EXPECT_FALSE(dialog->shells().optionDoBoxCut->Value());
  EXPECT_TRUE(dialog->shells().frmIsoshells[0]->isHidden());
  dialog->setbAllowBorderShells(true);
  EXPECT_FALSE(dialog->shells().frmIsoshells[0]->isHidden());
}

// The mode must not stay at multiple shells once the tab no longer offers them. The view is told
// once for the real change, and a second call with the same value finds the single shell already
// in force and tells nothing.
TEST_F(OptionsWindow, WithoutMultipleShellsTheViewReturnsToTheSingleShellOnce) {
  control.mode = enmShellMode::MultipleShells;
  control.viewChanges.clear();
  dialog->setbAllowMultipleIsosurfaceShells(false);
  EXPECT_EQ(control.mode, enmShellMode::SingleShell);
  EXPECT_EQ(std::count(control.viewChanges.begin(), control.viewChanges.end(), 15), 1);
  control.viewChanges.clear();
  dialog->setbAllowMultipleIsosurfaceShells(false);
  EXPECT_TRUE(control.viewChanges.empty());
  EXPECT_TRUE(dialog->shells().frmIsoshells[1]->isHidden());
}

// After Update the cut length boxes and sliders show the lengths in force: a typed length as
// its share of the grid's largest, a length beyond the largest as the largest.
TEST_F(OptionsWindow, AfterUpdateTheCutLengthSlidersShowTheLengthsInForce) {
  // Block centres 5 to 95 in x and 2 to 6 in y: largest lengths about 90 and 4.
  const std::vector<double> levels{0, 10, 20, 30};
  control.grid.setupGrid(11, 0, 10, 6, 1.5, 1, levels, false, 0, 0, 0);
  // The cut must be in use, as Update would otherwise pass over the three length boxes.
  control.grid.setUseBoxCutWithIsosurfaceShells(true);
  show();
  dialog->LoadValuesIntoControls(&control.view);
  const auto &s = dialog->shells();
  EXPECT_EQ(s.sliderBoxChairCut_Length[0]->value(), 30) << "a new grid's cut: 30 % of each length";
  s.txtBoxChair_length[0]->setText("45");
  s.txtBoxChair_length[1]->setText("500");
  s.txtBoxChair_length[2]->setText("0");
  click(s.cmdApplyShellOptions);
  const BoxCutRecord record = control.grid.getBoxCut();
  EXPECT_EQ(record.xLength, 45);
  // The grid numbers its directions from 1, so y is 2 here, while the boxes and sliders of the
  // window count from 0 and have y at 1.
  EXPECT_EQ(record.yLength, control.grid.maximumChairCutLength(2));
  // 45 of about 90 is a half, so the slider stands at 50. The 500 was cut to the largest length,
  // which puts its slider at 100 rather than beyond its range.
  EXPECT_EQ(s.sliderBoxChairCut_Length[0]->value(), 50);
  EXPECT_EQ(s.sliderBoxChairCut_Length[1]->value(), 100);
  EXPECT_EQ(s.sliderBoxChairCut_Length[2]->value(), 0);
  // The text must read back as exactly the same number. Were it shortened, the next Update would
  // store a slightly different length without anyone having typed one.
  EXPECT_EQ(s.txtBoxChair_length[1]->text().toDouble(), control.grid.maximumChairCutLength(2));
  // Loading the record again shows the same.
  dialog->LoadValuesIntoControls(&control.view);
  EXPECT_EQ(s.sliderBoxChairCut_Length[0]->value(), 50);
  EXPECT_EQ(s.sliderBoxChairCut_Length[1]->value(), 100);
}

// The Min and Max buttons of the x and y rows choose the side of the grid the chair cut
// starts on: Update stores them, and a load shows the stored sides.
TEST_F(OptionsWindow, TheChairCutsXAndYSideButtonsChooseTheSidesTheCutStartsOn) {
  control.grid.setUseBoxChairCut(false);
  control.grid.setUseBoxCutWithIsosurfaceShells(true);
  show();
  dialog->LoadValuesIntoControls(&control.view);
  const auto &s = dialog->shells();
  // All four pairs are tried, so a button wired to the wrong direction or the wrong side fails in
  // at least one of them.
  struct Case {
    bool xMin, yMin;
  };
  for (const Case c : {Case{true, true}, Case{true, false}, Case{false, true}, Case{false, false}}) {
    // Buttons 0 and 1 are the minimum and maximum of x, 2 and 3 those of y.
    clickIndicator(s.optBoxChairAtWhich[c.xMin ? 0 : 1]);
    clickIndicator(s.optBoxChairAtWhich[c.yMin ? 2 : 3]);
    click(s.cmdApplyShellOptions);
    const BoxCutRecord record = control.grid.getBoxCut();
    EXPECT_EQ(record.AtXMin, c.xMin) << c.xMin << c.yMin;
    EXPECT_EQ(record.AtYMin, c.yMin) << c.xMin << c.yMin;
  }
  // Now the other way round, from the record to the buttons. The loop above ended with both sides
  // at the maximum; the second case here turns both over, so buttons left as they were would fail.
  // Checking the pair proves that the load also clears the opposite button.
  for (const Case c : {Case{false, true}, Case{true, false}}) {
    BoxCutRecord record = control.grid.getBoxCut();
    record.AtXMin = c.xMin;
    record.AtYMin = c.yMin;
    control.grid.setBoxCut(record);
    dialog->LoadValuesIntoControls(&control.view);
    EXPECT_TRUE(s.optBoxChairAtWhich[c.xMin ? 0 : 1]->Value());
    EXPECT_FALSE(s.optBoxChairAtWhich[c.xMin ? 1 : 0]->Value());
    EXPECT_TRUE(s.optBoxChairAtWhich[c.yMin ? 2 : 3]->Value());
    EXPECT_FALSE(s.optBoxChairAtWhich[c.yMin ? 3 : 2]->Value());
  }
}

// The cuts go through the isosurface: a Box or Border cut chosen while the view shows the
// blocks is refused with a word and nothing on the tab is written; None commits the tab as
// always, and in the isosurface view the cut is taken.
TEST_F(OptionsWindow, ACutChosenWhileTheBlocksAreShownIsRefusedWithAWord) {
  const QString refused = "The cuts are drawn in the isosurface view only: choose Isosurface to see the cut, "
                          "or None to update the shells while the blocks are shown. Nothing was changed.";
  control.grid.setUseBoxChairCut(false);
  control.grid.setUseBoxCutWithIsosurfaceShells(false);
  // Set quietly and before the load, so the window starts with the blocks shown and no cut chosen.
  control.view.setDrawIsoSurfaceQuietly(false);
  show();
  dialog->LoadValuesIntoControls(&control.view);
  const auto &s = dialog->shells();
  const BoxCutRecord before = control.grid.getBoxCut();
  for (forms::FormsOptionButton *cut : {s.optionDoBoxCut, s.optionDoHingeCut}) {
    SCOPED_TRACE(cut->objectName().toStdString());
    clickIndicator(cut);
    // The level and the length are changed together with the cut, so the checks below would notice
    // a commit that wrote them before it refused the cut.
    s.txtIsoLevel->setText("4.5");
    s.txtBoxChair_length[0]->setText("7");
    responder.clear();
    control.events.clear();
    control.paintingSwitches.clear();
    click(s.cmdApplyShellOptions);
    EXPECT_EQ(responder.promptTexts(), QStringList{refused});
    EXPECT_FALSE(control.grid.useBoxChairCut());
    EXPECT_FALSE(control.grid.useBoxCutWithIsosurfaceShells());
    EXPECT_EQ(control.grid.getBoxCut().xLength, before.xLength);
    EXPECT_EQ(control.view.dLevelToHitIfDrawingIsoSurface(), 0) << "nothing on the tab is written";
    EXPECT_TRUE(control.events.empty());
    // The refusal comes before painting is held off, as with an unreadable number.
    EXPECT_TRUE(control.paintingSwitches.empty());
  }
  clickIndicator(s.optionCutsNone);
  responder.clear();
  click(s.cmdApplyShellOptions);
  EXPECT_TRUE(responder.promptTexts().isEmpty());
  // The level typed before the refusal is still in its box, so the user can change the choice to
  // None and click Update again without typing it anew.
  EXPECT_EQ(control.view.dLevelToHitIfDrawingIsoSurface(), 4.5);

  control.view.setDrawIsoSurfaceQuietly(true);
  clickIndicator(s.optionDoBoxCut);
  click(s.cmdApplyShellOptions);
  EXPECT_TRUE(responder.promptTexts().isEmpty());
  EXPECT_TRUE(control.grid.useBoxChairCut());
  // The 7 comes from the box filled in the loop above: neither the refusals nor the Update with
  // None replaced it, and now that a cut is taken it is stored.
  EXPECT_EQ(control.grid.getBoxCut().xLength, 7);
}

// A grid that cannot show an isosurface (one layer, a flat layer "0-0", or one block across)
// refuses a cut as any grid does while the blocks are shown, but offers only None: the
// Isosurface choice would be refused in its turn. A grid of two blocks each way is still told
// to choose Isosurface.
TEST_F(OptionsWindow, ACutOnAGridWithoutAnIsosurfaceOffersNoIsosurface) {
  const QString withoutIsosurface =
      "The cuts are drawn in the isosurface view only, which this grid cannot show: an isosurface needs at "
      "least two layers, and two blocks in each direction across. Choose None to update the shells while "
      "the blocks are shown. Nothing was changed.";
  const QString chooseIsosurface =
      "The cuts are drawn in the isosurface view only: choose Isosurface to see the cut, "
      "or None to update the shells while the blocks are shown. Nothing was changed.";
  // nx and ny count the grid lines, so the blocks are one fewer: 2 lines make one block, 3 make
  // two. In the same way two levels make one layer and three make two.
  struct Case {
    const char *what;
    std::int32_t nx, ny;
    std::vector<double> levels;
    QString refusal;
  };
  // The first four cases each miss one condition and meet the others. The last stands exactly on
  // the limit, two layers and 2 x 2 blocks, and must get the ordinary refusal; a limit set one too
  // high would show there.
  const Case cases[] = {
      {"one layer 0-10", 11, 6, {0, 10}, withoutIsosurface},
      {"one flat layer 0-0", 11, 6, {0, 0}, withoutIsosurface},
      {"one block from west to east", 2, 6, {0, 10, 20}, withoutIsosurface},
      {"one block from south to north", 11, 2, {0, 10, 20}, withoutIsosurface},
      {"two blocks each way", 3, 3, {0, 10, 20}, chooseIsosurface},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    control.grid.setupGrid(c.nx, 0, 20, c.ny, 1.5, 1, c.levels, false, 0, 0, 0);
    // The switches are set after setupGrid, so each grid begins with the blocks shown and no cut
    // in use, whatever the case before left behind.
    control.grid.setUseBoxChairCut(false);
    control.grid.setUseBoxCutWithIsosurfaceShells(false);
    control.view.setDrawIsoSurfaceQuietly(false);
    show();
    dialog->LoadValuesIntoControls(&control.view);
    const auto &s = dialog->shells();
    for (forms::FormsOptionButton *cut : {s.optionDoBoxCut, s.optionDoHingeCut}) {
      SCOPED_TRACE(cut->objectName().toStdString());
      clickIndicator(cut);
      responder.clear();
      click(s.cmdApplyShellOptions);
      // The list must hold this one text alone, so a refusal that gave both messages would fail as
      // well.
      EXPECT_EQ(responder.promptTexts(), QStringList{c.refusal});
      EXPECT_FALSE(control.grid.useBoxChairCut());
      EXPECT_FALSE(control.grid.useBoxCutWithIsosurfaceShells());
    }
    // Goes back to None so that no chosen cut is left waiting while the next grid is set up.
    clickIndicator(s.optionCutsNone);
  }
}
