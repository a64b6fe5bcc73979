/*
 * Builds a fixed list of enable and disable rules once, on the first call, and hands out a
 * reference to that same list afterwards. No rule reads any input. The order of the rows matters
 * where a broad row is followed by an exception to it.
 */
#include "main/ui/commandstate/NoProjectRules.h"

namespace commandstate {

namespace {

std::vector<CommandRule> BuildNoProjectRules() {
  const Condition on = Always(true);
  const Condition off = Always(false);
  std::vector<CommandRule> rules = EnabledEach({"FileMenu", "OpenWorkspaceMenu", "NewMenu", "ExitMenu"}, on);
  Append(rules, EnabledEach({"PrintMenu", "SaveAsMenu", "SaveWorkspace", "CloseMenu", "PageSetupMenu",
                             "mnuImportData", "GraphicsMenu", "mnuSetup", "mnuStatistics", "ToolsMenu",
                             "mnureports"},
                            off));
  rules.push_back(Enabled("mnuPreviousWorkspaceNames", on));
  Append(rules, EnabledEach({"importbarseparator", "importorseparatorbar2"}, off));
  Append(rules, EnabledEach({"frmControlPanel", "frmMap"}, off));
  rules.push_back(Enabled(kEveryToolBarButton.toUtf8().constData(), off));
  // Must follow the row that disables all toolbar buttons; placed before it, this exception would
  // be overridden when the rows are applied in order.
  rules.push_back(Enabled("OpenTool", on));
  return rules;
}

} // namespace

const std::vector<CommandRule> &NoProjectRules() {
  static const std::vector<CommandRule> rules = BuildNoProjectRules();
  return rules;
}

} // namespace commandstate
