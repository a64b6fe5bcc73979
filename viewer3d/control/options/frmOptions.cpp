// The options window's spine: its binding to the views it edits, the load of every tab
// from a view, the tab selection, activation and closing, and the window's prompts.
#include "viewer3d/control/options/frmOptions.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>

#include "platform/forms/AppPaths.h"
#include "platform/forms/FormsCheckBox.h"
#include "platform/forms/FormsOptionButton.h"
#include "platform/forms/InputBox.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/RtError.h"
#include "viewer3d/control/options/OptionsNumbers.h"
#include "viewer3d/control/options/OptionsWidgets.h"
#include "viewer3d/grid/CMorvelGrid.h"
#include "viewer3d/scene/clsText3DOpenGL.h"
#include "viewer3d/util/modLogger.h"
#include "viewer3d/util/modUtilities.h"
#include "viewer3d/view/CView3D.h"
#include "viewer3d/view/ScopedFlag.h"
#include "viewer3d/view/frmGetInfoForSaveView.h"

namespace oxel {

using OptionsNumbers::numberText;
using OptionsNumbers::wholeText;

frmOptions::frmOptions(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("frmOptions"));
  // Closing must not destroy the window: the control keeps using the same object and its bound
  // views afterwards.
  setAttribute(Qt::WA_DeleteOnClose, false);
  mCurrentViewDirectory = forms::AppPaths::programFolderU8();
  // Only tabs with an entry here are switched on and off. The shells, basic, axes and points tabs
  // get none, so applyTabFlag leaves them alone unless setTabFlag gives them one.
  for (const Tab tab : {Tab::Views, Tab::Labels, Tab::Mirrors, Tab::Perspective, Tab::Slicing,
                        Tab::ElevationGrids, Tab::ValueGrids2D, Tab::Scaling, Tab::Translation})
    mTabFlags[tab] = true;
  mTabFlags[Tab::Rotation] = false;
  // Name and comment go both ways: they fill the dialog first and are overwritten only when the
  // analyst chose to save, so a cancel leaves the caller's strings as they were.
  askNameAndComment = [this](std::string &name, std::string &comment) {
    frmGetInfoForSaveView dialog(this);
    dialog.clear();
    dialog.txtNameForView()->setText(QString::fromStdString(name));
    dialog.txtCommentForView()->setPlainText(QString::fromStdString(comment));
    // The depth covers the whole modal run, so an activation arriving during it does not reload
    // the tabs.
    ++mPromptDepth;
    dialog.exec();
    --mPromptDepth;
    if (!dialog.saveIt())
      return false;
    name = dialog.viewName();
    comment = dialog.viewComment();
    return true;
  };
}

// The overview's notice holds a lambda with this window's address, so it has to be dropped before
// the window goes. The overview itself must still exist at that moment.
frmOptions::~frmOptions() {
  if (mvarCView3DofView)
    mvarCView3DofView->CView3DChanged = nullptr;
}

void frmOptions::ensureLoaded() {
  // The second flag stops a nested call while construction is still under way.
  if (mbFormLoaded || mbLoading)
    return;
  // What construction sets runs the handlers muted, also when no view is bound yet.
  mbLoadingValues = true;
  Form_Load();
  // With no view bound there is no load whose end would clear the flag, so it is cleared here.
  // With a view bound, the end of LoadValuesIntoControls does it.
  if (!mvarCView3DCurrentlyViewing)
    mbLoadingValues = false;
}

void frmOptions::logHandlerError(const char *where, const std::string &description, long number) {
  modLogger::LogError(std::string("Error in the 3D options window (") + where + ")", description, number, 0,
                      true);
}

// --- binding

void frmOptions::setcview3d(CView3D *view) {
  // The former overview has to let go first, or it would go on calling this window about a view
  // that is no longer edited. Binding the same view twice works too, as the notice is simply set
  // again below.
  if (mvarCView3DofView)
    mvarCView3DofView->CView3DChanged = nullptr;
  mvarCView3D = view;
  mvarCView3DofView = view ? view->ViewofView() : nullptr;
  // A new binding starts on the main view, even when the overview was being shown before.
  mvarCView3DCurrentlyViewing = view;
  // Nothing but this window follows the overview's view.
  if (mvarCView3DofView)
    mvarCView3DofView->CView3DChanged = [this](CView3D &changed, CView3D::Code) { CView3DChanged(changed); };
  LoadValuesIntoControls(mvarCView3DCurrentlyViewing);
}

void frmOptions::CView3DChanged(CView3D &view) {
  // The notice is attached to the overview alone, so it leads to a reload only while the overview
  // is the view shown. While shell options are applied, a reload would overwrite controls that are
  // still being read.
  if (mbApplyingShellOptions || &view != mvarCView3DCurrentlyViewing)
    return;
  LoadValuesIntoControls(&view);
}

// --- loading every tab from a view

void frmOptions::LoadValuesIntoControls(CView3D *view) {
  // Set before the early return below: with no view, no main view or unbuilt controls the flag
  // stays up, and only a load that reaches the last line lets the handlers act again.
  mbLoadingValues = true;
  if (!view || !mbFormLoaded || !mvarCView3D)
    return;
  // Two views feed the tabs. The iso level, the axes and boxes 29 to 33 describe the main view
  // even while the overview is shown; the remaining settings come from the view passed in.
  CView3D &main = *mvarCView3D;
  // A stored number of shells the lists cannot offer is logged and the load goes on.
  guarded("loadShellOptionControls", [&] { loadShellOptionControls(); });
  mShells.txtIsoLevel->setText(numberText(main.dLevelToHitIfDrawingIsoSurface()));
  clsAxesForCube &axes = main.clsAxesforCube();
  // Each axis has three boxes in the order minimum, maximum, ticks: axis 1 uses 1 to 3, axis 2
  // uses 4 to 6, axis 3 uses 7 to 9. The check boxes run the other way, one block per setting: 9
  // to 11 for numbers at the z minimum, 12 to 14 for the z maximum.
  for (int a = 1; a <= 3; ++a) {
    mTxtAxes[3 * (a - 1) + 1]->setText(numberText(axes.getAxisMinimum(a)));
    mTxtAxes[3 * (a - 1) + 2]->setText(numberText(axes.getAxisMaximum(a)));
    mTxtAxes[3 * (a - 1) + 3]->setText(wholeText(axes.getAxisNumberTicks(a)));
    mChk[8 + a]->SetValue(axes.getIncludeNumberonAxisAtZMin(a) ? forms::vbChecked : forms::vbUnchecked);
    mChk[11 + a]->SetValue(axes.getIncludeNumberonAxisAtZMax(a) ? forms::vbChecked : forms::vbUnchecked);
  }
  for (int a = 1; a <= 3; ++a)
    for (int e = 1; e <= 4; ++e)
      mChk[15 + 4 * (a - 1) + e]->SetValue(axes.getAxis(a, e).bDrawNumbers() ? forms::vbChecked
                                                                             : forms::vbUnchecked);
  const auto tick = [this](int element, bool value) {
    mChk[element]->SetValue(value ? forms::vbChecked : forms::vbUnchecked);
  };
  // Numbers without a case are passed over: some were ticked above (9 to 14 and 16 to 27), and 5
  // is ticked by ArrangeControls.
  for (int k = 1; k <= kLastCheckBox; ++k) {
    switch (k) {
    case 1:
      tick(k, view->bDrawGISMapWhenMoving());
      break;
    case 2:
      tick(k, view->bDrawCubesWhenMoving());
      break;
    case 4:
      tick(k, view->bTransparencyDependsonValue());
      break;
    case 6:
    case 7:
    case 8:
      // Boxes 6, 7 and 8 stand for axes 1, 2 and 3.
      tick(k, axes.bIsDrawingNumbers(k - 5));
      break;
    case 15:
      tick(k, axes.bShowClosestAxesOnly());
      // The choices for single axis lines are open only when the axes are not limited to the
      // closest ones, hence the negation.
      EnableDisableDetailedAxesIncludeCheckboxes(!axes.bShowClosestAxesOnly());
      break;
    case 29:
      tick(k, main.bTransparencyDependsonValue());
      break;
    case 30:
      tick(k, main.bDrawIsoSurface());
      break;
    case 31:
      tick(k, main.bDrawCubesWhenMoving());
      break;
    case 32:
      tick(k, main.bDrawGISMapWhenMoving());
      break;
    case 33:
      tick(k, main.bDrawNorthArrow());
      break;
    default:
      break;
    }
  }
  const auto rangeCaption = [](double value) {
    return QString::fromStdString(modUtilities::FormatNumber(value, "0.0E+0"));
  };
  mLbl[32]->setText(QStringLiteral("Min ") + rangeCaption(view->MinimumValueAllowedToView()));
  mLbl[33]->setText(QStringLiteral("Max ") + rangeCaption(view->MaximumValueAllowedToView()));

  // From here on a failing step is skipped.
  for (int i = 0; i <= kNextLabelAndBox; ++i)
    if (mTxt.count(i))
      vbrt::IgnoreErrors([&] { LoadTextBoxValue(view, i); });
  vbrt::IgnoreErrors([&] { LoadTextureCView3D(view); });
  vbrt::IgnoreErrors([&] { LoadMirrorCView3D(view); });
  vbrt::IgnoreErrors([&] { LoadClippingInfo(view); });
  vbrt::IgnoreErrors([&] { LoadLabelsInfo(view); });
  vbrt::IgnoreErrors([&] { loadPointRangeInfo(view); });
  vbrt::IgnoreErrors([&] { loadHingeTestInfo(view); });
  // A view without a text object shows the neutral scale of 1.0.
  vbrt::IgnoreErrors(
      [&] { UpdateFontScaleButton(view->Text3D() ? view->Text3D()->dFontScaleFactor() : 1.0); });
  vbrt::IgnoreErrors([&] { UpdateNumberDigitsShownButton(view->NumberDigitsforLabels()); });
  mbLoadingValues = false;
}

// --- arrangement

void frmOptions::ArrangeControls() {
  // A step below that leads back here must not start the arrangement again halfway through.
  if (mbArrangingControls)
    return;
  ScopedFlag guard(mbArrangingControls);
  mChk[3]->hide();
  setWindowTitle(QStringLiteral("3D Options"));
  // Every arrangement starts on the first tab and ticks the automatic near and far planes.
  if (mTabs->count() > 0) {
    const QSignalBlocker quiet(mTabs);
    mTabs->setCurrentIndex(0);
  }
  // Called outright because the strip was silenced, and because it would report nothing if the
  // first tab was already current.
  tabstripOptions_Click();
  mChk[5]->SetValue(forms::vbChecked);
  // isHidden asks only whether the box itself was hidden. isVisible would also be false while its
  // tab or the whole window is off screen, and the label would then vanish wrongly.
  mLblNumberOfMirrors->setVisible(!mTxt[36]->isHidden());
  SetSomeToolTips();
  mPoints.cmbPointSize->setToolTip(QStringLiteral(
      "Select the pixel size for the points for the selected point group.  Note that the maximum size "
      "depends on the specifics of your system (e.g, your graphics card)."));
  mTxt[32]->setText(QStringLiteral("min"));
  mTxt[33]->setText(QStringLiteral("max"));
  for (const Tab tab : {Tab::Labels, Tab::Rotation, Tab::Mirrors, Tab::Perspective, Tab::Translation})
    vbrt::IgnoreErrors([&] { applyTabFlag(tab); });
}

// --- tabs

int frmOptions::tabIndex(Tab tab) const {
  // Before the strip is built no tab is found, so tabInStrip can be asked at any time.
  if (!mTabs)
    return -1;
  // Positions shift as tabs are removed and appended, so a tab is found by the enum value stored
  // as its data, not by its place.
  for (int i = 0; i < mTabs->count(); ++i)
    if (mTabs->tabData(i).toInt() == static_cast<int>(tab))
      return i;
  return -1;
}

bool frmOptions::tabInStrip(Tab tab) const {
  return tabIndex(tab) >= 0;
}

void frmOptions::selectTab(Tab tab) {
  const int index = tabIndex(tab);
  if (index < 0)
    return;
  {
    // The strip reports only a change of tab. Silencing it and running the handler below gives
    // exactly one run, whether or not the tab was already selected.
    const QSignalBlocker quiet(mTabs);
    mTabs->setCurrentIndex(index);
  }
  guarded("tabstripOptions_Click", [&] { tabstripOptions_Click(); });
}

QWidget *frmOptions::shownFrame() const {
  return mStack ? mStack->currentWidget() : nullptr;
}

void frmOptions::showFrame(QWidget *frame) {
  mStack->setCurrentWidget(frame);
}

void frmOptions::tabstripOptions_Click() {
  const int selected = mTabs->currentIndex();
  // An empty strip has index -1; the blank page then replaces the frame of the tab that was
  // removed.
  if (selected < 0) {
    showFrame(mNoFrame);
    return;
  }
  const Tab tab = static_cast<Tab>(mTabs->tabData(selected).toInt());
  switch (tab) {
  case Tab::Slicing:
    showFrame(FrameClipping);
    break;
  case Tab::Basic:
    showFrame(mFrames[1]);
    break;
  case Tab::Labels:
    showFrame(mFrames[2]);
    break;
  case Tab::Perspective:
    showFrame(mFrames[13]);
    break;
  case Tab::Scaling:
    showFrame(mFrames[12]);
    break;
  case Tab::Rotation:
    showFrame(mFrames[5]);
    break;
  case Tab::Translation:
    showFrame(mFrames[11]);
    break;
  case Tab::Axes:
    showFrame(mFrames[6]);
    break;
  case Tab::Mirrors:
    showFrame(mFrames[7]);
    break;
  case Tab::Points:
    // The list is refilled on each visit, so its rows match the groups the scene holds now. The
    // first row is then selected; an empty list is left without a selection.
    refreshDataPointGroupInfo();
    if (mPoints.listPointGroups->count() > 0)
      mPoints.listPointGroups->setCurrentRow(0);
    showFrame(mFrames[8]);
    break;
  case Tab::ElevationGrids:
    refreshElevationGridInfo();
    if (mGrids.listElevationGrids->count() > 0)
      mGrids.listElevationGrids->setCurrentRow(0);
    showFrame(frameElevationGrid);
    // The list tells only of a change of row, so nothing would come for an empty list. The direct
    // call brings the controls in line in that case as well.
    updateControlsForCurrentElevationGrid();
    break;
  case Tab::ValueGrids2D:
    refresh2DValueGridInfo();
    if (mGrids.list2DValueGrids->count() > 0)
      mGrids.list2DValueGrids->setCurrentRow(0);
    showFrame(frame2DValueGrid);
    updateControlsForCurrent2DValueGrid();
    break;
  case Tab::ChairCutShells:
    showFrame(frameHingeTest);
    break;
  case Tab::Views:
    showFrame(frameLoadSaveViews);
    updateControlsOnFrameForViewsControls();
    break;
  }
}

// --- flags

bool frmOptions::tabFlag(Tab tab) const {
  // A tab without an entry reads as false, even one that stands in the strip, such as the basic
  // tab; tabInStrip answers whether a tab is there.
  const auto it = mTabFlags.find(tab);
  return it != mTabFlags.end() && it->second;
}

void frmOptions::setTabFlag(Tab tab, bool value) {
  // The value is kept even when the window is not built, where applyTabFlag does nothing.
  // ArrangeControls applies it later for the tabs in its list.
  mTabFlags[tab] = value;
  vbrt::IgnoreErrors([&] { applyTabFlag(tab); });
}

void frmOptions::applyTabFlag(Tab tab) {
  if (!mbFormLoaded || !mTabFlags.count(tab))
    return;
  TabRecord &record = mTabRecords[tab];
  const int index = tabIndex(tab);
  if (tabFlag(tab)) {
    if (index >= 0)
      return;
    // A new tab goes to the end of the strip, so one switched off and on again does not return to
    // its former place.
    const int added = mTabs->addTab(record.caption);
    // Without this value neither tabIndex nor the click handler could tell which tab it is.
    mTabs->setTabData(added, static_cast<int>(tab));
    record.remembered = true;
  } else if (index >= 0) {
    // Only the strip's entry goes. The frame stays in the stack and the caption in the record,
    // ready for the tab's return.
    mTabs->removeTab(index);
  }
}

void frmOptions::setbAllowBorderShells(bool value) {
  mbAllowBorderShells = value;
  // The controls touched below exist only once the window is built.
  ensureLoaded();
  if (value) {
    mShells.optionDoBoxCut->setVisible(true);
    mShells.frmIsoshells[0]->setVisible(true);
    return;
  }
  mShells.optionDoBoxCut->hide();
  // Hiding the choice is not enough: it is also cleared here, and the grid's box cut is switched
  // off below, so no cut stays active that the analyst can no longer reach.
  mShells.optionDoBoxCut->SetValue(false);
  mShells.frmIsoshells[0]->hide();
  CMorvelGrid *valueGrid = nullptr;
  if (grid(valueGrid) && valueGrid->useBoxChairCut())
    valueGrid->setUseBoxChairCut(false);
}

void frmOptions::setbAllowMultipleIsosurfaceShells(bool value) {
  mbAllowMultipleIsosurfaceShells = value;
  ensureLoaded();
  if (value) {
    mShells.frmIsoshells[1]->setVisible(true);
    return;
  }
  // Only the multiple-shell mode falls back to a single shell; any other mode of the main view is
  // kept.
  if (mvarCView3D && mvarCView3D->currentShellMode() == enmShellMode::MultipleShells)
    mvarCView3D->setCurrentShellMode(enmShellMode::SingleShell);
  mShells.frmIsoshells[1]->hide();
  mShells.chkMultiShellMode->SetValue(forms::vbUnchecked);
}

void frmOptions::setbAlwaysOnTop(bool value) {
  mbAlwaysOnTop = value;
  ensureLoaded();
  modUtilities::EnabledDisableMakeWindowonTop(this, value);
}

// --- window events

void frmOptions::changeEvent(QEvent *event) {
  QWidget::changeEvent(event);
  // Qt sends this event both when the window becomes active and when it stops being so; only the
  // first matters.
  if (event->type() != QEvent::ActivationChange || !isActiveWindow())
    return;
  // Coming back from a message box or dialog of the window's own is no new activation.
  if (mPromptDepth > 0 || mIgnoreNextActivation) {
    // The mark is spent on the first activation it holds back, so the next real one reloads again.
    mIgnoreNextActivation = false;
    return;
  }
  // Settings may have changed elsewhere while the window was inactive, so the tabs are read
  // afresh.
  guarded("Form_Activate", [&] { LoadValuesIntoControls(mvarCView3DCurrentlyViewing); });
}

void frmOptions::closeEvent(QCloseEvent *event) {
  // The close box or the window menu (spontaneous) is unload mode 0; code closes silently.
  if (Form_QueryUnload(event->spontaneous() ? 0 : 1))
    event->ignore();
  else
    event->accept();
}

bool frmOptions::Form_QueryUnload(int unloadMode) {
  if (unloadMode != 0)
    return false;
  // The close box only hides the window; the control decides.
  if (mEvents)
    guarded("Form_QueryUnload", [&] { mEvents->UserRequestedClose(*this); });
  // True also when nobody listens or the request failed: the close event is then ignored and the
  // window simply stays.
  return true;
}

// --- prompts: a box of the window's own does not count as an activation

int frmOptions::ask(const QString &prompt, int buttons, const QString &title) {
  // A count rather than a flag, so that a prompt opened while another is up does not end the
  // protection when it closes.
  ++mPromptDepth;
  const int answer = forms::MsgBox(prompt, buttons, title);
  --mPromptDepth;
  // The window's activation can arrive after the box has closed, when the depth is already back at
  // 0. If the window is visible but not yet active, that late activation is marked to be skipped;
  // if it is already active, there is nothing left to skip.
  mIgnoreNextActivation = isActiveWindow() ? false : isVisible();
  return answer;
}

int frmOptions::tell(const QString &prompt) {
  ++mPromptDepth;
  const int answer = forms::MsgBox(prompt, forms::vbOKOnly);
  --mPromptDepth;
  mIgnoreNextActivation = isActiveWindow() ? false : isVisible();
  return answer;
}

QString frmOptions::askText(const QString &prompt, const QString &title) {
  ++mPromptDepth;
  const QString answer = forms::InputBox(prompt, title);
  --mPromptDepth;
  mIgnoreNextActivation = isActiveWindow() ? false : isVisible();
  return answer;
}

bool frmOptions::grid(CMorvelGrid *&result) const {
  // The result is written either way, so after a false the caller holds null and not an old
  // pointer.
  result = mHost ? mHost->valueGrid() : nullptr;
  return result != nullptr;
}

void frmOptions::raiseUpdatePlot() {
  if (mEvents)
    mEvents->UserWantsToUpdatePlot(*this);
}

// --- controls by element

forms::FormsCheckBox *frmOptions::chkboxControl(int element) const {
  // The search avoids operator[], which would add a null entry for an unknown element. The caller
  // gets run-time error 340 instead, and the four lookups that follow work alike.
  const auto it = mChk.find(element);
  if (it == mChk.end())
    vbrt::Raise(340);
  return it->second;
}

QLabel *frmOptions::lblControl(int element) const {
  const auto it = mLbl.find(element);
  if (it == mLbl.end())
    vbrt::Raise(340);
  return it->second;
}

OptionsTextBox *frmOptions::txtControl(int element) const {
  const auto it = mTxt.find(element);
  if (it == mTxt.end())
    vbrt::Raise(340);
  return it->second;
}

OptionsTextBox *frmOptions::txtControlAxes(int element) const {
  const auto it = mTxtAxes.find(element);
  if (it == mTxtAxes.end())
    vbrt::Raise(340);
  return it->second;
}

QWidget *frmOptions::frameControl(int element) const {
  const auto it = mFrames.find(element);
  if (it == mFrames.end())
    vbrt::Raise(340);
  return it->second;
}

OptionsTextBox *frmOptions::txtNumberMirrorReflections() const {
  // Before the box is built this throws std::out_of_range, not run-time error 340 as the lookups
  // above do.
  return mTxt.at(36);
}

} // namespace oxel
