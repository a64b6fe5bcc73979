#pragma once
// The rules of the main tool bar's buttons and of the six combo boxes of the combo bars
// while a project is open, for the standard rules and the rules for a site without data.
#include <vector>

#include "main/ui/commandstate/CommandRule.h"

namespace commandstate {

// Every button disabled by position, then the named buttons; the standard rules end with
// the analysis blocks of the screen and risk table buttons, which also set two menu items.
const std::vector<CommandRule> &ToolBarRules(bool emptyFile);
// The combo boxes, set after the menus.
const std::vector<CommandRule> &ComboBoxRules(bool emptyFile);

} // namespace commandstate
