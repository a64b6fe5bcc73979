#pragma once
// The single-bar progress window of a long loop of headless work (over contaminants, over
// blocks): the work asks for one here and talks to it as its feedback. The windows layer
// installs the real window at start-up; until then the work runs without one and is never
// cancelled.
#include <functional>
#include <memory>
#include <string>

#include "main/core/Feedback.h"

namespace kova {

using SingleProgressFactory =
    std::function<std::unique_ptr<Feedback>(const std::string &generalMessage, bool cancelAllowed)>;

// A new window with the general message; it closes when it is destroyed.
std::unique_ptr<Feedback> CreateSingleProgress(const std::string &generalMessage, bool cancelAllowed);
// Installs the factory of the windows (an empty one restores the silent default).
void SetSingleProgressFactory(SingleProgressFactory factory);

} // namespace kova
