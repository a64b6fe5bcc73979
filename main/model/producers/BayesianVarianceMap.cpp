/*
 * Makes the variance picture by running the shared posterior update with the variance moment, so
 * that it differs from the probability picture only in the block values committed.
 */
#include "main/model/producers/BayesianVarianceMap.h"

#include "main/model/producers/BayesianMaps.h"

namespace modGeneralModeling {

bool DevelopBayesianProbabilityMap(const producers::PictureInputs &inputs, const BayesianRequest &request,
                                   producers::PictureResults &results,
                                   estimation::SampleArrays &currentSamples, clsErrorReport &errors) {
  return DevelopPosteriorPicture(PosteriorMoment::Variance, inputs, request, results, currentSamples, errors);
}

} // namespace modGeneralModeling
