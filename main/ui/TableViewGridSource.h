#pragma once
#include "main/core/GridOutputSource.h"

class QTableView;

// A grid shown in a table view over an item model: values from the model's edit role (its
// display role where it has none), the texts it shows from its display role, captions from its
// horizontal header, widths and heights from the view (the vertical header is the row-header
// column).
class TableViewGridSource : public GridOutputSource {
public:
  explicit TableViewGridSource(const QTableView &view);
  long DataRowCount() const override;
  long DataColCount() const override;
  QVariant CellValue(long row, long column) const override;
  std::string CellText(long row, long column) const override;
  std::string ColumnCaption(long k) const override;
  double ColumnWidth(long k) const override;
  double HeaderRowHeight() const override;
  double RowHeight(long row) const override;

private:
  const QTableView &mView;
};
