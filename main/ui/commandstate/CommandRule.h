#pragma once
// The command state rules as data: each rule sets one property of the controls of one name
// to a condition over the rule inputs, under the tests of the conditional groups it stands
// in. One small engine runs a table of rules in order. A rule whose condition fails to
// evaluate, or whose control does not exist, is skipped; a group test that fails to
// evaluate lets the group's own rules run (and not those of its Else part).
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "main/ui/commandstate/CommandTargets.h"
#include "main/ui/commandstate/NamedConditions.h"

namespace commandstate {

// What a rule sees: the inputs, the conditions computed at the start of the run, and the
// controls, whose own settings earlier rules of the same run may have made.
class RuleContext {
public:
  RuleContext(const CommandStateInputs &inputs, const RunConditions &run, CommandTargets &targets)
      : in(inputs), run(run), mTargets(targets) {}
  const CommandStateInputs &in;
  const RunConditions run;
  // The own Enabled or Visible setting of the first control of a name; empty when none.
  Truth Own(const QString &name, Property property) const;
  CommandTargets &Targets() const { return mTargets; }

private:
  CommandTargets &mTargets;
};

using Condition = std::function<Truth(const RuleContext &)>;
using CaptionOf = std::function<std::optional<QString>(const RuleContext &)>;

// The test of a conditional group; an Else part runs when the test gives False.
struct GroupTest {
  Condition test;
  bool elsePart = false;
};

struct CommandRule {
  QString control;
  Property property = Property::Enabled;
  Condition value;               // the value set (unused for a caption rule)
  std::vector<GroupTest> groups; // outermost first
  CaptionOf caption;             // set: the rule sets the caption instead
};

// A rule setting a property; the builders below keep the tables short.
CommandRule Enabled(const char *control, Condition value);
CommandRule Visible(const char *control, Condition value);
// The same rule for several controls, in the order given.
std::vector<CommandRule> EnabledEach(std::initializer_list<const char *> controls, const Condition &value);
std::vector<CommandRule> VisibleEach(std::initializer_list<const char *> controls, const Condition &value);
// Rules placed inside a conditional group (or its Else part).
std::vector<CommandRule> InGroup(std::vector<CommandRule> rules, Condition test, bool elsePart = false);
// Constant conditions.
Condition Always(bool value);

// Runs the rules in order; nothing escapes it.
void ApplyRules(const std::vector<CommandRule> &rules, const RuleContext &context);

// A row of a table with a column for each rule set: the standard rules and the rules for a
// site without data. An empty condition: that rule set leaves the property alone.
struct RuleRow {
  std::vector<const char *> controls;
  Property property;
  Condition standard;
  Condition emptyFile;
};
// The rules of one column, in the order of the rows.
std::vector<CommandRule> ColumnOf(const std::vector<RuleRow> &rows, bool emptyFile);

// Appends rules to a table.
void Append(std::vector<CommandRule> &table, std::vector<CommandRule> rules);

} // namespace commandstate
