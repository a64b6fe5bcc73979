#pragma once
// Default sources of the decision goal: the human-health scenario and its risk-based
// concentration come from the human-health services (the risk library refuses them until it
// is built, into the error record), the ecological value from the ecological services (the
// library says it is not available yet); no MARSSIM limits (the library's own method gives none
// either); each other source tells the analyst that it is not available yet and gives nothing.
#include "main/model/DecisionGoalSources.h"

namespace model {

class DecisionGoalSourcesStandIn : public DecisionGoalSources {
public:
  void GetMARSSIMParameters(const std::string &, double &, double &, bool &proceed) override;
  void RetrieveEcologicalPRG(long medium, const std::string &contaminantName, std::string &description,
                             double &value, bool &ok) override;
  void AskUserDefinedDecisionGoal(const std::string &, const std::string &, double &, bool &ok) override;
  void ChooseRiskScenario(long contaminant, clsErrorReport &errors) override;
  double ProducePRGValue(long contaminant) override;
  void RetrieveCustomScreeningCriterion(long, long &, double &value, std::string &, bool &ok) override;
};

} // namespace model
