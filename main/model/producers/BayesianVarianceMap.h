#pragma once
// The Geobayesian variance map (content 24): how uncertain a prior's probability of
// exceeding stays, block by block, once the supporting data set's samples are taken into
// account by where they lie. Every sample enters the update as the indicator 0, so the map
// depends only on the prior and on the sample locations, never on the measured values.
#include "main/model/producers/PictureState.h"

class clsErrorReport;

namespace modGeneralModeling {

// A producer here that gives a bool gives true when its picture was made; otherwise the
// failure is in the error record.
struct BayesianRequest;

// Leaves the posterior variance in the block values (-1e20 where a block is excluded or has
// no prior), the samples' 0 indicators as plotted values; the supporting samples, valued 0,
// replace the current samples. A failure keeps the earlier picture.
[[nodiscard]] bool DevelopBayesianProbabilityMap(const producers::PictureInputs &inputs,
                                                 const BayesianRequest &request,
                                                 producers::PictureResults &results,
                                                 estimation::SampleArrays &currentSamples,
                                                 clsErrorReport &errors);

} // namespace modGeneralModeling
