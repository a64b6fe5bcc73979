/*
 * Answers decision goal requests without windows: ecological values, scenarios and risk-based
 * concentrations are forwarded to the risk services member, and the other requests are declined
 * through their output flags.
 */
#include "main/model/DecisionGoalSourcesStandIn.h"

#include "risklib/common/NotAvailable.h"

namespace model {

// Declines without a message, and the two limits keep what the caller put in them, so read them
// only when proceed is true.
void DecisionGoalSourcesStandIn::GetMARSSIMParameters(const std::string &, double &, double &,
                                                      bool &proceed) {
  proceed = false;
}

void DecisionGoalSourcesStandIn::RetrieveEcologicalPRG(long medium, const std::string &contaminantName,
                                                       std::string &description, double &value, bool &ok) {
  mRiskServices.RetrieveEcologicalPRG(medium, contaminantName, description, value, ok);
}

// Handled like a Cancel: the caller's starting value is not changed.
void DecisionGoalSourcesStandIn::AskUserDefinedDecisionGoal(const std::string &, const std::string &,
                                                            double &, bool &ok) {
  ok = false;
  plova::SayNotAvailable("Typing a decision goal");
}

void DecisionGoalSourcesStandIn::ChooseRiskScenario(long contaminant, clsErrorReport &errors) {
  mRiskServices.ChooseRiskScenario(contaminant, errors);
}

double DecisionGoalSourcesStandIn::ProducePRGValue(long contaminant) {
  return mRiskServices.ProducePRGValue(contaminant);
}

void DecisionGoalSourcesStandIn::RetrieveCustomScreeningCriterion(long, long &, double &value, std::string &,
                                                                  bool &ok) {
  // The interface's mark for no criterion; the column number and name stay as the caller had them.
  value = -1e20;
  ok = false;
  plova::SayNotAvailable("Looking up a custom screening criterion");
}

} // namespace model
