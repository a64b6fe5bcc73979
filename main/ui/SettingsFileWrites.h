#pragma once
// The program's own settings file (recent projects, start-up preferences) is written from
// several windows; a write that fails stores nothing and the analyst is told once, here.
#include <functional>

namespace settingsfile {

// Runs a write of the settings file; a failure is shown as a message box. Gives whether
// the write was stored.
[[nodiscard]] bool StoreOrSay(const std::function<void()> &write);

} // namespace settingsfile
