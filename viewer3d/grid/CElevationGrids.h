#pragma once
// The control's elevation grids.
#include "viewer3d/grid/CElevationGrid.h"
#include "viewer3d/grid/NamedGrids.h"

namespace oxel {

using CElevationGrids = NamedGrids<CElevationGrid>;

} // namespace oxel
