/*
 * Stores the values as one block, row after row, and keeps flags and colours in maps that hold
 * entries just for cells that have them. Row index mRows is the row for new entries, which has no
 * storage until an edit makes it a data row. Typed edits enter through setData, which stores with
 * setValue and then emits cellEdited; code calls setValue directly and causes only dataChanged.
 * Resizing, deleting rows and switching the entry row reset the model, so a view drops its
 * selection and current cell.
 */
#include "platform/forms/SpreadGridModel.h"

#include "platform/forms/VbColor.h"

#include <algorithm>

namespace forms {

QVariant SpreadGridModel::data(const QModelIndex &index, int role) const {
  if (!index.isValid() || index.row() >= mRows)
    return {}; // the row for new entries is empty
  const int r = index.row(), c = index.column();
  switch (role) {
  case Qt::BackgroundRole: {
    const long color = backColor(r, c);
    return color >= 0 ? QVariant(ToQColor(color)) : QVariant();
  }
  case Qt::DisplayRole:
  case Qt::EditRole:
    return value(r, c);
  case Qt::ForegroundRole: {
    const long color = foreColor(r, c);
    return color >= 0 ? QVariant(ToQColor(color)) : QVariant();
  }
  case Qt::TextAlignmentRole: {
    const QVariant &v = value(r, c);
    const bool numeric = v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Int ||
                         v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Float;
    return QVariant::fromValue((numeric ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
  }
  default:
    return {};
  }
}

bool SpreadGridModel::setData(const QModelIndex &index, const QVariant &value, int role) {
  if (!index.isValid() || role != Qt::EditRole || readOnly(index.row(), index.column()))
    return false;
  if (index.row() >= mRows) {
    // An entry in the row for new entries makes it a data row.
    emit newRowStarted();
    // With 3 data rows the entry is typed at index 3. That row already exists for the view, so the
    // insertion is announced at 4, and index 3 becomes data. The new storage goes at the end of
    // the block, so no existing cell moves.
    const int row = mRows;
    beginInsertRows({}, row + 1, row + 1); // a fresh row for new entries below it
    mCells.resize(std::size_t(mRows + 1) * mCols);
    ++mRows;
    endInsertRows();
    // The value is stored before the two signals, so a handler of either can read it from the new
    // row.
    setValue(row, index.column(), value);
    emit cellEdited(row, index.column());
    emit newRowAdded(row);
    return true;
  }
  setValue(index.row(), index.column(), value);
  emit cellEdited(index.row(), index.column());
  return true;
}

Qt::ItemFlags SpreadGridModel::flags(const QModelIndex &index) const {
  if (!index.isValid())
    return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (!gridReadOnly && !readOnly(index.row(), index.column()))
    f |= Qt::ItemIsEditable;
  return f;
}

QVariant SpreadGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole)
    return {};
  if (orientation == Qt::Horizontal)
    return caption(section);
  return QString(); // the row-header column holds no data
}

void SpreadGridModel::resize(int rows, int cols) {
  beginResetModel();
  // A cell's place depends on the column count, so a plain resize of the block would mix up the
  // rows: going from 2 to 3 columns, cell (1, 0) moves from position 2 to 3.
  std::vector<QVariant> next(std::size_t(rows) * std::size_t(cols));
  for (int r = 0; r < std::min(rows, mRows); ++r)
    for (int c = 0; c < std::min(cols, mCols); ++c)
      next[std::size_t(r) * cols + c] = std::move(mCells[std::size_t(r) * mCols + c]);
  mCells = std::move(next);
  // Entries outside the new size are dropped; kept, they would mark fresh cells if the grid grew
  // again. A key holds the row in its upper 32 bits and the column in its lower 32.
  auto prune = [&](auto &map) {
    for (auto it = map.begin(); it != map.end();) {
      const int r = int(it->first >> 32), c = int(it->first & 0xFFFFFFFF);
      it = (r >= rows || c >= cols) ? map.erase(it) : std::next(it);
    }
  };
  prune(mReadOnly);
  prune(mForeColor);
  prune(mBackColor);
  // Captions are never cut, so a column removed and added again has its old caption.
  while (mCaptions.size() < cols)
    mCaptions << QString();
  mRows = rows;
  mCols = cols;
  endResetModel();
}

// The caller must pass a data cell, as the position is not checked.
void SpreadGridModel::setValue(int row, int col, const QVariant &v) {
  mCells[std::size_t(row) * mCols + col] = v;
  const QModelIndex i = index(row, col);
  emit dataChanged(i, i);
}

bool SpreadGridModel::readOnly(int row, int col) const {
  auto it = mReadOnly.find(key(row, col));
  return it != mReadOnly.end() && it->second;
}

void SpreadGridModel::setReadOnly(int row, int col, bool on) {
  if (on)
    mReadOnly[key(row, col)] = true;
  else
    mReadOnly.erase(key(row, col));
}

long SpreadGridModel::foreColor(int row, int col) const {
  auto it = mForeColor.find(key(row, col));
  return it == mForeColor.end() ? -1 : it->second;
}

void SpreadGridModel::setForeColor(int row, int col, long color) {
  // A negative colour means no colour of its own, which foreColor() reports as -1 and data()
  // leaves to the view's default.
  if (color < 0)
    mForeColor.erase(key(row, col));
  else
    mForeColor[key(row, col)] = color;
  const QModelIndex i = index(row, col);
  emit dataChanged(i, i, {Qt::ForegroundRole});
}

long SpreadGridModel::backColor(int row, int col) const {
  auto it = mBackColor.find(key(row, col));
  return it == mBackColor.end() ? -1 : it->second;
}

void SpreadGridModel::setBackColor(int row, int col, long color) {
  if (color < 0)
    mBackColor.erase(key(row, col));
  else
    mBackColor[key(row, col)] = color;
  const QModelIndex i = index(row, col);
  emit dataChanged(i, i, {Qt::BackgroundRole});
}

void SpreadGridModel::setAllowAddNew(bool on) {
  // Setting the same state again must not reset the model, which would cost the view its
  // selection.
  if (on == mAllowAddNew)
    return;
  beginResetModel();
  mAllowAddNew = on;
  endResetModel();
}

// Rows may come in any order, repeated or out of range; those out of range are ignored.
void SpreadGridModel::removeDataRows(std::vector<int> rows) {
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  if (rows.empty())
    return;
  beginResetModel();
  std::vector<bool> gone(std::size_t(mRows), false);
  for (int r : rows)
    if (r >= 0 && r < mRows)
      gone[std::size_t(r)] = true;
  // Maps old row numbers to new ones, with -1 for deleted rows: deleting row 1 of 4 gives 0, -1,
  // 1, 2.
  std::vector<int> newRowOf(std::size_t(mRows), -1);
  std::vector<QVariant> kept;
  kept.reserve(mCells.size());
  int next = 0;
  for (int r = 0; r < mRows; ++r) {
    if (gone[std::size_t(r)])
      continue;
    newRowOf[std::size_t(r)] = next++;
    for (int c = 0; c < mCols; ++c)
      kept.push_back(std::move(mCells[std::size_t(r) * mCols + c]));
  }
  // Cell flags and colours travel with their rows.
  auto remap = [&](auto &map) {
    // A second map is filled because a shifted key can equal one not yet moved.
    std::remove_reference_t<decltype(map)> moved;
    for (const auto &[k, v] : map) {
      const int r = int(k >> 32), c = int(k & 0xFFFFFFFF);
      if (r < mRows && newRowOf[std::size_t(r)] >= 0)
        moved[key(newRowOf[std::size_t(r)], c)] = v;
    }
    map = std::move(moved);
  };
  remap(mReadOnly);
  remap(mForeColor);
  remap(mBackColor);
  mCells = std::move(kept);
  // The count changes only now, since the loops and remap still work with the old rows.
  mRows = next;
  endResetModel();
}

void SpreadGridModel::setCaption(int col, const QString &caption) {
  // A caption may be set before its column exists; the gap is filled with empty ones.
  while (mCaptions.size() <= col)
    mCaptions << QString();
  mCaptions[col] = caption;
  emit headerDataChanged(Qt::Horizontal, col, col);
}

void SpreadGridModel::setRowHeaderCaption(const QString &caption) {
  mRowHeaderCaption = caption;
}

void SpreadGridModel::refreshAll() {
  // An empty grid has no first or last cell to name.
  if (mRows > 0 && mCols > 0)
    emit dataChanged(index(0, 0), index(mRows - 1, mCols - 1));
}

} // namespace forms
