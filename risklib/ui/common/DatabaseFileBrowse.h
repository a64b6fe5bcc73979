#pragma once
// The open-file dialog the set-up wizards name their databases with: Microsoft databases
// first, then all files; a text that is a folder alone proposes no file name.
#include <functional>
#include <optional>
#include <string>

namespace plova {

// The dialog starting in the folder and proposing the text; ok false after a cancel.
void BrowseForDatabase(const std::string &text, std::string &fileName, bool &ok,
                       const std::string &startFolder);

// The dialog again and again, each time from the text `current` gives (also its folder),
// until the analyst cancels (nothing) or picks a file that `accepted` takes (that file).
std::optional<std::string> BrowseUntilAccepted(const std::function<std::string()> &current,
                                               const std::function<bool(const std::string &file)> &accepted);

} // namespace plova
