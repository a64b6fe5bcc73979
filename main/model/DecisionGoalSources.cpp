#include "main/model/DecisionGoalSources.h"

#include "main/core/Session.h"
#include "main/model/DecisionGoalSourcesStandIn.h"

namespace model {

namespace {
DecisionGoalSources *gInstalled = nullptr;
}

DecisionGoalSources &CurrentDecisionGoalSources() {
  // Without windows installed (tools, tests), those of the session in use.
  static DecisionGoalSourcesStandIn standIn(kova::CurrentSession());
  return gInstalled ? *gInstalled : standIn;
}

DecisionGoalSources *SetDecisionGoalSources(DecisionGoalSources *sources) {
  DecisionGoalSources *previous = &CurrentDecisionGoalSources();
  gInstalled = sources;
  return previous;
}

} // namespace model
