/*
 * Turns down each calculation through the caller's error record and the report through a notice,
 * computing nothing.
 */
#include "main/analysis/HumanHealthRiskServicesStandIn.h"

#include "main/core/clsErrorReport.h"
#include "risklib/common/NotAvailable.h"

namespace analysis {

namespace {
void Refuse(clsErrorReport &errors) {
  plova::RefuseNotAvailable(errors, "Human-health risk calculation");
}
} // namespace

void HumanHealthRiskServicesStandIn::ProduceRiskForOneContaminant(long, bool, const std::vector<double> &,
                                                                  std::vector<double> &, clsErrorReport &errors) {
  // The risks vector is not touched.
  Refuse(errors);
}

double HumanHealthRiskServicesStandIn::ProduceRiskForContaminants(long, bool, double, clsErrorReport &errors) {
  Refuse(errors);
  // The 0 is no computed risk; the error record tells the two apart.
  return 0;
}

void HumanHealthRiskServicesStandIn::ShowSummedRiskReport(const std::vector<std::array<std::string, 3>> &) {
  plova::SayNotAvailable("The summed risk report");
}

} // namespace analysis
