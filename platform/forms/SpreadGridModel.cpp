#include "platform/forms/SpreadGridModel.h"

#include "platform/forms/VbColor.h"

namespace forms {

QVariant SpreadGridModel::data(const QModelIndex &index, int role) const {
  if (!index.isValid())
    return {};
  const int r = index.row(), c = index.column();
  switch (role) {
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
  std::vector<QVariant> next(std::size_t(rows) * std::size_t(cols));
  for (int r = 0; r < std::min(rows, mRows); ++r)
    for (int c = 0; c < std::min(cols, mCols); ++c)
      next[std::size_t(r) * cols + c] = std::move(mCells[std::size_t(r) * mCols + c]);
  mCells = std::move(next);
  auto prune = [&](auto &map) {
    for (auto it = map.begin(); it != map.end();) {
      const int r = int(it->first >> 32), c = int(it->first & 0xFFFFFFFF);
      it = (r >= rows || c >= cols) ? map.erase(it) : std::next(it);
    }
  };
  prune(mReadOnly);
  prune(mForeColor);
  while (mCaptions.size() < cols)
    mCaptions << QString();
  mRows = rows;
  mCols = cols;
  endResetModel();
}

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
  if (color < 0)
    mForeColor.erase(key(row, col));
  else
    mForeColor[key(row, col)] = color;
  const QModelIndex i = index(row, col);
  emit dataChanged(i, i, {Qt::ForegroundRole});
}

void SpreadGridModel::setCaption(int col, const QString &caption) {
  while (mCaptions.size() <= col)
    mCaptions << QString();
  mCaptions[col] = caption;
  emit headerDataChanged(Qt::Horizontal, col, col);
}

void SpreadGridModel::setRowHeaderCaption(const QString &caption) {
  mRowHeaderCaption = caption;
}

void SpreadGridModel::refreshAll() {
  if (mRows > 0 && mCols > 0)
    emit dataChanged(index(0, 0), index(mRows - 1, mCols - 1));
}

} // namespace forms
