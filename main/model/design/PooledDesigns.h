#pragma once
// The estimate-ranking designs on a pooled entry ("All " and a medium): the new samples go
// to the blocks of highest summed human-health risk of the pooled contaminants instead of
// the highest estimates of one contaminant. With simulated sampling the pooled risk map is
// made again before every placement, every new sample joining the data of each pooled
// contaminant with that contaminant's estimate at its block, and once more at the end; the
// simple variant ranks one map. Blocks without any pooled value take part in the ranking
// and tie with each other.
#include <vector>

#include "main/model/design/RankedSearch.h"
#include "main/model/producers/PictureState.h"

class clsErrorReport;
class clsGeospatialParameters;

namespace dao {
class Database;
}
namespace producers {
struct PooledRiskRequest;
struct SimulatedSamples;
} // namespace producers

namespace design {

// The highest-valued qualifying nodes (1-based, flat order); no value is left out, so a
// node without a value ties with the others without one and loses to every other value.
std::vector<long> PooledRankingPass(const std::vector<double> &map, const std::vector<bool> &qualifying);

// Simulated sampling: the points of a placement at `node` (one, or with the core option one
// per interpolated layer holding the block centre) join the simulated samples, each with the
// estimates of the pooled contaminants at its own layer's block as the Results Table holds
// them. A block whose record cannot be read ends with its error number and description in
// the record and the samples as they were.
[[nodiscard]] bool AppendPooledEstimates(dao::Database &db, long contaminants,
                                         const clsGeospatialParameters &settings, bool core, long node,
                                         const NewNodePoints &made, producers::SimulatedSamples &simulated,
                                         clsErrorReport &errors);

// Leaves the pooled risk map (for the simulated variant the one made with every new
// sample), its block flags and the pooled points' risks in the results with the new
// samples. A failure of the pooled risk map, of the reading of a block's estimates or a
// cancel ends the design with the record set; the earlier picture then stays.
void CalculateSamplesForPooledData(bool simulated, const producers::PictureInputs &inputs,
                                   const producers::PooledRiskRequest &pooled,
                                   const RankedSearchOptions &options, producers::PictureResults &results,
                                   long &identified, clsErrorReport &errors);

} // namespace design
