#pragma once
// Which cell of an information grid lies under the mouse.
class QTableWidget;

namespace modDataManagerFunctions {

// The cell of a grid under a point of the grid's viewport (pixels); -1 and -1 outside the
// cells.
void GridCellAtPoint(double x, double y, const QTableWidget &grid, long &row, long &column);

} // namespace modDataManagerFunctions
