// The control's display properties, its points and layers, and where saved views go.
#include <QLabel>

#include "platform/forms/Hourglass.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/PictureBox.h"
#include "viewer3d/control/IOxel3DOptionsDialog.h"
#include "viewer3d/control/Oxel3D.h"
#include "viewer3d/control/Oxel3DLayout.h"
#include "viewer3d/control/clsMapStructureOxel3D.h"
#include "viewer3d/control/clsSpatialMapperOxel3D.h"
#include "viewer3d/control/oxel3DfrmLegendManager.h"
#include "viewer3d/control/panels/Oxel3DPanels.h"
#include "viewer3d/grid/CHasArraysImpl.h"
#include "viewer3d/grid/CMorvelGrid.h"
#include "viewer3d/grid/PointGroups.h"
#include "viewer3d/scene/ColorLegend.h"
#include "viewer3d/scene/clsGISStructurePrintOxel3D.h"
#include "viewer3d/util/modColorUtilities.h"
#include "viewer3d/util/modOpenGLUtilities.h"
#include "viewer3d/view/CView3D.h"

namespace oxel {

// --- titles

void Oxel3D::setMaintitle(const std::string &value) {
  // The text is kept apart from the label because the panel host later sends it back through this
  // setter. The argument may then be mMainTitleText itself, and assigning a string to itself
  // leaves it unchanged.
  mMainTitleText = value;
  mMainTitle->setText(QString::fromStdString(value));
  mMainTitle->setVisible(!value.empty());
  placeTitles();
  mOptions->loadValuesIntoControls();
}

// Works like the main title: an empty text hides the label, both titles are placed again, and the
// dialog is reloaded last so that it reads the new text.
void Oxel3D::setSubtitle(const std::string &value) {
  mSubtitleText = value;
  mSubTitle->setText(QString::fromStdString(value));
  mSubTitle->setVisible(!value.empty());
  placeTitles();
  mOptions->loadValuesIntoControls();
}

namespace {
// Dimensions count from 1: 1 is X, 2 is Y and 3 is Z. An unchanged title returns early, so setting
// the same text repeatedly costs no repaint. The repaint step comes in as a callable because this
// free function is not a member of the control.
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

// The legend is stored twice: cLegend() reads the holder's pointer, while redrawLegendBox() draws
// the one in the map settings. Both must be set before the box is redrawn. The pointer is moved on
// its second use, so the parameter must not be used after that. With a null legend the box keeps
// its last drawing.
void Oxel3D::setcLegend(std::shared_ptr<ColorLegend> legend) {
  mHolder->setColorLegend(legend);
  mMapSettings->Legend = std::move(legend);
  redrawLegendBox();
  // Blocks, points and flat grids take the new colours at the next picture; the blocks'
  // faces stay as they are built.
  forceUpdateOfColours();
}

// The holder makes its default first, and that legend then goes through setcLegend() so that the
// map settings, the box and the colours follow it. An editor that is open is reset in place and
// stays on screen; a closed one is replaced.
void Oxel3D::setLegendTypeToDefault() {
  mHolder->setLegendToDefault();
  setcLegend(mHolder->colorLegend());
  if (mLegendEditor && mLegendEditor->isVisible())
    mLegendEditor->resetMeToDefault();
  else
    replaceLegendEditor();
}

oxel3DfrmLegendManager *Oxel3D::legendEditor() const {
  return mLegendEditor;
}

// deleteLater() puts off the deletion until the event loop runs, so the old editor can still
// finish a handler that led here. The member points to the new editor at once. The new one is not
// shown here.
void Oxel3D::replaceLegendEditor() {
  if (mLegendEditor)
    mLegendEditor->deleteLater();
  mLegendEditor = new oxel3DfrmLegendManager(this);
  mLegendEditor->myOxel3D = this;
}

// The request is ignored while editing is not allowed. Otherwise the editor is made on first
// demand, and raise() brings forward one that is already open behind other windows.
void Oxel3D::showLegendEditor() {
  if (!mLetUserEditLegend)
    return;
  if (!mLegendEditor)
    replaceLegendEditor();
  mLegendEditor->show();
  mLegendEditor->raise();
}

// Withdrawing the permission hides an open editor but keeps the object for later use. The controls
// are arranged again last, after the edit label has been shown or hidden.
void Oxel3D::setbLetUserEditLegend(bool value) {
  mLetUserEditLegend = value;
  mEditLegend->setVisible(value);
  if (value && !mLegendEditor)
    replaceLegendEditor();
  if (!value && mLegendEditor && mLegendEditor->isVisible())
    mLegendEditor->hide();
  arrangeControls();
}

// Copies the box's present size and font into the map settings that the legend engines draw from.
// These are copies, so a later change of the box's size or font needs another call before the
// legend is redrawn.
void Oxel3D::fillLegendSettings() {
  clsMapStructureOxel3D &map = *mMapSettings;
  map.Legend = cLegend();
  map.ColorLegendPictureBox = mLegendBox;
  map.LegendHeightFactor = 0.8;
  map.LegendLeftBorder = 0.1;
  map.LegendWidthFactor = 0.25;
  map.LegendTopBorder = 0.05;
  // The edit label takes height from the legend area just while editing is allowed; otherwise it
  // counts as 0.
  const int editLabel = mLetUserEditLegend ? mEditLegend->height() : 0;
  const Oxel3DLegendArea area = Oxel3DLayout::legendArea(mLegendBox->size(), editLabel);
  // The area is measured from the box's corner, so the origin of the box's own scale is added: an
  // area top of 10 with a ScaleTop of 5 gives 15.
  map.LegendTop = mLegendBox->ScaleTop() + area.top;
  map.LegendHeight = area.height;
  map.LegendLeft = mLegendBox->ScaleLeft() + area.left;
  map.LegendWidth = area.width;
  map.LegendFontBold = mLegendBox->FontBold;
  map.LegendFontName = mLegendBox->FontName.toStdString();
  // Under the default rounding mode a half goes to the even number: 8.25 and 8.5 both become 8,
  // while 9.5 becomes 10.
  map.LegendFontSize = static_cast<std::int32_t>(std::nearbyint(mLegendBox->FontSize));
  map.LegendFontItalic = mLegendBox->FontItalic;
  map.LegendFontType = "0.00E+0";
}

// Needs fillLegendSettings() to have supplied the box; without a box or a legend it returns and
// draws nothing.
void Oxel3D::redrawLegendBox() {
  clsMapStructureOxel3D &map = *mMapSettings;
  if (!map.ColorLegendPictureBox || !map.Legend)
    return;
  // The range is read from the view at each redraw, so the legend's limits follow the values that
  // the view allows now.
  map.setDataPlotMinimum(mView->MinimumValueAllowedToView());
  map.setDataPlotMaximum(mView->MaximumValueAllowedToView());
  // A legend of a style the viewer does not know (a host's own kind) keeps the drawing its
  // host made in the box.
  const long style = map.Legend->get_Style();
  // An unknown style runs neither engine and still counts as drawn, so the message below is logged
  // for a failed drawing and not for a host's own legend.
  const bool drawn = vbrt::IgnoreErrors([&] {
    if (style == LS_CONTINUOUS)
      mLegendDrawing->ContinuousLegendEngine(map, true);
    else if (style == LS_CATEGORICAL)
      mLegendDrawing->CategoricalLegendEngine(map, true);
  });
  if (!drawn)
    mTrace.logMessage("The legend could not be drawn");
  mLegendBox->update();
}

forms::Canvas *Oxel3D::pbxLegend() {
  return mLegendBox;
}

// The drawing box is found as the parent of the main title label, so that label must stay a direct
// child of the box. Giving it another parent would change where the panels put the focus.
QWidget *Oxel3D::pbxToDrawOn() const {
  return mMainTitle->parentWidget();
}

// --- shells

enmShellMode Oxel3D::currentShellMode() const {
  return static_cast<enmShellMode>(mGrid->currentShellMode());
}

// The mode also decides the boundary flag: MultipleShells turns it off and the other modes turn it
// on. This overwrites an earlier setbDrawIsosurfaceBoundary(), so a caller who wants a different
// flag must set it after the mode. No repaint is asked for here.
void Oxel3D::setCurrentShellMode(enmShellMode mode) {
  mGrid->setCurrentShellMode(static_cast<std::int32_t>(mode));
  mGrid->setBDrawIsosurfaceBoundary(mode != enmShellMode::MultipleShells);
}

bool Oxel3D::bDrawIsosurfaceBoundary() const {
  return mGrid->bDrawIsosurfaceBoundary();
}

// The redraw mark is set before paintNow(), so the painting finds the picture out of date. An
// unchanged flag returns before both.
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

// Stores the order in the grid without marking a redraw, so the caller decides when to paint.
void Oxel3D::setbDrawSurfaceBackToFront(bool value) {
  mGrid->setDrawSurfaceBackToFront(value);
}

// --- the options dialog's tabs

// The flags are the dialog's own.
#define OXEL3D_OPTIONS_FLAG(getter, setter, tab)                                                             \
  bool Oxel3D::getter() const {                                                                              \
    return mOptions->tabShown(OptionsTab::tab);                                                              \
  }                                                                                                          \
  void Oxel3D::setter(bool value) {                                                                          \
    mOptions->setTabShown(OptionsTab::tab, value);                                                           \
  }

// Each line makes a getter and a setter that share one tab name: setbShowLabelsTab(true) becomes
// setTabShown(OptionsTab::Labels, true). The control keeps no copy, so the answer depends on the
// dialog in use; one that drops the flags reads back false.
OXEL3D_OPTIONS_FLAG(bShowLabelsTab, setbShowLabelsTab, Labels)
OXEL3D_OPTIONS_FLAG(bShowPerspectiveTab, setbShowPerspectiveTab, Perspective)
OXEL3D_OPTIONS_FLAG(bShowScalingTab, setbShowScalingTab, Scaling)
OXEL3D_OPTIONS_FLAG(bShowViewsTab, setbShowViewsTab, Views)
OXEL3D_OPTIONS_FLAG(bShowMirrorTab, setbShowMirrorTab, Mirror)
OXEL3D_OPTIONS_FLAG(bShowTranslationTab, setbShowTranslationTab, Translation)
OXEL3D_OPTIONS_FLAG(bShowSlicingTab, setbShowSlicingTab, Slicing)
OXEL3D_OPTIONS_FLAG(bShowElevationGridTab, setbShowElevationGridTab, ElevationGrid)
OXEL3D_OPTIONS_FLAG(bShow2DValueGridTab, setbShow2DValueGridTab, ValueGrid2D)
OXEL3D_OPTIONS_FLAG(bAllowBorderShells, setbAllowBorderShells, BorderShells)
OXEL3D_OPTIONS_FLAG(bAllowMultipleIsosurfaceShells, setbAllowMultipleIsosurfaceShells,
                    MultipleIsosurfaceShells)
OXEL3D_OPTIONS_FLAG(bAllowSettingNumberMirrorReflections, setbAllowSettingNumberMirrorReflections,
                    SettingNumberMirrorReflections)

#undef OXEL3D_OPTIONS_FLAG

// --- lighting and panels

bool Oxel3D::bUseLighting() const {
  return mView->LightingProperties().getIsLightingEnabled();
}

// The main view and the overview picture's view each have their own lighting properties and are
// switched together. The early return compares the main view alone, so a difference in the
// overview's flag is not corrected by repeating the current value.
void Oxel3D::setbUseLighting(bool value) {
  if (value == bUseLighting())
    return;
  mView->LightingProperties().setLightingEnabled(value);
  mView->ViewofView()->LightingProperties().setLightingEnabled(value);
  setRedrawNeeded();
  paintNow();
}

// Allowing the options just stores the flag and asks nothing of the panels. Refusing them uses
// mPanels.panels without a null test, so the panels must exist by then.
void Oxel3D::setAllowChangeLightingOptions(bool value) {
  mAllowChangeLightingOptions = value;
  // Refusing the lighting options shows the lighting frame, as the control always did.
  if (!value)
    mPanels.panels->hideLightingOptions(false);
}

bool Oxel3D::bLightingFrameShown() const {
  return mPanels.panels->bLightingFrameShown();
}

// The controls are arranged before the painting, so the picture is drawn for the new layout and
// not for the old one.
void Oxel3D::setAllowShowBasicOptionsFrame(bool value) {
  if (value == mAllowShowBasicOptionsFrame)
    return;
  mAllowShowBasicOptionsFrame = value;
  arrangeControls();
  setRedrawNeeded();
  paintNow();
}

// Any value other than 0 counts as on, so 1, 2 and 0.5 all show the check box.
void Oxel3D::setshowHideBasicOptionsCheckbox(double value) {
  mShowBasicCheckbox = value != 0;
  arrangeControls();
}

void Oxel3D::setshowHideLightingOptionsCheckbox(long value) {
  mShowLightingCheckbox = value != 0;
  arrangeControls();
}

// The switch changes before the repaint is asked for, because the drawing reads it; setting the
// same value again repaints nothing.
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

long Oxel3D::RemediationColor() const {
  return mGrid->RemediationColor();
}

// Changes the grid's colour without asking for a repaint, unlike the switch for the remediation
// blocks.
void Oxel3D::setRemediationColor(long colour) {
  mGrid->setRemediationColor(static_cast<std::int32_t>(colour));
}

// --- points and layers

void Oxel3D::addPoint(double X, double Y, double Z, double Value, const AddPointOptions &options) {
  // The redraw mark is set even when the painting is put off. To add 100 points with one painting,
  // pass doNotRepaintYet for the first 99 and leave it out for the last.
  setRedrawNeeded();
  // The defaults replace a name that was not given; an empty group name given on purpose is passed
  // on as it is.
  mPoints->addPoint(X, Y, Z, Value, options.groupName.value_or("Default"), options.pointName.value_or(""));
  if (!options.doNotRepaintYet.value_or(false))
    paintNow();
}

// Adds the whole batch and then paints once, which spares the repaint after each point that
// addPoint() makes by default.
void Oxel3D::addPoints(const VariantArray &X, const VariantArray &Y, const VariantArray &Z,
                       const VariantArray &Value, bool bTreatZAsDepth, const std::string &groupName) {
  mTrace.logEnter("addPoints..");
  setRedrawNeeded();
  mPoints->addPoints(X, Y, Z, Value, bTreatZAsDepth, groupName);
  paintNow();
  mTrace.logLeave("done addPoints");
}

void Oxel3D::addPointsSpecifyInclude(const VariantArray &X, const VariantArray &Y, const VariantArray &Z,
                                     const VariantArray &Value, bool bTreatZAsDepth,
                                     const VariantArrayOf<bool> &bIncludePoint,
                                     const std::string &groupName) {
  // The redraw is marked after the points are in, so an add that throws leaves no redraw pending
  // from here. The picture is then renewed through Refresh() and not by a direct paintNow().
  mPoints->addPointsSpecifyInclude(X, Y, Z, Value, bTreatZAsDepth, bIncludePoint, groupName);
  setRedrawNeeded();
  Refresh();
}

// Making a group marks a redraw but does not paint. The callback must be attached before the group
// is returned, or the caller's first array add would have no way to repaint the control.
std::shared_ptr<IPointGroup> Oxel3D::createPointGroup(const std::string &groupName) {
  mTrace.logEnter("createPointGroup..");
  setRedrawNeeded();
  auto group = mPoints->createPointGroup(groupName);
  // The group repaints the control after its own array adds.
  group->refreshOwner = [this] {
    setRedrawNeeded();
    paintNow();
  };
  mTrace.logLeave("DONE createPointGroup..");
  return group;
}

std::shared_ptr<IPointGroup> Oxel3D::getPointGroup(const std::string &groupName) const {
  return mPoints->getPointGroup(groupName);
}

void Oxel3D::deletePointGroup(const std::string &groupName) {
  mPoints->deleteGroup(groupName);
  setRedrawNeeded();
  paintNow();
}

// Picking finds a point by its number, so the counter restarts after the groups are cleared, when
// no number is still held by this control's points. deletePointGroup() leaves the counter alone,
// because the points of the remaining groups keep their numbers.
void Oxel3D::deletePointGroups() {
  mPoints->clearGroups();
  modOpenGLUtilities::resetPointNameCounter();
  setRedrawNeeded();
  paintNow();
}

// Returns the layer it was given once that is added, and null when it is refused. A refusal for
// the wrong mode shows a message; a refusal for a repeated layer is silent, so the caller has to
// test the result.
std::shared_ptr<clsGISStructurePrint> Oxel3D::AddGISLayer(const std::shared_ptr<clsGISStructurePrint> &clsGIS,
                                                          const std::string &key, bool bReDrawImmediatelY) {
  mTrace.logEnter("Adding GIS Layer");
  if (!mGISModeIsLayers) {
    forms::MsgBox(
        QStringLiteral("Error.  You are trying to add a GIS layer, but  the clsGIS property was set, "
                       "indicating that the mode would not be GIS layers.  Further 3D results will be "
                       "unreliable."));
    mTrace.logLeave("Done adding GIS Layer");
    return nullptr;
  }
  // The test is by object and not by key: the same layer is refused under a second key too, while
  // a different layer with a key already in use goes on to Add(). A null layer skips the test.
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

// Passing false for updateDisplayNow leaves the redraw marked but unpainted, so several grids can
// be added and painted together by the last call. The counts are narrowed to 32 bits on the way.
std::shared_ptr<CElevationGrid>
Oxel3D::addReplaceElevationGrid(const std::string &gridName, long numberXValues, double xBegin,
                                double x_Delta, long numberYValues, double yBegin, double y_Delta,
                                const VariantArray &elevationData_2D, long theColor, bool updateDisplayNow) {
  setRedrawNeeded();
  auto grid = mElevationGrids.addGrid(gridName, static_cast<std::int32_t>(numberXValues), xBegin, x_Delta,
                                      static_cast<std::int32_t>(numberYValues), yBegin, y_Delta,
                                      elevationData_2D, static_cast<std::int32_t>(theColor));
  if (updateDisplayNow)
    paintNow();
  return grid;
}

std::shared_ptr<CValueGrid2D>
Oxel3D::addReplaceValueGrid2D(const std::string &gridName, long numberQuadsXDirection, double xBegin,
                              double x_Delta, long numberQuadsYDirection, double yBegin, double y_Delta,
                              const VariantArray &valueData_2D, double Z, bool updateDisplayNow) {
  // Here the grid is added before the redraw is marked, so a failing add that throws leaves the
  // mark as it was.
  auto grid =
      mValueGrids.addGrid(gridName, static_cast<std::int32_t>(numberQuadsXDirection), xBegin, x_Delta,
                          static_cast<std::int32_t>(numberQuadsYDirection), yBegin, y_Delta, Z, valueData_2D);
  setRedrawNeeded();
  if (updateDisplayNow)
    paintNow();
  return grid;
}

// Serves both kinds of flat grid, which need just a deleteGrid() by name. The hourglass stays in
// scope to the end, so it covers the repaint as well. The dialog is reloaded after the deletion so
// that it does not read the grid that is going.
template <class Grids>
void Oxel3D::deleteFlatGrid(Grids &grids, const std::string &gridName, bool updateDisplayNow) {
  forms::Hourglass hourglass;
  grids.deleteGrid(gridName);
  mOptions->loadValuesIntoControls();
  setRedrawNeeded();
  if (updateDisplayNow)
    paintNow();
}

void Oxel3D::deleteElevationGrid(const std::string &gridName, bool updateDisplayNow) {
  deleteFlatGrid(mElevationGrids, gridName, updateDisplayNow);
}

void Oxel3D::deleteValue2DGrid(const std::string &gridName, bool updateDisplayNow) {
  deleteFlatGrid(mValueGrids, gridName, updateDisplayNow);
}

// The empty name is tested before the type, so an empty name with an unsupported type returns null
// and raises no error. The message box appears in debug mode; otherwise null is the caller's one
// sign.
std::shared_ptr<IMapLayer> Oxel3D::addMapLayer(const std::string &filename, long MapType) {
  if (filename.empty()) {
    if (mDebugMode)
      forms::MsgBox(QStringLiteral("Trying to add map layer with empty filename - ignoring request"));
    return nullptr;
  }
  if (MapType != MAPFILE_TYPE_DXF)
    Oxel3DErrors::RaiseControlError(ERR_UNSUPPORTED_MAPFILE_TYPE, "Oxel3D",
                                    " No support for type = " + std::to_string(MapType));
  auto layer = std::make_shared<clsGISStructurePrintOxel3D>();
  // A new layer starts in a colour that shows on the background in use.
  layer->setLayerColor(modColorUtilities::getContrastingColor(mView->BackgroundColor()));
  // Translate() takes no arguments, so the file must be set on the layer before it is called.
  layer->setDXFFile(filename);
  layer->Translate();
  // The layer lies at the top of the grid: a zMax of 12.5 puts it at 12.5. Before the grid has a
  // bounding cube there is no top to read, and 0 is used.
  layer->setZ(mGrid->boundingCube() ? mGrid->zMax() : 0);
  // The key is made from the layer's address in decimal: address 4096 gives "_4096". Two layers
  // alive at the same time cannot share an address, so these generated keys do not clash.
  mLayers.Add(layer, "_" + std::to_string(reinterpret_cast<std::uintptr_t>(layer.get())));
  setRedrawNeeded();
  paintNow();
  return layer;
}

std::shared_ptr<IMapLayer> Oxel3D::getMapLayer(const std::string &key) const {
  return mLayers.Item(key);
}

// Neither marks a redraw nor paints, so the caller has to ask for one to renew the picture.
void Oxel3D::RemoveMapLayerIfThere(const std::string &key) {
  mLayers.Remove(key);
}

// --- saved views

void Oxel3D::setToViewDBMode(IHasDBForSavingViews *whohasDBForSavingViews, bool ensureTableAndColumnsExist) {
  // With no project open there is no table to make yet; the host offers it again with the
  // next picture.
  const bool ensure = ensureTableAndColumnsExist && whohasDBForSavingViews && whohasDBForSavingViews->getDB();
  // The host is passed on even when it is null or has no database open; just the request to make
  // the table is held back. The dialog is updated afterwards, so its views frame shows the new
  // mode.
  mView->setToViewDBMode(whohasDBForSavingViews, ensure);
  mOptions->updateControlsOnFrameForViewsControls();
}

SaveViewMode Oxel3D::currentSaveViewMode() const {
  return mView->currentSaveViewMode();
}

// The mode is set first because the dialog's views frame is refreshed to match it.
void Oxel3D::setViewModeToFileMode() {
  mView->setSaveViewMode(SaveViewMode::saveToFile);
  mOptions->updateControlsOnFrameForViewsControls();
}

// The dialog keeps the directory and the control holds no copy, so mOptions must exist before this
// is read or set.
std::string Oxel3D::CurrentViewDirectory() const {
  return mOptions->currentViewDirectory();
}

void Oxel3D::setCurrentViewDirectory(const std::string &directory) {
  mOptions->setCurrentViewDirectory(directory);
}

} // namespace oxel
