#pragma once
// What the grid output procedures need of a spreadsheet grid: data rows 0..R-1 and data
// columns 0..C-1 with their values, the column objects 0..C (0 is the row-header column)
// with captions and widths, and the header row's and data rows' heights.
#include <QVariant>
#include <string>

class GridOutputSource {
public:
  virtual ~GridOutputSource() = default;
  virtual long DataRowCount() const = 0;
  virtual long DataColCount() const = 0;
  // The cell's value as it is (numbers stay numbers).
  virtual QVariant CellValue(long row, long column) const = 0;
  // The text the grid shows in the cell; the value's own text unless the grid shows it in a
  // form of its own.
  virtual std::string CellText(long row, long column) const {
    return CellValue(row, column).toString().toStdString();
  }
  // Column object k: 0 the row-header column, k >= 1 data column k-1.
  virtual std::string ColumnCaption(long k) const = 0;
  virtual double ColumnWidth(long k) const = 0;
  virtual double HeaderRowHeight() const = 0;
  virtual double RowHeight(long row) const = 0;

  // A row without a value in any cell: the empty line a grid shows for a new row, which the
  // files and reports made from the grid leave out.
  bool IsEmptyRow(long row) const {
    for (long c = 0; c < DataColCount(); ++c)
      if (!CellText(row, c).empty())
        return false;
    return true;
  }
};
