#include "platform/forms/SpreadGrid.h"

#include "platform/forms/Twips.h"
#include "platform/vbrt/RtError.h"

#include <QHeaderView>
#include <QItemSelectionModel>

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
  verticalHeader()->setMinimumSectionSize(1);
  horizontalHeader()->setMinimumSectionSize(1);
  connect(mModel, &SpreadGridModel::cellEdited, this, &SpreadGrid::CellChanged);
  connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex &i) {
    if (i.isValid())
      emit CurrentCellChanged(i.row(), i.column());
  });
}

void SpreadGrid::checkCell(int row, int col) const {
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

void SpreadGrid::SetReadOnly(bool on) {
  mModel->gridReadOnly = on;
  mModel->refreshAll();
}

SpreadGridColumn SpreadGrid::ColumnAt(int k) {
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
  if (k == 0)
    horizontalHeader()->setFixedHeight(std::max(1, Twips::ToPixels(twips)));
  else
    setRowHeight(k - 1, std::max(1, Twips::ToPixels(twips)));
}

int SpreadGrid::Row() const {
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
