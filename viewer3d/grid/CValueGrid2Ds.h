#pragma once
// The control's 2D value grids.
#include "viewer3d/grid/CValueGrid2D.h"
#include "viewer3d/grid/NamedGrids.h"

namespace oxel {

using CValueGrid2Ds = NamedGrids<CValueGrid2D>;

} // namespace oxel
