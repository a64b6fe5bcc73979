/*
 * Exercises SpreadGrid both through its own methods and through the Qt model behind it, where
 * setData stands for a user's edit. Cells are counted from 0 without headers, whereas column
 * objects count the row header as 0. Edits and deletions are followed through the signals they
 * emit, whose order and veto matter to the code connected to them.
 */
#include <gtest/gtest.h>

#include "platform/forms/SpreadGrid.h"

#include "platform/vbrt/RtError.h"
#include <QHeaderView>

using namespace forms;

TEST(SpreadGrid, VariantCellsReadOnlyAndColours) {
  SpreadGrid grid;
  grid.SetCols(3);
  grid.SetRows(2);
  grid.SetValue(0, 0, QString("MW-1"));
  grid.SetValue(0, 1, 42);
  grid.SetValue(0, 2, 0.125);
  // The stored variant keeps its type; an int does not turn into text or a double.
  EXPECT_EQ(grid.Value(0, 1).typeId(), QMetaType::Int);
  EXPECT_DOUBLE_EQ(grid.Value(0, 2).toDouble(), 0.125);
  EXPECT_FALSE(grid.Value(1, 0).isValid()) << "an unset cell is empty";
  grid.SetCellReadOnly(0, 0, true);
  const QModelIndex id = grid.Model()->index(0, 0);
  EXPECT_FALSE(grid.Model()->flags(id) & Qt::ItemIsEditable);
  // Read-only is enforced in setData as well as in the flags, so the edit is refused and the old
  // text stays.
  EXPECT_FALSE(grid.Model()->setData(id, "changed", Qt::EditRole));
  EXPECT_EQ(grid.Text(0, 0), "MW-1");
  int edits = 0;
  QObject::connect(&grid, &SpreadGrid::CellChanged, [&](int r, int c) {
    EXPECT_EQ(r, 0);
    EXPECT_EQ(c, 1);
    ++edits;
  });
  // Only this edit is counted: the SetValue calls came before the connection, and the refused edit
  // was on another cell.
  EXPECT_TRUE(grid.Model()->setData(grid.Model()->index(0, 1), "43", Qt::EditRole));
  EXPECT_EQ(edits, 1);
  grid.SetCellForeColor(1, 2, 0x0000FF);
  EXPECT_EQ(grid.Model()->data(grid.Model()->index(1, 2), Qt::ForegroundRole).value<QColor>(),
            QColor(Qt::red));
  try {
    // With two rows the valid indexes are 0 and 1, so row 2 raises error 9, subscript out of
    // range.
    grid.Value(2, 0);
    FAIL();
  } catch (const vbrt::RtError &e) {
    EXPECT_EQ(e.Number(), 9);
  }
}

TEST(SpreadGrid, ColumnObjectsCountTheRowHeaderColumnFirst) {
  SpreadGrid grid;
  grid.SetCols(2);
  grid.SetRows(1);
  // Column object 1 is model column 0, which is why "Easting" is read from header section 0 below.
  grid.ColumnAt(1).SetCaption("Easting");
  grid.ColumnAt(2).SetCaption("Northing");
  grid.ColumnAt(2).SetWidth(1200);
  grid.ColumnAt(0).SetWidth(300);
  EXPECT_EQ(grid.ColumnObjectCount(), 3);
  EXPECT_EQ(grid.Model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "Easting");
  EXPECT_EQ(grid.ColumnAt(2).Caption(), "Northing");
  EXPECT_EQ(grid.ColumnAt(2).Width(), 1200);
  // Column object widths are in twips and Qt's are in pixels: 1200 / 15 = 80, at 15 twips to the
  // pixel.
  EXPECT_EQ(grid.columnWidth(1), 80);
  EXPECT_EQ(grid.ColumnAt(0).Width(), 300);
  grid.SetRowHeight(1, 300);
  EXPECT_EQ(grid.RowHeight(1), 300);
  EXPECT_THROW(grid.ColumnAt(3), vbrt::RtError);
}

TEST(SpreadGrid, ExportRangeAndCurrentCell) {
  SpreadGrid grid;
  grid.SetCols(3);
  grid.SetRows(3);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c)
      grid.SetValue(r, c, r * 10 + c);
  // The arguments are first row, first column, last row, last column, both ends included. The row
  // separator also follows the last row.
  EXPECT_EQ(grid.ExportRange(1, 1, 2, 2, "\t", "\r"), "11\t12\r21\t22\r");
  EXPECT_EQ(grid.ExportRange(0, 0, 0, 2, ",", "\r\n"), "0,1,2\r\n");
  grid.SetCurrentCell(2, 1);
  EXPECT_EQ(grid.Row(), 2);
  EXPECT_EQ(grid.Col(), 1);
  const auto values = grid.Array();
  ASSERT_EQ(values.size(), 3u);
  EXPECT_EQ(values[2][1].toInt(), 21);
}

TEST(SpreadGrid, AnEntryInTheNewRowMakesItADataRow) {
  SpreadGrid grid;
  grid.SetCols(2);
  grid.SetRows(1);
  grid.SetAllowAddNew(true);
  EXPECT_EQ(grid.RowObjectCount(), 3) << "header, one data row, the row for new entries";
  QStringList events;
  QObject::connect(&grid, &SpreadGrid::NewRowStarted, [&] { events << "started"; });
  QObject::connect(&grid, &SpreadGrid::CellChanged,
                   [&](int r, int c) { events << QString("edit %1,%2").arg(r).arg(c); });
  QObject::connect(&grid, &SpreadGrid::NewRowAdded, [&](int r) { events << QString("added %1").arg(r); });
  ASSERT_EQ(grid.Model()->rowCount(), 2);
  // Row 0 is the only data row, so index 1 is the row for new entries.
  EXPECT_TRUE(grid.Model()->setData(grid.Model()->index(1, 1), "7.5", Qt::EditRole));
  // The order is fixed: the row is announced first, then the edit, and it is reported as added
  // only after the value is in.
  EXPECT_EQ(events, QStringList({"started", "edit 1,1", "added 1"}));
  EXPECT_EQ(grid.Rows(), 2);
  EXPECT_EQ(grid.Text(1, 1), "7.5");
  EXPECT_EQ(grid.Model()->rowCount(), 3) << "a fresh row for new entries";
  EXPECT_FALSE(grid.Model()->data(grid.Model()->index(2, 0), Qt::DisplayRole).isValid());
}

TEST(SpreadGrid, DeletingSelectedRowsCanBeCancelledAndKeepsCellMarks) {
  SpreadGrid grid;
  grid.SetCols(2);
  grid.SetRows(4);
  for (int r = 0; r < 4; ++r)
    grid.SetValue(r, 0, QString("row%1").arg(r));
  grid.SetCellBackColor(3, 1, 0x0000FF); // a bad cell marked red
  grid.selectionModel()->select(QItemSelection(grid.Model()->index(1, 0), grid.Model()->index(2, 1)),
                                QItemSelectionModel::ClearAndSelect);
  int r1, c1, r2, c2;
  ASSERT_TRUE(grid.FirstSelectedRange(r1, c1, r2, c2));
  EXPECT_EQ(QList<int>({r1, c1, r2, c2}), QList<int>({1, 0, 2, 1}));
  // The second column was never set and exports as empty text, leaving just the tab before the row
  // end.
  EXPECT_EQ(grid.ExportRange(r1, c1, r2, c2, "\t", "\r"), "row1\t\rrow2\t\r");

  bool refuse = true;
  int asked = 0;
  // The handler runs during DeleteSelectedRows and answers through the pointer, so the veto is
  // known before any row goes.
  QObject::connect(&grid, &SpreadGrid::RowsDeleting, [&](int count, bool *cancel) {
    EXPECT_EQ(count, 2);
    ++asked;
    *cancel = refuse;
  });
  EXPECT_EQ(grid.DeleteSelectedRows(), 0);
  EXPECT_EQ(grid.Rows(), 4);
  refuse = false;
  // Selects the rows afresh, so the second call does not rely on what the refused one left
  // selected.
  grid.selectionModel()->select(QItemSelection(grid.Model()->index(1, 0), grid.Model()->index(2, 1)),
                                QItemSelectionModel::ClearAndSelect);
  EXPECT_EQ(grid.DeleteSelectedRows(), 2);
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(grid.Rows(), 2);
  // Rows 1 and 2 are gone, so the old row 3 is now row 3 - 2 = 1, and its red mark must be found
  // there too.
  EXPECT_EQ(grid.Text(1, 0), "row3");
  EXPECT_EQ(grid.CellBackColor(1, 1), 0x0000FF) << "the mark moved with its row";
}

TEST(SpreadGrid, HitTestTellsCellsFromHeaders) {
  SpreadGrid grid;
  grid.SetCols(3);
  grid.SetRows(5);
  grid.resize(400, 300);
  grid.show();
  int row = 0, col = 0;
  const QRect cell = grid.visualRect(grid.Model()->index(2, 1));
  // HitTest takes points relative to the grid, while visualRect is relative to the viewport inside
  // the headers, hence the mapping.
  const QPoint inCell = grid.viewport()->mapTo(&grid, cell.center());
  // The result tells the kind of place: 3 for a cell, 1 for a column caption, 0 for neither.
  EXPECT_EQ(grid.HitTest(inCell, row, col), 3);
  EXPECT_EQ(row, 2);
  EXPECT_EQ(col, 1);
  const QPoint onCaption = grid.horizontalHeader()->geometry().topLeft() +
                           QPoint(grid.horizontalHeader()->sectionViewportPosition(2) + 3, 3);
  EXPECT_EQ(grid.HitTest(onCaption, row, col), 1);
  EXPECT_EQ(col, 2);
  // Five rows do not fill the 300 pixel height, so a point 2 pixels above the viewport's bottom is
  // below the last row, and the row comes back as -1.
  const QPoint belowRows = grid.viewport()->mapTo(&grid, QPoint(5, grid.viewport()->height() - 2));
  EXPECT_EQ(grid.HitTest(belowRows, row, col), 0);
  EXPECT_EQ(row, -1);
}
