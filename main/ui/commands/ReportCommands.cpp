/*
 * Carries out the report menu's commands by keeping three things in step: the collection's current
 * report, the checks and captions of the menu items, and the report viewer. Picking a name first
 * saves the viewer's edits, then changes the current report, and only then redraws the viewer and
 * refills the report combo. Viewer calls on the menu paths are mostly wrapped so that a failure in
 * one does not stop the steps after it.
 */
#include "main/ui/commands/ReportCommands.h"

#include <QAction>

#include "main/core/ProgramWindows.h"
#include "main/core/Session.h"
#include "main/core/clsHTMLReport.h"
#include "main/core/modGlobalVariables.h"
#include "main/results/ReportHandOver.h"
#include "main/results/ReportServices.h"
#include "main/ui/MainWindowHost.h"
#include "main/ui/WindowState.h"
#include "main/ui/results/ResultsSteps.h"
#include "platform/forms/DoEvents.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/RtError.h"

using namespace modGlobalVariables;

namespace commands {

namespace {

// Asks for the services on every call instead of keeping a reference, so a replaced service object
// is picked up at once.
results::ReportServices &Reports() {
  return results::CurrentReportServices();
}

// Writes the viewer's edits into the shown report's working copy; false after telling the
// analyst why they could not be written.
bool KeepTheViewersText() {
  try {
    Reports().PrepareCurrentlyLoadedReportForOutsideControl();
    return true;
  } catch (const vbrt::RtError &e) {
    // The report is looked up only for the message; with no current report the sentence about it
    // is left out.
    const std::shared_ptr<clsHTMLReport> shown = results::CurrentReport(kova::CurrentSession());
    forms::MsgBox(
        QString::fromStdString("The report viewer's text could not be kept. " + e.Description() +
                               (shown ? " " + shown->ReportName() + " stays the current report." : "")),
        forms::vbOKOnly);
  }
  return false;
}

} // namespace

// The click has already inverted the item's check.
void ReportCommands::mnuReportName(int index) {
  QAction *clicked = mHost.ReportNameItem(index);
  if (!clicked)
    return;
  // Since the check is already inverted, true means the analyst has just picked this report and
  // false means the current one was clicked off.
  const bool chosen = clicked->isChecked();
  // The edits of the shown report are written before another report is shown: edits that
  // cannot be written keep their report current.
  if (chosen && !KeepTheViewersText()) {
    // Undoes the inversion made by the click. The return comes before any other item is touched,
    // so the earlier report keeps its check, its caption and its place as current.
    clicked->setChecked(false);
    return;
  }
  // The items act as one exclusive group: with item 3 picked, every other index the loop visits is
  // unchecked. In Qt setChecked emits toggled but not triggered, so this does not count as a
  // click.
  if (chosen)
    for (int i = 1; i < mHost.ReportNameItemCount(); ++i)
      if (i != index)
        mHost.ReportNameItem(i)->setChecked(false);
  if (QAction *show = mHost.MenuItem("mnuShowReport"))
    show->setEnabled(true);
  SetShowReportCheck();
  if (chosen) {
    if (kova::CurrentSession().Records().htmlReports)
      kova::CurrentSession().Records().htmlReports->ChangeCurrentReport(clicked->text().toStdString());
    // The caption takes the name from the collection after the change, not from the clicked item,
    // so it shows what really became current.
    SetSaveReportCaption("Save " + QString::fromStdString(
                                       kova::CurrentSession().Records().htmlReports
                                           ? kova::CurrentSession().Records().htmlReports->CurrentReportName()
                                           : std::string()));
    // Showing and refreshing are wrapped separately, so a failed show still leaves the refresh and
    // the combo refill to run.
    vbrt::IgnoreErrors([this] { ShowCurrentReport(); });
    vbrt::IgnoreErrors([] {
      if (Reports().ViewerIsVisible())
        Reports().RefreshViewer();
    });
  } else {
    if (kova::CurrentSession().Records().htmlReports)
      kova::CurrentSession().Records().htmlReports->ChangeCurrentReport(std::string());
    SetSaveReportCaption("Save (None)");
    // Runs after the collection was changed, because ShowCurrentReport hands the viewer whatever
    // is current at that moment.
    vbrt::IgnoreErrors([this] { ShowCurrentReport(); });
  }
  // Done for both outcomes, so the results step's combo follows the menu whether a report was
  // picked or clicked off.
  vbrt::IgnoreErrors([] { results::CurrentResultsSteps().PopulateReportCombo(); });
}

void ReportCommands::mnuChangeReport() {
  Reports().ShowReportManager();
  // Refilled after the manager call, so the combo reflects the reports as they stand then.
  results::CurrentResultsSteps().PopulateReportCombo();
}

void ReportCommands::mnuSaveReport() {
  SetShowReportCheck();
  const std::shared_ptr<clsHTMLReport> report = results::CurrentReport(kova::CurrentSession());
  if (!report) {
    forms::MsgBox("No current report selected.");
    return;
  }
  const QString name = QString::fromStdString(report->ReportName());
  // SaveReport fills this in on failure, and the text is appended to the message below.
  std::string reason;
  // A report whose file was not written must not be announced as saved.
  if (Reports().SaveReport(*report, reason))
    forms::MsgBox(name + " saved.");
  else
    forms::MsgBox("The report " + name + " was not saved. " + QString::fromStdString(reason));
}

void ReportCommands::mnuSaveAllReports() {
  if (!kova::CurrentSession().Records().htmlReports ||
      kova::CurrentSession().Records().htmlReports->Count() == 0) {
    forms::MsgBox("No reports to save.");
    return;
  }
  bool ok = false;
  Reports().SaveAllReports(*kova::CurrentSession().Records().htmlReports, ok);
  if (ok)
    forms::MsgBox("Reports saved.");
}

void ReportCommands::mnuPrintReport() {
  SetShowReportCheck();
  // The viewer is created if needed and shown before printing. The two steps are wrapped apart, so
  // printing is tried even when showing failed.
  vbrt::IgnoreErrors([this] { ShowTheReportViewer(); });
  vbrt::IgnoreErrors([] { Reports().PrintReport(); });
}

// The click has already inverted the item's check.
void ReportCommands::mnuShowReport() {
  QAction *show = mHost.MenuItem("mnuShowReport");
  if (!show)
    return;
  // A checked item here means the viewer was just asked for, so it is shown; an unchecked one
  // hides it.
  if (show->isChecked())
    vbrt::IgnoreErrors([this] { ShowCurrentReport(); });
  else
    vbrt::IgnoreErrors([] { Reports().HideViewer(); });
}

void ReportCommands::mnuBringReportViewerToFront() {
  if (Reports().ViewerIsVisible()) {
    Reports().BringViewerToFront();
    // Lets waiting window events run, so the raise takes effect before the command returns.
    forms::DoEvents();
    return;
  }
  SetShowReportCheck();
  ShowCurrentReport();
}

void ReportCommands::ShowTheReportViewer() {
  // The viewer is created once and reused while the global pointer is set; ShowViewer relies on it
  // existing.
  if (!gfrmEditHTMLReport)
    kova::Windows().CreateReportViewer();
  Reports().ShowViewer();
}

// Sets the check from code for commands that bring up the viewer or act on its report. A menu
// without the item is left alone.
void ReportCommands::SetShowReportCheck() {
  if (QAction *show = mHost.MenuItem("mnuShowReport"))
    show->setChecked(true);
}

void ReportCommands::SetSaveReportCaption(const QString &caption) {
  if (QAction *save = mHost.MenuItem("mnuSaveReport"))
    save->setText(caption);
}

void ReportCommands::ShowCurrentReport() {
  Reports().ShowForm(results::CurrentReport(kova::CurrentSession()));
}

} // namespace commands
