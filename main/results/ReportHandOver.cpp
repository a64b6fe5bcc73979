#include "main/results/ReportHandOver.h"

#include "main/core/Session.h"
#include "main/core/clsHTMLReport.h"
#include "main/core/modGlobalVariables.h"
#include "main/results/ReportServices.h"
#include "main/results/sections/modHTMLOutput.h"
#include "platform/vbrt/RtError.h"

#include <filesystem>

namespace results {

std::shared_ptr<clsHTMLReport> CurrentReport(const kova::Session &session) {
  const auto &reports = session.Records().htmlReports;
  return reports ? reports->CurrentHTMLReport() : nullptr;
}

ReportPlace CurrentReportPlace(const kova::Session &session) {
  const auto &reports = session.Records().htmlReports;
  if (!reports)
    return {};
  return {reports->CurrentReportDirectory(), reports->CurrentWorkingReportName()};
}

namespace {

// Whether there is a working copy at `path` to hand over or take back.
bool IsAPage(const std::string &path) {
  std::error_code error;
  return !path.empty() && std::filesystem::is_regular_file(path, error);
}

} // namespace

ReportPlace ReleaseCurrentReport(const kova::Session &session) {
  CurrentReportServices().PrepareCurrentlyLoadedReportForOutsideControl();
  const ReportPlace place = CurrentReportPlace(session);
  // The outside writer only appends: it writes into the body, which is closed again after it.
  if (IsAPage(place.workingReportName))
    vbrt::IgnoreErrors([&] { modHTMLOutput::OpenPageForAppending(place.workingReportName); });
  return place;
}

void ReloadCurrentReport(const kova::Session &session) {
  const ReportPlace place = CurrentReportPlace(session);
  if (IsAPage(place.workingReportName))
    vbrt::IgnoreErrors([&] { modHTMLOutput::ClosePage(place.workingReportName); });
  CurrentReportServices().UpdateTheReportAfterAnExternalSourceHasModified();
}

} // namespace results
