#include "main/results/ReportHandOver.h"

#include <gtest/gtest.h>

#include "main/core/clsHTMLReport.h"
#include "main/core/modGlobalVariables.h"
#include "tests/main/results/ReportServicesFake.h"

using namespace modGlobalVariables;

namespace {

class ReportHandOverTest : public ::testing::Test {
protected:
  void SetUp() override { previous = results::SetReportServices(&services); }
  void TearDown() override {
    results::SetReportServices(nullptr);
    gcolHTMLReports = kept;
  }
  ReportServicesFake services;
  results::ReportServices *previous = nullptr;
  std::shared_ptr<colHTMLReports> kept = gcolHTMLReports;
};

TEST_F(ReportHandOverTest, ReleaseTellsWhereTheCurrentReportIsAndReloadFollows) {
  gcolHTMLReports = std::make_shared<colHTMLReports>();
  auto report = std::make_shared<clsHTMLReport>();
  report->setReportName("Site.htm");
  report->setReportDirectory("/reports/");
  gcolHTMLReports->Add(report);
  gcolHTMLReports->ChangeCurrentReport("Site.htm");
  const results::ReportPlace place = results::ReleaseCurrentReport();
  results::ReloadCurrentReport();
  EXPECT_EQ(place.directory, "/reports/");
  EXPECT_EQ(place.workingReportName, "/reports/tempSite.htm");
  EXPECT_EQ(results::CurrentReport(), report);
  EXPECT_EQ(services.log, (std::vector<std::string>{"release report", "reload report"}));
}

TEST_F(ReportHandOverTest, WithoutACurrentReportOrProjectThePlaceIsEmpty) {
  gcolHTMLReports = std::make_shared<colHTMLReports>();
  auto report = std::make_shared<clsHTMLReport>();
  report->setReportName("Site.htm");
  gcolHTMLReports->Add(report);
  for (bool project : {true, false}) {
    if (!project)
      gcolHTMLReports.reset();
    const results::ReportPlace place = results::ReleaseCurrentReport();
    EXPECT_TRUE(place.directory.empty());
    EXPECT_TRUE(place.workingReportName.empty());
    EXPECT_EQ(results::CurrentReport(), nullptr);
  }
}

} // namespace
