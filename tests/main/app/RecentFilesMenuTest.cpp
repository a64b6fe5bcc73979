/*
 * Runs the settings database kvdfl.ini, the recent projects menu and the stored preferences
 * against real files, each fixture test in a scratch program folder. A path travels from the
 * session's project file name into the Previous Workspaces table, and from there back into the
 * main form's menu items. Preferences go through numbered rows of a second table, which the first
 * read creates. The session, the main form, KOVA4_HOME and the conversion limits outlive a single
 * test, so the fixture or the test that changes them puts them back. The last test checks the list
 * ordering alone, without a database.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <filesystem>

#include "main/app/RecentFilesMenu.h"
#include "main/app/modGeneralModelingMain.h"
#include "main/core/Session.h"
#include "main/core/clsEnvironmentalPreferences.h"
#include "main/core/modGlobalVariables.h"
#include "main/core/modKOVAINIFileOperations.h"
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "platform/dao/AccessConversion.h"
#include "platform/dao/DBEngine.h"
#include "platform/forms/AppPaths.h"
#include "platform/vbrt/RtError.h"
#include "tests/support/FileBytes.h"
#include "tests/support/SecondProgram.h"
#include "tests/support/TestHome.h"

#include <sqlite3.h>

#include <chrono>
#include <functional>

namespace {

using namespace modKOVAINIFileOperations;

// Each test works on a settings database of its own program folder.
class SettingsDatabase : public ::testing::Test {
protected:
  // KOVA4_HOME has to point at the scratch folder before a test opens the database, because the
  // settings file is looked up in the program folder.
  void SetUp() override {
    mOldHome = qgetenv("KOVA4_HOME");
    qputenv("KOVA4_HOME", QByteArray::fromStdString(kova::test::MakeScratchFolder("settings")));
    kova::CurrentSession().SetProjectFileName("");
    auto &frame = frmTheMainForm::DefaultInstance();
    // The main form is one instance for the whole test program, so items from an earlier test
    // would still be in its menu. They are unloaded from the highest index down, and item 0 stays.
    while (frame.PreviousWorkspaceItemCount() > 1)
      frame.UnloadPreviousWorkspaceItem(frame.PreviousWorkspaceItemCount() - 1);
  }
  void TearDown() override {
    // A test that runs without a database leaves this null.
    if (db)
      db->Close();
    db.reset();
    kova::CurrentSession().SetProjectFileName("");
    qputenv("KOVA4_HOME", mOldHome);
  }

  // Returns a cell as text, with a missing row and a Null value kept apart as "<no row>" and
  // "<null>". The database must be open, as the pointer is not checked.
  std::string Cell(const char *table, const char *field, long row) {
    auto rs = db->OpenRecordset(table, dao::dbOpenTable);
    // Seek works on a table-type recordset and needs its index chosen first, hence dbOpenTable
    // above and this order.
    rs->SetIndex("TableIndexer");
    rs->Seek("=", row);
    if (rs->NoMatch())
      return "<no row>";
    const dao::Value v = rs->Fields(field).Value();
    return v.IsNull() ? "<null>" : v.AsString();
  }
  long Rows(const char *table) { return db->TableDefs(table).RecordCount(); }

  // Does what opening a project does to the list: the save takes the path from the session, then
  // the menu is rebuilt from the file. If the save throws, the menu is not reloaded, and the path
  // stays set in the session either way.
  void Open(const std::string &path) {
    kova::CurrentSession().SetProjectFileName(path);
    SavePreviousWorkspaceNames(db);
    LoadPreviousWorkspaceNames(db, frmTheMainForm::DefaultInstance());
  }
  // Counts from 1 because item 0 is no recent project; an empty list therefore means an item count
  // of 1.
  std::vector<std::string> MenuItems() {
    std::vector<std::string> items;
    auto &frame = frmTheMainForm::DefaultInstance();
    for (long i = 1; i < frame.PreviousWorkspaceItemCount(); ++i)
      items.push_back(frame.mnuPreviousWorkspaceNames[static_cast<size_t>(i)]->text().toStdString());
    return items;
  }

  // Null until a test opens it; Cell, Rows and Open all work on this one connection.
  std::shared_ptr<dao::Database> db;
  QByteArray mOldHome;
};

TEST_F(SettingsDatabase, FirstStartCreatesBothTablesAndReadsFalse) {
  ASSERT_FALSE(QFile::exists(forms::AppPaths::inProgramFolder("kvdfl.ini")));
  OpenSettingsDatabase(db);
  ASSERT_TRUE(db);
  EXPECT_TRUE(QFile::exists(forms::AppPaths::inProgramFolder("kvdfl.ini")));
  // Row 1 holds the number of stored projects as text, and rows 2 to 5 hold the paths, newest
  // first.
  EXPECT_EQ(Rows("Previous Workspaces"), 5);
  EXPECT_EQ(Cell("Previous Workspaces", "WorkspaceNames", 1), "0");
  EXPECT_EQ(Cell("Previous Workspaces", "WorkspaceNames", 2), "<null>");
  // Opening the file makes the recent list only; the preferences table appears with the first
  // ReadEnvironmentPreferences below.
  EXPECT_EQ(db->TableDefs().Find("Environment Preferences"), nullptr);

  clsEnvironmentalPreferences prefs;
  // Set to true so that the false expected after the read must come from the new table and not
  // from the object's default.
  prefs.setHideOpenWizardAtStartup(true);
  ReadEnvironmentPreferences(db, prefs);
  EXPECT_FALSE(prefs.HideOpenWizardAtStartup());
  EXPECT_EQ(Rows("Environment Preferences"), 1000);
  EXPECT_EQ(Cell("Environment Preferences", "Description", 1000), "Place Holder");
  EXPECT_EQ(Cell("Environment Preferences", "Value", 1), "0");

  LoadPreviousWorkspaceNames(db, frmTheMainForm::DefaultInstance());
  EXPECT_TRUE(MenuItems().empty());
  EXPECT_FALSE(frmTheMainForm::DefaultInstance().Separatorbar0->isVisible());
}

TEST_F(SettingsDatabase, RecentListKeepsFourMostRecentFirst) {
  OpenSettingsDatabase(db);
  // Five projects for four places: A, the oldest, drops out and the count stays at 4.
  for (const char *path : {"/p/A.kvd", "/p/B.kvd", "/p/C.kvd", "/p/D.kvd", "/p/E.kvd"})
    Open(path);
  EXPECT_EQ(Cell("Previous Workspaces", "WorkspaceNames", 1), "4");
  EXPECT_EQ(MenuItems(), (std::vector<std::string>{"/p/E.kvd", "/p/D.kvd", "/p/C.kvd", "/p/B.kvd"}));
  // Table row 2 matches the first menu item, so row 5 is compared with index 3, /p/B.kvd.
  for (long row = 2; row <= 5; ++row)
    EXPECT_EQ(Cell("Previous Workspaces", "WorkspaceNames", row), MenuItems()[static_cast<size_t>(row - 2)]);
  // C is already listed, so it moves to the front and nothing is dropped. The lower-case path
  // after it counts as a new project and pushes out B.
  Open("/p/C.kvd");
  EXPECT_EQ(MenuItems(), (std::vector<std::string>{"/p/C.kvd", "/p/E.kvd", "/p/D.kvd", "/p/B.kvd"}));
  Open("/p/c.kvd"); // letter case counts
  EXPECT_EQ(MenuItems(), (std::vector<std::string>{"/p/c.kvd", "/p/C.kvd", "/p/E.kvd", "/p/D.kvd"}));
  EXPECT_TRUE(frmTheMainForm::DefaultInstance().Separatorbar0->isVisible());
}

TEST_F(SettingsDatabase, EmptyProjectPathWritesNothingAndListSurvivesReopening) {
  OpenSettingsDatabase(db);
  Open("/p/A.kvd");
  kova::CurrentSession().SetProjectFileName("");
  // With no project name the save must leave both the count and the paths alone, so the count
  // stays "1" and A is still there after reopening.
  SavePreviousWorkspaceNames(db);
  EXPECT_EQ(Cell("Previous Workspaces", "WorkspaceNames", 1), "1");
  db->Close();
  db.reset();
  OpenSettingsDatabase(db);
  LoadPreviousWorkspaceNames(db, frmTheMainForm::DefaultInstance());
  EXPECT_EQ(MenuItems(), (std::vector<std::string>{"/p/A.kvd"}));
}

TEST_F(SettingsDatabase, LongPathsAreKept) {
  OpenSettingsDatabase(db);
  // 413 characters in all, which must come back from file and menu uncut.
  const std::string longPath = "/" + std::string(400, 'x') + "/project.kvd";
  Open(longPath);
  EXPECT_EQ(MenuItems(), (std::vector<std::string>{longPath}));
}

TEST_F(SettingsDatabase, MenuToggleWritesTheWizardPreference) {
  OpenSettingsDatabase(db);
  // Triggering the menu item passes no database along, so the handler has to find it through this
  // global. It is reset at the end so that no later test meets a database the fixture has closed.
  modGlobalVariables::gdbSettings = db;
  // Besides loading the session's preferences, this read creates the table whose row 1 the toggle
  // then writes.
  ReadEnvironmentPreferences(db, kova::CurrentSession().Preferences());
  QAction *item = frmTheMainForm::DefaultInstance().mnuShowOpenDialogueAtStartup;
  // setChecked does not emit triggered, so this only fixes the starting state; the trigger that
  // follows flips it to unchecked and runs the handler.
  item->setChecked(true);
  item->trigger(); // unchecks: hide the wizard
  EXPECT_EQ(Cell("Environment Preferences", "Description", 1), "Hide OpenWizard at startup");
  clsEnvironmentalPreferences read;
  ReadEnvironmentPreferences(db, read);
  EXPECT_TRUE(read.HideOpenWizardAtStartup());
  item->trigger();
  // The object still holds true from the read before, so false shows that the second toggle
  // reached the file.
  ReadEnvironmentPreferences(db, read);
  EXPECT_FALSE(read.HideOpenWizardAtStartup());
  EXPECT_EQ(Cell("Environment Preferences", "Value", 1), "0");
  EXPECT_EQ(Cell("Environment Preferences", "Description", 2), "Place Holder");
  modGlobalVariables::gdbSettings.reset();
}

TEST_F(SettingsDatabase, StoredWordsAndNumbersReadAsBooleans) {
  OpenSettingsDatabase(db);
  clsEnvironmentalPreferences prefs;
  ReadEnvironmentPreferences(db, prefs);
  struct Case {
    const char *stored;
    bool before;
    bool after;
  };
  // Words and any non-zero number are understood, so "2" reads as true. Text that is neither, such
  // as "maybe", leaves the preference as it was, which is why it is tried from both true and
  // false.
  for (const Case &c : {Case{"True", false, true}, Case{"false", true, false}, Case{"-1", false, true},
                        Case{"0", true, false}, Case{"2", false, true}, Case{"maybe", true, true},
                        Case{"maybe", false, false}}) {
    db->Execute("UPDATE [Environment Preferences] SET [Value] = ? WHERE TableIndexer = 1",
                {dao::Value(c.stored)});
    // For readable values the starting state is the opposite of the expected one, so a read that
    // changed nothing would fail.
    prefs.setHideOpenWizardAtStartup(c.before);
    ReadEnvironmentPreferences(db, prefs);
    EXPECT_EQ(prefs.HideOpenWizardAtStartup(), c.after) << c.stored;
  }
}

TEST_F(SettingsDatabase, UnreadableCountGivesNoRecentItems) {
  OpenSettingsDatabase(db);
  Open("/p/A.kvd");
  // Row 2 still holds /p/A.kvd, but without a usable number in row 1 no path is taken from the
  // list.
  db->Execute("UPDATE [Previous Workspaces] SET WorkspaceNames = 'many' WHERE TableIndexer = 1");
  LoadPreviousWorkspaceNames(db, frmTheMainForm::DefaultInstance());
  EXPECT_TRUE(MenuItems().empty());
}

TEST_F(SettingsDatabase, WithoutADatabaseReadsKeepDefaultsAndWritesDoNothing) {
  clsEnvironmentalPreferences prefs;
  ReadEnvironmentPreferences(nullptr, prefs);
  EXPECT_FALSE(prefs.HideOpenWizardAtStartup());
  WriteEnvironmentPreferences(nullptr, prefs);
  LoadPreviousWorkspaceNames(nullptr, frmTheMainForm::DefaultInstance());
  EXPECT_TRUE(MenuItems().empty());
}

// The limits of reading Access files come from rows 2 and 3 once they carry their
// descriptions; anything else keeps the defaults (1024 MB, 60 seconds). Start-up hands them to
// the database layer.
TEST_F(SettingsDatabase, AccessConversionLimitsAreReadFromTheirRowsAndApplied) {
  OpenSettingsDatabase(db);
  clsEnvironmentalPreferences prefs;
  ReadEnvironmentPreferences(db, prefs);
  EXPECT_EQ(prefs.AccessConversionMemoryMB(), 1024);
  EXPECT_EQ(prefs.AccessConversionSeconds(), 60);
  // Each limit is judged alone: in the last case "512 MB" is not a plain number and gives 1024,
  // while "120" beside it is accepted. Good numbers under "Place Holder" are ignored, and so are
  // zero, negative and far too large ones.
  struct Case {
    const char *memoryDescription;
    const char *memory;
    const char *secondsDescription;
    const char *seconds;
    long memoryMB;
    long wallSeconds;
  } cases[] = {
      {clsEnvironmentalPreferences::kAccessMemoryDescription, "2048",
       clsEnvironmentalPreferences::kAccessSecondsDescription, "15", 2048, 15},
      {"Place Holder", "2048", "Place Holder", "15", 1024, 60},
      {clsEnvironmentalPreferences::kAccessMemoryDescription, "many",
       clsEnvironmentalPreferences::kAccessSecondsDescription, "-5", 1024, 60},
      {clsEnvironmentalPreferences::kAccessMemoryDescription, "0",
       clsEnvironmentalPreferences::kAccessSecondsDescription, "99999999", 1024, 60},
      {clsEnvironmentalPreferences::kAccessMemoryDescription, "512 MB",
       clsEnvironmentalPreferences::kAccessSecondsDescription, "120", 1024, 120},
  };
  // The limits belong to the whole process, so they are kept here and put back after the loop for
  // the tests that follow.
  const dao::mdb::ConvertLimits before = dao::mdb::CurrentConvertLimits();
  for (const Case &c : cases) {
    db->Execute("UPDATE [Environment Preferences] SET [Description] = ?, [Value] = ? WHERE TableIndexer = 2",
                {dao::Value(c.memoryDescription), dao::Value(c.memory)});
    db->Execute("UPDATE [Environment Preferences] SET [Description] = ?, [Value] = ? WHERE TableIndexer = 3",
                {dao::Value(c.secondsDescription), dao::Value(c.seconds)});
    clsEnvironmentalPreferences read;
    ReadEnvironmentPreferences(db, read);
    EXPECT_EQ(read.AccessConversionMemoryMB(), c.memoryMB) << c.memory;
    EXPECT_EQ(read.AccessConversionSeconds(), c.wallSeconds) << c.seconds;
    modGeneralModeling::ApplyAccessConversionLimits(read);
    // Megabytes become bytes by a shift of 20. 2048 MB is 2147483648 bytes, one more than a signed
    // 32-bit integer holds, hence the widening before the shift.
    EXPECT_EQ(dao::mdb::CurrentConvertLimits().memoryBytes, static_cast<long long>(c.memoryMB) << 20);
    EXPECT_EQ(dao::mdb::CurrentConvertLimits().wallSeconds, c.wallSeconds);
  }
  dao::mdb::SetConvertLimits(before);
}

// Two programs on one program folder: the other opens a project after this one's menu was
// built. This one's next open keeps it, in the file and in the menu.
TEST_F(SettingsDatabase, AnOpenKeepsTheProjectAnotherProgramOpenedMeanwhile) {
  kova::test::SecondProgram other([](const std::function<void()> &) {
    std::shared_ptr<dao::Database> own;
    OpenSettingsDatabase(own);
    kova::CurrentSession().SetProjectFileName("/p/Other.kvd");
    SavePreviousWorkspaceNames(own);
    own->Close();
    return std::string("opened");
  });
  ASSERT_TRUE(other.Started());
  OpenSettingsDatabase(db);
  Open("/p/A.kvd");
  ASSERT_EQ(MenuItems(), std::vector<std::string>{"/p/A.kvd"});
  other.Start();
  ASSERT_EQ(other.Finish(std::chrono::seconds(60)).text, "opened");
  // This program's menu knows only A at this point. The expected order B, Other, A comes out only
  // if the save reads the list from the file again before putting B in front.
  Open("/p/B.kvd");
  const std::vector<std::string> all{"/p/B.kvd", "/p/Other.kvd", "/p/A.kvd"};
  EXPECT_EQ(ReadPreviousWorkspaceNames(db), all);
  EXPECT_EQ(MenuItems(), all);
}

// Another program holds the settings file locked past the wait while this one runs (SQLite's
// own tool in an exclusive transaction): an open is told that nothing was stored, and the menu
// keeps the list it showed. Once the lock is gone, the next open stores that list behind its
// project, not a list of one.
TEST_F(SettingsDatabase, ALockDuringTheSessionLeavesTheListAsItWas) {
  OpenSettingsDatabase(db);
  Open("/p/A.kvd");
  Open("/p/B.kvd");
  // Taken before the lock, to show later that the refused save changed no byte.
  const std::string before =
      kova::test::FileBytes(forms::AppPaths::inProgramFolder("kvdfl.ini").toStdString());
  sqlite3 *other = nullptr;
  ASSERT_EQ(sqlite3_open_v2(forms::AppPaths::inProgramFolder("kvdfl.ini").toUtf8().constData(), &other,
                            SQLITE_OPEN_READWRITE, nullptr),
            SQLITE_OK);
  // An exclusive transaction keeps out readers as well as writers, so neither the save nor the
  // menu's reload can reach the list.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  kova::CurrentSession().SetProjectFileName("/p/C.kvd");
  // Stays 0 if the save does not throw, which fails the comparison with errFileInUse. Open is not
  // used here because the exception would skip the reload that is also under test.
  long refused = 0;
  try {
    SavePreviousWorkspaceNames(db);
  } catch (const vbrt::RtError &e) {
    refused = e.Number();
  }
  // Reloads while the lock is still held: a list that cannot be read must leave the shown items
  // standing, not empty the menu.
  LoadPreviousWorkspaceNames(db, frmTheMainForm::DefaultInstance());
  // Ends the lock without having changed anything; the open of D further down needs it gone.
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_EQ(refused, dao::errFileInUse);
  EXPECT_EQ(MenuItems(), (std::vector<std::string>{"/p/B.kvd", "/p/A.kvd"}));
  EXPECT_TRUE(frmTheMainForm::DefaultInstance().Separatorbar0->isVisible());
  EXPECT_TRUE(kova::test::FileBytes(forms::AppPaths::inProgramFolder("kvdfl.ini").toStdString()) == before);
  // C was refused and is not made up for later, so D goes straight in front of B and A.
  Open("/p/D.kvd");
  EXPECT_EQ(MenuItems(), (std::vector<std::string>{"/p/D.kvd", "/p/B.kvd", "/p/A.kvd"}));
  EXPECT_EQ(ReadPreviousWorkspaceNames(db), MenuItems());
}

// Covers an empty list, a move from the end, an insert into a full list of four that drops "d",
// and a first entry that is already in place.
TEST(RecentList, PutFirstMovesOrInsertsAndDropsTheOldest) {
  using V = std::vector<std::string>;
  EXPECT_EQ(PutFirstInRecentList({}, "a"), V{"a"});
  EXPECT_EQ(PutFirstInRecentList({"a", "b", "c"}, "c"), (V{"c", "a", "b"}));
  EXPECT_EQ(PutFirstInRecentList({"a", "b", "c", "d"}, "e"), (V{"e", "a", "b", "c"}));
  EXPECT_EQ(PutFirstInRecentList({"a", "b", "c", "d"}, "a"), (V{"a", "b", "c", "d"}));
}

} // namespace
