#include "main/model/producers/BayesianVarianceMap.h"

#include <algorithm>

#include "main/core/clsErrorReport.h"
#include "main/model/producers/BayesianMaps.h"
#include "main/model/producers/ProducerContract.h"

namespace modGeneralModeling {

bool DevelopBayesianProbabilityMap(const producers::PictureInputs &inputs, const BayesianRequest &request,
                                   producers::PictureResults &results,
                                   estimation::SampleArrays &currentSamples, clsErrorReport &errors) {
  return producers::ProducerRan(errors, "DevelopBayesianProbabilityMap", [&] {
    estimation::SampleArrays atZero = request.supporting;
    std::fill(atZero.values.begin(), atZero.values.end(), 0.0);
    BayesianRequest zeroed{request.db, atZero};
    zeroed.priorName = request.priorName;
    zeroed.threshold = 0;
    Posterior post;
    if (!UpdatePriorWithSupport(inputs, zeroed, post, errors))
      return;
    CommitPosterior(post, std::move(post.variance), results);
    currentSamples = std::move(atZero);
  });
}

} // namespace modGeneralModeling
