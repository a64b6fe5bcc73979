#pragma once
// Which cell of a grid lies under a point of it.
#include <vector>

class QTableView;

namespace modDataManagerFunctions {

// The edges of a grid's rows and columns in its own coordinates, as whole numbers.
struct GridEdges {
  std::vector<long> rowTops, rowHeights, columnLefts, columnWidths;
};

// The row and column under (x, y): the row before the first row whose top edge lies at or
// below y, or the last row when y lies within it; the same across the columns; -1 where there
// is none (above the first row, below the last, right of the last column).
void GridCellAtPoint(double x, double y, const GridEdges &grid, long &row, long &column);
// The same over a table view's rows and columns, at a point of its viewport (pixels).
void GridCellAtPoint(double x, double y, const QTableView &grid, long &row, long &column);

} // namespace modDataManagerFunctions
