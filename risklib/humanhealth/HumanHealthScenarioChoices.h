#pragma once
// The library's choice of the human-health exposure scenario: the analyst picks the
// scenario, its pathways and the target risk and index for a medium from the project's
// scenario tables; the choice comes back in the record it was given.
#include <memory>

#include "risklib/common/LibraryStatus.h"
#include "risklib/common/ObjectFactory.h"

namespace dao {
class Database;
}

struct HumanHealthScenario {
  long scenarioId = 0, pathwayId = 0, carcId = 0, radId = 0, ageId = 0;
  double targetRisk = 0, targetIndex = 0;
};

class HumanHealthScenarioChoices {
public:
  virtual ~HumanHealthScenarioChoices() = default;
  // Lets the analyst choose for the contaminant (0: for the medium as a whole); the
  // scenario is left as it was on a cancel or a failure, which goes to the status.
  virtual void ChooseScenario(dao::Database *scenarioDatabase, long mediaId, long contaminant,
                              HumanHealthScenario &scenario, plova::LibraryStatus &status) = 0;
};

template <> std::unique_ptr<HumanHealthScenarioChoices> plova::MakeDefault<HumanHealthScenarioChoices>();
