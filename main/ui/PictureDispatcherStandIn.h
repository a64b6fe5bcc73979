#pragma once
// STAND-IN for the picture dispatcher and the MARSSIM data analysis until those parts of
// the program exist: the step panel hands them the picture content of the goal through
// this interface. The default records the request, runs the panel's check and store for
// the content, and makes the content current.
#include <vector>

class PictureDispatcherStandIn {
public:
  virtual ~PictureDispatcherStandIn() = default;
  // Validates and loads the content's parameters, produces and draws the picture.
  virtual void InitiateMajorMappingFunctions(long pictureContent);
  // Runs the MARSSIM data analysis of the current design into the current report.
  virtual void PerformMARSSIMDataAnalysis() { ++marssimAnalyses; }

  std::vector<long> requestedContents;
  int marssimAnalyses = 0;
};

// The dispatcher the step panel uses; never null.
PictureDispatcherStandIn &PictureDispatcher();
// Replaces the dispatcher (nullptr restores the default); gives the previous one.
PictureDispatcherStandIn *SetPictureDispatcher(PictureDispatcherStandIn *dispatcher);

// STAND-IN for the services of other subsystems that the step selection and the step
// panel's set-up call, until those subsystems exist: the format step, the auto-documentation
// step, the soft-data threshold, the geobayesian set-up command, the MARSSIM step and the
// sampling step's own set-up routines. The default records each call.
class StepServicesStandIn {
public:
  virtual ~StepServicesStandIn() = default;
  // Builds the auto-documentation of the picture and shows it on the report step.
  virtual void UpdateAutoDocumentation(long pictureContent, bool noCanvasEvent) {
    autoDocumentationContents.push_back(pictureContent);
    lastNoCanvasEvent = noCanvasEvent;
  }
  // Lets the analyst set the soft-data threshold of the current contaminant; there is no
  // dialog yet, so it counts as cancelled.
  virtual void ChangeSoftModelThreshold(bool &cancelled) {
    ++softDataSetups;
    cancelled = true;
  }
  // The main window's "Add Geobayesian Data" command.
  virtual void SetupGeoBayesianApproach() { ++geobayesianSetups; }
  // Re-runs the MARSSIM step's design-list selection.
  virtual void MakeSureFormIsUptoDateWhenUserClicksOnStep() { ++marssimStepRefreshes; }
  // The sampling step's own set-up after its settings were pushed into it (tie-breaker
  // options, form layout, 2D hot-spot grid, design list).
  virtual void SetUpSampleDesignForm() { ++sampleDesignSetups; }
  // Fills the sampling step's design list (and the design-type-by-position table).
  virtual void PopulateSampleDesignComboBox() { ++designListFills; }
  // The format step's and the overlay step's set-up for the project.
  virtual void InitializeFormatAndOverlaySteps() { ++formatAndOverlaySetups; }
  // The report step's list of the project's reports, the current one selected.
  virtual void PopulateReportCombo() { ++reportListFills; }
  // The correlation modelling step's direction (cone) controls.
  virtual void SetupConeForm() { ++coneSetups; }

  std::vector<long> autoDocumentationContents;
  bool lastNoCanvasEvent = false;
  int softDataSetups = 0;
  int geobayesianSetups = 0;
  int marssimStepRefreshes = 0;
  int sampleDesignSetups = 0;
  int designListFills = 0;
  int formatAndOverlaySetups = 0;
  int reportListFills = 0;
  int coneSetups = 0;
};

// The services the step panel uses; never null.
StepServicesStandIn &StepServices();
// Replaces the services (nullptr restores the default); gives the previous one.
StepServicesStandIn *SetStepServices(StepServicesStandIn *services);
