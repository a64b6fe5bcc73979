#include "main/results/ReportServices.h"

#include <gtest/gtest.h>

#include "main/core/clsHTMLReport.h"
#include "main/results/ReportServicesStandIn.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/main/results/ReportServicesFake.h"

namespace {

TEST(ReportServices, StandInHoldsNoReportAndNeverReportsASave) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  results::ReportServices &services = results::CurrentReportServices();
  ASSERT_NE(dynamic_cast<results::ReportServicesStandIn *>(&services), nullptr);
  clsHTMLReport report;
  report.setReportName("Site.htm");
  colHTMLReports reports;
  std::string reason;
  EXPECT_FALSE(services.SaveReport(report, reason));
  EXPECT_EQ(reason, "Saving reports is not available yet.");
  bool ok = true;
  services.SaveAllReports(reports, ok);
  EXPECT_FALSE(ok);
  services.PrepareCurrentlyLoadedReportForOutsideControl();
  services.UpdateTheReportAfterAnExternalSourceHasModified();
  services.HideViewer();
  services.RefreshViewer();
  EXPECT_FALSE(services.ViewerIsVisible());
  services.ShowForm(nullptr);
  services.ShowViewer();
  services.PrintReport();
  services.ShowReportManager();
  EXPECT_FALSE(services.ViewerIsVisible());
  EXPECT_EQ(responder.promptTexts(),
            QStringList({"Saving reports is not available yet.", "The report viewer is not available yet.",
                         "The report viewer is not available yet.", "Printing reports is not available yet.",
                         "The report manager is not available yet."}));
}

TEST(ReportServices, InstalledServicesServeUntilTheDefaultIsRestored) {
  ReportServicesFake fake;
  EXPECT_NE(dynamic_cast<results::ReportServicesStandIn *>(results::SetReportServices(&fake)), nullptr);
  results::CurrentReportServices().ShowReportManager();
  EXPECT_EQ(fake.log, std::vector<std::string>{"report manager"});
  EXPECT_EQ(results::SetReportServices(nullptr), &fake);
  EXPECT_NE(dynamic_cast<results::ReportServicesStandIn *>(&results::CurrentReportServices()), nullptr);
}

} // namespace
