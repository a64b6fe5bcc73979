#pragma once
// Default while the format and overlay steps are not built: there is no step form to set up
// or fill for them. The report step is built: its documentation and report list are shown.
#include "main/ui/reports/ReportStep.h"
#include "main/ui/results/ResultsSteps.h"

namespace results {

class ResultsStepsStandIn : public ResultsSteps {
public:
  void UpdateAutoDocumentation(long pictureContent, bool noCanvasEvent) override {
    reports::UpdateAutoDocumentation(pictureContent, noCanvasEvent);
  }
  void InitializeFormatAndOverlaySteps() override {}
  void PopulateReportCombo() override { reports::PopulateReportCombo(); }
};

} // namespace results
