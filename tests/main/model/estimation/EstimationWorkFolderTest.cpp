// The work folders of running programs: this program's own is removed on request, and at
// start only folders that ended programs left behind are removed.
#include "main/model/estimation/EstimationWorkFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The number of a process that has ended (a child that was waited for).
pid_t EndedProcess() {
  const pid_t child = ::fork();
  if (child == 0)
    ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  return child;
}

TEST(EstimationWorkFolderTest, OnlyFoldersOfEndedProgramsAreRemovedAtStart) {
  const fs::path home = fs::temp_directory_path() / ("kova-workfolders-" + std::to_string(::getpid()));
  fs::remove_all(home);
  fs::create_directories(home);
  const std::string ended = "estimation-" + std::to_string(EndedProcess());
  const std::string parent = "estimation-" + std::to_string(::getppid()); // a running process
  const std::string own = "estimation-" + std::to_string(::getpid());
  const fs::path outside = home / "outside";
  fs::create_directories(outside);
  std::ofstream(outside / "keep.txt") << "analyst's file";
  for (const std::string &name :
       {ended, parent, own, std::string("estimation-"), std::string("estimation-12x"),
        std::string("estimation-0123"), std::string("estimations-1"), std::string("other")}) {
    fs::create_directories(home / name);
    std::ofstream(home / name / "temp.dat") << " 1  2  0  3 \r\n";
  }
  // A link named like an ended program's folder leads elsewhere: neither it nor its target goes.
  const std::string linkName = "estimation-" + std::to_string(EndedProcess());
  fs::create_directory_symlink(outside, home / linkName);
  std::ofstream(home / ("estimation-" + std::to_string(EndedProcess()))) << "a file, not a folder";

  estimation::RemoveStaleEstimationWorkFolders(home);

  EXPECT_FALSE(fs::exists(home / ended));
  for (const std::string &kept :
       {parent, own, std::string("estimation-"), std::string("estimation-12x"),
        std::string("estimation-0123"), std::string("estimations-1"), std::string("other")})
    EXPECT_TRUE(fs::exists(home / kept / "temp.dat")) << kept;
  EXPECT_TRUE(fs::is_symlink(home / linkName));
  EXPECT_TRUE(fs::exists(outside / "keep.txt"));
  fs::remove_all(home);
}

TEST(EstimationWorkFolderTest, TheOwnFolderIsRemovedWithItsFiles) {
  const fs::path folder = estimation::EstimationWorkFolder();
  std::ofstream(folder / "kt3d.out") << "1 2 3 4 5\r\n";
  estimation::RemoveEstimationWorkFolder();
  EXPECT_FALSE(fs::exists(folder));
  EXPECT_TRUE(fs::is_directory(estimation::EstimationWorkFolder())) << "made again on the next use";
}

} // namespace
