/*
 * Runs CViewDatabase against a scratch project database and checks which rows, tables and prompts
 * each call leaves behind. The fixture opens a new database per test and catches prompts in a
 * scripted responder, so a refused call can be told from a quiet success. Tests that store views
 * create the table with ensureViewTableExists first. The last tests arm a write probe around one
 * call at a time and compare whole-database dumps from before and after, which shows that a failed
 * write leaves nothing half done.
 */
#include <gtest/gtest.h>

#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/support/DatabaseProbe.h"
#include "tests/support/TestHome.h"
#include "viewer3d/view/CViewDatabase.h"
#include "viewer3d/view/modViewText.h"

using namespace oxel;

namespace {
// Table, name column and data column, in that order; the two columns come back as fields 0 and 1.
const SavedViewTable kProjectTable{"Oxel3D_Views", "Oxel3D_ViewName", "Oxel3D_ViewData"};

class ViewDatabase : public ::testing::Test {
protected:
  void SetUp() override {
    db =
        dao::DBEngine().Workspaces(0).CreateDatabase(kova::test::MakeScratchFolder("views") + "/project.kvd");
  }
  void TearDown() override { db->Close(); }

  // Puts the table name in brackets itself, so callers pass it without them.
  long count(const std::string &table = "Oxel3D_Views") {
    auto rs = db->OpenRecordset("SELECT COUNT(*) AS N FROM [" + table + "]");
    return static_cast<long>(rs->Fields("N").Value().AsDouble());
  }

  std::shared_ptr<dao::Database> db;
  forms::ScriptedResponder responder;
  // Has to stay below responder: it holds a reference to it, and members are destroyed in reverse
  // order, so the scope ends before the responder goes away.
  forms::ScopedResponder scoped{responder};
};
} // namespace

TEST_F(ViewDatabase, EnsureCreatesTwoMemoFieldsOnceAndLeavesAnExistingTable) {
  CViewDatabase views(db.get(), kProjectTable);
  ASSERT_TRUE(views.ensureViewTableExists());
  auto &def = db->TableDefs("Oxel3D_Views");
  ASSERT_EQ(def.Fields().Count(), 2);
  EXPECT_EQ(def.Fields(0).Name(), "Oxel3D_ViewName");
  EXPECT_EQ(def.Fields(0).Type(), dao::dbMemo);
  EXPECT_EQ(def.Fields(1).Name(), "Oxel3D_ViewData");
  EXPECT_EQ(def.Fields(1).Type(), dao::dbMemo);
  // With no index, the table itself does not keep view names unique. Replacing an existing row is
  // up to the save.
  EXPECT_EQ(def.Indexes().Count(), 0);

  // This table shares only the name column, has another type for it and lacks the data column.
  // ensureViewTableExists must accept it because the name is taken, without adding or converting
  // anything. The lookup also ignores case, as "other" finds "Other".
  db->Execute("CREATE TABLE [Other] ([Oxel3D_ViewName] TEXT, [Extra] INTEGER)");
  db->Execute("INSERT INTO [Other] VALUES ('kept', 1)");
  CViewDatabase other(db.get(), {"other", "Oxel3D_ViewName", "Oxel3D_ViewData"});
  const auto before = kova::test::DumpDatabase(*db);
  EXPECT_TRUE(other.ensureViewTableExists());
  EXPECT_TRUE(views.ensureViewTableExists());
  EXPECT_EQ(kova::test::DumpDatabase(*db), before);
}

TEST_F(ViewDatabase, BracketedTableNameIsCreatedPlainAndFoundInAnyCase) {
  CViewDatabase views(db.get(), {"[My Views]", "N", "D"});
  ASSERT_TRUE(views.ensureViewTableExists());
  EXPECT_EQ(db->TableDefs("My Views").Name(), "My Views");
  const auto before = kova::test::DumpDatabase(*db);
  // Same table without brackets and in lower case. The unchanged dump shows that no second table
  // was made.
  CViewDatabase lower(db.get(), {"my views", "N", "D"});
  EXPECT_TRUE(lower.ensureViewTableExists());
  EXPECT_EQ(kova::test::DumpDatabase(*db), before);
  EXPECT_TRUE(views.saveViewDataToDatabase("a", "text"));
  EXPECT_TRUE(lower.bViewExistsInDatabase("a"));
}

TEST_F(ViewDatabase, NamesWithQuotesAreSavedFoundReplacedAndDeleted) {
  CViewDatabase views(db.get(), kProjectTable);
  ASSERT_TRUE(views.ensureViewTableExists());
  // Each name holds characters with a meaning in SQL: a lone quote, a quoted condition that would
  // be true for every row, and a closing bracket followed by another statement.
  const std::vector<std::string> names = {"Well 3's view", "x' OR '1'='1", "a]; DROP TABLE Oxel3D_Views; --"};
  for (const std::string &name : names) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(views.bViewExistsInDatabase(name));
    ASSERT_TRUE(views.saveViewDataToDatabase(name, "first"));
    // The second save under a name must replace the first, so six saves leave three rows.
    ASSERT_TRUE(views.saveViewDataToDatabase(name, "second"));
    EXPECT_TRUE(views.bViewExistsInDatabase(name));
    EXPECT_EQ(views.loadViewDataFromDatabase(name), "second");
  }
  EXPECT_EQ(count(), 3);
  // The list starts with an empty element, then gives the names in the order they were saved, not
  // alphabetically: "a]..." comes last.
  EXPECT_EQ(views.loadViewNamesFromDatabase(), (std::vector<std::string>{"", names[0], names[1], names[2]}));
  // If the quotes in this name ended the literal, '1'='1' would match every row and the count
  // would drop to 0 instead of 2.
  ASSERT_TRUE(views.deleteViewFromDatabase(names[1]));
  EXPECT_EQ(count(), 2);
  EXPECT_FALSE(views.bViewExistsInDatabase(names[1]));
  EXPECT_TRUE(views.bViewExistsInDatabase(names[0]));
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

TEST_F(ViewDatabase, AnEmptyTableListsOnlyTheEmptyFirstElement) {
  CViewDatabase views(db.get(), kProjectTable);
  ASSERT_TRUE(views.ensureViewTableExists());
  EXPECT_EQ(views.loadViewNamesFromDatabase(), std::vector<std::string>{""});
}

TEST_F(ViewDatabase, AMultiLineCommentComesBackFromTheDatabase) {
  CViewDatabase views(db.get(), kProjectTable);
  ASSERT_TRUE(views.ensureViewTableExists());
  CViewSaver saver;
  // A number is stored beside the comment to show that the comment's line break does not disturb
  // the other keys.
  saver.saveDoubleValue("Oxel3D_CVIEW3D_SCALING_Z_Value", 2.5);
  modViewText::setComment(saver, "north slope\nafter rain");
  ASSERT_TRUE(views.saveViewDataToDatabase("slope", modViewText::getViewText(saver)));
  CViewSaver back;
  modViewText::parseViewText(back, views.loadViewDataFromDatabase("slope"));
  // The bare line feed comes back as carriage return plus line feed, so text is not returned byte
  // for byte.
  EXPECT_EQ(modViewText::getComment(back), "north slope\r\nafter rain");
  EXPECT_EQ(back.getDoubleValue("Oxel3D_CVIEW3D_SCALING_Z_Value", 0), 2.5);
}

TEST(ViewDatabaseWithoutHolder, WarnsAndChangesNothing) {
  // Without a database the save went on and used the missing one.
  forms::ScriptedResponder responder;
  forms::ScopedResponder scoped(responder);
  CViewDatabase views(nullptr, kProjectTable);
  EXPECT_FALSE(views.saveViewDataToDatabase("a", "b"));
  EXPECT_FALSE(views.bViewExistsInDatabase("a"));
  EXPECT_EQ(views.loadViewNamesFromDatabase(), std::vector<std::string>{""});
  EXPECT_FALSE(views.deleteViewFromDatabase("a"));
  EXPECT_FALSE(views.ensureViewTableExists());
  // Five calls, one prompt each. This is an ASSERT because front() on an empty list would be
  // undefined.
  ASSERT_EQ(responder.promptTexts().size(), 5);
  EXPECT_EQ(
      responder.promptTexts().front().toStdString(),
      "Warning: The 3D control has not been configured properly; there is no associated database to save "
      "view to");
}

TEST_F(ViewDatabase, IdentifiersThatWouldLeaveTheirBracketsAreRefused) {
  // The column name contains a closing bracket, which would end the quoted identifier early. It is
  // refused before anything is created, so the database still has no tables.
  CViewDatabase views(db.get(), {"Oxel3D_Views", "N] FROM x; --", "D"});
  EXPECT_FALSE(views.ensureViewTableExists());
  EXPECT_FALSE(responder.promptTexts().isEmpty());
  EXPECT_EQ(db->TableDefs().Count(), 0);
}

TEST_F(ViewDatabase, EveryFailedWriteOfASaveLeavesTheTableAsItWas) {
  CViewDatabase views(db.get(), kProjectTable);
  ASSERT_TRUE(views.ensureViewTableExists());
  ASSERT_TRUE(views.saveViewDataToDatabase("kept", "old"));
  ASSERT_TRUE(views.saveViewDataToDatabase("replaced", "old"));
  for (const auto mode : {kova::test::FaultMode::OneShot, kova::test::FaultMode::Persistent}) {
    const long failures = kova::test::ProbeEveryWrite(mode, 50, [&](kova::test::FaultProbe &probe) {
      // The dump is taken before Arm and compared after Disarm, so the fault can only strike the
      // save itself and not the checks around it.
      const auto before = kova::test::DumpDatabase(*db);
      responder.clear();
      probe.Arm();
      // Putting What() in the text ties the stored view to this round; text left from a
      // differently named round cannot pass for a successful save.
      const bool saved = views.saveViewDataToDatabase("replaced", "new " + probe.What());
      probe.Disarm();
      if (saved) {
        EXPECT_EQ(views.loadViewDataFromDatabase("replaced"), "new " + probe.What());
        EXPECT_EQ(count(), 2) << probe.What();
        EXPECT_TRUE(responder.promptTexts().isEmpty()) << probe.What();
      } else {
        EXPECT_EQ(kova::test::DumpDatabase(*db), before) << probe.What();
        ASSERT_EQ(responder.promptTexts().size(), 1) << probe.What();
        // rfind with position 0 tests only for the prefix, leaving the rest of the message free to
        // describe the error.
        EXPECT_EQ(
            responder.promptTexts().front().toStdString().rfind("The view 'replaced' could not be saved", 0),
            0u);
      }
    });
    // Without this lower bound the test would also pass if no fault ever struck and the failure
    // branch never ran.
    EXPECT_GE(failures, 2) << kova::test::NameOf(mode);
  }
}

TEST_F(ViewDatabase, EveryFailedWriteOfADeleteOrCreateIsReportedAndChangesNothing) {
  CViewDatabase views(db.get(), kProjectTable);
  for (const auto mode : {kova::test::FaultMode::OneShot, kova::test::FaultMode::Persistent}) {
    const long failures = kova::test::ProbeEveryWrite(mode, 50, [&](kova::test::FaultProbe &probe) {
      const auto before = kova::test::DumpDatabase(*db);
      responder.clear();
      probe.Arm();
      const bool made = views.ensureViewTableExists();
      probe.Disarm();
      if (!made) {
        EXPECT_EQ(kova::test::DumpDatabase(*db), before) << probe.What();
        EXPECT_EQ(responder.promptTexts().size(), 1) << probe.What();
      }
      // A table made in this round is dropped again so that the next round has something to
      // create. Otherwise ensureViewTableExists would find it and have nothing to write.
      if (made && !before.contains("Oxel3D_Views"))
        db->Execute("DROP TABLE [Oxel3D_Views]");
    });
    EXPECT_GE(failures, 1) << kova::test::NameOf(mode);
  }
  ASSERT_TRUE(views.ensureViewTableExists());
  ASSERT_TRUE(views.saveViewDataToDatabase("gone", "x"));
  const long failures =
      kova::test::ProbeEveryWrite(kova::test::FaultMode::OneShot, 50, [&](kova::test::FaultProbe &probe) {
        // Saved afresh in each round, because a delete that succeeded would leave the next one
        // without a row to remove.
        ASSERT_TRUE(views.saveViewDataToDatabase("gone", "x"));
        const auto before = kova::test::DumpDatabase(*db);
        responder.clear();
        probe.Arm();
        const bool deleted = views.deleteViewFromDatabase("gone");
        probe.Disarm();
        if (deleted) {
          EXPECT_FALSE(views.bViewExistsInDatabase("gone"));
        } else {
          EXPECT_EQ(kova::test::DumpDatabase(*db), before) << probe.What();
          EXPECT_EQ(responder.promptTexts().size(), 1) << probe.What();
        }
      });
  EXPECT_GE(failures, 1);
}
