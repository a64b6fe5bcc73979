#pragma once
// The report services of the running program: the one report viewer window, shown as a
// child window of the main window, saving and printing through it, and the way a new report
// joins the project.
#include "main/results/ReportServices.h"

class frmEditHTMLReport;
namespace commands {
class MainWindowHost;
}

namespace reports {

class ProgramReportServices : public results::ReportServices {
public:
  explicit ProgramReportServices(commands::MainWindowHost &host) : mHost(host) {}

  void PrepareCurrentlyLoadedReportForOutsideControl() override;
  void UpdateTheReportAfterAnExternalSourceHasModified() override;
  void ShowForm(const std::shared_ptr<clsHTMLReport> &report) override;
  void ShowViewer() override;
  bool ViewerIsVisible() const override;
  void HideViewer() override;
  void BringViewerToFront() override;
  void RefreshViewer() override;
  void PrintReport() override;
  [[nodiscard]] bool SaveReport(const clsHTMLReport &report, std::string &errorDescription) override;
  void SaveAllReports(const colHTMLReports &reports, bool &ok) override;
  void ShowReportManager() override;
  bool CanWriteInformationGrid() const override { return true; }
  bool WriteInformationGridToReport(const clsHTMLReport &report, const GridOutputSource &grid) override;

private:
  // The program-wide viewer, made when there is none yet and wired to the main window.
  frmEditHTMLReport &Viewer();

  commands::MainWindowHost &mHost;
};

} // namespace reports
