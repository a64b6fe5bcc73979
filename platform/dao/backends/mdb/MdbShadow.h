#pragma once
// Access files are opened through a private SQLite copy made by the converter tool in a
// child process (with limits on time and size, since analysts pick arbitrary files).
// One copy per file, size and modification time is kept for the life of the process.
#include "platform/dao/AccessConversion.h"

#include <string>

namespace dao::mdb {

// The SQLite copy of the Access file at `path` (made on first use). Raises 3343 when the
// file is not a readable Access database, is damaged (tables or rows it declares cannot be
// read) or its conversion went past a limit; the description says which. A file that failed
// fails again at once until it changes, so a repeated attempt does not wait for the child.
std::string ShadowOf(const std::string &path);

// The folder of this process's private copies, removed when the process ends.
std::string ScratchFolder();

} // namespace dao::mdb
