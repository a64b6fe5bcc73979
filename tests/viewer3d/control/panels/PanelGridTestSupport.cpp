/*
 * Builds the small grids used by the panel tests and switches their shell mode.
 */
#include <vector>

#include "tests/viewer3d/control/panels/PanelHostTestSupport.h"
#include "viewer3d/grid/CMorvelGrid.h"

namespace oxel::paneltest {

std::shared_ptr<CMorvelGrid> makeGrid(int nx, int ny, int nz) {
  auto grid = std::make_shared<CMorvelGrid>();
  std::vector<double> z;
  // Levels start at 0 and lie 10 apart: nz = 3 gives 0, 10 and 20.
  for (int level = 0; level < nz; ++level)
    z.push_back(10.0 * level);
  grid->setupGrid(nx, 0, 1, ny, 0, 1, z, false, 0, 0, 0);
  return grid;
}

void setMultipleShells(CMorvelGrid &grid, bool multiple) {
  grid.setCurrentShellMode(multiple ? enmShellMode_MultipleShells : enmShellMode_SingleShell);
}

} // namespace oxel::paneltest
