#pragma once
// Default report services while the HTML reports are not built: there is no viewer that
// holds a report, so releasing and reloading a report have nothing to do and the viewer
// is never visible; showing, printing, saving and the report manager tell the analyst
// that they are not available yet, and no save is ever reported as done.
#include "main/results/ReportServices.h"

namespace results {

class ReportServicesStandIn : public ReportServices {
public:
  void PrepareCurrentlyLoadedReportForOutsideControl() override {}
  void UpdateTheReportAfterAnExternalSourceHasModified() override {}
  void ShowForm(const std::shared_ptr<clsHTMLReport> &report) override;
  void ShowViewer() override;
  bool ViewerIsVisible() const override { return false; }
  void HideViewer() override {}
  void BringViewerToFront() override;
  void RefreshViewer() override {}
  void PrintReport() override;
  [[nodiscard]] bool SaveReport(const clsHTMLReport &report, std::string &errorDescription) override;
  void SaveAllReports(const colHTMLReports &reports, bool &ok) override;
  void ShowReportManager() override;
};

} // namespace results
