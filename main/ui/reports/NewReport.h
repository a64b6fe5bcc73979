#pragma once
// Making a new report part of the project: its name and folder, its file, its working copy.
#include <set>
#include <string>

class colHTMLReports;

namespace reports {

// Where a typed report name puts the report inside a parent folder.
struct ReportPlace {
  std::string fileName;  // the typed name, with ".html" when it has no "."
  std::string directory; // parent + "/" + the name before its first "." + "/"
};

// The place of a typed name, or the analyst's message for a name that cannot be used: an
// empty name, path characters, a leading "." or control characters, or a file name a
// report of the project already has (names compared without regard to letter case).
bool PlaceOfReportName(const std::string &typed, const std::string &parentFolder,
                       const std::set<std::string> &takenNames, ReportPlace &place, std::string &message);

// The file names of the project's reports.
std::set<std::string> ReportFileNames(const colHTMLReports &reports);

// Adds a report registered under that file name and folder to the project's reports with its
// working copy, and makes it the current report; false after telling the analyst why the
// working copy could not be made (the report is not added then).
bool AddReportToProject(const std::string &fileName, const std::string &directory);

} // namespace reports
