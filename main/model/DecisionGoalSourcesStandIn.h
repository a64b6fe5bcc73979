#pragma once
// The decision goal sources where no windows are installed (tools, tests): the values the
// risk services give come from them (RiskServiceDecisionGoals); no MARSSIM limits (the
// library's own method gives none either); typing a goal and looking up a custom screening
// criterion need windows, so these tell the analyst that they are not available and give
// nothing.
#include "main/model/DecisionGoalSources.h"
#include "main/model/RiskServiceDecisionGoals.h"

namespace model {

class DecisionGoalSourcesStandIn : public DecisionGoalSources {
public:
  explicit DecisionGoalSourcesStandIn(kova::Session &session) : mRiskServices(session) {}

  void GetMARSSIMParameters(const std::string &, double &, double &, bool &proceed) override;
  void RetrieveEcologicalPRG(long medium, const std::string &contaminantName, std::string &description,
                             double &value, bool &ok) override;
  void AskUserDefinedDecisionGoal(const std::string &, const std::string &, double &, bool &ok) override;
  void ChooseRiskScenario(long contaminant, clsErrorReport &errors) override;
  double ProducePRGValue(long contaminant) override;
  void RetrieveCustomScreeningCriterion(long, long &, double &value, std::string &, bool &ok) override;

private:
  RiskServiceDecisionGoals mRiskServices;
};

} // namespace model
