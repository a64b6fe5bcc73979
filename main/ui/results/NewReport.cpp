/*
 * Turns a typed report name into a file name and folder, and adds a report with its working copy
 * to a collection. PlaceOfReportName only computes text, touching neither disk nor collection, and
 * takes the names in use from a set such as ReportFileNames builds. AddReportToProject changes the
 * collection as its last step. Both compare names in lower case, so "Site.html" and "site.html"
 * count as the same report.
 */
#include "main/ui/results/NewReport.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "main/core/AnalystPrompts.h"
#include "main/core/clsHTMLReport.h"
#include "main/results/ReportWorkingCopyFiles.h"

namespace reports {

namespace {

const char *const kInvalidName =
    "Invalid report name.  Please enter just your report name into the entry box without any path "
    "information.  Your path information should be entered in the drive and folder boxes below.";

// Each byte is taken as unsigned char because std::tolower is undefined for negative values other
// than EOF.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// Path characters would place the report outside a folder of its own; a leading "." would
// leave the folder without a name.
bool IsPlainName(const std::string &name) {
  // front() needs a non-empty name, so the caller turns away the empty one first.
  if (name.front() == '.')
    return false;
  return std::none_of(name.begin(), name.end(), [](unsigned char c) {
    return c == '\\' || c == ':' || c == '/' || c < 0x20 || c == 0x7f;
  });
}

} // namespace

bool PlaceOfReportName(const std::string &typed, const std::string &parentFolder,
                       const std::set<std::string> &takenNames, ReportPlace &place, std::string &message) {
  if (typed.empty()) {
    message = "You must enter a report name.";
    return false;
  }
  if (!IsPlainName(typed)) {
    message = kInvalidName;
    return false;
  }
  // The first "." ends the folder name, while the file name keeps all its dots: "site.v2.html"
  // gives folder "site" and file "site.v2.html", and "site" gives folder "site" and file
  // "site.html".
  const auto dot = typed.find('.');
  const std::string base = dot == std::string::npos ? typed : typed.substr(0, dot);
  const std::string fileName = dot == std::string::npos ? typed + ".html" : typed;
  for (const auto &taken : takenNames)
    if (Lower(taken) == Lower(fileName)) {
      message = "The project already has a report named " + fileName + ". Please choose another name.";
      return false;
    }
  std::string parent = parentFolder;
  // Trailing slashes go, so "/data//" becomes "/data". A lone "/" survives the loop and is emptied
  // below, which makes the folder "/site/" instead of "//site/".
  while (parent.size() > 1 && parent.back() == '/')
    parent.pop_back();
  // The place is written only on success; after a refusal it still holds what the caller had in
  // it.
  place.fileName = fileName;
  place.directory = (parent == "/" ? std::string() : parent) + "/" + base + "/";
  return true;
}

std::set<std::string> ReportFileNames(const colHTMLReports &reports) {
  std::set<std::string> names;
  for (const auto &report : reports)
    names.insert(report->ReportName());
  return names;
}

bool ReportNameIsOpen(const colHTMLReports &reports, const std::string &fileName) {
  const std::string wanted = Lower(fileName);
  for (const auto &report : reports)
    if (Lower(report->ReportName()) == wanted)
      return true;
  return false;
}

bool AddReportToProject(colHTMLReports &reports, const std::string &fileName, const std::string &directory) {
  // Testing the name before MakeWorkingCopy keeps a duplicate from having a working copy made for
  // it.
  if (ReportNameIsOpen(reports, fileName)) {
    kova::Prompts().Tell(kReportNameOpen);
    return false;
  }
  auto report = std::make_shared<clsHTMLReport>();
  report->setReportName(fileName);
  report->setReportDirectory(directory);
  std::string reason;
  if (!modAutoDocumentationHTML::MakeWorkingCopy(*report, reason)) {
    kova::Prompts().Tell("The report " + fileName + " could not be opened for editing. " + reason);
    return false;
  }
  reports.Add(report);
  return true;
}

} // namespace reports
