#include "risklib/common/NotAvailable.h"
#include "risklib/humanhealth/SingleMatch.h"

namespace {

// The single-contaminant match until it is built: nothing is chosen.
class SingleMatchStandIn : public SingleMatch {
public:
  void ShowMatchupOptions() override {
    ReplacementWasSelected = false;
    plova::SayNotAvailable("The single contaminant match");
  }
};

} // namespace

template <> std::unique_ptr<SingleMatch> plova::MakeDefault<SingleMatch>() {
  return std::make_unique<SingleMatchStandIn>();
}
