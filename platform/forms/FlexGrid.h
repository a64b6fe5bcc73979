#pragma once
// The program's read-only grid with the FlexGrid vocabulary: TextMatrix(row, col), Rows
// and Cols, FixedRows/FixedCols (fixed cells are ordinary cells, shown shaded), column
// widths and row heights in twips (a width of 0 hides the column), ColAlignment, the
// current cell Row/Col and the selection RowSel/ColSel, CellFontBold and cell colours,
// Sort of the selected block, Clear, AddItem/RemoveItem, Redraw and the cell under the
// mouse (MouseRow/MouseCol). A QTableView over a model, so large grids stay fast.
#include "platform/forms/FlexGridModel.h"

#include <QTableView>

namespace forms {

enum FlexAlignment : int {
  flexAlignLeftTop = 0,
  flexAlignLeftCenter = 1,
  flexAlignLeftBottom = 2,
  flexAlignCenterTop = 3,
  flexAlignCenterCenter = 4,
  flexAlignCenterBottom = 5,
  flexAlignRightTop = 6,
  flexAlignRightCenter = 7,
  flexAlignRightBottom = 8,
  flexAlignGeneral = 9,
};
enum FlexSort : int {
  flexSortNone = 0,
  flexSortGenericAscending = 1,
  flexSortGenericDescending = 2,
  flexSortNumericAscending = 3,
  flexSortNumericDescending = 4,
  flexSortStringNoCaseAscending = 5,
  flexSortStringNoCaseDescending = 6,
  flexSortStringAscending = 7,
  flexSortStringDescending = 8,
};

class FlexGrid : public QTableView {
  Q_OBJECT
public:
  explicit FlexGrid(QWidget *parent = nullptr);

  int Rows() const { return mModel->rowCount(); }
  int Cols() const { return mModel->columnCount(); }
  void SetRows(int rows);
  void SetCols(int cols);
  int FixedRows() const { return mModel->fixedRows(); }
  int FixedCols() const { return mModel->fixedCols(); }
  // Fixed rows/columns must leave at least one ordinary one... or none at all.
  void SetFixedRows(int rows);
  void SetFixedCols(int cols);

  // Out-of-range rows raise 30009 ("Invalid Row value"), columns 30010.
  QString TextMatrix(int row, int col) const;
  void SetTextMatrix(int row, int col, const QString &text);
  // The current cell's text.
  QString Text() const { return TextMatrix(mRow, mCol); }
  void SetText(const QString &text);

  // Current cell; setting it also collapses the selection onto it.
  int Row() const { return mRow; }
  int Col() const { return mCol; }
  void SetRow(int row);
  void SetCol(int col);
  int RowSel() const { return mRowSel; }
  int ColSel() const { return mColSel; }
  void SetRowSel(int row);
  void SetColSel(int col);

  // Twips; -1 restores the default width. A width of 0 hides the column.
  int ColWidth(int col) const;
  void SetColWidth(int col, int twips);
  int RowHeight(int row) const;
  void SetRowHeight(int row, int twips);
  // Left edge of a column / top of a row in twips from the grid's origin.
  int ColPos(int col) const;
  int RowPos(int row) const;
  int ColAlignment(int col) const;
  void SetColAlignment(int col, int alignment);

  // Styles of the current cell (of the whole selection when FillStyle is 1).
  int FillStyle = 0;
  bool CellFontBold() const;
  void SetCellFontBold(bool bold);
  long CellForeColor() const;
  void SetCellForeColor(long color);
  long CellBackColor() const;
  void SetCellBackColor(long color);

  // Sorts the rows between Row and RowSel by the columns between Col and ColSel
  // (left to right). Generic sorts compare numerically when both cells are numbers and
  // as text without regard to case otherwise; the sort is stable.
  void SetSort(int sortOrder);
  // Clears the text and style of every cell (fixed ones too); sizes stay.
  void Clear();
  // Adds a row (cells separated by tabs) before `index`, or at the end.
  void AddItem(const QString &cells, int index = -1);
  // Removes a row; the last ordinary row cannot be removed (error 30015).
  void RemoveItem(int index);

  bool Redraw() const { return updatesEnabled(); }
  void SetRedraw(bool on);

  // The cell under the mouse at the last mouse event (-1 when outside the cells).
  int MouseRow() const { return mMouseRow; }
  int MouseCol() const { return mMouseCol; }

  // All cells as text: cells separated by `cellSep`, `rowSep` after each row.
  QString ClipText(int row1, int col1, int row2, int col2, const QString &cellSep = QStringLiteral("\t"),
                   const QString &rowSep = QStringLiteral("\r")) const;

  FlexGridModel *Model() const { return mModel; }

signals:
  void Click();
  void DblClick();
  // Mouse buttons (1 left, 2 right, 4 middle) with the shift state (1 shift, 2 ctrl,
  // 4 alt) at a point in twips from the top-left of the first row and column, the same
  // measure as ColPos/RowPos.
  void MouseDown(int button, int shift, double x, double y);
  void MouseUp(int button, int shift, double x, double y);
  void RowColChange();
  void SelChange();

protected:
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mouseDoubleClickEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;

private:
  void checkRow(int row) const;
  void checkCol(int col) const;
  void showSelection();
  void noteMouse(const QPoint &pos);
  QPointF contentTwips(const QPoint &viewportPos) const;
  template <class F> void forStyledCells(F &&f);
  FlexGridModel *mModel;
  int mRow = 0, mCol = 0, mRowSel = 0, mColSel = 0;
  int mMouseRow = -1, mMouseCol = -1;
  int mDefaultColWidthPx = 64;
  bool mSyncing = false;
};

} // namespace forms
