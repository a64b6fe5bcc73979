/*
 * Hands out feedback objects for long work: single-bar requests are forwarded to kova, while the
 * estimation window's factory is kept here.
 */
#include "main/model/ProgressWindows.h"

#include <utility>

#include "main/core/SingleProgress.h"

namespace model {

namespace {
// A function-local static is built on first use, so a factory can be installed even during the
// start-up of another source file's statics.
EstimationWindowFactory &InstalledEstimationWindow() {
  static EstimationWindowFactory factory;
  return factory;
}
} // namespace

std::unique_ptr<kova::Feedback> CreateSingleProgress(const std::string &generalMessage, bool cancelAllowed) {
  return kova::CreateSingleProgress(generalMessage, cancelAllowed);
}

void SetSingleProgressFactory(SingleProgressFactory factory) {
  kova::SetSingleProgressFactory(std::move(factory));
}

std::unique_ptr<kova::Feedback> CreateEstimationWindow() {
  // An empty factory must be caught here, as calling an empty std::function throws. The second
  // pair of parentheses runs the factory; without one, a plain Feedback is given, so the caller
  // gets an object to talk to.
  if (InstalledEstimationWindow())
    return InstalledEstimationWindow()();
  return std::make_unique<kova::Feedback>();
}

EstimationWindowFactory SetEstimationWindowFactory(EstimationWindowFactory factory) {
  // The old factory is moved out before the new one is stored, so the caller can put it back
  // later.
  EstimationWindowFactory previous = std::move(InstalledEstimationWindow());
  InstalledEstimationWindow() = std::move(factory);
  return previous;
}

} // namespace model
