// The control's display properties, its points and layers, and where saved views go.
#include <QLabel>

#include "platform/forms/MsgBox.h"
#include "platform/forms/PictureBox.h"
#include "viewer3d/control/IOxel3DOptionsDialog.h"
#include "viewer3d/control/Oxel3D.h"
#include "viewer3d/grid/CHasArraysImpl.h"
#include "viewer3d/grid/CMorvelGrid.h"
#include "viewer3d/grid/PointGroups.h"
#include "viewer3d/util/modOpenGLUtilities.h"
#include "viewer3d/view/CView3D.h"
#include "viewer3d/view/CViewDatabase.h"

namespace oxel {

// --- titles

void Oxel3D::setMaintitle(const std::string &value) {
  mMainTitleText = value;
  mMainTitle->setText(QString::fromStdString(value));
  mMainTitle->setVisible(!value.empty());
  placeTitles();
  mOptions->loadValuesIntoControls();
}

void Oxel3D::setSubtitle(const std::string &value) {
  mSubtitleText = value;
  mSubTitle->setText(QString::fromStdString(value));
  mSubTitle->setVisible(!value.empty());
  placeTitles();
  mOptions->loadValuesIntoControls();
}

namespace {
template <class Set> void setAxisTitle(CView3D &view, int dimension, const std::string &value, Set repaint) {
  if (view.clsAxesforCube().getAxisTitle(dimension) == value)
    return;
  view.clsAxesforCube().SetAxisTitle(dimension, value);
  repaint();
}
} // namespace

std::string Oxel3D::XAxisTitle() const {
  return mView->clsAxesforCube().getAxisTitle(1);
}

void Oxel3D::setXAxisTitle(const std::string &value) {
  setAxisTitle(*mView, 1, value, [this] { repaintWhenPainted(); });
}

std::string Oxel3D::YAxisTitle() const {
  return mView->clsAxesforCube().getAxisTitle(2);
}

void Oxel3D::setYAxisTitle(const std::string &value) {
  setAxisTitle(*mView, 2, value, [this] { repaintWhenPainted(); });
}

std::string Oxel3D::ZAxisTitle() const {
  return mView->clsAxesforCube().getAxisTitle(3);
}

void Oxel3D::setZAxisTitle(const std::string &value) {
  setAxisTitle(*mView, 3, value, [this] { repaintWhenPainted(); });
}

// --- legend

std::shared_ptr<ColorLegend> Oxel3D::cLegend() const {
  return mHolder->colorLegend();
}

void Oxel3D::setcLegend(std::shared_ptr<ColorLegend> legend) {
  mHolder->setColorLegend(std::move(legend));
  mLegendBox->update();
  // Blocks, points and flat grids take the new colours at the next picture.
  forceUpdateOfAllDisplayLists();
}

void Oxel3D::setbLetUserEditLegend(bool value) {
  mLetUserEditLegend = value;
  mEditLegend->setVisible(value);
  arrangeControls();
}

forms::Canvas *Oxel3D::pbxLegend() {
  return mLegendBox;
}

QWidget *Oxel3D::pbxToDrawOn() const {
  return mMainTitle->parentWidget();
}

// --- shells

enmShellMode Oxel3D::currentShellMode() const {
  return static_cast<enmShellMode>(mGrid->currentShellMode());
}

void Oxel3D::setCurrentShellMode(enmShellMode mode) {
  mGrid->setCurrentShellMode(static_cast<std::int32_t>(mode));
  mGrid->setBDrawIsosurfaceBoundary(mode != enmShellMode::MultipleShells);
}

bool Oxel3D::bDrawIsosurfaceBoundary() const {
  return mGrid->bDrawIsosurfaceBoundary();
}

void Oxel3D::setbDrawIsosurfaceBoundary(bool value) {
  if (value == mGrid->bDrawIsosurfaceBoundary())
    return;
  mGrid->setBDrawIsosurfaceBoundary(value);
  setRedrawNeeded();
  paintNow();
}

bool Oxel3D::bDrawSurfaceBackToFront() const {
  return mGrid->bDrawSurfaceBackToFront();
}

void Oxel3D::setbDrawSurfaceBackToFront(bool value) {
  mGrid->setDrawSurfaceBackToFront(value);
}

// --- the options dialog's tabs

bool Oxel3D::bShowLabelsTab() const {
  return mOptions->tabShown(OptionsTab::Labels);
}

void Oxel3D::setbShowLabelsTab(bool value) {
  mOptions->setTabShown(OptionsTab::Labels, value);
}

void Oxel3D::setbShowPerspectiveTab(bool value) {
  mOptions->setTabShown(OptionsTab::Perspective, value);
}

void Oxel3D::setbShowMirrorTab(bool value) {
  mOptions->setTabShown(OptionsTab::Mirror, value);
}

void Oxel3D::setbShowTranslationTab(bool value) {
  mOptions->setTabShown(OptionsTab::Translation, value);
}

void Oxel3D::setbShowSlicingTab(bool value) {
  mOptions->setTabShown(OptionsTab::Slicing, value);
}

void Oxel3D::setbShowElevationGridTab(bool value) {
  mOptions->setTabShown(OptionsTab::ElevationGrid, value);
}

void Oxel3D::setbShow2DValueGridTab(bool value) {
  mOptions->setTabShown(OptionsTab::ValueGrid2D, value);
}

void Oxel3D::setbAllowBorderShells(bool value) {
  mOptions->setTabShown(OptionsTab::BorderShells, value);
}

void Oxel3D::setbAllowMultipleIsosurfaceShells(bool value) {
  mOptions->setTabShown(OptionsTab::MultipleIsosurfaceShells, value);
}

// --- lighting and panels

bool Oxel3D::bUseLighting() const {
  return mView->LightingProperties().getIsLightingEnabled();
}

void Oxel3D::setbUseLighting(bool value) {
  if (value == bUseLighting())
    return;
  mView->LightingProperties().setLightingEnabled(value);
  setRedrawNeeded();
  paintNow();
}

void Oxel3D::setAllowChangeLightingOptions(bool value) {
  mAllowChangeLightingOptions = value;
  // Refusing the lighting options shows the lighting frame, as the control always did.
  if (!value) {
    mLightingFrameShown = true;
    arrangeControls();
    setRedrawNeeded();
    paintNow();
  }
}

void Oxel3D::setAllowShowBasicOptionsFrame(bool value) {
  if (value == mAllowShowBasicOptionsFrame)
    return;
  mAllowShowBasicOptionsFrame = value;
  arrangeControls();
  setRedrawNeeded();
  paintNow();
}

void Oxel3D::setshowHideBasicOptionsCheckbox(double value) {
  mShowBasicCheckbox = value != 0;
  arrangeControls();
}

void Oxel3D::setshowHideLightingOptionsCheckbox(long value) {
  mShowLightingCheckbox = value != 0;
  arrangeControls();
}

void Oxel3D::setbDrawKrigBlocks(bool value) {
  if (value == mSwitches.bDrawKrigBlocks)
    return;
  mSwitches.bDrawKrigBlocks = value;
  repaintWhenPainted();
}

void Oxel3D::setbDrawRemediationBlocks(bool value) {
  if (value == mSwitches.bDrawRemediationBlocks)
    return;
  mSwitches.bDrawRemediationBlocks = value;
  repaintWhenPainted();
}

// --- points and layers

void Oxel3D::addPoint(double X, double Y, double Z, double Value, const AddPointOptions &options) {
  setRedrawNeeded();
  mPoints->addPoint(X, Y, Z, Value, options.groupName.value_or("Default"), options.pointName.value_or(""));
  if (!options.doNotRepaintYet.value_or(false))
    paintNow();
}

void Oxel3D::deletePointGroup(const std::string &groupName) {
  mPoints->deleteGroup(groupName);
  setRedrawNeeded();
  paintNow();
}

void Oxel3D::deletePointGroups() {
  mPoints->clearGroups();
  modOpenGLUtilities::resetPointNameCounter();
  setRedrawNeeded();
  paintNow();
}

std::shared_ptr<clsGISStructurePrint> Oxel3D::AddGISLayer(const std::shared_ptr<clsGISStructurePrint> &clsGIS,
                                                          const std::string &key, bool bReDrawImmediatelY) {
  mTrace.logEnter("Adding GIS Layer");
  mGISModeIsLayers = true;
  if (clsGIS && mLayers.holds(clsGIS.get())) {
    mTrace.logLeave("Done adding GIS Layer");
    return nullptr;
  }
  mLayers.Add(clsGIS, key);
  mTrace.logLeave("Done adding GIS Layer");
  setRedrawNeeded();
  if (bReDrawImmediatelY)
    paintNow();
  return clsGIS;
}

std::shared_ptr<clsGISStructurePrint> Oxel3D::addMapLayer(const std::string &filename, long MapType) {
  constexpr long kMapFileTypeDxf = 0;
  if (filename.empty()) {
    if (mDebugMode)
      forms::MsgBox(QStringLiteral("Trying to add map layer with empty filename - ignoring request"));
    return nullptr;
  }
  if (MapType != kMapFileTypeDxf)
    Oxel3DErrors::RaiseControlError(ERR_UNSUPPORTED_MAPFILE_TYPE, "Oxel3D",
                                    " No support for type = " + std::to_string(MapType));
  // Reading a DXF file into a layer belongs to the map layers, which are not built yet.
  forms::MsgBox(QStringLiteral("DXF map layers are not available yet."), forms::vbInformation);
  return nullptr;
}

// --- saved views

void Oxel3D::setToViewDBMode(IHasDBForSavingViews *whohasDBForSavingViews, bool ensureTableAndColumnsExist) {
  mSavedViewsHolder = whohasDBForSavingViews;
  if (whohasDBForSavingViews && ensureTableAndColumnsExist && whohasDBForSavingViews->getDB()) {
    CViewDatabase views(whohasDBForSavingViews->getDB(), {whohasDBForSavingViews->getTableNameForViews(),
                                                          whohasDBForSavingViews->getFieldNameViewName(),
                                                          whohasDBForSavingViews->getFieldNameViewData()});
    views.ensureViewTableExists();
  }
  mOptions->updateControlsOnFrameForViewsControls();
}

void Oxel3D::setViewModeToFileMode() {
  mSavedViewsHolder = nullptr;
  mOptions->updateControlsOnFrameForViewsControls();
}

std::string Oxel3D::CurrentViewDirectory() const {
  return mOptions->currentViewDirectory();
}

void Oxel3D::setCurrentViewDirectory(const std::string &directory) {
  mOptions->setCurrentViewDirectory(directory);
}

} // namespace oxel
