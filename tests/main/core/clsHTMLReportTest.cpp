/*
 * Tests the report record and the collection that knows which report is current. Being current is
 * not stored in the collection but follows from the Active flags: the first active report in order
 * is the current one, and its name, folder and working copy are read through it.
 * ChangeCurrentReport sets these flags by name, and a name that matches nothing leaves no report
 * current. Keys ignore letter case, but that choice does not.
 */
#include "main/core/clsHTMLReport.h"

#include <gtest/gtest.h>

#include "platform/vbrt/RtError.h"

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
  // The cases run in this order on one collection, so the empty name also shows that the earlier
  // choice of Site.htm is cleared.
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

TEST(clsHTMLReport, FileAndWorkingCopyAreTheFolderJoinedToTheName) {
  const auto report = Report("a.html", "/r/");
  EXPECT_EQ(report->FullReportName(), "/r/a.html");
  // The prefix goes before the file name and after the folder. The two are joined as they are, so
  // the folder has to end with its separator.
  EXPECT_EQ(report->WorkingReportName(), "/r/tempa.html");
  const clsHTMLReport fresh;
  EXPECT_EQ(fresh.NumberOfJPG(), 0);
  EXPECT_FALSE(fresh.Active());
  EXPECT_EQ(fresh.FullReportName(), "");
}

TEST(colHTMLReports, EmptyCollectionHasNoCurrentReport) {
  const colHTMLReports reports;
  EXPECT_EQ(reports.Count(), 0);
  EXPECT_EQ(reports.CurrentReportName(), "");
  EXPECT_EQ(reports.CurrentWorkingReportName(), "");
  EXPECT_EQ(reports.CurrentReportDirectory(), "");
  EXPECT_EQ(reports.CurrentHTMLReport(), nullptr);
}

TEST(colHTMLReports, NamesAreKeysWithoutCaseButChosenWithCase) {
  colHTMLReports reports;
  reports.Add(Report("site.html", "/r/a/"));
  try {
    reports.Add(Report("Site.html", "/r/b/"));
    ADD_FAILURE() << "a second report of that name was added";
  } catch (const vbrt::RtError &e) {
    EXPECT_EQ(e.Number(), 457);
  }
  ASSERT_EQ(reports.Count(), 1);
  // The key lookup ignores case and finds the first report, which the refused duplicate did not
  // replace.
  EXPECT_EQ(reports.Item("SITE.HTML")->ReportDirectory(), "/r/a/");
  reports.ChangeCurrentReport("SITE.html");
  // The choice compares names exactly, so "SITE.html" selects nothing although Item would find it.
  EXPECT_EQ(reports.CurrentHTMLReport(), nullptr);
  reports.ChangeCurrentReport("site.html");
  EXPECT_EQ(reports.CurrentReportName(), "site.html");
}

TEST(colHTMLReports, TheFirstActiveReportIsCurrentAndAChoiceLeavesOneAtMost) {
  colHTMLReports reports;
  for (const char *name : {"One.html", "Two.html", "Three.html"}) {
    reports.Add(Report(name, "/r/"));
    // Two and Three are both made active by hand, a state that ChangeCurrentReport does not leave
    // behind.
    reports.Item(name)->setActive(std::string(name) != "One.html");
  }
  EXPECT_EQ(reports.CurrentReportName(), "Two.html");
  reports.ChangeCurrentReport("Three.html");
  long active = 0;
  for (const auto &report : reports)
    active += report->Active();
  // Choosing Three must also clear Two, which would otherwise stay current because it comes first.
  EXPECT_EQ(active, 1);
  EXPECT_EQ(reports.CurrentReportName(), "Three.html");
}

TEST(colHTMLReports, RemoveByNameOrPosition) {
  colHTMLReports reports;
  for (const char *name : {"One.html", "Two.html", "Three.html"})
    reports.Add(Report(name, "/r/"));
  // A number removes by position and a string by key. After Two is gone, Three moves to position 2
  // and is then removed by name without regard to case.
  reports.Remove(2);
  reports.Remove("THREE.html");
  ASSERT_EQ(reports.Count(), 1);
  EXPECT_EQ(reports.Item(1)->ReportName(), "One.html");
  // One report is left, so position 2 no longer exists; the failed removals leave the count
  // unchanged.
  EXPECT_THROW(reports.Remove(2), vbrt::RtError);
  EXPECT_THROW(reports.Remove("Two.html"), vbrt::RtError);
  EXPECT_EQ(reports.Count(), 1);
}

} // namespace
