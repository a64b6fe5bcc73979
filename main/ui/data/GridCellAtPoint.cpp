#include "main/ui/data/GridCellAtPoint.h"

#include <QAbstractItemModel>
#include <QTableView>

namespace modDataManagerFunctions {

namespace {

// The line under `at` along one direction: the one before the first edge at or beyond it,
// or the last when `at` lies within the last; -1 before the first edge and past the last.
long LineAt(double at, const std::vector<long> &starts, const std::vector<long> &sizes) {
  const long count = static_cast<long>(starts.size());
  for (long i = 0; i < count; ++i)
    if (at <= static_cast<double>(starts[static_cast<std::size_t>(i)]))
      return i - 1;
  if (count > 0 && at <= static_cast<double>(starts.back() + sizes.back()))
    return count - 1;
  return -1;
}

} // namespace

void GridCellAtPoint(double x, double y, const GridEdges &grid, long &row, long &column) {
  row = LineAt(y, grid.rowTops, grid.rowHeights);
  column = LineAt(x, grid.columnLefts, grid.columnWidths);
}

void GridCellAtPoint(double x, double y, const QTableView &grid, long &row, long &column) {
  GridEdges edges;
  const QAbstractItemModel *model = grid.model();
  const int rows = model ? model->rowCount() : 0;
  const int columns = model ? model->columnCount() : 0;
  for (int r = 0; r < rows; ++r) {
    edges.rowTops.push_back(grid.rowViewportPosition(r));
    edges.rowHeights.push_back(grid.rowHeight(r));
  }
  for (int c = 0; c < columns; ++c) {
    edges.columnLefts.push_back(grid.columnViewportPosition(c));
    edges.columnWidths.push_back(grid.columnWidth(c));
  }
  GridCellAtPoint(x, y, edges, row, column);
}

} // namespace modDataManagerFunctions
