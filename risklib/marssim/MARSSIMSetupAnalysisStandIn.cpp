#include "risklib/common/NotAvailable.h"
#include "risklib/marssim/MARSSIMSetupAnalysis.h"

namespace {

// The MARSSIM analysis set-up until it is built: nothing is set up.
class MARSSIMSetupAnalysisStandIn : public MARSSIMSetupAnalysis {
public:
  void SetupAMARSSIMAnalysis(dao::Database &, const std::string &, long, long, std::string &, long &, long &,
                             bool &ok) override {
    ok = false;
    plova::SayNotAvailable("The MARSSIM screening analysis set-up");
  }
};

} // namespace

template <> std::unique_ptr<MARSSIMSetupAnalysis> plova::MakeDefault<MARSSIMSetupAnalysis>() {
  return std::make_unique<MARSSIMSetupAnalysisStandIn>();
}
