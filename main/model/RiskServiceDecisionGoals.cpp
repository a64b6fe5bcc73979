/*
 * Answers decision goal questions by passing them, with the session, to the ecological or human
 * health risk services. The current service is asked for on each call and not kept.
 */
#include "main/model/RiskServiceDecisionGoals.h"

#include "main/analysis/EcologicalRiskServices.h"
#include "main/analysis/HumanHealthRiskServices.h"
#include "main/core/Session.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsRiskParameters.h"

namespace model {

void RiskServiceDecisionGoals::RetrieveEcologicalPRG(long medium, const std::string &contaminantName,
                                                     std::string &description, double &value, bool &ok) {
  // Cleared first, so a service that returns without setting it reads as no value found.
  ok = false;
  analysis::CurrentEcologicalRiskServices().RetrieveEcologicalPRG(mSession, medium, contaminantName,
                                                                  description, value, ok);
}

void RiskServiceDecisionGoals::ChooseRiskScenario(long contaminant, clsErrorReport &errors) {
  // A reference to the session's own pointer, so a record created here stays in the session for
  // later calls. An existing record is kept with its contents; without the check a null pointer
  // would be dereferenced below.
  auto &risk = mSession.Records().riskParameters;
  if (!risk)
    risk = std::make_shared<clsRiskParameters>();
  analysis::CurrentHumanHealthRiskServices().ChooseRiskScenario(mSession, contaminant, *risk, errors);
}

// Takes neither an error record nor an ok flag, so the caller gets just the service's number.
double RiskServiceDecisionGoals::ProducePRGValue(long contaminant) {
  return analysis::CurrentHumanHealthRiskServices().ProducePRGValue(mSession, contaminant);
}

} // namespace model
