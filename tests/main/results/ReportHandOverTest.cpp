/*
 * Checks how the current report is handed over to code that changes its file: releasing it tells
 * the report services to let go and returns the folder and working name, and reloading tells them
 * to take it up again. The report is found through the session's report collection, which may have
 * no current report or be absent altogether.
 */
#include "main/results/ReportHandOver.h"

#include <gtest/gtest.h>

#include "main/core/Session.h"
#include "main/core/clsHTMLReport.h"
#include "main/core/modGlobalVariables.h"
#include "tests/main/results/ReportServicesFake.h"

namespace {

// Swaps in logging services and puts back the default ones, and the session's own report
// collection, after each test.
class ReportHandOverTest : public ::testing::Test {
protected:
  void SetUp() override { previous = results::SetReportServices(&services); }
  void TearDown() override {
    results::SetReportServices(nullptr);
    kova::CurrentSession().Records().htmlReports = kept;
  }
  ReportServicesFake services;
  results::ReportServices *previous = nullptr;
  // Taken when the fixture is built, before a test body replaces the collection.
  std::shared_ptr<colHTMLReports> kept = kova::CurrentSession().Records().htmlReports;
};

TEST_F(ReportHandOverTest, ReleaseTellsWhereTheCurrentReportIsAndReloadFollows) {
  kova::CurrentSession().Records().htmlReports = std::make_shared<colHTMLReports>();
  auto report = std::make_shared<clsHTMLReport>();
  report->setReportName("Site.htm");
  report->setReportDirectory("/reports/");
  kova::CurrentSession().Records().htmlReports->Add(report);
  // Adding a report does not make it the current one; it has to be chosen by name.
  kova::CurrentSession().Records().htmlReports->ChangeCurrentReport("Site.htm");
  const results::ReportPlace place = results::ReleaseCurrentReport(kova::CurrentSession());
  results::ReloadCurrentReport(kova::CurrentSession());
  EXPECT_EQ(place.directory, "/reports/");
  // The working copy lies beside the report, with "temp" put before its name.
  EXPECT_EQ(place.workingReportName, "/reports/tempSite.htm");
  EXPECT_EQ(results::CurrentReport(kova::CurrentSession()), report);
  EXPECT_EQ(services.log, (std::vector<std::string>{"release report", "reload report"}));
}

TEST_F(ReportHandOverTest, WithoutACurrentReportOrProjectThePlaceIsEmpty) {
  kova::CurrentSession().Records().htmlReports = std::make_shared<colHTMLReports>();
  auto report = std::make_shared<clsHTMLReport>();
  report->setReportName("Site.htm");
  kova::CurrentSession().Records().htmlReports->Add(report);
  // The first pass has a collection without a current report, the second no collection at all.
  for (bool project : {true, false}) {
    if (!project)
      kova::CurrentSession().Records().htmlReports.reset();
    const results::ReportPlace place = results::ReleaseCurrentReport(kova::CurrentSession());
    EXPECT_TRUE(place.directory.empty());
    EXPECT_TRUE(place.workingReportName.empty());
    EXPECT_EQ(results::CurrentReport(kova::CurrentSession()), nullptr);
  }
}

} // namespace
