/*
 * Turns down requests to show, print, save or manage reports with a not-available text. SaveReport
 * hands that text back through errorDescription and leaves the telling to its caller, while the
 * others tell it at once.
 */
#include "main/results/ReportServicesStandIn.h"

#include "risklib/common/NotAvailable.h"

namespace results {

namespace {
constexpr const char *kViewer = "The report viewer";
constexpr const char *kSaving = "Saving reports";
} // namespace

void ReportServicesStandIn::ShowForm(const std::shared_ptr<clsHTMLReport> &) {
  plova::SayNotAvailable(kViewer);
}

void ReportServicesStandIn::ShowViewer() {
  plova::SayNotAvailable(kViewer);
}

void ReportServicesStandIn::BringViewerToFront() {
  plova::SayNotAvailable(kViewer);
}

void ReportServicesStandIn::PrintReport() {
  plova::SayNotAvailable("Printing reports");
}

bool ReportServicesStandIn::SaveReport(const clsHTMLReport &, std::string &errorDescription) {
  errorDescription = plova::NotAvailableText(kSaving);
  return false;
}

void ReportServicesStandIn::SaveAllReports(const colHTMLReports &, bool &ok) {
  // Written explicitly, as the caller's flag may still hold true from before.
  ok = false;
  plova::SayNotAvailable(kSaving);
}

void ReportServicesStandIn::ShowReportManager() {
  plova::SayNotAvailable("The report manager");
}

} // namespace results
