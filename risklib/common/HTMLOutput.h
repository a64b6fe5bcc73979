#pragma once
// The report writer of the library: pages, lines of text, tables and pictures appended to
// an HTML report file. Reports are UTF-8 and say so; every data text (titles, cells,
// headers) is escaped, while a line of text is passed through as markup of the caller's.
#include <fstream>
#include <functional>
#include <string>
#include <vector>

class HTMLOutput {
public:
  // Text with &, <, >, " and ' written as entities, so a name like "Cd<0.5 & Pb" shows as typed.
  static std::string EscapeText(const std::string &text);
  // min(900, 100 * columns): the width every table is given.
  static long TableWidth(long columns);

  // Raises the runtime's file error when the file cannot be opened or written. One writer
  // keeps its file open between lines for the same file; Close ends that.
  void AddLineOfText(const std::string &fileName, const std::string &lineOfText, long size, bool lineBreak,
                     bool paragraph, bool bold, bool italic);
  // Flushes and closes the file; a failed write raises.
  void Close();

  // The members below open, write and close the file in each call. StartPage empties an
  // existing file; the others append.
  void StartPage(const std::string &fileName, const std::string &documentTitle);
  void EndPage(const std::string &fileName);
  // A titled table of texts, one inner vector per row; an empty text shows a blank cell.
  void MakeTableFromArray(const std::string &fileName, const std::string &tableTitle,
                          const std::vector<std::vector<std::string>> &rows);
  // A titled table of numbers under a header row; a value equal to dontShowValue is blank.
  void MakeTableFromDoubleArray(const std::string &fileName, const std::string &tableTitle,
                                const std::vector<std::vector<double>> &rows,
                                const std::vector<std::string> &columnHeaders, double dontShowValue);
  // A titled table of every cell of a grid, fixed rows included, read cell by cell.
  void MakeTableFromGrid(const std::string &fileName, const std::string &tableTitle, long rows, long columns,
                         const std::function<std::string(long, long)> &cellText);
  // The picture line of a JPEG kept beside the report, referenced by its bare name.
  void AddPicture(const std::string &fileName, const std::string &jpegFileName);

  ~HTMLOutput();

private:
  void Line(const std::string &text);
  void OpenFor(const std::string &fileName, std::ios::openmode mode);
  void Finish();
  void TableStart(const std::string &tableTitle, long columns);
  void Cell(const std::string &text);
  std::string mFileName;
  std::ofstream mFile;
};
