#pragma once
// The report hand-over around every writer outside the program (the risk and statistics
// library) that appends to the current report: the viewer first lets go of the report's
// working copy, the writer is told where it is, and the viewer reloads it afterwards.
#include <memory>
#include <string>

class clsHTMLReport;

namespace kova {
class Session;
}

namespace results {

// The current report of the session's project; none without a project or a current report.
std::shared_ptr<clsHTMLReport> CurrentReport(const kova::Session &session);

// Where an outside writer appends to the current report: its folder and the full path of
// its working copy, both empty when no report is current.
struct ReportPlace {
  std::string directory;
  std::string workingReportName;
};

// The current report's place, from the reports of the session's project (none without a project).
ReportPlace CurrentReportPlace(const kova::Session &session);
// Has the viewer let go of the current report and gives its place; the working copy's
// closing tags come off, so that what the writer appends lands in the page's body.
ReportPlace ReleaseCurrentReport(const kova::Session &session);
// Closes the working copy's page again and has the viewer reload the current report after the
// outside writer.
void ReloadCurrentReport(const kova::Session &session);

} // namespace results
