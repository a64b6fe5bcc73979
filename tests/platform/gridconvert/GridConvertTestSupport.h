#pragma once
// Folders and outside readers for the grid file tests.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace gridconvert::test {

// A fresh folder removed with everything in it at the end of the scope.
class ScratchFolder {
public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "gridconvertXXXXXX").string();
    mPath = ::mkdtemp(pattern.data());
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(mPath, ignored);
  }
  const std::filesystem::path &Path() const { return mPath; }
  std::filesystem::path operator/(const std::string &name) const { return mPath / name; }

private:
  std::filesystem::path mPath;
};

inline std::string FileBytes(const std::filesystem::path &path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The standard output of a command line (built by the test from its own scratch paths).
inline std::string Output(const std::string &command, int *status = nullptr) {
  std::string text;
  if (std::FILE *pipe = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
      text.append(buffer, n);
    const int rc = ::pclose(pipe);
    if (status)
      *status = rc;
  }
  return text;
}

inline bool HaveProgram(const std::string &name) {
  return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0;
}

} // namespace gridconvert::test
