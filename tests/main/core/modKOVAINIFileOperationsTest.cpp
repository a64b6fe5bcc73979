#include <gtest/gtest.h>

#include <QByteArray>
#include <functional>

#include "main/core/Session.h"
#include "main/core/clsEnvironmentalPreferences.h"
#include "main/core/modGlobalVariables.h"
#include "main/core/modKOVAINIFileOperations.h"
#include "platform/dao/Database.h"
#include "platform/vbrt/RtError.h"
#include "tests/support/DatabaseProbe.h"
#include "tests/support/TestHome.h"

using namespace modKOVAINIFileOperations;
using Places = std::vector<std::string>;

TEST(PreviousWorkspaceNames, WrittenListIsReadBackMostRecentFirst) {
  const QByteArray oldHome = qgetenv("KOVA4_HOME");
  qputenv("KOVA4_HOME", QByteArray::fromStdString(kova::test::MakeScratchFolder("recent")));
  std::shared_ptr<dao::Database> db;
  OpenSettingsDatabase(db);
  ASSERT_TRUE(db);
  EXPECT_EQ(ReadPreviousWorkspaceNames(db), Places{});

  struct Case {
    Places shown;
    std::string open;
    Places stored;
  };
  const Case cases[] = {
      {{}, "/p/A.kvd", {"/p/A.kvd"}},
      {{"/p/A.kvd", "/p/B.kvd", "/p/C.kvd", "/p/D.kvd"},
       "/p/E.kvd",
       {"/p/E.kvd", "/p/A.kvd", "/p/B.kvd", "/p/C.kvd"}},
      {{"/p/A.kvd", "/p/B.kvd"}, "/p/B.kvd", {"/p/B.kvd", "/p/A.kvd"}},
      {{"/p/A.kvd"}, "", {"/p/B.kvd", "/p/A.kvd"}}, // no open project: the table stays
  };
  for (const Case &c : cases) {
    kova::CurrentSession().SetProjectFileName(c.open);
    WritePreviousWorkspaceNames(db, c.shown);
    EXPECT_EQ(ReadPreviousWorkspaceNames(db), c.stored) << c.open;
  }
  EXPECT_EQ(ReadPreviousWorkspaceNames(nullptr), Places{});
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
  const Write writes[] = {
      {"recent list", freshTables,
       [&] {
         WritePreviousWorkspaceNames(db, {"/p/A.kvd", "/p/B.kvd", "/p/C.kvd"});
       }},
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
