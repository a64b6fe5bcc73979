/*
 * Runs the main window's rule tables in a fixed order against one shared context, and lists the
 * control names those tables address. The tables are static and outlive the calls, so they can be
 * passed by reference and pointed to. A table added to ApplyMainWindowRules also has to be added
 * to MainWindowRuleControls, or its names will be absent from the list.
 */
#include "main/ui/commandstate/MainWindowRules.h"

#include <set>

#include "main/ui/commandstate/MenuRules.h"
#include "main/ui/commandstate/NoProjectRules.h"
#include "main/ui/commandstate/ToolBarRules.h"

namespace commandstate {

namespace {

const std::vector<CommandRule> &SetupMenuRule(bool emptyFile) {
  static const std::vector<CommandRule> shown{Visible("mnuSetup", Always(true))};
  static const std::vector<CommandRule> hidden{Visible("mnuSetup", Always(false))};
  return emptyFile ? hidden : shown;
}

const std::vector<CommandRule> &WindowRules() {
  static const std::vector<CommandRule> rules = EnabledEach(
      {"frmControlPanel", "pbxInterview", "frmMap", "frmTheMainForm", "TheMainToolBar"}, Always(true));
  return rules;
}

// The rule set for a site without data hides the two separators right after the tool bar.
const std::vector<CommandRule> &SeparatorsAfterToolBar() {
  static const std::vector<CommandRule> rules = VisibleEach({"spr", "SeparatorBar11"}, Always(false));
  return rules;
}

} // namespace

bool ApplyMainWindowRules(CommandTargets &targets, const CommandStateInputs &inputs, RuleSet ruleSet) {
  const bool emptyFile = ruleSet == RuleSet::EmptyFile;
  // The run conditions are computed once, before any rule changes a control.
  const RuleContext context(inputs, ComputeRunConditions(inputs, emptyFile), targets);
  // Stands before the project test, so the Setup menu is shown or hidden even when no project is
  // open.
  ApplyRules(SetupMenuRule(emptyFile), context);
  if (!context.run.ProjectIsOpen) {
    ApplyRules(NoProjectRules(), context);
    return false;
  }
  ApplyRules(WindowRules(), context);
  // Has to precede the menu rules, which read back the Enabled setting of TableScreenTool,
  // DataRiskTool and InformationTool.
  ApplyRules(ToolBarRules(emptyFile), context);
  if (emptyFile)
    ApplyRules(SeparatorsAfterToolBar(), context);
  ApplyRules(MenuRules(emptyFile), context);
  ApplyRules(ComboBoxRules(emptyFile), context);
  return true;
}

std::vector<QString> MainWindowRuleControls() {
  // The set drops repeated names, as many controls have several rules, and returns them sorted,
  // not in rule order.
  std::set<QString> names;
  for (bool emptyFile : {false, true})
    for (const auto *table : {&SetupMenuRule(emptyFile), &ToolBarRules(emptyFile), &MenuRules(emptyFile),
                              &ComboBoxRules(emptyFile)})
      for (const CommandRule &rule : *table)
        names.insert(rule.control);
  for (const auto *table : {&NoProjectRules(), &WindowRules(), &SeparatorsAfterToolBar()})
    for (const CommandRule &rule : *table)
      names.insert(rule.control);
  return {names.begin(), names.end()};
}

} // namespace commandstate
