#pragma once
// The check of an outside file where the analyst chose it: a file the check refuses
// (outsidetables::Refused) is told in the refusal's own words, and the caller stays where it
// is, so that the analyst can choose another file.
#include <functional>

namespace plova {

// True when `check` accepts the file; false after the refusal was told.
bool AcceptedOrTold(const std::function<void()> &check);

} // namespace plova
