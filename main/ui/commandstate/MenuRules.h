#pragma once
// The rules of the main window's menus and menu items while a project is open, for the
// standard rules and the rules for a site without data, and the caption of the Custom menu.
#include <QString>
#include <vector>

#include "main/ui/commandstate/CommandRule.h"

namespace commandstate {

const std::vector<CommandRule> &MenuRules(bool emptyFile);

// The Custom menu's caption for an analysis name: the whole name up to 25 characters,
// otherwise its first 12 followed by "...".
QString CustomMenuCaption(const QString &analysisName);

} // namespace commandstate
