#pragma once
// Deletes the rows of a flex grid that the user selected as whole rows (from the first column
// that is not fixed to the last) when the Delete key is pressed. A window hands the grid to
// the object and passes each key press of the grid, with the grid's selection, to
// KeyDownResponse. A removal that fails stops the deletion with a message; the rows removed
// before it stay removed.
namespace forms {
class FlexGrid;
}

class clsDeleteGridSelection {
public:
  forms::FlexGrid *MSFlexGrid() const { return mGrid; }
  void setMSFlexGrid(forms::FlexGrid *grid) { mGrid = grid; }
  // The key code (46 is Delete) and the selection's first and last row and column, the rows
  // in either order.
  void KeyDownResponse(long keyCode, long firstRowSelection, long lastRowSelection, long firstColumnSelection,
                       long lastColumnSelection);

private:
  void DeleteSelectedRows(forms::FlexGrid &grid, long firstRow, long lastRow);
  forms::FlexGrid *mGrid = nullptr;
};
