#include "main/model/DecisionGoalSourcesStandIn.h"

#include "main/analysis/EcologicalRiskServices.h"
#include "main/analysis/HumanHealthRiskServices.h"
#include "main/core/Session.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsRiskParameters.h"
#include "main/core/modGlobalVariables.h"
#include "risklib/common/NotAvailable.h"

namespace model {

void DecisionGoalSourcesStandIn::GetMARSSIMParameters(const std::string &, double &, double &,
                                                      bool &proceed) {
  proceed = false;
}

void DecisionGoalSourcesStandIn::RetrieveEcologicalPRG(long medium, const std::string &contaminantName,
                                                       std::string &description, double &value, bool &ok) {
  ok = false;
  analysis::CurrentEcologicalRiskServices().RetrieveEcologicalPRG(medium, contaminantName, description, value,
                                                                  ok);
}

void DecisionGoalSourcesStandIn::AskUserDefinedDecisionGoal(const std::string &, const std::string &,
                                                            double &, bool &ok) {
  ok = false;
  plova::SayNotAvailable("Typing a decision goal");
}

void DecisionGoalSourcesStandIn::ChooseRiskScenario(long contaminant, clsErrorReport &errors) {
  if (!kova::CurrentSession().Records().riskParameters)
    kova::CurrentSession().Records().riskParameters = std::make_shared<clsRiskParameters>();
  analysis::CurrentHumanHealthRiskServices().ChooseRiskScenario(
      contaminant, *kova::CurrentSession().Records().riskParameters, errors);
}

double DecisionGoalSourcesStandIn::ProducePRGValue(long contaminant) {
  return analysis::CurrentHumanHealthRiskServices().ProducePRGValue(contaminant);
}

void DecisionGoalSourcesStandIn::RetrieveCustomScreeningCriterion(long, long &, double &value, std::string &,
                                                                  bool &ok) {
  value = -1e20;
  ok = false;
  plova::SayNotAvailable("Looking up a custom screening criterion");
}

} // namespace model
