#pragma once
// The working copies of the project's HTML reports: every writer appends to the working
// copy ("temp" + the report's file name, beside the report), and the report file changes
// only when the analyst saves, which replaces it whole by the working copy.
#include <filesystem>
#include <string>

class clsHTMLReport;
class colHTMLReports;
namespace dao {
class Database;
}

namespace modAutoDocumentationHTML {

// Copies the report file over its working copy; false with the reason when it was not made.
// What a save broken off left beside the report is settled first (ReportFileLeftovers.h): a
// complete new page that could not be put back becomes the working copy, and the analyst is
// told where it is kept.
[[nodiscard]] bool MakeWorkingCopy(const clsHTMLReport &report, std::string &errorDescription);

// Replaces the report file by its working copy. The copy goes to a new file in the report's
// folder first, which takes the report's place once it is complete, so a failed save leaves
// the report file as it was; false with the reason then. What an earlier save broken off
// left beside the report is settled first.
[[nodiscard]] bool SaveReport(const clsHTMLReport &report, std::string &errorDescription);

// Saves every report in collection order; the first failure is told to the analyst and
// stops the loop. `ok` tells whether all were saved.
void SaveAllReports(const colHTMLReports &reports, bool &ok);

// Settles what saves broken off (the program killed) left beside the report: a part of a new
// page goes while the report is whole, a complete new page of a report that may be cut is put
// back in place first (see main/project/ReportFileLeftovers.h).
void RemoveLeftoversOfSaves(const clsHTMLReport &report);

// Deletes every report's working copy; a copy that cannot be deleted is left.
void DeleteWorkingCopiesOfReports(const colHTMLReports &reports);

// The working copy holds something the report file does not: their contents differ, or
// the report file is gone while the working copy is there. An equal-length edit counts.
bool WorkingCopyDiffers(const clsHTMLReport &report);

// Before a project closes: when a report has changed, asks whether to save the changes;
// on Yes the report list goes into the project database (folders relative to
// `projectFolder`) and the reports are saved. The working copies are deleted afterwards, or
// after No. A list that could not be written is told and no report is saved over its file
// then; after any told failure the working copies stay, named to the analyst, because they
// hold the only copy of the changes.
void AskToSaveReportChanges(const colHTMLReports &reports, dao::Database *projectDatabase,
                            const std::filesystem::path &projectFolder);

// Starts an update of the report: the rule and the present date and time are added to its
// working copy (whose page gets its closing tags first when it has none, as reports made
// before pages were kept complete); false after telling the analyst that the working copy
// cannot be written, and then the working copy is as it was.
bool BeginReportUpdate(const clsHTMLReport &report);

} // namespace modAutoDocumentationHTML
