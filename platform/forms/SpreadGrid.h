#pragma once
// The program's spreadsheet grid: cell values as variants by data row and data column
// from 0, a read-only flag and a fore colour per cell, column objects (Columns.At(k):
// k = 1..Cols are the data columns, 0 is the leading row-header column) with caption and
// width, row heights (row object 0 is the header row), a settable current cell, and the
// export of a range as text with given cell and row separators.
#include "platform/forms/SpreadGridModel.h"

#include <QTableView>
#include <vector>

namespace forms {

class SpreadGrid;

// A column object of the grid.
class SpreadGridColumn {
public:
  SpreadGridColumn(SpreadGrid &grid, int k) : mGrid(grid), mK(k) {}
  QString Caption() const;
  void SetCaption(const QString &caption);
  // Twips.
  int Width() const;
  void SetWidth(int twips);

private:
  SpreadGrid &mGrid;
  int mK;
};

class SpreadGrid : public QTableView {
  Q_OBJECT
public:
  explicit SpreadGrid(QWidget *parent = nullptr);

  int Rows() const { return mModel->dataRows(); }
  int Cols() const { return mModel->columnCount(); }
  int DataRowCount() const { return Rows(); }
  int DataColCount() const { return Cols(); }
  void SetRows(int rows);
  void SetCols(int cols);

  // Out-of-range cells raise 9.
  QVariant Value(int row, int col) const;
  void SetValue(int row, int col, const QVariant &value);
  QString Text(int row, int col) const { return Value(row, col).toString(); }
  bool CellReadOnly(int row, int col) const;
  void SetCellReadOnly(int row, int col, bool on);
  long CellForeColor(int row, int col) const;
  void SetCellForeColor(int row, int col, long color);
  long CellBackColor(int row, int col) const;
  void SetCellBackColor(int row, int col, long color);
  // The whole grid read-only (cells keep their own flags besides).
  void SetReadOnly(bool on);
  // A row for new entries below the data rows: an entry there makes it a data row.
  bool AllowAddNew() const { return mModel->allowAddNew(); }
  void SetAllowAddNew(bool on) { mModel->setAllowAddNew(on); }
  // The grid's row objects: the header row, the data rows and the row for new entries.
  int RowObjectCount() const { return 1 + Rows() + (AllowAddNew() ? 1 : 0); }
  // Deletes the data rows that hold selected cells, unless a RowsDeleting handler
  // cancels; returns the number deleted.
  int DeleteSelectedRows();
  // The first selected block of data cells (false when nothing is selected).
  bool FirstSelectedRange(int &row1, int &col1, int &row2, int &col2) const;
  // What lies under a point of the grid: 0 nothing, 1 a column caption, 2 a row
  // header, 3 a cell; row and col are set for cells and headers (-1 otherwise).
  int HitTest(const QPoint &point, int &row, int &col) const;

  // Column objects: 0 is the row-header column, k the data column k-1.
  SpreadGridColumn ColumnAt(int k);
  int ColumnObjectCount() const { return Cols() + 1; }
  // Row objects: 0 is the header row, k the data row k-1 (twips).
  int RowHeight(int k) const;
  void SetRowHeight(int k, int twips);

  int Row() const;
  int Col() const;
  void SetCurrentCell(int row, int col);

  // The values by data row and data column.
  std::vector<std::vector<QVariant>> Array() const;
  // The cells of a range as text: `cellSep` between the cells of a row, `rowSep` after
  // each row.
  QString ExportRange(int row1, int col1, int row2, int col2, const QString &cellSep,
                      const QString &rowSep) const;
  void Refresh();

  SpreadGridModel *Model() const { return mModel; }

signals:
  // A cell edit by the person completed.
  void CellChanged(int row, int col);
  void CurrentCellChanged(int row, int col);
  void NewRowStarted();
  void NewRowAdded(int row);
  // Rows are about to be deleted; setting *cancel keeps them.
  void RowsDeleting(int count, bool *cancel);
  // Mouse buttons on the grid, at a point in the grid's coordinates (for HitTest).
  void MouseDown(int button, const QPoint &point);
  void MouseUp(int button, const QPoint &point);

protected:
  void mousePressEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  friend class SpreadGridColumn;
  void checkCell(int row, int col) const;
  SpreadGridModel *mModel;
};

} // namespace forms
