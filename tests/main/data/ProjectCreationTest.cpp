// The making of a new project on a real disk of its own that holds the program folder and the
// project: a creation that writes the project's file opens it too, whatever room the disk has.
#include "main/core/Session.h"
#include "platform/forms/AppPaths.h"
#include "tests/main/project/ProjectTestSupport.h"
#include "tests/support/ProgramFolderMovedTo.h"
#include "tests/support/SmallFileSystem.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

const char *const kSamples = "Lead,7439-92-1,0,0,0,5,1,SO,1/5/2020\n"
                             "Zinc,,10,0,0,3,0,GW,3/1/2020\n"
                             "Lead,7439-92-1,5,5,0,2,1,SO,12/31/2020\n";

class ProjectCreationTest : public projecttest::ProjectTest {};

// File > New with room left for the project's file once or a few times over: the creation's
// own working database is gone before the project is opened, so every creation that writes the
// file opens it, without a word of a full disk, and leaves nothing of its own in the program
// folder.
TEST_F(ProjectCreationTest, ANewProjectWhoseFileIsWrittenIsOpenedOnADiskWithRoomForItOnce) {
  const std::string measured = dir + "/measured.kvd";
  ASSERT_TRUE(StartCreatingProjectWithData(measured, kSamples));
  const auto file = static_cast<long long>(fs::file_size(measured));
  CloseProject();
  kova::test::SmallFileSystem disk(dir + "/disk", std::to_string(8 * file / 1024 + 4096) + "k");
  if (!disk.Mounted())
    GTEST_SKIP() << "no file system can be mounted here";
  const std::string home = disk.Folder() + "/home";
  kova::test::ProgramFolderMovedTo moved(home);
  const std::string path = disk.Folder() + "/new.kvd";
  long written = 0, notWritten = 0;
  for (long long room = file; room <= 4 * file; room += file / 4) {
    const std::string what = std::to_string(room) + " bytes free for a file of " + std::to_string(file);
    fs::remove(path);
    for (const auto &entry : fs::directory_iterator(home))
      if (entry.path().extension() == ".tmp")
        fs::remove(entry.path());
    disk.Free();
    ASSERT_TRUE(disk.FillLeaving(room)) << what;
    responder.clear();
    const bool made = StartCreatingProjectWithData(path, kSamples);
    disk.Free();
    if (!made) {
      ++notWritten;
      EXPECT_FALSE(kova::CurrentSession().ProjectDatabase()) << what;
      CloseProject();
      continue;
    }
    ++written;
    EXPECT_TRUE(kova::CurrentSession().ProjectDatabase())
        << what << ": " << responder.promptTexts().join("|").toStdString();
    EXPECT_EQ(responder.promptTexts().join("|").toStdString(), "") << what;
    // What is left in the program folder is the open project's own working copy.
    long copies = 0;
    for (const auto &entry : fs::directory_iterator(home))
      copies += entry.path().extension() == ".tmp";
    EXPECT_EQ(copies, kova::CurrentSession().ProjectDatabase() ? 1 : 0) << what;
    CloseProject();
  }
  EXPECT_GT(written, 0);
  EXPECT_GT(notWritten, 0);
}

} // namespace
