#include "risklib/common/NotAvailable.h"
#include "risklib/humanhealth/HumanHealthRiskSetup.h"

namespace {

// The set-up wizard until it is built: nothing is set up.
class HumanHealthRiskSetupStandIn : public HumanHealthRiskSetup {
public:
  void ShowRiskWizard() override {
    RiskIsNowSetup = false;
    plova::SayNotAvailable("The human health risk set-up");
  }
};

} // namespace

template <> std::unique_ptr<HumanHealthRiskSetup> plova::MakeDefault<HumanHealthRiskSetup>() {
  return std::make_unique<HumanHealthRiskSetupStandIn>();
}
