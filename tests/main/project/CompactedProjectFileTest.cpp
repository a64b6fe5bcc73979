// The project file written as a compacted copy of its working database, killed at any step.
#include "main/project/CompactedProjectFile.h"

#include "main/project/ProjectRecovery.h"
#include "platform/vbrt/RtError.h"
#include "tests/support/ReplacedFile.h"
#include "tests/support/SystemCallFaults.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using kova::test::BytesOf;

// A small closed database of the kind a working copy is.
void MakeWorkingDatabase(const std::string &path) {
  sqlite3 *db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  std::string sql = "CREATE TABLE [Samples] ([Name] TEXT, [Value] REAL);";
  for (int row = 0; row < 200; ++row)
    sql +=
        "INSERT INTO [Samples] VALUES ('sample " + std::to_string(row) + "', " + std::to_string(row) + ".5);";
  ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
}

int Compact(const std::string &workingCopy, const std::string &target) {
  try {
    projectfile::ReplaceByCompactedCopy(workingCopy, target);
    return 0;
  } catch (const vbrt::RtError &) {
    return 1;
  }
}

// A save killed at any step of the compaction into the project's temporary: once the next open
// has settled what stands beside the project, the project is whole (as before the save or as
// the save wrote it), and nothing is left beside it, neither the temporary nor the journal
// SQLite kept beside the temporary while it wrote it.
TEST(CompactedProjectFile, AKillAtAnyStepOfTheCompactionLeavesNothingBesideTheProjectOnceSettled) {
  if (!kova::test::SystemCallFaultsSupported())
    GTEST_SKIP() << "system calls cannot be faulted on this platform";
  const std::string work = kova::test::MakeScratchFolder("compacted-kill-work");
  const std::string folder = kova::test::MakeScratchFolder("compacted-kill");
  const std::string workingCopy = work + "/kvd.tmp", target = folder + "/site.kvd";
  MakeWorkingDatabase(workingCopy);
  const std::string old = "the project before the save";
  std::ofstream(target, std::ios::binary) << old;
  ASSERT_EQ(Compact(workingCopy, target), 0);
  const std::string saved = BytesOf(target);
  long journals = 0;
  const long runs = kova::test::ForEverySystemCallFault(
      kova::test::SystemCallFault::Kill, 5000, [&] { std::ofstream(target, std::ios::binary) << old; },
      [&] { return Compact(workingCopy, target); },
      [&](long n, const kova::test::FaultedRun &run) {
        if (!run.faulted)
          return;
        SCOPED_TRACE("killed at step " + std::to_string(n));
        for (const std::string &name : kova::test::FileNamesIn(folder))
          journals += name.size() > 8 && name.compare(name.size() - 8, 8, "-journal") == 0;
        const std::vector<vbrt::KeptLeftover> kept = projectfile::RemoveEndedProgramsFilesBeside(target);
        EXPECT_TRUE(kept.empty()) << vbrt::KeptLeftoversMessage(kept);
        EXPECT_EQ(kova::test::FileNamesIn(folder), std::vector<std::string>{"site.kvd"});
        const std::string now = BytesOf(target);
        EXPECT_TRUE(now == old || now == saved) << "a project of " << now.size() << " bytes";
      });
  EXPECT_GT(runs, 0);
  EXPECT_GT(journals, 0) << "no kill came while SQLite wrote the compacted copy";
}

} // namespace
