/*
 * Copies the grid's counts and shell mode into a plain struct, so that the isosurface test can
 * work without the grid itself.
 */
#include "viewer3d/control/panels/modPanelGrid.h"

#include "viewer3d/grid/CMorvelGrid.h"

namespace oxel::modPanelGrid {

GridCounts countsOf(const CMorvelGrid &grid) {
  return {grid.numberXValues(), grid.numberYValues(), grid.numberZValues(),
          grid.NumberBlocks_NOT_ISOSURFACE_BLOCKS(), grid.currentShellMode() == enmShellMode_MultipleShells};
}

bool bIsosurfacePossible(const GridCounts &counts) {
  return counts.numberXValues > 2 && counts.numberYValues > 2 && counts.numberZValues > 2;
}

} // namespace oxel::modPanelGrid
