/*
 * Applies the import's cell check to the editor's cells, records each outcome as note and
 * background, and moves blocks of cells to and from text. A range check first works out which grid
 * columns play a role, then runs each of their cells through CheckTheCellEntry, whose red
 * backgrounds are what FindNextError looks for. Pasting changes texts only, so notes and
 * backgrounds stay as they were until the block it reports is checked. Grid numbers count from 1,
 * and 1 is taken off both wherever a text is read or written.
 */
#include "main/data/DataEditorChecks.h"

#include "main/data/SampleText.h"
#include "main/data/modDatabaseOperations.h"

#include <algorithm>

namespace dataeditor {

namespace {

constexpr int kRoleCount = 9;

struct Outcome {
  long code = 0;
  std::string message;
};

// Runs the import's check on one text. The check takes the field number from 1, hence the added 1,
// and the code is forced to 0 for a text that passes, so callers can judge by the code alone.
Outcome Check(std::string_view text, long fieldIndex, const std::vector<long> &primaryDataColumn) {
  Outcome outcome;
  bool ok = true;
  modDatabaseOperations::CheckDataEntryCell(std::string(text), fieldIndex + 1, primaryDataColumn, true,
                                            outcome.message, outcome.code, ok);
  if (ok)
    outcome.code = 0;
  return outcome;
}

// Entry c of the mapping belongs to grid column c; a column outside the mapping gives -1 instead
// of reading past its end.
long FieldOf(const std::vector<long> &columnToField, long column) {
  return column >= 0 && column < static_cast<long>(columnToField.size())
             ? columnToField[static_cast<std::size_t>(column)]
             : -1;
}

// The grid columns checked, in role order: for each role with a column, the first grid
// column between the two that shows the role's field.
std::vector<long> CheckedColumns(const std::vector<long> &primaryDataColumn, long firstColumn, long lastColumn,
                                 const std::vector<long> &columnToField) {
  std::vector<long> columns;
  for (int role = 0; role < kRoleCount && role < static_cast<int>(primaryDataColumn.size()); ++role) {
    const long field = primaryDataColumn[static_cast<std::size_t>(role)];
    if (field == -1)
      continue;
    // Roles name their field from 1 and the mapping from 0, so a role holding 4 matches the column
    // mapped to 3. The search stops at the first match, which leaves a second column showing the
    // same field unchecked.
    for (long c = firstColumn; c <= lastColumn; ++c)
      if (FieldOf(columnToField, c) + 1 == field) {
        columns.push_back(c);
        break;
      }
  }
  return columns;
}

} // namespace

std::string NoteText(const DataEditorCells &cells, long row, long col, long fieldIndex,
                     const std::vector<long> &primaryDataColumn) {
  switch (cells.Note(row, col)) {
  case CellNote::None:
    return {};
  case CellNote::Ok:
    return kCellIsOk;
  case CellNote::Failed:
    break;
  }
  // Only the code was stored, so the message is obtained by checking the cell's present text
  // again. It is used only if that text still fails the same rule.
  Outcome now = Check(cells.Value(row - 1, col - 1), fieldIndex, primaryDataColumn);
  if (now.code == cells.FailedCode(row, col))
    return now.message;
  // The text changed since its check (checking was off): the rule's own words for it.
  return Check("", fieldIndex, primaryDataColumn).message;
}

void CheckTheCellEntry(DataEditorCells &cells, std::string_view text, long col, long row, long fieldIndex,
                       const std::vector<long> &primaryDataColumn, bool &bad) {
  // The old note must be read before SetNote overwrites it, because the background depends on the
  // change. Failed to Ok turns the cell white and Ok to Failed turns it red, while None to Ok
  // leaves the background alone. The text itself is not stored here.
  const CellNote previous = cells.Note(row, col);
  const Outcome outcome = Check(text, fieldIndex, primaryDataColumn);
  bad = outcome.code > 0;
  cells.SetNote(row, col, bad ? CellNote::Failed : CellNote::Ok, static_cast<int>(outcome.code));
  if (bad && previous != CellNote::Failed)
    cells.SetBackground(row, col, CellBackground::Red);
  else if (!bad && previous == CellNote::Failed)
    cells.SetBackground(row, col, CellBackground::White);
}

void CheckEntriesWithinARange(DataEditorCells &cells, const std::vector<long> &primaryDataColumn, long firstRow,
                              long lastRow, long firstColumn, long lastColumn,
                              const std::vector<long> &columnToField, EditorProgress &display,
                              bool stopAtFirstError, bool withProgress, bool &errorsExist) {
  errorsExist = false;
  if (withProgress)
    display.Percent(0);
  const std::vector<long> columns = CheckedColumns(primaryDataColumn, firstColumn, lastColumn, columnToField);
  const long rows = lastRow - firstRow + 1;
  // The total covers only the columns that play a role, and an empty range counts as 0 rows: 3
  // such columns over 200 rows make 600 cells, so the 150th reports 25 %.
  const long cellsToCheck = static_cast<long>(columns.size()) * std::max(0L, rows);
  const long statusInterval = modDatabaseOperations::ProgressInterval(static_cast<double>(lastRow - firstRow));
  const long progressInterval = modDatabaseOperations::ProgressInterval(static_cast<double>(cellsToCheck));
  long counter = 0;
  bool complete = true;
  for (const long column : columns) {
    const long field = FieldOf(columnToField, column);
    for (long row = firstRow; row <= lastRow; ++row) {
      if (row % statusInterval == 0)
        display.Status("Checking data set - Row: " + std::to_string(row) + " Column: " + std::to_string(column));
      ++counter;
      if (withProgress && counter % progressInterval == 0)
        display.Percent(static_cast<double>(counter) / static_cast<double>(cellsToCheck) * 100.0);
      bool bad = false;
      CheckTheCellEntry(cells, cells.Value(row - 1, column - 1), column, row, field, primaryDataColumn, bad);
      if (bad) {
        errorsExist = true;
        // The flag is needed to leave the outer loop as well, and it also holds back the final 100
        // %. "Finished" is shown either way.
        if (stopAtFirstError) {
          complete = false;
          break;
        }
      }
    }
    if (!complete)
      break;
  }
  if (complete && withProgress)
    display.Percent(100);
  display.Status("Finished");
}

bool FindNextError(const DataEditorCells &cells, long &lastErrorRow, long &lastErrorColumn) {
  const long rows = cells.DataRowCount();
  const long cols = cells.DataColCount();
  long row = lastErrorRow;
  // Starts one cell to the right of the last error, so that cell is not found again. In a grid of
  // 4 columns, (2, 4) leads to (3, 1), and (0, 0) is brought to (1, 1) by the test for a row below
  // 1.
  long col = lastErrorColumn + 1;
  if (col > cols) {
    ++row;
    col = 1;
  }
  if (row < 1) {
    row = 1;
    col = 1;
  }
  // Only the first row may start in mid-row; the column goes back to 1 for each row after it. The
  // search ends at the last row without wrapping round to the top.
  for (; row <= rows; ++row, col = 1)
    for (; col <= cols; ++col)
      if (cells.Background(row, col) == CellBackground::Red) {
        lastErrorRow = row;
        lastErrorColumn = col;
        return true;
      }
  return false;
}

std::vector<std::vector<std::string>> SplitClipboardText(std::string_view text) {
  std::vector<std::vector<std::string>> lines;
  if (text.empty())
    return lines;
  // A line begins with one empty cell, so characters can always be added to the last cell, and an
  // empty line yields a single empty cell.
  std::vector<std::string> cells(1);
  bool lineOpen = true;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
        ++i;
      lines.push_back(std::move(cells));
      cells.assign(1, std::string());
      // False when the break was the last thing in the text: "a\tb\r\n" gives one line of two
      // cells, while "a\n\nb" gives three lines, the middle one holding an empty cell.
      lineOpen = i + 1 < text.size();
    } else if (c == '\t') {
      // Only a tab that is the text's very last character is ignored. In "a\t\r\n" something
      // follows the tab, so the line has two cells, the second empty.
      if (i + 1 < text.size())
        cells.emplace_back();
    } else {
      cells.back() += c;
    }
  }
  if (lineOpen)
    lines.push_back(std::move(cells));
  return lines;
}

bool PasteIntoCells(DataEditorCells &cells, const std::vector<std::vector<std::string>> &lines, long currentRow,
                    long currentColumn, long &firstRow, long &lastRow, long &firstColumn, long &lastColumn) {
  const long count = static_cast<long>(lines.size());
  long widest = 0;
  for (const auto &line : lines)
    widest = std::max(widest, static_cast<long>(line.size()));
  // Tested before any row is added, so a refused paste changes nothing. With 6 columns and the
  // current one at 5 there is room for 2 cells, and a line of 3 is refused.
  if (cells.DataColCount() - currentColumn + 1 < widest)
    return false;
  // SetValue raises error 9 outside the array, so the rows must exist first: 4 lines pasted from
  // row 9 need 12 rows.
  if (currentRow + count - 1 >= cells.DataRowCount())
    cells.SetDataRowCount(currentRow + count - 1);
  firstRow = currentRow;
  lastRow = currentRow + count - 1;
  firstColumn = currentColumn;
  lastColumn = currentColumn + widest - 1;
  for (long k = 0; k < count; ++k) {
    const auto &line = lines[static_cast<std::size_t>(k)];
    // A line shorter than the widest leaves the remaining cells of its row untouched, although the
    // reported block includes them.
    for (long m = 0; m < static_cast<long>(line.size()); ++m)
      cells.SetValue(currentRow + k - 1, currentColumn + m - 1, line[static_cast<std::size_t>(m)]);
  }
  return true;
}

// Separators stand only between cells and rows, so a 2 by 2 block reads "a\tb\rc\td".
// SplitClipboardText restores that block, but an empty cell at the very end is lost, because it
// drops a closing tab or line break.
std::string RangeText(const DataEditorCells &cells, long row1, long col1, long row2, long col2) {
  std::string text;
  for (long r = row1; r <= row2; ++r) {
    if (r > row1)
      text += '\r';
    for (long c = col1; c <= col2; ++c) {
      if (c > col1)
        text += '\t';
      text += cells.Value(r - 1, c - 1);
    }
  }
  return text;
}

} // namespace dataeditor
