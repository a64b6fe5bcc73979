/*
 * Serves the cells of a grid to Qt views, fetching a text through the cell reader only when a view
 * asks for its display role.
 */
#include "risklib/ui/common/GridCellsModel.h"

#include <utility>

GridCellsModel::GridCellsModel(modOutputFunctions::GridCells cells, QObject *parent)
    : QAbstractTableModel(parent), mCells(std::move(cells)) {}

int GridCellsModel::rowCount(const QModelIndex &parent) const {
  // A valid parent is a cell, and a table's cells have no children.
  return parent.isValid() ? 0 : static_cast<int>(mCells.rows);
}

int GridCellsModel::columnCount(const QModelIndex &parent) const {
  return parent.isValid() ? 0 : static_cast<int>(mCells.columns);
}

QVariant GridCellsModel::data(const QModelIndex &index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid())
    return {};
  return QString::fromStdString(mCells.text(index.row(), index.column()));
}
