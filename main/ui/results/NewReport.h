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

// The message for a report file whose name the project's reports hold already.
inline constexpr const char *kReportNameOpen = "A name with that report is already open.";

// Whether the reports hold one of that file name, letter case aside (the names the
// collection cannot hold twice).
bool ReportNameIsOpen(const colHTMLReports &reports, const std::string &fileName);

// Adds a report of that file name and folder to the reports, with its working copy made from
// the report file; the current report stays as it was. False after telling the analyst why
// when the name is open already or the working copy could not be made; nothing is added
// then.
bool AddReportToProject(colHTMLReports &reports, const std::string &fileName, const std::string &directory);

} // namespace reports
