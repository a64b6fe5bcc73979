// The data editor's cells: texts by value-array place, the state of each cell's last check,
// rows deleted with their states, and texts kept whatever is written over them.
#include "main/data/DataEditorCells.h"

#include "platform/vbrt/RtError.h"

#include <gtest/gtest.h>

namespace {

using dataeditor::CellBackground;
using dataeditor::CellNote;
using dataeditor::DataEditorCells;

DataEditorCells ThreeByTwo() {
  DataEditorCells cells;
  cells.Reset(0, 2);
  cells.AppendRow({"a1", "b1"});
  cells.AppendRow({"a2", "b2"});
  cells.AppendRow({"a3", "b3"});
  return cells;
}

TEST(DataEditorCells, AValueArrayPlaceIsTheCellOfTheNextRowAndColumn) {
  DataEditorCells cells = ThreeByTwo();
  cells.SetNote(2, 1, CellNote::Failed, 5);
  cells.SetBackground(2, 1, CellBackground::Red);
  EXPECT_EQ(cells.Value(1, 0), "a2");
  EXPECT_EQ(cells.Note(2, 1), CellNote::Failed);
  EXPECT_EQ(cells.FailedCode(2, 1), 5);
  EXPECT_EQ(cells.Background(2, 1), CellBackground::Red);
  EXPECT_EQ(cells.Note(1, 1), CellNote::None);
  EXPECT_EQ(cells.Background(1, 2), CellBackground::Normal);
  // A passing note forgets the failed rule's code but not the background.
  cells.SetNote(2, 1, CellNote::Ok, 5);
  EXPECT_EQ(cells.FailedCode(2, 1), 0);
  EXPECT_EQ(cells.Background(2, 1), CellBackground::Red);
}

TEST(DataEditorCells, PlacesOutsideTheGridRaiseSubscriptOutOfRange) {
  DataEditorCells cells = ThreeByTwo();
  for (const auto &[row, col] : std::vector<std::pair<long, long>>{{3, 0}, {-1, 0}, {0, 2}})
    EXPECT_THROW((void)cells.Value(row, col), vbrt::RtError) << row << "," << col;
  EXPECT_THROW((void)cells.Note(0, 1), vbrt::RtError); // cell numbers start at 1
  EXPECT_THROW((void)cells.Note(4, 1), vbrt::RtError);
  try {
    (void)cells.Value(3, 0);
  } catch (const vbrt::RtError &error) {
    EXPECT_EQ(error.Number(), 9);
  }
}

TEST(DataEditorCells, DeletedRowsTakeTheirTextsAndStatesAlongAndTheRestMovesUp) {
  DataEditorCells cells = ThreeByTwo();
  cells.AppendRow({"a4", "b4"});
  cells.SetBackground(3, 2, CellBackground::Red);
  cells.SetNote(4, 1, CellNote::Ok);
  cells.DeleteRows({2, 2, 9}); // repeats and rows outside the grid are left out
  ASSERT_EQ(cells.DataRowCount(), 3);
  EXPECT_EQ(cells.Value(0, 0), "a1");
  EXPECT_EQ(cells.Value(1, 1), "b3");
  EXPECT_EQ(cells.Value(2, 0), "a4");
  EXPECT_EQ(cells.Background(2, 2), CellBackground::Red);
  EXPECT_EQ(cells.Note(3, 1), CellNote::Ok);
}

TEST(DataEditorCells, TextsWrittenOverOthersKeepEveryCellAndPackTheirStore) {
  DataEditorCells cells;
  cells.Reset(0, 1);
  for (int i = 0; i < 100; ++i)
    cells.AppendRow({std::to_string(i)});
  // Several megabytes written over the same cells make the store pack itself on the way.
  const std::string longText(40000, 'x');
  for (int round = 0; round < 60; ++round)
    for (int i = 0; i < 100; ++i)
      cells.SetValue(i, 0, round % 2 ? std::to_string(i) : longText + std::to_string(i));
  for (int i = 0; i < 100; ++i)
    EXPECT_EQ(cells.Value(i, 0), std::to_string(i));
  // A text of the store itself written into another cell.
  cells.SetValue(5, 0, cells.Value(7, 0));
  EXPECT_EQ(cells.Value(5, 0), "7");
}

TEST(DataEditorCells, RowsAddedAtTheBottomAreEmptyAndUnchecked) {
  DataEditorCells cells = ThreeByTwo();
  cells.SetDataRowCount(5);
  EXPECT_TRUE(cells.RowIsBlank(4));
  EXPECT_FALSE(cells.RowIsBlank(2));
  EXPECT_EQ(cells.Note(5, 2), CellNote::None);
  cells.SetDataRowCount(2);
  EXPECT_EQ(cells.DataRowCount(), 2);
  EXPECT_EQ(cells.Value(1, 1), "b2");
}

} // namespace
