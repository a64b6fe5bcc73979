// The marks of running programs in one program folder: names that carry this program's mark,
// files deleted only by the program that created them, and the leftovers of ended programs
// claimed by one program at a time.
#include "main/core/TemporaryFiles.h"

#include "platform/forms/AppPaths.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

namespace {

namespace fs = std::filesystem;

// Another program's hold on `mark` in the program folder, for as long as it lives.
class AnotherProgram {
public:
  explicit AnotherProgram(const std::string &mark) {
    mFd = ::open((forms::AppPaths::programFolderU8() + "/kova-" + mark + ".lock").c_str(), O_RDWR | O_CREAT,
                 0600);
    EXPECT_EQ(::flock(mFd, LOCK_EX | LOCK_NB), 0);
  }
  ~AnotherProgram() { ::close(mFd); }

private:
  int mFd = -1;
};

// A program folder of its own for the test, in which this program has taken no mark yet.
class FreshProgramFolder {
public:
  FreshProgramFolder() : mOld(std::getenv("KOVA4_HOME")) {
    ::setenv("KOVA4_HOME", kova::test::MakeScratchFolder("marks").c_str(), 1);
  }
  ~FreshProgramFolder() { ::setenv("KOVA4_HOME", mOld.c_str(), 1); }

private:
  std::string mOld;
};

TEST(TemporaryFilesTest, NamesCarryTheProcessIdAndAreNeverGivenTwice) {
  const std::string folder = kova::test::MakeScratchFolder("names");
  const std::string mark = tempfiles::OwnMark();
  EXPECT_EQ(mark, std::to_string(::getpid()));
  std::set<std::string> names;
  for (int i = 0; i < 5; ++i) {
    const std::string name = tempfiles::NewTemporaryName(folder, "kvd123");
    EXPECT_TRUE(names.insert(name).second) << name;
    EXPECT_EQ(tempfiles::MarkOfName(name), mark) << name;
  }
  EXPECT_EQ(*names.begin(), "kvd123-" + mark + "-1.tmp");
  EXPECT_TRUE(names.count("kvd123-" + mark + ".tmp"));
  // A file under the next name is passed over.
  std::ofstream(folder + "/kvd124-" + mark + ".tmp") << "there";
  EXPECT_EQ(tempfiles::NewTemporaryName(folder, "kvd124"), "kvd124-" + mark + "-1.tmp");
}

TEST(TemporaryFilesTest, TheMarkIsReadFromTheEndOfAName) {
  const std::pair<const char *, const char *> cases[] = {
      {"kvd12182026-4242.tmp", "4242"},
      {"kvd12182026-4242-3.tmp", "4242"},
      {"kvd12182026-4242_2.tmp", "4242_2"},
      {"kvd12182026-4242_2-7.tmp", "4242_2"},
      {".site.kvd.saving-kvd99-4242.tmp", "4242"},
      {".kvd1-5.tmp.saving-kvd2-4242.tmp", "4242"},
      {"kvd12182026.tmp", ""},
      {"kvd12182026-4242.tmp-journal", ""},
      {"kvd-4242.tmp", ""},
      {"kvd12-x.tmp", ""},
      {"site.kvd", ""},
  };
  for (const auto &[name, mark] : cases)
    EXPECT_EQ(tempfiles::MarkOfName(name), mark) << name;
}

TEST(TemporaryFilesTest, OnlyAFileThisProgramCreatedIsDeletedAndItsCompanionsWithIt) {
  const std::string folder = kova::test::MakeScratchFolder("made");
  const std::string made = tempfiles::CreateTemporaryFile(folder, "kvd1");
  EXPECT_TRUE(fs::is_regular_file(made));
  EXPECT_EQ(fs::file_size(made), 0u);
  // ".project~" is the part of the working copy's record that a kill while it was written leaves.
  for (const char *companion : {"-journal", "-wal", "-shm", ".project", ".project~"})
    std::ofstream(made + companion) << "x";
  EXPECT_TRUE(tempfiles::RemoveIfMadeHere(made));
  for (const char *companion : {"", "-journal", "-wal", "-shm", ".project", ".project~"})
    EXPECT_FALSE(fs::exists(made + companion)) << companion;
  // Under a name this program gave out, but created by someone else; and a file of any name.
  const std::string issued = folder + "/" + tempfiles::NewTemporaryName(folder, "kvd2");
  std::ofstream(issued) << "another program's";
  std::ofstream(folder + "/other.kvd") << "the analyst's";
  EXPECT_FALSE(tempfiles::RemoveIfMadeHere(issued));
  EXPECT_FALSE(tempfiles::RemoveIfMadeHere(folder + "/other.kvd"));
  EXPECT_FALSE(tempfiles::RemoveIfMadeHere(""));
  EXPECT_TRUE(fs::exists(issued));
  EXPECT_TRUE(fs::exists(folder + "/other.kvd"));
  // Noted as made here (a database this program created under the name), it goes.
  tempfiles::NoteMadeHere(issued);
  EXPECT_TRUE(tempfiles::RemoveIfMadeHere(issued));
  EXPECT_FALSE(fs::exists(issued));
}

TEST(TemporaryFilesTest, AnEndedProgramsMarkIsClaimedByOneProgramAtATime) {
  const std::string folder = forms::AppPaths::programFolderU8();
  // This program's own mark is never an ended program's.
  EXPECT_TRUE(tempfiles::MarkIsHeld(tempfiles::OwnMark()));
  EXPECT_FALSE(tempfiles::ClaimEndedMark(tempfiles::OwnMark()).Held());
  {
    AnotherProgram running("77001");
    EXPECT_TRUE(tempfiles::MarkIsHeld("77001"));
    EXPECT_FALSE(tempfiles::ClaimEndedMark("77001").Held());
  }
  // The program ended: its mark is claimed, and held against every other claim until released.
  EXPECT_FALSE(tempfiles::MarkIsHeld("77001"));
  tempfiles::MarkClaim claim = tempfiles::ClaimEndedMark("77001");
  ASSERT_TRUE(claim.Held());
  EXPECT_TRUE(tempfiles::MarkIsHeld("77001"));
  EXPECT_FALSE(tempfiles::ClaimEndedMark("77001").Held());
  claim.Release();
  EXPECT_FALSE(fs::exists(folder + "/kova-77001.lock"));
  // A mark nobody ever held is claimed too (its program ended before making its mark file).
  EXPECT_TRUE(tempfiles::ClaimEndedMark("77002").Held());
}

TEST(TemporaryFilesTest, MarkFilesOfEndedProgramsAreRemovedAndThoseOfRunningOnesKept) {
  const std::string folder = forms::AppPaths::programFolderU8();
  std::ofstream(folder + "/kova-77010.lock") << "";
  std::ofstream(folder + "/kova-77011_2.lock") << "";
  std::ofstream(folder + "/kova-notamark.lock") << "";
  AnotherProgram running("77012");
  tempfiles::RemoveEndedMarkFiles();
  EXPECT_FALSE(fs::exists(folder + "/kova-77010.lock"));
  EXPECT_FALSE(fs::exists(folder + "/kova-77011_2.lock"));
  EXPECT_TRUE(fs::exists(folder + "/kova-notamark.lock"));
  EXPECT_TRUE(fs::exists(folder + "/kova-77012.lock"));
  EXPECT_TRUE(fs::exists(folder + "/kova-" + tempfiles::OwnMark() + ".lock"));
}

TEST(TemporaryFilesTest, AProgramOfTheSameIdElsewhereGivesThisOneAnotherMark) {
  FreshProgramFolder fresh;
  // Another process namespace's program with this process id holds the plain mark.
  AnotherProgram sameId(std::to_string(::getpid()));
  EXPECT_EQ(tempfiles::OwnMark(), std::to_string(::getpid()) + "_1");
  EXPECT_EQ(tempfiles::MarkOfName(tempfiles::NewTemporaryName(forms::AppPaths::programFolderU8(), "kvd5")),
            std::to_string(::getpid()) + "_1");
}

} // namespace
