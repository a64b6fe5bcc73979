#pragma once
// The report services of a program without windows (tools, headless tests): reports are
// saved for real; no viewer exists, so no viewer holds a report to hand over, show, print
// or hide, and there is no report manager to show.
#include "main/results/ReportServices.h"

namespace results {

class ReportServicesWithoutViewer : public ReportServices {
public:
  void PrepareCurrentlyLoadedReportForOutsideControl() override {}
  void UpdateTheReportAfterAnExternalSourceHasModified() override {}
  void ShowForm(const std::shared_ptr<clsHTMLReport> &) override {}
  void ShowViewer() override {}
  bool ViewerIsVisible() const override { return false; }
  void HideViewer() override {}
  void BringViewerToFront() override {}
  void RefreshViewer() override {}
  void PrintReport() override {}
  [[nodiscard]] bool SaveReport(const clsHTMLReport &report, std::string &errorDescription) override;
  void SaveAllReports(const colHTMLReports &reports, bool &ok) override;
  void ShowReportManager() override {}
};

} // namespace results
