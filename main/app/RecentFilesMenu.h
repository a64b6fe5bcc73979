#pragma once
// The recent-project items of the main form's File menu, kept in step with the settings
// database's list of previously used project files.
#include "main/core/Session.h"
#include <memory>

namespace dao {
class Database;
}

namespace modKOVAINIFileOperations {

// Rebuilds the recent-project items of the File menu from the table.
void LoadPreviousWorkspaceNames(const std::shared_ptr<dao::Database> &db);
// Puts the session's project file name at the top of the list read from the File menu and writes the table.
void SavePreviousWorkspaceNames(const std::shared_ptr<dao::Database> &db);

} // namespace modKOVAINIFileOperations
