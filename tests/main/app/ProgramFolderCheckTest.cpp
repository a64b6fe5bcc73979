#include "main/app/ProgramFolderCheck.h"

#include "main/core/modKOVAINIFileOperations.h"
#include "platform/dao/Database.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/support/ChildWithTimeLimit.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <cstdio>
#include <fstream>
#include <memory>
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
                " was unusable (it is not a settings database) and has been made anew: the list of "
                "recent projects and the preferences start afresh.  The damaged file is kept as " +
                path + ".damaged.");
  EXPECT_EQ(stderrText, first.told[0] + "\n");
  const SettingsStart second = StartWithSettings();
  EXPECT_TRUE(second.canStore);
  EXPECT_EQ(second.told, std::vector<std::string>{});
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

} // namespace
