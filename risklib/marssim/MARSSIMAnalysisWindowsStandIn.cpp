/*
 * Answers both analysis requests with a message naming the test and returns false, the interface's
 * answer for a window that was not shown.
 */
#include "risklib/common/NotAvailable.h"
#include "risklib/marssim/MARSSIMAnalysisWindows.h"

namespace {

// The analysis windows until they are built: nothing is tested or shown.
class MARSSIMAnalysisWindowsStandIn : public MARSSIMAnalysisWindows {
public:
  // The parameters are unnamed because none is read, so the database is left untouched.
  bool SignTest(dao::Database &, const Analysis &, const Report &) override {
    plova::SayNotAvailable("The MARSSIM sign test analysis");
    return false;
  }
  bool WRSTest(dao::Database &, const Analysis &, const Report &) override {
    plova::SayNotAvailable("The MARSSIM Wilcoxon rank sum analysis");
    return false;
  }
};

} // namespace

template <> std::unique_ptr<MARSSIMAnalysisWindows> plova::MakeDefault<MARSSIMAnalysisWindows>() {
  return std::make_unique<MARSSIMAnalysisWindowsStandIn>();
}
