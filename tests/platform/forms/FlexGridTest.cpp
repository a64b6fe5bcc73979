/*
 * Drives a grid widget through its row, column and cell properties and checks the outcome in its
 * own getters and in the Qt model behind it. Several operations act on a current cell or on the
 * block stretching from it to RowSel and ColSel, so the current cell must be set first: moving it
 * collapses the block. Sizes and mouse positions are in twips, 15 to a pixel, whereas Qt's view
 * calls use pixels. Bad indexes and values raise numbered errors.
 */
#include <gtest/gtest.h>

#include "tests/platform/forms/FormsTestSupport.h"

#include "platform/forms/FlexGrid.h"
#include "platform/vbrt/RtError.h"

#include <QApplication>
#include <QFont>
#include <QMouseEvent>

using namespace forms;
using forms::test::ErrorNumberOf;

namespace {

// Fixed rows are included, so the expected lists start with the caption cell.
QStringList column(const FlexGrid &g, int col) {
  QStringList out;
  for (int r = 0; r < g.Rows(); ++r)
    out << g.TextMatrix(r, col);
  return out;
}
} // namespace

TEST(FlexGrid, FixedCellsAreOrdinaryCells) {
  FlexGrid grid;
  EXPECT_EQ(grid.Rows(), 2);
  EXPECT_EQ(grid.FixedRows(), 1);
  grid.SetCols(3);
  grid.SetRows(4);
  grid.SetTextMatrix(0, 1, "Easting");
  grid.SetTextMatrix(3, 2, "12.5");
  EXPECT_EQ(grid.TextMatrix(0, 1), "Easting");
  EXPECT_EQ(grid.TextMatrix(3, 2), "12.5");
  EXPECT_EQ(grid.Model()->data(grid.Model()->index(0, 1), Qt::DisplayRole).toString(), "Easting");
  // Fixed cells are shaded; ordinary ones are not.
  EXPECT_TRUE(grid.Model()->data(grid.Model()->index(0, 1), Qt::BackgroundRole).isValid());
  EXPECT_FALSE(grid.Model()->data(grid.Model()->index(1, 1), Qt::BackgroundRole).isValid());
  // Growing and shrinking keep the cells that remain.
  grid.SetCols(5);
  // This cuts off row 3 together with its "12.5"; the row added back below must not bring the old
  // text with it.
  grid.SetRows(3);
  EXPECT_EQ(grid.TextMatrix(0, 1), "Easting");
  grid.SetRows(4);
  EXPECT_EQ(grid.TextMatrix(3, 2), "") << "a row removed and added again is empty";
  // Rows run from 0 to 3 and columns from 0 to 4 by now. A bad row raises 30009 and a bad column
  // 30010.
  EXPECT_EQ(ErrorNumberOf([&] { grid.TextMatrix(4, 0); }), 30009);
  EXPECT_EQ(ErrorNumberOf([&] { grid.SetTextMatrix(0, 5, "x"); }), 30010);
  grid.SetCellFontBold(true);
  // Clear drops the formatting of the cells along with their texts.
  grid.Clear();
  EXPECT_EQ(grid.TextMatrix(0, 1), "");
  EXPECT_FALSE(grid.CellFontBold());
  EXPECT_EQ(grid.Rows(), 4) << "Clear keeps the size";
}

TEST(FlexGrid, SortOfTheSelectedBlock) {
  struct Case {
    int order;
    QStringList expected;
  };
  // Rows 1..6 are sorted; row 0 is the fixed caption row and stays.
  const QStringList input{"Value", "10", "9", "b", "100", "A", "9.5"};
  // The same data tells the orders apart. By value 9 < 9.5 < 10 < 100, but by character "10" and
  // "100" come before "9" because "1" sorts before "9". In the numeric order "b" stays ahead of
  // "A", since both count as 0 and keep their input order.
  const Case cases[] = {
      // Generic: numbers among numbers, text without case.
      {flexSortGenericAscending, {"Value", "9", "9.5", "10", "100", "A", "b"}},
      {flexSortGenericDescending, {"Value", "b", "A", "100", "10", "9.5", "9"}},
      // Numeric: text counts as 0; stable.
      {flexSortNumericAscending, {"Value", "b", "A", "9", "9.5", "10", "100"}},
      // String: character by character.
      {flexSortStringAscending, {"Value", "10", "100", "9", "9.5", "A", "b"}},
      {flexSortStringNoCaseDescending, {"Value", "b", "A", "9.5", "9", "100", "10"}},
  };
  for (const Case &c : cases) {
    FlexGrid grid;
    grid.SetCols(2);
    grid.SetRows(int(input.size()));
    for (int r = 0; r < input.size(); ++r) {
      grid.SetTextMatrix(r, 1, input[r]);
      // If the sort moved the cells of column 1 alone, these tags would no longer match their
      // values.
      grid.SetTextMatrix(r, 0, "id" + input[r]); // rows travel whole
    }
    // The block covers rows 1 to the last in column 1, which makes that column the sort key.
    // SetRowSel has to follow SetRow, which would otherwise shrink the block back to one row.
    grid.SetRow(1);
    grid.SetCol(1);
    grid.SetRowSel(grid.Rows() - 1);
    grid.SetSort(c.order);
    EXPECT_EQ(column(grid, 1), c.expected) << "order " << c.order;
    for (int r = 0; r < grid.Rows(); ++r)
      EXPECT_EQ(grid.TextMatrix(r, 0), "id" + grid.TextMatrix(r, 1));
  }
}

TEST(FlexGrid, SortUsesLaterColumnsAsTieBreakersAndMovesStyles) {
  FlexGrid grid;
  grid.SetCols(3);
  grid.SetRows(5);
  const char *rows[][2] = {{"2", "b"}, {"1", "z"}, {"2", "a"}, {"1", "y"}};
  for (int r = 0; r < 4; ++r) {
    grid.SetTextMatrix(r + 1, 1, rows[r][0]);
    grid.SetTextMatrix(r + 1, 2, rows[r][1]);
  }
  grid.SetRow(2); // the "1 z" row gets bold text
  grid.SetCol(2);
  grid.SetCellFontBold(true);
  grid.SetRow(1);
  grid.SetCol(1);
  grid.SetRowSel(4);
  // Two selected columns give two keys: column 1 puts the 1s before the 2s, then column 2 puts y
  // before z and a before b.
  grid.SetColSel(2);
  grid.SetSort(flexSortGenericAscending);
  EXPECT_EQ(column(grid, 2), QStringList({"", "y", "z", "a", "b"}));
  grid.SetRow(2);
  grid.SetCol(2);
  EXPECT_TRUE(grid.CellFontBold()) << "the style follows its row";
}

TEST(FlexGrid, WidthsInTwipsAndHiddenColumns) {
  FlexGrid grid;
  grid.SetCols(4);
  grid.SetColWidth(1, 1500);
  EXPECT_EQ(grid.ColWidth(1), 1500);
  // 1500 twips / 15 = 100 pixels.
  EXPECT_EQ(grid.columnWidth(1), 100);
  // A width of zero hides the column in the view, and any later positive width, such as the 600
  // below, brings it back.
  grid.SetColWidth(2, 0);
  EXPECT_TRUE(grid.isColumnHidden(2));
  EXPECT_EQ(grid.ColWidth(2), 0);
  EXPECT_EQ(grid.ColPos(3), grid.ColWidth(0) + 1500) << "a hidden column takes no room";
  grid.SetColWidth(2, 600);
  EXPECT_FALSE(grid.isColumnHidden(2));
  EXPECT_EQ(grid.ColWidth(2), 600);
  grid.SetRowHeight(1, 450);
  EXPECT_EQ(grid.RowHeight(1), 450);
  // Row 1 starts where row 0 ends, so its position is the height of the row above.
  EXPECT_EQ(grid.RowPos(1), grid.RowHeight(0));
}

TEST(FlexGrid, CurrentCellAndSelection) {
  FlexGrid grid;
  grid.SetCols(4);
  grid.SetRows(6);
  int changes = 0;
  QObject::connect(&grid, &FlexGrid::RowColChange, [&] { ++changes; });
  grid.SetRow(2);
  grid.SetCol(3);
  // Moving the row and moving the column each announce one change.
  EXPECT_EQ(changes, 2);
  grid.SetRowSel(5);
  EXPECT_EQ(grid.RowSel(), 5);
  grid.SetRow(3); // collapses the selection
  EXPECT_EQ(grid.RowSel(), 3);
  EXPECT_EQ(grid.ColSel(), 3);
  // Text without an index means the current cell, by now (3, 3).
  grid.SetText("here");
  EXPECT_EQ(grid.TextMatrix(3, 3), "here");
  EXPECT_EQ(grid.Text(), "here");
  // Qt's own current index has to move along with the grid's row.
  EXPECT_EQ(grid.selectionModel()->currentIndex().row(), 3);
}

TEST(FlexGrid, AddAndRemoveRowsAndClipText) {
  FlexGrid grid;
  grid.SetCols(3);
  grid.SetRows(1);
  // Tabs split an item into cells. Without an index the row goes to the end; with one it is
  // inserted there and pushes the later rows down.
  grid.AddItem("a\t1\tx");
  grid.AddItem("b\t2");
  grid.AddItem("first\t0\t-", 1);
  EXPECT_EQ(grid.Rows(), 4);
  EXPECT_EQ(column(grid, 0), QStringList({"", "first", "a", "b"}));
  // The corners are inclusive. Tabs join the cells and a carriage return ends each row, the last
  // one too. The item "b" was given two cells, so its third shows as nothing between the tab and
  // the carriage return.
  EXPECT_EQ(grid.ClipText(1, 0, 3, 2), "first\t0\t-\ra\t1\tx\rb\t2\t\r");
  grid.RemoveItem(1);
  EXPECT_EQ(column(grid, 0), QStringList({"", "a", "b"}));
  // This takes away "a" and leaves "b" as the sole ordinary row below the fixed one.
  grid.RemoveItem(1);
  EXPECT_EQ(ErrorNumberOf([&] { grid.RemoveItem(1); }), 30015) << "the last ordinary row stays";
}

TEST(FlexGrid, GeneralAlignmentPutsNumbersRight) {
  FlexGrid grid;
  grid.SetCols(2);
  grid.SetRows(3);
  grid.SetTextMatrix(1, 1, "12.5");
  grid.SetTextMatrix(2, 1, "Lead");
  // Reads the alignment the model hands to the view and keeps its horizontal part, so vertical
  // flags cannot upset the comparison.
  auto align = [&](int r, int c) {
    return Qt::Alignment(grid.Model()->data(grid.Model()->index(r, c), Qt::TextAlignmentRole).toInt()) &
           Qt::AlignHorizontal_Mask;
  };
  EXPECT_EQ(align(1, 1), Qt::AlignRight);
  EXPECT_EQ(align(2, 1), Qt::AlignLeft);
  // An alignment set for the column overrides the rule that puts numbers on the right.
  grid.SetColAlignment(1, flexAlignCenterCenter);
  EXPECT_EQ(align(1, 1), Qt::AlignHCenter);
  EXPECT_EQ(ErrorNumberOf([&] { grid.SetColAlignment(1, 10); }), 380);
}

TEST(FlexGrid, MillionRowsAreAddressable) {
  FlexGrid grid;
  grid.SetCols(4);
  // One more than a million, so that the last valid index is 1000000.
  grid.SetRows(1000001);
  grid.SetTextMatrix(1000000, 3, "last");
  EXPECT_EQ(grid.TextMatrix(1000000, 3), "last");
  EXPECT_EQ(grid.Model()->rowCount(), 1000001);
}

TEST(FlexGrid, RedrawOffDefersViewUpdatesToOneRefresh) {
  FlexGrid grid;
  grid.SetCols(3);
  grid.SetRows(100);
  int changes = 0;
  QModelIndex lastTopLeft, lastBottomRight;
  QObject::connect(grid.Model(), &QAbstractItemModel::dataChanged,
                   [&](const QModelIndex &tl, const QModelIndex &br) {
                     ++changes;
                     lastTopLeft = tl;
                     lastBottomRight = br;
                   });
  // While redraw is off the texts are stored but dataChanged is held back. Switching it on again
  // sends a single signal that spans the whole grid, from (0, 0) to (99, 2), not just the column
  // that was written.
  grid.SetRedraw(false);
  for (int r = 0; r < 100; ++r)
    grid.SetTextMatrix(r, 2, QString::number(r));
  EXPECT_EQ(changes, 0);
  grid.SetRedraw(true);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(lastTopLeft, grid.Model()->index(0, 0));
  EXPECT_EQ(lastBottomRight, grid.Model()->index(99, 2));
  EXPECT_EQ(grid.TextMatrix(57, 2), "57");
}

TEST(FlexGrid, MouseDownInTwipsMatchesColPosAndRowPos) {
  FlexGrid grid;
  grid.SetCols(3);
  grid.SetRows(50);
  grid.SetColWidth(0, 600);
  grid.SetColWidth(1, 1200);
  grid.resize(300, 200);
  grid.show();
  // With the view scrolled, a position in the viewport differs from one in the grid. A handler
  // that left out the scroll offset would report y near the top and fail the row checks.
  grid.scrollTo(grid.Model()->index(40, 1), QAbstractItemView::PositionAtTop);
  // Starting below zero makes the position checks fail if the signal never arrives.
  double x = -1, y = -1;
  int button = 0;
  QObject::connect(&grid, &FlexGrid::MouseDown, [&](int b, int, double px, double py) {
    button = b;
    x = px;
    y = py;
  });
  // visualRect answers in viewport pixels, the coordinates a mouse event for the viewport needs.
  const QRect cell = grid.visualRect(grid.Model()->index(40, 1));
  QMouseEvent press(QEvent::MouseButtonPress, cell.center(), grid.viewport()->mapToGlobal(cell.center()),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  // sendEvent delivers at once, so the handler has already run when the next line reads its
  // values.
  QApplication::sendEvent(grid.viewport(), &press);
  EXPECT_EQ(button, 1);
  EXPECT_EQ(grid.MouseRow(), 40);
  EXPECT_EQ(grid.MouseCol(), 1);
  // The point lies inside row 40 and column 1 by the grid's own edges.
  EXPECT_GT(y, grid.RowPos(40));
  EXPECT_LT(y, grid.RowPos(40) + grid.RowHeight(40));
  // Column 1 spans 600 to 600 + 1200 = 1800 twips, and x has to fall between the two.
  EXPECT_GT(x, grid.ColPos(1));
  EXPECT_LT(x, grid.ColPos(1) + grid.ColWidth(1));
}
