#pragma once
// The frame of the two rule routines of the command state: the Setup menu's visibility,
// the no-project branch, then the windows, the tool bar, the menus and the combo boxes of
// the main window, in this order. The step panel, plot window and step form rules follow
// these in the routine that calls them.
#include <QString>
#include <vector>

#include "main/ui/commandstate/CommandStateInputs.h"
#include "main/ui/commandstate/CommandTargets.h"

namespace commandstate {

enum class RuleSet { Standard, EmptyFile };

// Applies the main window's rules of a rule set; false when no project is open, after the
// no-project rules, so that the routine ends there.
bool ApplyMainWindowRules(CommandTargets &targets, const CommandStateInputs &inputs, RuleSet ruleSet);

// Every control name that the main window's rules address.
std::vector<QString> MainWindowRuleControls();

} // namespace commandstate
