#include "platform/vbrt/ReplacementLeftovers.h"

#include "platform/vbrt/FileReplacement.h"
#include "tests/support/ReplaceWithContent.h"
#include "tests/support/ReplacedFile.h"
#include "tests/support/SystemCallFaults.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace {

namespace fs = std::filesystem;
using kova::test::BytesOf;
using kova::test::DestinationKind;
using kova::test::ReplacedDestination;

int Replace(const std::string &path, const std::string &content) {
  return kova::test::ReplaceWithContent(path, content);
}

void WriteFile(const std::string &path, const std::string &content) {
  std::ofstream(path, std::ios::binary) << content;
}

// Kills the replacement of the destination's file (3 MiB over 2 MiB: more than one block of a
// copy) at every step; after each kill `nextStart` settles what was left, and then the file
// holds its old or its new content whole, with its names and mode, and nothing beside it.
// Gives the number of kills that left the file cut until the next start.
long KillAtEveryStepAndStartAgain(const ReplacedDestination &destination,
                                  const std::function<std::vector<vbrt::KeptLeftover>()> &nextStart) {
  const std::string old(2 << 20, 'o');
  const std::string content(3 << 20, 'n');
  long cut = 0;
  const long runs = kova::test::ForEverySystemCallFault(
      kova::test::SystemCallFault::Kill, 5000, [&] { destination.Prepare(old); },
      [&] { return Replace(destination.Path(), content); },
      [&](long n, const kova::test::FaultedRun &) {
        SCOPED_TRACE("killed at step " + std::to_string(n));
        const std::string before = destination.Content();
        cut += before != old && before != content;
        const std::vector<vbrt::KeptLeftover> kept = nextStart();
        EXPECT_TRUE(kept.empty()) << vbrt::KeptLeftoversMessage(kept);
        const std::string after = destination.Content();
        EXPECT_TRUE(after == old || after == content) << "a file of " << after.size() << " bytes";
        EXPECT_TRUE(destination.Kept());
        EXPECT_TRUE(destination.Leftovers().empty());
      });
  EXPECT_GT(runs, 0);
  return cut;
}

// A writer killed at any step, then the next start: the file is whole and nothing is left
// beside it. A file with a second hard link is the case that matters: killed while its new
// content was copied in, it is half new and half old, and only the temporary holds the new
// content whole.
TEST(ReplacementLeftovers, AKillAtAnyStepLeavesAFileTheNextStartMakesWhole) {
  if (!kova::test::SystemCallFaultsSupported())
    GTEST_SKIP() << "system calls cannot be faulted on this platform";
  const std::string folder = kova::test::MakeScratchFolder("leftovers-kill");
  for (DestinationKind kind : {DestinationKind::Plain, DestinationKind::HardLink}) {
    SCOPED_TRACE(kova::test::NameOf(kind));
    const long cut = KillAtEveryStepAndStartAgain(ReplacedDestination(folder, "export.csv", kind),
                                                  [&] { return vbrt::SettleLeftovers(folder); });
    // The kills that matter came: some left the hard-linked file cut before the next start.
    if (kind == DestinationKind::HardLink)
      EXPECT_GT(cut, 0);
  }
}

// The same kills with the file in a folder that nothing else looks into: the writer's note
// leads the next start to it, and the notes go once everything is settled.
TEST(ReplacementLeftovers, AKilledWritersNoteLeadsTheNextStartToItsTemporary) {
  if (!kova::test::SystemCallFaultsSupported())
    GTEST_SKIP() << "system calls cannot be faulted on this platform";
  const std::string folder = kova::test::MakeScratchFolder("leftovers-anywhere");
  const std::string notes = kova::test::MakeScratchFolder("leftovers-notes");
  vbrt::NoteTemporariesIn(notes);
  const long cut =
      KillAtEveryStepAndStartAgain(ReplacedDestination(folder, "export.csv", DestinationKind::HardLink), [&] {
        auto kept = vbrt::SettleNotedLeftovers(notes);
        EXPECT_TRUE(kova::test::FileNamesIn(notes).empty());
        return kept;
      });
  vbrt::NoteTemporariesIn("");
  EXPECT_GT(cut, 0);
}

// A temporary whose writer still runs is not touched, whoever settles the folder.
TEST(ReplacementLeftovers, ARunningWritersTemporaryIsLeftAlone) {
  const std::string folder = kova::test::MakeScratchFolder("leftovers-running");
  const std::string target = folder + "/grid.csv";
  WriteFile(target, "old");
  vbrt::FileReplacement file(target);
  ASSERT_TRUE(file.IsOpen());
  ASSERT_TRUE(file.Write("new"));
  EXPECT_TRUE(vbrt::SettleLeftovers(folder).empty());
  vbrt::FileReplacement second(target); // settles the same file's temporaries first
  ASSERT_TRUE(fs::exists(file.TemporaryPath()));
  EXPECT_TRUE(file.Commit()) << file.Error();
  EXPECT_EQ(BytesOf(target), "new");
}

// What ended writers left, by kind: a part goes (the file is whole); a whole new content is
// put in place and then goes; one whose file is gone is kept and named; files of the analyst
// that only look alike stay.
TEST(ReplacementLeftovers, EachLeftoverIsSettledByWhetherTheFileIsWhole) {
  const std::string folder = kova::test::MakeScratchFolder("leftovers-kinds");
  WriteFile(folder + "/a.csv", "old a");
  fs::create_hard_link(folder + "/a.csv", folder + "/a-other.csv");
  WriteFile(folder + "/.a.csv.partAb12Cd", "half of a new a");
  WriteFile(folder + "/.a.csv.wholeXy34Zw", "the whole new a");
  WriteFile(folder + "/.gone.csv.wholeQq11Rr", "the whole new gone");
  const char *theAnalysts[] = {".a.csv.part", "a.csv.partAb12Cd", ".a.csv.whole-12345", ".notes.partial"};
  for (const char *name : theAnalysts)
    WriteFile(folder + "/" + name, "the analyst's");

  const std::vector<vbrt::KeptLeftover> kept = vbrt::SettleLeftovers(folder);

  EXPECT_EQ(BytesOf(folder + "/a.csv"), "the whole new a");
  EXPECT_EQ(BytesOf(folder + "/a-other.csv"), "the whole new a") << "the hard link was lost";
  EXPECT_FALSE(fs::exists(folder + "/.a.csv.partAb12Cd"));
  EXPECT_FALSE(fs::exists(folder + "/.a.csv.wholeXy34Zw"));
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].whole, folder + "/.gone.csv.wholeQq11Rr");
  EXPECT_EQ(kept[0].target, folder + "/gone.csv");
  EXPECT_EQ(BytesOf(kept[0].whole), "the whole new gone");
  const std::string message = vbrt::KeptLeftoversMessage(kept);
  EXPECT_NE(message.find(kept[0].target), std::string::npos) << message;
  EXPECT_NE(message.find(kept[0].whole), std::string::npos) << message;
  for (const char *name : theAnalysts)
    EXPECT_EQ(BytesOf(folder + "/" + name), "the analyst's") << name;
}

// A kept content is older than the file once the file has been written again: it goes then,
// and a later start does not put it over the newer file.
TEST(ReplacementLeftovers, AKeptContentGoesWhenTheFileIsWrittenAgain) {
  const std::string folder = kova::test::MakeScratchFolder("leftovers-again");
  WriteFile(folder + "/.gone.csv.wholeQq11Rr", "an older content");
  ASSERT_EQ(Replace(folder + "/gone.csv", "the newest content"), 0);
  EXPECT_TRUE(vbrt::SettleLeftovers(folder).empty());
  EXPECT_EQ(BytesOf(folder + "/gone.csv"), "the newest content");
  EXPECT_EQ(kova::test::FileNamesIn(folder), std::vector<std::string>{"gone.csv"});
}

} // namespace
