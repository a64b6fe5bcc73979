#pragma once
// The folder of the estimation work files ("temp.dat", the parameter and output files):
// one folder per running program inside the per-user program folder, so that two running
// programs never read each other's files and nothing is written where the shell stands.
#include <filesystem>

namespace estimation {

// The work folder of this process, created on first use (and again when it was removed).
// Raises the runtime's path/file access error (75) when it cannot be created.
std::filesystem::path EstimationWorkFolder();

} // namespace estimation
