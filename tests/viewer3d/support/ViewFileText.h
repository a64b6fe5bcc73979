#pragma once
// A saved view file's text without the lines that carry the time it was saved (its header
// and WHEN_SAVED), which differ from one write to the next.
#include <sstream>
#include <string>

namespace kova::test {

inline std::string ViewTextWithoutTimes(const std::string &text) {
  std::string kept;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("# View Exported", 0) != 0 && line.rfind("WHEN_SAVED=", 0) != 0)
      kept += line + "\n";
  return kept;
}

} // namespace kova::test
