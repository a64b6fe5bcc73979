#pragma once
// Importing more data into the open project from the step panel, and loading the project
// again after its data changed.
#include <string>

namespace modGlobalizedRoutines {

// Closes the open project's working copy, rebuilds the program-wide state and loads it again
// from the working copy, which the reset keeps; `change` names what changed the data in the
// message given when the load fails.
void ReloadTheProjectFromItsWorkingCopy(const std::string &change);

// Writes the settings, imports the chosen file into the open project and loads the project
// again; nothing changes when the settings cannot be written or the import fails.
void ImportNewData();

} // namespace modGlobalizedRoutines
