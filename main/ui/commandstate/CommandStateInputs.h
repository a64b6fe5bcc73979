#pragma once
// The program-wide state that the command state rules read: the kind of the open project,
// the picture, the analyte, the medium, the analysis type and the canvas tools, gathered
// once at the start of a run. A value whose owner does not exist (an object not created
// yet, an analyte number outside the lists) is empty, and every rule that reads it is
// skipped, as a statement that fails to evaluate is.
#include <optional>
#include <string>

namespace commandstate {

// The six mode flags of the plot window's canvas tools.
struct CanvasModes {
  bool shiftingPicture = false;
  bool measuringDistance = false;
  bool zoomingIn = false;
  bool zoomingOut = false;
  bool polygonEditingIsOn = false;
  bool addingJudgmentalPoints = false;

  bool CanvasEventInProgress() const;
  bool NonShiftingEventInProgress() const;
  bool NonZoomInEventInProgress() const;
  bool NonZoomOutEventInProgress() const;
  bool NonMeasuringEventInProgress() const;
  bool NonJudgmentalEventInProgress() const;
  bool NonPolygonEventIsInProgress() const;
};

struct CommandStateInputs {
  long projectFileType = 0;    // 0 no project, 1 project with sample data, 2 site without data
  std::string projectFileName; // "" when no project is open
  long pictureContent = 0;
  bool nullPictureIsShown = false;
  long currentContaminantNumber = 0;
  long numberOfContaminants = 0;
  bool showPicturesIn3D = false;
  bool projectHasMeasuredData = false;
  // Whether the current analyte is officially assigned in the selected analysis type.
  std::optional<bool> currentContaminantIsOfficiallyAssigned;
  std::optional<CanvasModes> canvas;
  std::optional<long> mediaId;
  std::optional<bool> mediaAreAvailableForHumanHealth;
  std::optional<bool> mediaAreAvailableForEcological;
  std::optional<long> selectedAnalysis;
  std::optional<std::string> selectedAnalysisName;
  std::optional<long> numberOfLockedDesigns; // locked MARSSIM survey designs
  std::optional<long> numberOfHTMLReports;
  // Whether the picture content goes without the colour legend box.
  std::optional<bool> pictureContentHasNoColorLegend;
  // Read by the step panel and step form rules.
  long goalId = 0;
  long numberOfGISLayers = 0;
  bool dataAre3D = false;
};

// Reads the inputs from the program-wide state as it stands.
CommandStateInputs GatherCommandStateInputs();

} // namespace commandstate
