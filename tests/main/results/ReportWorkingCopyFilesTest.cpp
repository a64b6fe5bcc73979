#include "main/results/ReportWorkingCopyFiles.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

#include "main/core/clsHTMLReport.h"
#include "main/project/modDatabaseOperations.h"
#include "platform/dao/DBEngine.h"
#include "tests/support/DatabaseProbe.h"
#include "tests/support/FakeAnalystPrompts.h"
#include "tests/support/SystemCallFaults.h"

namespace fs = std::filesystem;

namespace {

void Write(const fs::path &path, const std::string &bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string Read(const fs::path &path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class ReportWorkingCopies : public ::testing::Test {
protected:
  void SetUp() override {
    root = fs::path(::testing::TempDir()) /
           ("reports_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(root);
    fs::create_directories(root);
  }
  void TearDown() override { fs::remove_all(root); }

  // A report "<name>.html" in a folder of its own, with its file and working copy.
  std::shared_ptr<clsHTMLReport> AddReport(const std::string &name, const std::string &saved,
                                           const std::string &working) {
    const fs::path folder = root / name;
    fs::create_directories(folder);
    auto report = std::make_shared<clsHTMLReport>();
    report->setReportDirectory(folder.string() + "/");
    report->setReportName(name + ".html");
    Write(report->FullReportName(), saved);
    Write(report->WorkingReportName(), working);
    reports.Add(report);
    return report;
  }

  fs::path root;
  colHTMLReports reports;
  kova::test::FakeAnalystPrompts prompts;
};

TEST_F(ReportWorkingCopies, WorkingCopyIsTempPlusNameBesideTheReport) {
  clsHTMLReport report;
  report.setReportDirectory("/r/Site1/");
  report.setReportName("Site1.html");
  EXPECT_EQ(report.WorkingReportName(), "/r/Site1/tempSite1.html");
  EXPECT_EQ(report.FullReportName(), "/r/Site1/Site1.html");
}

TEST_F(ReportWorkingCopies, SaveReplacesTheReportByTheWorkingCopyAndLeavesNoTemporaryFile) {
  const auto report = AddReport("Site", "old", "old and new");
  std::string reason;
  ASSERT_TRUE(modAutoDocumentationHTML::SaveReport(*report, reason)) << reason;
  EXPECT_EQ(Read(report->FullReportName()), "old and new");
  EXPECT_EQ(std::distance(fs::directory_iterator(root / "Site"), fs::directory_iterator()), 2);
}

// What a save broken off (the program killed) left beside the report goes when the report is
// opened again; the analyst's other files stay.
TEST_F(ReportWorkingCopies, LeftoversOfABrokenOffSaveGoWhenTheReportIsOpened) {
  const auto report = AddReport("Site", "saved", "working");
  const fs::path folder = root / "Site";
  const char *leftovers[] = {".Site.html.saving", "Site.html.partAb12Cd", ".Site.html.partXy34Zw"};
  const char *kept[] = {"Site.html.partial", "Other.html.partAb12Cd", "Site.html.part", "notes.txt"};
  for (const char *name : leftovers)
    Write(folder / name, "half");
  for (const char *name : kept)
    Write(folder / name, "the analyst's");
  std::string reason;
  ASSERT_TRUE(modAutoDocumentationHTML::MakeWorkingCopy(*report, reason)) << reason;
  for (const char *name : leftovers)
    EXPECT_FALSE(fs::exists(folder / name)) << name;
  for (const char *name : kept)
    EXPECT_EQ(Read(folder / name), "the analyst's") << name;
  EXPECT_EQ(Read(report->WorkingReportName()), "saved");
}

// A report with a second hard link, its save killed at every step (while the new page was
// copied into the report too), then opened again: the report is its old or its new page whole,
// under both names, its working copy is that page, and nothing of the save is left beside it.
// The complete new page, the only one left while the report was cut, is never thrown away.
TEST_F(ReportWorkingCopies, AHardLinkedReportKilledInItsSaveIsWholeWhenItIsOpenedAgain) {
  if (!kova::test::SystemCallFaultsSupported())
    GTEST_SKIP() << "system calls cannot be faulted on this platform";
  const std::string oldPage = "<html>" + std::string(300000, 'o') + "</html>";
  const std::string newPage =
      "<html>" + std::string(1200000, 'n') + "</html>"; // more than one block of a copy
  const auto report = AddReport("Site", oldPage, newPage);
  const fs::path folder = root / "Site";
  const fs::path other = folder / "Site-other.html";
  long cut = 0;
  const long runs = kova::test::ForEverySystemCallFault(
      kova::test::SystemCallFault::Kill, 5000,
      [&] {
        for (const auto &entry : fs::directory_iterator(folder))
          fs::remove(entry.path());
        Write(report->FullReportName(), oldPage);
        Write(report->WorkingReportName(), newPage);
        fs::create_hard_link(report->FullReportName(), other);
      },
      [&] {
        std::string reason;
        return modAutoDocumentationHTML::SaveReport(*report, reason) ? 0 : 1;
      },
      [&](long n, const kova::test::FaultedRun &) {
        SCOPED_TRACE("killed at step " + std::to_string(n));
        const std::string left = Read(report->FullReportName());
        cut += left != oldPage && left != newPage;
        std::string reason;
        ASSERT_TRUE(modAutoDocumentationHTML::MakeWorkingCopy(*report, reason)) << reason;
        const std::string page = Read(report->FullReportName());
        EXPECT_TRUE(page == oldPage || page == newPage) << "a report of " << page.size() << " bytes";
        EXPECT_EQ(Read(other), page) << "the hard link was lost";
        EXPECT_EQ(Read(report->WorkingReportName()), page);
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 3);
      });
  EXPECT_GT(runs, 0);
  EXPECT_GT(cut, 0) << "no kill came while the page was copied in";
}

TEST_F(ReportWorkingCopies, AFailedSaveKeepsTheReportFileAndSaysWhy) {
  const auto report = AddReport("Site", "old", "new");
  fs::remove(report->WorkingReportName());
  std::string reason;
  EXPECT_FALSE(modAutoDocumentationHTML::SaveReport(*report, reason));
  EXPECT_FALSE(reason.empty());
  EXPECT_EQ(Read(report->FullReportName()), "old");
  EXPECT_EQ(std::distance(fs::directory_iterator(root / "Site"), fs::directory_iterator()), 1);
}

TEST_F(ReportWorkingCopies, SaveAllStopsAtTheFirstFailureAndTellsIt) {
  const auto first = AddReport("One", "a", "a+");
  const auto second = AddReport("Two", "b", "b+");
  const auto third = AddReport("Three", "c", "c+");
  fs::remove(second->WorkingReportName());
  bool ok = true;
  modAutoDocumentationHTML::SaveAllReports(reports, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(Read(first->FullReportName()), "a+");
  EXPECT_EQ(Read(third->FullReportName()), "c");
  ASSERT_EQ(prompts.told.size(), 1u);
  EXPECT_EQ(prompts.told[0].rfind("Error Saving All Reports. Error: ", 0), 0u) << prompts.told[0];
}

TEST_F(ReportWorkingCopies, AnEditOfEqualLengthCountsAsAChange) {
  // A typo mended in the source pane keeps the length; it must still be offered for saving.
  const auto report = AddReport("Site", "<p>teh</p>", "<p>the</p>");
  EXPECT_TRUE(modAutoDocumentationHTML::WorkingCopyDiffers(*report));
  Write(report->WorkingReportName(), "<p>teh</p>");
  EXPECT_FALSE(modAutoDocumentationHTML::WorkingCopyDiffers(*report));
}

TEST_F(ReportWorkingCopies, ClosingWithoutReportsAsksNothing) {
  modAutoDocumentationHTML::AskToSaveReportChanges(reports, nullptr, root);
  EXPECT_TRUE(prompts.asked.empty());
}

TEST_F(ReportWorkingCopies, ClosingUnchangedReportsAsksNothingAndDeletesWorkingCopies) {
  const auto report = AddReport("Site", "same", "same");
  modAutoDocumentationHTML::AskToSaveReportChanges(reports, nullptr, root);
  EXPECT_TRUE(prompts.asked.empty());
  EXPECT_FALSE(fs::exists(report->WorkingReportName()));
  EXPECT_EQ(Read(report->FullReportName()), "same");
}

TEST_F(ReportWorkingCopies, AnsweringNoKeepsTheReportFileAndDeletesTheWorkingCopy) {
  const auto report = AddReport("Site", "old", "old, grown");
  prompts.answers.push_back(kova::QuestionAnswer::No);
  modAutoDocumentationHTML::AskToSaveReportChanges(reports, nullptr, root);
  EXPECT_EQ(prompts.asked,
            std::vector<std::string>{
                "Would you like to save the changes you made to the AutoDocumentation Reports?"});
  EXPECT_EQ(Read(report->FullReportName()), "old");
  EXPECT_FALSE(fs::exists(report->WorkingReportName()));
}

// A report file that cannot be replaced at close is told, and the working copies stay.
TEST_F(ReportWorkingCopies, AFailedReportSaveAtCloseKeepsTheWorkingCopies) {
  const auto one = AddReport("One", "a", "a+");
  const auto two = AddReport("Two", "b", "b+");
  fs::remove(two->FullReportName());
  fs::create_directory(two->FullReportName());
  prompts.answers.push_back(kova::QuestionAnswer::Yes);
  modAutoDocumentationHTML::AskToSaveReportChanges(reports, nullptr, root);
  ASSERT_EQ(prompts.told.size(), 2u);
  EXPECT_EQ(prompts.told[0].rfind("Error Saving All Reports. Error: ", 0), 0u) << prompts.told[0];
  EXPECT_EQ(Read(one->WorkingReportName()), "a+");
  EXPECT_EQ(Read(two->WorkingReportName()), "b+");
}

// The list stored at a close replaces the one the project held: closing twice keeps one row
// per report.
TEST_F(ReportWorkingCopies, TheListStoredAtACloseReplacesTheStoredList) {
  auto db = dao::DBEngine().Workspaces(0).CreateDatabase((root / "twice.kvd").string());
  modDatabaseOperations::CreateHTMLReportsTable(*db);
  const auto one = AddReport("One", "a", "a+");
  AddReport("Two", "b", "b+");
  for (int close = 0; close < 2; ++close) {
    Write(one->WorkingReportName(), close == 0 ? "a+" : "a++");
    prompts.answers.push_back(kova::QuestionAnswer::Yes);
    modAutoDocumentationHTML::AskToSaveReportChanges(reports, db.get(), root);
  }
  // The table's field names, then one row per report.
  EXPECT_EQ(kova::test::DumpDatabase(*db).at("HTMLReports").size(), 3u);
}

// Yes stores the report list and saves every report; a failed list write is told, changes no
// table, saves no report file and deletes no working copy.
TEST_F(ReportWorkingCopies, EachFailedListWriteAtCloseKeepsDatabaseAndReportFiles) {
  const fs::path dbPath = root / "project.kvd";
  auto db = dao::DBEngine().Workspaces(0).CreateDatabase(dbPath.string());
  modDatabaseOperations::CreateHTMLReportsTable(*db);
  for (const auto mode : {kova::test::FaultMode::OneShot, kova::test::FaultMode::Persistent}) {
    const long failures = kova::test::ProbeEveryWrite(mode, 50, [&](kova::test::FaultProbe &probe) {
      reports = colHTMLReports();
      prompts.told.clear();
      fs::remove_all(root / "One");
      fs::remove_all(root / "Two");
      const auto one = AddReport("One", "a", "a+");
      const auto two = AddReport("Two", "b", "b+");
      const auto before = kova::test::DumpDatabase(*db);
      prompts.answers.push_back(kova::QuestionAnswer::Yes);
      probe.Arm();
      modAutoDocumentationHTML::AskToSaveReportChanges(reports, db.get(), root);
      probe.Disarm();
      // A told failure keeps the working copies, which hold the only copy of the changes.
      EXPECT_EQ(fs::exists(one->WorkingReportName()), probe.reached) << probe.What();
      if (probe.reached) {
        ASSERT_EQ(prompts.told.size(), 2u) << probe.What();
        EXPECT_EQ(prompts.told[1],
                  "The reports were not saved. Your changes are kept in their working copies:\n" +
                      one->WorkingReportName() + "\n" + two->WorkingReportName())
            << probe.What();
        EXPECT_EQ(Read(one->WorkingReportName()), "a+") << probe.What();
        EXPECT_EQ(kova::test::DumpDatabase(*db), before) << probe.What();
        EXPECT_EQ(Read(one->FullReportName()), "a") << probe.What();
        EXPECT_EQ(Read(two->FullReportName()), "b") << probe.What();
      } else {
        EXPECT_TRUE(prompts.told.empty()) << probe.What();
        EXPECT_EQ(Read(one->FullReportName()), "a+");
        EXPECT_EQ(Read(two->FullReportName()), "b+");
        colHTMLReports back;
        modDatabaseOperations::ReadHTMLReportsList(*db, back, root);
        EXPECT_EQ(back.Count(), 2);
      }
    });
    EXPECT_GT(failures, 0) << kova::test::NameOf(mode);
  }
}

} // namespace
