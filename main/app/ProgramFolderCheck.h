#pragma once
// The program folder at start: KOVA keeps its working copies of projects, its settings and its
// work files there, and starts only where it can use it.
namespace modKOVAINIFileOperations {
struct SettingsFileOpening;
}

namespace app {

// Whether the program folder can be used; otherwise the analyst is told which folder and why,
// in a message box and on the standard error, and start-up is to end.
bool ProgramFolderIsUsable();

// Whether the settings can be stored in this run, as opening the settings file found. The
// analyst is told, in a message box and on the standard error, of a damaged settings file
// made anew (and where it was put aside), and of settings that cannot be stored and why.
bool SettingsCanBeStored(const modKOVAINIFileOperations::SettingsFileOpening &opening);

} // namespace app
