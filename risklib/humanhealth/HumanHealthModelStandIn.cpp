#include "risklib/common/NotAvailable.h"
#include "risklib/humanhealth/HumanHealthModel.h"

namespace {

// The risk model until it is built: no risk is computed and no PRG is known.
class HumanHealthModelStandIn : public HumanHealthModel {
public:
  void ProduceRisks(dao::Database *, long, long, bool, const std::vector<double> &, std::vector<double> &,
                    plova::LibraryStatus &status) override {
    plova::RefuseNotAvailable(status, "Human-health risk calculation");
  }
  double ProducePRGValue(dao::Database *, long, long) override { return 0; }
  void ShowSummedRiskReport(const std::vector<std::array<std::string, 3>> &) override {
    plova::SayNotAvailable("The summed risk report");
  }
};

} // namespace

template <> std::unique_ptr<HumanHealthModel> plova::MakeDefault<HumanHealthModel>() {
  return std::make_unique<HumanHealthModelStandIn>();
}
