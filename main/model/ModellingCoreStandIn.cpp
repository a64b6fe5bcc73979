#include "main/model/ModellingCoreStandIn.h"

#include "main/core/clsErrorReport.h"
#include "platform/forms/MsgBox.h"

namespace model {

namespace {
// The error number a feature that is not built yet leaves in the error record.
constexpr long kNotAvailableYet = 1;
constexpr const char *kStatisticsNotAvailable = "Univariate statistics are not available yet.";
} // namespace

void ModellingCoreStandIn::ConfigureSpatialInclusions(long, const colLayer *, const clsGridDefinition *,
                                                      clsErrorReport &errors, const clsMediaData &) {
  errors.setErrorID(kNotAvailableYet);
  errors.setErrorDescription("The inclusion of data and blocks by site boundary, layers and polygons is not "
                             "available yet.");
}

void ModellingCoreStandIn::SelectPooledContaminantsByRiskType(long, long, long,
                                                              const std::vector<std::vector<long>> &,
                                                              long &count, std::vector<long> &list,
                                                              clsErrorReport &errors) {
  list.assign(1, 0);
  count = 0;
  errors.setErrorID(kNotAvailableYet);
  errors.setErrorDescription("Choosing the contaminants of a pooled risk computation by their risk type is not "
                             "available yet.");
}

void ModellingCoreStandIn::DetermineDecisionGoal(clsErrorReport &errors, bool) {
  const char *text = "Working out the decision goal is not available yet.";
  errors.setErrorID(kNotAvailableYet);
  errors.setErrorDescription(text);
  forms::MsgBox(text, forms::vbInformation);
}

void ModellingCoreStandIn::ReportModelValueStatistics(const std::vector<double> &, const clsGridDefinition *,
                                                      const colLayer *, const std::vector<bool> &,
                                                      const std::string &, const colHTMLReports &) {
  forms::MsgBox(kStatisticsNotAvailable, forms::vbInformation);
}

void ModellingCoreStandIn::ReportDataStatistics(const CurrentAnalyteData &, const clsMediaData &,
                                                const std::vector<bool> &, const colHTMLReports &, bool &ok) {
  ok = false;
  forms::MsgBox(kStatisticsNotAvailable, forms::vbInformation);
}

void ModellingCoreStandIn::ReportSelectedDataStatistics(const CurrentAnalyteData &, const std::vector<bool> &,
                                                        const std::string &, const colHTMLReports &) {
  forms::MsgBox(kStatisticsNotAvailable, forms::vbInformation);
}

} // namespace model
