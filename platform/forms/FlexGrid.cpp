/*
 * Presents a QTableView as a grid with a current cell, a selection block and sizes in twips, while
 * the cell contents live in the FlexGridModel it owns. The block runs between (mRow, mCol) and
 * (mRowSel, mColSel), in either order, so code that walks it takes the minimum and maximum first.
 * Setters change these fields and then call showSelection to copy them to the view; the two
 * handlers connected in the constructor copy user moves back. mSyncing keeps the two directions
 * from feeding each other. Row and column arguments are checked here because the model indexes its
 * storage without checking.
 */
#include "platform/forms/FlexGrid.h"

#include "platform/forms/PictureBox.h"
#include "platform/forms/Twips.h"
#include "platform/vbrt/RtError.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLocale>
#include <QMouseEvent>
#include <algorithm>
#include <numeric>
#include <optional>

namespace forms {

namespace {
// Parses in the C locale, so a dot is the decimal separator whatever the user's settings. Blanks
// around the number are ignored; empty text is not a number.
std::optional<double> numberOf(const QString &text) {
  bool ok = false;
  const double v = QLocale::c().toDouble(text.trimmed(), &ok);
  if (!ok)
    return std::nullopt;
  return v;
}

// A cell prepared for sorting: its text and, when it is one, its number.
struct SortKey {
  QString text;
  std::optional<double> number;
};

// <0, 0, >0 as a three-way comparison of two cells under a sort order.
int compareKeys(const SortKey &a, const SortKey &b, int order) {
  // Direction is ignored here: an ascending order and its descending partner share a case, and
  // SetSort turns the result round.
  switch (order) {
  case flexSortNumericAscending:
  case flexSortNumericDescending: {
    // Text that is not a number counts as 0 in a numeric sort, so "abc" ties with "0".
    const double x = a.number.value_or(0), y = b.number.value_or(0);
    return x < y ? -1 : (x > y ? 1 : 0);
  }
  case flexSortStringAscending:
  case flexSortStringDescending:
    return a.text.compare(b.text, Qt::CaseSensitive);
  case flexSortStringNoCaseAscending:
  case flexSortStringNoCaseDescending:
    return a.text.compare(b.text, Qt::CaseInsensitive);
  default:
    // Two numbers compare by value, so "9" comes before "10"; as text "10" would come first.
    if (a.number && b.number)
      return *a.number < *b.number ? -1 : (*a.number > *b.number ? 1 : 0);
    return a.text.compare(b.text, Qt::CaseInsensitive);
  }
}
} // namespace

FlexGrid::FlexGrid(QWidget *parent) : QTableView(parent), mModel(new FlexGridModel(this)) {
  setModel(mModel);
  horizontalHeader()->hide();
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  // Lets a section shrink to one pixel, the smallest width and height that SetColWidth and
  // SetRowHeight ask for; the style's own minimum would be larger.
  verticalHeader()->setMinimumSectionSize(1);
  horizontalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setDefaultSectionSize(Twips::ToPixels(240));
  // Remembered for columns added later and for negative widths in SetColWidth.
  mDefaultColWidthPx = horizontalHeader()->defaultSectionSize();
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  // Without tracking, move events arrive only while a button is held, and the cell under the mouse
  // would go stale between clicks.
  setMouseTracking(true);
  setWordWrap(false);
  // A new grid has two rows and two columns, one of each fixed.
  mModel->resize(2, 2);
  mModel->setFixed(1, 1);
  // Starts on the first cell that is not fixed.
  mRow = mRowSel = 1;
  mCol = mColSel = 1;
  // The selection model exists only once setModel has run, so both connections have to come after
  // it.
  connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex &current) {
    if (mSyncing || !current.isValid())
      return;
    // The person moved the current cell.
    mRow = current.row();
    mCol = current.column();
    emit RowColChange();
  });
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
    if (mSyncing)
      return;
    const QModelIndexList chosen = selectionModel()->selectedIndexes();
    if (chosen.isEmpty())
      return;
    // Finds the bounding rectangle of the selected cells.
    int r1 = chosen.front().row(), r2 = r1, c1 = chosen.front().column(), c2 = c1;
    for (const QModelIndex &i : chosen) {
      r1 = std::min(r1, i.row());
      r2 = std::max(r2, i.row());
      c1 = std::min(c1, i.column());
      c2 = std::max(c2, i.column());
    }
    // The selection end is the edge opposite the current cell. With rows 2 to 5 selected, mRow 2
    // gives mRowSel 5, and mRow 5 gives mRowSel 2.
    mRowSel = mRow == r1 ? r2 : r1;
    mColSel = mCol == c1 ? c2 : c1;
    emit SelChange();
  });
  showSelection();
}

// Valid rows are 0 to Rows() - 1, fixed rows included, so an empty grid rejects every index.
void FlexGrid::checkRow(int row) const {
  if (row < 0 || row >= Rows())
    vbrt::Raise(30009, "Invalid Row value");
}

void FlexGrid::checkCol(int col) const {
  if (col < 0 || col >= Cols())
    vbrt::Raise(30010, "Invalid Col value");
}

void FlexGrid::SetRows(int rows) {
  if (rows < 0)
    vbrt::Raise(30009, "Invalid Row value");
  mModel->resize(rows, Cols());
  // Pulls the current row and the selection end back inside a smaller grid: going from 10 rows to
  // 4 turns row 9 into 3. With no rows left both become 0.
  mRow = std::min(mRow, std::max(0, rows - 1));
  mRowSel = std::min(mRowSel, std::max(0, rows - 1));
  // Resizing resets the model, which drops the view's selection, so it has to be put back from the
  // fields.
  showSelection();
}

void FlexGrid::SetCols(int cols) {
  if (cols < 0)
    vbrt::Raise(30010, "Invalid Col value");
  // Read before the resize, so that the loop below gives the default width to the added columns
  // only.
  const int before = Cols();
  mModel->resize(Rows(), cols);
  for (int c = before; c < cols; ++c)
    setColumnWidth(c, mDefaultColWidthPx);
  mCol = std::min(mCol, std::max(0, cols - 1));
  mColSel = std::min(mColSel, std::max(0, cols - 1));
  showSelection();
}

void FlexGrid::SetFixedRows(int rows) {
  // With 2 rows, 1 fixed row is accepted and 2 raises the error. The upper limit applies only when
  // the grid has rows.
  if (rows < 0 || (rows >= Rows() && Rows() > 0 && rows != 0))
    vbrt::Raise(30009, "Invalid Row value");
  mModel->setFixed(rows, FixedCols());
}

void FlexGrid::SetFixedCols(int cols) {
  if (cols < 0 || (cols >= Cols() && Cols() > 0 && cols != 0))
    vbrt::Raise(30010, "Invalid Col value");
  mModel->setFixed(FixedRows(), cols);
}

QString FlexGrid::TextMatrix(int row, int col) const {
  checkRow(row);
  checkCol(col);
  return mModel->text(row, col);
}

void FlexGrid::SetTextMatrix(int row, int col, const QString &text) {
  checkRow(row);
  checkCol(col);
  mModel->setText(row, col, text);
}

// With FillStyle 1 the text goes into every cell of the selection block; otherwise only the
// current cell is written, through the checked SetTextMatrix.
void FlexGrid::SetText(const QString &text) {
  if (FillStyle == 1) {
    for (int r = std::min(mRow, mRowSel); r <= std::max(mRow, mRowSel); ++r)
      for (int c = std::min(mCol, mColSel); c <= std::max(mCol, mColSel); ++c)
        mModel->setText(r, c, text);
    return;
  }
  SetTextMatrix(mRow, mCol, text);
}

// Copies the fields to the view; they must already be within the grid. An empty grid has no cell
// to show.
void FlexGrid::showSelection() {
  if (Rows() == 0 || Cols() == 0)
    return;
  // The selection model signals synchronously. The flag makes the constructor's handlers ignore
  // these changes; otherwise they would overwrite the fields and report a user move.
  mSyncing = true;
  const QModelIndex current = mModel->index(mRow, mCol);
  // NoUpdate moves only the current cell; the block is selected in one step below.
  selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
  const QItemSelection block(mModel->index(std::min(mRow, mRowSel), std::min(mCol, mColSel)),
                             mModel->index(std::max(mRow, mRowSel), std::max(mCol, mColSel)));
  selectionModel()->select(block, QItemSelectionModel::ClearAndSelect);
  mSyncing = false;
}

// Both selection ends collapse onto the current cell even when the row stays the same, but
// RowColChange is sent only for a real change.
void FlexGrid::SetRow(int row) {
  checkRow(row);
  const bool changed = row != mRow;
  mRow = mRowSel = row;
  mColSel = mCol;
  showSelection();
  if (changed)
    emit RowColChange();
}

void FlexGrid::SetCol(int col) {
  checkCol(col);
  const bool changed = col != mCol;
  mCol = mColSel = col;
  mRowSel = mRow;
  showSelection();
  if (changed)
    emit RowColChange();
}

// The current cell stays where it is as the other corner of the block. SelChange is sent even if
// the value is the same.
void FlexGrid::SetRowSel(int row) {
  checkRow(row);
  mRowSel = row;
  showSelection();
  emit SelChange();
}

void FlexGrid::SetColSel(int col) {
  checkCol(col);
  mColSel = col;
  showSelection();
  emit SelChange();
}

int FlexGrid::ColWidth(int col) const {
  checkCol(col);
  return isColumnHidden(col) ? 0 : int(Twips::FromPixels(columnWidth(col)));
}

// Zero hides the column, and any other value shows it again. Negative values restore the default
// width, and a positive width too small for a whole pixel still gets one.
void FlexGrid::SetColWidth(int col, int twips) {
  checkCol(col);
  if (twips == 0) {
    setColumnHidden(col, true);
    return;
  }
  setColumnHidden(col, false);
  setColumnWidth(col, twips < 0 ? mDefaultColWidthPx : std::max(1, Twips::ToPixels(twips)));
}

int FlexGrid::RowHeight(int row) const {
  checkRow(row);
  return isRowHidden(row) ? 0 : int(Twips::FromPixels(rowHeight(row)));
}

void FlexGrid::SetRowHeight(int row, int twips) {
  checkRow(row);
  if (twips == 0) {
    setRowHidden(row, true);
    return;
  }
  setRowHidden(row, false);
  setRowHeight(row, twips < 0 ? verticalHeader()->defaultSectionSize() : std::max(1, Twips::ToPixels(twips)));
}

// Adds up pixels and converts once at the end, so rounding does not build up over the columns.
// With widths of 64, hidden and 40 pixels, column 2 starts at 64 pixels.
int FlexGrid::ColPos(int col) const {
  checkCol(col);
  int px = 0;
  for (int c = 0; c < col; ++c)
    px += isColumnHidden(c) ? 0 : columnWidth(c);
  return int(Twips::FromPixels(px));
}

int FlexGrid::RowPos(int row) const {
  checkRow(row);
  int px = 0;
  for (int r = 0; r < row; ++r)
    px += isRowHidden(r) ? 0 : rowHeight(r);
  return int(Twips::FromPixels(px));
}

int FlexGrid::ColAlignment(int col) const {
  checkCol(col);
  return mModel->alignment(col);
}

void FlexGrid::SetColAlignment(int col, int alignment) {
  checkCol(col);
  if (alignment < 0 || alignment > 9)
    vbrt::Raise(380, "Invalid property value");
  mModel->setAlignment(col, alignment);
}

// Shared by the style setters: calls f for each cell of the block with FillStyle 1, else for the
// current cell only. The style getters read the current cell in both modes.
template <class F> void FlexGrid::forStyledCells(F &&f) {
  if (FillStyle == 1) {
    for (int r = std::min(mRow, mRowSel); r <= std::max(mRow, mRowSel); ++r)
      for (int c = std::min(mCol, mColSel); c <= std::max(mCol, mColSel); ++c)
        f(r, c);
  } else {
    f(mRow, mCol);
  }
}

bool FlexGrid::CellFontBold() const {
  return mModel->style(mRow, mCol).bold;
}

void FlexGrid::SetCellFontBold(bool bold) {
  forStyledCells([&](int r, int c) {
    // The whole style is read, changed and written back, so the cell keeps its colours.
    auto s = mModel->style(r, c);
    s.bold = bold;
    mModel->setStyle(r, c, s);
  });
}

long FlexGrid::CellForeColor() const {
  return mModel->style(mRow, mCol).foreColor;
}

void FlexGrid::SetCellForeColor(long color) {
  forStyledCells([&](int r, int c) {
    auto s = mModel->style(r, c);
    s.foreColor = color;
    mModel->setStyle(r, c, s);
  });
}

long FlexGrid::CellBackColor() const {
  return mModel->style(mRow, mCol).backColor;
}

void FlexGrid::SetCellBackColor(long color) {
  forStyledCells([&](int r, int c) {
    auto s = mModel->style(r, c);
    s.backColor = color;
    mModel->setStyle(r, c, s);
  });
}

// Builds keys from the selected columns, sorts row numbers by them and lets the model move whole
// rows, including the cells outside those columns.
void FlexGrid::SetSort(int sortOrder) {
  if (sortOrder == flexSortNone)
    return;
  if (sortOrder < 0 || sortOrder > flexSortStringDescending)
    vbrt::Raise(380, "Invalid property value");
  const int r1 = std::min(mRow, mRowSel), r2 = std::max(mRow, mRowSel);
  const int c1 = std::min(mCol, mColSel), c2 = std::max(mCol, mColSel);
  // Relies on the enum's numbering: descending orders are even, ascending ones odd.
  const bool descending = sortOrder % 2 == 0;
  const int n = r2 - r1 + 1, keyCols = c2 - c1 + 1;
  // Each cell is read and parsed once, not once per comparison.
  std::vector<SortKey> keys(std::size_t(n) * keyCols);
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < keyCols; ++c) {
      SortKey &k = keys[std::size_t(r) * keyCols + c];
      k.text = mModel->text(r1 + r, c1 + c);
      k.number = numberOf(k.text);
    }
  // Holds offsets within the block while sorting, so they index keys directly.
  std::vector<int> order(static_cast<std::size_t>(n));
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    for (int c = 0; c < keyCols; ++c) {
      const int cmp =
          compareKeys(keys[std::size_t(a) * keyCols + c], keys[std::size_t(b) * keyCols + c], sortOrder);
      if (cmp != 0)
        return descending ? cmp > 0 : cmp < 0;
    }
    return false;
  });
  // permuteRows expects grid rows, not offsets. With r1 = 1 and the texts 10, 9, 11 sorted
  // ascending as numbers, the offsets 1, 0, 2 become rows 2, 1, 3.
  for (int &row : order)
    row += r1;
  mModel->permuteRows(r1, order);
}

void FlexGrid::Clear() {
  mModel->clearAll();
}

// An index equal to Rows() appends, just as -1 does. Missing cells stay empty and surplus ones are
// dropped.
void FlexGrid::AddItem(const QString &cells, int index) {
  if (index < -1 || index > Rows())
    vbrt::Raise(30009, "Invalid Row value");
  mModel->insertRowAt(index < 0 ? Rows() : index, cells.split(QLatin1Char('\t')));
}

void FlexGrid::RemoveItem(int index) {
  checkRow(index);
  // With 2 rows of which 1 is fixed, removing row 1 raises the error.
  if (Rows() - 1 <= FixedRows() && index >= FixedRows())
    vbrt::Raise(30015, "Cannot remove last non-fixed row");
  mModel->removeRowAt(index);
  // If the bottom row was removed, the current row or selection end may now lie one past the end.
  mRow = std::min(mRow, Rows() - 1);
  mRowSel = std::min(mRowSel, Rows() - 1);
  showSelection();
}

void FlexGrid::SetRedraw(bool on) {
  // With redraw off the grid is being filled: the views hear of it once at the end.
  mModel->setNotify(on);
  setUpdatesEnabled(on);
  if (on)
    viewport()->update();
}

// The corners may come in any order. The last row gets its separator too: a 2 by 2 block gives
// "a\tb\rc\td\r" with the default separators.
QString FlexGrid::ClipText(int row1, int col1, int row2, int col2, const QString &cellSep,
                           const QString &rowSep) const {
  checkRow(row1);
  checkRow(row2);
  checkCol(col1);
  checkCol(col2);
  QString out;
  for (int r = std::min(row1, row2); r <= std::max(row1, row2); ++r) {
    for (int c = std::min(col1, col2); c <= std::max(col1, col2); ++c) {
      if (c > std::min(col1, col2))
        out += cellSep;
      out += mModel->text(r, c);
    }
    out += rowSep;
  }
  return out;
}

// Takes viewport coordinates, as mouse events on the view deliver them.
void FlexGrid::noteMouse(const QPoint &pos) {
  const QModelIndex at = indexAt(pos);
  mMouseRow = at.isValid() ? at.row() : -1;
  mMouseCol = at.isValid() ? at.column() : -1;
}

// Adds the scroll offset before converting: x = 10 in a view scrolled by 100 pixels becomes 110
// pixels.
QPointF FlexGrid::contentTwips(const QPoint &viewportPos) const {
  // Fixed rows and columns scroll with the others here, so content coordinates agree
  // with ColPos/RowPos.
  return QPointF(Twips::FromPixels(viewportPos.x() + horizontalOffset()),
                 Twips::FromPixels(viewportPos.y() + verticalOffset()));
}

// MouseDown goes out before the base class moves the current cell, so a handler sees the new
// MouseRow and MouseCol but still the old Row and Col.
void FlexGrid::mousePressEvent(QMouseEvent *event) {
  noteMouse(event->position().toPoint());
  const QPointF at = contentTwips(event->position().toPoint());
  emit MouseDown(PictureBox::ButtonCode(event->button()), PictureBox::ShiftCode(event->modifiers()), at.x(),
                 at.y());
  QTableView::mousePressEvent(event);
}

void FlexGrid::mouseMoveEvent(QMouseEvent *event) {
  noteMouse(event->position().toPoint());
  QTableView::mouseMoveEvent(event);
}

// The base class finishes the selection first; then MouseUp is sent, and Click last.
void FlexGrid::mouseReleaseEvent(QMouseEvent *event) {
  noteMouse(event->position().toPoint());
  QTableView::mouseReleaseEvent(event);
  const QPointF at = contentTwips(event->position().toPoint());
  emit MouseUp(PictureBox::ButtonCode(event->button()), PictureBox::ShiftCode(event->modifiers()), at.x(),
               at.y());
  emit Click();
}

// Qt delivers the second press of a double click here instead of to mousePressEvent, so it sends
// no MouseDown. The release that follows still sends MouseUp and Click.
void FlexGrid::mouseDoubleClickEvent(QMouseEvent *event) {
  noteMouse(event->position().toPoint());
  emit DblClick();
}

} // namespace forms
