#pragma once
// The spatial-statistic designs: each new sample goes where a local statistic of spatial
// association of the data is most extreme (the smallest Ripley's K, local Moran's I or its
// product with the estimate; the largest local Geary's c), the statistic worked out again
// from the data and the new samples before every placement.
#include <filesystem>
#include <vector>

#include "main/model/design/RankedSearch.h"
#include "main/model/producers/PictureState.h"

class clsErrorReport;

namespace design {

// The qualifying nodes (1-based flat order) holding exactly the smallest (or largest)
// statistic, as the risk library's extreme searches find them; a node without a statistic
// (-1e20) never counts, -999 does. Empty when none.
std::vector<long> ExtremeStatisticNodes(const std::vector<double> &statistic,
                                        const std::vector<bool> &qualifying, bool largest);

// The Ripley's K grid file: one line per block, "index,value" with the value in its general
// number form, CR LF.
void WriteRipleysKFile(const std::filesystem::path &path, const std::vector<double> &statistic);

// Design type codes 21 (Ripley's K) to 25 (Geary's C product). Leaves the statistic of the
// last placement in the block values and the new samples in the results. The analyst's
// LISA model choice is never changed: the statistic runs on a copy of the settings.
void CalculateSpatialStatisticSampleLocations(long type, const producers::PictureInputs &inputs,
                                              const RankedSearchOptions &options,
                                              producers::PictureResults &results, long &identified,
                                              clsErrorReport &errors);

} // namespace design
