#pragma once
// The program's own settings file (recent projects, start-up preferences) is written from
// several windows; a write that fails stores nothing and the analyst is told once, here.
#include <functional>

namespace settingsfile {

// Runs a write of the settings file; a failure is shown as a message box. Gives whether
// the write was stored.
[[nodiscard]] bool StoreOrSay(const std::function<void()> &write);
// Stores whether the opening wizard is hidden at start-up into the session's preferences and
// the settings file. A refused write has been told and leaves the preference as stored, as the
// next start will find it. Gives the preference now in force.
bool StoreHideOpenWizardAtStartup(bool hide);

} // namespace settingsfile
