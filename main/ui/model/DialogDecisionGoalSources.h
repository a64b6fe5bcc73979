#pragma once
// The decision goal sources of the program's windows: the analyst types a goal in the "User
// Defined Decision Criteria" dialog or picks a custom analysis's value field in the risk
// library's window; the sources of subsystems not built yet say that they are not
// available yet and give nothing.
#include "main/model/DecisionGoalSources.h"
#include "main/model/DecisionGoalSourcesStandIn.h"

class DialogDecisionGoalSources : public model::DecisionGoalSources {
public:
  void AskUserDefinedDecisionGoal(const std::string &caption, const std::string &unit, double &value,
                                  bool &ok) override;
  // The library's MARSSIM limits of the contaminant; while it gives none the analyst is told
  // that the screening values are not set, and proceed stays false.
  void GetMARSSIMParameters(const std::string &contaminantName, double &dcglW, double &dcglEmc,
                            bool &proceed) override;
  void RetrieveEcologicalPRG(long medium, const std::string &contaminantName, std::string &description,
                             double &value, bool &ok) override;
  void ChooseRiskScenario(long contaminant, clsErrorReport &errors) override;
  double ProducePRGValue(long contaminant) override;
  // The value of the field the analyst picks in the contaminant's row of the selected custom
  // analysis; ok false (the library said why) when none was read.
  void RetrieveCustomScreeningCriterion(long matchIndex, long &column, double &value, std::string &columnName,
                                        bool &ok) override;

private:
  // Answers the members the windows add nothing to.
  model::DecisionGoalSourcesStandIn mDefaults;
};
