#pragma once
// The text of a human-health results table as the results window shows it: rows and columns
// counted from 0, fixed (header) rows and columns first, every cell a text.
#include <string>
#include <vector>

class HHResultsGrid {
public:
  long Rows() const { return mRows; }
  long Cols() const { return mCols; }
  long FixedRows() const { return mFixedRows; }
  long FixedCols() const { return mFixedCols; }
  // Changing the shape keeps the texts of the cells that stay.
  void SetRows(long rows) { Reshape(rows, mCols); }
  void SetCols(long cols) { Reshape(mRows, cols); }
  void SetFixedRows(long rows) { mFixedRows = rows; }
  void SetFixedCols(long cols) { mFixedCols = cols; }
  // A cell outside the grid raises 9.
  const std::string &TextMatrix(long row, long col) const;
  void SetTextMatrix(long row, long col, std::string text);
  // Every text empty; the shape stays.
  void Clear();

private:
  void Reshape(long rows, long cols);
  size_t Offset(long row, long col) const;
  long mRows = 0, mCols = 0, mFixedRows = 0, mFixedCols = 0;
  std::vector<std::string> mCells;
};
