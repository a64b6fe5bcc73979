#pragma once
// The text of one work file for the estimation libraries, in the program's number form:
// every number with one blank before it (its minus sign instead when negative) and one
// after it, items of a line side by side, CR LF after each line. Numbers are written in
// the shortest form that reads back to the same double.
#include <filesystem>
#include <string>

namespace estimation {

class WorkFileText {
public:
  WorkFileText &Number(double value);
  // A text item as it stands ("'temp.dat'").
  WorkFileText &Text(const std::string &text);
  WorkFileText &EndLine();
  // A whole line of numbers.
  WorkFileText &Line(std::initializer_list<double> values);
  const std::string &Content() const { return mContent; }
  // Replaces the file with the text; raises the runtime's path/file access error (75)
  // when it cannot be written, leaving no partial file behind.
  void Save(const std::filesystem::path &file) const;

private:
  std::string mContent;
};

// One number in the work-file number form (" 10 ", "-20 ").
std::string WorkFileNumber(double value);

} // namespace estimation
