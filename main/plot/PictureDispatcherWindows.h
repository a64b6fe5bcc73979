#pragma once
// What the picture dispatcher needs of the windows: the plot window, the step panel's
// parameter check and load, the main window's null picture, command state, status bar and
// mouse pointer, the step forms it calls by name and the dialogs of the new-samples and
// prior pictures. The main window installs the implementation; without it (tools,
// headless runs) nothing is shown, no parameter is valid and every dialog is cancelled.
#include <string>

namespace plot {

class NullPictureMessage;

class PictureDispatcherWindows {
public:
  virtual ~PictureDispatcherWindows() = default;

  // --- the plot window ---
  // Clears the picture and hides the error screen's labels and picture.
  virtual void ResetThePlotWindow() {}
  // Clears the picture after an error screen or empty picture.
  virtual void ClearThePlotPicture() {}
  // Shows the plot window when it is hidden and restores it when it is minimised.
  virtual void ShowPlotWindow() {}
  // Removes the judgmental sample marks from the plot window.
  virtual void RemoveAllJudgementalVertices() {}
  // Marks the new-sample arrays as the judgmental samples of the current design and shows
  // those within the current layer.
  virtual void ShowExistingJudgmentalSamples() {}

  // --- the step panel ---
  // Checks the step parameters that the content needs and sets gbStepParametersOK (false
  // without a step panel).
  virtual void CheckForm(long pictureContent);
  // Whether the last check stopped because the analyst cancelled a window it asked.
  virtual bool CheckWasCanceled() { return false; }
  // Copies the step forms' values into the program-wide objects.
  virtual void LoadTheForm(long) {}
  // Computes and draws the goal's picture again through the dispatcher.
  virtual void ShowResultsNow() {}

  // --- the main window ---
  // Sets the null-picture flag and turns the plot window into the error screen, given the
  // error text built from the error record and the screen's line chosen with it.
  virtual void SetupANullPicture(const NullPictureMessage &) {}
  virtual void ControlMenuAndToolBarPropertiesOfMainForm() {}
  // Panel 1 of the status bar, shown at once.
  virtual void SetStatusText(const std::string &) {}
  // Panel 2 of the status bar: the picture's own line (what its estimate left out).
  virtual void SetPictureStatusText(const std::string &) {}
  virtual void SetDefaultMousePointer() {}

  // --- the step forms, called by name ---
  // The autodocumentation step offers the documentation items of the picture content;
  // they are disabled while a canvas event is in progress.
  virtual void UpdateAutoDocumentation(long, bool) {}
  // The correlation modelling step shows the stored model of the current cutoff again.
  virtual void ReloadCorrelationModelParameters() {}
  // The sampling step starts or shows the judgmental design.
  virtual void HandleNewAndExistingJudgmentalEditing() {}
  // The MARSSIM sampling step is refilled and selects the named design, which becomes the
  // current survey design.
  virtual void SelectMARSSIMDesignByName(const std::string &) {}
  // The MARSSIM sampling step runs its design-list selection again.
  virtual void MakeMARSSIMStepUpToDate() {}
  // Locks the current survey design (and counts a lock on its layer design and polygon
  // level) and writes its samples table; false when it could not be locked.
  [[nodiscard]] virtual bool LockTheMARSSIMDesign() { return false; }

  // --- messages ---
  // Tells the analyst a text (nothing is shown without windows).
  virtual void Tell(const std::string &) {}
  // Asks the analyst a yes-or-no question; true for Yes (No without windows).
  virtual bool AskYesNo(const std::string &) { return false; }

  // --- dialogs ---
  // The "Hard Data Support" window: stores the chosen supporting contaminant in the
  // current prior's entry of the program-wide support list (the one the project saves)
  // and the threshold in the remedial design; cancelled when the analyst closed it.
  virtual void ChangeSoftModelThreshold(bool &cancelled) { cancelled = true; }
  // The "Name Your MARSSIM Sample Design" dialog: on OK a locked copy of the current
  // survey design is stored under the new name, locked is true and name holds it.
  virtual void NameYourMARSSIMDesign(bool &locked, std::string &name) {
    locked = false;
    name.clear();
  }
  // Retrieves the contaminant's measured samples under the current data query into the
  // program-wide sample arrays; false when the retrieval failed or was cancelled.
  [[nodiscard]] virtual bool RetrieveContaminantDataWithExtent(long) { return false; }
};

// The windows in use; never null.
PictureDispatcherWindows &CurrentPictureDispatcherWindows();
// Installs the windows (nullptr restores the default); gives the previous ones.
PictureDispatcherWindows *SetPictureDispatcherWindows(PictureDispatcherWindows *windows);

} // namespace plot
