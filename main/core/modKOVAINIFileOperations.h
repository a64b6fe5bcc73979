#pragma once
// The settings database "kvdfl.ini" in the program folder: the four most recently used
// project files (shown in the File menu) and the preference that hides the opening wizard.
// Every operation takes the settings database reference; with no open database reads keep
// their defaults and writes do nothing. No operation shows a message.
#include <memory>
#include <string>
#include <vector>

class clsEnvironmentalPreferences;

namespace dao {
class Database;
}

namespace modKOVAINIFileOperations {

inline constexpr const char *kSettingsFileName = "kvdfl.ini";

// Opens the settings database, creating it when missing; any other failure leaves the
// reference unset.
void OpenSettingsDatabase(std::shared_ptr<dao::Database> &db);
void CreateSettingsDatabase(std::shared_ptr<dao::Database> &db);
void CreatePreviousWorkspacesTable(const std::shared_ptr<dao::Database> &db);
void CreateEnvironmentPreferencesTable(const std::shared_ptr<dao::Database> &db);
void ReadEnvironmentPreferences(const std::shared_ptr<dao::Database> &db, clsEnvironmentalPreferences &prefs);
void WriteEnvironmentPreferences(const std::shared_ptr<dao::Database> &db,
                                 const clsEnvironmentalPreferences &prefs);
// Rebuilds the recent-project items of the File menu from the table.
void LoadPreviousWorkspaceNames(const std::shared_ptr<dao::Database> &db);
// Puts gsKOVAFileName at the top of the list read from the File menu and writes the table.
void SavePreviousWorkspaceNames(const std::shared_ptr<dao::Database> &db);

// The list step of SavePreviousWorkspaceNames: `places` holds the current items (most
// recent first); returns the new list (at most 4 paths, exact comparison).
std::vector<std::string> PutFirstInRecentList(const std::vector<std::string> &places,
                                              const std::string &path);

} // namespace modKOVAINIFileOperations
