#pragma once
// Importing more data into the open project from the step panel.
namespace modGlobalizedRoutines {

// Writes the settings, imports the chosen file into the open project and loads the project
// again; nothing changes when the settings cannot be written or the import fails.
void ImportNewData();

} // namespace modGlobalizedRoutines
