#pragma once
// What the program-wide state and the project code need of the windows: loading the
// standing windows, creating and clearing the windows the state holds, the session reset's
// window steps and the few things the project shows (the main title, the status panels,
// the plot window, the first step). The start-up of the program installs the windows'
// implementation; without it (tools, headless tests) every call does nothing, so the
// state and the project work the same without a screen.
#include <memory>
#include <string>

#include "main/core/Feedback.h"

namespace kova {

class ProgramWindows {
public:
  virtual ~ProgramWindows() = default;

  // --- the program-wide state's windows, in the order the state creates them ---
  // Loads the plot window (the main form's map) so that its controls exist.
  virtual void LoadPlotWindow() {}
  // Creates the polygon point editor the state holds.
  virtual void CreatePolygonPointEditor() {}
  // Creates the interview and the registry of step forms the state holds.
  virtual void CreateStepPanelObjects() {}
  // Gives every step form its designed width.
  virtual void SizeStepForms() {}
  // Stops the step panel's pending first paint, hides every step form and drops the
  // interview.
  virtual void ReleaseStepPanelObjects() {}
  // Creates the HTML report viewer the state holds (a fresh one replaces the previous).
  virtual void CreateReportViewer() {}
  // Hides and unloads the report viewer, then drops it.
  virtual void ReleaseReportViewer() {}

  // --- the session reset ---
  // Clears the step panel's variables and shows the plot window.
  virtual void ClearStepPanel() {}
  // Brings every window back to its look without a project.
  virtual void ResetWindows() {}
  // Applies the command state rules to the main form's menus and tool bar.
  virtual void ApplyCommandState() {}

  // --- what the project shows ---
  // The main form's caption.
  virtual void SetMainTitle(const std::string &title) {}
  // One panel of the main form's status bar (1-based); a missing panel is left alone.
  virtual void SetStatusPanelText(long panel, const std::string &text) {}
  // The load progress bar over the second panel of the status bar, 0 to 100, while a
  // project is opened, loaded or saved.
  virtual void ShowLoadProgress(int value) {}
  virtual void HideLoadProgress() {}
  virtual void ShowPlotWindow() {}
  // Shows the first step of the current goal again.
  virtual void ShowFirstStepAgain() {}
  // Offers the set-up of the MARSSIM data analysis for the locked designs still waiting for
  // it, and runs it when the analyst wants to.
  virtual void OfferMARSSIMDataAnalysisSetup() {}
  // The recent-project items of the File menu: put the open project first in the settings
  // database (a failure is told to the analyst there and stores nothing), and rebuild the
  // items from it.
  virtual void SaveRecentFilesMenu() {}
  virtual void LoadRecentFilesMenu() {}
  // The creation progress window stays up after a project was created until the new
  // project is opened; it holds the created project's path.
  virtual bool CreationProgressIsShown() { return false; }
  virtual std::string CreatedProjectName() { return {}; }
  virtual void HideCreationProgress() {}
  // The creation progress window's text and bar as the feedback of work run under it.
  virtual Feedback &CreationProgressFeedback() { return mNoFeedback; }

private:
  Feedback mNoFeedback;
};

// The installed windows (a do-nothing implementation until one is installed).
ProgramWindows &Windows();
// Installs the windows' implementation; the previous one is dropped. Null restores the
// do-nothing implementation.
void InstallProgramWindows(std::unique_ptr<ProgramWindows> windows);

} // namespace kova
