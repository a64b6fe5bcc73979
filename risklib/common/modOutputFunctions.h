#pragma once
// The output commands of the library's result grids: the grid as a spreadsheet workbook,
// a range of it on the clipboard as tab-separated text, and the grid as a comma-separated
// file. A grid is read cell by cell, so large grids stream without a copy of their texts.
#include <functional>
#include <string>

namespace modOutputFunctions {

// A grid as the output commands see it: its size and the text of a cell (0-based).
struct GridCells {
  long rows = 0, columns = 0;
  std::function<std::string(long, long)> text;
};

// The cells of the range (either corner first) joined by tabs within a row and by a
// carriage return between rows, nothing after the last.
std::string GridClipboardText(const GridCells &grid, long row1, long row2, long column1, long column2);
// Puts GridClipboardText on the clipboard as plain text.
void CopyGridToClipboard(const GridCells &grid, long row1, long row2, long column1, long column2);

// Writes every cell (fixed rows included) as RFC 4180 lines: column 0 always quoted, any
// other text quoted when it holds a comma, a quote, CR or LF, and inner quotes doubled.
// The file is replaced only when it was written completely; false with error set else.
bool WriteGridToCsv(const GridCells &grid, const std::string &path, std::string &error);

// Writes every cell at (row + 1, column + 1) of a new workbook's sheet; a text that reads
// as a number is stored as that number, as a typed entry would be. False with error set
// when the file cannot be written.
bool ExportGridToWorkbook(const GridCells &grid, const std::string &path, std::string &error);

} // namespace modOutputFunctions
