#pragma once
// Which blocks new samples can change when the grid is estimated again. Ordinary kriging
// takes a block's data only from within its search ellipsoid, so a sample beyond that
// reach leaves the block's estimate exactly as it was; the one input shared by every block,
// the tolerance for a sample at a block centre, follows the data's extent and stays as it
// is while the new samples lie inside the box of the earlier data.
#include <optional>
#include <vector>

#include "main/model/estimation/EstimationContext.h"

class clsGeospatialParameters;

namespace design {

// The blocks of a layer (1-based, nx·ny, column fastest) within reach of the samples from
// `firstNew` on, the earlier samples being those of the last estimate; none when every
// block must be estimated again (a method other than ordinary kriging, a new sample
// outside the box of the earlier data, a reach that is not a finite distance).
std::optional<std::vector<bool>> BlocksWithinReach(const clsGeospatialParameters &settings,
                                                   const estimation::SampleArrays &data, long firstNew,
                                                   bool threeDimensional, bool logNormal);

} // namespace design
