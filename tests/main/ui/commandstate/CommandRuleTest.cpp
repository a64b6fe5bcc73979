/*
 * Runs short lists of command rules over three plain actions and reads back which of them went
 * off. The actions start enabled and the rules mostly set false, so a disabled action shows that
 * its rule ran and an enabled one that it was skipped. Each test makes its own actions, so nothing
 * carries over between tests.
 */
#include "main/ui/commandstate/CommandRule.h"

#include <QAction>
#include <gtest/gtest.h>
#include <map>
#include <memory>

#include "platform/vbrt/RtError.h"

using namespace commandstate;

namespace {

// Controls by name on no window: plain actions, all enabled at the start.
class ActionTargets : public CommandTargets {
public:
  explicit ActionTargets(std::initializer_list<const char *> names) {
    for (const char *name : names)
      actions[name] = std::make_unique<QAction>(name);
  }
  // An unknown name gives an empty list, not an error; that is how a rule here meets a missing
  // control.
  std::vector<ControlRef> Controls(const QString &name) override {
    const auto found = actions.find(name);
    if (found == actions.end())
      return {};
    return {ControlRef(found->second.get())};
  }
  // at() throws for a name that was not given to the constructor, so a misspelt name cannot pass
  // as a disabled control.
  bool On(const QString &name) const { return actions.at(name)->isEnabled(); }
  std::map<QString, std::unique_ptr<QAction>> actions;
};

Condition Value(Truth value) {
  return [value](const RuleContext &) { return value; };
}

struct RuleRun {
  CommandStateInputs inputs;
  RunConditions run;
  ActionTargets targets{"a", "b", "c"};
  // The actions outlive one call, so a second Apply starts from the state the first one left.
  void Apply(const std::vector<CommandRule> &rules) { ApplyRules(rules, RuleContext(inputs, run, targets)); }
};

} // namespace

TEST(CommandRuleTest, AValueThatCannotBeEvaluatedLeavesTheControlAsItWas) {
  RuleRun r;
  r.Apply({Enabled("a", Value(std::nullopt)), Enabled("b", Value(false))});
  EXPECT_TRUE(r.targets.On("a"));
  EXPECT_FALSE(r.targets.On("b"));
}

TEST(CommandRuleTest, AnErrorInARuleSkipsOnlyThatRule) {
  RuleRun r;
  r.Apply({Enabled("a", [](const RuleContext &) -> Truth { vbrt::Raise(91); }), Enabled("b", Value(false))});
  EXPECT_TRUE(r.targets.On("a"));
  EXPECT_FALSE(r.targets.On("b"));
}

TEST(CommandRuleTest, AMissingControlIsSkipped) {
  RuleRun r;
  r.Apply({Enabled("missing", Value(false)), Enabled("c", Value(false))});
  EXPECT_FALSE(r.targets.On("c"));
}

TEST(CommandRuleTest, AGroupRunsItsPartByItsTestAndItsOwnPartWhenTheTestFails) {
  struct Case {
    Truth test;
    bool thenRuns;
    bool elseRuns;
  };
  // The third row is the edge case: a test without a value counts as passed, so "a" goes off and
  // the else part leaves "b" on.
  const Case cases[] = {{true, true, false}, {false, false, true}, {std::nullopt, true, false}};
  for (const Case &c : cases) {
    RuleRun r;
    std::vector<CommandRule> rules = InGroup({Enabled("a", Value(false))}, Value(c.test));
    Append(rules, InGroup({Enabled("b", Value(false))}, Value(c.test), true));
    r.Apply(rules);
    EXPECT_EQ(!r.targets.On("a"), c.thenRuns);
    EXPECT_EQ(!r.targets.On("b"), c.elseRuns);
  }
}

TEST(CommandRuleTest, NestedGroupsRunOnlyWhenEveryEnclosingTestLetsThem) {
  RuleRun r;
  r.Apply(InGroup(InGroup({Enabled("a", Value(false))}, Value(true)), Value(false)));
  EXPECT_TRUE(r.targets.On("a"));
  r.Apply(InGroup(InGroup({Enabled("a", Value(false))}, Value(true)), Value(true)));
  EXPECT_FALSE(r.targets.On("a"));
}

TEST(CommandRuleTest, ARuleReadsTheStateAnEarlierRuleOfTheSameRunGave) {
  RuleRun r;
  // Had the condition been read before the run, "a" would still be on and "b" would stay enabled.
  r.Apply({Enabled("a", Value(false)),
           Enabled("b", [](const RuleContext &x) { return x.Own("a", Property::Enabled); })});
  EXPECT_FALSE(r.targets.On("b"));
}

TEST(CommandRuleTest, AColumnOmitsTheRowsItLeavesAlone) {
  // The third field of a row serves the standard column and the fourth the empty file column; an
  // empty Condition leaves the row out of that column.
  const std::vector<RuleRow> rows = {{{"a", "b"}, Property::Enabled, Value(false), Condition()},
                                     {{"c"}, Property::Enabled, Condition(), Value(false)}};
  RuleRun standard;
  standard.Apply(ColumnOf(rows, false));
  EXPECT_FALSE(standard.targets.On("a"));
  EXPECT_FALSE(standard.targets.On("b"));
  EXPECT_TRUE(standard.targets.On("c"));
  RuleRun emptyFile;
  emptyFile.Apply(ColumnOf(rows, true));
  EXPECT_TRUE(emptyFile.targets.On("a"));
  EXPECT_FALSE(emptyFile.targets.On("c"));
}
