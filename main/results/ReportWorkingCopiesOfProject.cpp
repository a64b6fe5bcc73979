/*
 * Collects what the closing question needs from the session: its reports, its database and the
 * project folder. The viewer is flushed first, and the question itself is left to
 * modAutoDocumentationHTML; without a report list nothing is asked.
 */
#include "main/results/ReportWorkingCopiesOfProject.h"

#include "main/core/AnalystPrompts.h"
#include "main/core/Session.h"
#include "main/core/clsHTMLReport.h"
#include "main/core/modGlobalVariables.h"
#include "main/project/ReportListPaths.h"
#include "main/results/ReportServices.h"
#include "main/results/ReportWorkingCopyFiles.h"
#include "platform/vbrt/RtError.h"

namespace results {

void ReportWorkingCopiesOfProject::AskToSaveReportChanges(const kova::Session &session) {
  const auto &reports = session.Records().htmlReports;
  if (!reports)
    return;
  try {
    CurrentReportServices().PrepareCurrentlyLoadedReportForOutsideControl();
  } catch (const vbrt::RtError &e) {
    // Only told: the question still follows, on the working copies as they are on disk.
    kova::Prompts().Tell("The report viewer's text could not be kept. " + e.Description());
  }
  modAutoDocumentationHTML::AskToSaveReportChanges(*reports, session.ProjectDatabase().get(),
                                                   reportpaths::ProjectFolderOf(session.ProjectFileName()));
}

} // namespace results
