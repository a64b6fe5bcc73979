#pragma once
// The information grid as a table model: the new sample locations, the samples with their
// stored fields, the included blocks of the estimation grid, or the points of a graph (the lags
// of a variogram, the points of a cost curve), one row each and no other (the
// grid is read-only: no row waits for a new entry). Numbers are shown in the program's general
// number form (at most 15 significant digits) and kept as numbers for a workbook; the rows of
// resolved duplicate groups are drawn in blue.
#include "main/data/InformationGridContent.h"

#include <QAbstractTableModel>

#include <memory>

class InformationGridModel : public QAbstractTableModel {
  Q_OBJECT
public:
  explicit InformationGridModel(QObject *parent = nullptr) : QAbstractTableModel(parent) {}

  int rowCount(const QModelIndex &parent = {}) const override;
  int columnCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  // The grid's initial, empty state.
  void ShowNothing();
  void ShowNewSamples(infogrid::NewSampleRows rows);
  void ShowBlocks(std::unique_ptr<infogrid::BlockRows> rows);
  void ShowSamples(std::unique_ptr<infogrid::SampleRows> rows);
  void ShowGraphPoints(std::unique_ptr<infogrid::GraphPointRows> rows);

  infogrid::GridKind Kind() const { return mKind; }
  long DataRowCount() const { return rowCount(); }
  long DataColCount() const { return columnCount(); }
  // The samples shown (null unless the grid lists samples).
  infogrid::SampleRows *Samples() const { return mSamples.get(); }
  // The graph's points shown (null unless the grid lists them).
  const infogrid::GraphPointRows *GraphPoints() const { return mGraphPoints.get(); }

private:
  infogrid::GridKind mKind = infogrid::GridKind::Empty;
  infogrid::NewSampleRows mNewSamples;
  std::unique_ptr<infogrid::BlockRows> mBlocks;
  std::unique_ptr<infogrid::SampleRows> mSamples;
  std::unique_ptr<infogrid::GraphPointRows> mGraphPoints;
};
