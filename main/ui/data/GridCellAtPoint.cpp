#include "main/ui/data/GridCellAtPoint.h"

#include <QTableWidget>

namespace modDataManagerFunctions {

void GridCellAtPoint(double x, double y, const QTableWidget &grid, long &row, long &column) {
  row = grid.rowAt(static_cast<int>(y));
  column = grid.columnAt(static_cast<int>(x));
  if (row < 0 || column < 0) {
    row = -1;
    column = -1;
  }
}

} // namespace modDataManagerFunctions
