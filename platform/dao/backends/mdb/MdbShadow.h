#pragma once
// Access files are opened through a private SQLite copy made by the converter tool in a
// child process (with limits on time and size, since analysts pick arbitrary files).
// One copy per file, size and modification time is kept for the life of the process.
#include <string>

namespace dao::mdb {

// The SQLite copy of the Access file at `path` (made on first use). Raises 3343 when the
// file is not a readable Access database.
std::string ShadowOf(const std::string &path);

// The folder of this process's private copies, removed when the process ends.
std::string ScratchFolder();

// Limits of the conversion.
struct ConvertLimits {
  long seconds = 300;
  long long maxOutputBytes = 4LL << 30;
};
void SetConvertLimits(const ConvertLimits &limits);

} // namespace dao::mdb
