#pragma once
// The settings database "kvdfl.ini" in the program folder: the four most recently used
// project files (shown in the File menu) and the preference that hides the opening wizard.
// Every operation takes the settings database reference; with no open database reads keep
// their defaults and writes do nothing. No operation shows a message.
#include "main/core/Session.h"
#include <memory>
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

// Opens the settings database, creating it when missing; any other failure leaves the
// reference unset.
void OpenSettingsDatabase(std::shared_ptr<dao::Database> &db);
void CreateSettingsDatabase(std::shared_ptr<dao::Database> &db);
// The table makers and writers below store all of their rows or, raising the database
// layer's error, none: the settings file is left as it was.
void CreatePreviousWorkspacesTable(const std::shared_ptr<dao::Database> &db);
void CreateEnvironmentPreferencesTable(const std::shared_ptr<dao::Database> &db);
void ReadEnvironmentPreferences(const std::shared_ptr<dao::Database> &db, clsEnvironmentalPreferences &prefs);
void WriteEnvironmentPreferences(const std::shared_ptr<dao::Database> &db,
                                 const clsEnvironmentalPreferences &prefs);
// The recently used project files in the table, most recent first (at most 4); empty
// without a database.
std::vector<std::string> ReadPreviousWorkspaceNames(const std::shared_ptr<dao::Database> &db);
// Puts the session's project file name at the top of `places` (the list the File menu shows, most recent
// first) and writes the table; nothing without a project name or a database.
void WritePreviousWorkspaceNames(const std::shared_ptr<dao::Database> &db,
                                 const std::vector<std::string> &places);

// The list step of WritePreviousWorkspaceNames: `places` holds the current items (most
// recent first); returns the new list (at most 4 paths, exact comparison).
std::vector<std::string> PutFirstInRecentList(const std::vector<std::string> &places,
                                              const std::string &path);

} // namespace modKOVAINIFileOperations
