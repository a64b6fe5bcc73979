#include "risklib/common/NotAvailable.h"
#include "risklib/stats/StatisticsHistogram.h"

namespace {

// The histogram window until it is built: it says so and shows nothing.
class StatisticsHistogramStandIn : public StatisticsHistogram {
public:
  void ShowTheForm(const std::vector<double> &, const std::vector<long> &, const std::string &,
                   const std::string &, const std::string &, const std::string &) override {
    plova::SayNotAvailable("The histogram window");
  }
};

} // namespace

template <> std::unique_ptr<StatisticsHistogram> plova::MakeDefault<StatisticsHistogram>() {
  return std::make_unique<StatisticsHistogramStandIn>();
}
