#pragma once
// The data editor's checks of its cells by the role of their column, the search for the
// next bad cell, and copying and pasting blocks of cells as text. Rows and columns are the
// grid's cell numbers, counted from 1; the value array is counted from 0. The rules that
// decide whether a text is acceptable are the import's cell check
// (modDatabaseOperations::CheckDataEntryCell), so the editor accepts exactly what the import
// and the write-back accept.
#include "main/data/DataEditorCells.h"

#include <string>
#include <string_view>
#include <vector>

namespace dataeditor {

inline constexpr const char *kCellIsOk = "Cell is ok.";

// What a check, a load or a write-back of the data editor shows while it runs: the texts of
// the window's first status panel and, when one is shown, the percentage of its progress
// window. The base class shows nothing.
class EditorProgress {
public:
  virtual ~EditorProgress() = default;
  virtual void Status(const std::string &text) {}
  virtual void Percent(double percent) {}
};

// The note the cell (row, col) shows: empty before any check, "Cell is ok." after a passing
// check, otherwise the message of the rule its text fails (the field is the 0-based
// `fieldIndex`).
std::string NoteText(const DataEditorCells &cells, long row, long col, long fieldIndex,
                     const std::vector<long> &primaryDataColumn);

// Checks `text` as the cell (row, col) of the field with the 0-based index `fieldIndex` and
// sets the cell's note; its background changes only with its state (red when it turns bad,
// white when a bad cell turns good). `bad` tells the outcome.
void CheckTheCellEntry(DataEditorCells &cells, std::string_view text, long col, long row, long fieldIndex,
                       const std::vector<long> &primaryDataColumn, bool &bad);

// Checks rows firstRow..lastRow of the columns firstColumn..lastColumn that play a role, role
// by role, each row by row, reporting the position every 5 % of the rows and, with
// `withProgress`, the share of the cells done every 5 % of them. `columnToField` gives the
// field index of each grid column (1-based). With `stopAtFirstError` the pass ends at the
// first bad cell. The status shows "Finished" at the end.
void CheckEntriesWithinARange(DataEditorCells &cells, const std::vector<long> &primaryDataColumn, long firstRow,
                              long lastRow, long firstColumn, long lastColumn,
                              const std::vector<long> &columnToField, EditorProgress &display,
                              bool stopAtFirstError, bool withProgress, bool &errorsExist);

// The next cell with a red background after (lastErrorRow, lastErrorColumn), row by row and
// left to right; (0, 0) stands for the top. True with the cell's place in the two arguments;
// false, leaving them, when no red cell follows.
bool FindNextError(const DataEditorCells &cells, long &lastErrorRow, long &lastErrorColumn);

// Clipboard text as lines of cells: lines end at CR LF, CR or LF (a line break at the very
// end starts no further line), cells at tabs (a tab at the very end adds no cell).
std::vector<std::vector<std::string>> SplitClipboardText(std::string_view text);

// Writes the lines into the value array from the cell (currentRow, currentColumn) on, adding
// rows at the bottom as needed, and gives the block written. False, writing nothing, when the
// widest line has more cells than there are columns from the current one.
bool PasteIntoCells(DataEditorCells &cells, const std::vector<std::vector<std::string>> &lines, long currentRow,
                    long currentColumn, long &firstRow, long &lastRow, long &firstColumn, long &lastColumn);
inline constexpr const char *kPasteTooWide =
    "From the current cell, there aren't enough columns to paste the available information.";

// The texts of the cells (row1, col1) to (row2, col2): a tab between the cells of a row and a
// carriage return between rows.
std::string RangeText(const DataEditorCells &cells, long row1, long col1, long row2, long col2);

} // namespace dataeditor
