#include "main/model/DecisionGoalSourcesStandIn.h"

#include "main/core/clsErrorReport.h"
#include "risklib/common/NotAvailable.h"

namespace model {

void DecisionGoalSourcesStandIn::GetMARSSIMParameters(const std::string &, double &, double &,
                                                      bool &proceed) {
  proceed = false;
}

void DecisionGoalSourcesStandIn::RetrieveEcologicalPRG(long, const std::string &, std::string &, double &,
                                                       bool &ok) {
  ok = false;
  plova::SayNotAvailable("Looking up an ecological benchmark or dose-based value");
}

void DecisionGoalSourcesStandIn::AskUserDefinedDecisionGoal(const std::string &, const std::string &,
                                                            double &, bool &ok) {
  ok = false;
  plova::SayNotAvailable("Typing a decision goal");
}

void DecisionGoalSourcesStandIn::ChooseRiskScenario(long, clsErrorReport &errors) {
  plova::RefuseNotAvailable(errors, "Choosing a human-health exposure scenario");
}

double DecisionGoalSourcesStandIn::ProducePRGValue(long) {
  return 0;
}

void DecisionGoalSourcesStandIn::RetrieveCustomScreeningCriterion(long, long &, double &value, std::string &,
                                                                  bool &ok) {
  value = -1e20;
  ok = false;
  plova::SayNotAvailable("Looking up a custom screening criterion");
}

} // namespace model
