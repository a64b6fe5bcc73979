#pragma once
// The decision goals that come from the risk services: the ecological benchmark or
// dose-based value of a contaminant from the ecological services, and the human-health
// exposure scenario and its risk-based concentration from the human-health services. The
// scenario is chosen into the risk record of the session the goals were made for. Both the
// program's decision goal sources and the headless default answer these through it.
#include <string>

class clsErrorReport;

namespace kova {
class Session;
}

namespace model {

class RiskServiceDecisionGoals {
public:
  explicit RiskServiceDecisionGoals(kova::Session &session) : mSession(session) {}

  // The ecological value of the contaminant in the medium; ok false when there is none.
  void RetrieveEcologicalPRG(long medium, const std::string &contaminantName, std::string &description,
                             double &value, bool &ok);
  // Lets the analyst choose the exposure scenario of the contaminant into the session's risk
  // record (made when the session has none); a failure goes to the record.
  void ChooseRiskScenario(long contaminant, clsErrorReport &errors);
  // The risk-based concentration of the contaminant under the chosen scenario.
  double ProducePRGValue(long contaminant);

private:
  kova::Session &mSession;
};

} // namespace model
