#pragma once
// Default while the line inquiry window is not built: the analyst is told that the line
// inquiry is not available yet.
#include "main/ui/analysis/CostLineQuery.h"
#include "risklib/common/NotAvailable.h"

namespace analysis {

class CostLineQueryStandIn : public CostLineQuery {
public:
  void ShowTheForm(const std::vector<double> &, const std::vector<double> &, const std::string &,
                   const std::string &) override {
    plova::SayNotAvailable("The line inquiry");
  }
};

} // namespace analysis
