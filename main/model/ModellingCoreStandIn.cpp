#include "main/model/ModellingCoreStandIn.h"

#include "main/core/clsErrorReport.h"

namespace model {

namespace {
// The error number a feature that is not built yet leaves in the error record.
constexpr long kNotAvailableYet = 1;
} // namespace

void ModellingCoreStandIn::ConfigureSpatialInclusions(long, const colLayer *, const clsGridDefinition *,
                                                      clsErrorReport &errors, const clsMediaData &) {
  errors.setErrorID(kNotAvailableYet);
  errors.setErrorDescription("The inclusion of data and blocks by site boundary, layers and polygons is not "
                             "available yet.");
}

void ModellingCoreStandIn::SelectPooledContaminantsByRiskType(long, long, long,
                                                              const std::vector<std::vector<long>> &,
                                                              long &count, std::vector<long> &list) {
  list.assign(1, 0);
  count = 0;
}

} // namespace model
