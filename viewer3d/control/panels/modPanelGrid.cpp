#include "viewer3d/control/panels/modPanelGrid.h"

#include "viewer3d/grid/CMorvelGrid.h"

namespace oxel::modPanelGrid {

GridCounts countsOf(const CMorvelGrid &grid) {
  return {grid.numberXValues(), grid.numberYValues(), grid.numberZValues(),
          grid.NumberBlocks_NOT_ISOSURFACE_BLOCKS(), grid.currentShellMode() == enmShellMode_MultipleShells};
}

} // namespace oxel::modPanelGrid
