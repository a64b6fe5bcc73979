#pragma once
// The File menu's commands and the preference of the opening wizard: they decide when the
// open project is saved, closed, opened or created, and ask the analyst first whenever
// unsaved work could go.
#include "main/core/Session.h"
#include <string>

namespace commands {

class MainWindowHost;

class FileCommands {
public:
  explicit FileCommands(MainWindowHost &host) : mHost(host) {}

  // Opens the project named by the session's project file name after a read test of the file.
  static void TryToOpenKOVAFile();
  // New: closes the open project (asking to save it), then starts the new-project sequence.
  void NewMenu();
  // Shows the first window of the new-project sequence.
  void ShowCreationStartWindow();
  // Open: closes the open project (asking to save it), then opens the chosen project file.
  void OpenWorkspaceMenu();
  // A recent-project item: closes the open project, then opens the project at the path.
  void OpenRecentProject(const std::string &path);
  // Close: asks to save the open project, closes it and shows the empty step form.
  void CloseMenu();
  // Save: false when the step parameters were refused or the save failed.
  bool SaveWorkspace();
  // Save As: false when cancelled or refused, or when the copy failed (the project then
  // stays under its previous path).
  bool SaveAsMenu();
  void PageSetupMenu();
  void PrintMenu();
  // Exit: false when the analyst cancelled or the save failed, so the program runs on;
  // otherwise closes the databases, deletes the working copy and ends the program.
  bool ExitMenu();
  // Flips the preference of showing the opening wizard at start-up and stores it.
  void ShowOpenDialogueAtStartup();
  // The Save button: the plot window shown, then Save.
  void SaveTool();

private:
  // The step forms' entries taken into the settings as leaving a step takes them, so that
  // what the analyst typed into a box, chose in an option button, a check box or a list or
  // entered in a grid cell without leaving the step is part of what a save writes. False when
  // the step check refused an entry (its step is then brought on screen with the box focused)
  // or the store failed; the analyst was told.
  bool TakeTheStepEntries();
  // What the step boxes hold is taken: no box counts as typed in any more.
  static void ForgetTheTypedMarks();
  // Asks whether to save the open project (Yes saves); false when the analyst cancels.
  bool SettleOpenProject();
  // The first steps of New, Open and a recent item: the open project is saved if the
  // analyst wishes and closed; false when the analyst cancelled or the save failed.
  bool CloseTheOpenProjectFirst();
  // After Close: every step form hidden, the empty step form beside the step panel.
  void ShowTheEmptyStepForm();
  // Closes the databases, deletes the working copy and ends the program's event loop.
  void EndTheProgram();
  void SetProjectCaption();

  MainWindowHost &mHost;
};

} // namespace commands
