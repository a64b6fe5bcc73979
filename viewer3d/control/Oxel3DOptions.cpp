/*
 * Connects the options window with the control in both directions. The control drives the window
 * through the dialog methods, beginning with setView, which binds the view and builds the window.
 * The window in turn reads and changes the control's grids, titles and saved views through the
 * host methods, and reports the user's requests through the event methods, most of which pass
 * straight on to the control. Two things are kept between calls: the largest point size, and the
 * saved-view database object, which is rebuilt when its source changes.
 */
#include "viewer3d/control/Oxel3DOptions.h"

#include <QLabel>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>

#include "platform/forms/CommonDialog.h"
#include "platform/forms/Hourglass.h"
#include "platform/forms/MsgBox.h"
#include "viewer3d/control/Oxel3D.h"
#include "viewer3d/control/options/OptionsWidgets.h"
#include "viewer3d/control/options/frmOptions.h"
#include "viewer3d/grid/CMorvelGrid.h"
#include "viewer3d/grid/PointGroups.h"
#include "viewer3d/util/CViewSaver.h"
#include "viewer3d/util/modLogger.h"
#include "viewer3d/view/CView3D.h"
#include "viewer3d/view/CViewDatabase.h"
#include "viewer3d/view/modViewText.h"

namespace oxel {

namespace {

frmOptions::Tab tabOf(OptionsTab tab) {
  switch (tab) {
  case OptionsTab::Labels:
    return frmOptions::Tab::Labels;
  case OptionsTab::Perspective:
    return frmOptions::Tab::Perspective;
  case OptionsTab::Scaling:
    return frmOptions::Tab::Scaling;
  case OptionsTab::Slicing:
    return frmOptions::Tab::Slicing;
  case OptionsTab::ElevationGrid:
    return frmOptions::Tab::ElevationGrids;
  case OptionsTab::ValueGrid2D:
    return frmOptions::Tab::ValueGrids2D;
  case OptionsTab::Views:
    return frmOptions::Tab::Views;
  case OptionsTab::Translation:
    return frmOptions::Tab::Translation;
  case OptionsTab::Mirror:
    return frmOptions::Tab::Mirrors;
  // Values without a case land on Basic. The shell and mirror-count settings are no tabs of their
  // own, so tabShown and setTabShown handle them before coming here.
  default:
    return frmOptions::Tab::Basic;
  }
}

// The window's size as the control gives it: 7800 x 4500 twips, or what its captions need.
constexpr int kWidthPixels = 7800 / 15;
constexpr int kHeightPixels = 4500 / 15;

} // namespace

std::unique_ptr<IOxel3DOptionsDialog> CreateOxel3DOptionsDialog(Oxel3D &control) {
  return std::make_unique<Oxel3DOptions>(control);
}

Oxel3DOptions::Oxel3DOptions(Oxel3D &control)
    : mControl(control), mDialog(std::make_unique<frmOptions>(&control)) {
  // The window gets this object in two roles: as the receiver of its events and as the host it
  // asks for data.
  mDialog->setEvents(this);
  mDialog->setOwnerControl(this);
}

Oxel3DOptions::~Oxel3DOptions() = default;

// --- the dialog as the control drives it

void Oxel3DOptions::setView(CView3D *view) {
  // The control's order: bind the view, then build the window, size it and arrange it.
  mDialog->setcview3d(view);
  mDialog->ensureLoaded();
  // Each dimension takes the larger of the size hint and 520 by 300 pixels, so a hint of 600 by
  // 250 gives 600 by 300.
  mDialog->resize(mDialog->sizeHint().expandedTo(QSize(kWidthPixels, kHeightPixels)));
  mDialog->ArrangeControls();
}

void Oxel3DOptions::showDialog() {
  mDialog->show();
  // Showing a window that is already open does not bring it forward, so it is also raised and
  // given the focus.
  mDialog->raise();
  mDialog->activateWindow();
}

void Oxel3DOptions::hideDialog() {
  mDialog->hide();
}

bool Oxel3DOptions::isShown() const {
  return mDialog->isVisible();
}

void Oxel3DOptions::showOnShellsTab() {
  showDialog();
  mDialog->selectTab(mDialog->ShellsTab());
  // Loads the values last, from the view the dialog is currently on, so the chosen tab opens with
  // that view's settings.
  mDialog->LoadValuesIntoControls(mDialog->CView3DCurrentlyViewing());
}

bool Oxel3DOptions::tabShown(OptionsTab tab) const {
  switch (tab) {
  case OptionsTab::BorderShells:
    return mDialog->bAllowBorderShells();
  case OptionsTab::MultipleIsosurfaceShells:
    return mDialog->bAllowMultipleIsosurfaceShells();
  case OptionsTab::SettingNumberMirrorReflections:
    // isHidden reports the box's own setting. isVisible would also be false while the window is
    // closed or another page is in front, and the setting would read as off.
    return !mDialog->txtNumberMirrorReflections()->isHidden();
  default:
    return mDialog->tabFlag(tabOf(tab));
  }
}

void Oxel3DOptions::setTabShown(OptionsTab tab, bool shown) {
  switch (tab) {
  case OptionsTab::BorderShells:
    mDialog->setbAllowBorderShells(shown);
    break;
  case OptionsTab::MultipleIsosurfaceShells:
    mDialog->setbAllowMultipleIsosurfaceShells(shown);
    break;
  case OptionsTab::SettingNumberMirrorReflections:
    mDialog->txtNumberMirrorReflections()->setVisible(shown);
    // The label goes with its box, so that no caption is left standing alone.
    mDialog->lblNumberOfMirrors()->setVisible(shown);
    break;
  default:
    mDialog->setTabFlag(tabOf(tab), shown);
    break;
  }
}

void Oxel3DOptions::loadValuesIntoControls() {
  // Does nothing as long as no view is bound.
  if (CView3D *view = mDialog->cview3d())
    mDialog->CView3DChanged(*view);
}

void Oxel3DOptions::updateBlocksAndIsosurfaceEnabled(bool enabled) {
  mDialog->updateBlocksAndIsosurfaceEnabledBasedOnValue(enabled);
}

void Oxel3DOptions::updateControlsOnFrameForViewsControls() {
  mDialog->updateControlsOnFrameForViewsControls();
}

std::string Oxel3DOptions::currentViewDirectory() const {
  return mDialog->CurrentViewDirectory();
}

void Oxel3DOptions::setCurrentViewDirectory(const std::string &directory) {
  mDialog->setCurrentViewDirectory(directory);
}

// --- what the window needs of the control

PointGroups *Oxel3DOptions::pointGroups() {
  return &mControl.pointGroups();
}

CElevationGrids *Oxel3DOptions::elevationGrids() {
  return &mControl.ElevationGrids();
}

CValueGrid2Ds *Oxel3DOptions::valueGrid2Ds() {
  return &mControl.ValueGrid2Ds();
}

void Oxel3DOptions::deleteElevationGrid(const std::string &gridName, bool updateDisplayNow) {
  mControl.deleteElevationGrid(gridName, updateDisplayNow);
}

void Oxel3DOptions::deleteValue2DGrid(const std::string &gridName, bool updateDisplayNow) {
  mControl.deleteValue2DGrid(gridName, updateDisplayNow);
}

CMorvelGrid *Oxel3DOptions::valueGrid() {
  return &mControl.grid();
}

int Oxel3DOptions::maximumPointSize() const {
  // Above 0 means the size was already read, and OpenGL is not asked again.
  if (mMaximumPointSize > 0)
    return mMaximumPointSize;
  // Read once from the drawing box's context; 10 when there is none to ask.
  auto *box = qobject_cast<QOpenGLWidget *>(mControl.pbxToDrawOn());
  // This 10 is not stored, so a later call asks again once the drawing box has its context.
  if (!box || !box->context())
    return 10;
  // glGetFloatv answers for the current context, so the box's own is made current around the
  // query.
  box->makeCurrent();
  GLfloat range[2] = {0, 0};
  box->context()->functions()->glGetFloatv(GL_ALIASED_POINT_SIZE_RANGE, range);
  box->doneCurrent();
  // The upper end of the range counts, cut to a whole number: 63.9 gives 63. If the query leaves
  // the zeros in place, 10 is stored instead.
  mMaximumPointSize = range[1] >= 1 ? static_cast<int>(range[1]) : 10;
  return mMaximumPointSize;
}

bool Oxel3DOptions::disableAllPainting() const {
  return mControl.disableAllPainting();
}

void Oxel3DOptions::setdisableAllPainting(bool value) {
  mControl.setdisableAllPainting(value);
}

void Oxel3DOptions::Refresh() {
  mControl.Refresh();
}

// The numbers 1 to 5 must mean the same titles here as in setTitle; others give an empty text here
// and are ignored there.
std::string Oxel3DOptions::title(int which) const {
  switch (which) {
  case 1:
    return mControl.Maintitle();
  case 2:
    return mControl.Subtitle();
  case 3:
    return mControl.XAxisTitle();
  case 4:
    return mControl.YAxisTitle();
  case 5:
    return mControl.ZAxisTitle();
  default:
    return {};
  }
}

void Oxel3DOptions::setTitle(int which, const std::string &text) {
  switch (which) {
  case 1:
    mControl.setMaintitle(text);
    break;
  case 2:
    mControl.setSubtitle(text);
    break;
  case 3:
    mControl.setXAxisTitle(text);
    break;
  case 4:
    mControl.setYAxisTitle(text);
    break;
  case 5:
    mControl.setZAxisTitle(text);
    break;
  default:
    break;
  }
}

// Gives null unless the control is in view database mode and its view has a holder. The object
// returned belongs to this class and lives until a later call drops or replaces it, so callers
// should ask again rather than keep the pointer.
CViewDatabase *Oxel3DOptions::viewDatabase() {
  IHasDBForSavingViews *holder = mControl.bViewDBMode() ? mControl.view().DBHolder() : nullptr;
  if (!holder) {
    // Dropping the remembered holder and database too forces a fresh object when the mode comes
    // back.
    mViews.reset();
    mViewsHolder = nullptr;
    mViewsDatabase = nullptr;
    return nullptr;
  }
  // The same host gives another database once its project was closed and opened again.
  dao::Database *database = holder->getDB();
  // Rebuilds when either pointer differs from the last call; otherwise the same object serves
  // again. The table and field names are read from the holder only at a rebuild.
  if (!mViews || mViewsHolder != holder || mViewsDatabase != database) {
    mViews = std::make_unique<CViewDatabase>(database, SavedViewTable{holder->getTableNameForViews(),
                                                                      holder->getFieldNameViewName(),
                                                                      holder->getFieldNameViewData()});
    mViewsHolder = holder;
    mViewsDatabase = database;
  }
  return mViews.get();
}

bool Oxel3DOptions::saveViewToFile(const std::string &path, const std::string &comment,
                                   std::string &message) {
  return mControl.saveViewToFile(path, comment, message);
}

std::string Oxel3DOptions::getViewAsString(const std::string &comment) {
  return mControl.getViewAsString(comment);
}

CViewSaver Oxel3DOptions::getViewSaverFromFile(const std::string &path) {
  return mControl.getViewSaverFromFile(path);
}

void Oxel3DOptions::loadPropertiesFromSaver(CViewSaver &saver) {
  mControl.loadPropertiesFromSaver(saver);
}

// --- the control's answers to the window

void Oxel3DOptions::UserWantsToUpdatePlot(frmOptions &) {
  mControl.redrawAll_IgnoreIfSceneIsMovingOrNot();
}

void Oxel3DOptions::UserRequestedClose(frmOptions &) {
  // Closing goes through the control rather than hideDialog, so the control takes part in it.
  mControl.showOrHideOptionsForm(false);
}

void Oxel3DOptions::HideViewofView() {
  mControl.setViewofViewVisible(false);
}

void Oxel3DOptions::ShowViewofView() {
  mControl.setViewofViewVisible(true);
}

// Changes just the main title's label; the scale of the 3D text comes through FontScaleChange.
// setPointSizeF keeps fractional sizes and needs a size above 0.
void Oxel3DOptions::TitleFontChange(const FontChoice &font) {
  QLabel *title = mControl.mainTitleLabel();
  QFont chosen(QString::fromStdString(font.name));
  chosen.setPointSizeF(font.size);
  chosen.setBold(font.bold);
  chosen.setItalic(font.italic);
  chosen.setUnderline(font.underline);
  title->setFont(chosen);
  title->update();
}

void Oxel3DOptions::FontScaleChange(double factor) {
  mControl.setText3DScaleFactor(factor);
}

void Oxel3DOptions::FontColorChange(long colour) {
  // The colour is set before the redraw so that the redraw already uses it.
  mControl.view().clsAxesforCube().SetColorPassLongColor(colour);
  mControl.redrawAll_IgnoreIfSceneIsMovingOrNot();
}

// The number passed is not used here; the event just triggers a redraw.
void Oxel3DOptions::NewNumberDigits(long) {
  mControl.redrawAll_IgnoreIfSceneIsMovingOrNot();
}

// Asked by the window's command frame; the same picture commands as the tool bar's.
void Oxel3DOptions::PrintRequested() {
  mControl.printImage();
}

void Oxel3DOptions::CopytoClipBoardRequested() {
  mControl.copyImageToClipboard();
}

void Oxel3DOptions::SavetoFileRequested() {
  // A local object, so it lasts through the save and is destroyed on return or when an error
  // passes through.
  forms::Hourglass hourglass;
  mControl.saveImageToFile();
}

void Oxel3DOptions::UserWantsToChangeBackgroundColor() {
  mControl.chooseBackgroundColor();
}

void Oxel3DOptions::UserWantsToBumpUpIsoLevel() {
  // True moves the level up and false down; zoomInOrOut below takes its flag the same way, true
  // for in.
  mControl.bumpIsoLevel(true);
}

void Oxel3DOptions::UserWantsToBumpDownIsoLevel() {
  mControl.bumpIsoLevel(false);
}

void Oxel3DOptions::UserWantsToZoomIn() {
  mControl.zoomInOrOut(true);
}

void Oxel3DOptions::UserWantsToZoomOut() {
  mControl.zoomInOrOut(false);
}

} // namespace oxel
