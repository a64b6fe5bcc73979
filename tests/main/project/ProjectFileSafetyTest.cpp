// The project file as other programs and crashes leave it: a journal or a write-ahead log
// beside it, a link in its place, another program's changes since it was opened, a lock
// another program holds, a file of another program at the working copy's name. Then whole
// programs side by side: two on one program folder, two on one project, and one killed again
// and again in the middle of its saves.
#include "main/core/Session.h"
#include "main/core/TemporaryFiles.h"
#include "main/core/modGlobalVariables.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/project/ProjectFileErrors.h"
#include "main/project/ProjectFileLock.h"
#include "main/project/ProjectFileRecord.h"
#include "main/project/ProjectRecovery.h"
#include "main/project/modGlobalizedRoutines.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/DatabaseFiles.h"
#include "platform/dao/Testing.h"
#include "platform/forms/AppPaths.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/ReplacementLeftovers.h"
#include "platform/vbrt/RtError.h"
#include "tests/main/project/ProjectTestSupport.h"
#include "tests/support/BrokenOffCopy.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ProjectCommandsTellingWhy.h"
#include "tests/support/ReturnInRealMessageBoxes.h"
#include "tests/support/SqliteDiesMidway.h"
#include "tests/support/TestHome.h"
#include "tests/support/TestPaths.h"

#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <thread>

using namespace projecttest;
using namespace modGlobalVariables;
namespace fs = std::filesystem;
using Table = std::vector<std::vector<std::string>>;

namespace {

const char *const kSamples = "Lead,7439-92-1,0,0,0,5,1,SO,1/5/2020\n"
                             "Zinc,,10,0,0,3,0,GW,3/1/2020\n"
                             "Arsenic,,2,8,0,1,1,SO,6/6/2020\n";

void Exec(sqlite3 *db, const std::string &sql) {
  char *error = nullptr;
  ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
}

// What the file alone holds (as a plain copy of it would), read past any journal or log;
// a file that cannot be read alone gives the one row "unreadable".
Table RowsOfTheFileAlone(const std::string &path, const std::string &sql) {
  const std::string copy = path + ".alone";
  fs::copy_file(path, copy, fs::copy_options::overwrite_existing);
  Table rows{{"unreadable"}};
  try {
    auto db = OpenFile(copy);
    rows = Rows(*db, sql);
    db->Close();
  } catch (const vbrt::RtError &) {
  }
  fs::remove(copy);
  return rows;
}

std::string Text(const std::string &path) {
  return kova::test::FileBytes(path);
}

// The file's content as a short text for comparisons ("missing" when there is none).
std::string Content(const std::string &path) {
  return fs::exists(path) ? std::to_string(Bytes(path)) : std::string("missing");
}

// While it lives, no file of this process grows past `limit` bytes: a write past it fails
// (EFBIG), as on a disk that is full.
class FileSizeLimit {
public:
  explicit FileSizeLimit(rlim_t limit) : mIgnored(::signal(SIGXFSZ, SIG_IGN)) {
    ::getrlimit(RLIMIT_FSIZE, &mBefore);
    struct rlimit small = mBefore;
    small.rlim_cur = limit;
    ::setrlimit(RLIMIT_FSIZE, &small);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &mBefore);
    ::signal(SIGXFSZ, mIgnored);
  }
  FileSizeLimit(const FileSizeLimit &) = delete;
  FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
  void (*mIgnored)(int);
  struct rlimit mBefore {};
};

class ProjectFileSafetyTest : public ProjectTest {
public:
  std::string MakeClosedProject(const std::string &name) { return MakeClosedProjectWithData(name, kSamples); }
  void Close() { CloseProject(); }
  void Open(const std::string &path) { OpenProject(path); }

  // A hard-linked project whose save (with the plot radius 7) was killed before its first write
  // into the file: the file cut to nothing under both names, the complete content beside it.
  struct CutProject {
    std::string path, other, content, cut, whole;
  };
  // The other name is in `otherFolder`, the project's own folder when none is given.
  CutProject MakeCutProject(kova::test::UserAttributes attributes, const std::string &otherFolder = {});
  using ProjectTest::dir;
  using ProjectTest::responder;
};

// --- what a crash leaves beside the project file --------------------------------------------

TEST_F(ProjectFileSafetyTest, AnUnfinishedChangeLeftInAJournalIsUndoneAtOpen) {
  const std::string path = MakeClosedProject("journal.kvd");
  const Table radius = PlotRadiusIn(path);
  // Another program changed the plot radius and wrote a large table, its pages spilling into
  // the file, and died before committing.
  kova::test::AnotherProgramDiesAfter(
      path, "PRAGMA cache_size = 1",
      "BEGIN; UPDATE [Miscellaneous] SET [Value] = '99' WHERE [TableIndexer] = 1; "
      "CREATE TABLE junk (x); INSERT INTO junk VALUES (zeroblob(2000000));");
  ASSERT_TRUE(fs::exists(path + "-journal"));
  ASSERT_NE(RowsOfTheFileAlone(path, kPlotRadiusQuery), radius) << "a plain copy would open half a change";
  Open(path);
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << responder.promptTexts().join("|").toStdString();
  EXPECT_EQ(Rows(*kova::CurrentSession().ProjectDatabase(), kPlotRadiusQuery), radius);
  EXPECT_FALSE(HasTable(*kova::CurrentSession().ProjectDatabase(), "junk"));
  EXPECT_EQ(dao::DatabaseSideFiles(path), std::vector<std::string>{});
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

TEST_F(ProjectFileSafetyTest, CommittedChangesLeftInAWriteAheadLogAreOpened) {
  const std::string path = MakeClosedProject("log.kvd");
  kova::test::AnotherProgramDiesAfter(path, "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0",
                                      "UPDATE [Miscellaneous] SET [Value] = '7.5' WHERE [TableIndexer] = 1");
  ASSERT_TRUE(fs::exists(path + "-wal"));
  ASSERT_NE(RowsOfTheFileAlone(path, kPlotRadiusQuery), (Table{{"7.5"}}))
      << "a plain copy would drop the change";
  Open(path);
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << responder.promptTexts().join("|").toStdString();
  EXPECT_DOUBLE_EQ(kova::CurrentSession().Settings().plotRadius, 7.5);
  EXPECT_EQ(dao::DatabaseSideFiles(path), std::vector<std::string>{});
  // Saved, the file holds the change and is one file again.
  ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
  EXPECT_EQ(RowsOfTheFileAlone(path, kPlotRadiusQuery), (Table{{"7.5"}}));
  EXPECT_EQ(dao::DatabaseSideFiles(path), std::vector<std::string>{});
}

TEST_F(ProjectFileSafetyTest, AFileAnotherProgramIsChangingIsNotOpened) {
  const std::string path = MakeClosedProject("busy.kvd");
  sqlite3 *other = nullptr;
  sqlite3_open(path.c_str(), &other);
  Exec(other, "BEGIN IMMEDIATE; UPDATE [Miscellaneous] SET [Value] = '3' WHERE [TableIndexer] = 1");
  const std::string before = Content(path);
  Open(path);
  EXPECT_FALSE(kova::CurrentSession().ProjectDatabase());
  EXPECT_EQ(responder.promptTexts(), QStringList{QString::fromStdString(projectfile::UnfinishedChangeMessage(
                                         path, {dao::SettleOutcome::InUse, {}}, false))});
  EXPECT_EQ(WorkingCopies(), std::vector<std::string>{});
  Exec(other, "ROLLBACK");
  sqlite3_close(other);
  EXPECT_EQ(Content(path), before);
}

TEST_F(ProjectFileSafetyTest, ASaveLeavesNoJournalBesideTheNewFile) {
  const std::string path = MakeClosedProject("stale.kvd");
  Open(path);
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
  struct Case {
    const char *name;
    std::function<void()> leave;
  };
  const Case cases[] = {
      {"a spent journal",
       [&] { std::ofstream(path + "-journal", std::ios::binary) << std::string(512, '\0'); }},
      {"a hot journal of a program that died writing the file",
       [&] {
         kova::test::AnotherProgramDiesAfter(
             path, "PRAGMA cache_size = 1",
             "BEGIN; CREATE TABLE junk (x); INSERT INTO junk VALUES (zeroblob(2000000));");
       }},
  };
  double radius = 2;
  for (const Case &c : cases) {
    c.leave();
    ASSERT_TRUE(fs::exists(path + "-journal")) << c.name;
    kova::CurrentSession().Settings().plotRadius = ++radius;
    responder.clear();
    EXPECT_TRUE(kova::test::SaveTheWorkspaceTellingWhy()) << c.name;
    EXPECT_TRUE(responder.promptTexts().isEmpty())
        << c.name << ": " << responder.promptTexts().join("|").toStdString();
    EXPECT_EQ(dao::DatabaseSideFiles(path), std::vector<std::string>{}) << c.name;
    EXPECT_EQ(RowsOfTheFileAlone(path, kPlotRadiusQuery), (Table{{std::to_string(static_cast<int>(radius))}}))
        << c.name;
  }
}

// --- what other programs do to the project file ------------------------------------------------

TEST_F(ProjectFileSafetyTest, SavingThroughALinkWritesItsTargetAndKeepsTheLink) {
  const std::string real = MakeClosedProject("real.kvd");
  fs::create_directories(dir + "/links");
  const std::string relative = dir + "/links/relative.kvd";
  const std::string chained = dir + "/chained.kvd";
  fs::create_symlink("../real.kvd", relative);
  fs::create_symlink(relative, chained);
  double radius = 4;
  for (const std::string &link : {relative, chained}) {
    Open(link);
    ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << link;
    kova::CurrentSession().Settings().plotRadius = ++radius;
    EXPECT_TRUE(kova::test::SaveTheWorkspaceTellingWhy()) << link;
    EXPECT_TRUE(fs::is_symlink(link)) << link;
    EXPECT_EQ(PlotRadiusIn(real), (Table{{std::to_string(static_cast<int>(radius))}})) << link;
    Close();
  }
  EXPECT_EQ(fs::read_symlink(relative), fs::path("../real.kvd"));
  EXPECT_EQ(fs::read_symlink(chained), fs::path(relative));
}

// The project at `path` as a save of it would write it with the plot radius 7.
std::string SavedWithPlotRadius7(const std::string &path) {
  const std::string saved = path + ".saved";
  fs::copy_file(path, saved);
  sqlite3 *db = nullptr;
  EXPECT_EQ(sqlite3_open(saved.c_str(), &db), SQLITE_OK);
  Exec(db, "UPDATE [Miscellaneous] SET [Value] = '7' WHERE [TableIndexer] = 1");
  sqlite3_close(db);
  const std::string content = Text(saved);
  fs::remove(saved);
  return content;
}

// The files an open found beside the project that hold its content (".<name>.whole...").
std::vector<std::string> WholesOf(const std::string &path) {
  const std::string start = "." + fs::path(path).filename().string() + ".whole";
  std::vector<std::string> wholes;
  for (const auto &entry : fs::directory_iterator(fs::path(path).parent_path()))
    if (entry.path().filename().string().rfind(start, 0) == 0)
      wholes.push_back(entry.path().string());
  return wholes;
}

std::size_t TimesNamed(const std::string &text, const std::string &name) {
  std::size_t times = 0;
  for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + name.size()))
    ++times;
  return times;
}

ProjectFileSafetyTest::CutProject ProjectFileSafetyTest::MakeCutProject(kova::test::UserAttributes attributes,
                                                                        const std::string &otherFolder) {
  CutProject project;
  project.path = MakeClosedProject("linked.kvd");
  project.other = (otherFolder.empty() ? dir : otherFolder) + "/other-name.kvd";
  project.content = SavedWithPlotRadius7(project.path);
  fs::create_hard_link(project.path, project.other);
  EXPECT_TRUE(kova::test::KillWhileCopiedIn(project.path, project.content, 1, attributes));
  project.cut = Text(project.path);
  EXPECT_NE(project.cut, project.content) << "the kill did not leave the file cut";
  const std::vector<std::string> wholes = WholesOf(project.path);
  EXPECT_LE(wholes.size(), 1u);
  project.whole = wholes.empty() ? std::string() : wholes.front();
  return project;
}

// A save of a hard-linked project killed while its new content was copied in leaves the file
// cut, under both names, and the complete new content beside it: the next open puts that in
// place first, and the project opens whole under both names with nothing left beside it.
TEST_F(ProjectFileSafetyTest, AProjectCutWhileItsSaveWasCopiedInIsCompletedBeforeItOpens) {
  if (!kova::test::SystemCallFaultsSupported())
    GTEST_SKIP() << "system calls cannot be faulted on this platform";
  const auto [path, other, content, cut, whole] = MakeCutProject(kova::test::UserAttributes::Kept);
  ASSERT_FALSE(whole.empty());
  Open(path);
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << responder.promptTexts().join("|").toStdString();
  EXPECT_DOUBLE_EQ(kova::CurrentSession().Settings().plotRadius, 7);
  EXPECT_EQ(PlotRadiusIn(path), (Table{{"7"}}));
  EXPECT_EQ(Text(other), Text(path)) << "the hard link was lost";
  for (const auto &entry : fs::directory_iterator(dir))
    EXPECT_EQ(entry.path().filename().string().find(".linked.kvd."), std::string::npos) << entry.path();
  Close();
}

// The same kill on a file system without user extended attributes: nothing records what the
// cut file holds, so nothing puts the complete content back unasked. The open names it once and
// asks: No leaves both files and opens nothing (and the next open asks again); Yes keeps the
// cut file beside the project under the name the question gives, puts the complete content in
// place under both names with the file's mode, and opens it.
TEST_F(ProjectFileSafetyTest, AProjectCutWithoutARecordIsPutInPlaceOnlyWhenTheAnalystSaysSo) {
  if (!kova::test::SystemCallFaultsSupported())
    GTEST_SKIP() << "system calls cannot be faulted on this platform";
  const auto [path, other, content, cut, whole] = MakeCutProject(kova::test::UserAttributes::Refused);
  ASSERT_FALSE(whole.empty());
  // The file's own mode, which its complete content (made at the save) does not have.
  ::chmod(path.c_str(), 0640);
  const std::string keptFile = dir + "/linked (before the put-back).kvd";
  for (int answer : {forms::vbNo, forms::vbYes}) {
    SCOPED_TRACE(answer == forms::vbYes ? "Yes" : "No");
    responder.clear();
    responder.queueMessage(answer);
    Open(path);
    ASSERT_GE(responder.promptTexts().size(), 1);
    const std::string question = responder.promptTexts()[0].toStdString();
    EXPECT_EQ(TimesNamed(question, whole), 1u) << question;
    EXPECT_EQ(TimesNamed(question, keptFile), 1u) << question;
    EXPECT_EQ(TimesNamed(question, "could not be put back"), 0u)
        << "said of the content offered: " << question;
    EXPECT_EQ(responder.pendingAnswers(), 0u);
    if (answer == forms::vbNo) {
      EXPECT_EQ(responder.promptTexts().size(), 1) << responder.promptTexts().join("|").toStdString();
      EXPECT_FALSE(kova::CurrentSession().ProjectDatabase());
      EXPECT_EQ(Text(path), cut);
      EXPECT_EQ(Text(other), cut);
      EXPECT_EQ(Text(whole), content);
      EXPECT_FALSE(fs::exists(keptFile));
      EXPECT_EQ(WorkingCopies(), std::vector<std::string>{});
      continue;
    }
    ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << responder.promptTexts().join("|").toStdString();
    EXPECT_EQ(responder.promptTexts().size(), 1) << responder.promptTexts().join("|").toStdString();
    EXPECT_DOUBLE_EQ(kova::CurrentSession().Settings().plotRadius, 7);
    Close();
    EXPECT_EQ(Text(path), content);
    EXPECT_TRUE(fs::equivalent(path, other)) << "the hard link was lost";
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, static_cast<fs::perms>(0640));
    EXPECT_EQ(Text(keptFile), cut);
    EXPECT_EQ(fs::status(keptFile).permissions() & fs::perms::all, static_cast<fs::perms>(0640));
    EXPECT_EQ(WholesOf(path), std::vector<std::string>{});
  }
}

// The same kill without user extended attributes, the project then opened under its other
// name, in its folder or in another folder: the save's note in the program folder leads the open
// to the complete content beside the name the save wrote, and the open asks as it does there.
// Yes puts it in place under both names and opens it.
TEST_F(ProjectFileSafetyTest, AProjectCutWithoutARecordIsOfferedUnderEachOfItsNames) {
  if (!kova::test::SystemCallFaultsSupported())
    GTEST_SKIP() << "system calls cannot be faulted on this platform";
  // Where the program notes its writers' temporaries while it runs.
  vbrt::NoteTemporariesIn(forms::AppPaths::programFolderU8() + "/.replacing");
  for (const std::string &otherFolder : {dir, dir + "/elsewhere"}) {
    SCOPED_TRACE(otherFolder);
    for (const auto &entry : fs::directory_iterator(dir))
      fs::remove_all(entry.path());
    fs::create_directories(otherFolder);
    const auto [path, other, content, cut, whole] =
        MakeCutProject(kova::test::UserAttributes::Refused, otherFolder);
    ASSERT_FALSE(whole.empty());
    responder.clear();
    responder.queueMessage(forms::vbYes);
    Open(other);
    ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << responder.promptTexts().join("|").toStdString();
    ASSERT_EQ(responder.promptTexts().size(), 1) << responder.promptTexts().join("|").toStdString();
    const std::string question = responder.promptTexts()[0].toStdString();
    EXPECT_EQ(TimesNamed(question, whole), 1u) << question;
    EXPECT_NE(question.find("Do you want to put the complete content in place"), std::string::npos)
        << question;
    EXPECT_DOUBLE_EQ(kova::CurrentSession().Settings().plotRadius, 7);
    Close();
    EXPECT_EQ(Text(other), content);
    EXPECT_TRUE(fs::equivalent(path, other)) << "the hard link was lost";
    EXPECT_EQ(Text(dir + "/linked (before the put-back).kvd"), cut);
    EXPECT_EQ(WholesOf(path), std::vector<std::string>{});
  }
  vbrt::NoteTemporariesIn("");
}

// Two saves broken off one after the other left two complete contents: the open names each
// once, puts the newer in place on Yes, and the older goes with it, as a save removes it.
TEST_F(ProjectFileSafetyTest, OfTwoKeptContentsOfTheProjectTheNewerIsPutInPlace) {
  const std::string path = MakeClosedProject("linked.kvd");
  const std::string other = dir + "/other-name.kvd";
  const std::string older = dir + "/.linked.kvd.wholeOld123", newer = dir + "/.linked.kvd.wholeNew456";
  const std::string first = Text(path);
  const std::string content = SavedWithPlotRadius7(path);
  std::ofstream(newer, std::ios::binary) << content;
  std::ofstream(older, std::ios::binary) << first;
  fs::last_write_time(older, fs::last_write_time(newer) - std::chrono::hours(1));
  fs::resize_file(path, 4096);
  fs::create_hard_link(path, other);
  responder.queueMessage(forms::vbYes);
  Open(path);
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << responder.promptTexts().join("|").toStdString();
  ASSERT_EQ(responder.promptTexts().size(), 1);
  const std::string question = responder.promptTexts()[0].toStdString();
  EXPECT_EQ(TimesNamed(question, older), 1u) << question;
  EXPECT_EQ(TimesNamed(question, "could not be put back"), 1u) << "said of the older only: " << question;
  EXPECT_NE(question.find("put the newest complete content, " + newer + ", in place"), std::string::npos)
      << question;
  EXPECT_DOUBLE_EQ(kova::CurrentSession().Settings().plotRadius, 7);
  Close();
  EXPECT_EQ(Text(path), content);
  EXPECT_EQ(Text(other), content);
  EXPECT_EQ(WholesOf(path), std::vector<std::string>{});
  EXPECT_EQ(Text(dir + "/linked (before the put-back).kvd"), first.substr(0, 4096));
}

// A put-back the disk has no room for leaves both files, says where each is, and opens nothing.
TEST_F(ProjectFileSafetyTest, APutBackThatFailsLeavesBothFilesAndSaysWhereTheyAre) {
  if (!kova::test::SystemCallFaultsSupported())
    GTEST_SKIP() << "system calls cannot be faulted on this platform";
  const auto [path, other, content, cut, whole] = MakeCutProject(kova::test::UserAttributes::Refused);
  ASSERT_FALSE(whole.empty());
  ASSERT_LT(cut.size(), 64u * 1024) << "the kill did not leave the file cut short";
  ASSERT_GT(content.size(), 64u * 1024);
  const std::string keptFile = dir + "/linked (before the put-back).kvd";
  responder.queueMessage(forms::vbYes);
  {
    const FileSizeLimit small(64 * 1024);
    Open(path);
  }
  EXPECT_FALSE(kova::CurrentSession().ProjectDatabase());
  ASSERT_EQ(responder.promptTexts().size(), 2) << responder.promptTexts().join("|").toStdString();
  const std::string told = responder.promptTexts()[1].toStdString();
  for (const std::string &part : std::vector<std::string>{
           "The complete content of " + path + " could not be put in place", "the project was not opened",
           "The complete content is still in " + whole, "What the file held before is in " + keptFile})
    EXPECT_NE(told.find(part), std::string::npos) << part << "\n" << told;
  EXPECT_EQ(Text(whole), content);
  EXPECT_EQ(Text(keptFile), cut);
  EXPECT_TRUE(fs::equivalent(path, other)) << "the hard link was lost";
  EXPECT_EQ(WorkingCopies(), std::vector<std::string>{});
  // Once there is room again, the next open puts it in place: unasked where the broken-off
  // put-back could record how far it came, and otherwise asked again, the file as it is then
  // kept under the next free name.
  responder.clear();
  responder.queueMessage(forms::vbYes);
  Open(path);
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << responder.promptTexts().join("|").toStdString();
  if (!responder.promptTexts().isEmpty())
    EXPECT_NE(responder.promptTexts()[0].toStdString().find(dir + "/linked (before the put-back 2).kvd"),
              std::string::npos);
  Close();
  EXPECT_EQ(Text(path), content);
  EXPECT_EQ(Text(other), content);
  EXPECT_EQ(Text(keptFile), cut);
}

// A hard-linked project cut by a broken-off save and then written whole by another program: the
// open offers to put the older broken-off content over that complete file. Return in the real
// message box answers No: both stay as they are and nothing is opened. Yes puts it in place and
// keeps the file as it was under a name that says why it was kept, whatever it held.
TEST_F(ProjectFileSafetyTest, APutBackOverAFileWrittenSinceIsAskedAndReturnKeepsTheFile) {
  if (!kova::test::SystemCallFaultsSupported())
    GTEST_SKIP() << "system calls cannot be faulted on this platform";
  const std::string theirs = MakeClosedProject("theirs.kvd");
  const auto [path, other, content, cut, whole] = MakeCutProject(kova::test::UserAttributes::Kept);
  ASSERT_FALSE(whole.empty());
  // The other program writes it in place: both names see it.
  fs::copy_file(theirs, path, fs::copy_options::overwrite_existing);
  const std::string written = Text(path);
  ASSERT_NE(written, content);
  const std::string keptAs = dir + "/linked (before the put-back).kvd";
  {
    kova::test::ReturnInRealMessageBoxes boxes(responder);
    Open(path);
    ASSERT_EQ(boxes.texts.size(), 1) << boxes.texts.join("|").toStdString();
    const std::string question = boxes.texts[0].toStdString();
    EXPECT_NE(question.find("the file has been written since"), std::string::npos) << question;
    EXPECT_EQ(TimesNamed(question, keptAs), 1u) << question;
    EXPECT_EQ(boxes.answers, std::vector<int>{forms::vbNo});
  }
  EXPECT_FALSE(kova::CurrentSession().ProjectDatabase());
  EXPECT_EQ(Text(path), written);
  EXPECT_EQ(Text(other), written);
  EXPECT_EQ(Text(whole), content);
  EXPECT_FALSE(fs::exists(keptAs));
  EXPECT_FALSE(fs::exists(dir + "/linked (incomplete).kvd"));
  EXPECT_EQ(WorkingCopies(), std::vector<std::string>{});
  responder.clear();
  responder.queueMessage(forms::vbYes);
  Open(path);
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << responder.promptTexts().join("|").toStdString();
  EXPECT_DOUBLE_EQ(kova::CurrentSession().Settings().plotRadius, 7);
  Close();
  EXPECT_EQ(Text(path), content);
  EXPECT_TRUE(fs::equivalent(path, other)) << "the hard link was lost";
  EXPECT_EQ(Text(keptAs), written);
  EXPECT_EQ(WholesOf(path), std::vector<std::string>{});
}

TEST_F(ProjectFileSafetyTest, AFileChangedSinceItWasOpenedIsReplacedOnlyWhenTheAnalystSaysSo) {
  const std::string original = MakeClosedProject("original.kvd");
  const std::string path = dir + "/changed.kvd";
  const std::string other = MakeClosedProject("other.kvd");
  {
    auto db = dao::DBEngine().Workspaces(0).OpenDatabase(other);
    db->Execute("UPDATE [Miscellaneous] SET [Value] = '42' WHERE [TableIndexer] = 1");
    db->Close();
  }
  struct Case {
    const char *name;
    std::function<void()> change; // what another program does to the file after the open
    bool asked;
    int answer;
  };
  const auto replaceByOther = [&] { fs::copy_file(other, path, fs::copy_options::overwrite_existing); };
  const Case cases[] = {
      {"rewritten, kept", replaceByOther, true, forms::vbNo},
      {"rewritten, replaced", replaceByOther, true, forms::vbYes},
      {"deleted, kept away", [&] { fs::remove(path); }, true, forms::vbNo},
      {"deleted, saved again", [&] { fs::remove(path); }, true, forms::vbYes},
      {"touched only",
       [&] { fs::last_write_time(path, fs::file_time_type::clock::now() + std::chrono::hours(1)); }, false,
       0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    fs::copy_file(original, path, fs::copy_options::overwrite_existing);
    Open(path);
    ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
    kova::CurrentSession().Settings().plotRadius = 5;
    c.change();
    const std::string before = Content(path);
    const projectfile::Fingerprint now = projectfile::FingerprintOf(path);
    responder.clear();
    if (c.asked)
      responder.queueMessage(c.answer);
    const bool saved = kova::test::SaveTheWorkspaceTellingWhy();
    if (c.asked)
      EXPECT_EQ(responder.promptTexts(),
                QStringList{QString::fromStdString(modGlobalizedRoutines::ChangedFileQuestion(path, now))});
    else
      EXPECT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("|").toStdString();
    const bool replace = !c.asked || c.answer == forms::vbYes;
    EXPECT_EQ(saved, replace);
    if (replace)
      EXPECT_EQ(PlotRadiusIn(path), (Table{{"5"}}));
    else
      EXPECT_EQ(Content(path), before);
    // The work stays open either way; once saved, the next save asks nothing.
    ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
    if (saved) {
      responder.clear();
      EXPECT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
      EXPECT_TRUE(responder.promptTexts().isEmpty());
    }
    Close();
  }
}

// A lock of the kind another program takes on the project file, taken here; the lock holds
// until the returned function releases it.
using Release = std::function<void()>;

Release LockedByDescriptor(const std::string &path) {
  const int fd = ::open(path.c_str(), O_RDONLY);
  EXPECT_EQ(::flock(fd, LOCK_SH), 0);
  return [fd] { ::close(fd); };
}

Release LockedByAnotherProcess(const std::string &path) {
  int ready[2];
  EXPECT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    const int fd = ::open(path.c_str(), O_RDWR);
    struct flock part {};
    part.l_type = F_RDLCK;
    part.l_whence = SEEK_SET;
    part.l_start = 1073741824; // where a database program locks the file it reads
    part.l_len = 1;
    ::fcntl(fd, F_SETLK, &part);
    (void)::write(ready[1], "x", 1);
    ::pause();
    ::_exit(0);
  }
  char x = 0;
  EXPECT_EQ(::read(ready[0], &x, 1), 1);
  ::close(ready[0]);
  ::close(ready[1]);
  return [child] {
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
  };
}

Release ChangedByADatabaseProgram(const std::string &path) {
  sqlite3 *other = nullptr;
  sqlite3_open(path.c_str(), &other);
  Exec(other, "BEGIN IMMEDIATE; UPDATE [Miscellaneous] SET [Value] = '77' WHERE [TableIndexer] = 2");
  return [other] {
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
  };
}

TEST_F(ProjectFileSafetyTest, AFileAnotherProgramHoldsIsNotSavedOver) {
  const std::string path = MakeClosedProject("held.kvd");
  const std::pair<const char *, std::function<Release(const std::string &)>> holders[] = {
      {"a lock on the whole file", LockedByDescriptor},
      {"a record lock of another process", LockedByAnotherProcess},
      {"a database program in the middle of a change", ChangedByADatabaseProgram},
  };
  Open(path);
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
  double radius = 10;
  for (const auto &[name, hold] : holders) {
    SCOPED_TRACE(name);
    kova::CurrentSession().Settings().plotRadius = ++radius;
    const std::string before = Content(path);
    const Release release = hold(path);
    responder.clear();
    EXPECT_FALSE(kova::test::SaveTheWorkspaceTellingWhy());
    EXPECT_EQ(responder.promptTexts(),
              QStringList{QString::fromStdString(projectfile::FileInUseMessage(path))});
    EXPECT_EQ(Content(path), before);
    ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << "the work stays open";
    release();
    responder.clear();
    EXPECT_TRUE(kova::test::SaveTheWorkspaceTellingWhy()) << responder.promptTexts().join("|").toStdString();
    EXPECT_EQ(PlotRadiusIn(path), (Table{{std::to_string(static_cast<int>(radius))}}));
  }
}

// --- a full disk under the working copy ---------------------------------------------------------

TEST_F(ProjectFileSafetyTest, AFullDiskUnderTheWorkingCopyIsToldWithWhatToDo) {
  const std::string path = MakeClosedProject("full.kvd");
  Open(path);
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
  const std::string folder = fs::path(kova::CurrentSession().WorkingCopyName()).parent_path().string();
  const std::vector<std::string> working = projecttest::Content(*kova::CurrentSession().ProjectDatabase());
  const std::string file = Content(path);
  kova::CurrentSession().Settings().plotRadius = 12;
  dao::testing::FailEveryWriteFrom(1, 3026);
  EXPECT_FALSE(kova::test::SaveTheWorkspaceTellingWhy());
  dao::testing::FailNthWrite(0);
  ASSERT_EQ(responder.promptTexts().size(), 1);
  const std::string told = responder.promptTexts()[0].toStdString();
  EXPECT_EQ(told, modGlobalizedRoutines::SettingsWriteFailureMessage(
                      path, kova::CurrentSession().WorkingCopyName(), 3026, "Not enough space on disk."));
  const std::vector<std::string> parts = {
      "the disk that holds KOVA's working copy of the project (in " + folder + ") is full",
      "has not been changed and your work is still open", "Free some space on that disk and try again"};
  for (const std::string &part : parts)
    EXPECT_NE(told.find(part), std::string::npos) << part;
  EXPECT_EQ(Content(path), file);
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
  EXPECT_EQ(projecttest::Content(*kova::CurrentSession().ProjectDatabase()), working);
  responder.clear();
  EXPECT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
  EXPECT_EQ(PlotRadiusIn(path), (Table{{"12"}}));
  Close();
  // Opening needs room for the working copy: a disk that has none is named as well.
  responder.clear();
  {
    const FileSizeLimit small(64 * 1024);
    Open(path);
  }
  EXPECT_FALSE(kova::CurrentSession().ProjectDatabase());
  EXPECT_EQ(responder.promptTexts(),
            QStringList{QString::fromStdString(
                "The KOVA file " + path +
                " could not be opened: the disk that holds KOVA's working copies (in " + folder +
                ") is full.  Free some space on that disk and open the file "
                "again.")});
  EXPECT_EQ(WorkingCopies(), std::vector<std::string>{});
}

// A working copy that cannot be made in the program folder (a file stands where that folder
// was) is told with that folder's name: the project is not blamed, and it has not been changed.
TEST_F(ProjectFileSafetyTest, AWorkingCopyThatCannotBeMadeNamesTheProgramFolder) {
  const std::string path = MakeClosedProject("kept.kvd");
  const std::string file = Content(path);
  const std::string blocked = dir + "/program-folder";
  std::ofstream(blocked) << "a file where the program folder was";
  kova::CurrentSession().SetWorkingCopyName(
      blocked + "/" + fs::path(kova::CurrentSession().WorkingCopyName()).filename().string());
  responder.clear();
  Open(path);
  EXPECT_FALSE(kova::CurrentSession().ProjectDatabase());
  ASSERT_EQ(responder.promptTexts().size(), 1) << responder.promptTexts().join("|").toStdString();
  const std::string told = responder.promptTexts()[0].toStdString();
  for (const std::string &part : std::vector<std::string>{
           "The KOVA file " + path + " could not be opened",
           "working copy of it cannot be made in its program folder " + blocked + " (Not a directory)",
           "The file has not been changed"})
    EXPECT_NE(told.find(part), std::string::npos) << part << "\n" << told;
  EXPECT_EQ(told.find("Error opening file"), std::string::npos) << told;
  EXPECT_EQ(Content(path), file);
  EXPECT_EQ(Text(blocked), "a file where the program folder was");
}

// --- the working copy belongs to the program that made it -----------------------------------------

TEST_F(ProjectFileSafetyTest, AFileAtTheWorkingCopysNameIsNeitherTakenNorDeleted) {
  const std::string path = MakeClosedProject("own.kvd");
  // Another program's file under the name this program's state was given.
  const std::string foreign = kova::CurrentSession().WorkingCopyName();
  std::ofstream(foreign) << "another program's work";
  Open(path);
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
  EXPECT_NE(kova::CurrentSession().WorkingCopyName(), foreign);
  EXPECT_EQ(Text(foreign), "another program's work");
  const std::string own = kova::CurrentSession().WorkingCopyName();
  Close();
  EXPECT_FALSE(fs::exists(own));
  EXPECT_EQ(Text(foreign), "another program's work");
  // Nor does a release delete a file this program did not make, whatever the state names.
  kova::CurrentSession().SetWorkingCopyName(foreign);
  ReleaseGlobalObjects();
  CreateGlobalObjects();
  EXPECT_EQ(Text(foreign), "another program's work");
  fs::remove(foreign);
}

// --- programs side by side ---------------------------------------------------------------------------------

TEST_F(ProjectFileSafetyTest, TwoProgramsOnOneProgramFolderKeepTheirOwnWorkingCopies) {
  const std::string first = MakeClosedProject("first.kvd");
  const std::string second = MakeClosedProject("second.kvd");
  for (const std::string &theirs : {second, first}) {
    SCOPED_TRACE(theirs == first ? "the same project" : "another project");
    const std::string go = dir + "/go", closed = dir + "/closed";
    fs::remove(go);
    fs::remove(closed);
    SecondProgram other({"open", theirs, "wait", go, "close", "signal", closed, "wait", go + "-end"});
    ASSERT_TRUE(other.Started());
    Open(first);
    ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
    const std::string opened = other.LineStarting("opened ");
    ASSERT_FALSE(opened.empty()) << "the second program did not open its project";
    const std::string theirCopy = opened.substr(7);
    const std::string ownCopy = kova::CurrentSession().WorkingCopyName();
    EXPECT_NE(theirCopy, ownCopy);
    EXPECT_NE(tempfiles::MarkOfName(fs::path(theirCopy).filename().string()),
              tempfiles::MarkOfName(fs::path(ownCopy).filename().string()));
    // The other program closes its project: its working copy goes, this one's stays.
    std::ofstream(go) << "";
    ASSERT_FALSE(other.LineStarting("closed").empty());
    EXPECT_FALSE(fs::exists(theirCopy));
    EXPECT_TRUE(fs::exists(ownCopy));
    kova::CurrentSession().Settings().plotRadius = 6;
    EXPECT_TRUE(kova::test::SaveTheWorkspaceTellingWhy()) << responder.promptTexts().join("|").toStdString();
    std::ofstream(go + "-end") << "";
    EXPECT_EQ(other.Wait(), 0);
    EXPECT_TRUE(fs::exists(ownCopy));
    Close();
    fs::remove(go + "-end");
  }
}

TEST_F(ProjectFileSafetyTest, TwoProgramsOnOneProjectDoNotOverwriteEachOthersSaveUnasked) {
  const std::string path = MakeClosedProject("shared.kvd");
  Open(path);
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
  SecondProgram other({"open", path, "radius", "42", "save"});
  ASSERT_TRUE(other.Started());
  EXPECT_EQ(other.Wait(), 0);
  ASSERT_EQ(other.LineStarting("saved"), "saved ");
  ASSERT_EQ(PlotRadiusIn(path), (Table{{"42"}}));
  kova::CurrentSession().Settings().plotRadius = 7;
  responder.queueMessage(forms::vbNo);
  EXPECT_FALSE(kova::test::SaveTheWorkspaceTellingWhy());
  EXPECT_EQ(PlotRadiusIn(path), (Table{{"42"}}));
  responder.queueMessage(forms::vbYes);
  EXPECT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
  EXPECT_EQ(PlotRadiusIn(path), (Table{{"7"}}));
  const QStringList asked = responder.promptTexts();
  ASSERT_EQ(asked.size(), 2);
  EXPECT_TRUE(asked[0].startsWith(
      QString::fromStdString("The KOVA file " + path + " has been changed by another program")));
  // The other way round: the second program opened before this save and saves after it.
  const std::string go = dir + "/go-second";
  SecondProgram late({"answer", "no", "open", path, "radius", "43", "wait", go, "save"});
  ASSERT_FALSE(late.LineStarting("opened").empty());
  kova::CurrentSession().Settings().plotRadius = 8;
  EXPECT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
  std::ofstream(go) << "";
  EXPECT_EQ(late.Wait(), 0);
  EXPECT_FALSE(
      late.LineStarting("asked The KOVA file " + path + " has been changed by another program").empty());
  EXPECT_EQ(late.LineStarting("not saved"), "not saved ");
  EXPECT_EQ(PlotRadiusIn(path), (Table{{"8"}}));
}

// A program killed at any moment of its saves leaves the project file whole (the file before
// the save or after it, nothing beside it), and what it leaves in the program folder is
// recovered or removed at the next start.
// Kills a program again and again in the middle of its saves of a project (one with a second
// hard link when `hardLinked`); after each kill, the next start and open find the file one of
// the saves, whole under every name, with nothing of the killed program left.
void KillSavesAndExpectAWholeFile(ProjectFileSafetyTest &test, const std::string &path, bool hardLinked) {
  const std::string otherName = test.dir + "/other-name.kvd";
  if (hardLinked)
    fs::create_hard_link(path, otherName);
  std::mt19937 random(31);
  std::set<std::string> saving; // the radii a save was started with
  saving.insert(PlotRadiusIn(path)[0][0]);
  for (int kill = 0; kill < 16; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    SecondProgram other({"open", path, "saveloop"});
    ASSERT_TRUE(other.Started());
    ASSERT_FALSE(other.LineStarting("saving 2").empty()) << "the second program did not save";
    std::this_thread::sleep_for(
        std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 150)(random)));
    const int pid = other.Pid();
    other.Kill();
    for (const std::string &line : other.Lines())
      if (line.rfind("saving ", 0) == 0)
        saving.insert(line.substr(7));
    // A file without other names is whole at once: it is replaced in one step.
    if (!hardLinked) {
      EXPECT_EQ(dao::DatabaseSideFiles(path), std::vector<std::string>{});
      EXPECT_TRUE(saving.count(PlotRadiusIn(path)[0][0]));
    }
    // The next start: the killed program's work is offered or cleared, nothing of it stays,
    // and a save cut while it was copied into a hard-linked file is completed.
    {
      projectfile::LeftoverScan scan(forms::AppPaths::programFolderU8(), {test.dir});
      for (const auto &leftover : scan.Recoverable()) {
        EXPECT_EQ(leftover.projectFile, path);
        scan.Discard(leftover);
      }
      EXPECT_TRUE(scan.KeptContents().empty());
    }
    // The file is one of the saves, whole, with nothing beside it.
    EXPECT_EQ(dao::DatabaseSideFiles(path), std::vector<std::string>{});
    const Table radius = PlotRadiusIn(path);
    ASSERT_EQ(radius.size(), 1u);
    EXPECT_TRUE(saving.count(radius[0][0])) << radius[0][0];
    if (hardLinked)
      EXPECT_EQ(Text(otherName), Text(path)) << "the hard link was lost";
    const std::string mark = std::to_string(pid);
    for (const std::string &folder : {forms::AppPaths::programFolderU8(), test.dir})
      for (const auto &entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        EXPECT_EQ(name.find("-" + mark + ".tmp"), std::string::npos) << name;
        EXPECT_EQ(name.find("-" + mark + "-"), std::string::npos) << name;
        EXPECT_EQ(name.find(".whole"), std::string::npos) << name;
        EXPECT_EQ(name.find(".part"), std::string::npos) << name;
        EXPECT_NE(name, "kova-" + mark + ".lock");
      }
    test.Open(path);
    EXPECT_TRUE(kova::CurrentSession().ProjectDatabase())
        << test.responder.promptTexts().join("|").toStdString();
    test.Close();
  }
}

TEST_F(ProjectFileSafetyTest, AProgramKilledDuringItsSavesLeavesAWholeFileAndLeftoversTheNextStartClears) {
  KillSavesAndExpectAWholeFile(*this, MakeClosedProject("killed.kvd"), false);
}

TEST_F(ProjectFileSafetyTest, AProgramKilledDuringItsSavesOfAHardLinkedFileLeavesItWholeAtTheNextStart) {
  KillSavesAndExpectAWholeFile(*this, MakeClosedProject("linked.kvd"), true);
}

} // namespace
