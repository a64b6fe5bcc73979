#pragma once
// The settings database "kvdfl.ini" in the program folder: the four most recently used
// project files (shown in the File menu) and the preference that hides the opening wizard.
// Every operation takes the settings database reference; with no open database reads keep
// their defaults and writes do nothing, as they do with a file this user may not write (the
// start has told it). Several programs may share the program folder and so the file: what
// is stored is what the file holds at the time of the write, changed as the write says. No
// operation shows a message.
#include "main/core/Session.h"
#include <memory>
#include <optional>
#include <string>
#include <vector>

class clsEnvironmentalPreferences;

namespace dao {
class Database;
}

namespace modKOVAINIFileOperations {

inline constexpr const char *kSettingsFileName = "kvdfl.ini";
// The File menu lists at most this many recently used project files.
inline constexpr long kRecentPlaces = 4;

// What opening the settings database found, for the start to tell the analyst.
struct SettingsFileOpening {
  std::string path; // the settings file
  // The file there was no settings file (why: "it is empty", "it is not a settings
  // database", ...) and was made anew; empty when it was good or missing.
  std::string damage;
  // Where the damaged file was put aside (renamed); empty when it held nothing.
  std::string keptAs;
  // Why no settings can be stored in this run ("could not be made (...)", "cannot be
  // opened (...)", "cannot be written (...)", ...); empty when they can.
  std::string problem;
  // Another program (another KOVA4) holds the file: it is left as it is, and this run stores
  // no settings.
  bool inUse = false;
  // This user may read the file but not write it: the reference is set for reading, and this
  // run stores no settings.
  bool readOnly = false;
};

// Why a settings file that is open cannot take what is written to it; empty when it can.
struct SettingsRefusal {
  std::string problem; // "cannot be written (...)", or the words of a file in use
  bool inUse = false;  // another program holds the file longer than the wait for it
};

// Opens the settings database. A missing file is made; one that is empty, no database,
// without the recent list, or that fails while it is read is put aside (an empty one simply
// replaced) and made anew; one another program holds is left as it is. A file this user may
// not write is opened for reading and says so. Any other failure leaves the reference unset
// and says why.
SettingsFileOpening OpenSettingsDatabase(std::shared_ptr<dao::Database> &db);
// Makes the settings file with its recent list, complete in a temporary beside it that then
// takes its place, and opens it; raises the failing step's error and leaves no file then.
void CreateSettingsDatabase(std::shared_ptr<dao::Database> &db);
// The table makers and writers below store all of their rows or, raising the database
// layer's error, none: the settings file is left as it was.
void CreatePreviousWorkspacesTable(const std::shared_ptr<dao::Database> &db);
void CreateEnvironmentPreferencesTable(const std::shared_ptr<dao::Database> &db);
// Reads the preferences; a file without them gets them first. Gives why the file cannot take
// them (empty otherwise; a failed read keeps the defaults).
SettingsRefusal ReadEnvironmentPreferences(const std::shared_ptr<dao::Database> &db,
                                           clsEnvironmentalPreferences &prefs);
void WriteEnvironmentPreferences(const std::shared_ptr<dao::Database> &db,
                                 const clsEnvironmentalPreferences &prefs);
// The recently used project files in the table, most recent first (at most 4): empty without
// a database; none when the file cannot be read now (another program holds it longer than
// the wait for it, a read fails).
std::optional<std::vector<std::string>>
ReadStoredPreviousWorkspaceNames(const std::shared_ptr<dao::Database> &db);
// The same, empty when the file cannot be read.
std::vector<std::string> ReadPreviousWorkspaceNames(const std::shared_ptr<dao::Database> &db);
// Puts the session's project file name at the top of the list the file holds and writes the
// table, reading and writing in one transaction: an entry another program on the same program
// folder stored meanwhile is kept. Nothing without a project name or a database; a list that
// cannot be read stores nothing and raises.
void WritePreviousWorkspaceNames(const std::shared_ptr<dao::Database> &db);

// The list step of WritePreviousWorkspaceNames: `places` holds the current items (most
// recent first); returns the new list (at most 4 paths, exact comparison).
std::vector<std::string> PutFirstInRecentList(const std::vector<std::string> &places,
                                              const std::string &path);

} // namespace modKOVAINIFileOperations
