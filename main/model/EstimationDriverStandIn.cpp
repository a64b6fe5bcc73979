/*
 * Both overrides ignore their inputs and hand the error record to one shared helper, so the two
 * output vectors of a contour run come back exactly as the caller passed them.
 */
#include "main/model/EstimationDriverStandIn.h"

#include "main/core/clsErrorReport.h"
#include "risklib/common/NotAvailable.h"

namespace model {

namespace {
void ReportNotAvailable(clsErrorReport &errors) {
  plova::RefuseNotAvailable(errors, "Estimation");
}
} // namespace

void EstimationDriverStandIn::ProduceRawContourMap(const EstimationRun &, std::vector<double> &,
                                                   std::vector<double> &, clsErrorReport &errors) {
  ReportNotAvailable(errors);
}

void EstimationDriverStandIn::AppendSampleLines(const std::vector<SampleFileLine> &, clsErrorReport &errors) {
  ReportNotAvailable(errors);
}

} // namespace model
