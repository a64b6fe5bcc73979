#pragma once
// The output commands of the library's result grids: the grid as a spreadsheet workbook,
// a range of it on the clipboard as tab-separated text, and the grid as a comma-separated
// file (the windows' file choice and printing are risklib/ui/common/modOutputChoice.h and
// modOutputPrinting.h). A grid is read cell by cell, so large grids stream without a copy of their texts.
#include <functional>
#include <string>
#include <vector>

namespace spreadsheet {
class Workbook;
}

namespace modOutputFunctions {

// A grid as the output commands see it: its size and the text of a cell (0-based).
struct GridCells {
  long rows = 0, columns = 0;
  std::function<std::string(long, long)> text;
};

// The cells of the range (either corner first) as a spreadsheet takes them from the
// clipboard: tabs between the cells of a row, a carriage return and a line feed after each
// row. A cell holding a tab or a line break, or starting with a quotation mark, is quoted,
// its inner quotation marks doubled and its line breaks (CR, LF or both) written as line
// feeds, so that a line break inside a cell is no row end.
std::string GridClipboardText(const GridCells &grid, long row1, long row2, long column1, long column2);
// Whole grids one after the other, an empty line between two; a grid without cells adds nothing.
std::string GridsClipboardText(const std::vector<GridCells> &grids);
// Put GridClipboardText or GridsClipboardText on the clipboard as plain text.
void CopyGridToClipboard(const GridCells &grid, long row1, long row2, long column1, long column2);
void CopyGridsToClipboard(const std::vector<GridCells> &grids);

// Writes every cell (fixed rows included) as RFC 4180 lines: column 0 always quoted, any
// other text quoted when it holds a comma, a quote, CR or LF, and inner quotes doubled. A
// text that is no number and starts with "=", "+", "-", "@", a tab or CR gets an apostrophe
// before it, so that no spreadsheet runs it as a formula.
// The file is replaced only when it was written completely; false with error set else (and
// diskFull, when given, set to whether the disk had no room for it).
bool WriteGridToCsv(const GridCells &grid, const std::string &path, std::string &error,
                    bool *diskFull = nullptr);
// What the analyst is told of a comma-separated file WriteGridToCsv could not write: the file,
// and a full disk as such rather than a file in use.
std::string CsvNotWrittenWords(const std::string &path, const std::string &error, bool diskFull);

// Writes every cell at (row + 1, column + 1) of a new workbook's sheet; a text that reads
// as a number is stored as that number, as a typed entry would be. The file at `path` is
// replaced only by a complete workbook; false with error set when it cannot be written, and
// then it is as it was.
bool ExportGridToWorkbook(const GridCells &grid, const std::string &path, std::string &error);
// Every cell at (row + 1, column + 1) of the workbook's sheet, as ExportGridToWorkbook
// writes them; false when a cell cannot be stored.
bool FillWorkbook(spreadsheet::Workbook &workbook, const GridCells &grid);

// Adds the report id to the list of modified reports (the ids from index 0, in the order
// of their first write) unless it is there already.
void AddIdToList(std::vector<long> &modifiedReports, long reportId);

// How a grid is laid out for printing: its header rows, its column widths and its row
// height, in twips.
struct GridLayout {
  long fixedRows = 1;
  std::vector<double> columnWidths;
  double rowHeight = 240;
};

} // namespace modOutputFunctions
