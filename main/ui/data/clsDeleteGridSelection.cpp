/*
 * Turns a Delete key press into row removals on the grid last handed over. The grid is held by
 * bare pointer and not owned, so it must outlive its use here or be reset to null, which makes key
 * presses do nothing.
 */
#include "main/ui/data/clsDeleteGridSelection.h"

#include "platform/forms/FlexGrid.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/RtError.h"

#include <algorithm>

namespace {
constexpr long kDeleteKey = 46;
}

void clsDeleteGridSelection::KeyDownResponse(long keyCode, long firstRowSelection, long lastRowSelection,
                                             long firstColumnSelection, long lastColumnSelection) {
  if (keyCode != kDeleteKey || !mGrid)
    return;
  // With 1 fixed column out of 5, only a selection from column 1 to column 4 counts as whole rows.
  if (firstColumnSelection != mGrid->FixedCols() || lastColumnSelection != mGrid->Cols() - 1)
    return;
  DeleteSelectedRows(*mGrid, firstRowSelection, lastRowSelection);
}

void clsDeleteGridSelection::DeleteSelectedRows(forms::FlexGrid &grid, long firstRow, long lastRow) {
  // A selection dragged upwards, say from row 5 to row 3, becomes 3 to 5 and removes row 3 three
  // times.
  const long first = std::min(firstRow, lastRow);
  const long last = std::max(firstRow, lastRow);
  try {
    // Each removal moves the rows below up, so the first selected row goes every time.
    for (long k = first; k <= last; ++k)
      grid.RemoveItem(static_cast<int>(first));
  } catch (const vbrt::RtError &error) {
    forms::MsgBox(QString::fromStdString("Error (" + error.Description() + ") deleting rows. Terminating."),
                  forms::vbOKOnly);
  }
}
