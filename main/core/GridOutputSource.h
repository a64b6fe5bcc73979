#pragma once
// What the grid output procedures need of a spreadsheet grid: data rows 0..R-1 and data
// columns 0..C-1 with their values, the column objects 0..C (0 is the row-header column)
// with captions and widths, and the header row's and data rows' heights.
#include <QVariant>
#include <string>

class QAbstractItemModel;
class QTableView;

class GridOutputSource {
public:
  virtual ~GridOutputSource() = default;
  virtual long DataRowCount() const = 0;
  virtual long DataColCount() const = 0;
  // The cell's value as it is (numbers stay numbers).
  virtual QVariant CellValue(long row, long column) const = 0;
  std::string CellText(long row, long column) const {
    return CellValue(row, column).toString().toStdString();
  }
  // Column object k: 0 the row-header column, k >= 1 data column k-1.
  virtual std::string ColumnCaption(long k) const = 0;
  virtual double ColumnWidth(long k) const = 0;
  virtual double HeaderRowHeight() const = 0;
  virtual double RowHeight(long row) const = 0;
};

// A grid shown in a table view over an item model: values from the model's display role,
// captions from its horizontal header, widths and heights from the view (the vertical
// header is the row-header column).
class TableViewGridSource : public GridOutputSource {
public:
  explicit TableViewGridSource(const QTableView &view);
  long DataRowCount() const override;
  long DataColCount() const override;
  QVariant CellValue(long row, long column) const override;
  std::string ColumnCaption(long k) const override;
  double ColumnWidth(long k) const override;
  double HeaderRowHeight() const override;
  double RowHeight(long row) const override;

private:
  const QTableView &mView;
};
