/*
 * Bundles pointers to the main form's windows with a callback into the form, for the command state
 * rules to act on.
 */
#include "main/ui/mainwindow/MainFormStepRuleWindows.h"

#include "main/ui/WindowState.h"
#include "main/ui/mainwindow/frmControlPanel.h"
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "main/ui/plot/frmMap.h"

namespace commandstate {

StepRuleWindows StepRuleWindowsOf(frmTheMainForm &mainForm) {
  // The pointers are not owned, and the one to the step forms is null while no collection exists.
  return StepRuleWindows{&mainForm.Map(), &mainForm.ControlPanel(), modGlobalVariables::gcolStepForms.get(),
                         [&mainForm](long designCode, bool noCanvasEvent) {
                           mainForm.DetermineEnableAndDisablePropertyForWilcoxonAndSignTestOptions(
                               designCode, noCanvasEvent);
                         }};
}

} // namespace commandstate
