#pragma once
// The adaptive fill design: each new sample goes to the qualifying node farthest (in three
// dimensions) from every counted data point and every new sample already placed, so the
// new samples fill the largest holes the data leave.
#include "main/model/design/RankedSearch.h"
#include "main/model/producers/PictureState.h"

class clsErrorReport;

namespace design {

// Leaves the new samples and the samples' include flags in the results; `identified` is the
// number of placements (a core counts once). A cancel gives ErrorID -1 and keeps the earlier
// picture; running out of qualifying nodes ends the design with a message, keeping the
// points placed.
void CalculateAdaptiveFillSampleLocations(const producers::PictureInputs &inputs,
                                          const RankedSearchOptions &request,
                                          producers::PictureResults &results, long &identified,
                                          clsErrorReport &errors);

} // namespace design
