#include "main/analysis/HumanHealthRiskServicesStandIn.h"

#include "main/core/clsErrorReport.h"
#include "platform/forms/MsgBox.h"

namespace analysis {

namespace {
constexpr const char *kNotAvailable = "Human-health risk calculation is not available yet.";

void Refuse(clsErrorReport &errors) {
  errors.setErrorDescription(kNotAvailable);
  errors.setErrorID(-1);
}
} // namespace

void HumanHealthRiskServicesStandIn::ProduceRiskForOneContaminant(long, bool, const std::vector<double> &,
                                                                  std::vector<double> &, clsErrorReport &errors) {
  Refuse(errors);
}

double HumanHealthRiskServicesStandIn::ProduceRiskForContaminants(long, bool, double, clsErrorReport &errors) {
  Refuse(errors);
  return 0;
}

void HumanHealthRiskServicesStandIn::ShowSummedRiskReport(const std::vector<std::array<std::string, 3>> &) {
  forms::MsgBox("The summed risk report is not available yet.", forms::vbInformation);
}

} // namespace analysis
