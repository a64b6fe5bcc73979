// The one in use: the stand-in until the program installs its own.
#include "main/ui/analysis/CostLineQuery.h"

#include "main/ui/analysis/CostLineQueryStandIn.h"

namespace analysis {

namespace {
CostLineQuery *gInstalled = nullptr;
}

CostLineQuery &CurrentCostLineQuery() {
  static CostLineQueryStandIn standIn;
  return gInstalled ? *gInstalled : standIn;
}

CostLineQuery *SetCostLineQuery(CostLineQuery *query) {
  CostLineQuery *previous = &CurrentCostLineQuery();
  gInstalled = query;
  return previous;
}

} // namespace analysis
