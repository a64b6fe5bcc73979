// The main window's command state runs: its own controls by the rules of the project
// kind, then the step panel and the step forms.
#include "main/ui/mainwindow/frmTheMainForm.h"

#include "main/ui/commandstate/CommandStateInputs.h"
#include "main/ui/commandstate/MainWindowRules.h"
#include "main/ui/commandstate/NamedConditions.h"
#include "main/ui/commandstate/StepRules.h"
#include "main/ui/mainwindow/MainFormStepRuleWindows.h"
#include "main/ui/mainwindow/MainFormTargets.h"
#include "platform/forms/MsgBox.h"

namespace {

// One rule routine: the main window's own controls, then (with a project open) the plot
// window's colour legend box, the step panel and the step forms.
void RunRuleRoutine(frmTheMainForm &form, commandstate::RuleSet ruleSet) {
  const commandstate::CommandStateInputs inputs = commandstate::GatherCommandStateInputs();
  commandstate::MainFormTargets targets(form);
  if (!commandstate::ApplyMainWindowRules(targets, inputs, ruleSet))
    return;
  const bool emptyFile = ruleSet == commandstate::RuleSet::EmptyFile;
  // step 10: step panel and step form rules
  const commandstate::StepRuleInputs stepInputs = commandstate::GatherStepRuleInputs(
      inputs, commandstate::ComputeRunConditions(inputs, emptyFile).NoCanvasEvent);
  const commandstate::StepRuleWindows windows = commandstate::StepRuleWindowsOf(form);
  const commandstate::StepRuleFailures failures =
      emptyFile ? commandstate::ApplyStepPanelAndStepFormRulesForSitesWithoutData(stepInputs, windows)
                : commandstate::ApplyStepPanelAndStepFormRulesForDataProjects(stepInputs, windows);
  // One message for the whole run, however many settings failed.
  if (!failures.empty())
    forms::MsgBox(commandstate::StepRuleFailureMessage(failures), forms::vbExclamation);
}

} // namespace

void frmTheMainForm::ControlMenuAndToolBarPropertiesOfMainFormForStandardKOVAFiles() {
  RunRuleRoutine(*this, commandstate::RuleSet::Standard);
}

void frmTheMainForm::ControlMenuAndToolBarPropertiesOfMainFormForEmptyFilesFast() {
  RunRuleRoutine(*this, commandstate::RuleSet::EmptyFile);
}
