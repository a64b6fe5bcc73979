/*
 * Stores a table of texts in one vector, row after row, and reaches single cells through a checked
 * offset that depends on the current column count.
 */
#include "risklib/humanhealth/HHResultsGrid.h"

#include <algorithm>

#include "platform/vbrt/RtError.h"

size_t HHResultsGrid::Offset(long row, long col) const {
  if (row < 0 || row >= mRows || col < 0 || col >= mCols)
    vbrt::Raise(9);
  return static_cast<size_t>(row) * static_cast<size_t>(mCols) + static_cast<size_t>(col);
}

const std::string &HHResultsGrid::TextMatrix(long row, long col) const {
  return mCells[Offset(row, col)];
}

void HHResultsGrid::SetTextMatrix(long row, long col, std::string text) {
  mCells[Offset(row, col)] = std::move(text);
}

void HHResultsGrid::Clear() {
  for (std::string &cell : mCells)
    cell.clear();
}

// Offset still needs the old shape while texts move, so mRows and mCols change last. Going from 3
// to 4 columns takes cell (1, 2) from place 5 to place 6; negative sizes count as 0.
void HHResultsGrid::Reshape(long rows, long cols) {
  rows = std::max(rows, 0L);
  cols = std::max(cols, 0L);
  std::vector<std::string> cells(static_cast<size_t>(rows) * static_cast<size_t>(cols));
  for (long r = 0; r < std::min(rows, mRows); ++r)
    for (long c = 0; c < std::min(cols, mCols); ++c)
      cells[static_cast<size_t>(r) * static_cast<size_t>(cols) + static_cast<size_t>(c)] =
          std::move(mCells[Offset(r, c)]);
  mCells = std::move(cells);
  mRows = rows;
  mCols = cols;
}
