#pragma once
// The recent-project items of the main form's File menu, kept in step with the settings
// database's list of previously used project files.
#include "main/core/Session.h"
#include <memory>

class frmTheMainForm;
namespace dao {
class Database;
}

namespace modKOVAINIFileOperations {

// Rebuilds the recent-project items of the main form's File menu from the table; a table
// that cannot be read now leaves them as they are.
void LoadPreviousWorkspaceNames(const std::shared_ptr<dao::Database> &db, frmTheMainForm &frame);
// Puts the session's project file name at the top of the list the table holds (not the list
// the menu shows, which another program on the same program folder may have outdated) and
// writes the table; raises when it cannot, and stores nothing then.
void SavePreviousWorkspaceNames(const std::shared_ptr<dao::Database> &db);

} // namespace modKOVAINIFileOperations
