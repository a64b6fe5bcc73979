#include "platform/vbrt/FileReplacement.h"

#include "tests/support/LinkLayouts.h"
#include "tests/support/RealSyncs.h"
#include "tests/support/ReplaceWithContent.h"
#include "tests/support/ReplacedFile.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <sys/syscall.h>

namespace {

namespace fs = std::filesystem;
using kova::test::DestinationKind;
using kova::test::ReplacedDestination;

int Replace(const std::string &path, const std::string &content) {
  return kova::test::ReplaceWithContent(path, content);
}

TEST(FileReplacementTest, ALinkLeadsToTheFileItFinallyNames) {
  const std::string folder = kova::test::MakeScratchFolder("final-target");
  fs::create_directories(folder + "/sub");
  std::ofstream(folder + "/real.kvd") << "x";
  fs::create_symlink("../real.kvd", folder + "/sub/relative.kvd");
  fs::create_symlink(folder + "/sub/relative.kvd", folder + "/absolute.kvd");
  fs::create_symlink("not-yet.kvd", folder + "/dangling.kvd");
  fs::create_symlink("loop-b.kvd", folder + "/loop-a.kvd");
  fs::create_symlink("loop-a.kvd", folder + "/loop-b.kvd");
  const std::pair<std::string, std::string> cases[] = {
      {folder + "/real.kvd", folder + "/real.kvd"},
      {folder + "/sub/relative.kvd", folder + "/real.kvd"},
      {folder + "/absolute.kvd", folder + "/real.kvd"},
      {folder + "/dangling.kvd", folder + "/not-yet.kvd"},
      {folder + "/missing.kvd", folder + "/missing.kvd"},
  };
  const std::string real = fs::canonical(folder).string();
  for (const auto &[path, target] : cases)
    EXPECT_EQ(vbrt::FinalTarget(path), real + target.substr(folder.size())) << path;
  // A loop of links is refused, not taken for a file of its own.
  std::string looped;
  int error = 0;
  EXPECT_FALSE(vbrt::ResolveFinalTarget(folder + "/loop-a.kvd", looped, error));
  EXPECT_EQ(error, ELOOP);
  EXPECT_EQ(vbrt::FinalTarget(folder + "/loop-a.kvd"), "");
}

// The name is resolved as the system resolves it, folder by folder, never by folding the
// link's text: the file the system names gets the new content and no other file changes.
TEST(FileReplacementTest, ALinkIsResolvedAsTheSystemResolvesIt) {
  const std::string folder = kova::test::MakeScratchFolder("replace-layouts");
  kova::test::ExpectEveryLinkLayoutWritten(
      folder, ".csv", [](const std::string &path) { return Replace(path, "the new content"); },
      [](const std::string &content) { return content == "the new content"; });
}

// Each kind of destination, with a new content longer and one shorter than the old.
TEST(FileReplacementTest, EveryDestinationKeepsItsNamesAndModeAndGetsTheWholeContent) {
  const std::string folder = kova::test::MakeScratchFolder("replace-kinds");
  for (DestinationKind kind : kova::test::kEveryDestinationKind)
    for (const std::string &content : {std::string(5000, 'n'), std::string("short")}) {
      SCOPED_TRACE(kova::test::NameOf(kind));
      const ReplacedDestination destination(folder, "export.txt", kind);
      destination.Prepare("the old content of the file\r\n");
      ASSERT_EQ(Replace(destination.Path(), content), 0);
      EXPECT_EQ(destination.Content(), content);
      EXPECT_TRUE(destination.Kept());
      EXPECT_TRUE(destination.Leftovers().empty());
    }
}

TEST(FileReplacementTest, ANewFileGetsTheModeOfANewlyCreatedFile) {
  const std::string folder = kova::test::MakeScratchFolder("replace-new");
  const mode_t mask = ::umask(022);
  ASSERT_EQ(Replace(folder + "/new.txt", "x"), 0);
  ::umask(mask);
  struct stat st {};
  ASSERT_EQ(::stat((folder + "/new.txt").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0644u);
}

TEST(FileReplacementTest, WhatIsNotARegularFileIsNotReplaced) {
  const std::string folder = kova::test::MakeScratchFolder("replace-fifo");
  ASSERT_EQ(::mkfifo((folder + "/pipe").c_str(), 0600), 0);
  fs::create_directory(folder + "/folder");
  for (const char *name : {"pipe", "folder"}) {
    vbrt::FileReplacement file(folder + "/" + std::string(name));
    EXPECT_FALSE(file.IsOpen()) << name;
    EXPECT_EQ(file.Error(), "it is not a regular file");
  }
  EXPECT_TRUE(fs::is_fifo(folder + "/pipe"));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 2);
}

TEST(FileReplacementTest, AFullDiskOrAKillAtAnyStepLeavesTheOldOrTheNewFile) {
  const std::string folder = kova::test::MakeScratchFolder("replace-faults");
  const std::string content(3 << 20, 'n'); // more than one block of a copy
  kova::test::ExpectOldOrNewUnderEveryFault(folder, "export.txt", "old\r\n",
                                            [&](const std::string &path) { return Replace(path, content); });
}

// One call of a replacement fails and every other runs, as when the device loses a write-back
// that only a later fsync or close reports. The failure of any call on a file open for
// writing (the temporary, or the file rewritten in place) fails the replacement: the
// destination keeps its old content, or, rewritten in place, has its complete new content
// lying beside it. A call on a descriptor open only for reading (the folder synced after the
// rename, the temporary read back) may fail without harm to what was written.
TEST(FileReplacementTest, TheFailureOfAnyOneCallOnTheWrittenFileFailsTheReplacement) {
  if (!kova::test::SystemCallFaultsSupported())
    GTEST_SKIP() << "system calls cannot be faulted on this platform";
  if (kova::test::SyncsAreElided())
    return kova::test::ExpectPassingWithRealSyncs();
  const std::string folder = kova::test::MakeScratchFolder("replace-one-call");
  const std::string old = "old\r\n", content(3 << 20, 'n'); // more than one block of a copy
  for (DestinationKind kind : kova::test::kEveryDestinationKind) {
    SCOPED_TRACE(kova::test::NameOf(kind));
    const ReplacedDestination destination(folder, "export.txt", kind);
    bool failedSync = false, failedClose = false;
    const long runs = kova::test::ForEverySystemCallFault(
        kova::test::SystemCallFault::OneCallFails, 200, [&] { destination.Prepare(old); },
        [&] { return Replace(destination.Path(), content); },
        [&](long n, const kova::test::FaultedRun &run) {
          SCOPED_TRACE("call " + std::to_string(n) + " (system call " + std::to_string(run.failedCall) + ")");
          ASSERT_TRUE(run.exited) << "the writer crashed";
          EXPECT_NE(run.code, 2) << "a failure without its reason";
          EXPECT_TRUE(destination.Kept());
          const std::string now = destination.Content();
          const std::vector<std::string> left = destination.Leftovers();
          const bool keptAside = kind == DestinationKind::HardLink && left.size() == 1 &&
                                 kova::test::BytesOf(left.front()) == content;
          if (!run.faulted)
            EXPECT_EQ(run.code, 0) << "no call failed";
          if (run.failedOnWritable) {
            failedSync = failedSync || run.failedCall == SYS_fsync;
            failedClose = failedClose || run.failedCall == SYS_close;
            EXPECT_EQ(run.code, 1) << "the failure of a call on the written file was lost";
          }
          if (run.code == 0) {
            EXPECT_TRUE(now == content) << "a success with another content (" << now.size() << " bytes)";
            EXPECT_TRUE(left.empty());
          } else {
            EXPECT_TRUE(now == old || keptAside) << "neither the old content nor the new one beside it";
            EXPECT_TRUE(left.empty() || keptAside) << left.front();
          }
        });
    EXPECT_GT(runs, 0);
    EXPECT_LT(runs, 200) << "the writer never got to its end";
    EXPECT_TRUE(failedSync) << "no run failed the sync of the written file";
    EXPECT_TRUE(failedClose) << "no run failed the close of the written file";
  }
}

} // namespace
