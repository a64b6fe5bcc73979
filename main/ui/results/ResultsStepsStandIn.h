#pragma once
// Default while the format, overlay and report steps are not built: there is no step form
// to set up or fill, so nothing is shown on them.
#include "main/ui/results/ResultsSteps.h"

namespace results {

class ResultsStepsStandIn : public ResultsSteps {
public:
  void UpdateAutoDocumentation(long, bool) override {}
  void InitializeFormatAndOverlaySteps() override {}
  void PopulateReportCombo() override {}
};

} // namespace results
