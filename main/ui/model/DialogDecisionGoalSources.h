#pragma once
// The decision goal sources of the program's windows: the analyst types a goal in the "User
// Defined Decision Criteria" dialog or picks a custom analysis's value field in the risk
// library's window; the ecological value, the human-health scenario and its risk-based
// concentration come from the risk services, for the session the sources were made for.
#include "main/model/DecisionGoalSources.h"
#include "main/model/RiskServiceDecisionGoals.h"

class DialogDecisionGoalSources : public model::DecisionGoalSources {
public:
  explicit DialogDecisionGoalSources(kova::Session &session) : mSession(session), mRiskServices(session) {}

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
  kova::Session &mSession;
  // Answers the members the windows add nothing to.
  model::RiskServiceDecisionGoals mRiskServices;
};
