#include "main/model/DecisionGoalSources.h"

#include "main/model/DecisionGoalSourcesStandIn.h"

namespace model {

namespace {
DecisionGoalSources *gInstalled = nullptr;
}

DecisionGoalSources &CurrentDecisionGoalSources() {
  static DecisionGoalSourcesStandIn standIn;
  return gInstalled ? *gInstalled : standIn;
}

DecisionGoalSources *SetDecisionGoalSources(DecisionGoalSources *sources) {
  DecisionGoalSources *previous = &CurrentDecisionGoalSources();
  gInstalled = sources;
  return previous;
}

} // namespace model
