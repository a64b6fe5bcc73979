/*
 * Declares an adapter that answers the step forms' questions and commands by way of one stored
 * main form. Step forms see just the StepPanelHost interface, so they need no knowledge of the
 * main form or the panel. The queries about loading and filling in are const, while the overrides
 * that act on the windows or hand out their list boxes are not.
 */
#pragma once
// The main form and its step panel as the step forms' host. Start-up hands it the main
// form it serves.
#include "main/ui/StepPanelHost.h"

class frmControlPanel;
class frmTheMainForm;

class MainFormStepPanelHost : public StepPanelHost {
public:
  // Keeps a reference and no copy, so the main form must outlive this host.
  explicit MainFormStepPanelHost(frmTheMainForm &frame) : mFrame(frame) {}
  bool MainFormIsLoaded() const override;
  bool StepPanelIsLoaded() const override;
  bool FillingInTheForm() const override;
  void HalfwayCheck() override;
  void HalfwayLoad() override;
  void ReturnToBasePicture() override;
  void ClickStep(long position) override;
  void AttemptToReturnToStep() override;
  void SetupAnalyzeForm() override;
  void NewDataQuery() override;
  void RelayTheSteps() override;
  void ShowResultsNow() override;
  void SetDocumentFormatEnabledProperties(long pictureContent, bool nullPicture) override;
  void ApplyCommandState() override;
  void OpenLegendManager() override;
  QComboBox *LayerList() override;
  void RemoveTemporaryShapeSegments() override;
  void ShowTheShapeUnderEdit() override;
  bool GISViewWasZoomed() override;
  bool PlaceBesidePanel(StepForm &form) override;
  double ToolBarTopTw() override;
  QMdiSubWindow *MdiFrameOf(QWidget *window) override;
  QComboBox *AnalyteList() override;
  QComboBox *MediaList() override;
  QComboBox *LabelList() override;
  forms::FormsComboBox *GoalList() override;
  void RefreshReportMenu() override;
  void UnloadThePolygon() override;
  void EnablePlotPicture() override;
  void DetermineCurrentSiteBoundaries() override;
  void FillInTheAnalysisTypeList() override;
  void SetOldMediaId(long mediaId) override;
  void ShowNewLayerDesignForm(colLayerDesigns &designs, colPolygonLevels &levels,
                              std::shared_ptr<clsDataSpatialExtent> site, long verticalInterpolationOption,
                              bool &added, std::string &name) override;
  void ShowEditLayerDesignForm(colLayerDesigns &designs, const std::string &name, colPolygonLevels &levels,
                               clsMediaData &media) override;
  void EditIndicatorCutoffs(clsVariographySet &set, bool useOnlySelected) override;
  void SetupGeoBayesianApproach() override;
  void ChangeTheCurrentPrior() override;

private:
  // Not const, so the const queries above cannot call it and have to work from mFrame.
  frmControlPanel &Panel();
  // Not owned. As a reference member it also rules out assigning one host to another.
  frmTheMainForm &mFrame;
};
