// The deletion of whole selected rows of a flex grid by the Delete key.
#include "main/ui/data/clsDeleteGridSelection.h"

#include "platform/forms/FlexGrid.h"
#include "platform/forms/ScriptedResponder.h"

#include <gtest/gtest.h>

namespace {

// Rows 0 (fixed) to 5 with the texts "r0".."r5" in column 1; column 0 fixed.
void Fill(forms::FlexGrid &grid) {
  grid.SetCols(3);
  grid.SetRows(6);
  grid.SetFixedRows(1);
  grid.SetFixedCols(1);
  for (int r = 0; r < 6; ++r)
    grid.SetTextMatrix(r, 1, QString("r%1").arg(r));
}

QStringList Column1(const forms::FlexGrid &grid) {
  QStringList texts;
  for (int r = 0; r < grid.Rows(); ++r)
    texts << grid.TextMatrix(r, 1);
  return texts;
}

TEST(clsDeleteGridSelection, WholeSelectedRowsGoInEitherDirectionOfTheSelection) {
  const struct {
    long key, row1, row2, col1, col2;
    QStringList left;
  } cases[] = {
      {46, 2, 4, 1, 2, {"r0", "r1", "r5"}},
      {46, 4, 2, 1, 2, {"r0", "r1", "r5"}},             // selected upwards
      {46, 3, 3, 1, 2, {"r0", "r1", "r2", "r4", "r5"}}, // one whole row
      {45, 2, 4, 1, 2, {"r0", "r1", "r2", "r3", "r4", "r5"}}, // not the Delete key
      {46, 2, 4, 2, 2, {"r0", "r1", "r2", "r3", "r4", "r5"}}, // the first column left out
      {46, 2, 4, 1, 1, {"r0", "r1", "r2", "r3", "r4", "r5"}}, // the last column left out
  };
  for (const auto &c : cases) {
    forms::FlexGrid grid;
    Fill(grid);
    clsDeleteGridSelection deleter;
    deleter.setMSFlexGrid(&grid);
    deleter.KeyDownResponse(c.key, c.row1, c.row2, c.col1, c.col2);
    EXPECT_EQ(Column1(grid), c.left) << c.key << " " << c.row1 << "-" << c.row2 << " " << c.col1 << "-" << c.col2;
  }
}

TEST(clsDeleteGridSelection, AFailedRemovalStopsWithOneMessageAndKeepsWhatWasRemoved) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  forms::FlexGrid grid;
  Fill(grid);
  clsDeleteGridSelection deleter;
  deleter.setMSFlexGrid(&grid);
  // Every ordinary row: the grid refuses to remove the last one.
  deleter.KeyDownResponse(46, 1, 5, 1, 2);
  EXPECT_EQ(Column1(grid), (QStringList{"r0", "r5"}));
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_TRUE(responder.promptTexts()[0].startsWith("Error (")) << responder.promptTexts()[0].toStdString();
  EXPECT_TRUE(responder.promptTexts()[0].endsWith(") deleting rows. Terminating."));
}

} // namespace
