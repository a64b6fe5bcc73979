#pragma once
// The local indicators of spatial association on the block grid (Moran's I, Ripley's K,
// Geary's C) and their products with an estimate grid (each times the block's estimate,
// none where a block has no estimate), computed one super block at a time by the spatial
// statistics at the block centres, where the estimates lie.
#include "main/model/estimation/EstimationContext.h"

#include <vector>

namespace modGeneralModeling {

// Choices 1 Moran's I, 2 Ripley's K, 3 Geary's C; any other leaves 0. True after a
// completed run, false after a failure (then in the context's record).
[[nodiscard]] bool LISAMethod(const estimation::EstimationContext &context, std::vector<double> &result);
// Choices 4 Moran's I product, 5 Geary's C product; any other leaves 0. True as above.
[[nodiscard]] bool LISAProductMethod(const estimation::EstimationContext &context,
                                     const std::vector<double> &estimates, std::vector<double> &result);

} // namespace modGeneralModeling
