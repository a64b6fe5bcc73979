#pragma once
// The program folder at start: KOVA keeps its working copies of projects, its settings and its
// work files there, and starts only where it can use it.
#include <memory>

class clsEnvironmentalPreferences;
namespace dao {
class Database;
}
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

// The settings of a start: opens the settings file into `db` and reads the preferences into
// `prefs`, and tells the analyst once what SettingsCanBeStored tells, also of a file that
// cannot take the preferences (in the words of a file in use when another program holds it).
// Gives whether the settings can be stored in this run; when not, `db` is left unset, or open
// for reading alone on a file this user may not write, so that nothing later tries to store
// them and tells it again.
bool OpenTheSettingsOfTheStart(std::shared_ptr<dao::Database> &db, clsEnvironmentalPreferences &prefs);

} // namespace app
