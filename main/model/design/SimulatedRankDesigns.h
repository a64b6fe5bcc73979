#pragma once
// The ranked designs with simulated sampling: each new sample takes the value the model
// predicts at its place and joins the data before the whole grid is estimated again for the
// next one. The high value design ranks the estimates; the area of concern boundary design
// ranks how close each estimate lies to the decision goal and ends with the blocks to
// remediate of the final map.
#include "main/model/design/RankedSearch.h"
#include "main/model/producers/PictureState.h"

class clsErrorReport;
class clsRemedialDesign;

namespace design {

// Leaves the final prediction map (the data plus every new sample) in the block values and
// the new samples in the results.
void CalculateEstimateRankSampleLocations(const producers::PictureInputs &inputs,
                                          const RankedSearchOptions &options,
                                          producers::PictureResults &results, long &identified,
                                          clsErrorReport &errors);

// Leaves the remediation flags of the final prediction map in the block values (the design
// record receives the volume and blocks to clean) and the new samples in the results.
void CalculateUncertaintyRankSampleLocations(const producers::PictureInputs &inputs,
                                             const RankedSearchOptions &options, clsRemedialDesign &remedial,
                                             producers::PictureResults &results, long &identified,
                                             clsErrorReport &errors);

} // namespace design
