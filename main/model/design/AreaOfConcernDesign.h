#pragma once
// The area-of-concern sample design: new sample locations, drawn among the blocks next to
// the area of concern (rings of growing radius around the blocks to clean), that most
// reduce (or most increase) the number of blocks to clean when the samples take the values
// the model predicts and the map is estimated again. For a Geobayesian prior the map is the
// prior updated with the indicators of its supporting samples and of the new ones. The
// simulations estimate in process; the work files are left as the last one's run through
// them would leave them.
#include <vector>

#include "main/model/producers/AreaOfConcernRequest.h"
#include "main/model/producers/PictureState.h"

class clsErrorReport;
class clsRemedialDesign;

namespace model {
class ModellingCore;
}

namespace modGeneralModeling {

// The ring radii (in blocks) of a grid of nx by ny blocks: up to five equal steps up to
// half the larger side, and one more ring when the steps do not reach it. A grid of one
// block across has no ring.
std::vector<long> AreaOfConcernRings(long nx, long ny);

// Marks every block within `radius` blocks (in columns, rows and layers) of a block whose
// flag equals `seed`; gives the number marked.
long ExpandSimulationDomain(const std::vector<double> &flags, double seed, long nx, long ny, long layers,
                            long radius, std::vector<bool> &domain);

// Leaves the new locations of the winning design in the new-sample arrays and its
// remediation flags in the block values; winningMetric receives its number of blocks to
// clean. A design that cannot improve the area of concern is a failure (ErrorID -1).
void OptimizeAreaOfConcernSampleDesign(const producers::PictureInputs &inputs,
                                       const AreaOfConcernRequest &request, model::ModellingCore &core,
                                       clsRemedialDesign &design, producers::PictureResults &results,
                                       double &winningMetric, clsErrorReport &errors);

} // namespace modGeneralModeling
