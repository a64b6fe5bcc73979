/*
 * Supplies a modelling core whose operations do no modelling and answer through the error record
 * the caller passes in. Each method hands plova::RefuseNotAvailable a phrase naming the feature,
 * so a caller learns the outcome from that record and not from a return value. The class keeps no
 * state here, and the calls may come in any order.
 */
#include "main/model/ModellingCoreStandIn.h"

#include "main/core/clsErrorReport.h"
#include "risklib/common/NotAvailable.h"

namespace model {

namespace {
// Shared by the three statistics methods, so their refusals carry the same wording.
constexpr const char *kStatistics = "Showing univariate statistics";
} // namespace

void ModellingCoreStandIn::ConfigureSpatialInclusions(long, const colLayer *, const clsGridDefinition *,
                                                      clsErrorReport &errors, const clsMediaData &) {
  plova::RefuseNotAvailable(errors, "The inclusion of data and blocks by site boundary, layers and polygons");
}

// The outputs are reset before the refusal is recorded, so a list from an earlier call can't be
// taken for this one's result. A list of {0, 4, 7} with count 2 comes back as {0} with count 0:
// element 0 still exists, and a loop from 1 to count runs zero times.
void ModellingCoreStandIn::SelectPooledContaminantsByRiskType(long, long, long,
                                                              const std::vector<std::vector<long>> &,
                                                              long &count, std::vector<long> &list,
                                                              clsErrorReport &errors) {
  list.assign(1, 0);
  count = 0;
  plova::RefuseNotAvailable(errors,
                            "Choosing the contaminants of a pooled risk computation by their risk type");
}

// The one method here that also calls SayNotAvailable besides filling the error record. Both calls
// take the same phrase, and the flag is ignored, so they are made whether or not the goal was to
// be shown.
void ModellingCoreStandIn::DetermineDecisionGoal(clsErrorReport &errors, bool) {
  const char *feature = "Working out the decision goal";
  plova::RefuseNotAvailable(errors, feature);
  plova::SayNotAvailable(feature);
}

void ModellingCoreStandIn::ReportModelValueStatistics(const std::vector<double> &, const clsGridDefinition *,
                                                      const colLayer *, const std::vector<bool> &,
                                                      const std::string &, const colHTMLReports &,
                                                      clsErrorReport &errors) {
  plova::RefuseNotAvailable(errors, kStatistics);
}

void ModellingCoreStandIn::ReportDataStatistics(const CurrentAnalyteData &, const clsMediaData &,
                                                const std::vector<bool> &, const colHTMLReports &,
                                                clsErrorReport &errors) {
  plova::RefuseNotAvailable(errors, kStatistics);
}

void ModellingCoreStandIn::ReportSelectedDataStatistics(const CurrentAnalyteData &, const std::vector<bool> &,
                                                        const std::string &, const colHTMLReports &,
                                                        clsErrorReport &errors) {
  plova::RefuseNotAvailable(errors, kStatistics);
}

} // namespace model
