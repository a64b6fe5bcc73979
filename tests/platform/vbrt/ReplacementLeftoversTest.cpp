#include "platform/vbrt/ReplacementLeftovers.h"

#include "platform/vbrt/FileReplacement.h"
#include "tests/support/BrokenOffCopy.h"
#include "tests/support/ChildWithTimeLimit.h"
#include "tests/support/ReplaceWithContent.h"
#include "tests/support/ReplacedFile.h"
#include "tests/support/SystemCallFaults.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include <sys/stat.h>
#include <sys/xattr.h>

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

// What ended writers left, by kind: a part goes (the file is whole); a whole new content that a
// kill left beside its cut file is put in place and then goes; one whose file is gone, and one
// of which nothing says what the file held when its copy stopped, are kept and named (the file
// stays as it is); files of the analyst that only look alike stay.
TEST(ReplacementLeftovers, EachLeftoverIsSettledByWhetherTheFileIsWhole) {
  if (!kova::test::SystemCallFaultsSupported())
    GTEST_SKIP() << "system calls cannot be faulted on this platform";
  const std::string folder = kova::test::MakeScratchFolder("leftovers-kinds");
  WriteFile(folder + "/a.csv", "old a");
  fs::create_hard_link(folder + "/a.csv", folder + "/a-other.csv");
  ASSERT_TRUE(kova::test::KillWhileCopiedIn(folder + "/a.csv", "the whole new a"));
  WriteFile(folder + "/.a.csv.partAb12Cd", "half of a new a");
  WriteFile(folder + "/b.csv", "half new");
  fs::create_hard_link(folder + "/b.csv", folder + "/b-other.csv");
  WriteFile(folder + "/.b.csv.wholeXy34Zw", "the whole new b");
  WriteFile(folder + "/.gone.csv.wholeQq11Rr", "the whole new gone");
  const char *theAnalysts[] = {".a.csv.part", "a.csv.partAb12Cd", ".a.csv.whole-12345", ".notes.partial"};
  for (const char *name : theAnalysts)
    WriteFile(folder + "/" + name, "the analyst's");
  ASSERT_NE(BytesOf(folder + "/a.csv"), "the whole new a") << "the kill did not leave the file cut";

  std::vector<vbrt::KeptLeftover> kept = vbrt::SettleLeftovers(folder);

  EXPECT_EQ(BytesOf(folder + "/a.csv"), "the whole new a");
  EXPECT_EQ(BytesOf(folder + "/a-other.csv"), "the whole new a") << "the hard link was lost";
  EXPECT_FALSE(fs::exists(folder + "/.a.csv.partAb12Cd"));
  EXPECT_EQ(BytesOf(folder + "/b.csv"), "half new");
  std::sort(kept.begin(), kept.end(),
            [](const vbrt::KeptLeftover &x, const vbrt::KeptLeftover &y) { return x.whole < y.whole; });
  ASSERT_EQ(kept.size(), 2u) << vbrt::KeptLeftoversMessage(kept);
  EXPECT_EQ(kept[0].whole, folder + "/.b.csv.wholeXy34Zw");
  EXPECT_EQ(kept[0].target, folder + "/b.csv");
  EXPECT_EQ(kept[1].whole, folder + "/.gone.csv.wholeQq11Rr");
  EXPECT_EQ(kept[1].target, folder + "/gone.csv");
  EXPECT_EQ(BytesOf(kept[0].whole), "the whole new b");
  EXPECT_EQ(BytesOf(kept[1].whole), "the whole new gone");
  const std::string message = vbrt::KeptLeftoversMessage(kept);
  for (const vbrt::KeptLeftover &leftover : kept) {
    EXPECT_NE(message.find(leftover.target), std::string::npos) << message;
    EXPECT_NE(message.find(leftover.whole), std::string::npos) << message;
  }
  for (const char *name : theAnalysts)
    EXPECT_EQ(BytesOf(folder + "/" + name), "the analyst's") << name;
  EXPECT_EQ(kova::test::FileNamesIn(folder).size(), 6u + std::size(theAnalysts)) << "the whole new a stays";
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

// What the kill of a writer into a file with a second hard link left beside it: the part or
// the complete content, if any.
std::vector<std::string> LeftBy(const ReplacedDestination &destination, const char *mark) {
  std::vector<std::string> left;
  for (const std::string &path : destination.Leftovers())
    if (path.find(mark) != std::string::npos)
      left.push_back(path);
  return left;
}

// The analyst writes the file after a kill of its writer at any step: in place under either of
// its names (also without changing its size), or by putting another file in its place. The
// next start never puts the broken-off write's content over what the analyst wrote: that
// content is kept where it is and named, with the file it belongs in.
TEST(ReplacementLeftovers, WhatTheAnalystWritesAfterAKillIsNeverOverwritten) {
  if (!kova::test::SystemCallFaultsSupported())
    GTEST_SKIP() << "system calls cannot be faulted on this platform";
  const std::string folder = kova::test::MakeScratchFolder("leftovers-analyst");
  const ReplacedDestination destination(folder, "export.csv", DestinationKind::HardLink);
  const std::string other = folder + "/other-name-of-export.csv";
  const std::string old(2 << 20, 'o');
  const std::string content(3 << 20, 'n');
  const auto inPlace = [](const std::string &path) {
    WriteFile(path, "the analyst's own");
    return std::string("the analyst's own");
  };
  struct Case {
    const char *name;
    std::function<std::string()> write; // gives what the file holds then
    std::string written;                // the name written
  };
  const Case cases[] = {
      {"in place", [&] { return inPlace(destination.Path()); }, destination.Path()},
      {"in place under its other name", [&] { return inPlace(other); }, other},
      {"in place, its size kept",
       [&] {
         std::fstream file(destination.Path(), std::ios::in | std::ios::out | std::ios::binary);
         file.seekp(0);
         file.put('A');
         file.close();
         return BytesOf(destination.Path());
       },
       destination.Path()},
      {"another file put in its place",
       [&] {
         WriteFile(folder + "/analyst.tmp", "the analyst's own");
         fs::rename(folder + "/analyst.tmp", destination.Path());
         return std::string("the analyst's own");
       },
       destination.Path()},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    long named = 0;
    const long runs = kova::test::ForEverySystemCallFault(
        kova::test::SystemCallFault::Kill, 5000, [&] { destination.Prepare(old); },
        [&] { return Replace(destination.Path(), content); },
        [&](long n, const kova::test::FaultedRun &run) {
          if (!run.faulted)
            return;
          SCOPED_TRACE("killed at step " + std::to_string(n));
          const std::vector<std::string> wholes = LeftBy(destination, vbrt::kWholeMark);
          const std::string analysts = c.write();
          const std::vector<vbrt::KeptLeftover> kept = vbrt::SettleLeftovers(folder);
          EXPECT_EQ(BytesOf(c.written), analysts) << "what the analyst wrote was overwritten";
          ASSERT_EQ(kept.size(), wholes.size()) << vbrt::KeptLeftoversMessage(kept);
          if (wholes.empty())
            return;
          ++named;
          EXPECT_EQ(kept[0].whole, wholes[0]);
          EXPECT_EQ(kept[0].target, destination.Path());
          EXPECT_EQ(BytesOf(wholes[0]), content);
          const std::string message = vbrt::KeptLeftoversMessage(kept);
          EXPECT_NE(message.find(destination.Path()), std::string::npos) << message;
          EXPECT_NE(message.find(wholes[0]), std::string::npos) << message;
        });
    EXPECT_GT(runs, 0);
    EXPECT_GT(named, 0) << "no kill came while the content was copied in";
  }
}

// A second program starts while a writer copies a new content into a file with a second hard
// link (its start settles what ended writers left, wherever the notes lead), at any step of the
// writer, and the writer is then killed at any later step: the next start, led by the notes
// alone, still finds what the writer left, makes the file whole and leaves nothing beside it.
TEST(ReplacementLeftovers, ASecondStartWhileAWriterRunsLeavesItsNoteForTheNextStart) {
  if (!kova::test::SystemCallFaultsSupported())
    GTEST_SKIP() << "system calls cannot be faulted on this platform";
  const std::string folder = kova::test::MakeScratchFolder("leftovers-second");
  const std::string notes = kova::test::MakeScratchFolder("leftovers-second-notes");
  vbrt::NoteTemporariesIn(notes);
  const ReplacedDestination destination(folder, "export.csv", DestinationKind::HardLink);
  const std::string old(2 << 20, 'o');
  const std::string content(3 << 20, 'n');
  long cut = 0;
  for (long n = 1; n < 5000; ++n) {
    SCOPED_TRACE("killed at step " + std::to_string(n));
    destination.Prepare(old);
    long step = 0;
    bool secondStartKept = false;
    const kova::test::FaultedRun run = kova::test::TraceSystemCalls(
        [&](pid_t, const __ptrace_syscall_info &) {
          kova::test::SystemCallVerdict verdict;
          verdict.kill = ++step == n;
          if (!verdict.kill)
            secondStartKept = secondStartKept || !vbrt::SettleNotedLeftovers(notes).empty();
          return verdict;
        },
        [&] { return Replace(destination.Path(), content); });
    EXPECT_FALSE(secondStartKept) << "the second start took a running writer's content for a leftover";
    const std::string before = destination.Content();
    cut += before != old && before != content;
    if (!run.faulted) {
      EXPECT_EQ(run.code, 0);
      EXPECT_EQ(before, content);
      break;
    }
    const std::vector<vbrt::KeptLeftover> kept = vbrt::SettleNotedLeftovers(notes);
    EXPECT_TRUE(kept.empty()) << vbrt::KeptLeftoversMessage(kept);
    const std::string after = destination.Content();
    EXPECT_TRUE(after == old || after == content) << "a file of " << after.size() << " bytes";
    EXPECT_TRUE(destination.Kept());
    EXPECT_TRUE(destination.Leftovers().empty()) << destination.Leftovers()[0];
    EXPECT_TRUE(kova::test::FileNamesIn(notes).empty());
  }
  vbrt::NoteTemporariesIn("");
  EXPECT_GT(cut, 0) << "no kill came while the content was copied in";
}

// After a kill of its writer at any step, the program writes the file again, through its other
// name (a second hard link in the same folder, or in another folder that the writer's note
// leads to): that write settles the broken-off one first, and the next start leaves the newer
// content as it is, with nothing of the broken-off write beside either name. Where nothing leads
// that write to the broken-off one (another folder, no notes), the next start keeps what it
// left and names it, and still leaves the newer content as it is. The same on a file system
// without user extended attributes, where nothing records which file the copy went into.
TEST(ReplacementLeftovers, AWriteThroughTheOtherNameAfterAKillIsNeverOverwritten) {
  if (!kova::test::SystemCallFaultsSupported())
    GTEST_SKIP() << "system calls cannot be faulted on this platform";
  const std::string base = kova::test::MakeScratchFolder("leftovers-other-name");
  const std::string notes = kova::test::MakeScratchFolder("leftovers-other-name-notes");
  const std::string old(2 << 20, 'o');
  const std::string content(3 << 20, 'n');
  const std::string newer = std::string(1 << 20, 'w') + "the newer content";
  struct Case {
    const char *name;
    bool otherFolder;
    bool noted;
  };
  using kova::test::UserAttributes;
  for (const UserAttributes attributes : {UserAttributes::Kept, UserAttributes::Refused})
    for (const Case c :
         {Case{"in the same folder", false, false}, Case{"in another folder, noted", true, true},
          Case{"in another folder, not noted", true, false}}) {
      SCOPED_TRACE(std::string(c.name) + (attributes == UserAttributes::Kept ? ", with" : ", without") +
                   " user attributes");
      vbrt::NoteTemporariesIn(c.noted ? notes : "");
      const std::string folder = base + "/a", otherFolder = c.otherFolder ? base + "/b" : folder;
      const std::string path = folder + "/export.csv", other = otherFolder + "/other-name.csv";
      long cut = 0, named = 0;
      const long runs = kova::test::ForEverySystemCallFault(
          kova::test::SystemCallFault::Kill, 5000,
          [&] {
            fs::remove_all(base + "/a");
            fs::remove_all(base + "/b");
            fs::create_directories(folder);
            fs::create_directories(otherFolder);
            WriteFile(path, old);
            fs::create_hard_link(path, other);
          },
          [&] { return Replace(path, content); },
          [&](long n, const kova::test::FaultedRun &run) {
            if (!run.faulted)
              return;
            SCOPED_TRACE("killed at step " + std::to_string(n));
            const std::string left = BytesOf(path);
            cut += left != old && left != content;
            ASSERT_EQ(Replace(other, newer), 0);
            std::vector<vbrt::KeptLeftover> kept = vbrt::SettleNotedLeftovers(notes);
            for (const std::string &settled : {folder, otherFolder})
              for (vbrt::KeptLeftover &leftover : vbrt::SettleLeftovers(settled))
                kept.push_back(std::move(leftover));
            EXPECT_EQ(BytesOf(path), newer) << "the newer content was overwritten";
            EXPECT_EQ(BytesOf(other), newer);
            std::vector<std::string> beside = kova::test::FileNamesIn(folder);
            if (c.otherFolder)
              EXPECT_EQ(kova::test::FileNamesIn(otherFolder), std::vector<std::string>{"other-name.csv"});
            else
              std::erase(beside, "other-name.csv");
            if (c.noted || !c.otherFolder) {
              EXPECT_TRUE(kept.empty()) << vbrt::KeptLeftoversMessage(kept);
              EXPECT_EQ(beside, std::vector<std::string>{"export.csv"});
              return;
            }
            // Named, where it could not be found before.
            ASSERT_LE(kept.size(), 1u) << vbrt::KeptLeftoversMessage(kept);
            EXPECT_EQ(beside.size(), 1 + kept.size());
            if (kept.empty())
              return;
            ++named;
            EXPECT_EQ(kept[0].target, path);
            EXPECT_EQ(BytesOf(kept[0].whole), content);
            fs::remove(kept[0].whole);
          },
          attributes);
      EXPECT_GT(runs, 0);
      EXPECT_GT(cut, 0) << "no kill came while the content was copied in";
      EXPECT_EQ(named > 0, c.otherFolder && !c.noted);
      fs::remove_all(notes);
    }
  vbrt::NoteTemporariesIn("");
}

// A hard-linked file cut by a broken-off write, and its complete content beside it with a
// record that is missing, damaged, made up or true, as another program might leave it: the
// settling ends in time, puts the content back only by a true record (the file is then as the
// copy left it), and otherwise keeps it and names it, the file untouched.
TEST(ReplacementLeftovers, AHostileRecordOfACopyNeverPutsTheContentBack) {
  const std::string folder = kova::test::MakeScratchFolder("leftovers-records");
  const std::string path = folder + "/grid.csv", whole = folder + "/.grid.csv.wholeAb12Cd";
  const std::string content = "the whole new grid", cut = "the whole";
  struct Case {
    const char *name;
    std::function<std::string(const struct stat &)> record; // of the cut file; empty: none
    bool putBack;
  };
  const auto ids = [](const struct stat &st) {
    return std::to_string(st.st_dev) + " " + std::to_string(st.st_ino);
  };
  const auto untouched = [&](const struct stat &st, long nanoseconds) {
    return "u " + ids(st) + " " + std::to_string(st.st_size) + " " + std::to_string(st.st_mtim.tv_sec) + " " +
           std::to_string(nanoseconds) + " " + std::to_string(st.st_ctim.tv_sec) + " " +
           std::to_string(st.st_ctim.tv_nsec);
  };
  const std::string size = std::to_string(content.size());
  const Case cases[] = {
      {"true: the first bytes", [&](const struct stat &st) { return "c " + ids(st) + " 0 " + size; }, true},
      {"true: the state before the copy",
       [&](const struct stat &st) { return untouched(st, st.st_mtim.tv_nsec); }, true},
      {"none", [](const struct stat &) { return std::string(); }, false},
      {"empty", [](const struct stat &) { return std::string(" "); }, false},
      {"garbage", [](const struct stat &) { return std::string("\x01\xff garbage \n"); }, false},
      {"cut short", [&](const struct stat &st) { return "c " + ids(st); }, false},
      {"one field too many", [&](const struct stat &st) { return "c " + ids(st) + " 0 " + size + " 0"; },
       false},
      {"a number too big",
       [&](const struct stat &st) { return "c " + ids(st) + " 0 99999999999999999999999"; }, false},
      {"a negative count", [&](const struct stat &st) { return "c " + ids(st) + " -1 " + size; }, false},
      {"more than the content", [&](const struct stat &st) { return "c " + ids(st) + " 0 " + size + "0"; },
       false},
      {"less than the file holds", [&](const struct stat &st) { return "c " + ids(st) + " 0 4"; }, false},
      {"more than the file holds", [&](const struct stat &st) { return "c " + ids(st) + " 12 " + size; },
       false},
      {"another file",
       [&](const struct stat &st) {
         return "c " + std::to_string(st.st_dev) + " " + std::to_string(st.st_ino + 1) + " 0 " + size;
       },
       false},
      {"another state",
       [&](const struct stat &st) { return untouched(st, (st.st_mtim.tv_nsec + 1) % 1000000000); }, false},
      {"nanoseconds past a second", [&](const struct stat &st) { return untouched(st, 1000000000); }, false},
      {"longer than any record",
       [&](const struct stat &st) { return "c " + ids(st) + " 0 " + size + std::string(400, ' '); }, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto &entry : fs::directory_iterator(folder))
      fs::remove(entry.path());
    WriteFile(path, cut);
    fs::create_hard_link(path, folder + "/other.csv");
    WriteFile(whole, content);
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    const std::string record = c.record(st);
    if (!record.empty())
      ASSERT_EQ(::setxattr(whole.c_str(), vbrt::kCopyRecord, record.data(), record.size(), 0), 0)
          << std::strerror(errno);
    const kova::test::TimedChildRun run = kova::test::RunInChildWithTimeLimit(
        std::chrono::seconds(20), [&] { return vbrt::KeptLeftoversMessage(vbrt::SettleLeftovers(folder)); });
    ASSERT_TRUE(run.ended) << "the settling did not end";
    EXPECT_EQ(BytesOf(path), c.putBack ? content : cut);
    EXPECT_EQ(fs::exists(whole), !c.putBack);
    if (c.putBack) {
      EXPECT_EQ(run.text, "");
    } else {
      EXPECT_NE(run.text.find(whole), std::string::npos) << run.text;
      EXPECT_NE(run.text.find(path), std::string::npos) << run.text;
    }
  }
}

// Notes that another program, a damaged disk or an earlier version left in the notes folder:
// empty, garbage, longer than any path, naming no temporary, not plain files, naming a pipe
// named like a temporary. The settling ends in time, keeps nothing, drops the notes that name
// nothing a writer makes and opens no pipe.
TEST(ReplacementLeftovers, AHostileNoteNeitherHangsNorHarmsTheSettling) {
  const std::string folder = kova::test::MakeScratchFolder("leftovers-hostile");
  const std::string notes = kova::test::MakeScratchFolder("leftovers-hostile-notes");
  ASSERT_EQ(::mkfifo((folder + "/.pipe.csv.partAb12Cd").c_str(), 0600), 0);
  const struct {
    const char *name;
    std::string text;
  } files[] = {
      {"replacing-empty", ""},
      {"replacing-garbage", std::string("\0\xff\n garbage", 11)},
      {"replacing-long", std::string(1 << 20, '/')},
      {"replacing-relative", ".grid.csv.partAb12Cd"},
      {"replacing-no-temporary", folder + "/grid.csv"},
      {"replacing-pipe", folder + "/.pipe.csv.partAb12Cd"},
  };
  for (const auto &file : files)
    WriteFile(notes + "/" + file.name, file.text);
  ASSERT_EQ(::mkfifo((notes + "/replacing-fifo").c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo((notes + "/making-fifo").c_str(), 0600), 0);
  fs::create_directory(notes + "/replacing-folder");
  fs::create_symlink("replacing-loop", notes + "/replacing-loop");
  fs::create_symlink(folder + "/.pipe.csv.partAb12Cd", notes + "/replacing-link-to-pipe");
  const kova::test::TimedChildRun run = kova::test::RunInChildWithTimeLimit(std::chrono::seconds(20), [&] {
    return vbrt::KeptLeftoversMessage(vbrt::SettleNotedLeftovers(notes));
  });
  ASSERT_TRUE(run.ended) << "the settling did not end";
  EXPECT_EQ(run.text, "");
  EXPECT_TRUE(fs::is_fifo(folder + "/.pipe.csv.partAb12Cd"));
  EXPECT_EQ(kova::test::FileNamesIn(notes),
            (std::vector<std::string>{"making-fifo", "replacing-fifo", "replacing-folder",
                                      "replacing-link-to-pipe", "replacing-pipe"}));
}

// --- a kept content put in place on the analyst's word ---------------------------------------

// A hard-linked file that a broken-off write cut where nothing recorded what it held, and its
// complete content kept beside it: what the settling keeps and the analyst is asked about.
struct CutFile {
  std::string folder;
  std::string path = folder + "/export.csv";
  std::string other = folder + "/other-name-of-export.csv";
  std::string whole = folder + "/.export.csv.wholeAb12Cd";
  std::string keepAs = folder + "/export (incomplete).csv";
  std::string cut = std::string(300 << 10, 'c');   // more than one block of a copy
  std::string content = std::string(5 << 19, 'n'); // 2.5 MiB: three blocks of the copy in

  vbrt::KeptLeftover Kept() const { return {whole, path, "not recorded"}; }
  void Prepare() const {
    for (const auto &entry : fs::directory_iterator(folder))
      fs::remove_all(entry.path());
    WriteFile(path, cut);
    ::chmod(path.c_str(), 0640);
    fs::create_hard_link(path, other);
    WriteFile(whole, content);
  }
  // The file's names and mode are kept, and neither its complete content nor what it held is
  // lost: each is in the file, or where the put-back keeps it.
  ::testing::AssertionResult NothingLost() const {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !fs::equivalent(path, other))
      return ::testing::AssertionFailure() << "a name of the file is lost";
    if ((st.st_mode & 07777) != 0640)
      return ::testing::AssertionFailure() << "the mode became " << kova::test::OctalMode(st.st_mode);
    const std::string now = BytesOf(path);
    if (now != content && BytesOf(whole) != content)
      return ::testing::AssertionFailure() << "the complete content is lost";
    if (now != cut && BytesOf(keepAs) != cut)
      return ::testing::AssertionFailure() << "what the file held is lost";
    if (fs::exists(keepAs) && (fs::status(keepAs).permissions() & fs::perms::all) != fs::perms(0640))
      return ::testing::AssertionFailure() << "the copy of what the file held is not the file's mode";
    return ::testing::AssertionSuccess();
  }
};

int PutInPlace(const CutFile &file) {
  const vbrt::KeptContentPutBack putBack = vbrt::PutKeptContentInPlace(file.Kept(), file.keepAs);
  return putBack.done ? 0 : putBack.error.empty() ? 2 : 1;
}

// The put-back with a full disk from each of its steps on, with each step alone failing, and
// killed at each step, on a file system with and without user extended attributes: it ends in
// the complete content in place under both names with the file's mode (what the file held
// kept beside it) or in a reported failure that leaves the complete content where it was, and
// what the file held either in the file or beside it. After a kill, what the next start makes
// of it loses neither.
TEST(ReplacementLeftovers, AKeptContentPutInPlaceOnTheAnalystsWordLosesNothingUnderEveryFault) {
  if (!kova::test::SystemCallFaultsSupported())
    GTEST_SKIP() << "system calls cannot be faulted on this platform";
  const CutFile file{kova::test::MakeScratchFolder("leftovers-put-back")};
  file.Prepare();
  ASSERT_EQ(PutInPlace(file), 0) << "a clean put-back failed";
  EXPECT_EQ(BytesOf(file.path), file.content);
  EXPECT_EQ(BytesOf(file.other), file.content);
  EXPECT_EQ(BytesOf(file.keepAs), file.cut);
  EXPECT_EQ(kova::test::FileNamesIn(file.folder),
            (std::vector<std::string>{"export (incomplete).csv", "export.csv", "other-name-of-export.csv"}));
  EXPECT_TRUE(file.NothingLost());
  using kova::test::SystemCallFault;
  using kova::test::UserAttributes;
  for (UserAttributes attributes : {UserAttributes::Kept, UserAttributes::Refused})
    for (SystemCallFault fault :
         {SystemCallFault::DiskFull, SystemCallFault::OneCallFails, SystemCallFault::Kill}) {
      SCOPED_TRACE(std::string(attributes == UserAttributes::Kept ? "with" : "without") +
                   " user attributes, " +
                   (fault == SystemCallFault::Kill       ? "killed at step "
                    : fault == SystemCallFault::DiskFull ? "disk full from step "
                                                         : "step alone failing: "));
      long failures = 0;
      const long runs = kova::test::ForEverySystemCallFault(
          fault, 3000, [&] { file.Prepare(); }, [&] { return PutInPlace(file); },
          [&](long n, const kova::test::FaultedRun &run) {
            SCOPED_TRACE(n);
            EXPECT_TRUE(file.NothingLost());
            if (run.exited && run.code == 0) {
              EXPECT_EQ(BytesOf(file.path), file.content);
              EXPECT_EQ(BytesOf(file.keepAs), file.cut);
              EXPECT_FALSE(fs::exists(file.whole));
              return;
            }
            if (fault == SystemCallFault::Kill) {
              // The next start: the temporaries of the copy beside the file go, and the complete
              // content is put in place where the put-back recorded how far it came, or kept.
              vbrt::SettleLeftovers(file.folder);
              EXPECT_TRUE(file.NothingLost()) << "after the next start";
              for (const std::string &name : kova::test::FileNamesIn(file.folder))
                EXPECT_EQ(name.find(".part"), std::string::npos) << name;
              return;
            }
            ++failures;
            EXPECT_TRUE(run.exited) << "the put-back crashed";
            EXPECT_EQ(run.code, 1) << "a failure without its reason";
            EXPECT_EQ(BytesOf(file.whole), file.content);
            // Nothing but the file, its complete content and what it held is left.
            for (const std::string &name : kova::test::FileNamesIn(file.folder))
              EXPECT_TRUE(name == "export.csv" || name == "other-name-of-export.csv" ||
                          name == ".export.csv.wholeAb12Cd" || name == "export (incomplete).csv")
                  << name;
            // A copy of what the file held is whole whenever it is there.
            if (fs::exists(file.keepAs))
              EXPECT_EQ(BytesOf(file.keepAs), file.cut);
          });
      EXPECT_GT(runs, 0);
      EXPECT_LT(runs, 3000) << "the put-back never got to its end";
      if (fault == SystemCallFault::DiskFull)
        EXPECT_GT(failures, 0);
    }
}

// The name the file as it is was to take is the analyst's own file by then: nothing is written,
// and the failure says why.
TEST(ReplacementLeftovers, APutBackNeverWritesOverAFileAtTheNameItKeepsTheFileAs) {
  const CutFile file{kova::test::MakeScratchFolder("leftovers-put-back-taken")};
  file.Prepare();
  WriteFile(file.keepAs, "the analyst's");
  const vbrt::KeptContentPutBack putBack = vbrt::PutKeptContentInPlace(file.Kept(), file.keepAs);
  EXPECT_FALSE(putBack.done);
  EXPECT_FALSE(putBack.fileChanged);
  EXPECT_NE(putBack.error.find(file.keepAs), std::string::npos) << putBack.error;
  EXPECT_EQ(BytesOf(file.keepAs), "the analyst's");
  EXPECT_EQ(BytesOf(file.path), file.cut);
  EXPECT_EQ(BytesOf(file.whole), file.content);
}

// Once the content is in place, the other contents kept of the same file are older than it:
// they go, as after a save; those of other files stay.
TEST(ReplacementLeftovers, APutBackRemovesTheOtherContentsKeptOfTheFile) {
  const CutFile file{kova::test::MakeScratchFolder("leftovers-put-back-others")};
  file.Prepare();
  WriteFile(file.folder + "/.export.csv.wholeOld123", "an older content");
  WriteFile(file.folder + "/.grid.csv.wholeXy34Zw", "the whole new grid");
  ASSERT_TRUE(vbrt::PutKeptContentInPlace(file.Kept(), file.keepAs).done);
  EXPECT_EQ(BytesOf(file.path), file.content);
  EXPECT_EQ(kova::test::FileNamesIn(file.folder),
            (std::vector<std::string>{".grid.csv.wholeXy34Zw", "export (incomplete).csv", "export.csv",
                                      "other-name-of-export.csv"}));
}

// Settling a folder and then a file in it finds the same kept content again, also through a
// link to the folder: it is named once.
TEST(ReplacementLeftovers, EachKeptContentIsNamedOnceHoweverItWasFound) {
  const std::string folder = kova::test::MakeScratchFolder("leftovers-once");
  const std::string link = folder + "-link";
  fs::remove(link);
  fs::create_directory_symlink(folder, link);
  WriteFile(folder + "/b.csv", "half new");
  WriteFile(folder + "/.b.csv.wholeXy34Zw", "the whole new b");
  WriteFile(folder + "/.c.csv.wholeQq11Rr", "the whole new c");
  std::vector<vbrt::KeptLeftover> kept = vbrt::SettleLeftovers(folder);
  ASSERT_EQ(kept.size(), 2u);
  vbrt::AddEachOnce(kept, vbrt::SettleLeftoversOf(folder + "/b.csv"));
  vbrt::AddEachOnce(kept, vbrt::SettleLeftoversOf(link + "/b.csv"));
  vbrt::AddEachOnce(kept, {{folder + "/.d.csv.wholeZz99Yy", folder + "/d.csv", "gone"}});
  EXPECT_EQ(kept.size(), 3u) << vbrt::KeptLeftoversMessage(kept);
  fs::remove(link);
}

// Two saves of a hard-linked file, through its other name, cut one after the other on a file
// system without user extended attributes: each save's note leads the next start to both
// complete contents, and each is named once.
TEST(ReplacementLeftovers, TwoCutSavesOfOneFileAreEachNamedOnceAtTheNextStart) {
  if (!kova::test::SystemCallFaultsSupported())
    GTEST_SKIP() << "system calls cannot be faulted on this platform";
  const std::string folder = kova::test::MakeScratchFolder("leftovers-twice-cut");
  const std::string notes = kova::test::MakeScratchFolder("leftovers-twice-cut-notes");
  const std::string path = folder + "/export.csv", other = folder + "/other-name.csv";
  WriteFile(path, "the old content");
  fs::create_hard_link(path, other);
  vbrt::NoteTemporariesIn(notes);
  for (const char *content : {"the first new content", "the second new content"})
    ASSERT_TRUE(kova::test::KillWhileCopiedIn(other, content, 1, kova::test::UserAttributes::Refused));
  vbrt::NoteTemporariesIn("");
  ASSERT_EQ(kova::test::FileNamesIn(notes).size(), 2u);
  const std::vector<vbrt::KeptLeftover> kept = vbrt::SettleNotedLeftovers(notes);
  ASSERT_EQ(kept.size(), 2u) << vbrt::KeptLeftoversMessage(kept);
  EXPECT_NE(kept[0].whole, kept[1].whole);
  std::vector<std::string> contents{BytesOf(kept[0].whole), BytesOf(kept[1].whole)};
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents, (std::vector<std::string>{"the first new content", "the second new content"}));
}

// A hard-linked file that a broken-off write cut, asked about under its other name, in its
// folder or in another folder that the writer's note leads to. Without user extended attributes
// nothing records what the file held: the complete content is found all the same and kept for
// the analyst, the file left as it is. With a record it is put back, also through the name
// left when the name it was written under is gone. Where nothing leads to it (no record, the
// name gone) the file is still never written.
TEST(ReplacementLeftovers, ACompleteContentIsFoundUnderEveryNameOfItsFile) {
  if (!kova::test::SystemCallFaultsSupported())
    GTEST_SKIP() << "system calls cannot be faulted on this platform";
  using kova::test::UserAttributes;
  const std::string base = kova::test::MakeScratchFolder("leftovers-every-name");
  const std::string notes = kova::test::MakeScratchFolder("leftovers-every-name-notes");
  const std::string old(2 << 20, 'o');
  const std::string content(3 << 20, 'n');
  enum class Outcome { Kept, PutBack, Untouched };
  struct Case {
    const char *name;
    bool otherFolder;
    UserAttributes attributes;
    bool writtenNameGone;
    Outcome outcome;
  };
  const Case cases[] = {
      {"in its folder, nothing recorded", false, UserAttributes::Refused, false, Outcome::Kept},
      {"in another folder, nothing recorded", true, UserAttributes::Refused, false, Outcome::Kept},
      {"in another folder, recorded, the written name gone", true, UserAttributes::Kept, true,
       Outcome::PutBack},
      {"in another folder, nothing recorded, the written name gone", true, UserAttributes::Refused, true,
       Outcome::Untouched},
  };
  vbrt::NoteTemporariesIn(notes);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    for (const std::string &folder : {base, notes})
      for (const auto &entry : fs::directory_iterator(folder))
        fs::remove_all(entry.path());
    const std::string folder = base + "/a", otherFolder = c.otherFolder ? base + "/b" : folder;
    fs::create_directories(folder);
    fs::create_directories(otherFolder);
    const std::string path = folder + "/export.csv", other = otherFolder + "/other-name.csv";
    WriteFile(path, old);
    fs::create_hard_link(path, other);
    // Killed before its second block: the file holds the first block of the new content.
    ASSERT_TRUE(kova::test::KillWhileCopiedIn(path, content, 2, c.attributes));
    std::vector<std::string> wholes;
    for (const std::string &name : kova::test::FileNamesIn(folder))
      if (name.find(vbrt::kWholeMark) != std::string::npos)
        wholes.push_back(folder + "/" + name);
    ASSERT_EQ(wholes.size(), 1u);
    const std::string cut = BytesOf(other);
    ASSERT_NE(cut, content);
    if (c.writtenNameGone)
      fs::remove(path);

    const std::vector<vbrt::KeptLeftover> kept = vbrt::SettleLeftoversOf(other);

    if (c.outcome == Outcome::PutBack) {
      EXPECT_TRUE(kept.empty()) << vbrt::KeptLeftoversMessage(kept);
      EXPECT_EQ(BytesOf(other), content);
      EXPECT_FALSE(fs::exists(wholes[0]));
      continue;
    }
    EXPECT_EQ(BytesOf(other), cut) << "the file was written unasked";
    EXPECT_EQ(BytesOf(wholes[0]), content);
    if (c.outcome == Outcome::Untouched)
      continue;
    ASSERT_EQ(kept.size(), 1u) << "the complete content was not found";
    EXPECT_EQ(kept[0].whole, wholes[0]);
    EXPECT_TRUE(fs::equivalent(kept[0].target, other)) << kept[0].target;
  }
  vbrt::NoteTemporariesIn("");
}

// What SQLite made beside a writer's part (its journal, a log and the log's index) goes with
// the part once the writer has ended, also when the part went before it; beside a running
// writer's part it stays until that writer has ended. What stands beside a complete content,
// and the analyst's files and folders that only look alike, stay.
TEST(ReplacementLeftovers, WhatSQLiteMadeBesideAPartGoesWithIt) {
  const std::string folder = kova::test::MakeScratchFolder("leftovers-companions");
  const std::string target = folder + "/grid.csv";
  WriteFile(target, "old");
  auto running = std::make_unique<vbrt::FileReplacement>(target);
  ASSERT_TRUE(running->IsOpen());
  const std::string runningJournal = running->TemporaryPath() + "-journal";
  WriteFile(runningJournal, "a running writer's journal");
  const char *ended[] = {".grid.csv.partAb12Cd", ".grid.csv.partAb12Cd-journal", ".grid.csv.partAb12Cd-wal",
                         ".grid.csv.partAb12Cd-shm", ".grid.csv.partCd34Ef-journal"};
  for (const char *name : ended)
    WriteFile(folder + "/" + name, "an ended writer's");
  const char *theAnalysts[] = {".b.csv.wholeXy34Zw-journal", "grid.csv.partAb12Cd-journal",
                               ".grid.csv.partAb12Cd-journal~", ".grid.csv.partAb1-journal",
                               ".grid.csv.part-journal"};
  for (const char *name : theAnalysts)
    WriteFile(folder + "/" + name, "the analyst's");
  fs::create_directory(folder + "/.grid.csv.partGh56Ij-journal");
  std::vector<std::string> stay(std::begin(theAnalysts), std::end(theAnalysts));
  stay.insert(stay.end(), {".grid.csv.partGh56Ij-journal", "grid.csv",
                           fs::path(running->TemporaryPath()).filename().string(),
                           fs::path(runningJournal).filename().string()});
  std::sort(stay.begin(), stay.end());
  struct Settling {
    const char *name;
    std::function<std::vector<vbrt::KeptLeftover>()> settle;
  };
  const Settling settlings[] = {{"the folder", [&] { return vbrt::SettleLeftovers(folder); }},
                                {"the file", [&] { return vbrt::SettleLeftoversOf(target); }}};
  for (const Settling &settling : settlings) {
    SCOPED_TRACE(settling.name);
    for (const char *name : ended)
      WriteFile(folder + "/" + name, "an ended writer's");
    EXPECT_TRUE(settling.settle().empty());
    EXPECT_EQ(kova::test::FileNamesIn(folder), stay);
  }
  ASSERT_TRUE(running->Write("new") && running->Commit()) << running->Error();
  running.reset();
  vbrt::SettleLeftoversOf(target);
  EXPECT_FALSE(fs::exists(runningJournal));
  EXPECT_EQ(BytesOf(target), "new");
}

} // namespace
