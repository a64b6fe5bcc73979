/*
 * Turns the program's grid calls into calls on a model that owns values, flags and colours, while
 * the table view holds sizes, selection and the current cell. Single-cell calls pass checkCell
 * first, because the model indexes its storage without a range check. A value set by code only
 * repaints the cell; an edit typed by the person goes through the model's setData and comes back
 * as CellChanged. Cells count from 0, but column and row objects count from 1, with 0 for the
 * header.
 */
#include "platform/forms/SpreadGrid.h"

#include "platform/forms/Twips.h"
#include "platform/vbrt/RtError.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <algorithm>

namespace forms {

QString SpreadGridColumn::Caption() const {
  if (mK == 0)
    return mGrid.mModel->rowHeaderCaption();
  return mGrid.mModel->caption(mK - 1);
}

void SpreadGridColumn::SetCaption(const QString &caption) {
  if (mK == 0)
    mGrid.mModel->setRowHeaderCaption(caption);
  else
    mGrid.mModel->setCaption(mK - 1, caption);
}

int SpreadGridColumn::Width() const {
  // A hidden row header reports 0, which matches SetWidth(0) hiding it.
  if (mK == 0)
    return mGrid.verticalHeader()->isHidden() ? 0 : int(Twips::FromPixels(mGrid.verticalHeader()->width()));
  return int(Twips::FromPixels(mGrid.columnWidth(mK - 1)));
}

void SpreadGridColumn::SetWidth(int twips) {
  if (mK == 0) {
    mGrid.verticalHeader()->setVisible(twips > 0);
    mGrid.verticalHeader()->setFixedWidth(std::max(0, Twips::ToPixels(twips)));
    return;
  }
  mGrid.setColumnWidth(mK - 1, std::max(0, Twips::ToPixels(twips)));
}

SpreadGrid::SpreadGrid(QWidget *parent) : QTableView(parent), mModel(new SpreadGridModel(this)) {
  setModel(mModel);
  // The style's own minimum would otherwise limit how narrow a column or how low a row can be
  // dragged.
  verticalHeader()->setMinimumSectionSize(1);
  horizontalHeader()->setMinimumSectionSize(1);
  connect(mModel, &SpreadGridModel::cellEdited, this, &SpreadGrid::CellChanged);
  connect(mModel, &SpreadGridModel::newRowStarted, this, &SpreadGrid::NewRowStarted);
  connect(mModel, &SpreadGridModel::newRowAdded, this, &SpreadGrid::NewRowAdded);
  // Presses on the captions and row headers count as presses on the grid.
  horizontalHeader()->viewport()->installEventFilter(this);
  verticalHeader()->viewport()->installEventFilter(this);
  // This has to follow setModel(), which gives the view a new selection model; a connection to an
  // earlier one would never fire for this model. The row reported can equal Rows() when the
  // current cell is in the row for new entries.
  connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex &i) {
    if (i.isValid())
      emit CurrentCellChanged(i.row(), i.column());
  });
}

void SpreadGrid::checkCell(int row, int col) const {
  // The row for new entries has index Rows(), so it is rejected here too: with 5 data rows, row 4
  // is the last one accepted.
  if (row < 0 || row >= Rows() || col < 0 || col >= Cols())
    vbrt::Raise(9);
}

void SpreadGrid::SetRows(int rows) {
  if (rows < 0)
    vbrt::Raise(380, "Invalid property value");
  mModel->resize(rows, Cols());
}

void SpreadGrid::SetCols(int cols) {
  if (cols < 0)
    vbrt::Raise(380, "Invalid property value");
  mModel->resize(Rows(), cols);
}

QVariant SpreadGrid::Value(int row, int col) const {
  checkCell(row, col);
  return mModel->value(row, col);
}

void SpreadGrid::SetValue(int row, int col, const QVariant &value) {
  checkCell(row, col);
  mModel->setValue(row, col, value);
}

bool SpreadGrid::CellReadOnly(int row, int col) const {
  checkCell(row, col);
  return mModel->readOnly(row, col);
}

void SpreadGrid::SetCellReadOnly(int row, int col, bool on) {
  checkCell(row, col);
  mModel->setReadOnly(row, col, on);
}

long SpreadGrid::CellForeColor(int row, int col) const {
  checkCell(row, col);
  return mModel->foreColor(row, col);
}

void SpreadGrid::SetCellForeColor(int row, int col, long color) {
  checkCell(row, col);
  mModel->setForeColor(row, col, color);
}

long SpreadGrid::CellBackColor(int row, int col) const {
  checkCell(row, col);
  return mModel->backColor(row, col);
}

void SpreadGrid::SetCellBackColor(int row, int col, long color) {
  checkCell(row, col);
  mModel->setBackColor(row, col, color);
}

int SpreadGrid::DeleteSelectedRows() {
  std::vector<int> rows;
  // The selection lists cells, so a row with three selected cells turns up three times; each row
  // is kept once, and the row for new entries is left out because it holds no data.
  for (const QModelIndex &i : selectionModel()->selectedIndexes())
    if (i.row() < Rows() && std::find(rows.begin(), rows.end(), i.row()) == rows.end())
      rows.push_back(i.row());
  if (rows.empty())
    return 0;
  bool cancel = false;
  // Handlers connected directly have run by the time emit returns, so their answer can be read
  // from the local variable at once. The row numbers were gathered before the signal, so a handler
  // must not add or remove rows itself.
  emit RowsDeleting(int(rows.size()), &cancel);
  if (cancel)
    return 0;
  mModel->removeDataRows(rows);
  return int(rows.size());
}

bool SpreadGrid::FirstSelectedRange(int &row1, int &col1, int &row2, int &col2) const {
  const QItemSelection selection = selectionModel()->selection();
  for (const QItemSelectionRange &range : selection) {
    // The range is cut to the data rows. With 5 data rows, a selection of rows 3 to 5 gives 3 to
    // 4, while one of row 5 alone ends above its own top and is skipped.
    const int bottom = std::min(range.bottom(), Rows() - 1);
    if (range.top() > bottom)
      continue; // only the row for new entries
    row1 = range.top();
    col1 = range.left();
    row2 = bottom;
    col2 = range.right();
    return true;
  }
  return false;
}

int SpreadGrid::HitTest(const QPoint &point, int &row, int &col) const {
  // Both outputs start at -1, so a header hit leaves the other coordinate at -1 and a miss leaves
  // no old value behind.
  row = col = -1;
  // The point comes in grid coordinates, but indexAt() counts from the viewport's corner, which
  // lies below and to the right of the headers.
  const QPoint inViewport = viewport()->mapFrom(this, point);
  if (viewport()->rect().contains(inViewport)) {
    const QModelIndex at = indexAt(inViewport);
    if (!at.isValid())
      return 0;
    row = at.row();
    col = at.column();
    return 3;
  }
  const QHeaderView *top = horizontalHeader();
  if (top->isVisible() && top->geometry().contains(point)) {
    // The header wants a point relative to itself and allows for scrolling on its own; it gives -1
    // past the last column, which counts as nothing hit.
    col = top->logicalIndexAt(point - top->geometry().topLeft());
    return col >= 0 ? 1 : 0;
  }
  const QHeaderView *left = verticalHeader();
  if (left->isVisible() && left->geometry().contains(point)) {
    row = left->logicalIndexAt(point - left->geometry().topLeft());
    return row >= 0 ? 2 : 0;
  }
  return 0;
}

// MouseDown goes out before the view handles the press, so a directly connected handler still sees
// the old selection; MouseUp goes out after the view has handled the release.
void SpreadGrid::mousePressEvent(QMouseEvent *event) {
  emit MouseDown(int(event->button()), mapFrom(viewport(), event->position().toPoint()));
  QTableView::mousePressEvent(event);
}

void SpreadGrid::mouseReleaseEvent(QMouseEvent *event) {
  QTableView::mouseReleaseEvent(event);
  emit MouseUp(int(event->button()), mapFrom(viewport(), event->position().toPoint()));
}

bool SpreadGrid::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease) {
    auto *header = qobject_cast<QWidget *>(watched);
    auto *mouse = static_cast<QMouseEvent *>(event);
    if (header != nullptr) {
      const QPoint at = mapFrom(header, mouse->position().toPoint());
      if (event->type() == QEvent::MouseButtonPress)
        emit MouseDown(int(mouse->button()), at);
      else
        emit MouseUp(int(mouse->button()), at);
    }
  }
  return QTableView::eventFilter(watched, event);
}

void SpreadGrid::SetReadOnly(bool on) {
  mModel->gridReadOnly = on;
  mModel->refreshAll();
}

SpreadGridColumn SpreadGrid::ColumnAt(int k) {
  // Cols() itself is valid here, since object k stands for data column k-1.
  if (k < 0 || k > Cols())
    vbrt::Raise(9);
  return SpreadGridColumn(*this, k);
}

int SpreadGrid::RowHeight(int k) const {
  if (k < 0 || k > Rows())
    vbrt::Raise(9);
  const int px = k == 0 ? horizontalHeader()->height() : rowHeight(k - 1);
  return int(Twips::FromPixels(px));
}

void SpreadGrid::SetRowHeight(int k, int twips) {
  if (k < 0 || k > Rows())
    vbrt::Raise(9);
  // Heights stop at one pixel, so a height of 0 does not make a row vanish.
  if (k == 0)
    horizontalHeader()->setFixedHeight(std::max(1, Twips::ToPixels(twips)));
  else
    setRowHeight(k - 1, std::max(1, Twips::ToPixels(twips)));
}

int SpreadGrid::Row() const {
  // No current cell also gives 0, so the result alone does not tell it from the first row.
  return currentIndex().isValid() ? currentIndex().row() : 0;
}

int SpreadGrid::Col() const {
  return currentIndex().isValid() ? currentIndex().column() : 0;
}

void SpreadGrid::SetCurrentCell(int row, int col) {
  checkCell(row, col);
  setCurrentIndex(mModel->index(row, col));
}

std::vector<std::vector<QVariant>> SpreadGrid::Array() const {
  std::vector<std::vector<QVariant>> out(static_cast<std::size_t>(Rows()),
                                         std::vector<QVariant>(static_cast<std::size_t>(Cols())));
  for (int r = 0; r < Rows(); ++r)
    for (int c = 0; c < Cols(); ++c)
      out[std::size_t(r)][std::size_t(c)] = mModel->value(r, c);
  return out;
}

QString SpreadGrid::ExportRange(int row1, int col1, int row2, int col2, const QString &cellSep,
                                const QString &rowSep) const {
  checkCell(row1, col1);
  checkCell(row2, col2);
  QString out;
  // The corners may come in either order. Cells a, b over c, d with "," and ";" give "a,b;c,d;",
  // with a row separator after the last row as well.
  for (int r = std::min(row1, row2); r <= std::max(row1, row2); ++r) {
    for (int c = std::min(col1, col2); c <= std::max(col1, col2); ++c) {
      if (c > std::min(col1, col2))
        out += cellSep;
      out += mModel->value(r, c).toString();
    }
    out += rowSep;
  }
  return out;
}

void SpreadGrid::Refresh() {
  mModel->refreshAll();
  viewport()->update();
}

} // namespace forms
