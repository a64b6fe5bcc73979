#include "main/results/ReportServicesStandIn.h"

#include "platform/forms/MsgBox.h"

namespace results {

namespace {
constexpr const char *kViewerNotAvailable = "The report viewer is not available yet.";
constexpr const char *kSavingNotAvailable = "Saving reports is not available yet.";

void Say(const char *text) {
  forms::MsgBox(text, forms::vbInformation);
}
} // namespace

void ReportServicesStandIn::ShowForm(const std::shared_ptr<clsHTMLReport> &) {
  Say(kViewerNotAvailable);
}

void ReportServicesStandIn::ShowViewer() {
  Say(kViewerNotAvailable);
}

void ReportServicesStandIn::BringViewerToFront() {
  Say(kViewerNotAvailable);
}

void ReportServicesStandIn::PrintReport() {
  Say("Printing reports is not available yet.");
}

bool ReportServicesStandIn::SaveReport(const clsHTMLReport &, std::string &errorDescription) {
  errorDescription = kSavingNotAvailable;
  return false;
}

void ReportServicesStandIn::SaveAllReports(const colHTMLReports &, bool &ok) {
  ok = false;
  Say(kSavingNotAvailable);
}

void ReportServicesStandIn::ShowReportManager() {
  Say("The report manager is not available yet.");
}

} // namespace results
