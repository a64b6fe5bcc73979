#pragma once
// The program's results steps: the report step's documentation of the picture and its list
// of the project's reports.
#include "main/ui/results/ReportStep.h"
#include "main/ui/results/ResultsSteps.h"

namespace results {

class ReportStepResults : public ResultsSteps {
public:
  void UpdateAutoDocumentation(long pictureContent, bool noCanvasEvent) override {
    reports::UpdateAutoDocumentation(pictureContent, noCanvasEvent);
  }
  void PopulateReportCombo() override { reports::PopulateReportCombo(); }
};

} // namespace results
