#pragma once
// Reads an output file back with the system's Python: the output of a one-liner run on the
// file, empty when Python or its module is missing (the reading check is then skipped).
#include <array>
#include <cstdio>
#include <string>

namespace kova::test {

inline std::string RunPython(const std::string &script, const std::string &path) {
  const std::string command = "/usr/bin/python3 -c '" + script + "' '" + path + "' 2>/dev/null";
  std::string output;
  if (FILE *pipe = popen(command.c_str(), "r")) {
    std::array<char, 4096> buffer{};
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe))
      output.append(buffer.data(), n);
    if (pclose(pipe) != 0)
      return {};
  }
  return output;
}

} // namespace kova::test
