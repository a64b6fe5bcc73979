/*
 * Serves a table held in memory through the GridOutputSource interface, so that the output tests
 * know each cell, caption and size beforehand.
 */
#pragma once
// Spreadsheet grids of given values for the grid output tests.
#include <QString>
#include <QVariant>
#include <string>
#include <vector>

#include "main/core/GridOutputSource.h"

namespace kova::test {

// A grid of given values, every column 100 wide and every row 20 high.
class FixedGrid : public GridOutputSource {
public:
  FixedGrid(std::vector<std::string> captions, std::vector<std::vector<QVariant>> rows)
      : mCaptions(std::move(captions)), mRows(std::move(rows)) {}
  long DataRowCount() const override { return static_cast<long>(mRows.size()); }
  long DataColCount() const override { return static_cast<long>(mCaptions.size()); }
  // Both indexes count from 0 and are not checked, so each row needs as many values as there are
  // captions.
  QVariant CellValue(long r, long c) const override { return mRows[size_t(r)][size_t(c)]; }
  // Column 0 is the narrow one without a caption; ColumnCaption(1) heads the values of
  // CellValue(r, 0).
  std::string ColumnCaption(long k) const override { return k == 0 ? "" : mCaptions[size_t(k - 1)]; }
  double ColumnWidth(long k) const override { return k == 0 ? 30 : 100; }
  double HeaderRowHeight() const override { return 20; }
  double RowHeight(long) const override { return 20; }

private:
  std::vector<std::string> mCaptions;
  std::vector<std::vector<QVariant>> mRows;
};

// Row 3, for example, holds "S3", 4.5 and "x", so text and number cells are both present.
inline FixedGrid NumberedGrid(long rows) {
  std::vector<std::vector<QVariant>> data;
  for (long r = 0; r < rows; ++r)
    data.push_back({QVariant(QString("S%1").arg(r)), QVariant(double(r) * 1.5), QVariant(QString("x"))});
  return FixedGrid({"Label", "Value", "Note"}, data);
}

} // namespace kova::test
