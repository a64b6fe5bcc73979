#pragma once
// A read-only table model over the cells of a result grid: texts are made when a view asks
// for them, so long grids show at once.
#include <QAbstractTableModel>

#include "risklib/common/modOutputFunctions.h"

class GridCellsModel : public QAbstractTableModel {
public:
  explicit GridCellsModel(modOutputFunctions::GridCells cells, QObject *parent = nullptr);

  int rowCount(const QModelIndex &parent = {}) const override;
  int columnCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
  const modOutputFunctions::GridCells &Cells() const { return mCells; }

private:
  modOutputFunctions::GridCells mCells;
};
