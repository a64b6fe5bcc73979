#pragma once
// The single-bar progress windows of the modelling core's long loops (block inclusion, the
// sorts of the remediation quantities, the statistics of pooled data). The core asks for
// one here and talks to it as its feedback: text, measure of progress (a maximum of 0
// closes it) and the analyst's confirmed cancel. The windows layer installs the real
// window; until then the work runs without one and is never cancelled.
#include <functional>
#include <memory>
#include <string>

#include "main/core/Feedback.h"

namespace model {

using SingleProgressFactory =
    std::function<std::unique_ptr<kova::Feedback>(const std::string &generalMessage, bool cancelAllowed)>;

std::unique_ptr<kova::Feedback> CreateSingleProgress(const std::string &generalMessage, bool cancelAllowed);
// Installs the factory of the windows (an empty one restores the silent default).
void SetSingleProgressFactory(SingleProgressFactory factory);

} // namespace model
