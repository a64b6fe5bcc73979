#pragma once
// The decision goal sources of the program's windows: the analyst types a goal in the "User
// Defined Decision Criteria" dialog; the sources of subsystems not built yet answer as the
// default does.
#include "main/model/DecisionGoalSourcesStandIn.h"

class DialogDecisionGoalSources : public model::DecisionGoalSourcesStandIn {
public:
  void AskUserDefinedDecisionGoal(const std::string &caption, const std::string &unit, double &value,
                                  bool &ok) override;
};
