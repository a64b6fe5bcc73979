// The ChairCut/Shells tab: the three sets of isosurface shells, the isosurface level, the
// cut choice with the box chair cut's sides and lengths, and the Update button that
// commits the whole tab at once.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cmath>

#include "platform/forms/FormsCheckBox.h"
#include "platform/forms/FormsOptionButton.h"
#include "platform/forms/UpDownArrows.h"
#include "viewer3d/control/Oxel3DShellOptions.h"
#include "viewer3d/control/Oxel3DViewParts.h"
#include "viewer3d/control/options/OptionsNumbers.h"
#include "viewer3d/control/options/OptionsWidgets.h"
#include "viewer3d/control/options/frmOptions.h"
#include "viewer3d/control/panels/modPanelGrid.h"
#include "viewer3d/grid/CMorvelGrid.h"
#include "viewer3d/util/modLogger.h"
#include "viewer3d/util/modUtilities.h"
#include "viewer3d/view/CView3D.h"
#include "viewer3d/view/ScopedFlag.h"

namespace oxel {

using OptionsNumbers::numberText;
using OptionsNumbers::readNumber;
using ShellKind = CView3D::ShellKind;

namespace {

// The shell tab is loaded from the view and the grid, edited freely, and written back by
// applyShellOptions in one pass. That pass refuses bad input first and only then writes, with
// painting off and mbApplyingShellOptions in force. Index 0 stands for the border shells and index
// 1 for the multiple shells throughout, and setKind ties those indexes to the view's sets. Cut
// lengths are kept as text and mirrored on sliders that run from 0 to 100 per cent of the grid's
// largest length. Z sides are reversed both on loading and on committing when the grid reads z as
// negative.
constexpr const char *kCutsNeedTheIsosurface =
    "The cuts are drawn in the isosurface view only: choose Isosurface to see the cut, or None to "
    "update the shells while the blocks are shown. Nothing was changed.";
// A grid that cannot show an isosurface is offered only what it can show.
constexpr const char *kCutsNeedAnIsosurfaceTheGridCannotShow =
    "The cuts are drawn in the isosurface view only, which this grid cannot show: an isosurface needs at "
    "least two layers, and two blocks in each direction across. Choose None to update the shells while "
    "the blocks are shown. Nothing was changed.";

// Every index other than 0 maps to the multiple shells, so callers have to check the range
// themselves.
ShellKind setKind(int index) {
  return index == 0 ? ShellKind::BorderShellLevels : ShellKind::MultipleShells;
}

// Turns a fraction into a slider position from 0 to 100. In the default rounding mode halves go to
// the even number, so 0.125 gives 12. Fractions outside 0 to 1 stop at the ends: 1.3 gives 100 and
// -0.2 gives 0.
int sliderPosition(double fraction) {
  const double position = std::nearbyint(fraction * 100.0);
  return static_cast<int>(std::clamp(position, 0.0, 100.0));
}

// Painting is switched off for a commit and given back however the commit ends.
class PaintingOff {
public:
  // The host's earlier state is saved in the initialiser list, before the body switches painting
  // off.
  explicit PaintingOff(IOptionsHost &host) : mHost(host), mWasOff(host.disableAllPainting()) {
    mHost.setdisableAllPainting(true);
  }
  // Puts back the earlier state rather than simply switching painting on, so an outer caller that
  // had it off keeps it off.
  ~PaintingOff() { mHost.setdisableAllPainting(mWasOff); }
  bool wasOff() const { return mWasOff; }

private:
  // Held by reference, so the host must outlive this object.
  IOptionsHost &mHost;
  bool mWasOff;
};

} // namespace

// --- reading and loading the shell boxes

// The typed number, else the stored one put back into the box, else 0.
template <class Reload> static double typedOrStored(const OptionsTextBox *box, Reload reload) {
  double value = 0;
  if (readNumber(box->text(), value))
    return value;
  // The reload rewrites the box, so the user sees the number that is used in place of the
  // unreadable text.
  reload();
  // The second read fails if the reload had nothing to load, for instance with no view. The
  // unreadable text then stays and the result is 0.
  return readNumber(box->text(), value) ? value : 0;
}

// Not a plain getter: unreadable text in the box is replaced by the stored minimum as a side
// effect.
double frmOptions::getShellMin(int index) {
  return typedOrStored(mShells.txtShells_Min[index], [&] { loadShellMinValueIntoTextBox(index); });
}

double frmOptions::getShellMax(int index) {
  return typedOrStored(mShells.txtShells_Max[index], [&] { loadShellMaxValueIntoTextBox(index); });
}

// Behaves like getShellMax for the single isosurface's boundary set, with the reload written in
// place. With no view or no such set the box keeps its text.
double frmOptions::getShellMax_SingleIsosurfaceIntersectionWithBoundary() {
  OptionsTextBox *box = mShells.txtSingleIsosurface_MaxLevelForBoundary;
  return typedOrStored(box, [&] {
    if (const IShellOptions *boundary =
            mvarCView3D ? mvarCView3D->ShellOptions(ShellKind::SingleIsosurfaceBoundary) : nullptr)
      box->setText(numberText(boundary->maxValue()));
  });
}

// Entries begin at 1, so index 4 means 5 shells. With nothing selected the index is -1 and the
// count is 0.
int frmOptions::getCurrentSelectedNumberShells_MultipleShells(int index) const {
  return mShells.cmbNumberShells[index]->currentIndex() + 1;
}

int frmOptions::getCurrentSelectedNumberShells_SingleIsosurfaceBoundaryIntersection() const {
  return mShells.cmb_SingleIsosurface_NumberLevelsForBoundary->currentIndex() + 1;
}

void frmOptions::loadShellMinValueIntoTextBox(int index) {
  // Without the index test, setKind would quietly treat an index such as 2 as the multiple shells.
  if ((index != 0 && index != 1) || !mvarCView3D)
    return;
  if (const IShellOptions *set = mvarCView3D->ShellOptions(setKind(index)))
    mShells.txtShells_Min[index]->setText(numberText(set->minValue()));
}

void frmOptions::loadShellMaxValueIntoTextBox(int index) {
  if ((index != 0 && index != 1) || !mvarCView3D)
    return;
  if (const IShellOptions *set = mvarCView3D->ShellOptions(setKind(index)))
    mShells.txtShells_Max[index]->setText(numberText(set->maxValue()));
}

void frmOptions::selectShellCount(QComboBox *list, long numberShells) {
  // A stored count the list cannot offer (a view saved with more shells than the control
  // now allows) shows the largest count offered; the load goes on.
  if (numberShells > list->count()) {
    // Told to the log once: every load would repeat it.
    if (!mShellCountLogged)
      modLogger::LogError("A stored number of shells (" + std::to_string(numberShells) +
                              ") is more than the options window offers",
                          "Shown as " + std::to_string(list->count()), 380, 0, false);
    mShellCountLogged = true;
    list->setCurrentIndex(list->count() - 1);
    return;
  }
  // A count of 5 selects index 4. A count below 1 has no entry, so the list is left without a
  // selection.
  list->setCurrentIndex(numberShells >= 1 ? static_cast<int>(numberShells) - 1 : -1);
}

void frmOptions::loadNumberShellsIntoComboBox_SingleIsosurfaceForBoundary() {
  if (!mvarCView3D)
    return;
  QComboBox *list = mShells.cmb_SingleIsosurface_NumberLevelsForBoundary;
  // Emptied first, because a second load would otherwise append the same numbers again.
  list->clear();
  const long maximum = mvarCView3D->getMaximumNumberOfShells();
  for (long n = 1; n <= maximum; ++n)
    list->addItem(QString::number(n));
  // The selection has to come after the fill, because selectShellCount compares the stored count
  // with the number of entries present.
  if (const IShellOptions *boundary = mvarCView3D->ShellOptions(ShellKind::SingleIsosurfaceBoundary))
    selectShellCount(list, boundary->numberShells());
}

// Both lists are filled to the view's maximum first, then each gets the count from its own set. A
// missing set leaves its list at whatever filling it selected.
void frmOptions::loadNumberShellsIntoComboBox() {
  if (!mvarCView3D)
    return;
  for (int i = 0; i < 2; ++i) {
    mShells.cmbNumberShells[i]->clear();
    const long maximum = mvarCView3D->getMaximumNumberOfShells();
    for (long n = 1; n <= maximum; ++n)
      mShells.cmbNumberShells[i]->addItem(QString::number(n));
  }
  if (const IShellOptions *multiple = mvarCView3D->ShellOptions(ShellKind::MultipleShells))
    selectShellCount(mShells.cmbNumberShells[1], multiple->numberShells());
  if (const IShellOptions *border = mvarCView3D->ShellOptions(ShellKind::BorderShellLevels))
    selectShellCount(mShells.cmbNumberShells[0], border->numberShells());
}

void frmOptions::loadShellOptionControls() {
  for (int i = 0; i < 2; ++i) {
    loadShellMinValueIntoTextBox(i);
    loadShellMaxValueIntoTextBox(i);
  }
  loadNumberShellsIntoComboBox();
}

// --- the Update button

void frmOptions::cmdApplyShellOptions_Click() {
  // Stays true unless the commit gets as far as reading the host's real state, so a refused commit
  // raises no update.
  bool bPaintingWasOff = true;
  // PaintingOff has already been destroyed here, so painting is back to its earlier state before
  // the plot update is raised. If painting was off beforehand, no update is raised.
  if (applyShellOptions(bPaintingWasOff) && !bPaintingWasOff)
    raiseUpdatePlot();
}

// Returns false only before anything is written to the view or the grid. The out parameter is set
// once writing begins, so it means something only when the result is true.
bool frmOptions::applyShellOptions(bool &bPaintingWasOff) {
  CMorvelGrid *valueGrid = nullptr;
  // grid() supplies the value grid through its argument. Without a view or a grid there is nothing
  // to commit to.
  if (!mvarCView3D || !grid(valueGrid))
    return false;
  CView3D &view = *mvarCView3D;
  Shells &s = mShells;
  const bool boxChairCut = s.optionDoBoxCut->Value();
  // Despite its name, this button selects the box cut combined with the isosurface shells.
  const bool boxCutWithShells = s.optionDoHingeCut->Value();
  // The cuts go through the isosurface shells; the blocks are drawn whole. A cut chosen
  // while the blocks are shown would show nothing, so it is refused and nothing written.
  if ((boxChairCut || boxCutWithShells) && !view.bDrawIsoSurface()) {
    // The advice depends on the grid: one that cannot show an isosurface is not told to choose it.
    tell(QString::fromLatin1(modPanelGrid::bIsosurfacePossible(modPanelGrid::countsOf(*valueGrid))
                                 ? kCutsNeedTheIsosurface
                                 : kCutsNeedAnIsosurfaceTheGridCannotShow));
    return false;
  }

  // Every typed number is read before anything is written: a bad one changes nothing.
  double heightFits = 0, widthFits = 0;
  // Explains the problem, puts the stored number back in the box and returns false, so that a
  // caller can return its result directly.
  const auto refuse = [this](OptionsTextBox *box, const QString &what, double stored) {
    tell(QStringLiteral("The ") + what + QStringLiteral(" must be a number."));
    box->setText(numberText(stored));
    return false;
  };
  // Magnitudes above 1e6 are refused in the same way as unreadable text, so what is passed to
  // rounded() below is bounded. Exactly 1000000 is accepted.
  if (!readNumber(s.txtBoxChairTexture_NumberTimesTextureHeightFitsinBoundingCube->text(), heightFits) ||
      std::abs(heightFits) > 1e6)
    return refuse(s.txtBoxChairTexture_NumberTimesTextureHeightFitsinBoundingCube,
                  QStringLiteral("number of times the texture's height fits"),
                  view.NumberTimesTextureHeightFitsinBoundingCube());
  if (!readNumber(s.txtBoxChairTexture_NumberTimesTextureWidthFitsinBoundingCube->text(), widthFits) ||
      std::abs(widthFits) > 1e6)
    return refuse(s.txtBoxChairTexture_NumberTimesTextureWidthFitsinBoundingCube,
                  QStringLiteral("number of times the texture's width fits"),
                  view.NumberTimesTextureWidthFitsinBoundingCube());
  double lengths[3] = {};
  // The length boxes matter only to a cut. With None chosen, unreadable text in one of them does
  // not stop the shells from being updated.
  if (boxChairCut || boxCutWithShells) {
    // The stored record supplies the number to put back if a length cannot be read.
    const BoxCutRecord stored = valueGrid->getBoxCut();
    const double storedLengths[] = {stored.xLength, stored.yLength, stored.zLength};
    const char *const axes[] = {"x", "y", "z"};
    for (int k = 0; k < 3; ++k)
      if (!readNumber(s.txtBoxChair_length[k]->text(), lengths[k]))
        return refuse(s.txtBoxChair_length[k], QStringLiteral("cut length of %1").arg(QLatin1String(axes[k])),
                      storedLengths[k]);
  }

  const ScopedFlag applying(mbApplyingShellOptions);
  // Declared after the flag and so destroyed before it: painting returns to its earlier state
  // while the applying object still exists.
  const PaintingOff painting(*mHost);
  // Copied out now because the PaintingOff object is gone by the time the caller looks.
  bPaintingWasOff = painting.wasOff();
  view.setCurrentShellMode(s.chkMultiShellMode->Value() == forms::vbChecked ? enmShellMode::MultipleShells
                                                                            : enmShellMode::SingleShell);
  // Both switches are written on each commit, so choosing None clears whichever cut was in force.
  valueGrid->setUseBoxChairCut(boxChairCut);
  valueGrid->setUseBoxCutWithIsosurfaceShells(boxCutWithShells);
  view.setNumberTimesTextureHeightFitsinBoundingCube(OptionsNumbers::rounded(heightFits));
  view.setNumberTimesTextureWidthFitsinBoundingCube(OptionsNumbers::rounded(widthFits));

  double level = 0;
  // An unreadable level does not stop the commit. The view keeps its level and the box shows it
  // again.
  if (readNumber(s.txtIsoLevel->text(), level))
    view.setdLevelToHitIfDrawingIsoSurface(level);
  else
    s.txtIsoLevel->setText(numberText(view.dLevelToHitIfDrawingIsoSurface()));
  // Must follow the level above, because the boundary shells start at the level now held by the
  // view. With a level of 0.5 and a boundary maximum of 2, the set runs from 0.5 to 2.
  view.setShellOptions(ShellKind::SingleIsosurfaceBoundary,
                       std::make_shared<Oxel3DShellOptions>(
                           getCurrentSelectedNumberShells_SingleIsosurfaceBoundaryIntersection(),
                           view.dLevelToHitIfDrawingIsoSurface(),
                           getShellMax_SingleIsosurfaceIntersectionWithBoundary()));
  // The boxes are read while the arguments are being built, before the set is replaced, so
  // unreadable text can still fall back on the old set's numbers.
  for (const int index : {1, 0})
    view.setShellOptions(setKind(index), std::make_shared<Oxel3DShellOptions>(
                                             getCurrentSelectedNumberShells_MultipleShells(index),
                                             getShellMin(index), getShellMax(index)));

  if (valueGrid->useBoxChairCut() || valueGrid->useBoxCutWithIsosurfaceShells()) {
    // The record is changed as a copy and handed back whole, which keeps the fields that this tab
    // does not edit.
    BoxCutRecord record = valueGrid->getBoxCut();
    double *fields[] = {&record.xLength, &record.yLength, &record.zLength};
    // Each length is held between 0 and the grid's largest for that axis. With a largest of 100, a
    // typed 250 becomes 100 and -5 becomes 0. The grid numbers its axes from 1, hence k + 1.
    for (int k = 0; k < 3; ++k)
      *fields[k] = std::max(0.0, modUtilities::Min(lengths[k], valueGrid->maximumChairCutLength(k + 1)));
    // The side buttons come in pairs, x at 0 and 1, y at 2 and 3, z at 4 and 5. The first of each
    // pair means the minimum side, so reading that one is enough.
    record.AtXMin = s.optBoxChairAtWhich[0]->Value();
    record.AtYMin = s.optBoxChairAtWhich[2]->Value();
    record.AtZMin = s.optBoxChairAtWhich[4]->Value();
    // The window shows z as the analyst reads it; the grid keeps depths as negative z.
    if (valueGrid->bZInterpretedAsNegative())
      record.AtZMin = !record.AtZMin;
    // The record is read back from the grid for display, so the boxes show what the grid holds
    // rather than what was typed.
    valueGrid->setBoxCut(record);
    // The boxes and sliders show the lengths in force (a length beyond the largest is the
    // largest).
    showBoxChairLengths(valueGrid->getBoxCut(), *valueGrid);
  }
  return true;
}

// Shows the three lengths both as text and as slider positions. Used after a commit and on
// loading, so the two always agree on the scale.
void frmOptions::showBoxChairLengths(const BoxCutRecord &record, const CMorvelGrid &valueGrid) {
  const double lengths[] = {record.xLength, record.yLength, record.zLength};
  for (int k = 0; k < 3; ++k) {
    mShells.txtBoxChair_length[k]->setText(numberText(lengths[k]));
    // The slider's full travel is the grid's largest length, as its own moves read it.
    const double largest = valueGrid.maximumChairCutLength(k + 1);
    // A length of 25 with a largest of 200 is 12.5 per cent and lands on position 12. Reading that
    // position back would give 24, so the slider is placed quietly to keep the typed 25. A largest
    // length of 0 would divide by zero, so the slider goes to 0.
    mShells.sliderBoxChairCut_Length[k]->setPositionQuietly(largest > 0 ? sliderPosition(lengths[k] / largest)
                                                                        : 0);
  }
}

// --- enabling by the control's blocks-and-isosurface switch

void frmOptions::updateBlocksAndIsosurfaceEnabledBasedOnValue(bool bEnabled) {
  // Has to come first, because everything below touches the window's widgets.
  ensureLoaded();
  Shells &s = mShells;
  for (QWidget *w :
       std::initializer_list<QWidget *>{mChk[30], mChk[31], mLbl[32], mLbl[33], mTxt[32], mTxt[33],
                                        s.lblIsoLevel, s.txtIsoLevel, s.upDownIsoLevel, mFrames[14]})
    w->setEnabled(bEnabled);
  // The notice is the one item that works in reverse: it is visible exactly while the options are
  // disabled.
  s.lblHingeOptionsDisabled->setVisible(!bEnabled);
  // The sync box belongs to the Points tab but depends on the isosurface level, so it is switched
  // along with the shell and cut controls.
  for (QWidget *w : std::initializer_list<QWidget *>{mPoints.chkPointRange_SyncWithLevel,
                                                     s.optionCutsNone,
                                                     s.optionDoHingeCut,
                                                     s.optionDoBoxCut,
                                                     s.frameShellOptions,
                                                     s.frameSingleShellOptions,
                                                     s.Label13,
                                                     s.Label14,
                                                     s.txtSingleIsosurface_MaxLevelForBoundary,
                                                     s.Label15,
                                                     s.cmb_SingleIsosurface_NumberLevelsForBoundary,
                                                     s.frmIsoshells[0],
                                                     s.lblShells_Min[0],
                                                     s.txtShells_Min[0],
                                                     s.lblShells_Max[0],
                                                     s.txtShells_Max[0],
                                                     s.lblNumberShells[0],
                                                     s.cmbNumberShells[0],
                                                     s.frmIsoshells[1],
                                                     s.chkMultiShellMode,
                                                     s.lblShells_Min[1],
                                                     s.txtShells_Min[1],
                                                     s.lblShells_Max[1],
                                                     s.txtShells_Max[1],
                                                     s.lblNumberShells[1],
                                                     s.cmbNumberShells[1],
                                                     s.frameAllCutOptions,
                                                     s.cmdApplyShellOptions})
    w->setEnabled(bEnabled);
  // Qt's update() only schedules a repaint, so the frame is redrawn later, when events are
  // processed.
  frameHingeTest->update();
}

// --- cuts

void frmOptions::updateFrameBoxCutPropertiesEnabledDisabledBasedOnState() {
  // Any choice other than None enables the cut's sides and lengths. The option buttons must
  // therefore be set before this is called.
  updateFrameBoxCutPropertiesEnabledDisabled(!mShells.optionCutsNone->Value());
}

// Every control is switched one by one as well as the frame: in Qt, enabling a parent does not
// enable a child that was itself disabled.
void frmOptions::updateFrameBoxCutPropertiesEnabledDisabled(bool bEnabled) {
  Shells &s = mShells;
  for (int k = 0; k < 3; ++k) {
    s.Label11[k]->setEnabled(bEnabled);
    s.Label10[k]->setEnabled(bEnabled);
  }
  for (forms::FormsOptionButton *option : s.optBoxChairAtWhich)
    option->setEnabled(bEnabled);
  for (int k = 0; k < 3; ++k) {
    s.frameBoxChairWhich[k]->setEnabled(bEnabled);
    s.txtBoxChair_length[k]->setEnabled(bEnabled);
    s.sliderBoxChairCut_Length[k]->setEnabled(bEnabled);
  }
  s.frameBoxCutProperties->setEnabled(bEnabled);
}

// The reverse of showBoxChairLengths: position 50 with a largest length of 200 writes 100 into the
// box. Only the text changes; the grid gets the length when the tab is committed.
void frmOptions::updateBoxChairCut_Length_TextBoxFromSlider(int index) {
  // An index outside 0 to 2 raises error 340 before any array is touched.
  if (index < 0 || index > 2)
    vbrt::Raise(340);
  CMorvelGrid *valueGrid = nullptr;
  if (!grid(valueGrid))
    return;
  const double fraction = mShells.sliderBoxChairCut_Length[index]->value() / 100.0;
  mShells.txtBoxChair_length[index]->setText(
      numberText(fraction * valueGrid->maximumChairCutLength(index + 1)));
}

void frmOptions::updateHingeTextBoxFromSlider(int index) {
  // Only y, index 1, and z, index 2, have a hinge slider here, so index 0 is rejected too.
  if (index != 1 && index != 2)
    vbrt::Raise(340);
  CMorvelGrid *valueGrid = nullptr;
  if (!grid(valueGrid))
    return;
  const double fraction = mShells.sliderHingeCut[index]->value() / 100.0;
  // The slider covers the span from the lowest to the highest hinge value. With limits of -200 and
  // 0, position 25 gives 0.25 * 200 - 200, which is -150.
  const double low = index == 1 ? valueGrid->minimumYHingeValue() : valueGrid->minimumZHingeValue();
  const double high = index == 1 ? valueGrid->maximumYHingeValue() : valueGrid->maximumZHingeValue();
  (index == 1 ? mShells.txtHinge_Y : mShells.txtHinge_Z)->setText(numberText(fraction * (high - low) + low));
}

// Loads the cut choice, sides, lengths, start positions, texture counts and shell mode from the
// grid and the view. Without a view or a grid, the controls stay as they are.
void frmOptions::loadHingeTestInfo(CView3D *view) {
  CMorvelGrid *valueGrid = nullptr;
  if (!view || !grid(valueGrid))
    return;
  Shells &s = mShells;
  const BoxCutRecord record = valueGrid->getBoxCut();
  if (valueGrid->useBoxChairCut())
    s.optionDoBoxCut->SetValue(true);
  if (valueGrid->useBoxCutWithIsosurfaceShells())
    s.optionDoHingeCut->SetValue(true);
  // None is chosen only when neither cut switch is set on the grid.
  if (!valueGrid->useBoxChairCut() && !valueGrid->useBoxCutWithIsosurfaceShells())
    s.optionCutsNone->SetValue(true);
  // Follows the option buttons because it reads optionCutsNone to decide what to enable.
  updateFrameBoxCutPropertiesEnabledDisabledBasedOnState();

  s.txtBoxChairTexture_NumberTimesTextureHeightFitsinBoundingCube->setText(
      numberText(view->NumberTimesTextureHeightFitsinBoundingCube()));
  s.txtBoxChairTexture_NumberTimesTextureWidthFitsinBoundingCube->setText(
      numberText(view->NumberTimesTextureWidthFitsinBoundingCube()));
  s.optBoxChairAtWhich[record.AtXMin ? 0 : 1]->SetValue(true);
  s.optBoxChairAtWhich[record.AtYMin ? 2 : 3]->SetValue(true);
  // The same reversal as in applyShellOptions, so loading and committing cancel out. With negative
  // z, a stored AtZMin of true selects button 5; the commit then reads button 4 as false and
  // reverses it to true again.
  const bool zMin = valueGrid->bZInterpretedAsNegative() ? !record.AtZMin : record.AtZMin;
  s.optBoxChairAtWhich[zMin ? 4 : 5]->SetValue(true);

  showBoxChairLengths(record, *valueGrid);
  // Ordered as minimum and maximum for each axis, so that i / 2 picks the axis in the loop below.
  // Entry 3 is YMax and uses the y limits.
  const double bounds[] = {record.XMin, record.XMax, record.YMin, record.YMax, record.ZMin, record.ZMax};
  const double hinges[3][2] = {{valueGrid->minimumXHingeValue(), valueGrid->maximumXHingeValue()},
                               {valueGrid->minimumYHingeValue(), valueGrid->maximumYHingeValue()},
                               {valueGrid->minimumZHingeValue(), valueGrid->maximumZHingeValue()}};
  for (int i = 0; i < 6; ++i) {
    const double low = hinges[i / 2][0], high = hinges[i / 2][1];
    // Equal limits leave no span to divide by, so the slider keeps its place and only the text is
    // set. With limits of 10 and 50, a bound of 20 gives 0.25 and position 25.
    if (low != high)
      s.sliderBoxChairCut_start[i]->setPositionQuietly(
          sliderPosition((bounds[i] - low) / std::abs(high - low)));
    s.txtBoxChairCut_start[i]->setText(numberText(bounds[i]));
  }

  s.lblIsoLevel->setToolTip(QStringLiteral("Set the current isolevel to view"));
  s.txtIsoLevel->setToolTip(QStringLiteral("Set the current isolevel to view"));
  s.upDownIsoLevel->setToolTip(QStringLiteral("Increase/decrease the current isolevel"));
  if (const IShellOptions *boundary = view->ShellOptions(ShellKind::SingleIsosurfaceBoundary))
    s.txtSingleIsosurface_MaxLevelForBoundary->setText(numberText(boundary->maxValue()));
  // Refills the boundary count list from the view's maximum before selecting the stored count.
  loadNumberShellsIntoComboBox_SingleIsosurfaceForBoundary();
  if (mvarCView3D)
    s.chkMultiShellMode->SetValue(mvarCView3D->currentShellMode() == enmShellMode::MultipleShells
                                      ? forms::vbChecked
                                      : forms::vbUnchecked);
}

} // namespace oxel
