#pragma once
// The folder of the estimation work files ("temp.dat", the parameter and output files):
// one folder per running program inside the per-user program folder, so that two running
// programs never read each other's files and nothing is written where the shell stands.
#include <filesystem>

namespace estimation {

// The work folder of this process, created on first use (and again when it was removed).
// Raises the runtime's path/file access error (75) when it cannot be created.
std::filesystem::path EstimationWorkFolder();

// Removes this process's work folder and everything in it; nothing happens when there is
// none. Called when the program ends.
void RemoveEstimationWorkFolder();

// Removes, in `programFolder`, the work folders that programs no longer running left
// behind: only directories named exactly "estimation-" and a process number, whose process
// is not alive (and is not this one). Anything else is left alone; a folder that cannot be
// removed is left for a later start.
void RemoveStaleEstimationWorkFolders(const std::filesystem::path &programFolder);

} // namespace estimation
