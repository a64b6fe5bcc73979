#pragma once
// The report viewer: the working copy of one report as a page and as HTML text. The
// analyst edits the text, applies it, saves the report and prints; every other writer of
// the report takes turns with it (the viewer writes its text back before the writer
// appends, and reloads both panes afterwards). Closing the window hides it.
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

class QAction;
class QPlainTextEdit;
class QTextBrowser;
class QToolBar;
class ReportPageLoader;
class clsHTMLReport;

class frmEditHTMLReport : public QWidget {
  Q_OBJECT
public:
  frmEditHTMLReport();
  // The child window frame it was shown in goes with it.
  ~frmEditHTMLReport() override;

  // Takes the report (none: an empty page captioned "(NONE)") and shows the page pane.
  void ShowForm(std::shared_ptr<clsHTMLReport> report);
  // Writes the text pane over the working copy when the analyst changed it, so that a
  // writer appends after the latest edits; nothing without a report.
  void PrepareCurrentlyLoadedReportForOutsideControl();
  // Reloads both panes from the working copy after a writer appended; nothing without a
  // report.
  void UpdateTheReportAfterAnExternalSourceHasModified();
  // Prints the visible pane: the page, or the selected text (all of it when none is).
  void PrintReport();
  // The only way to really close the window.
  void UnloadThisForm();
  // Hides the window; it keeps its report.
  void CloseReportViewer();
  // Applies the text pane: writes it over the working copy and shows the page again.
  void UpdateHTMLViewerFromSourceCode();
  // Opens a file in the page pane: 0 when it was read, non-zero otherwise. A long page goes
  // on loading from the event loop after the call (see ReportPageLoader.h).
  long OpenInViewer(const std::string &path);

  const std::shared_ptr<clsHTMLReport> &Report() const { return mReport; }
  QTextBrowser &ReportViewer() const { return *mReportViewer; }
  QPlainTextEdit &HTMLSourceCodeBox() const { return *mSource; }
  QAction *ToolButton(const QString &key) const;
  ReportPageLoader &PageLoader() const { return *mPageLoader; }
  // Told whenever the window is shown (true) or hidden by the analyst (false), for the main
  // window's "Show Report Viewer" check.
  std::function<void(bool shown)> onShownChanged;
  // Shows the window in the main window (as its child window) and raises it.
  std::function<void(QWidget &)> onShow;

protected:
  void closeEvent(QCloseEvent *event) override;

private:
  void ToolbarButtonClick(const QString &key);
  void SaveHTML();
  void ShowPagePane(bool page);
  // Loads the page pane again from the working copy when it is shown; while the text pane
  // is shown the page waits until it is shown again.
  void ReloadPage();
  void LoadSourcePane();
  // Writes the text pane over the working copy; raises a run-time error when it cannot.
  void WriteSourcePane();
  void HideWindow();

  QToolBar *mToolbar = nullptr;
  QTextBrowser *mReportViewer = nullptr;
  QPlainTextEdit *mSource = nullptr;
  ReportPageLoader *mPageLoader = nullptr;
  bool mPageStale = false;
  std::shared_ptr<clsHTMLReport> mReport;
  bool mUnloadAllowed = false;
};
