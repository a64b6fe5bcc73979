#pragma once
// The windows the step panel and step form rules of the command state set, as the main
// window holds them.
#include "main/ui/commandstate/StepRules.h"

class frmTheMainForm;

namespace commandstate {

// The program's windows: the main window's plot window and step panel (created if needed),
// the registered step forms and the main window's method.
StepRuleWindows StepRuleWindowsOf(frmTheMainForm &mainForm);

} // namespace commandstate
