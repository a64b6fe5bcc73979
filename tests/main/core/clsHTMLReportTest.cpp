#include "main/core/clsHTMLReport.h"

#include <gtest/gtest.h>

namespace {

std::shared_ptr<clsHTMLReport> Report(const std::string &name, const std::string &folder) {
  auto report = std::make_shared<clsHTMLReport>();
  report->setReportName(name);
  report->setReportDirectory(folder);
  return report;
}

TEST(colHTMLReports, CurrentReportIsTheOneChosenByNameOrNone) {
  colHTMLReports reports;
  reports.Add(Report("Site.htm", "/r/a/"));
  reports.Add(Report("Wells.htm", "/r/b/"));
  struct Case {
    std::string chosen, name, directory, working;
  } cases[] = {
      {"Wells.htm", "Wells.htm", "/r/b/", "/r/b/tempWells.htm"},
      {"Site.htm", "Site.htm", "/r/a/", "/r/a/tempSite.htm"},
      {"", "", "", ""},
      {"Unknown.htm", "", "", ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.chosen);
    reports.ChangeCurrentReport(c.chosen);
    EXPECT_EQ(reports.CurrentReportName(), c.name);
    EXPECT_EQ(reports.CurrentReportDirectory(), c.directory);
    EXPECT_EQ(reports.CurrentWorkingReportName(), c.working);
    EXPECT_EQ(reports.CurrentHTMLReport() != nullptr, !c.name.empty());
  }
}

} // namespace
