#include "risklib/common/NotAvailable.h"
#include "risklib/humanhealth/HumanHealthScenarioChoices.h"

namespace {

// The scenario choice until it is built: the scenario stays as it was.
class HumanHealthScenarioChoicesStandIn : public HumanHealthScenarioChoices {
public:
  void ChooseScenario(dao::Database *, long, long, HumanHealthScenario &,
                      plova::LibraryStatus &status) override {
    plova::RefuseNotAvailable(status, "Choosing a human-health exposure scenario");
  }
};

} // namespace

template <> std::unique_ptr<HumanHealthScenarioChoices> plova::MakeDefault<HumanHealthScenarioChoices>() {
  return std::make_unique<HumanHealthScenarioChoicesStandIn>();
}
