/*
 * Carries out the report commands on one shared viewer window, held in gfrmEditHTMLReport, and on
 * the report files. Viewer() makes that window when needed and connects its callbacks to the main
 * window; showing and printing go through it. Hiding, refreshing and raising use ExistingViewer
 * instead and do nothing without a window. Both save methods first have the viewer hand over its
 * pending edits, and give up if that raises an error.
 */
#include "main/ui/results/ProgramReportServices.h"

#include <algorithm>

#include <QAction>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "main/core/AnalystPrompts.h"
#include "main/core/ProgramWindows.h"
#include "main/core/clsHTMLReport.h"
#include "main/core/modGlobalVariables.h"
#include "main/results/ReportWorkingCopyFiles.h"
#include "main/results/sections/modAutoDocumentationHTML.h"
#include "main/ui/MainWindowHost.h"
#include "main/ui/WindowState.h"
#include "main/ui/results/frmAutoDocumentationList.h"
#include "main/ui/results/frmEditHTMLReport.h"
#include "platform/vbrt/RtError.h"

namespace reports {

namespace {

// The pointer is borrowed from the global owner and is null while there is no viewer. Asking here
// never creates one, so a refresh or a save does not bring up a window.
frmEditHTMLReport *ExistingViewer() {
  return modGlobalVariables::gfrmEditHTMLReport.get();
}

// The viewer's first frame stands beside the Steps panel (from `left` on), so that the steps
// stay in reach; it takes its own size as far as the area shows it, and moves left rather
// than hang past the area's right edge.
void FitIntoArea(QMdiSubWindow &frame, const QSize &wanted, const QSize &area, int left) {
  // A wanted size of 900x700 in an area of 1000x600 becomes 900x600; with `left` at 300 the clamp
  // to 0..100 puts x at 100, so the right edge meets the area's.
  const QSize size = wanted.boundedTo(area);
  const int x = std::clamp(left, 0, std::max(0, area.width() - size.width()));
  const int top = std::clamp(frame.y(), 0, std::max(0, area.height() - size.height()));
  frame.setGeometry(x, top, size.width(), size.height());
}

// The frame of the Steps panel among the main window's frames.
const QMdiSubWindow *StepsPanelFrame(const QMdiArea &area) {
  // The panel is known by its widget's object name. If that name changed, no frame would be found
  // and the viewer would first open at the left edge.
  for (const QMdiSubWindow *frame : area.subWindowList())
    if (frame->widget() && frame->widget()->objectName() == QLatin1String("frmControlPanel"))
      return frame;
  return nullptr;
}

} // namespace

frmEditHTMLReport &ProgramReportServices::Viewer() {
  // CreateReportViewer must fill the global pointer, as it is dereferenced next without a test.
  if (!ExistingViewer())
    kova::Windows().CreateReportViewer();
  frmEditHTMLReport &viewer = *ExistingViewer();
  // An unset onShow marks a viewer not connected yet, so each one is connected once, a later
  // replacement included. The callbacks capture this object, which must live as long as the viewer
  // can call them.
  if (!viewer.onShow) {
    viewer.onShow = [this](QWidget &window) {
      // This has to be asked before ShowAsMdiChild gives the window a frame. Only the first
      // showing sets the geometry, so later ones keep where the analyst moved the viewer.
      const bool first = mHost.MdiFrameOf(&window) == nullptr;
      QMdiSubWindow *frame = mHost.ShowAsMdiChild(&window);
      if (first) {
        const QMdiSubWindow *steps = StepsPanelFrame(mHost.MdiArea());
        // QRect::right() is the last column inside the rectangle: a panel at 0 with width 250
        // gives 249, and the viewer starts at 250. A hidden or absent panel gives 0.
        const int besideTheSteps = steps && steps->isVisible() ? steps->geometry().right() + 1 : 0;
        FitIntoArea(*frame, window.size(), mHost.MdiArea().viewport()->size(), besideTheSteps);
      }
      frame->show();
      window.show();
      mHost.MdiArea().setActiveSubWindow(frame);
    };
    viewer.onShownChanged = [this](bool shown) {
      if (QAction *show = mHost.MenuItem("mnuShowReport")) {
        show->setEnabled(true);
        show->setChecked(shown);
      }
    };
  }
  return viewer;
}

void ProgramReportServices::PrepareCurrentlyLoadedReportForOutsideControl() {
  if (frmEditHTMLReport *viewer = ExistingViewer())
    viewer->PrepareCurrentlyLoadedReportForOutsideControl();
}

void ProgramReportServices::UpdateTheReportAfterAnExternalSourceHasModified() {
  if (frmEditHTMLReport *viewer = ExistingViewer())
    viewer->UpdateTheReportAfterAnExternalSourceHasModified();
}

void ProgramReportServices::ShowForm(const std::shared_ptr<clsHTMLReport> &report) {
  Viewer().ShowForm(report);
}

void ProgramReportServices::ShowViewer() {
  frmEditHTMLReport &viewer = Viewer();
  // onShow can be called untested because Viewer() has set it.
  viewer.onShow(viewer);
}

bool ProgramReportServices::ViewerIsVisible() const {
  const frmEditHTMLReport *viewer = ExistingViewer();
  return viewer && viewer->isVisible();
}

void ProgramReportServices::HideViewer() {
  if (frmEditHTMLReport *viewer = ExistingViewer())
    viewer->CloseReportViewer();
}

void ProgramReportServices::BringViewerToFront() {
  // A viewer can exist without a frame until it is first shown; there is nothing to activate then.
  if (QMdiSubWindow *frame = ExistingViewer() ? mHost.MdiFrameOf(ExistingViewer()) : nullptr)
    mHost.MdiArea().setActiveSubWindow(frame);
}

void ProgramReportServices::RefreshViewer() {
  UpdateTheReportAfterAnExternalSourceHasModified();
}

void ProgramReportServices::PrintReport() {
  Viewer().PrintReport();
}

bool ProgramReportServices::SaveReport(const clsHTMLReport &report, std::string &errorDescription) {
  // Edits still only in the viewer's text pane belong to the report the analyst saves.
  try {
    PrepareCurrentlyLoadedReportForOutsideControl();
  } catch (const vbrt::RtError &e) {
    // Stopping here keeps a report that lacks the pending edits from being written and counted as
    // saved.
    errorDescription = e.Description();
    return false;
  }
  return modAutoDocumentationHTML::SaveReport(report, errorDescription);
}

void ProgramReportServices::SaveAllReports(const colHTMLReports &reports, bool &ok) {
  // Set first, so that the early return below reports failure.
  ok = false;
  try {
    PrepareCurrentlyLoadedReportForOutsideControl();
  } catch (const vbrt::RtError &e) {
    kova::Prompts().Tell("Error Saving All Reports. Error: " + e.Description());
    return;
  }
  modAutoDocumentationHTML::SaveAllReports(reports, ok);
}

bool ProgramReportServices::WriteInformationGridToReport(const clsHTMLReport &report,
                                                         const GridOutputSource &grid) {
  return modAutoDocumentationHTML::WriteInformationGridToReport(report, grid);
}

void ProgramReportServices::ShowReportManager() {
  // The window lives only for this call, so its caption callback cannot outlast this object.
  frmAutoDocumentationList window(&mHost.Frame());
  window.onSaveReportCaption = [this](const QString &caption) {
    if (QAction *save = mHost.MenuItem("mnuSaveReport"))
      save->setText(caption);
  };
  window.ShowForm();
  // The report commands follow the reports the window added or closed.
  mHost.ControlMenuAndToolBarPropertiesOfMainForm();
}

} // namespace reports
