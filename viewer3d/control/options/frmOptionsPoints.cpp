// The Points tab: the control's point groups with their drawing options and point size,
// and the view's point range (which sample values are shown).
#include <QComboBox>
#include <QListWidget>

#include "platform/forms/FormsCheckBox.h"
#include "platform/forms/FormsOptionButton.h"
#include "platform/forms/Hourglass.h"
#include "viewer3d/control/options/OptionsNumbers.h"
#include "viewer3d/control/options/OptionsWidgets.h"
#include "viewer3d/control/options/frmOptions.h"
#include "viewer3d/grid/PointGroup.h"
#include "viewer3d/grid/PointGroups.h"
#include "viewer3d/view/CView3D.h"

namespace oxel {

using OptionsNumbers::numberText;
using OptionsNumbers::readNumber;

// Two separate subjects share this code. Point groups are listed by name and looked up again on
// each use; loading a group fills its check boxes and rebuilds the size list, whose selection
// handler stores the size in the group. The point range lives in the view: loadPointRangeInfo
// copies it to the controls, while the option buttons and text boxes write back one item at a
// time. These handlers do not redraw by themselves; cmdUpdatePlot_Click is what raises the plot
// update.
void frmOptions::refreshDataPointGroupInfo() {
  QListWidget *list = mPoints.listPointGroups;
  // Emptying and filling the list must not be announced as selections by the user.
  const QSignalBlocker quiet(list);
  list->clear();
  PointGroups *groups = mHost ? mHost->pointGroups() : nullptr;
  // The explanatory row is disabled with its list, and without a collection
  // getCurrentlySelectedPointGroup returns null for it anyway.
  if (!groups) {
    list->addItem(QStringLiteral("No Data Points"));
    list->setEnabled(false);
    return;
  }
  for (const std::string &name : groups->getGroupNames())
    if (!name.empty())
      list->addItem(QString::fromStdString(name));
  // Leaves no group selected, so the size and option handlers have nothing to write to until one
  // is picked.
  list->setCurrentRow(-1);
}

// Resolves the current row's text to a group. The result is null if the list, the row, the host or
// the collection is missing.
std::shared_ptr<PointGroup> frmOptions::getCurrentlySelectedPointGroup() const {
  const QListWidgetItem *item = mPoints.listPointGroups ? mPoints.listPointGroups->currentItem() : nullptr;
  PointGroups *groups = mHost ? mHost->pointGroups() : nullptr;
  if (!item || !groups)
    return nullptr;
  return groups->getPointGroup(item->text().toStdString());
}

void frmOptions::updateControlsForCurrentPointGroup() {
  // Saved and put back at the end, so an outer load that had already set the flag keeps it.
  const bool wasLoading = mbLoadingValues;
  const std::shared_ptr<PointGroup> group = getCurrentlySelectedPointGroup();
  // With no group selected the controls keep what they last showed.
  if (group) {
    mbLoadingValues = true;
    mChk[34]->SetValue(group->Visible() ? forms::vbChecked : forms::vbUnchecked);
    mChk[35]->SetValue(group->BorelineVisible() ? forms::vbChecked : forms::vbUnchecked);
    mChk[36]->SetValue(group->TransparencyBasedOnValue() ? forms::vbChecked : forms::vbUnchecked);
    mTxt[37]->setText(QString::number(group->pointsizePixels()));
    const long maximum = mHost ? mHost->maximumPointSize() : 10;
    // The list is rebuilt for each group, so it follows the host's current maximum as well as the
    // group's size.
    loadPointSizesComboBox(maximum, group->pointsizePixels());
  }
  mbLoadingValues = wasLoading;
}

// Fills the list with 1 to maximum, so entry i stands for size i + 1. cmbPointSize_Click depends
// on that layout when it turns an index back into a size.
void frmOptions::loadPointSizesComboBox(long maximum, long selected) {
  QComboBox *sizes = mPoints.cmbPointSize;
  {
    // While this blocker lives, the passing selections made by clearing and filling cannot
    // overwrite the group's stored size.
    const QSignalBlocker quiet(sizes);
    sizes->clear();
    for (long size = 1; size <= maximum; ++size)
      sizes->addItem(QString::number(size));
    // A filled list selects its first entry by itself; the selection below must be a change.
    sizes->setCurrentIndex(-1);
  }
  // An empty list has nothing to select, so the index stays at -1.
  if (maximum < 1)
    return;
  // Selecting runs the list's click, which stores the size shown.
  const long index = selected < 1 ? 0 : selected > maximum ? maximum - 1 : selected - 1;
  // The size is held to the range offered. With a maximum of 10, a size of 25 selects index 9 and
  // is stored as 10, a size of 0 selects index 0 and is stored as 1, and a size of 4 selects index
  // 3.
  sizes->setCurrentIndex(static_cast<int>(index));
}

void frmOptions::cmbPointSize_Click() {
  const std::shared_ptr<PointGroup> group = getCurrentlySelectedPointGroup();
  // An index of -1 means that no size is chosen; without this test it would be stored as size 0.
  if (!group || mPoints.cmbPointSize->currentIndex() < 0)
    return;
  // Index 4 is the fifth entry, which is size 5.
  group->setPointsizePixels(mPoints.cmbPointSize->currentIndex() + 1);
}

// The common starting point for loading and for a click on an option: all four boxes go off, then
// the chosen option enables just those it uses.
void frmOptions::disablePointRangeTextBoxes() {
  mPoints.txtPointRange_AtLeast->setEnabled(false);
  mPoints.txtPointRange_AtMost->setEnabled(false);
  mPoints.txtPointRange_Between[0]->setEnabled(false);
  mPoints.txtPointRange_Between[1]->setEnabled(false);
}

void frmOptions::loadPointRangeInfo(CView3D *view) {
  // Done before the null test, so that with no view or no range the boxes cannot be edited.
  disablePointRangeTextBoxes();
  if (!view || !view->PointRange())
    return;
  IPointRange &range = *view->PointRange();
  // The first load with a range opens every bound to the view's own smallest and largest values.
  // Once the flag is set, a reload keeps the bounds the range holds, including those the user
  // typed.
  if (!mbPointRangeInitialised) {
    range.setCurrentPointRangeAtLeast(view->MinimumValuetoView());
    range.setCurrentPointRangeAtMost(view->MaximumValuetoView());
    range.setCurrentPointRangeBetween_Lower(view->MinimumValuetoView());
    range.setCurrentPointRangeBetween_Upper(view->MaximumValuetoView());
    mbPointRangeInitialised = true;
  }
  // Showing the view's flag is no click: the loaded option must not be overwritten.
  {
    const QSignalBlocker quiet(mPoints.chkPointRange_SyncWithLevel);
    mPoints.chkPointRange_SyncWithLevel->SetValue(
        view->bSyncPointRangeWithIsosurfaceLevel() ? forms::vbChecked : forms::vbUnchecked);
  }
  mPoints.txtPointRange_AtLeast->setText(numberText(range.currentPointRangeAtLeast()));
  mPoints.txtPointRange_AtMost->setText(numberText(range.currentPointRangeAtMost()));
  mPoints.txtPointRange_Between[0]->setText(numberText(range.currentPointRangeBetween_Lower()));
  mPoints.txtPointRange_Between[1]->setText(numberText(range.currentPointRangeBetween_Upper()));
  // Stored options and button indexes are offset: option 0 is button 3, and options 1, 2 and 3 are
  // buttons 0, 1 and 2. optPointRange_Click makes the reverse mapping, so the two must change
  // together.
  switch (range.currentPointRangeOption()) {
  // This option uses no bound, so all four boxes stay disabled.
  case 0:
    mPoints.optPointRange[3]->SetValue(true);
    break;
  case 1:
    mPoints.optPointRange[0]->SetValue(true);
    mPoints.txtPointRange_AtLeast->setEnabled(true);
    break;
  case 2:
    mPoints.optPointRange[1]->SetValue(true);
    mPoints.txtPointRange_AtMost->setEnabled(true);
    break;
  case 3:
    mPoints.optPointRange[2]->SetValue(true);
    mPoints.txtPointRange_Between[0]->setEnabled(true);
    mPoints.txtPointRange_Between[1]->setEnabled(true);
    break;
  // An option with no button of its own leaves every button off instead of showing a wrong choice.
  default:
    for (forms::FormsOptionButton *option : mPoints.optPointRange)
      option->SetValue(false);
    break;
  }
  // While the two are tied, the box shows the isosurface level in place of the range's own bound.
  // This has to follow the general fill above, which would otherwise overwrite it. Only the text
  // changes here.
  if (view->bSyncPointRangeWithIsosurfaceLevel())
    mPoints.txtPointRange_AtLeast->setText(numberText(view->dLevelToHitIfDrawingIsoSurface()));
}

// Enables the boxes that the clicked button needs and stores its option in the range. Button 2,
// for example, enables both Between boxes and stores option 3.
void frmOptions::optPointRange_Click(int index) {
  disablePointRangeTextBoxes();
  // With no view the boxes still follow the button, but nothing is stored.
  IPointRange *range = mvarCView3D ? mvarCView3D->PointRange() : nullptr;
  switch (index) {
  case 0:
    mPoints.txtPointRange_AtLeast->setEnabled(true);
    if (range)
      range->setCurrentPointRangeOption(1);
    break;
  case 1:
    mPoints.txtPointRange_AtMost->setEnabled(true);
    if (range)
      range->setCurrentPointRangeOption(2);
    break;
  case 2:
    mPoints.txtPointRange_Between[0]->setEnabled(true);
    mPoints.txtPointRange_Between[1]->setEnabled(true);
    if (range)
      range->setCurrentPointRangeOption(3);
    break;
  // Button 3 stores option 0 and leaves all the boxes disabled, since it has no bounds to type.
  case 3:
    if (range)
      range->setCurrentPointRangeOption(0);
    break;
  default:
    break;
  }
}

void frmOptions::chkPointRange_SyncWithLevel_Click() {
  // Read first, because the reload at the end sets this same box from the view.
  const bool ticked = mPoints.chkPointRange_SyncWithLevel->Value() == forms::vbChecked;
  // The isosurface level serves as an at-least bound, so button 0 becomes the choice whether the
  // box was ticked or cleared. If it is already on, its handler is called directly to enable the
  // box and store the option.
  if (mPoints.optPointRange[0]->Value())
    optPointRange_Click(0);
  else
    mPoints.optPointRange[0]->SetValue(true);
  if (!mvarCView3D)
    return;
  // The view must have the new state before the reload, which reads it back. In the other order
  // the box would return to its old state.
  mvarCView3D->setbSyncPointRangeWithIsosurfaceLevel(ticked);
  loadPointRangeInfo(mvarCView3D);
}

// Commits one box, using the pointer itself to tell which bound it edits. A readable number is
// stored; otherwise the stored bound is written back into the box. A pointer to another box does
// nothing.
void frmOptions::txtPointRange_Commit(OptionsTextBox *box) {
  IPointRange *range = mvarCView3D ? mvarCView3D->PointRange() : nullptr;
  if (!range)
    return;
  double number = 0;
  const bool read = readNumber(box->text(), number);
  if (box == mPoints.txtPointRange_AtLeast) {
    // The conditional is used as a statement: exactly one of the two calls runs, either storing
    // the number or restoring the text.
    read ? range->setCurrentPointRangeAtLeast(number)
         : box->setText(numberText(range->currentPointRangeAtLeast()));
  } else if (box == mPoints.txtPointRange_AtMost) {
    read ? range->setCurrentPointRangeAtMost(number)
         : box->setText(numberText(range->currentPointRangeAtMost()));
  } else if (box == mPoints.txtPointRange_Between[0]) {
    read ? range->setCurrentPointRangeBetween_Lower(number)
         : box->setText(numberText(range->currentPointRangeBetween_Lower()));
  } else if (box == mPoints.txtPointRange_Between[1]) {
    read ? range->setCurrentPointRangeBetween_Upper(number)
         : box->setText(numberText(range->currentPointRangeBetween_Upper()));
  }
}

// Range and size changes made on this tab reach the plot through this button.
void frmOptions::cmdUpdatePlot_Click() {
  const forms::Hourglass wait;
  raiseUpdatePlot();
}

} // namespace oxel
