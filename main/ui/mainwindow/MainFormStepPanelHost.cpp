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

namespace {

frmTheMainForm &Frame() {
  return frmTheMainForm::DefaultInstance();
}

frmControlPanel &Panel() {
  return frmTheMainForm::DefaultInstance().ControlPanel();
}

} // namespace

bool MainFormStepPanelHost::MainFormIsLoaded() const {
  return frmTheMainForm::IsLoaded();
}

bool MainFormStepPanelHost::StepPanelIsLoaded() const {
  return frmTheMainForm::IsLoaded() && frmTheMainForm::DefaultInstance().ControlPanelIsLoaded();
}

bool MainFormStepPanelHost::FillingInTheForm() const {
  return frmControlPanel::mbFillingInTheForm;
}

void MainFormStepPanelHost::HalfwayCheck() {
  Panel().HalfwayCheck();
}

void MainFormStepPanelHost::HalfwayLoad() {
  Panel().HalfwayLoad();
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
  frmTheMainForm::DefaultInstance().ControlMenuAndToolBarPropertiesOfMainForm();
}

void MainFormStepPanelHost::OpenLegendManager() {
  frmTheMainForm &frame = frmTheMainForm::DefaultInstance();
  // The command shows the manager when its menu item is ticked (the analyst's choice of the
  // item ticks it first); opening from a button means shown, whatever the tick said.
  if (QAction *item = frame.MenuItem("mnuLegendManager"); item && item->isCheckable())
    item->setChecked(true);
  frame.RunCommand("mnuLegendManager");
}

void MainFormStepPanelHost::SetupGeoBayesianApproach() {
  frmTheMainForm::DefaultInstance().RunCommand("mnuSetupGeoBayesianApproach");
}

void MainFormStepPanelHost::ChangeTheCurrentPrior() {
  frmTheMainForm::DefaultInstance().RunCommand("EditProfessionalJudgmentData");
}

QComboBox *MainFormStepPanelHost::LayerList() {
  return frmTheMainForm::DefaultInstance().cmbLayers;
}

bool MainFormStepPanelHost::GISViewWasZoomed() {
  return frmTheMainForm::DefaultInstance().Map().GISViewWasZoomed;
}

void MainFormStepPanelHost::ShowTheShapeUnderEdit() {
  if (!modGlobalVariables::gclsCurrentPolygon)
    return;
  frmMap &map = frmTheMainForm::DefaultInstance().Map();
  map.SetTheVertices(*modGlobalVariables::gclsCurrentPolygon);
  map.SetPolygonLines(*modGlobalVariables::gclsCurrentPolygon);
}

void MainFormStepPanelHost::RemoveTemporaryShapeSegments() {
  frmTheMainForm::DefaultInstance().Map().RemoveTemporaryShapeSegments();
}

bool MainFormStepPanelHost::PlaceBesidePanel(StepForm &form) {
  using forms::Twips;
  if (!StepPanelIsLoaded())
    return false;
  frmTheMainForm &frame = frmTheMainForm::DefaultInstance();
  QWidget *panel = &frame.ControlPanel();
  QWidget *panelFrame = frame.MdiFrameOf(panel) ? static_cast<QWidget *>(frame.MdiFrameOf(panel)) : panel;
  QMdiSubWindow *sub = frame.ShowAsMdiChild(&form);
  const double left = Twips::FromPixels(panelFrame->x() + panelFrame->width());
  const double height = Twips::FromPixels(frame.mdiArea->viewport()->height());
  form.PlaceFormTw(left, 0, height);
  sub->setGeometry(Twips::ToPixels(left), 0, sub->width(), Twips::ToPixels(height));
  sub->show();
  form.show();
  return true;
}

double MainFormStepPanelHost::ToolBarTopTw() {
  return Frame().ToolBarTopTw();
}

QMdiSubWindow *MainFormStepPanelHost::MdiFrameOf(QWidget *window) {
  return Frame().MdiFrameOf(window);
}

QComboBox *MainFormStepPanelHost::AnalyteList() {
  return Frame().AnalyteComboBox;
}

QComboBox *MainFormStepPanelHost::MediaList() {
  return Frame().cmbMedia;
}

QComboBox *MainFormStepPanelHost::LabelList() {
  return Frame().LabelCombo;
}

forms::FormsComboBox *MainFormStepPanelHost::GoalList() {
  return Frame().cmbInterviewComboBox;
}

void MainFormStepPanelHost::RefreshReportMenu() {
  Frame().RefreshReportMenu();
}

void MainFormStepPanelHost::UnloadThePolygon() {
  Frame().UnloadThePolygon();
}

void MainFormStepPanelHost::EnablePlotPicture() {
  Frame().Map().GraphicsPictureBox->setEnabled(true);
}

void MainFormStepPanelHost::DetermineCurrentSiteBoundaries() {
  using namespace modGlobalVariables;
  const clsSelectionState *selection = kova::CurrentSession().Selection();
  if (!selection || !gclsMediaData || !gclsAnalysisTypes)
    return;
  Frame().DetermineCurrentSiteBoundaries(kova::CurrentSession().ProjectKind(), *selection, *gclsMediaData,
                                         *gclsAnalysisTypes, gclsUserDefinedSite, gclsResult.get(),
                                         gclsMARSSIMSampleDesign.get(), gclsSiteBoundaries,
                                         gbUserBoundariesAreDefined);
}

void MainFormStepPanelHost::FillInTheAnalysisTypeList() {
  using namespace modGlobalVariables;
  if (gclsAnalysisTypes && gclsMediaData)
    Frame().FillInTheAnalysisTypeComboBox(*gclsAnalysisTypes, *gclsMediaData);
}

void MainFormStepPanelHost::SetOldMediaId(long mediaId) {
  Frame().mvarOldMediaId = mediaId;
}

void MainFormStepPanelHost::ShowNewLayerDesignForm(colLayerDesigns &designs, colPolygonLevels &levels,
                                                   std::shared_ptr<clsDataSpatialExtent> site,
                                                   long verticalInterpolationOption, bool &added,
                                                   std::string &name) {
  modMiscellaneousCode::ShowNewLayerDesignForm(designs, levels, std::move(site), verticalInterpolationOption,
                                               added, name);
}

void MainFormStepPanelHost::ShowEditLayerDesignForm(colLayerDesigns &designs, const std::string &name,
                                                    colPolygonLevels &levels, clsMediaData &media) {
  modMiscellaneousCode::ShowEditLayerDesignForm(designs, name, levels, media);
}

void MainFormStepPanelHost::EditIndicatorCutoffs(clsVariographySet &set, bool useOnlySelected) {
  frmIndicatorCutoffEditor editor;
  const CurrentAnalyteData &data = kova::CurrentSession().Analyte();
  editor.ShowCutoffEditor(set, data.sampleEastings, data.sampleNorthings, data.sampleDepths,
                          data.sampleValues, data.dataIncluded, useOnlySelected);
  editor.UnloadTheForm();
}
