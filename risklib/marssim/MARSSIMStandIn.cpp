#include "risklib/common/NotAvailable.h"
#include "risklib/marssim/MARSSIM.h"

namespace {

// The MARSSIM analyses until they are built: nothing is tested.
class MARSSIMStandIn : public MARSSIM {
public:
  void MARSSIMPerformAnalysisSignTest(dao::Database &, long, long, const std::vector<double> &,
                                      const std::string &, double, double, double, double, double, double,
                                      long, bool, const std::string &, const std::string &,
                                      const std::string &, bool &ok) override {
    ok = false;
    plova::SayNotAvailable("The MARSSIM sign test analysis");
  }
  void MARSSIMPerformAnalysisWRSTest(dao::Database &, long, long, const std::vector<double> &,
                                     const std::vector<double> &, const std::string &, const std::string &,
                                     double, double, double, double, double, double, long, long, bool,
                                     const std::string &, const std::string &, const std::string &,
                                     bool &ok) override {
    ok = false;
    plova::SayNotAvailable("The MARSSIM Wilcoxon rank sum analysis");
  }
};

} // namespace

template <> std::unique_ptr<MARSSIM> plova::MakeDefault<MARSSIM>() {
  return std::make_unique<MARSSIMStandIn>();
}
