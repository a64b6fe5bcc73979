#pragma once
// Outside SQLite files the analyst picks (parameter databases) are read through a private
// copy of this process, so that nothing the program writes beside their tables, and no
// connection setting it makes, ever reaches the analyst's file. One copy per file, size
// and modification time is kept for the life of the process and shared by every open.
#include <string>

namespace dao::sqlite {

// The private copy of the SQLite file at `path` (made on first use from a consistent
// snapshot of the file, which is opened read-only for it). Raises 3024 for a missing file
// and 3343 when the file cannot be read as a database.
std::string PrivateCopyOf(const std::string &path);

} // namespace dao::sqlite
