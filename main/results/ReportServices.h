#pragma once
// What the main window asks of the HTML reports: the report viewer that shows the working
// copy of the current report (and lets another writer append to it), saving reports over
// their files, printing and the report manager.
#include <memory>
#include <string>

class GridOutputSource;
class clsHTMLReport;
class colHTMLReports;

namespace results {

class ReportServices {
public:
  virtual ~ReportServices() = default;

  // The viewer saves its text into the working copy of its report and lets go of the
  // file, so that another writer may append to it; nothing without a report.
  virtual void PrepareCurrentlyLoadedReportForOutsideControl() = 0;
  // The viewer reloads the working copy of its report; nothing without a report.
  virtual void UpdateTheReportAfterAnExternalSourceHasModified() = 0;
  // The viewer takes the report (none: a blank page titled "(NONE)") and shows it.
  virtual void ShowForm(const std::shared_ptr<clsHTMLReport> &report) = 0;
  // Shows the viewer as it is, without changing its report.
  virtual void ShowViewer() = 0;
  virtual bool ViewerIsVisible() const = 0;
  // Hides the viewer; it keeps its report.
  virtual void HideViewer() = 0;
  // Raises the viewer above the other windows.
  virtual void BringViewerToFront() = 0;
  virtual void RefreshViewer() = 0;
  // Prints the view the viewer shows (the page or its source).
  virtual void PrintReport() = 0;

  // Copies the report's working copy over its report file; false with the reason when
  // the file was not written.
  [[nodiscard]] virtual bool SaveReport(const clsHTMLReport &report, std::string &errorDescription) = 0;
  // Saves every report in collection order and stops at the first that fails, after
  // telling the analyst which error stopped it; ok tells whether all were saved.
  virtual void SaveAllReports(const colHTMLReports &reports, bool &ok) = 0;
  // The report manager: the analyst chooses the current report, or creates, opens and
  // closes reports.
  virtual void ShowReportManager() = 0;

  // Whether an information window's grid can be added to a report: the writer of that
  // section comes with the report sections, and until they are installed it is not
  // available (the windows keep their command disabled).
  virtual bool CanWriteInformationGrid() const { return false; }
  // Appends the grid of an information window to the report's working copy as a table;
  // false when nothing was written (the analyst has been told why).
  virtual bool WriteInformationGridToReport(const clsHTMLReport &report, const GridOutputSource &grid);
};

// The services in use; never null.
ReportServices &CurrentReportServices();
// Installs the services (nullptr restores the default); gives the previous ones.
ReportServices *SetReportServices(ReportServices *services);

} // namespace results
