/*
 * Answers a grid consumer's questions from the view and its current model at the moment of each
 * call, so nothing is cached. Without a model both counts are 0, but the cell and caption methods
 * use the model unchecked, so they may be called only within those counts.
 */
#include "main/ui/TableViewGridSource.h"

#include <QHeaderView>
#include <QTableView>

// Keeps a reference only, so the view must outlive this source.
TableViewGridSource::TableViewGridSource(const QTableView &view) : mView(view) {}

long TableViewGridSource::DataRowCount() const {
  return mView.model() ? mView.model()->rowCount() : 0;
}
long TableViewGridSource::DataColCount() const {
  return mView.model() ? mView.model()->columnCount() : 0;
}

QVariant TableViewGridSource::CellValue(long row, long column) const {
  const auto *model = mView.model();
  const QModelIndex index = model->index(static_cast<int>(row), static_cast<int>(column));
  const QVariant value = model->data(index, Qt::EditRole);
  return value.isValid() ? value : model->data(index, Qt::DisplayRole);
}

std::string TableViewGridSource::CellText(long row, long column) const {
  const auto *model = mView.model();
  return model->data(model->index(static_cast<int>(row), static_cast<int>(column)), Qt::DisplayRole)
      .toString()
      .toStdString();
}

std::string TableViewGridSource::ColumnCaption(long k) const {
  // Here and in ColumnWidth, k = 0 is the row-header column and k = 1 is model column 0, while
  // CellValue counts columns from 0.
  if (k == 0)
    return {};
  return mView.model()->headerData(static_cast<int>(k - 1), Qt::Horizontal).toString().toStdString();
}

double TableViewGridSource::ColumnWidth(long k) const {
  if (k == 0)
    return mView.verticalHeader()->isVisible() ? mView.verticalHeader()->width() : 0;
  return mView.columnWidth(static_cast<int>(k - 1));
}

double TableViewGridSource::HeaderRowHeight() const {
  const int h = mView.horizontalHeader()->height();
  return h > 0 ? h : mView.horizontalHeader()->sizeHint().height();
}

double TableViewGridSource::RowHeight(long row) const {
  const int h = mView.rowHeight(static_cast<int>(row));
  // A row of height 0, such as a hidden one, reports the default height.
  return h > 0 ? h : mView.verticalHeader()->defaultSectionSize();
}
