// The report folders of the stored report list: relative inside the project's folder, as
// given outside it, older Windows folders converted, and rows that lead out refused.
#include "main/project/ReportListPaths.h"

#include <filesystem>
#include <gtest/gtest.h>

#include "main/core/clsHTMLReport.h"
#include "main/project/modDatabaseOperations.h"
#include "platform/dao/DBEngine.h"
#include "platform/vbrt/RtError.h"
#include "tests/support/DatabaseProbe.h"
#include "tests/support/FakeAnalystPrompts.h"

namespace fs = std::filesystem;

namespace {

// Checks how report folders are turned into their stored form and back, first through the two
// reportpaths functions alone and then through the list written to and read from a database. Each
// test gets its own tree under root, with the project folder and a sibling folder, Elsewhere, that
// lies outside it. Reading a stored folder yields either a directory or a refusal text, and the
// list reader turns a refusal into a message that prompts records. The last test makes the
// database writes fail and compares the contents before and after.
class ReportListPaths : public ::testing::Test {
protected:
  void SetUp() override {
    root = fs::path(::testing::TempDir()) /
           ("reportpaths_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an interrupted earlier run may have left, since the folder name depends only on
    // the test name.
    fs::remove_all(root);
    project = root / "Site Project";
    fs::create_directories(project / "Reports" / "Site A");
    fs::create_directories(root / "Elsewhere");
    // canonical needs an existing path, so it follows create_directories. It resolves links in the
    // temporary path, so the expected strings are built from the real location.
    project = fs::canonical(project);
  }
  void TearDown() override { fs::remove_all(root); }

  // Builds the expected text without touching the disk, so it also serves for a folder that does
  // not exist, such as Gone. The closing slash is part of the compared form.
  std::string Inside(const std::string &relative) const {
    return (project / relative).generic_string() + "/";
  }

  fs::path root;
  fs::path project;
  kova::test::FakeAnalystPrompts prompts;
};

TEST_F(ReportListPaths, FoldersInsideTheProjectAreStoredRelativeOthersAsGiven) {
  const std::string elsewhere = fs::canonical(root / "Elsewhere").generic_string() + "/";
  // The project folder itself is stored as "./", not as empty text, which the reader refuses. In
  // the third case "Reports/../Reports/Site A/" is folded to "Reports/Site A/" before it is
  // stored.
  const struct {
    std::string folder;
    std::string stored;
  } cases[] = {
      {Inside("Reports/Site A"), "Reports/Site A/"},
      {project.generic_string() + "/", "./"},
      {project.generic_string() + "/Reports/../Reports/Site A/", "Reports/Site A/"},
      {elsewhere, elsewhere},
      {"/srv/reports/", "/srv/reports/"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(reportpaths::StoredReportDirectory(c.folder, project), c.stored) << c.folder;
}

TEST_F(ReportListPaths, StoredFoldersAreReadAgainstTheProjectFolder) {
  // For "C:\Work\Site Project\Reports\Site A\", neither "Work/Site Project/Reports/Site A" nor
  // "Site Project/Reports/Site A" exists below the project folder, so the first tail found is
  // "Reports/Site A". Nothing of "C:\Somewhere\Gone\" exists there, which leaves the last name,
  // Gone.
  const struct {
    std::string stored;
    std::string folder;
  } cases[] = {
      {"Reports/Site A/", Inside("Reports/Site A")},
      {"./", project.generic_string() + "/"},
      {"/srv/reports/", "/srv/reports/"},
      {"/srv/reports", "/srv/reports/"},
      // Windows folders of older project files: the longest tail found below the project
      // folder, else the last folder name there.
      {"C:\\Work\\Site Project\\Reports\\Site A\\", Inside("Reports/Site A")},
      {"c:\\Reports\\Site A", Inside("Reports/Site A")},
      {"C:\\Somewhere\\Gone\\", Inside("Gone")},
      {"\\\\server\\share\\Reports\\Site A\\", Inside("Reports/Site A")},
      {"Reports\\Site A\\", Inside("Reports/Site A")},
  };
  for (const auto &c : cases) {
    const auto read = reportpaths::ReportDirectoryFromStored(c.stored, "Site A.html", project);
    EXPECT_EQ(read.directory, c.folder) << c.stored;
    EXPECT_EQ(read.refusal, "") << c.stored;
  }
}

TEST_F(ReportListPaths, RowsLeadingOutOfTheProjectOrNamingAPathAreRefused) {
  // In "Reports/../../" the first ".." only returns to the project folder; the second one leaves
  // it. A backslash counts as a separator in folders and names alike, whatever the platform.
  const struct {
    std::string stored;
    std::string name;
    std::string refusal;
  } cases[] = {
      {"../Elsewhere/", "x.html", "its stored folder (../Elsewhere/) leads out of the project's folder"},
      {"Reports/../../", "x.html", "its stored folder (Reports/../../) leads out of the project's folder"},
      {"..\\Elsewhere\\", "x.html", "its stored folder (..\\Elsewhere\\) leads out of the project's folder"},
      {"C:\\Reports\\..\\..\\", "x.html",
       "its stored folder (C:\\Reports\\..\\..\\) leads out of the project's folder"},
      {"Reports/", "../x.html", "its name is not a plain file name"},
      {"Reports/", "a\\x.html", "its name is not a plain file name"},
      {"Reports/", "", "its name is not a plain file name"},
      {"", "x.html", "no folder is stored for it"},
  };
  for (const auto &c : cases) {
    const auto read = reportpaths::ReportDirectoryFromStored(c.stored, c.name, project);
    EXPECT_EQ(read.refusal, c.refusal) << c.stored << " " << c.name;
    // A refused row must not hand back a usable folder beside its refusal.
    EXPECT_EQ(read.directory, "") << c.stored << " " << c.name;
  }
}

TEST_F(ReportListPaths, ALinkOutOfTheProjectFolderIsRefused) {
  // The stored text "Outside/" contains no "..", so only resolving the link on disk shows that it
  // leads to Elsewhere.
  fs::create_directory_symlink(root / "Elsewhere", project / "Outside");
  const auto read = reportpaths::ReportDirectoryFromStored("Outside/", "x.html", project);
  EXPECT_EQ(read.refusal, "its stored folder (Outside/) leads out of the project's folder");
}

// The order matters to the callers: the inside report is added first and the outside one second,
// and the tests rely on those positions.
colHTMLReports TwoReports(const std::string &inside, const std::string &outside) {
  colHTMLReports reports;
  for (const auto &[folder, name] : {std::pair{inside, "Site A.html"}, std::pair{outside, "Other.html"}}) {
    auto report = std::make_shared<clsHTMLReport>();
    report->setReportDirectory(folder);
    report->setReportName(name);
    report->setNumberOfJPG(4);
    reports.Add(report);
  }
  return reports;
}

// The whole list through the project database: rows hold the relative folder, reading gives
// the absolute folder back, also after the project folder moved with its reports.
TEST_F(ReportListPaths, TheStoredListFollowsAMovedProjectFolder) {
  auto db = dao::DBEngine().Workspaces(0).CreateDatabase((root / "list.kvd").string());
  modDatabaseOperations::ReplaceHTMLReportsList(*db, TwoReports(Inside("Reports/Site A"), "/srv/reports/"),
                                                project);
  const auto rows = kova::test::DumpDatabase(*db).at("HTMLReports");
  // Two reports give three entries: the report rows are at 1 and 2, so entry 0 is not one of them.
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_NE(rows[1].find("ReportDirectories=Reports/Site A/;"), std::string::npos) << rows[1];
  EXPECT_NE(rows[2].find("ReportDirectories=/srv/reports/;"), std::string::npos) << rows[2];

  const fs::path moved = root / "Moved Project";
  // The database file lies in root, beside the project folder, so the rename moves the reports but
  // leaves the open database where it is.
  fs::rename(project, moved);
  colHTMLReports back;
  modDatabaseOperations::ReadHTMLReportsList(*db, back, moved);
  ASSERT_EQ(back.Count(), 2);
  // The stored "Reports/Site A/" is joined to the folder passed to the reader, here the moved one,
  // while the absolute folder comes back unchanged.
  EXPECT_EQ(back.Item("Site A.html")->ReportDirectory(), moved.generic_string() + "/Reports/Site A/");
  EXPECT_EQ(back.Item("Other.html")->ReportDirectory(), "/srv/reports/");
  EXPECT_TRUE(prompts.told.empty());
}

// A crafted row is named and left out; the other rows are read.
TEST_F(ReportListPaths, AStoredRowLeadingOutIsToldAndLeftOut) {
  auto db = dao::DBEngine().Workspaces(0).CreateDatabase((root / "crafted.kvd").string());
  modDatabaseOperations::ReplaceHTMLReportsList(*db, TwoReports(Inside("Reports/Site A"), "/srv/reports/"),
                                                project);
  // Changes the row of Other.html directly, because the list writer stores absolute text for
  // outside folders and would not produce "../../".
  db->Execute("UPDATE [HTMLReports] SET [ReportDirectories] = '../../' WHERE [TableIndexer] = 2");
  colHTMLReports back;
  modDatabaseOperations::ReadHTMLReportsList(*db, back, project);
  ASSERT_EQ(back.Count(), 1);
  EXPECT_EQ(back.Item(1)->ReportName(), "Site A.html");
  // The message wraps the refusal text in the report's name and a final full stop, so a change to
  // the refusal wording shows here too.
  EXPECT_EQ(prompts.told, std::vector<std::string>{"The report (Other.html) was not opened: its stored "
                                                   "folder (../../) leads out of the project's folder."});
}

// Each write of the replacing list fails in turn: the list is replaced whole, or the call
// raises and the database is as it was.
TEST_F(ReportListPaths, EachFailedWriteOfTheListKeepsTheStoredList) {
  auto db = dao::DBEngine().Workspaces(0).CreateDatabase((root / "faults.kvd").string());
  // The starting list uses folders that differ from the new list's, so an old list and a replaced
  // one can be told apart.
  modDatabaseOperations::ReplaceHTMLReportsList(*db, TwoReports("/old/one/", "/old/two/"), project);
  const auto newList = TwoReports(Inside("Reports/Site A"), "/srv/reports/");
  for (const auto mode : {kova::test::FaultMode::OneShot, kova::test::FaultMode::Persistent}) {
    const long failures = kova::test::ProbeEveryWrite(mode, 50, [&](kova::test::FaultProbe &probe) {
      // Taken anew in each round, as the state that a failed replacement must leave behind.
      const auto before = kova::test::DumpDatabase(*db);
      bool raised = false;
      // Armed only around the replacing call, so that the dumps, the reading back and the
      // restoring are not made to fail.
      probe.Arm();
      try {
        modDatabaseOperations::ReplaceHTMLReportsList(*db, newList, project);
      } catch (const vbrt::RtError &) {
        raised = true;
      }
      probe.Disarm();
      // Checks both directions: a fault that was reached must be raised, and without one the call
      // must succeed.
      EXPECT_EQ(raised, probe.reached) << probe.What();
      colHTMLReports back;
      modDatabaseOperations::ReadHTMLReportsList(*db, back, project);
      // Both lists hold two reports, so any other count means a partly replaced list. A failed
      // ASSERT leaves only this lambda, not the whole test.
      ASSERT_EQ(back.Count(), 2) << probe.What();
      if (raised) {
        EXPECT_EQ(kova::test::DumpDatabase(*db), before) << probe.What();
      } else {
        EXPECT_EQ(back.Item(1)->ReportDirectory(), Inside("Reports/Site A")) << probe.What();
        // Puts the old list back after a success, so the next mode does not start with the new
        // list already stored, where a replacement would change nothing visible.
        modDatabaseOperations::ReplaceHTMLReportsList(*db, TwoReports("/old/one/", "/old/two/"), project);
      }
    });
    // Without this the test would also pass if no write had ever been made to fail.
    EXPECT_GT(failures, 0) << kova::test::NameOf(mode);
  }
}

} // namespace
