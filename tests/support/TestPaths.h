#pragma once
#include <string>

// Where the tests find the source tree's fixtures and the build tree's tools. The folders
// are compiled into one file of the test support only, so the other test sources compile
// the same in every checkout and the compiler cache serves them to a fresh clone.
namespace kova::test {
std::string SourceDir();
std::string BinaryDir();
std::string FixturesDir();
} // namespace kova::test
