// The Elev. Grids and 2D Grids tabs: the control's flat grids, their drawing switches,
// an elevation grid's transparency and colour, and deleting a grid.
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "platform/forms/CommonDialog.h"
#include "platform/forms/FormsCheckBox.h"
#include "platform/forms/Hourglass.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/VbColor.h"
#include "viewer3d/control/options/OptionsNumbers.h"
#include "viewer3d/control/options/OptionsWidgets.h"
#include "viewer3d/control/options/frmOptions.h"

namespace oxel {

using OptionsNumbers::numberText;
using OptionsNumbers::readNumber;

namespace {

// Each list holds grid names only, and a selection is turned back into a grid by looking its name
// up in the host's collection each time it is needed. Loading runs from grid to controls with
// mbLoadingValues set, and the check box handlers test that flag so that a load is not written
// back as a user's change. Edits run the other way: control, selected grid, then raiseUpdatePlot.
// Refilling and deleting silence the list, so the controls beside it have to be brought up to date
// by an explicit call.
template <class Grids> void refillList(QListWidget *list, Grids *grids, const QString &none) {
  // Clearing and filling would otherwise announce current-row changes while the list is half
  // built.
  const QSignalBlocker quiet(list);
  list->clear();
  // With no collection, the list shows one explanatory row and is disabled, so that the text
  // cannot be picked as though it were a grid's name.
  if (!grids) {
    list->addItem(none);
    list->setEnabled(false);
    return;
  }
  // A nameless grid gets no row: rows are resolved by their text, and deleteGrid takes an empty
  // name to mean that nothing is selected.
  for (const std::string &name : grids->getGridNames())
    if (!name.empty())
      list->addItem(QString::fromStdString(name));
  // No row is current after a refill, so selectedGrid returns null until a grid is picked.
  list->setCurrentRow(-1);
}

// The row's text is the key into the collection. A missing list, no current row or a null
// collection gives an empty pointer, so callers need just one test.
template <class Grids> auto selectedGrid(const QListWidget *list, Grids *grids) {
  const QListWidgetItem *item = list ? list->currentItem() : nullptr;
  return item && grids ? grids->getGrid(item->text().toStdString()) : nullptr;
}

// QColor::name() yields the #rrggbb form that a style sheet accepts, so the button's face shows
// the colour itself.
void setFace(QPushButton *button, std::int32_t colour) {
  button->setStyleSheet(QStringLiteral("background-color: %1;").arg(forms::ToQColor(colour).name()));
}

} // namespace

// A null host is passed on as a null collection, which selectedGrid answers with null.
std::shared_ptr<CElevationGrid> frmOptions::getCurrentlySelectedElevationGrid() const {
  return selectedGrid(mGrids.listElevationGrids, mHost ? mHost->elevationGrids() : nullptr);
}

std::shared_ptr<CValueGrid2D> frmOptions::getCurrentlySelectedValue2DGrid() const {
  return selectedGrid(mGrids.list2DValueGrids, mHost ? mHost->valueGrid2Ds() : nullptr);
}

// Only the list changes here. Its signals are blocked, so updateControlsForCurrentElevationGrid
// must be called separately if the controls are to follow the lost selection.
void frmOptions::refreshElevationGridInfo() {
  refillList(mGrids.listElevationGrids, mHost ? mHost->elevationGrids() : nullptr,
             QStringLiteral("No Elevation Grids Defined"));
}

void frmOptions::refresh2DValueGridInfo() {
  refillList(mGrids.list2DValueGrids, mHost ? mHost->valueGrid2Ds() : nullptr,
             QStringLiteral("No Value Grids Defined"));
}

void frmOptions::updateControlsForCurrentElevationGrid() {
  // The flag is restored to this value rather than cleared, so a call made in the middle of a
  // larger load does not end that load's protection.
  const bool wasLoading = mbLoadingValues;
  const std::shared_ptr<CElevationGrid> grid = getCurrentlySelectedElevationGrid();
  // With no grid selected the old values stay in the controls, which are merely disabled below.
  if (grid) {
    // This must come before the first SetValue, because chkDrawElevationGrid_Click would otherwise
    // take the loaded tick for a user's change.
    mbLoadingValues = true;
    mGrids.txtElevationGridTransparency->setText(numberText(grid->transparency()));
    setFace(mGrids.cmdElevationGridColor, grid->theColor());
    mGrids.chkDrawElevationGrid->SetValue(grid->bDrawGrid() ? forms::vbChecked : forms::vbUnchecked);
  }
  const bool enabled = grid != nullptr;
  // The element type is spelled out because the widgets have different classes and a plain braced
  // list could not deduce a common one.
  for (QWidget *w :
       std::initializer_list<QWidget *>{mGrids.txtElevationGridTransparency, mGrids.cmdElevationGridColor,
                                        mGrids.chkDrawElevationGrid, mGrids.lblElevationGridTransparency})
    w->setEnabled(enabled);
  mbLoadingValues = wasLoading;
}

// Works like its elevation counterpart: values are loaded under the flag if a grid is selected,
// and both boxes are enabled only then.
void frmOptions::updateControlsForCurrent2DValueGrid() {
  const bool wasLoading = mbLoadingValues;
  const std::shared_ptr<CValueGrid2D> grid = getCurrentlySelectedValue2DGrid();
  if (grid) {
    mbLoadingValues = true;
    mGrids.chkDraw2dValueGrid->SetValue(grid->bDrawGrid() ? forms::vbChecked : forms::vbUnchecked);
    mGrids.chk2DValueGrid_TransparencyBasedOnValue->SetValue(
        grid->bTransparencyBasedOnValue() ? forms::vbChecked : forms::vbUnchecked);
  }
  mGrids.chkDraw2dValueGrid->setEnabled(grid != nullptr);
  mGrids.chk2DValueGrid_TransparencyBasedOnValue->setEnabled(grid != nullptr);
  mbLoadingValues = wasLoading;
}

void frmOptions::chkDrawElevationGrid_Click() {
  const std::shared_ptr<CElevationGrid> grid = getCurrentlySelectedElevationGrid();
  // Ticks set by updateControlsForCurrentElevationGrid stop here, as do clicks with no grid to
  // receive them.
  if (mbLoadingValues || !grid)
    return;
  // Any state other than vbChecked switches the drawing off.
  grid->setBDrawGrid(mGrids.chkDrawElevationGrid->Value() == forms::vbChecked);
  raiseUpdatePlot();
}

void frmOptions::chkDraw2dValueGrid_Click() {
  const std::shared_ptr<CValueGrid2D> grid = getCurrentlySelectedValue2DGrid();
  if (mbLoadingValues || !grid)
    return;
  grid->setBDrawGrid(mGrids.chkDraw2dValueGrid->Value() == forms::vbChecked);
  raiseUpdatePlot();
}

void frmOptions::chk2DValueGrid_TransparencyBasedOnValue_Click() {
  const std::shared_ptr<CValueGrid2D> grid = getCurrentlySelectedValue2DGrid();
  if (mbLoadingValues || !grid)
    return;
  grid->setBTransparencyBasedOnValue(mGrids.chk2DValueGrid_TransparencyBasedOnValue->Value() ==
                                     forms::vbChecked);
  raiseUpdatePlot();
}

// Commits the transparency box to the selected grid. Unreadable text is replaced by the stored
// number, and the grid is left alone.
void frmOptions::updateElevationGridTransparency() {
  const std::shared_ptr<CElevationGrid> grid = getCurrentlySelectedElevationGrid();
  if (!grid)
    return;
  double value = 0;
  if (!readNumber(mGrids.txtElevationGridTransparency->text(), value)) {
    mGrids.txtElevationGridTransparency->setText(numberText(grid->transparency()));
    return;
  }
  // A number equal to the stored one causes no write and no plot update.
  if (value == grid->transparency())
    return;
  grid->setTransparency(value);
  raiseUpdatePlot();
}

// Decides whether the typed text still belongs to the selected grid. If 0.5 was typed for grid A
// and B is selected by the time focus leaves, the names differ and the text is dropped. With no
// grid recorded at focus, the text is committed to the current selection.
void frmOptions::txtElevationGridTransparency_LostFocus() {
  // A value typed for one grid never reaches another grid selected meanwhile.
  if (!mElevationGridFocusTaken || !mElevationGridAtTransparencyFocus) {
    updateElevationGridTransparency();
    return;
  }
  const std::shared_ptr<CElevationGrid> now = getCurrentlySelectedElevationGrid();
  if (now && now->gridName() == mElevationGridAtTransparencyFocus->gridName())
    updateElevationGridTransparency();
}

void frmOptions::cmdElevationGridColor_Click() {
  // The depth is raised only while the dialog is open. Being a count, it allows one prompt to open
  // inside another.
  ++mPromptDepth;
  const bool chosen = mCommonDialog->ShowColor();
  --mPromptDepth;
  // The selection is read after the dialog closes, so the colour goes to the grid that is selected
  // at that moment.
  const std::shared_ptr<CElevationGrid> grid = getCurrentlySelectedElevationGrid();
  // A cancelled colour dialog leaves the grid as it is.
  if (!chosen || !grid)
    return;
  const auto colour = static_cast<std::int32_t>(mCommonDialog->Color);
  if (colour == grid->theColor())
    return;
  // Placed after the early returns, so a cancelled or unchanged choice shows no wait cursor.
  const forms::Hourglass wait;
  setFace(mGrids.cmdElevationGridColor, colour);
  grid->setTheColor(colour);
  raiseUpdatePlot();
}

// One routine serves both lists: the flag picks the list, the wording and the host call. The steps
// are to find the name, ask, drop the row, delete the grid, then refresh the controls and the
// plot.
void frmOptions::deleteGrid(bool elevation) {
  QListWidget *list = elevation ? mGrids.listElevationGrids : mGrids.list2DValueGrids;
  // The name is copied because it is needed after the row has gone. Left empty, it means no grid
  // was selected.
  std::string name;
  if (elevation) {
    if (const auto grid = getCurrentlySelectedElevationGrid())
      name = grid->gridName();
  } else if (const auto grid = getCurrentlySelectedValue2DGrid()) {
    name = grid->gridName();
  }
  if (name.empty() || !mHost)
    return;
  const QString text = elevation ? QStringLiteral("Delete the elevation grid named '%1'?")
                                 : QStringLiteral("Delete the value grid named '%1'?");
  // vbDefaultButton2 makes No the default, so pressing Enter does not delete.
  if (ask(text.arg(QString::fromStdString(name)), forms::vbYesNo | forms::vbDefaultButton2,
          elevation ? QStringLiteral("Delete Elevation Grid") : QStringLiteral("Delete Value Grid")) !=
      forms::vbYes)
    return;
  const forms::Hourglass wait;
  {
    // Taking out the current row makes Qt move the selection to a neighbour. Blocking signals
    // keeps that passing selection from being announced before it is cleared.
    const QSignalBlocker quiet(list);
    // takeItem hands ownership of the item to the caller, so it has to be deleted here.
    delete list->takeItem(list->currentRow());
    list->setCurrentRow(-1);
  }
  if (elevation) {
    mHost->deleteElevationGrid(name, false);
    // Nothing is selected now and the list was silent about it, so this call is what disables the
    // deleted grid's controls.
    updateControlsForCurrentElevationGrid();
  } else {
    mHost->deleteValue2DGrid(name, false);
    updateControlsForCurrent2DValueGrid();
  }
  raiseUpdatePlot();
}

} // namespace oxel
