// The cell of a grid under a point: the row whose top edge is the first at or below the
// point is the one after the row found, the last row and column reach to their far edge, and
// a point past that edge or above the first row lies on no cell.
#include "main/ui/data/GridCellAtPoint.h"

#include <QHeaderView>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

using modDataManagerFunctions::GridCellAtPoint;
using modDataManagerFunctions::GridEdges;

// Three rows of 10 from 0 and three columns of 20 from 0.
const GridEdges kThreeByThree{{0, 10, 20}, {10, 10, 10}, {0, 20, 40}, {20, 20, 20}};

TEST(GridCellAtPoint, RowsAndColumnsOfAThreeByThreeGrid) {
  const struct {
    double x, y;
    long row, column;
  } cases[] = {
      {5, 5, 0, 0},    {25, 15, 1, 1},  {45, 25, 2, 2},  // inside the last row and column: steps 4 and 5
      {20, 10, 0, 0},  // on the edges of the second row and column: the ones before them
      {60, 30, 2, 2},  // the far edges of the last row and column still count
      {61, 5, 0, -1},  // right of the last column's right edge
      {5, 31, -1, 0},  // below the last row
      {-1, 5, 0, -1},  // left of the first column
      {5, 0, -1, 0},   // on the top edge of the first row: above every row
  };
  for (const auto &c : cases) {
    long row = 7, column = 7;
    GridCellAtPoint(c.x, c.y, kThreeByThree, row, column);
    EXPECT_EQ(row, c.row) << c.x << "," << c.y;
    EXPECT_EQ(column, c.column) << c.x << "," << c.y;
  }
  long row = 0, column = 0;
  GridCellAtPoint(1, 1, GridEdges{}, row, column);
  EXPECT_EQ(row, -1);
  EXPECT_EQ(column, -1);
}

TEST(GridCellAtPoint, ATableViewsCellsInItsViewport) {
  QTableWidget grid(3, 3);
  grid.horizontalHeader()->hide();
  grid.verticalHeader()->hide();
  grid.horizontalHeader()->setMinimumSectionSize(1);
  grid.verticalHeader()->setMinimumSectionSize(1);
  for (int i = 0; i < 3; ++i) {
    grid.setRowHeight(i, 10);
    grid.setColumnWidth(i, 20);
  }
  grid.resize(200, 200);
  long row = 0, column = 0;
  GridCellAtPoint(45, 25, grid, row, column);
  EXPECT_EQ(row, 2);
  EXPECT_EQ(column, 2);
  GridCellAtPoint(65, 5, grid, row, column);
  EXPECT_EQ(column, -1);
}

} // namespace
