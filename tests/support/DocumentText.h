#pragma once
// The text of a document of the source tree (a guide, a help page) as the tests that hold the
// documents to the program read it: each run of white space, a line break within a name among
// them, as one space.
#include <fstream>
#include <sstream>
#include <string>

namespace kova::test {

inline std::string FoldedDocumentText(const std::string &path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  std::string words;
  for (char c : text.str()) {
    const bool space = c == ' ' || c == '\n' || c == '\t' || c == '\r';
    if (!space)
      words += c;
    else if (!words.empty() && words.back() != ' ')
      words += ' ';
  }
  return words;
}

} // namespace kova::test
