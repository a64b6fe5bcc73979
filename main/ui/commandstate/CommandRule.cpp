/*
 * Builds lists of command rules and runs them. The builders make single rules or batches, InGroup
 * puts a batch under a test, and ColumnOf and Append collect batches into a table. ApplyRules
 * walks a table from front to back, and each rule looks up its controls by name through the
 * context when it runs. Order matters because a condition can use Own to read what an earlier rule
 * has just set.
 */
#include "main/ui/commandstate/CommandRule.h"

#include "platform/vbrt/RtError.h"

namespace commandstate {

Truth RuleContext::Own(const QString &name, Property property) const {
  const std::vector<ControlRef> controls = mTargets.Controls(name);
  // An unknown name gives an empty Truth, not false, so a condition that returns it leaves its
  // control alone.
  if (controls.empty())
    return std::nullopt;
  // For a control array the first member answers for all.
  return controls.front().Own(property);
}

CommandRule Enabled(const char *control, Condition value) {
  return CommandRule{control, Property::Enabled, std::move(value), {}, {}};
}

CommandRule Visible(const char *control, Condition value) {
  return CommandRule{control, Property::Visible, std::move(value), {}, {}};
}

std::vector<CommandRule> EnabledEach(std::initializer_list<const char *> controls, const Condition &value) {
  std::vector<CommandRule> rules;
  for (const char *control : controls)
    rules.push_back(Enabled(control, value));
  return rules;
}

std::vector<CommandRule> VisibleEach(std::initializer_list<const char *> controls, const Condition &value) {
  std::vector<CommandRule> rules;
  for (const char *control : controls)
    rules.push_back(Visible(control, value));
  return rules;
}

std::vector<CommandRule> InGroup(std::vector<CommandRule> rules, Condition test, bool elsePart) {
  // Inserting at the front keeps the outermost test first when calls are nested:
  // InGroup(InGroup(r, b), a) gives the groups a, b.
  for (CommandRule &rule : rules)
    rule.groups.insert(rule.groups.begin(), GroupTest{test, elsePart});
  return rules;
}

Condition Always(bool value) {
  return [value](const RuleContext &) -> Truth { return value; };
}

void Append(std::vector<CommandRule> &table, std::vector<CommandRule> rules) {
  table.insert(table.end(), std::make_move_iterator(rules.begin()), std::make_move_iterator(rules.end()));
}

std::vector<CommandRule> ColumnOf(const std::vector<RuleRow> &rows, bool emptyFile) {
  std::vector<CommandRule> rules;
  for (const RuleRow &row : rows) {
    const Condition &value = emptyFile ? row.emptyFile : row.standard;
    // An empty std::function tests false, so no rule is made. A condition that returns an empty
    // Truth does make a rule, which is skipped when it runs.
    if (!value)
      continue;
    for (const char *control : row.controls)
      rules.push_back(CommandRule{control, row.property, value, {}, {}});
  }
  return rules;
}

namespace {

// A group test that cannot be evaluated lets the group's own rules run, as execution goes
// on with the statement after the failed test, the first of the group.
bool GroupsLetRuleRun(const CommandRule &rule, const RuleContext &context) {
  for (const GroupTest &group : rule.groups) {
    const bool passed = group.test(context).value_or(true);
    // A test giving true stops the Else rules, and one giving false stops the others; the first
    // group that refuses settles it.
    if (passed == group.elsePart)
      return false;
  }
  return true;
}

void ApplyRule(const CommandRule &rule, const RuleContext &context) {
  if (!GroupsLetRuleRun(rule, context))
    return;
  // A caption rule must leave before the value is used, as its value is normally an empty function
  // and calling that would throw.
  if (rule.caption) {
    if (const std::optional<QString> caption = rule.caption(context))
      for (const ControlRef &control : context.Targets().Controls(rule.control))
        control.SetCaption(*caption);
    return;
  }
  const Truth value = rule.value(context);
  // Without a value the controls keep the setting they had; they are not switched off.
  if (!value)
    return;
  for (const ControlRef &control : context.Targets().Controls(rule.control))
    control.Set(rule.property, *value);
}

} // namespace

void ApplyRules(const std::vector<CommandRule> &rules, const RuleContext &context) {
  // Each rule is wrapped on its own, so an error in one does not keep the following rules from
  // running.
  for (const CommandRule &rule : rules)
    vbrt::IgnoreErrors([&] { ApplyRule(rule, context); });
}

} // namespace commandstate
