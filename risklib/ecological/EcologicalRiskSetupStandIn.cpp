/*
 * Stands in for the ecological set-up, answering with a message that the feature is not available.
 * The wizard and the rematch also set their outputs to say that nothing was done, so a caller
 * reading them afterwards does not act on old values.
 */
#include "risklib/common/NotAvailable.h"
#include "risklib/ecological/EcologicalRiskSetup.h"

namespace {

// The ecological set-up until it is built: nothing is set up, deleted or relinked.
class EcologicalRiskSetupStandIn : public EcologicalRiskSetup {
public:
  void ShowRiskWizard() override {
    // Cleared because a caller may reuse the object; the other wizard outputs keep what they held.
    RiskIsNowSetup = false;
    plova::SayNotAvailable("The ecological risk set-up");
  }
  void CheckEcoVersion(dao::Database &) override { plova::SayNotAvailable("The ecological version check"); }
  void DeleteEcoSetup(dao::Database &, bool) override {
    plova::SayNotAvailable("Deleting the ecological risk set-up");
  }
  void SingleContaminantRematch(dao::Database &, const std::string &, const std::string &, bool &selected,
                                std::string &replacementName, std::string &replacementCasNumber) override {
    // With selected false the names carry no replacement, and clearing them removes texts the
    // caller passed in.
    selected = false;
    replacementName.clear();
    replacementCasNumber.clear();
    plova::SayNotAvailable("Rematching an ecological benchmark");
  }
};

} // namespace

template <> std::unique_ptr<EcologicalRiskSetup> plova::MakeDefault<EcologicalRiskSetup>() {
  return std::make_unique<EcologicalRiskSetupStandIn>();
}
