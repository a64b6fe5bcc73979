#include <gtest/gtest.h>

#include <QByteArray>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "main/core/Session.h"
#include "main/core/clsEnvironmentalPreferences.h"
#include "main/core/modGlobalVariables.h"
#include "main/core/modKOVAINIFileOperations.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/dao/Integrity.h"
#include "platform/vbrt/RtError.h"
#include "tests/support/DatabaseProbe.h"
#include "tests/support/SecondProgram.h"
#include "tests/support/TestHome.h"

#include <sqlite3.h>

#include <chrono>
#include <thread>

using namespace modKOVAINIFileOperations;
using Places = std::vector<std::string>;

// Each write puts the session's project first in the list the file holds: a project listed
// already moves up, a fifth drops the oldest, and without a project the table stays.
TEST(PreviousWorkspaceNames, WrittenListIsReadBackMostRecentFirst) {
  const QByteArray oldHome = qgetenv("KOVA4_HOME");
  qputenv("KOVA4_HOME", QByteArray::fromStdString(kova::test::MakeScratchFolder("recent")));
  std::shared_ptr<dao::Database> db;
  OpenSettingsDatabase(db);
  ASSERT_TRUE(db);
  EXPECT_EQ(ReadPreviousWorkspaceNames(db), Places{});

  struct Case {
    std::string open;
    Places stored;
  };
  const Case cases[] = {
      {"/p/A.kvd", {"/p/A.kvd"}},
      {"/p/B.kvd", {"/p/B.kvd", "/p/A.kvd"}},
      {"/p/C.kvd", {"/p/C.kvd", "/p/B.kvd", "/p/A.kvd"}},
      {"/p/D.kvd", {"/p/D.kvd", "/p/C.kvd", "/p/B.kvd", "/p/A.kvd"}},
      {"/p/E.kvd", {"/p/E.kvd", "/p/D.kvd", "/p/C.kvd", "/p/B.kvd"}},
      {"/p/C.kvd", {"/p/C.kvd", "/p/E.kvd", "/p/D.kvd", "/p/B.kvd"}},
      {"", {"/p/C.kvd", "/p/E.kvd", "/p/D.kvd", "/p/B.kvd"}}, // no open project: the table stays
  };
  for (const Case &c : cases) {
    kova::CurrentSession().SetProjectFileName(c.open);
    WritePreviousWorkspaceNames(db);
    EXPECT_EQ(ReadPreviousWorkspaceNames(db), c.stored) << c.open;
  }
  EXPECT_EQ(ReadPreviousWorkspaceNames(nullptr), Places{});
  kova::CurrentSession().SetProjectFileName("");
  db->Close();
  qputenv("KOVA4_HOME", oldHome);
}

// Two programs on one program folder: the second writes its project into the list while this
// one holds the file open with a list read before. This one's next write keeps that project,
// and while the second still holds its write (its transaction open, the file locked for
// writing), this one's write waits for it instead of being refused.
TEST(PreviousWorkspaceNames, AProjectAnotherProgramStoredMeanwhileIsKept) {
  const QByteArray oldHome = qgetenv("KOVA4_HOME");
  const std::string folder = kova::test::MakeScratchFolder("recent-two-programs");
  qputenv("KOVA4_HOME", QByteArray::fromStdString(folder));
  const std::string path = folder + "/" + kSettingsFileName;
  // The second program does what an open does, through the layer, on a connection of its own.
  kova::test::SecondProgram opensAProject([](const std::function<void()> &) {
    std::shared_ptr<dao::Database> db;
    OpenSettingsDatabase(db);
    kova::CurrentSession().SetProjectFileName("/p/Other.kvd");
    std::string text;
    try {
      WritePreviousWorkspaceNames(db);
    } catch (const vbrt::RtError &e) {
      text = e.Description();
    }
    db->Close();
    return text;
  });
  // The third holds a write of its own as SQLite's own tool would: the file locked for writing
  // for a moment, then committed.
  kova::test::SecondProgram holdsAWrite([&path](const std::function<void()> &ready) {
    sqlite3 *other = nullptr;
    sqlite3_open_v2(path.c_str(), &other, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_busy_timeout(other, 5000);
    const int begun =
        sqlite3_exec(other,
                     "BEGIN IMMEDIATE; UPDATE [Previous Workspaces] SET WorkspaceNames = '3' "
                     "WHERE TableIndexer = 1; UPDATE [Previous Workspaces] SET WorkspaceNames = "
                     "'/p/Third.kvd' WHERE TableIndexer = 4",
                     nullptr, nullptr, nullptr);
    ready();
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    const int committed = sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    return std::to_string(begun) + " " + std::to_string(committed);
  });
  ASSERT_TRUE(opensAProject.Started() && holdsAWrite.Started());

  std::shared_ptr<dao::Database> db;
  OpenSettingsDatabase(db);
  ASSERT_TRUE(db);
  kova::CurrentSession().SetProjectFileName("/p/A.kvd");
  WritePreviousWorkspaceNames(db);
  ASSERT_EQ(ReadPreviousWorkspaceNames(db), Places{"/p/A.kvd"});

  opensAProject.Start();
  const kova::test::TimedChildRun opened = opensAProject.Finish(std::chrono::seconds(60));
  ASSERT_TRUE(opened.ended);
  EXPECT_EQ(opened.text, "");
  kova::CurrentSession().SetProjectFileName("/p/B.kvd");
  WritePreviousWorkspaceNames(db);
  EXPECT_EQ(ReadPreviousWorkspaceNames(db), (Places{"/p/B.kvd", "/p/Other.kvd", "/p/A.kvd"}));

  holdsAWrite.Start();
  ASSERT_TRUE(holdsAWrite.WaitUntilReady(std::chrono::seconds(30)));
  kova::CurrentSession().SetProjectFileName("/p/C.kvd");
  long refused = 0;
  try {
    WritePreviousWorkspaceNames(db);
  } catch (const vbrt::RtError &e) {
    refused = e.Number();
  }
  const kova::test::TimedChildRun held = holdsAWrite.Finish(std::chrono::seconds(60));
  ASSERT_TRUE(held.ended);
  EXPECT_EQ(held.text, "0 0") << "the third program's write was not stored";
  EXPECT_EQ(refused, 0) << "a write refused while another program held its write for a moment";
  EXPECT_EQ(ReadPreviousWorkspaceNames(db), (Places{"/p/C.kvd", "/p/B.kvd", "/p/Other.kvd", "/p/Third.kvd"}));
  kova::CurrentSession().SetProjectFileName("");
  db->Close();
  qputenv("KOVA4_HOME", oldHome);
}

// Each write of the settings file fails in turn, once and from then on: the write stores
// all of its rows, or raises and leaves the file as it was.
TEST(SettingsFileWrites, EveryFailingWriteLeavesTheFileAsItWas) {
  const QByteArray oldHome = qgetenv("KOVA4_HOME");
  qputenv("KOVA4_HOME", QByteArray::fromStdString(kova::test::MakeScratchFolder("settingsfaults")));
  std::shared_ptr<dao::Database> db;
  OpenSettingsDatabase(db);
  ASSERT_TRUE(db);
  clsEnvironmentalPreferences prefs;
  ReadEnvironmentPreferences(db, prefs);
  kova::CurrentSession().SetProjectFileName("/p/New.kvd");
  prefs.setHideOpenWizardAtStartup(true);
  // Each write starts from fresh tables, a table maker from a file without its table.
  const auto freshTables = [&] {
    CreatePreviousWorkspacesTable(db);
    CreateEnvironmentPreferencesTable(db);
  };
  const auto without = [&](const char *table) {
    return [&db, table] {
      CreatePreviousWorkspacesTable(db);
      CreateEnvironmentPreferencesTable(db);
      db->TableDefs().Delete(table);
    };
  };
  struct Write {
    const char *name;
    std::function<void()> prepare;
    std::function<void()> run;
  };
  // The list the write reads from the file and keeps behind the project.
  const auto threeRecent = [&] {
    freshTables();
    const char *places[] = {"3", "/p/A.kvd", "/p/B.kvd", "/p/C.kvd"};
    for (long row = 1; row <= 4; ++row)
      db->Execute("UPDATE [Previous Workspaces] SET WorkspaceNames = ? WHERE TableIndexer = ?",
                  {dao::Value(places[row - 1]), dao::Value(row)});
  };
  const Write writes[] = {
      {"recent list", threeRecent, [&] { WritePreviousWorkspaceNames(db); }},
      {"preferences", freshTables, [&] { WriteEnvironmentPreferences(db, prefs); }},
      {"recent table", without("Previous Workspaces"), [&] { CreatePreviousWorkspacesTable(db); }},
      {"preferences table", without("Environment Preferences"),
       [&] { CreateEnvironmentPreferencesTable(db); }},
  };
  for (const Write &write : writes)
    for (const auto mode : {kova::test::FaultMode::OneShot, kova::test::FaultMode::Persistent}) {
      write.prepare();
      const kova::test::DatabaseDump before = kova::test::DumpDatabase(*db);
      write.run();
      const kova::test::DatabaseDump complete = kova::test::DumpDatabase(*db);
      ASSERT_NE(complete, before) << write.name
                                  << ": the write must change the file for the probe to show anything";
      const long failures = kova::test::ProbeEveryWrite(mode, 2000, [&](kova::test::FaultProbe &probe) {
        write.prepare();
        const kova::test::DatabaseDump start = kova::test::DumpDatabase(*db);
        bool raised = false;
        probe.Arm();
        try {
          write.run();
        } catch (const vbrt::RtError &) {
          raised = true;
        }
        probe.Disarm();
        const kova::test::DatabaseDump after = kova::test::DumpDatabase(*db);
        if (raised)
          EXPECT_EQ(after, start) << write.name << ", " << probe.What();
        else if (!probe.reached)
          EXPECT_EQ(after, complete) << write.name << ", " << probe.What();
        else
          EXPECT_FALSE(probe.reached)
              << write.name << ", " << probe.What() << ": a failed write went unreported";
      });
      EXPECT_GT(failures, 0) << write.name << ", " << kova::test::NameOf(mode);
    }
  kova::CurrentSession().SetProjectFileName("");
  db->Close();
  qputenv("KOVA4_HOME", oldHome);
}

// A table maker over a file that has the table already deletes it first; each of its writes
// fails in turn, the delete among them: the maker stores the whole table, or raises the
// failing write's own error and leaves the file as it was.
TEST(SettingsFileWrites, TableMakersOverAnExistingTableStopWithTheFailingWritesError) {
  const QByteArray oldHome = qgetenv("KOVA4_HOME");
  qputenv("KOVA4_HOME", QByteArray::fromStdString(kova::test::MakeScratchFolder("settingsremake")));
  std::shared_ptr<dao::Database> db;
  OpenSettingsDatabase(db);
  ASSERT_TRUE(db);
  constexpr long kInjectedError = 3043;
  struct Maker {
    const char *name;
    std::function<void()> run;
  };
  const Maker makers[] = {
      {"recent table", [&] { CreatePreviousWorkspacesTable(db); }},
      {"preferences table", [&] { CreateEnvironmentPreferencesTable(db); }},
  };
  for (const Maker &maker : makers)
    for (const auto mode : {kova::test::FaultMode::OneShot, kova::test::FaultMode::Persistent}) {
      const long failures = kova::test::ProbeEveryWrite(mode, 2000, [&](kova::test::FaultProbe &probe) {
        CreatePreviousWorkspacesTable(db);
        CreateEnvironmentPreferencesTable(db);
        const kova::test::DatabaseDump start = kova::test::DumpDatabase(*db);
        long raised = 0;
        probe.Arm();
        try {
          maker.run();
        } catch (const vbrt::RtError &error) {
          raised = error.Number();
        }
        probe.Disarm();
        EXPECT_EQ(kova::test::DumpDatabase(*db), start) << maker.name << ", " << probe.What();
        if (probe.reached)
          EXPECT_EQ(raised, kInjectedError) << maker.name << ", " << probe.What();
        else
          EXPECT_EQ(raised, 0) << maker.name << ", " << probe.What();
      });
      EXPECT_GT(failures, 0) << maker.name << ", " << kova::test::NameOf(mode);
    }
  db->Close();
  qputenv("KOVA4_HOME", oldHome);
}

namespace {

std::string FileText(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

// A settings file that is empty, no database, or a database without the recent list is made
// anew with a word for the analyst; what it held is kept beside it under a free name (an empty
// one is simply replaced). The file made anew stores a recent list, and the next open finds it
// good and tells nothing.
TEST(SettingsFileOpening, AnUnusableFileIsMadeAnewAndTold) {
  const QByteArray oldHome = qgetenv("KOVA4_HOME");
  struct Case {
    const char *name;
    std::function<void(const std::string &)> make;
    std::string damage;
    bool kept;
  };
  const Case cases[] = {
      {"empty", [](const std::string &path) { std::ofstream(path, std::ios::binary); }, "it is empty", false},
      {"text",
       [](const std::string &path) { std::ofstream(path, std::ios::binary) << "[Settings]\nRecent=1\n"; },
       "it is not a settings database", true},
      {"database without the tables",
       [](const std::string &path) { dao::DBEngine().CreateDatabase(path)->Close(); },
       "it holds no list of recent projects", true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const std::string folder = kova::test::MakeScratchFolder("settings-unusable");
    qputenv("KOVA4_HOME", QByteArray::fromStdString(folder));
    const std::string path = folder + "/" + kSettingsFileName;
    c.make(path);
    const std::string before = FileText(path);
    // Something that was once kept aside is not overwritten.
    std::ofstream(path + ".damaged") << "kept before";
    std::shared_ptr<dao::Database> db;
    const SettingsFileOpening opening = OpenSettingsDatabase(db);
    ASSERT_TRUE(db);
    EXPECT_EQ(opening.path, path);
    EXPECT_EQ(opening.damage, c.damage);
    EXPECT_EQ(opening.problem, "");
    EXPECT_EQ(FileText(path + ".damaged"), "kept before");
    if (c.kept) {
      EXPECT_EQ(opening.keptAs, path + ".damaged-2");
      EXPECT_EQ(FileText(opening.keptAs), before);
      EXPECT_EQ(kova::test::FileNamesIn(folder),
                (std::vector<std::string>{kSettingsFileName, "kvdfl.ini.damaged", "kvdfl.ini.damaged-2"}));
    } else {
      EXPECT_EQ(opening.keptAs, "");
      EXPECT_EQ(kova::test::FileNamesIn(folder),
                (std::vector<std::string>{kSettingsFileName, "kvdfl.ini.damaged"}));
    }
    kova::CurrentSession().SetProjectFileName("/p/A.kvd");
    WritePreviousWorkspaceNames(db);
    kova::CurrentSession().SetProjectFileName("");
    db->Close();
    const SettingsFileOpening again = OpenSettingsDatabase(db);
    ASSERT_TRUE(db);
    EXPECT_EQ(again.damage, "");
    EXPECT_EQ(again.problem, "");
    EXPECT_EQ(ReadPreviousWorkspaceNames(db), Places{"/p/A.kvd"});
    db->Close();
  }
  qputenv("KOVA4_HOME", oldHome);
}

// Each write of the making of a missing settings file fails in turn, once and from then on:
// the making leaves the settings file complete and open, or says why and leaves nothing in
// the program folder (no settings file that a later start would take for a good one).
TEST(SettingsFileOpening, AFailedMakingLeavesNoSettingsFile) {
  const QByteArray oldHome = qgetenv("KOVA4_HOME");
  const std::string folder = kova::test::MakeScratchFolder("settings-making");
  qputenv("KOVA4_HOME", QByteArray::fromStdString(folder));
  for (const auto mode : {kova::test::FaultMode::OneShot, kova::test::FaultMode::Persistent}) {
    const long failures = kova::test::ProbeEveryWrite(mode, 200, [&](kova::test::FaultProbe &probe) {
      std::filesystem::remove(folder + "/" + kSettingsFileName);
      std::shared_ptr<dao::Database> db;
      probe.Arm();
      const SettingsFileOpening opening = OpenSettingsDatabase(db);
      probe.Disarm();
      if (probe.reached) {
        EXPECT_FALSE(db) << probe.What();
        EXPECT_EQ(opening.problem.rfind("could not be made (", 0), 0u)
            << probe.What() << ": " << opening.problem;
        EXPECT_EQ(kova::test::FileNamesIn(folder), std::vector<std::string>{}) << probe.What();
        return;
      }
      ASSERT_TRUE(db) << probe.What();
      EXPECT_EQ(opening.problem, "") << probe.What();
      EXPECT_EQ(ReadPreviousWorkspaceNames(db), Places{}) << probe.What();
      db->Close();
    });
    EXPECT_GT(failures, 0) << kova::test::NameOf(mode);
  }
  qputenv("KOVA4_HOME", oldHome);
}

namespace {

// Garbage over the first page of a table's rows, read from SQLite's own list of the file.
void DamageTheRowsOf(const std::string &path, const std::string &table) {
  sqlite3 *db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt *s = nullptr;
  sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_master WHERE name = ?1", -1, &s, nullptr);
  sqlite3_bind_text(s, 1, table.c_str(), -1, SQLITE_TRANSIENT);
  ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
  const long long page = sqlite3_column_int64(s, 0);
  sqlite3_finalize(s);
  sqlite3_prepare_v2(db, "PRAGMA page_size", -1, &s, nullptr);
  ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
  const long long pageSize = sqlite3_column_int64(s, 0);
  sqlite3_finalize(s);
  sqlite3_close(db);
  ASSERT_GT(page, 1);
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  file.seekp((page - 1) * pageSize);
  const std::string garbage(static_cast<size_t>(pageSize), '\x5a');
  file.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
}

} // namespace

// A settings file whose tables are listed but whose rows cannot be read is damaged like any
// other: the reads of a start keep their defaults without raising, and the opening puts the
// file aside with a word and makes it anew.
TEST(SettingsFileOpening, AFileThatFailsWhileItIsReadIsPutAsideAndMadeAnew) {
  const QByteArray oldHome = qgetenv("KOVA4_HOME");
  for (const char *table : {"Previous Workspaces", "Environment Preferences"}) {
    SCOPED_TRACE(table);
    const std::string folder = kova::test::MakeScratchFolder("settings-unreadable");
    qputenv("KOVA4_HOME", QByteArray::fromStdString(folder));
    const std::string path = folder + "/" + kSettingsFileName;
    std::shared_ptr<dao::Database> db;
    OpenSettingsDatabase(db);
    ASSERT_TRUE(db);
    clsEnvironmentalPreferences prefs;
    EXPECT_EQ(ReadEnvironmentPreferences(db, prefs).problem, "");
    kova::CurrentSession().SetProjectFileName("/p/A.kvd");
    WritePreviousWorkspaceNames(db);
    kova::CurrentSession().SetProjectFileName("");
    db->Close();
    DamageTheRowsOf(path, table);
    const std::string before = FileText(path);

    ASSERT_NO_THROW(db = dao::DBEngine().Workspaces(0).OpenDatabase(path));
    EXPECT_NO_THROW(ReadPreviousWorkspaceNames(db));
    EXPECT_NO_THROW(ReadEnvironmentPreferences(db, prefs));
    // The handle closes whatever the end of its reads says.
    vbrt::IgnoreErrors([&] { db->Close(); });

    const SettingsFileOpening opening = OpenSettingsDatabase(db);
    ASSERT_TRUE(db);
    EXPECT_EQ(opening.problem, "");
    EXPECT_EQ(opening.damage.rfind("it is damaged (", 0), 0u) << opening.damage;
    EXPECT_EQ(opening.keptAs, path + ".damaged");
    EXPECT_TRUE(FileText(opening.keptAs) == before) << "the damaged file is kept as it was";
    EXPECT_EQ(ReadPreviousWorkspaceNames(db), Places{});
    db->Close();
  }
  qputenv("KOVA4_HOME", oldHome);
}

namespace {

// A hot journal as SQLite leaves it when a program ends in the middle of a transaction: a
// database whose rows are being changed by a connection with a one-page cache, its journal
// copied while the transaction is open. Gives the journal's bytes.
std::string HotJournalOfAnotherDatabase(const std::string &folder) {
  const std::string source = folder + "/another.db";
  sqlite3 *db = nullptr;
  EXPECT_EQ(sqlite3_open(source.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(
      sqlite3_exec(db,
                   "CREATE TABLE T (A TEXT); WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM "
                   "N WHERE I < 300) INSERT INTO T SELECT printf('%200d', I) FROM N; PRAGMA cache_size = 1; "
                   "BEGIN; UPDATE T SET A = 'changed ' || A;",
                   nullptr, nullptr, nullptr),
      SQLITE_OK);
  const std::string journal = FileText(source + "-journal");
  sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  std::filesystem::remove(source);
  return journal;
}

} // namespace

// A damaged settings file with a hot journal beside it: the journal goes aside with the file,
// as it was, so that the file made anew is not rolled back into a damaged one and nothing of
// the damaged one is lost.
TEST(SettingsFileOpening, ADamagedFilesJournalIsPutAsideWithIt) {
  const QByteArray oldHome = qgetenv("KOVA4_HOME");
  const std::string folder = kova::test::MakeScratchFolder("settings-journal");
  qputenv("KOVA4_HOME", QByteArray::fromStdString(folder));
  const std::string path = folder + "/" + kSettingsFileName;
  const std::string journal = HotJournalOfAnotherDatabase(folder);
  ASSERT_GT(journal.size(), 4096u);
  std::ofstream(path, std::ios::binary) << std::string(5000, 't');
  std::ofstream(path + "-journal", std::ios::binary) << journal;

  std::shared_ptr<dao::Database> db;
  const SettingsFileOpening opening = OpenSettingsDatabase(db);
  ASSERT_TRUE(db);
  EXPECT_EQ(opening.problem, "");
  EXPECT_EQ(opening.keptAs, path + ".damaged");
  EXPECT_EQ(FileText(path + ".damaged"), std::string(5000, 't'));
  EXPECT_TRUE(FileText(path + ".damaged-journal") == journal) << "the journal is not kept with its file";
  kova::CurrentSession().SetProjectFileName("/p/A.kvd");
  WritePreviousWorkspaceNames(db);
  kova::CurrentSession().SetProjectFileName("");
  db->Close();
  EXPECT_EQ(kova::test::FileNamesIn(folder),
            (std::vector<std::string>{kSettingsFileName, "kvdfl.ini.damaged", "kvdfl.ini.damaged-journal"}));
  EXPECT_EQ(dao::QuickCheckFile(path), std::vector<std::string>{});
  const SettingsFileOpening again = OpenSettingsDatabase(db);
  ASSERT_TRUE(db);
  EXPECT_EQ(again.damage, "");
  EXPECT_EQ(ReadPreviousWorkspaceNames(db), Places{"/p/A.kvd"});
  db->Close();
  qputenv("KOVA4_HOME", oldHome);
}

// A journal an earlier damaged file left beside its kept name (the kept file deleted, its
// journal not) is no journal of the file put aside now: the file goes under a name with nothing
// beside it, and a later look at it with SQLite finds it as it was put aside.
TEST(SettingsFileOpening, AJournalLeftBesideAKeptNameIsNotTakenForTheNextDamagedFilesOwn) {
  const QByteArray oldHome = qgetenv("KOVA4_HOME");
  const std::string folder = kova::test::MakeScratchFolder("settings-left-journal");
  qputenv("KOVA4_HOME", QByteArray::fromStdString(folder));
  const std::string path = folder + "/" + kSettingsFileName;
  const std::string journal = HotJournalOfAnotherDatabase(folder);
  // An SQLite file without the list of recent projects is no settings file.
  sqlite3 *made = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &made), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(made,
                         "CREATE TABLE T (A TEXT); WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 "
                         "FROM N WHERE I < 300) INSERT INTO T SELECT printf('%200d', I) FROM N;",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(made);
  const std::string damaged = FileText(path);
  std::ofstream(path + ".damaged-journal", std::ios::binary) << journal;

  std::shared_ptr<dao::Database> db;
  const SettingsFileOpening opening = OpenSettingsDatabase(db);
  ASSERT_TRUE(db);
  db->Close();
  EXPECT_EQ(opening.keptAs, path + ".damaged-2");
  EXPECT_TRUE(FileText(path + ".damaged-journal") == journal)
      << "the earlier file's journal is not left as it was";
  sqlite3 *look = nullptr;
  ASSERT_EQ(sqlite3_open(opening.keptAs.c_str(), &look), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(look, "SELECT count(*) FROM T", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(look);
  EXPECT_TRUE(FileText(opening.keptAs) == damaged)
      << "the kept file was rolled back with a journal not its own";
  qputenv("KOVA4_HOME", oldHome);
}
