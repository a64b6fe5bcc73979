#include "main/model/EstimationDriverStandIn.h"

#include "main/core/clsErrorReport.h"

namespace model {

namespace {
// The error number a feature that is not built yet leaves in the error record.
constexpr long kNotAvailableYet = 1;

void ReportNotAvailable(clsErrorReport &errors) {
  errors.setErrorID(kNotAvailableYet);
  errors.setErrorDescription("Estimation is not available yet.");
}
} // namespace

void EstimationDriverStandIn::ProduceRawContourMap(const clsGeospatialParameters &, const std::vector<double> &,
                                                   const std::vector<double> &, const std::vector<double> &,
                                                   const std::vector<double> &, const clsVariographySet *, bool,
                                                   bool, long, double, bool, std::vector<double> &,
                                                   std::vector<double> &, const std::vector<bool> &, bool,
                                                   clsErrorReport &errors, EstimationProgress *) {
  ReportNotAvailable(errors);
}

void EstimationDriverStandIn::AppendSampleLines(const std::vector<SampleFileLine> &, clsErrorReport &errors) {
  ReportNotAvailable(errors);
}

} // namespace model
