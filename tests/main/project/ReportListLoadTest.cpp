// The project's reports when the project is opened: every listed report gets its working copy.
#include <filesystem>
#include <fstream>

#include "main/core/Session.h"
#include "main/core/clsHTMLReport.h"
#include "main/core/modGlobalVariables.h"
#include "main/project/modDatabaseOperations.h"
#include "platform/dao/DBEngine.h"
#include "tests/main/project/ProjectTestSupport.h"
#include "tests/support/FakeAnalystPrompts.h"

namespace fs = std::filesystem;

namespace {

// Stores a list of three reports in a closed project's database, deletes one report's file, and
// opens the project. That single OpenProject call must produce all the results checked afterwards:
// the session's report list, the working copies on disk and the recorded message.
class ReportListLoad : public projecttest::ProjectTest {};

// One report file moved away must not take the other reports out of the project.
TEST_F(ReportListLoad, AMissingReportFileIsNamedAndTheOthersStay) {
  const std::string path = dir + "/reports.kvd";
  CreateSiteWithoutData(path);
  CloseProject();
  colHTMLReports listed;
  for (const char *name : {"One", "Two", "Three"}) {
    const fs::path folder = fs::path(dir) / name;
    fs::create_directories(folder);
    auto report = std::make_shared<clsHTMLReport>();
    report->setReportDirectory(folder.string() + "/");
    report->setReportName(std::string(name) + ".html");
    // The unnamed stream is destroyed at the end of the statement, so the file is written and
    // closed before the later removal.
    std::ofstream(report->FullReportName(), std::ios::binary) << "<html>" << name;
    listed.Add(report);
  }
  // The file goes only after Add, so the saved list still has a row for Two.html.
  fs::remove(listed.Item("Two.html")->FullReportName());
  {
    auto db = dao::DBEngine().Workspaces(0).OpenDatabase(path);
    modDatabaseOperations::CreateHTMLReportsTable(*db);
    modDatabaseOperations::SaveHTMLReportsList(*db, listed, fs::path(dir));
    db->Close();
  }
  // Must exist before OpenProject, whose message it records in told.
  kova::test::FakeAnalystPrompts prompts;
  OpenProject(path);
  ASSERT_TRUE(kova::CurrentSession().Records().htmlReports);
  ASSERT_EQ(kova::CurrentSession().Records().htmlReports->Count(), 2);
  EXPECT_EQ(kova::CurrentSession().Records().htmlReports->Item(1)->ReportName(), "One.html");
  // The list closes up over the missing report: Three.html was third when saved and is now item 2.
  EXPECT_EQ(kova::CurrentSession().Records().htmlReports->Item(2)->ReportName(), "Three.html");
  EXPECT_TRUE(fs::exists(fs::path(dir) / "One" / "tempOne.html"));
  EXPECT_TRUE(fs::exists(fs::path(dir) / "Three" / "tempThree.html"));
  // Comparing the whole vector also fails on a second message.
  EXPECT_EQ(prompts.told, std::vector<std::string>{
                              "An error has occurred while opening previously created auto-documentation "
                              "reports. In particular, KOVA expected a report (" +
                              (fs::path(dir) / "Two" / "Two.html").string() +
                              ") and could not find it. They file may have been moved."});
  CloseProject();
}

} // namespace
