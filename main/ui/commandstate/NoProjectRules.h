#pragma once
// The command state while no project is open: only the commands that open or create a
// project, the recent project files and Exit are offered. Every value is a constant.
#include <vector>

#include "main/ui/commandstate/CommandRule.h"

namespace commandstate {

const std::vector<CommandRule> &NoProjectRules();

} // namespace commandstate
