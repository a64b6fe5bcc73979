#include "main/model/DecisionGoalSourcesStandIn.h"

#include "main/core/clsErrorReport.h"
#include "platform/forms/MsgBox.h"

namespace model {

void DecisionGoalSourcesStandIn::GetMARSSIMParameters(const std::string &, double &, double &,
                                                      bool &proceed) {
  proceed = false;
}

void DecisionGoalSourcesStandIn::RetrieveEcologicalPRG(long, const std::string &, std::string &, double &,
                                                       bool &ok) {
  ok = false;
  forms::MsgBox("Ecological benchmarks and dose-based values are not available yet.");
}

void DecisionGoalSourcesStandIn::AskUserDefinedDecisionGoal(const std::string &, const std::string &,
                                                            double &, bool &ok) {
  ok = false;
  forms::MsgBox("Typing a decision goal is not available yet.");
}

void DecisionGoalSourcesStandIn::ChooseRiskScenario(long, clsErrorReport &errors) {
  errors.setErrorID(1);
  errors.setErrorDescription("Human-health exposure scenarios are not available yet.");
}

double DecisionGoalSourcesStandIn::ProducePRGValue(long) {
  return 0;
}

void DecisionGoalSourcesStandIn::RetrieveCustomScreeningCriterion(long, long &, double &value, std::string &,
                                                                  bool &ok) {
  value = -1e20;
  ok = false;
  forms::MsgBox("Custom screening criteria are not available yet.");
}

} // namespace model
