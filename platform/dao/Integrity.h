#pragma once
// SQLite's quick integrity check of a database file, run on its own read-only connection
// before the program trusts the file's content.
#include <string>
#include <vector>

namespace dao {

// The problems the check finds in the file at `path` (at most five, each shortened); empty
// when the file is sound. A file that cannot be checked at all gives the reason as its one
// problem.
std::vector<std::string> QuickCheckFile(const std::string &path);

} // namespace dao
