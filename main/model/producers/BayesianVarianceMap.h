#pragma once
// The Geobayesian variance map (content 24): how uncertain a prior's probability of
// exceeding stays, block by block, once the supporting data set's samples are taken into
// account. It takes the steps of the probability map of the same update (content 23): each
// sample enters as its indicator, 1 above the threshold and 0 otherwise.
#include "main/model/producers/PictureState.h"

class clsErrorReport;

namespace modGeneralModeling {

// A producer here that gives a bool gives true when its picture was made; otherwise the
// failure is in the error record.
struct BayesianRequest;

// Leaves the posterior variance in the block values (-1e20 where a block is excluded or has
// no prior), the samples' 0/1 indicators as plotted values; the supporting samples replace
// the current samples. A failure keeps the earlier picture.
[[nodiscard]] bool DevelopBayesianProbabilityMap(const producers::PictureInputs &inputs,
                                                 const BayesianRequest &request,
                                                 producers::PictureResults &results,
                                                 estimation::SampleArrays &currentSamples,
                                                 clsErrorReport &errors);

} // namespace modGeneralModeling
