#pragma once
// Default while the Geobayesian prior windows are not built: the analyst is told that
// adding prior data is not available yet.
#include "main/ui/analysis/PriorSteps.h"
#include "platform/forms/MsgBox.h"

namespace analysis {

class PriorStepsStandIn : public PriorSteps {
public:
  void SetupGeoBayesianApproach() override {
    forms::MsgBox("Adding Geobayesian data is not available yet.", forms::vbInformation);
  }
};

} // namespace analysis
