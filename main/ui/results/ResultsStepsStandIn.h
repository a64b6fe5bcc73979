#pragma once
// Default while the format, overlay and report steps are not built: there is no step form
// to set up or fill, so nothing is shown on them. Where the report step would list the
// documentation of the picture, the status bar says that it is not available yet; a
// message box would stop every picture drawn while that step is open.
#include "main/core/ProgramWindows.h"
#include "main/ui/results/ResultsSteps.h"
#include "risklib/common/NotAvailable.h"

namespace results {

class ResultsStepsStandIn : public ResultsSteps {
public:
  void UpdateAutoDocumentation(long, bool) override {
    kova::Windows().SetStatusPanelText(1, plova::NotAvailableText("Automatic documentation"));
  }
  void InitializeFormatAndOverlaySteps() override {}
  void PopulateReportCombo() override {}
};

} // namespace results
