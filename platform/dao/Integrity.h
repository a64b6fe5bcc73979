#pragma once
// SQLite's quick integrity check of a database file, run on its own read-only connection
// before the program trusts the file's content, and the words for a file it cannot read.
#include <string>
#include <vector>

namespace dao {

// The problems the check finds in the file at `path` (at most five, each shortened); empty
// when the file is sound. A file that cannot be checked at all gives the reason as its one
// problem.
std::vector<std::string> QuickCheckFile(const std::string &path);

// What is wrong with an SQLite file that cannot be read: "cut off: it holds 12288 of the 122880
// bytes its header declares", "damaged (<the first line of the check's first problem>)"; empty
// for a file that is no SQLite file or in which nothing is found wrong.
std::string DamageOfFile(const std::string &path);

} // namespace dao
