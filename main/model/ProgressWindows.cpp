#include "main/model/ProgressWindows.h"

#include <utility>

namespace model {

namespace {
SingleProgressFactory &Installed() {
  static SingleProgressFactory factory;
  return factory;
}

EstimationWindowFactory &InstalledEstimationWindow() {
  static EstimationWindowFactory factory;
  return factory;
}
} // namespace

std::unique_ptr<kova::Feedback> CreateSingleProgress(const std::string &generalMessage, bool cancelAllowed) {
  if (Installed())
    return Installed()(generalMessage, cancelAllowed);
  return std::make_unique<kova::Feedback>();
}

void SetSingleProgressFactory(SingleProgressFactory factory) {
  Installed() = std::move(factory);
}

std::unique_ptr<kova::Feedback> CreateEstimationWindow() {
  if (InstalledEstimationWindow())
    return InstalledEstimationWindow()();
  return std::make_unique<kova::Feedback>();
}

EstimationWindowFactory SetEstimationWindowFactory(EstimationWindowFactory factory) {
  EstimationWindowFactory previous = std::move(InstalledEstimationWindow());
  InstalledEstimationWindow() = std::move(factory);
  return previous;
}

} // namespace model
