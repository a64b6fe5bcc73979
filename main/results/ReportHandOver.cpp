#include "main/results/ReportHandOver.h"

#include "main/core/Session.h"
#include "main/core/clsHTMLReport.h"
#include "main/core/modGlobalVariables.h"
#include "main/results/ReportServices.h"

namespace results {

std::shared_ptr<clsHTMLReport> CurrentReport() {
  const auto &reports = kova::CurrentSession().Records().htmlReports;
  return reports ? reports->CurrentHTMLReport() : nullptr;
}

ReportPlace CurrentReportPlace() {
  const auto &reports = kova::CurrentSession().Records().htmlReports;
  if (!reports)
    return {};
  return {reports->CurrentReportDirectory(), reports->CurrentWorkingReportName()};
}

ReportPlace ReleaseCurrentReport() {
  CurrentReportServices().PrepareCurrentlyLoadedReportForOutsideControl();
  return CurrentReportPlace();
}

void ReloadCurrentReport() {
  CurrentReportServices().UpdateTheReportAfterAnExternalSourceHasModified();
}

} // namespace results
