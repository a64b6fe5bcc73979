#include "main/ui/results/ReportStep.h"

#include <memory>

#include "main/core/Session.h"
#include "main/core/clsHTMLReport.h"
#include "main/core/modGlobalVariables.h"
#include "main/results/DocumentationTracker.h"
#include "main/ui/StepFormCreation.h"
#include "main/ui/WindowState.h"
#include "main/ui/colStepForms.h"
#include "main/ui/results/ProgramDocumentationState.h"
#include "main/ui/results/frmAutoDocumentation.h"
#include "platform/vbrt/RtError.h"

namespace reports {

void RegisterReportStepForm() {
  RegisterStepFormFactory("frmAutoDocumentation", [] { return std::make_unique<frmAutoDocumentation>(); });
}

namespace {

frmAutoDocumentation *Wizard() {
  const auto &forms = modGlobalVariables::gcolStepForms;
  return forms ? forms->Get<frmAutoDocumentation>(6) : nullptr;
}

} // namespace

void UpdateAutoDocumentation(long pictureContent, bool noCanvasEvent) {
  frmAutoDocumentation *wizard = Wizard();
  if (!wizard)
    return;
  auto tracker = std::make_shared<clsDocumentationTracker>();
  // A project without the state a row reads (no current layer, no estimation entry) gets
  // the items offered before the read failed, rather than stopping the picture's drawing.
  vbrt::IgnoreErrors([&] { tracker->BuildAutodocumentation(pictureContent, ProgramDocumentationState()); });
  wizard->UpdateForm(tracker, noCanvasEvent);
}

void PopulateReportCombo() {
  frmAutoDocumentation *wizard = Wizard();
  if (!wizard)
    return;
  const auto &reports = kova::CurrentSession().Records().htmlReports;
  wizard->PopulateReportCombo(reports ? *reports : colHTMLReports(), true);
}

} // namespace reports
