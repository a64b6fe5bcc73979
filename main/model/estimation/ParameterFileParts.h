#pragma once
// Lines that several parameter files of the estimation libraries share: the node grid of
// one super block and the search neighbourhood.
#include "main/model/WorkFileText.h"
#include "main/model/estimation/SuperBlock.h"

class clsGeospatialParameters;

namespace estimation {

// The depth at which a super block's layer is estimated: its interpolation point, or 0
// for two-dimensional data, which are written at depth 0.
double EstimationLevel(const SuperBlock &block, bool threeDimensional);

// "width, first centre x, XSize", "height, first centre y, YSize", "1, level, z size".
void AppendNodeGrid(WorkFileText &text, const SuperBlock &block, const clsGeospatialParameters &settings,
                    bool threeDimensional);
// The five items "angles and anisotropies" of the search ellipsoid.
void AppendSearchEllipsoid(WorkFileText &text, const clsGeospatialParameters &settings);

} // namespace estimation
