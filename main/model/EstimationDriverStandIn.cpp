#include "main/model/EstimationDriverStandIn.h"

#include "main/core/clsErrorReport.h"
#include "risklib/common/NotAvailable.h"

namespace model {

namespace {
void ReportNotAvailable(clsErrorReport &errors) {
  plova::RefuseNotAvailable(errors, "Estimation");
}
} // namespace

void EstimationDriverStandIn::ProduceRawContourMap(const clsGeospatialParameters &,
                                                   const std::vector<double> &, const std::vector<double> &,
                                                   const std::vector<double> &, const std::vector<double> &,
                                                   const clsVariographySet *, bool, bool, long, double, bool,
                                                   std::vector<double> &, std::vector<double> &,
                                                   const std::vector<bool> &, bool, clsErrorReport &errors,
                                                   kova::Feedback *) {
  ReportNotAvailable(errors);
}

void EstimationDriverStandIn::AppendSampleLines(const std::vector<SampleFileLine> &, clsErrorReport &errors) {
  ReportNotAvailable(errors);
}

} // namespace model
