/*
 * Keeps one factory pointer for the whole process and looks at it on each request for a window, so
 * a newly installed factory serves the next run.
 */
#include "main/model/estimation/EstimationProgressFactory.h"

#include "main/model/estimation/SilentEstimationProgress.h"

namespace estimation {

namespace {
EstimationProgressFactory gFactory = nullptr;
} // namespace

std::unique_ptr<model::EstimationProgress> CreateEstimationProgress() {
  if (gFactory)
    return gFactory();
  return std::make_unique<SilentEstimationProgress>();
}

EstimationProgressFactory SetEstimationProgressFactory(EstimationProgressFactory factory) {
  const EstimationProgressFactory previous = gFactory;
  gFactory = factory;
  return previous;
}

} // namespace estimation
