#pragma once
// Default while the line inquiry window is not built: the analyst is told that the line
// inquiry is not available yet.
#include "main/ui/analysis/CostLineQuery.h"
#include "platform/forms/MsgBox.h"

namespace analysis {

class CostLineQueryStandIn : public CostLineQuery {
public:
  void ShowTheForm(const std::vector<double> &, const std::vector<double> &, const std::string &,
                   const std::string &) override {
    forms::MsgBox("The line inquiry is not available yet.", forms::vbInformation);
  }
};

} // namespace analysis
