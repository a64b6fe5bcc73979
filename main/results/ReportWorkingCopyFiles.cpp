#include "main/results/ReportWorkingCopyFiles.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "main/core/AnalystPrompts.h"
#include "main/core/clsHTMLReport.h"
#include "main/project/modDatabaseOperations.h"
#include "main/results/sections/modHTMLOutput.h"
#include "platform/vbrt/DateTime.h"
#include "platform/vbrt/RtError.h"

namespace fs = std::filesystem;

namespace modAutoDocumentationHTML {

namespace {

// Only a plain file is read: reading a folder throws from inside the stream.
bool ReadWhole(const fs::path &path, std::string &bytes) {
  std::error_code error;
  if (!fs::is_regular_file(path, error))
    return false;
  std::ifstream in(path, std::ios::binary);
  if (!in)
    return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

std::string Describe(const std::error_code &error, const std::string &path) {
  return error.message() + " (" + path + ")";
}

} // namespace

bool MakeWorkingCopy(const clsHTMLReport &report, std::string &errorDescription) {
  std::error_code error;
  fs::copy_file(report.FullReportName(), report.WorkingReportName(), fs::copy_options::overwrite_existing,
                error);
  if (error)
    errorDescription = Describe(error, report.FullReportName());
  return !error;
}

bool SaveReport(const clsHTMLReport &report, std::string &errorDescription) {
  const fs::path target = report.FullReportName();
  const fs::path temporary = target.parent_path() / ("." + report.ReportName() + ".saving");
  std::error_code error;
  fs::copy_file(report.WorkingReportName(), temporary, fs::copy_options::overwrite_existing, error);
  if (!error)
    fs::rename(temporary, target, error);
  if (error) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    errorDescription = Describe(error, report.FullReportName());
  }
  return !error;
}

void SaveAllReports(const colHTMLReports &reports, bool &ok) {
  ok = false;
  for (const auto &report : reports) {
    std::string reason;
    if (!SaveReport(*report, reason)) {
      kova::Prompts().Tell("Error Saving All Reports. Error: " + reason);
      return;
    }
  }
  ok = true;
}

void DeleteWorkingCopiesOfReports(const colHTMLReports &reports) {
  for (const auto &report : reports) {
    std::error_code ignored;
    fs::remove(report->WorkingReportName(), ignored);
  }
}

bool WorkingCopyDiffers(const clsHTMLReport &report) {
  std::string working;
  if (!ReadWhole(report.WorkingReportName(), working))
    return false;
  std::string saved;
  if (!ReadWhole(report.FullReportName(), saved))
    return true;
  return working != saved;
}

namespace {

void TellWhereTheChangesStay(const colHTMLReports &reports) {
  std::string copies;
  for (const auto &report : reports)
    copies += "\n" + report->WorkingReportName();
  kova::Prompts().Tell("The reports were not saved. Your changes are kept in their working copies:" + copies);
}

// True when the list and every report were written; a failure has been told then.
bool SaveListAndReports(const colHTMLReports &reports, dao::Database *projectDatabase,
                        const std::filesystem::path &projectFolder) {
  try {
    if (projectDatabase)
      modDatabaseOperations::ReplaceHTMLReportsList(*projectDatabase, reports, projectFolder);
  } catch (const vbrt::RtError &e) {
    kova::Prompts().Tell(e.Description());
    return false;
  }
  bool ok = false;
  SaveAllReports(reports, ok);
  return ok;
}

} // namespace

void AskToSaveReportChanges(const colHTMLReports &reports, dao::Database *projectDatabase,
                            const std::filesystem::path &projectFolder) {
  if (reports.Count() == 0)
    return;
  bool changed = false;
  for (const auto &report : reports)
    changed = WorkingCopyDiffers(*report) || changed;
  if (changed &&
      kova::AskYesNo("Would you like to save the changes you made to the AutoDocumentation Reports?") &&
      !SaveListAndReports(reports, projectDatabase, projectFolder)) {
    TellWhereTheChangesStay(reports);
    return;
  }
  DeleteWorkingCopiesOfReports(reports);
}

bool BeginReportUpdate(const clsHTMLReport &report) {
  modHTMLOutput::WriteHorizontalRule(report);
  try {
    modHTMLOutput::WriteText(report.WorkingReportName(), vbrt::GeneralDateText(vbrt::Now()), 0, true, false,
                             false, true, false, 0);
  } catch (const vbrt::RtError &e) {
    kova::Prompts().Tell(
        "An error has occured while incorporating previously created reports. The error (" + e.Description() +
        ") occured while trying to create a temporary file for for report (" + report.ReportName() +
        "). This report will be closed out for now.  You may try to "
        "reopen it after the KOVA file is loaded.");
    return false;
  }
  return true;
}

} // namespace modAutoDocumentationHTML
