#pragma once
// The progress windows of the modelling core's long work. The single-bar window serves its
// loops (block inclusion, the sorts of the remediation quantities, the statistics of pooled
// data); the estimation window ("Interpolating...") serves estimation runs, with a line for
// each sub-task level (a caller's loop, the layers, the share of a layer done). The core
// asks for one here and talks to it as its feedback: text, measure of progress, sub-task
// lines through Child() and the analyst's confirmed cancel. The windows layer installs
// the real windows; until then the work runs without one and is never cancelled.
#include <functional>
#include <memory>
#include <string>

#include "main/core/SingleProgress.h"

namespace model {

// The single-bar window is the program's one (main/core/SingleProgress.h).
using SingleProgressFactory = kova::SingleProgressFactory;

std::unique_ptr<kova::Feedback> CreateSingleProgress(const std::string &generalMessage, bool cancelAllowed);
// Installs the factory of the windows (an empty one restores the silent default).
void SetSingleProgressFactory(SingleProgressFactory factory);

using EstimationWindowFactory = std::function<std::unique_ptr<kova::Feedback>()>;

// A new estimation window; it closes when it is destroyed.
std::unique_ptr<kova::Feedback> CreateEstimationWindow();
// Installs the factory of the estimation window (an empty one restores the silent
// default); gives the previous one.
EstimationWindowFactory SetEstimationWindowFactory(EstimationWindowFactory factory);

} // namespace model
