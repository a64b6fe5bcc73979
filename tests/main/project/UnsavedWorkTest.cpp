// The save question's answer for a project opened from a file that no save wrote (a new
// project's, whose creation's save did not end): nothing changed since the open asks nothing, a
// change since the open asks, and once the project is saved its file is what counts again.
// Whether a working copy holds what its project file holds, as the start asks of a leftover: a
// copy whose bytes differ with every row the same holds nothing, however its rows are stored,
// and any difference of a row is work.
#include "main/core/Session.h"
#include "main/core/clsPictureProperties.h"
#include "main/core/clsVariographySet.h"
#include "main/core/colVariographySets.h"
#include "main/project/CorrelationModelingTable.h"
#include "main/project/modGlobalizedRoutines.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/dao/Testing.h"
#include "tests/main/plot/QuickStartRows.h"
#include "tests/main/project/ProjectTestSupport.h"
#include "tests/support/DatabaseProbe.h"
#include "tests/support/ProjectCommandsTellingWhy.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace projecttest;

class UnsavedWorkTest : public ProjectTest {
protected:
  // A project with data at `path` as its creation wrote it, before any save, and open as the
  // creation opened it (the creation's own save, which would follow, left out).
  void CreateWithoutASave(const std::string &path) {
    long leadRows = 0;
    CreateProjectWithData(path, QuickStartRows(leadRows));
    ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
    ASSERT_FALSE(HasTable(*OpenFile(path), "HTMLReports")) << "a save wrote the file";
  }
  static bool Unsaved() { return modGlobalizedRoutines::ProjectHoldsUnsavedWork(kova::CurrentSession()); }
  static clsPictureProperties &Picture() { return *kova::CurrentSession().Records().pictureProperties; }
};

TEST_F(UnsavedWorkTest, AFileNoSaveWroteCountsOnlyAChangeSinceTheOpen) {
  const std::string path = dir + "/created.kvd";
  CreateWithoutASave(path);
  CloseProject();
  OpenProject(path);
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
  EXPECT_FALSE(Unsaved()) << "opened";

  const double radius = Picture().RadiusMultiplier();
  struct Case {
    const char *what;
    std::function<void()> change, back;
  };
  dao::Database &working = *kova::CurrentSession().ProjectDatabase();
  const Case cases[] = {
      {"a setting", [&] { Picture().setRadiusMultiplier(radius + 0.25); },
       [&] { Picture().setRadiusMultiplier(radius); }},
      {"a sample in the working copy",
       [&] { working.Execute("UPDATE [Selected Data] SET [Value] = [Value] + 1 WHERE [TableIndexer] = 1"); },
       [&] { working.Execute("UPDATE [Selected Data] SET [Value] = [Value] - 1 WHERE [TableIndexer] = 1"); }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    EXPECT_TRUE(Unsaved()) << "changed";
    c.back();
    EXPECT_FALSE(Unsaved()) << "changed back";
  }

  // Saved, the file is what a save writes; a later save holds a change, and going back to the
  // project as it was opened is then a change again.
  ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
  EXPECT_TRUE(HasTable(*OpenFile(path), "HTMLReports"));
  EXPECT_FALSE(Unsaved()) << "after the save";
  Picture().setRadiusMultiplier(radius + 0.5);
  ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
  Picture().setRadiusMultiplier(radius);
  EXPECT_TRUE(Unsaved()) << "the file holds the later save's radius";
}

// Each write of the note's trial failing (the first, the last and two between, once and for
// good): no note is kept, so the question is asked rather than skipped, and the working copy is
// as the open left it; a note taken again afterwards counts as before.
TEST_F(UnsavedWorkTest, AFailedWriteOfTheNoteOfTheProjectAsOpenedKeepsNoNote) {
  const std::string path = dir + "/noted.kvd";
  CreateWithoutASave(path);
  CloseProject();
  OpenProject(path);
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
  dao::Database &working = *kova::CurrentSession().ProjectDatabase();
  const std::vector<std::string> before = Content(working);
  dao::testing::FailNthWrite(1000000000L);
  modGlobalizedRoutines::NoteTheProjectAsOpened(kova::CurrentSession());
  const long writes = dao::testing::WritesSinceArmed();
  dao::testing::FailNthWrite(0);
  ASSERT_GT(writes, 1);
  ASSERT_FALSE(Unsaved());
  for (const kova::test::FaultMode mode : {kova::test::FaultMode::OneShot, kova::test::FaultMode::Persistent})
    for (const long n : {1L, writes / 3, 2 * writes / 3, writes}) {
      kova::test::FaultProbe probe{mode, n};
      probe.Arm();
      modGlobalizedRoutines::NoteTheProjectAsOpened(kova::CurrentSession());
      probe.Disarm();
      ASSERT_TRUE(probe.reached) << probe.What();
      EXPECT_EQ(Content(working), before) << probe.What();
      EXPECT_TRUE(Unsaved()) << probe.What() << ": a note of a failed trial counted";
      modGlobalizedRoutines::NoteTheProjectAsOpened(kova::CurrentSession());
      EXPECT_FALSE(Unsaved()) << probe.What();
    }
}

const char *const kSamples = "Lead,7439-92-1,0,0,0,5,1,SO,1/5/2020\n"
                             "Zinc,,10,0,0,3,0,GW,3/1/2020\n"
                             "Lead,7439-92-1,20,5,0,7,1,SO,1/6/2020\n"
                             "Zinc,,30,5,0,2,0,GW,3/2/2020\n";

TEST_F(UnsavedWorkTest, ACopyHoldsWhatItsFileHoldsOnlyWhenEveryRowIsTheSame) {
  struct Case {
    const char *what;
    std::vector<std::string> changes; // of the copy, through the database layer
    bool same;
  };
  const Case cases[] = {
      {"nothing written", {}, true},
      {"a setting written again as it was", {"UPDATE [Miscellaneous] SET [Value] = [Value]"}, true},
      {"the samples stored again in the reverse order",
       {"SELECT * INTO [Turned] FROM [Original Data]", "DELETE FROM [Original Data]",
        "INSERT INTO [Original Data] SELECT * FROM [Turned] ORDER BY [TableIndexer] DESC",
        "DROP TABLE [Turned]"},
       true},
      {"a setting changed", {"UPDATE [Miscellaneous] SET [Value] = '77' WHERE [TableIndexer] = 1"}, false},
      {"a sample moved",
       {"UPDATE [Original Data] SET [Easting] = [Easting] + 1 WHERE [TableIndexer] = 3"},
       false},
      {"a sample gone", {"DELETE FROM [Original Data] WHERE [TableIndexer] = 4"}, false},
      {"the values of two samples swapped",
       {"UPDATE [Original Data] SET [Value] = '2' WHERE [TableIndexer] = 3",
        "UPDATE [Original Data] SET [Value] = '7' WHERE [TableIndexer] = 4"},
       false},
  };
  const std::string project = MakeClosedProjectWithData("compared.kvd", kSamples);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    const std::string copy = dir + "/copy.kvd";
    std::filesystem::remove(copy);
    std::filesystem::copy_file(project, copy);
    {
      auto db = dao::DBEngine().Workspaces(0).OpenDatabase(copy);
      for (const std::string &sql : c.changes)
        db->Execute(sql);
      db->Close();
    }
    EXPECT_EQ(modGlobalizedRoutines::SameProjectContent(copy, project), c.same);
    EXPECT_EQ(modGlobalizedRoutines::SameProjectContent(project, copy), c.same);
  }
}

// A copy whose description of its fields is read through an index of another program's that
// lacks some of them (as a damaged one may) describes its tables otherwise than its file: it
// does not hold what the file holds, though the pages of that description are the file's.
TEST_F(UnsavedWorkTest, ACopyWhoseDescriptionIsReadThroughADamagedIndexDoesNotHoldWhatItsFileHolds) {
  const auto run = [](const std::string &path, const char *sql) {
    sqlite3 *db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_close_v2(db);
    return rc;
  };
  const std::string project = MakeClosedProjectWithData("indexed.kvd", kSamples);
  ASSERT_EQ(run(project, "CREATE INDEX ByOrdinal ON MSysDaoFields (Ordinal)"), SQLITE_OK);
  const std::string copy = dir + "/indexed-copy.kvd";
  std::filesystem::copy_file(project, copy);
  ASSERT_EQ(run(copy, "DROP INDEX ByOrdinal; "
                      "CREATE INDEX ByOrdinal ON MSysDaoFields (Ordinal) WHERE TableName <> 'Miscellaneous'; "
                      "PRAGMA writable_schema = ON; "
                      "UPDATE sqlite_master SET sql = 'CREATE INDEX ByOrdinal ON MSysDaoFields (Ordinal)' "
                      "WHERE name = 'ByOrdinal'; PRAGMA writable_schema = OFF"),
            SQLITE_OK);
  EXPECT_FALSE(modGlobalizedRoutines::SameProjectContent(copy, project));
  EXPECT_FALSE(modGlobalizedRoutines::SameProjectContent(project, copy));
}

// A project of 3,000 samples, whose sample tables take many pages of the file: whether a copy
// holds what the file holds, as the start asks of a leftover, agrees with the rows of both read
// whole (each table's rows as text, sorted), whether the rows changed lie in one page of a
// table, in several, or moved between pages.
TEST_F(UnsavedWorkTest, ACopyOfManySamplesHoldsWhatItsFileHoldsOnlyWhenEveryRowIsTheSame) {
  std::string rows;
  for (int i = 1; i <= 3000; ++i)
    rows += (i % 2 ? "Lead,7439-92-1," : "Zinc,,") + std::to_string(i) + "," + std::to_string(i % 97) +
            ",0," + std::to_string(i % 13) + ".5,1," + (i % 2 ? "SO" : "GW") + ",1/5/2020\n";
  struct Case {
    const char *what;
    std::vector<std::string> changes; // of the copy, through the database layer
    bool same;
  };
  const char *const setAside = "SELECT * INTO [Aside] FROM [Original Data] WHERE [TableIndexer] = 1500";
  const Case cases[] = {
      {"a value in the middle changed",
       {"UPDATE [Original Data] SET [Value] = '77' WHERE [TableIndexer] = 1500"},
       false},
      {"a value in the middle changed and set back",
       {"UPDATE [Original Data] SET [Value] = '77' WHERE [TableIndexer] = 1500",
        "UPDATE [Original Data] SET [Value] = '5.5' WHERE [TableIndexer] = 1500"},
       true},
      {"a sample stored again at the end",
       {setAside, "DELETE FROM [Original Data] WHERE [TableIndexer] = 1500",
        "INSERT INTO [Original Data] SELECT * FROM [Aside]", "DROP TABLE [Aside]"},
       true},
      {"a sample stored again at the end, its value changed",
       {setAside, "DELETE FROM [Original Data] WHERE [TableIndexer] = 1500",
        "UPDATE [Aside] SET [Value] = '8'", "INSERT INTO [Original Data] SELECT * FROM [Aside]",
        "DROP TABLE [Aside]"},
       false},
      {"the values of samples far apart swapped",
       {"UPDATE [Original Data] SET [Value] = '1.5' WHERE [TableIndexer] = 40",
        "UPDATE [Original Data] SET [Value] = '2.5' WHERE [TableIndexer] = 2900"},
       false},
      {"a sample added",
       {setAside, "UPDATE [Aside] SET [TableIndexer] = 5000",
        "INSERT INTO [Original Data] SELECT * FROM [Aside]", "DROP TABLE [Aside]"},
       false},
      {"a sample gone", {"DELETE FROM [Selected Data] WHERE [TableIndexer] = 2999"}, false},
  };
  const std::string project = MakeClosedProjectWithData("many.kvd", rows);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    const std::string copy = dir + "/many-copy.kvd";
    std::filesystem::remove(copy);
    std::filesystem::copy_file(project, copy);
    {
      auto db = dao::DBEngine().Workspaces(0).OpenDatabase(copy);
      for (const std::string &sql : c.changes)
        db->Execute(sql);
      db->Close();
    }
    const bool readWhole = Content(*OpenFile(copy)) == Content(*OpenFile(project));
    EXPECT_EQ(readWhole, c.same);
    EXPECT_EQ(modGlobalizedRoutines::SameProjectContent(copy, project), c.same);
    EXPECT_EQ(modGlobalizedRoutines::SameProjectContent(project, copy), c.same);
  }
}

// A project saved with "Both" chosen for the first contaminant's variogram: every set stored again
// as it was, as a look at each contaminant's correlation step stores it, asks nothing, the second
// contaminant's row among them, which was stored before the project held any choice.
TEST_F(UnsavedWorkTest, ASetStoredAgainAsItWasAfterADirectionChoiceWasSavedAsksNothing) {
  const std::string path = dir + "/choices.kvd";
  CreateWithoutASave(path);
  kova::Session &session = kova::CurrentSession();
  clsVariographySet &first = *session.Records().variographySets->Item("1");
  first.Cutoff(0).DirectionIndex = 2;
  modDatabaseOperations::WriteCorrelationModels(*session.ProjectDatabase(), 1, first);
  ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
  CloseProject();
  OpenProject(path);
  ASSERT_TRUE(session.ProjectDatabase());
  ASSERT_EQ(session.Contaminants().count, 2);
  ASSERT_EQ(session.Records().variographySets->Item("1")->Cutoff(0).DirectionIndex, 2);
  EXPECT_FALSE(Unsaved()) << "opened";
  for (long c = 1; c <= 2; ++c) {
    modDatabaseOperations::WriteCorrelationModels(
        *session.ProjectDatabase(), c, *session.Records().variographySets->Item(std::to_string(c)));
    EXPECT_FALSE(Unsaved()) << "contaminant " << c << " stored again as it was";
  }
}

} // namespace
