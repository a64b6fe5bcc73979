/*
 * Creates temporary folders with mkdtemp and lists folder contents. The program folder's path
 * travels through the environment variable KOVA4_HOME, which later scratch folders take as their
 * parent, so removing the program folder removes them too. Nothing here deletes a folder.
 */
#include "tests/support/TestHome.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <unistd.h>

namespace kova::test {

namespace {
std::string MakeTempDir(const std::string &parent, const std::string &hint) {
  std::string pattern = parent + "/" + hint + "-XXXXXX";
  std::string buffer = pattern;
  // mkdtemp overwrites the six X's in buffer with the chosen suffix; pattern keeps the template
  // for the error message.
  if (mkdtemp(buffer.data()) == nullptr)
    throw std::runtime_error("cannot create temporary folder " + pattern);
  return buffer;
}
} // namespace

std::string MakeFreshProgramFolder() {
  const std::string home = MakeTempDir(std::filesystem::temp_directory_path().string(), "kova4-test");
  setenv("KOVA4_HOME", home.c_str(), 1);
  return home;
}

std::string MakeScratchFolder(const std::string &hint) {
  const char *home = std::getenv("KOVA4_HOME");
  const std::string parent = home ? home : std::filesystem::temp_directory_path().string();
  return MakeTempDir(parent, hint);
}

std::vector<std::string> FileNamesIn(const std::string &folder) {
  std::vector<std::string> names;
  for (const auto &entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

} // namespace kova::test
