#include "main/app/ProgramFolderCheck.h"
#include "main/app/RecentFilesMenu.h"

#include "main/core/Session.h"
#include "main/core/clsEnvironmentalPreferences.h"
#include "main/core/modGlobalVariables.h"
#include "main/core/modKOVAINIFileOperations.h"
#include "main/ui/SettingsFileWrites.h"
#include "platform/dao/Database.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/support/ChildWithTimeLimit.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TestHome.h"
#include "tests/support/UserWhoCannotWrite.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

// A start whose program folder is a file: the analyst is told which folder and why, in a
// message box and on the standard error, and the start ends. A usable folder says nothing.
TEST(ProgramFolderCheck, AStartWithoutAUsableProgramFolderSaysWhichAndWhy) {
  const std::string scratch = kova::test::MakeScratchFolder("program-folder-check");
  const QByteArray saved = qgetenv("KOVA4_HOME");
  const std::string file = scratch + "/home-is-a-file";
  std::ofstream(file) << "not a folder";
  struct Case {
    std::string home;
    bool usable;
  };
  for (const Case &c : {Case{file, false}, Case{file + "/home", false}, Case{scratch + "/home", true}}) {
    SCOPED_TRACE(c.home);
    qputenv("KOVA4_HOME", QByteArray::fromStdString(c.home));
    forms::ScriptedResponder responder;
    forms::ScopedResponder scope(responder);
    testing::internal::CaptureStderr();
    EXPECT_EQ(app::ProgramFolderIsUsable(), c.usable);
    const std::string stderrText = testing::internal::GetCapturedStderr();
    if (c.usable) {
      EXPECT_TRUE(responder.promptTexts().isEmpty());
      EXPECT_EQ(stderrText, "");
      continue;
    }
    ASSERT_EQ(responder.promptTexts().size(), 1);
    const std::string told = responder.promptTexts()[0].toStdString();
    EXPECT_NE(told.find("KOVA cannot start: its program folder " + c.home + " is "), std::string::npos)
        << told;
    EXPECT_NE(told.find("KOVA4_HOME"), std::string::npos) << told;
    EXPECT_EQ(stderrText, told + "\n");
  }
  qputenv("KOVA4_HOME", saved);
}

// What one start tells of its settings file: whether it can store its settings, and the texts
// of its message boxes.
struct SettingsStart {
  bool canStore = false;
  std::vector<std::string> told;
};

SettingsStart StartWithSettings() {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  std::shared_ptr<dao::Database> db;
  SettingsStart start;
  start.canStore = app::SettingsCanBeStored(modKOVAINIFileOperations::OpenSettingsDatabase(db));
  if (db)
    db->Close();
  for (const QString &text : responder.promptTexts())
    start.told.push_back(text.toStdString());
  return start;
}

// A start that finds a damaged settings file says once, in a box and on the standard error,
// that it was made anew and where the damaged one is kept; the next start says nothing.
TEST(SettingsFileCheck, ADamagedSettingsFileMadeAnewIsToldOnce) {
  const std::string folder = kova::test::MakeScratchFolder("settings-told");
  const QByteArray saved = qgetenv("KOVA4_HOME");
  qputenv("KOVA4_HOME", QByteArray::fromStdString(folder));
  const std::string path = folder + "/kvdfl.ini";
  std::ofstream(path) << "not a database";
  testing::internal::CaptureStderr();
  const SettingsStart first = StartWithSettings();
  const std::string stderrText = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(first.canStore);
  ASSERT_EQ(first.told.size(), 1u);
  EXPECT_EQ(first.told[0],
            "The settings file " + path +
                " could not be used: it is not a settings database.  It has been made anew: the list of "
                "recent projects and the preferences start afresh.  The damaged file is kept as " +
                path + ".damaged.");
  EXPECT_EQ(stderrText, first.told[0] + "\n");
  const SettingsStart second = StartWithSettings();
  EXPECT_TRUE(second.canStore);
  EXPECT_EQ(second.told, std::vector<std::string>{});
  qputenv("KOVA4_HOME", saved);
}

// A settings file whose pages after the first are garbage: the start says in plain words that
// it is damaged, with the first line of what SQLite's check found and nothing of the check's
// own headings, on one line.
TEST(SettingsFileCheck, ASettingsFileDamagedInsideIsToldInPlainWords) {
  const std::string folder = kova::test::MakeScratchFolder("settings-damaged-inside");
  const QByteArray saved = qgetenv("KOVA4_HOME");
  qputenv("KOVA4_HOME", QByteArray::fromStdString(folder));
  const std::string path = folder + "/kvdfl.ini";
  ASSERT_EQ(StartWithSettings().told, std::vector<std::string>{});
  const auto size = std::filesystem::file_size(path);
  ASSERT_GT(size, 4096u);
  {
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(4096);
    const std::string garbage(static_cast<size_t>(size) - 4096, '\x5a');
    file.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
  }
  const SettingsStart start = StartWithSettings();
  EXPECT_TRUE(start.canStore);
  ASSERT_EQ(start.told.size(), 1u);
  const std::string &told = start.told[0];
  const std::string opening = "The settings file " + path + " could not be used: it is damaged (";
  const std::string closing = ").  It has been made anew: the list of recent projects and the preferences "
                              "start afresh.  The damaged file is kept as " +
                              path + ".damaged.";
  ASSERT_EQ(told.rfind(opening, 0), 0u) << told;
  ASSERT_GT(told.size(), opening.size() + closing.size());
  EXPECT_EQ(told.substr(told.size() - closing.size()), closing) << told;
  const std::string detail = told.substr(opening.size(), told.size() - opening.size() - closing.size());
  EXPECT_FALSE(detail.empty());
  EXPECT_EQ(detail.find("***"), std::string::npos) << detail;
  EXPECT_EQ(detail.find('\n'), std::string::npos) << detail;
  EXPECT_LE(detail.size(), 200u) << detail;
  qputenv("KOVA4_HOME", saved);
}

// A start whose program folder lies on a full disk (a small file system mounted over it and
// filled up, in a child of its own; skipped where nothing can be mounted) leaves no settings
// file behind and says that it cannot store its settings, and why; once there is room again
// the next start makes the file and says nothing.
TEST(SettingsFileCheck, AStartOnAFullDiskLeavesNoSettingsFileAndSaysSo) {
  const std::string folder = kova::test::MakeScratchFolder("settings-full");
  const QByteArray saved = qgetenv("KOVA4_HOME");
  qputenv("KOVA4_HOME", QByteArray::fromStdString(folder));
  const auto run = kova::test::RunInChildWithTimeLimit(std::chrono::seconds(120), [&]() -> std::string {
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") != 0)
      return "cannot mount";
    const std::string filler = folder + "/filler";
    const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT, 0600);
    const std::string block(4096, 'x');
    while (fd >= 0 && ::write(fd, block.data(), block.size()) > 0) {
    }
    ::close(fd);
    std::string text;
    const SettingsStart full = StartWithSettings();
    text += full.canStore ? "stored\n" : "not stored\n";
    for (const std::string &told : full.told)
      text += told + "\n";
    for (const std::string &name : kova::test::FileNamesIn(folder))
      text += name + "\n";
    ::unlink(filler.c_str());
    const SettingsStart roomy = StartWithSettings();
    text += roomy.canStore ? "stored\n" : "not stored\n";
    text += std::to_string(roomy.told.size()) + "\n";
    for (const std::string &name : kova::test::FileNamesIn(folder))
      text += name + "\n";
    ::umount2(folder.c_str(), MNT_DETACH);
    return text;
  });
  qputenv("KOVA4_HOME", saved);
  ASSERT_TRUE(run.ended) << "the start did not end";
  if (run.text == "cannot mount")
    GTEST_SKIP() << "no file system can be mounted here";
  const std::string path = folder + "/kvdfl.ini";
  EXPECT_EQ(run.text,
            "not stored\n"
            "KOVA cannot store its settings: the settings file " +
                path +
                " could not be made (Not enough space on disk.).  The list of recent projects and the "
                "preferences are not kept in this session.  Make room in the program folder " +
                folder +
                ", or set KOVA4_HOME to a folder KOVA can write, and start KOVA again.\n"
                "filler\n"
                "stored\n"
                "0\n"
                "kvdfl.ini\n");
}

// A start as the program makes it: the settings file opened and the preferences read, with
// what it tells and whether it keeps the settings file open to store them.
struct ProgramStart {
  bool canStore = false;
  bool keptOpen = false;
  std::vector<std::string> told;
  std::vector<std::string> recent;
};

ProgramStart StartAsTheProgramDoes() {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  std::shared_ptr<dao::Database> db;
  clsEnvironmentalPreferences prefs;
  ProgramStart start;
  start.canStore = app::OpenTheSettingsOfTheStart(db, prefs);
  start.keptOpen = db != nullptr;
  start.recent = modKOVAINIFileOperations::ReadPreviousWorkspaceNames(db);
  if (db)
    db->Close();
  for (const QString &text : responder.promptTexts())
    start.told.push_back(text.toStdString());
  return start;
}

// The settings tables the file holds, as SQLite lists them.
int SettingsTablesIn(const std::string &path) {
  sqlite3 *db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return -1;
  }
  sqlite3_stmt *s = nullptr;
  int tables = -1;
  if (sqlite3_prepare_v2(db,
                         "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN ('Previous "
                         "Workspaces', 'Environment Preferences')",
                         -1, &s, nullptr) == SQLITE_OK &&
      sqlite3_step(s) == SQLITE_ROW)
    tables = sqlite3_column_int(s, 0);
  sqlite3_finalize(s);
  sqlite3_close(db);
  return tables;
}

// The program folder's settings file holding `project` at the top of its recent list; false
// when it could not be opened.
bool StoreARecentProject(const std::string &project) {
  std::shared_ptr<dao::Database> db;
  modKOVAINIFileOperations::OpenSettingsDatabase(db);
  if (!db)
    return false;
  kova::CurrentSession().SetProjectFileName(project);
  modKOVAINIFileOperations::WritePreviousWorkspaceNames(db);
  kova::CurrentSession().SetProjectFileName("");
  db->Close();
  return true;
}

// A settings file another program holds locked longer than the wait for it (a second start on
// the same program folder that commits, a database tool) is in use, not damaged: the start
// says so once, leaves the file as it is and stores no settings; once the other program is
// done, the next start finds the file as it was and says nothing. So too for a file of an
// older start (without the preferences) that the other program holds locked for writing: the
// start can read it but not add the preferences, and says so in the words of a file in use,
// not with the advice of a full disk; the next start adds them.
TEST(SettingsFileCheck, ASettingsFileAnotherProgramHoldsIsLeftAsItIs) {
  const QByteArray saved = qgetenv("KOVA4_HOME");
  const struct {
    const char *name;
    const char *lock;
  } cases[] = {
      {"read and write locked", "BEGIN EXCLUSIVE"},
      {"write locked",
       "BEGIN IMMEDIATE; UPDATE [Previous Workspaces] SET WorkspaceNames = WorkspaceNames WHERE "
       "TableIndexer = 1"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const std::string folder = kova::test::MakeScratchFolder("settings-in-use");
    qputenv("KOVA4_HOME", QByteArray::fromStdString(folder));
    const std::string path = folder + "/kvdfl.ini";
    ASSERT_TRUE(StoreARecentProject("/p/A.kvd"));
    ASSERT_EQ(SettingsTablesIn(path), 1) << "the file of an older start, without the preferences";
    const std::string before = kova::test::FileBytes(path);
    sqlite3 *other = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.c_str(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, c.lock, nullptr, nullptr, nullptr), SQLITE_OK);
    const ProgramStart held = StartAsTheProgramDoes();
    const bool leftAsItIs = kova::test::FileBytes(path) == before;
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_FALSE(held.canStore);
    EXPECT_FALSE(held.keptOpen);
    EXPECT_EQ(held.told,
              std::vector<std::string>{"The settings file " + path +
                                       " is in use by another KOVA4 or another program.  It is left as "
                                       "it is, and KOVA goes on without storing its settings in this "
                                       "session: the list of recent projects and the preferences are "
                                       "not kept."});
    EXPECT_EQ(kova::test::FileNamesIn(folder), std::vector<std::string>{"kvdfl.ini"});
    EXPECT_TRUE(leftAsItIs) << "the file another program holds is left as it is";
    const ProgramStart next = StartAsTheProgramDoes();
    EXPECT_TRUE(next.canStore);
    EXPECT_EQ(next.told, std::vector<std::string>{});
    EXPECT_EQ(next.recent, std::vector<std::string>{"/p/A.kvd"});
    EXPECT_EQ(SettingsTablesIn(path), 2);
  }
  qputenv("KOVA4_HOME", saved);
}

// A settings file this user may read but not write (another account made it): the start says
// so once, takes the recent list and the preferences from it, and keeps it open for reading
// alone. The opens, saves and preference changes of the session then try no write and tell
// nothing more; the file is as it was. An older start's file (without the preferences) is not
// given them either.
TEST(SettingsFileCheck, ASettingsFileThisUserCannotWriteIsToldOnceAndNeverWritten) {
  const QByteArray saved = qgetenv("KOVA4_HOME");
  for (const bool older : {false, true}) {
    SCOPED_TRACE(older ? "an older start's file" : "a file with the preferences");
    const std::string folder = kova::test::MakeScratchFolder("settings-read-only");
    qputenv("KOVA4_HOME", QByteArray::fromStdString(folder));
    const std::string path = folder + "/kvdfl.ini";
    {
      std::shared_ptr<dao::Database> db;
      clsEnvironmentalPreferences prefs;
      modKOVAINIFileOperations::OpenSettingsDatabase(db);
      ASSERT_TRUE(db);
      if (!older) {
        modKOVAINIFileOperations::ReadEnvironmentPreferences(db, prefs);
        prefs.setHideOpenWizardAtStartup(true);
        modKOVAINIFileOperations::WriteEnvironmentPreferences(db, prefs);
      }
      kova::CurrentSession().SetProjectFileName("/p/A.kvd");
      modKOVAINIFileOperations::WritePreviousWorkspaceNames(db);
      kova::CurrentSession().SetProjectFileName("");
      db->Close();
    }
    const std::string before = kova::test::FileBytes(path);
    const kova::test::TimedChildRun run = kova::test::RunAsAUserWhoCannotWrite(path, [&]() -> std::string {
      forms::ScriptedResponder responder;
      forms::ScopedResponder scope(responder);
      clsEnvironmentalPreferences &prefs = kova::CurrentSession().Preferences();
      const bool canStore = app::OpenTheSettingsOfTheStart(modGlobalVariables::gdbSettings, prefs);
      std::string text = std::string(canStore ? "stored" : "not stored") + " " +
                         (modGlobalVariables::gdbSettings ? "open" : "closed") + " " +
                         (prefs.HideOpenWizardAtStartup() ? "hidden" : "shown") + "\n";
      for (const std::string &place :
           modKOVAINIFileOperations::ReadPreviousWorkspaceNames(modGlobalVariables::gdbSettings))
        text += place + "\n";
      for (const QString &told : responder.promptTexts())
        text += told.toStdString() + "\n";
      responder.clear();
      kova::CurrentSession().SetProjectFileName("/p/B.kvd");
      const bool listStored = settingsfile::StoreOrSay(
          [] { modKOVAINIFileOperations::SavePreviousWorkspaceNames(modGlobalVariables::gdbSettings); });
      const bool hidden = settingsfile::StoreHideOpenWizardAtStartup(false);
      text += std::string(listStored ? "list" : "no list") + " " + (hidden ? "hidden" : "shown") + " " +
              std::to_string(responder.promptTexts().size()) + "\n";
      modGlobalVariables::gdbSettings->Close();
      modGlobalVariables::gdbSettings.reset();
      return text;
    });
    ASSERT_TRUE(run.ended);
    EXPECT_EQ(run.text,
              std::string("not stored open ") + (older ? "shown" : "hidden") +
                  "\n"
                  "/p/A.kvd\n"
                  "The settings file " +
                  path +
                  " can be read but not written by this user.  KOVA takes the list of recent "
                  "projects and the preferences from it, but stores no settings in this session: the "
                  "projects opened and the preferences set are not kept.  Let this user write the "
                  "file, or set KOVA4_HOME to a folder of this user's, and start KOVA again.\n"
                  "list shown 0\n");
    EXPECT_TRUE(kova::test::FileBytes(path) == before) << "the file this user may not write was written";
  }
  qputenv("KOVA4_HOME", saved);
}

// Starts on a program folder with a little room, from one free page to room for the whole
// settings file (a small file system mounted over the folder and filled up, in a child of its
// own; skipped where nothing can be mounted): a start either keeps a complete settings file
// and says nothing, or says once, in the words of a full disk, that it cannot store its
// settings, and keeps nothing open that a later write would try and tell again.
TEST(SettingsFileCheck, AStartWithLittleRoomSaysOnceThatItCannotStoreItsSettings) {
  const std::string folder = kova::test::MakeScratchFolder("settings-little-room");
  const QByteArray saved = qgetenv("KOVA4_HOME");
  qputenv("KOVA4_HOME", QByteArray::fromStdString(folder));
  const std::string path = folder + "/kvdfl.ini";
  constexpr long kPage = 4096;
  const auto run = kova::test::RunInChildWithTimeLimit(std::chrono::seconds(120), [&]() -> std::string {
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=512k") != 0)
      return "cannot mount";
    const std::string filler = folder + "/filler";
    const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT, 0600);
    const std::string block(kPage, 'x');
    off_t full = 0;
    ssize_t written = 0;
    while (fd >= 0 && (written = ::write(fd, block.data(), block.size())) > 0)
      full += written;
    std::ostringstream lines;
    for (long pages = 1; pages <= 100; ++pages) {
      for (const char *leftover : {"", "-journal"})
        ::unlink((path + leftover).c_str());
      if (::ftruncate(fd, full - pages * kPage) != 0)
        return "cannot free room";
      const ProgramStart start = StartAsTheProgramDoes();
      bool fullDiskWords = !start.told.empty();
      for (const std::string &told : start.told)
        fullDiskWords = fullDiskWords && told.find("(Not enough space on disk.)") != std::string::npos &&
                        told.find("Make room in the program folder") != std::string::npos;
      lines << pages << " " << start.canStore << " " << start.keptOpen << " " << start.told.size() << " "
            << fullDiskWords << " " << SettingsTablesIn(path) << "\n";
      if (start.canStore)
        break;
    }
    ::close(fd);
    ::umount2(folder.c_str(), MNT_DETACH);
    return lines.str();
  });
  qputenv("KOVA4_HOME", saved);
  ASSERT_TRUE(run.ended) << "the starts did not end";
  if (run.text == "cannot mount")
    GTEST_SKIP() << "no file system can be mounted here";
  std::istringstream lines(run.text);
  long pages = 0;
  int canStore = 0, keptOpen = 0, told = 0, fullDiskWords = 0, tables = 0;
  bool stored = false, fileMadeWithoutRoomForThePreferences = false;
  while (lines >> pages >> canStore >> keptOpen >> told >> fullDiskWords >> tables) {
    SCOPED_TRACE(std::to_string(pages) + " pages free");
    if (canStore) {
      stored = true;
      EXPECT_TRUE(keptOpen);
      EXPECT_EQ(told, 0);
      EXPECT_EQ(tables, 2) << "a settings file kept open holds the recent list and the preferences";
    } else {
      EXPECT_FALSE(keptOpen);
      EXPECT_EQ(told, 1);
      EXPECT_TRUE(fullDiskWords);
      fileMadeWithoutRoomForThePreferences = fileMadeWithoutRoomForThePreferences || tables == 1;
    }
  }
  EXPECT_TRUE(stored) << run.text;
  EXPECT_TRUE(fileMadeWithoutRoomForThePreferences) << run.text;
}

} // namespace
