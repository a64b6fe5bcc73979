/*
 * Answers both requests with a message box and ok set to false, leaving the output vector as the
 * caller passed it, so a caller must test ok before reading ratios or doses.
 */
#include "main/analysis/EcologicalRiskServicesStandIn.h"

#include "platform/forms/MsgBox.h"

namespace analysis {

void EcologicalRiskServicesStandIn::RetrieveBenchmarkRatios(const std::string &, const std::vector<double> &,
                                                            std::vector<double> &, bool, bool &ok) {
  ok = false;
  forms::MsgBox("Ecological benchmarks are not available yet.", forms::vbInformation);
}

void EcologicalRiskServicesStandIn::RetrieveDailyDose(const std::string &, const std::vector<double> &,
                                                      std::vector<double> &, bool, bool &ok) {
  ok = false;
  forms::MsgBox("Ecological daily doses are not available yet.", forms::vbInformation);
}

} // namespace analysis
