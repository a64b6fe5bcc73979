#pragma once
// The progress window of a run whose caller passed none: made by the factory the program
// installs at start-up (a window); without one, a window that shows nothing.
#include "main/model/EstimationProgress.h"

#include <memory>

namespace estimation {

using EstimationProgressFactory = std::unique_ptr<model::EstimationProgress> (*)();
// A new window from the installed factory, or one that shows nothing and is never cancelled.
std::unique_ptr<model::EstimationProgress> CreateEstimationProgress();
// Installs a factory (nullptr restores the default); gives the previous one.
EstimationProgressFactory SetEstimationProgressFactory(EstimationProgressFactory factory);

} // namespace estimation
