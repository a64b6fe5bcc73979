#pragma once
// The report line writer: appends one line of text to an HTML report file with the tags
// for a line break, paragraph, bold, italic and font size around it, each on a line of its
// own. One writer keeps its file open between calls on the same file.
#include <fstream>
#include <string>

class HTMLOutput {
public:
  // Raises the runtime's file error when the file cannot be opened or written.
  void AddLineOfText(const std::string &fileName, const std::string &lineOfText, long size, bool lineBreak,
                     bool paragraph, bool bold, bool italic);
  // Flushes and closes the file; a failed write raises.
  void Close();
  ~HTMLOutput();

private:
  void Line(const std::string &text);
  std::string mFileName;
  std::ofstream mFile;
};
