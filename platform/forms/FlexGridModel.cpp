/*
 * Stores the grid's text in one vector, row after row, with alignments per column and a hash map
 * holding only the styles that differ from the default. The view reads all of it through data,
 * which combines these stores with the fixed row and column counts. Methods that add, remove or
 * move rows must keep the vector and the map's keys in step, since a key contains the row number.
 * Row and column arguments are not checked, so callers must pass valid ones.
 */
#include "platform/forms/FlexGridModel.h"

#include "platform/forms/VbColor.h"

#include <QFont>
#include <QGuiApplication>
#include <QLocale>
#include <QPalette>

namespace forms {

namespace {
// Uses the C locale, so "1.5" is a number under any user settings. Empty text is not.
bool looksNumeric(const QString &text) {
  bool ok = false;
  QLocale::c().toDouble(text.trimmed(), &ok);
  return ok;
}

Qt::Alignment qtAlignment(int code, bool numeric) {
  switch (code) {
  case 0:
    return Qt::AlignLeft | Qt::AlignTop;
  case 1:
    return Qt::AlignLeft | Qt::AlignVCenter;
  case 2:
    return Qt::AlignLeft | Qt::AlignBottom;
  case 3:
    return Qt::AlignHCenter | Qt::AlignTop;
  case 4:
    return Qt::AlignHCenter | Qt::AlignVCenter;
  case 5:
    return Qt::AlignHCenter | Qt::AlignBottom;
  case 6:
    return Qt::AlignRight | Qt::AlignTop;
  case 7:
    return Qt::AlignRight | Qt::AlignVCenter;
  case 8:
    return Qt::AlignRight | Qt::AlignBottom;
  default: // general: numbers to the right, text to the left
    return (numeric ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
  }
}
} // namespace

FlexGridModel::FlexGridModel(QObject *parent) : QAbstractTableModel(parent) {}

QVariant FlexGridModel::data(const QModelIndex &index, int role) const {
  if (!index.isValid())
    return {};
  const int r = index.row(), c = index.column();
  switch (role) {
  case Qt::DisplayRole:
  case Qt::EditRole:
    return text(r, c);
  case Qt::TextAlignmentRole: {
    const bool fixed = r < mFixedRows || c < mFixedCols;
    // Fixed cells are left-aligned and vertically centred whatever the column's alignment.
    const int code = fixed ? 1 : mAlign[std::size_t(c)];
    // The text is parsed only for code 9, the one code whose result depends on it.
    return QVariant::fromValue(qtAlignment(code, code == 9 && looksNumeric(text(r, c))));
  }
  case Qt::FontRole: {
    auto it = mStyles.find(key(r, c));
    // An empty QVariant leaves the view's own font in place; the colour roles below work the same
    // way.
    if (it == mStyles.end() || !it->second.bold)
      return {};
    QFont font;
    // Only bold is set; the delegate takes the other attributes from the view's font.
    font.setBold(true);
    return font;
  }
  case Qt::ForegroundRole: {
    auto it = mStyles.find(key(r, c));
    if (it != mStyles.end() && it->second.foreColor >= 0)
      return ToQColor(it->second.foreColor);
    return {};
  }
  case Qt::BackgroundRole: {
    auto it = mStyles.find(key(r, c));
    // A colour set on the cell wins over the shading of fixed cells.
    if (it != mStyles.end() && it->second.backColor >= 0)
      return ToQColor(it->second.backColor);
    if (r < mFixedRows || c < mFixedCols)
      return QGuiApplication::palette().color(QPalette::Button);
    return {};
  }
  default:
    return {};
  }
}

bool FlexGridModel::setData(const QModelIndex &index, const QVariant &value, int role) {
  if (!index.isValid() || role != Qt::EditRole)
    return false;
  setText(index.row(), index.column(), value.toString());
  return true;
}

Qt::ItemFlags FlexGridModel::flags(const QModelIndex &index) const {
  if (!index.isValid())
    return Qt::NoItemFlags;
  // Without the editable flag the view opens no editor on a cell.
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

// Keeps the texts, styles and alignments that still fit. The old mCols is needed to find the old
// cells, so the members are updated last.
void FlexGridModel::resize(int rows, int cols) {
  if (rows == mRows && cols == mCols)
    return;
  beginResetModel();
  if (cols != mCols) {
    // A new column count changes where every row after the first starts, so the texts move to a
    // new vector. Going from 2 to 3 columns, cell (1, 0) moves from position 2 to 3.
    std::vector<QString> next(std::size_t(rows) * cols);
    const int keepRows = std::min(rows, mRows), keepCols = std::min(cols, mCols);
    for (int r = 0; r < keepRows; ++r)
      for (int c = 0; c < keepCols; ++c)
        next[std::size_t(r) * cols + c] = std::move(mCells[std::size_t(r) * mCols + c]);
    mCells = std::move(next);
  } else {
    // With the same column count the rows stay in place, and only the end is cut or extended.
    mCells.resize(std::size_t(rows) * cols);
  }
  // New columns start with general alignment.
  mAlign.resize(std::size_t(cols), 9);
  // Styles outside the new size are dropped; otherwise they would reappear if the grid grew again.
  for (auto it = mStyles.begin(); it != mStyles.end();) {
    const int r = int(it->first >> 32), c = int(it->first & 0xFFFFFFFF);
    it = (r >= rows || c >= cols) ? mStyles.erase(it) : std::next(it);
  }
  mRows = rows;
  mCols = cols;
  mFixedRows = std::min(mFixedRows, rows);
  mFixedCols = std::min(mFixedCols, cols);
  endResetModel();
}

// Unchanged text sends no signal.
void FlexGridModel::setText(int row, int col, const QString &value) {
  QString &cell = mCells[std::size_t(row) * mCols + col];
  if (cell == value)
    return;
  cell = value;
  if (!mNotify)
    return;
  const QModelIndex i = index(row, col);
  // Alignment is included because under code 9 it depends on the text.
  emit dataChanged(i, i, {Qt::DisplayRole, Qt::EditRole, Qt::TextAlignmentRole});
}

void FlexGridModel::setFixed(int rows, int cols) {
  mFixedRows = rows;
  mFixedCols = cols;
  // Shading and alignment of cells depend on these counts, so all of them are repainted.
  refreshAll();
}

void FlexGridModel::setAlignment(int col, int value) {
  mAlign[std::size_t(col)] = value;
  if (mRows > 0)
    emit dataChanged(index(0, col), index(mRows - 1, col), {Qt::TextAlignmentRole});
}

FlexGridModel::CellStyle FlexGridModel::style(int row, int col) const {
  auto it = mStyles.find(key(row, col));
  return it == mStyles.end() ? CellStyle{} : it->second;
}

void FlexGridModel::setStyle(int row, int col, const CellStyle &style) {
  // A default style is removed rather than stored, which keeps the map sparse.
  if (style == CellStyle{})
    mStyles.erase(key(row, col));
  else
    mStyles[key(row, col)] = style;
  const QModelIndex i = index(row, col);
  emit dataChanged(i, i, {Qt::FontRole, Qt::ForegroundRole, Qt::BackgroundRole});
}

// Alignments, fixed counts and size are kept.
void FlexGridModel::clearAll() {
  beginResetModel();
  for (QString &cell : mCells)
    cell.clear();
  mStyles.clear();
  endResetModel();
}

void FlexGridModel::insertRowAt(int row, const QStringList &cells) {
  beginInsertRows({}, row, row);
  std::vector<QString> fresh(static_cast<std::size_t>(mCols));
  // Stops at the shorter of the two: with 3 columns, the cells "a", "b" leave the third empty.
  for (int c = 0; c < mCols && c < cells.size(); ++c)
    fresh[std::size_t(c)] = cells[c];
  mCells.insert(mCells.begin() + std::ptrdiff_t(row) * mCols, fresh.begin(), fresh.end());
  // The keys are rebuilt in a second map, as shifting them in place could overwrite a style not
  // yet moved. Inserting at row 2 turns row 2 into 3 and leaves row 1 alone.
  std::unordered_map<quint64, CellStyle> moved;
  for (const auto &[k, s] : mStyles) {
    const int r = int(k >> 32), c = int(k & 0xFFFFFFFF);
    moved[key(r >= row ? r + 1 : r, c)] = s;
  }
  mStyles = std::move(moved);
  // The count must be right before endInsertRows, when views read it again.
  ++mRows;
  endInsertRows();
}

void FlexGridModel::removeRowAt(int row) {
  beginRemoveRows({}, row, row);
  mCells.erase(mCells.begin() + std::ptrdiff_t(row) * mCols,
               mCells.begin() + std::ptrdiff_t(row + 1) * mCols);
  std::unordered_map<quint64, CellStyle> moved;
  for (const auto &[k, s] : mStyles) {
    const int r = int(k >> 32), c = int(k & 0xFFFFFFFF);
    // The removed row's styles go with it, and those below move up by one.
    if (r != row)
      moved[key(r > row ? r - 1 : r, c)] = s;
  }
  mStyles = std::move(moved);
  --mRows;
  // Keeps the fixed count from exceeding the remaining rows.
  mFixedRows = std::min(mFixedRows, mRows);
  endRemoveRows();
}

// order must name each row of the block exactly once, because the texts are moved out, not copied.
void FlexGridModel::permuteRows(int first, const std::vector<int> &order) {
  const std::size_t n = order.size();
  // A temporary block is needed: writing straight into mCells would overwrite rows not yet read.
  std::vector<QString> block(n * mCols);
  for (std::size_t i = 0; i < n; ++i)
    for (int c = 0; c < mCols; ++c)
      block[i * mCols + c] = std::move(mCells[std::size_t(order[i]) * mCols + c]);
  for (std::size_t i = 0; i < n; ++i)
    for (int c = 0; c < mCols; ++c)
      mCells[(first + i) * mCols + c] = std::move(block[i * mCols + c]);
  // Styles travel with their rows.
  std::vector<int> newRowOf(n);
  // Inverts order, from old row to new. With first = 1 and order 2, 1, 3, old row 1 goes to row 2
  // and old row 2 to row 1.
  for (std::size_t i = 0; i < n; ++i)
    newRowOf[std::size_t(order[i] - first)] = first + int(i);
  std::unordered_map<quint64, CellStyle> moved;
  for (const auto &[k, s] : mStyles) {
    const int r = int(k >> 32), c = int(k & 0xFFFFFFFF);
    const bool inside = r >= first && r < first + int(n);
    moved[key(inside ? newRowOf[std::size_t(r - first)] : r, c)] = s;
  }
  mStyles = std::move(moved);
  if (n > 0)
    emit dataChanged(index(first, 0), index(first + int(n) - 1, mCols - 1));
}

// setText is the method that consults this flag. Setting the same value again does nothing, so it
// causes no extra repaint.
void FlexGridModel::setNotify(bool on) {
  if (on == mNotify)
    return;
  mNotify = on;
  if (on)
    refreshAll();
}

void FlexGridModel::refreshAll() {
  // An empty grid has no corner cells to name in the signal.
  if (mRows > 0 && mCols > 0)
    emit dataChanged(index(0, 0), index(mRows - 1, mCols - 1));
}

} // namespace forms
