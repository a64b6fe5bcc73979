#include "risklib/common/NotAvailable.h"
#include "risklib/humanhealth/SingleToxicologicalRelink.h"

namespace {

// The relink until it is built: no replacement is ever selected.
class SingleToxicologicalRelinkStandIn : public SingleToxicologicalRelink {
public:
  void ShowRelinkOptions() override {
    ReplacementWasSelected = false;
    plova::SayNotAvailable("Rematching a toxicological profile");
  }
};

} // namespace

template <> std::unique_ptr<SingleToxicologicalRelink> plova::MakeDefault<SingleToxicologicalRelink>() {
  return std::make_unique<SingleToxicologicalRelinkStandIn>();
}
