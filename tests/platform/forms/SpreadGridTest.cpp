#include <gtest/gtest.h>

#include "platform/forms/SpreadGrid.h"
#include "platform/vbrt/RtError.h"

using namespace forms;

TEST(SpreadGrid, VariantCellsReadOnlyAndColours) {
  SpreadGrid grid;
  grid.SetCols(3);
  grid.SetRows(2);
  grid.SetValue(0, 0, QString("MW-1"));
  grid.SetValue(0, 1, 42);
  grid.SetValue(0, 2, 0.125);
  EXPECT_EQ(grid.Value(0, 1).typeId(), QMetaType::Int);
  EXPECT_DOUBLE_EQ(grid.Value(0, 2).toDouble(), 0.125);
  EXPECT_FALSE(grid.Value(1, 0).isValid()) << "an unset cell is empty";
  grid.SetCellReadOnly(0, 0, true);
  const QModelIndex id = grid.Model()->index(0, 0);
  EXPECT_FALSE(grid.Model()->flags(id) & Qt::ItemIsEditable);
  EXPECT_FALSE(grid.Model()->setData(id, "changed", Qt::EditRole));
  EXPECT_EQ(grid.Text(0, 0), "MW-1");
  int edits = 0;
  QObject::connect(&grid, &SpreadGrid::CellChanged, [&](int r, int c) {
    EXPECT_EQ(r, 0);
    EXPECT_EQ(c, 1);
    ++edits;
  });
  EXPECT_TRUE(grid.Model()->setData(grid.Model()->index(0, 1), "43", Qt::EditRole));
  EXPECT_EQ(edits, 1);
  grid.SetCellForeColor(1, 2, 0x0000FF);
  EXPECT_EQ(grid.Model()->data(grid.Model()->index(1, 2), Qt::ForegroundRole).value<QColor>(),
            QColor(Qt::red));
  try {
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
  grid.ColumnAt(1).SetCaption("Easting");
  grid.ColumnAt(2).SetCaption("Northing");
  grid.ColumnAt(2).SetWidth(1200);
  grid.ColumnAt(0).SetWidth(300);
  EXPECT_EQ(grid.ColumnObjectCount(), 3);
  EXPECT_EQ(grid.Model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "Easting");
  EXPECT_EQ(grid.ColumnAt(2).Caption(), "Northing");
  EXPECT_EQ(grid.ColumnAt(2).Width(), 1200);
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
  EXPECT_EQ(grid.ExportRange(1, 1, 2, 2, "\t", "\r"), "11\t12\r21\t22\r");
  EXPECT_EQ(grid.ExportRange(0, 0, 0, 2, ",", "\r\n"), "0,1,2\r\n");
  grid.SetCurrentCell(2, 1);
  EXPECT_EQ(grid.Row(), 2);
  EXPECT_EQ(grid.Col(), 1);
  const auto values = grid.Array();
  ASSERT_EQ(values.size(), 3u);
  EXPECT_EQ(values[2][1].toInt(), 21);
}
