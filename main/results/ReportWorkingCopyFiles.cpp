/*
 * Moves report pages between report files and their working copies, and settles those copies when
 * a project closes. MakeWorkingCopy goes from file to copy, SaveReport back again through a
 * complete replacement. AskToSaveReportChanges compares the two, asks once for all reports, saves
 * on a yes and then deletes the copies, unless the save failed. BeginReportUpdate prepares a copy
 * for new sections.
 */
#include "main/results/ReportWorkingCopyFiles.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "main/core/AnalystPrompts.h"
#include "main/core/clsHTMLReport.h"
#include "main/project/ReportFileLeftovers.h"
#include "main/project/modDatabaseOperations.h"
#include "main/results/sections/modHTMLOutput.h"
#include "platform/gridconvert/ReplacingTextFile.h"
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
  // Reaching the end of the file is no error; only a failed read gives false.
  return !in.bad();
}

std::string Describe(const std::error_code &error, const std::string &path) {
  return error.message() + " (" + path + ")";
}

} // namespace

void RemoveLeftoversOfSaves(const clsHTMLReport &report) {
  (void)reportfiles::SettleLeftoversOfSaves(report.FullReportName());
}

bool MakeWorkingCopy(const clsHTMLReport &report, std::string &errorDescription) {
  std::string note;
  // WorkingCopySource chooses the file to copy from. Its note, when there is one, is told only
  // once the copy has succeeded.
  const std::string source = reportfiles::WorkingCopySource(report.FullReportName(), note);
  std::error_code error;
  fs::copy_file(source, report.WorkingReportName(), fs::copy_options::overwrite_existing, error);
  if (error)
    errorDescription = Describe(error, report.FullReportName());
  else if (!note.empty())
    kova::Prompts().Tell(note);
  return !error;
}

bool SaveReport(const clsHTMLReport &report, std::string &errorDescription) {
  RemoveLeftoversOfSaves(report);
  std::string page;
  // The whole page is in memory before a replacement file is begun, so an unreadable working copy
  // ends the save here.
  if (!ReadWhole(report.WorkingReportName(), page)) {
    errorDescription =
        Describe(std::make_error_code(std::errc::no_such_file_or_directory), report.WorkingReportName());
    return false;
  }
  // The report file is replaced only by a complete new one: a failure leaves it as it was.
  gridconvert::ReplacingTextFile file(report.FullReportName());
  file.Buffer() = std::move(page);
  std::string reason;
  if (!file.Commit(reason)) {
    errorDescription = reason + " (" + report.FullReportName() + ")";
    return false;
  }
  return true;
}

void SaveAllReports(const colHTMLReports &reports, bool &ok) {
  // Stays false on the early return below. Reports saved before the failing one stay saved, and an
  // empty collection ends as true.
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
    // A copy that cannot be removed is passed over, so the remaining reports are still handled.
    fs::remove(report->WorkingReportName(), ignored);
    RemoveLeftoversOfSaves(*report);
  }
}

// Without a readable working copy there is nothing to save, so the answer is no. A readable copy
// beside an unreadable report file counts as changed.
bool WorkingCopyDiffers(const clsHTMLReport &report) {
  std::string working;
  if (!ReadWhole(report.WorkingReportName(), working))
    return false;
  std::string saved;
  if (!ReadWhole(report.FullReportName(), saved))
    return true;
  // The closing tags the working copy of a report from before got are no change of the analyst's.
  return working != saved && working != saved + modHTMLOutput::kPageEnd;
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
  // The list goes first: if it fails, no report file has been written yet. Without a database the
  // list is skipped and the reports are still saved.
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
  // The conditions run in order: the question comes only when something changed, and saving only
  // after a yes. A failed save returns with all copies kept. With no changes, a no, or a full
  // save, the copies are deleted below, so a no drops the edits.
  if (changed &&
      kova::AskYesNo("Would you like to save the changes you made to the AutoDocumentation Reports?") &&
      !SaveListAndReports(reports, projectDatabase, projectFolder)) {
    TellWhereTheChangesStay(reports);
    return;
  }
  DeleteWorkingCopiesOfReports(reports);
}

bool BeginReportUpdate(const clsHTMLReport &report) {
  try {
    // A report from before pages were kept complete is closed before it grows.
    std::error_code error;
    // The page is closed before the separator's section is opened, so dropping the separator does
    // not undo the closing.
    if (fs::exists(report.WorkingReportName(), error))
      modHTMLOutput::ClosePage(report.WorkingReportName());
    // The rule and the date stand together or not at all.
    modHTMLOutput::PageSection separator(report.WorkingReportName());
    modHTMLOutput::WriteHorizontalRule(report);
    modHTMLOutput::WriteText(report.WorkingReportName(), vbrt::GeneralDateText(vbrt::Now()), 0, true, false,
                             false, true, false, 0);
    // This answer becomes the update's first flag: false holds back the gated sections.
    return separator.Keep();
  } catch (const vbrt::RtError &e) {
    kova::Prompts().Tell("An error has occurred while incorporating previously created reports. The error (" +
                         e.Description() + ") occurred while trying to create a temporary file for report (" +
                         report.ReportName() +
                         "). This report will be closed out for now.  You may try to "
                         "reopen it after the KOVA file is loaded.");
    return false;
  }
}

} // namespace modAutoDocumentationHTML
