#pragma once
#include <string>
#include <vector>

// Every test executable runs with its own empty program folder, so no test sees
// files another test (or the analyst's own installation) left behind.
namespace kova::test {
// Creates a fresh temporary folder, points KOVA4_HOME at it and returns it.
std::string MakeFreshProgramFolder();
// A fresh empty folder under the current program folder, for one test's files.
std::string MakeScratchFolder(const std::string &hint);
// The names of the entries of a folder, sorted.
std::vector<std::string> FileNamesIn(const std::string &folder);
} // namespace kova::test
