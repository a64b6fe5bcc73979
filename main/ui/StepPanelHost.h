#pragma once
// What the step forms, the display rules and the step panel need of the windows above
// them: the panel's step actions (for the step forms) and the main form's lists, menus and
// command state (for both). They sit below the main form, so they reach it only through
// this; the program installs the main form's implementation at start-up. Until then (a
// step form or the panel on its own) no main form is loaded and every action does nothing.
#include <memory>
#include <string>

class QComboBox;
class QMdiSubWindow;
namespace forms {
class FormsComboBox;
}
class QWidget;
class StepForm;
class clsDataSpatialExtent;
class clsMediaData;
class clsVariographySet;
class colLayerDesigns;
class colPolygonLevels;

class StepPanelHost {
public:
  virtual ~StepPanelHost() = default;

  virtual bool MainFormIsLoaded() const { return false; }
  // The main form is loaded and holds a loaded step panel.
  virtual bool StepPanelIsLoaded() const { return false; }
  // True while the step panel fills the step forms from the state (their handlers then
  // leave the state alone).
  virtual bool FillingInTheForm() const { return false; }

  // --- the step panel's actions (call only when StepPanelIsLoaded) ---
  virtual void HalfwayCheck() {}
  // Stores the step values as a look does: a setting never given stays so (the site step's
  // Apply, which calls it, runs no step).
  virtual void HalfwayLoad() {}
  virtual void ReturnToBasePicture() {}
  virtual void ClickStep(long position) {}
  virtual void AttemptToReturnToStep() {}
  virtual void SetupAnalyzeForm() {}
  virtual void NewDataQuery() {}
  // Lays out the current goal's steps again (after a change of interpolation method).
  virtual void RelayTheSteps() {}
  // Shows the results of the current step; loads the panel when it is not yet.
  virtual void ShowResultsNow() {}
  // Enables the numbered step labels of the current goal after a picture of a step's own.
  virtual void SetDocumentFormatEnabledProperties(long pictureContent, bool nullPicture) {}

  // --- the main form ---
  // Applies the command state rules to the menus and tool bar (loads the main form).
  virtual void ApplyCommandState() {}
  // The main window's Legend Manager command: shows the legend manager, or hides it when shown.
  virtual void OpenLegendManager() {}
  // The main form's list of layers (call only when MainFormIsLoaded).
  virtual QComboBox *LayerList() { return nullptr; }
  // Whether the plot window's GIS view is zoomed (call only when MainFormIsLoaded).
  virtual bool GISViewWasZoomed() { return false; }
  // Drops the plot window's temporary shape segments (call only when MainFormIsLoaded).
  virtual void RemoveTemporaryShapeSegments() {}
  // Shows the handles and sides of the polygon under edit as it is now.
  virtual void ShowTheShapeUnderEdit() {}
  // Shows the step form as a child of the main form beside the step panel, over the full
  // client height; false (nothing done) when the panel is not loaded.
  virtual bool PlaceBesidePanel(StepForm &form) { return false; }

  // --- the main form as the step panel uses it (each loads the main form) ---
  // The top of the main form's tool bar, in twips.
  virtual double ToolBarTopTw() { return 0; }
  // The child window frame that holds a window in the main form (null when none).
  virtual QMdiSubWindow *MdiFrameOf(QWidget *window) { return nullptr; }
  // The main form's lists of data names, media and label fields.
  virtual QComboBox *AnalyteList() { return nullptr; }
  virtual QComboBox *MediaList() { return nullptr; }
  virtual QComboBox *LabelList() { return nullptr; }
  // The goal list on the main form's goal bar (null while no main form is loaded).
  virtual forms::FormsComboBox *GoalList() { return nullptr; }
  virtual void RefreshReportMenu() {}
  virtual void UnloadThePolygon() {}
  // Lets the analyst work in the plot window's picture again.
  virtual void EnablePlotPicture() {}
  virtual void DetermineCurrentSiteBoundaries() {}
  virtual void FillInTheAnalysisTypeList() {}
  // The medium the main form's media list showed before its last change.
  virtual void SetOldMediaId(long mediaId) {}

  // --- the dialogs of the subsystems above the step forms ---
  // "Create New" and "Edit Layer Design" on the layer designs (see LayerDesignWindows).
  virtual void ShowNewLayerDesignForm(colLayerDesigns &designs, colPolygonLevels &levels,
                                      std::shared_ptr<clsDataSpatialExtent> site,
                                      long verticalInterpolationOption, bool &added, std::string &name) {}
  virtual void ShowEditLayerDesignForm(colLayerDesigns &designs, const std::string &name,
                                       colPolygonLevels &levels, clsMediaData &media) {}
  // The indicator cutoff editor on the set, over the current analyte's samples.
  virtual void EditIndicatorCutoffs(clsVariographySet &set, bool useOnlySelected) {}
  // The Geobayesian set-up screen, which goes on to the creation of a prior.
  virtual void SetupGeoBayesianApproach() {}
  // The painting window on the current prior (the prior data step's link).
  virtual void ChangeTheCurrentPrior() {}
};

// The installed host (one that has nothing loaded until the program installs its own).
StepPanelHost &CurrentStepPanelHost();
// Installs the host; the previous one is dropped. Null restores the empty host.
void InstallStepPanelHost(std::unique_ptr<StepPanelHost> host);
