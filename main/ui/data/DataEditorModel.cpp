#include "main/ui/data/DataEditorModel.h"

#include <QBrush>
#include <QColor>

DataEditorModel::DataEditorModel(dataeditor::DataEditorCells &cells, QObject *parent)
    : QAbstractTableModel(parent), mCells(cells) {}

int DataEditorModel::rowCount(const QModelIndex &parent) const {
  return parent.isValid() ? 0 : static_cast<int>(mCells.DataRowCount()) + (mAllowAddNew ? 1 : 0);
}

int DataEditorModel::columnCount(const QModelIndex &parent) const {
  return parent.isValid() ? 0 : static_cast<int>(mCells.DataColCount());
}

QVariant DataEditorModel::data(const QModelIndex &index, int role) const {
  if (!index.isValid() || index.row() >= mCells.DataRowCount())
    return {};
  const long row = index.row() + 1, col = index.column() + 1;
  switch (role) {
  case Qt::DisplayRole:
  case Qt::EditRole: {
    const std::string_view text = mCells.Value(index.row(), index.column());
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  }
  case Qt::BackgroundRole:
    switch (mCells.Background(row, col)) {
    case dataeditor::CellBackground::Red:
      return QBrush(QColor(255, 0, 0));
    case dataeditor::CellBackground::White:
      return QBrush(QColor(255, 255, 255));
    case dataeditor::CellBackground::Normal:
      return {};
    }
    return {};
  case Qt::ToolTipRole:
    return mNote ? QString::fromStdString(mNote(row, col)) : QVariant();
  default:
    return {};
  }
}

bool DataEditorModel::setData(const QModelIndex &index, const QVariant &value, int role) {
  if (!index.isValid() || role != Qt::EditRole)
    return false;
  const std::string text = value.toString().toStdString();
  long row = index.row();
  if (row >= mCells.DataRowCount()) {
    if (text.empty())
      return false;
    // An entry in the row for new entries makes it a data row, with a fresh entry row below.
    emit NewRowStarted();
    beginInsertRows({}, static_cast<int>(mCells.DataRowCount()) + 1, static_cast<int>(mCells.DataRowCount()) + 1);
    mCells.SetDataRowCount(mCells.DataRowCount() + 1);
    endInsertRows();
    row = mCells.DataRowCount() - 1;
  }
  mCells.SetValue(row, index.column(), text);
  emit dataChanged(index, index);
  emit CellEdited(row + 1, index.column() + 1);
  return true;
}

Qt::ItemFlags DataEditorModel::flags(const QModelIndex &index) const {
  if (!index.isValid())
    return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

QVariant DataEditorModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole)
    return {};
  if (orientation == Qt::Horizontal)
    return section >= 0 && section < static_cast<int>(mCaptions.size())
               ? QString::fromStdString(mCaptions[static_cast<std::size_t>(section)])
               : QVariant();
  return section >= mCells.DataRowCount() ? QStringLiteral("*") : QVariant(section + 1);
}

void DataEditorModel::SetAllowAddNew(bool on) {
  if (on == mAllowAddNew)
    return;
  beginResetModel();
  mAllowAddNew = on;
  endResetModel();
}

void DataEditorModel::CellsChanged() {
  beginResetModel();
  endResetModel();
}

void DataEditorModel::CellsRepainted() {
  if (rowCount() > 0 && columnCount() > 0)
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}
