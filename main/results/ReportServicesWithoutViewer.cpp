/*
 * Passes both save calls on to the free functions of modAutoDocumentationHTML; the single save
 * returns its failure text, saving all tells it to the analyst.
 */
#include "main/results/ReportServicesWithoutViewer.h"

#include "main/results/ReportWorkingCopyFiles.h"

namespace results {

bool ReportServicesWithoutViewer::SaveReport(const clsHTMLReport &report, std::string &errorDescription) {
  return modAutoDocumentationHTML::SaveReport(report, errorDescription);
}

void ReportServicesWithoutViewer::SaveAllReports(const colHTMLReports &reports, bool &ok) {
  modAutoDocumentationHTML::SaveAllReports(reports, ok);
}

} // namespace results
