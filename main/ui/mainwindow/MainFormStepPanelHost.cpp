/*
 * Lets the steps reach the main form, its panel, map and lists without holding the form
 * themselves. Most methods forward one call; commands that exist as menu items are run by their
 * item name, so they take the same path as the menu. Methods that need session records take them
 * from the current session and do nothing when a required one is absent. The lists are handed out
 * as pointers to the main form's own widgets, so changes made through them show there at once.
 */
#include "main/ui/mainwindow/MainFormStepPanelHost.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "main/core/Session.h"
#include "main/core/modGlobalVariables.h"
#include "main/ui/StepForm.h"
#include "main/ui/mainwindow/frmControlPanel.h"
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "main/ui/model/frmIndicatorCutoffEditor.h"
#include "main/ui/plot/frmMap.h"
#include "main/ui/site/LayerDesignWindows.h"
#include "platform/forms/Twips.h"

// Does not test whether the panel is loaded; a caller for whom that matters asks StepPanelIsLoaded
// first.
frmControlPanel &MainFormStepPanelHost::Panel() {
  return mFrame.ControlPanel();
}

// The host is made over a main form, which is loaded for as long as the host serves it.
bool MainFormStepPanelHost::MainFormIsLoaded() const {
  return true;
}

bool MainFormStepPanelHost::StepPanelIsLoaded() const {
  return mFrame.ControlPanelIsLoaded();
}

bool MainFormStepPanelHost::FillingInTheForm() const {
  // The flag is a static member of the panel class, so it can be read without going through a
  // panel object.
  return frmControlPanel::mbFillingInTheForm;
}

void MainFormStepPanelHost::HalfwayCheck() {
  Panel().HalfwayCheck();
}

void MainFormStepPanelHost::HalfwayLoad() {
  // The occasion is fixed here: every halfway load requested through this host is passed on as
  // WhileLooking.
  Panel().HalfwayLoad(frmControlPanel::StoreOccasion::WhileLooking);
}

void MainFormStepPanelHost::ReturnToBasePicture() {
  Panel().ReturnToBasePicture();
}

void MainFormStepPanelHost::ClickStep(long position) {
  Panel().lblStep_Click(position);
}

void MainFormStepPanelHost::AttemptToReturnToStep() {
  Panel().AttemptToReturnToStep();
}

void MainFormStepPanelHost::SetupAnalyzeForm() {
  Panel().SetupAnalyzeForm();
}

void MainFormStepPanelHost::NewDataQuery() {
  Panel().NewDataQuery();
}

void MainFormStepPanelHost::RelayTheSteps() {
  Panel().RelayTheSteps();
}

void MainFormStepPanelHost::ShowResultsNow() {
  Panel().ShowResultsNow();
}

void MainFormStepPanelHost::SetDocumentFormatEnabledProperties(long pictureContent, bool nullPicture) {
  Panel().SetDocumentFormatEnabledProperties(pictureContent, nullPicture);
}

void MainFormStepPanelHost::ApplyCommandState() {
  mFrame.ControlMenuAndToolBarPropertiesOfMainForm();
}

void MainFormStepPanelHost::OpenLegendManager() {
  // The command shows the manager when its menu item is ticked (the analyst's choice of the
  // item ticks it first); opening from a button means shown, whatever the tick said.
  if (QAction *item = mFrame.MenuItem("mnuLegendManager"); item && item->isCheckable())
    item->setChecked(true);
  mFrame.RunCommand("mnuLegendManager");
}

void MainFormStepPanelHost::SetupGeoBayesianApproach() {
  mFrame.RunCommand("mnuSetupGeoBayesianApproach");
}

void MainFormStepPanelHost::ChangeTheCurrentPrior() {
  mFrame.RunCommand("EditProfessionalJudgmentData");
}

QComboBox *MainFormStepPanelHost::LayerList() {
  return mFrame.cmbLayers;
}

bool MainFormStepPanelHost::GISViewWasZoomed() {
  return mFrame.Map().GISViewWasZoomed;
}

// Draws the global current polygon on the map, its vertices and then its lines. With no current
// polygon, the map is left as it is.
void MainFormStepPanelHost::ShowTheShapeUnderEdit() {
  if (!modGlobalVariables::gclsCurrentPolygon)
    return;
  frmMap &map = mFrame.Map();
  map.SetTheVertices(*modGlobalVariables::gclsCurrentPolygon);
  map.SetPolygonLines(*modGlobalVariables::gclsCurrentPolygon);
}

void MainFormStepPanelHost::RemoveTemporaryShapeSegments() {
  mFrame.Map().RemoveTemporaryShapeSegments();
}

// Shows a step form as an MDI child directly to the right of the step panel, over the full height
// of the MDI area. Returns false, with the form untouched, when the panel is not loaded and there
// is nothing to stand beside.
bool MainFormStepPanelHost::PlaceBesidePanel(StepForm &form) {
  using forms::Twips;
  if (!StepPanelIsLoaded())
    return false;
  QWidget *panel = &mFrame.ControlPanel();
  // The panel's position inside the MDI area is that of its frame, when it has one; without a
  // frame the panel's own geometry is used.
  QWidget *panelFrame = mFrame.MdiFrameOf(panel) ? static_cast<QWidget *>(mFrame.MdiFrameOf(panel)) : panel;
  // The form is wrapped before it is placed, as the sub-window returned here is what gets moved
  // and sized below.
  QMdiSubWindow *sub = mFrame.ShowAsMdiChild(&form);
  // The form is placed in twips but Qt works in pixels. At 15 twips to the pixel, a frame at x = 0
  // that is 300 pixels wide gives left = 4500, which turns back into 300 for the sub-window.
  const double left = Twips::FromPixels(panelFrame->x() + panelFrame->width());
  const double height = Twips::FromPixels(mFrame.mdiArea->viewport()->height());
  form.PlaceFormTw(left, 0, height);
  // The sub-window keeps the width it has after the form was placed; only its position and height
  // are set here.
  sub->setGeometry(Twips::ToPixels(left), 0, sub->width(), Twips::ToPixels(height));
  sub->show();
  form.show();
  return true;
}

double MainFormStepPanelHost::ToolBarTopTw() {
  return mFrame.ToolBarTopTw();
}

QMdiSubWindow *MainFormStepPanelHost::MdiFrameOf(QWidget *window) {
  return mFrame.MdiFrameOf(window);
}

QComboBox *MainFormStepPanelHost::AnalyteList() {
  return mFrame.AnalyteComboBox;
}

QComboBox *MainFormStepPanelHost::MediaList() {
  return mFrame.cmbMedia;
}

QComboBox *MainFormStepPanelHost::LabelList() {
  return mFrame.LabelCombo;
}

forms::FormsComboBox *MainFormStepPanelHost::GoalList() {
  return mFrame.cmbInterviewComboBox;
}

void MainFormStepPanelHost::RefreshReportMenu() {
  mFrame.RefreshReportMenu();
}

void MainFormStepPanelHost::UnloadThePolygon() {
  mFrame.UnloadThePolygon();
}

void MainFormStepPanelHost::EnablePlotPicture() {
  mFrame.Map().GraphicsPictureBox->setEnabled(true);
}

// Gathers the session's records for the main form's calculation of the site boundaries.
void MainFormStepPanelHost::DetermineCurrentSiteBoundaries() {
  using namespace modGlobalVariables;
  const clsSelectionState *selection = kova::CurrentSession().Selection();
  // The selection, media data and analysis types are dereferenced in the call, so one of them
  // missing ends the method here.
  if (!selection || !kova::CurrentSession().Records().mediaData ||
      !kova::CurrentSession().Records().analysisTypes)
    return;
  // The result and the survey design are optional: they go in as plain pointers, null when the
  // session has none, and the session keeps ownership of them.
  mFrame.DetermineCurrentSiteBoundaries(
      kova::CurrentSession().ProjectKind(), *selection, *kova::CurrentSession().Records().mediaData,
      *kova::CurrentSession().Records().analysisTypes, kova::CurrentSession().Records().userDefinedSite,
      kova::CurrentSession().Records().result.get(),
      kova::CurrentSession().Records().marssimSampleDesign.get(),
      kova::CurrentSession().Records().siteBoundaries, gbUserBoundariesAreDefined);
}

// Both record sets are dereferenced for the fill, so the list stays as it is until both exist.
void MainFormStepPanelHost::FillInTheAnalysisTypeList() {
  using namespace modGlobalVariables;
  if (kova::CurrentSession().Records().analysisTypes && kova::CurrentSession().Records().mediaData)
    mFrame.FillInTheAnalysisTypeComboBox(*kova::CurrentSession().Records().analysisTypes,
                                         *kova::CurrentSession().Records().mediaData);
}

void MainFormStepPanelHost::SetOldMediaId(long mediaId) {
  mFrame.mvarOldMediaId = mediaId;
}

void MainFormStepPanelHost::ShowNewLayerDesignForm(colLayerDesigns &designs, colPolygonLevels &levels,
                                                   std::shared_ptr<clsDataSpatialExtent> site,
                                                   long verticalInterpolationOption, bool &added,
                                                   std::string &name) {
  // The site is this method's own shared pointer and is not used again, so it is moved on instead
  // of copied.
  modMiscellaneousCode::ShowNewLayerDesignForm(designs, levels, std::move(site), verticalInterpolationOption,
                                               added, name);
}

void MainFormStepPanelHost::ShowEditLayerDesignForm(colLayerDesigns &designs, const std::string &name,
                                                    colPolygonLevels &levels, clsMediaData &media) {
  modMiscellaneousCode::ShowEditLayerDesignForm(designs, name, levels, media);
}

// Opens the cutoff editor on the caller's set, together with the current analyte's coordinates,
// values and inclusion flags.
void MainFormStepPanelHost::EditIndicatorCutoffs(clsVariographySet &set, bool useOnlySelected) {
  frmIndicatorCutoffEditor editor;
  // A reference, not a copy: the arrays passed to the editor all come from the session's one
  // current analyte, so they belong to the same samples.
  const CurrentAnalyteData &data = kova::CurrentSession().Analyte();
  editor.ShowCutoffEditor(set, data.sampleEastings, data.sampleNorthings, data.sampleDepths,
                          data.sampleValues, data.dataIncluded, useOnlySelected);
  // The editor is unloaded explicitly once its call returns, before the local object is destroyed.
  editor.UnloadTheForm();
}
