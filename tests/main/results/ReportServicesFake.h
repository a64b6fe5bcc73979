#pragma once
// Report services for tests: a viewer that is visible or not as the test says, and a record
// of every service asked for, in order, in a log the test may share with other fakes. Saves
// and the writing of the viewer's text succeed or fail as scripted.
#include <memory>
#include <string>
#include <vector>

#include "main/core/clsHTMLReport.h"
#include "main/results/ReportServices.h"
#include "platform/vbrt/RtError.h"

class ReportServicesFake : public results::ReportServices {
public:
  explicit ReportServicesFake(std::vector<std::string> &sharedLog) : log(sharedLog) {}
  ReportServicesFake() : log(ownLog) {}

  void PrepareCurrentlyLoadedReportForOutsideControl() override {
    log.push_back("release report");
    if (!releaseFailure.empty())
      vbrt::Raise(75, releaseFailure);
  }
  void UpdateTheReportAfterAnExternalSourceHasModified() override { log.push_back("reload report"); }
  void ShowForm(const std::shared_ptr<clsHTMLReport> &report) override {
    log.push_back("show " + (report ? report->ReportName() : std::string("(NONE)")));
    viewerVisible = true;
  }
  void ShowViewer() override {
    log.push_back("show viewer");
    viewerVisible = true;
  }
  bool ViewerIsVisible() const override { return viewerVisible; }
  void HideViewer() override {
    log.push_back("hide viewer");
    viewerVisible = false;
  }
  void BringViewerToFront() override { log.push_back("bring viewer to front"); }
  void RefreshViewer() override { log.push_back("refresh viewer"); }
  void PrintReport() override { log.push_back("print"); }
  bool SaveReport(const clsHTMLReport &report, std::string &errorDescription) override {
    log.push_back("save " + report.ReportName());
    if (!saveFailure.empty())
      errorDescription = saveFailure;
    return saveFailure.empty();
  }
  void SaveAllReports(const colHTMLReports &, bool &ok) override {
    log.push_back("save all");
    ok = saveFailure.empty();
  }
  void ShowReportManager() override { log.push_back("report manager"); }

  std::vector<std::string> ownLog;
  std::vector<std::string> &log;
  bool viewerVisible = false;
  // Non-empty: every save fails with this reason.
  std::string saveFailure;
  // Non-empty: writing the viewer's text into the working copy fails with this reason.
  std::string releaseFailure;
};
