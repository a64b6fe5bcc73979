#pragma once
// The report hand-over around every writer outside the program (the risk and statistics
// library) that appends to the current report: the viewer first lets go of the report's
// working copy, the writer is told where it is, and the viewer reloads it afterwards.
#include <memory>
#include <string>

class clsHTMLReport;

namespace results {

// The project's current report; none without a project or a current report.
std::shared_ptr<clsHTMLReport> CurrentReport();

// Where an outside writer appends to the current report: its folder and the full path of
// its working copy, both empty when no report is current.
struct ReportPlace {
  std::string directory;
  std::string workingReportName;
};

// The current report's place, from the project's reports (none without a project).
ReportPlace CurrentReportPlace();
// Has the viewer let go of the current report and gives its place; the working copy's
// closing tags come off, so that what the writer appends lands in the page's body.
ReportPlace ReleaseCurrentReport();
// Closes the working copy's page again and has the viewer reload the current report after the
// outside writer.
void ReloadCurrentReport();

} // namespace results
