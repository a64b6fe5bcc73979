// At start, the work a killed program left unsaved is offered back, and everything else that
// ended programs left is removed; what running programs own is never touched.
#include "main/app/LeftoverWorkRecovery.h"
#include "tests/support/ProjectCommandsTellingWhy.h"

#include "main/analysis/modAnalysisFunctions.h"
#include "main/core/Session.h"
#include "main/core/TemporaryFiles.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/colGeospatialParameters.h"
#include "main/core/modGlobalVariables.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/project/CompactedProjectFile.h"
#include "main/project/LayerDesignTables.h"
#include "main/project/ProjectFileErrors.h"
#include "main/project/ProjectFileLock.h"
#include "main/project/ProjectFileRecord.h"
#include "main/project/ProjectRecovery.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/analysis/PriorSteps.h"
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "platform/dao/DBEngine.h"
#include "platform/forms/AppPaths.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/ReplacementLeftovers.h"
#include "tests/main/plot/PictureDispatcherFake.h"
#include "tests/main/project/ProjectTestSupport.h"
#include "tests/main/ui/PriorWindowsFake.h"
#include "tests/support/BrokenOffCopy.h"
#include "tests/support/DatabaseProbe.h"
#include "tests/support/EndedMark.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ReplacedFile.h"
#include "tests/support/SystemCallFaults.h"
#include "tests/support/TestHome.h"
#include "tests/support/TestPaths.h"

#include <QDateTime>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <sqlite3.h>

using namespace projecttest;
namespace fs = std::filesystem;
using Table = std::vector<std::vector<std::string>>;

namespace {

const char *const kSamples = "Lead,7439-92-1,0,0,0,5,1,SO,1/5/2020\n"
                             "Zinc,,10,0,0,3,0,GW,3/1/2020\n";
using kova::test::EndedMark;

std::string Text(const std::string &path) {
  return kova::test::FileBytes(path);
}

std::vector<std::string> FilesIn(const std::string &folder) {
  std::vector<std::string> names;
  for (const auto &entry : fs::directory_iterator(folder))
    if (!entry.is_directory())
      names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A child process writes into `copy` with a cache so small that its pages go to the file
// before the commit, and dies before it commits (as a kill would end it).
void KillInTheMiddleOfAWrite(const std::string &copy) {
  const pid_t child = ::fork();
  if (child == 0) {
    sqlite3 *db = nullptr;
    sqlite3_open(copy.c_str(), &db);
    sqlite3_exec(db, "PRAGMA cache_size=2; BEGIN; CREATE TABLE [Half Written](a)", nullptr, nullptr, nullptr);
    for (int i = 0; i < 200; ++i)
      sqlite3_exec(db, "INSERT INTO [Half Written] VALUES (randomblob(2000))", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "UPDATE [Miscellaneous] SET [Value] = '77' WHERE [TableIndexer] = 1", nullptr, nullptr,
                 nullptr);
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
}

// The working copy of the open project as a kill of this program would leave it: under the
// mark of a program that has ended, with its record (and the note of a save under way); this
// program lets go of its own.
std::string LeaveAsAKillWould() {
  static int left = 0;
  const std::string own = kova::CurrentSession().WorkingCopyName();
  const std::string copy =
      forms::AppPaths::programFolderU8() + "/kvd" + std::to_string(900 + ++left) + "-" + EndedMark() + ".tmp";
  fs::copy_file(own, copy);
  fs::last_write_time(copy, fs::last_write_time(own));
  fs::copy_file(own + ".project", copy + ".project");
  if (fs::exists(own + ".asopened"))
    fs::copy_file(own + ".asopened", copy + ".asopened");
  modMiscellaneousCode::ResetSession();
  return copy;
}

#if defined(__x86_64__) && defined(__linux__)
// The text at `address` in the memory of the traced process `child`.
std::string TextIn(pid_t child, unsigned long long address) {
  std::ifstream memory("/proc/" + std::to_string(child) + "/mem", std::ios::binary);
  memory.seekg(static_cast<std::streamoff>(address));
  std::string text;
  for (char c = 0; text.size() < 4096 && memory.get(c) && c != '\0';)
    text += c;
  return text;
}

// The name a rename gives its file, empty for any other call.
std::string RenamedTo(pid_t child, const __ptrace_syscall_info &call) {
  if (call.entry.nr == SYS_rename)
    return TextIn(child, call.entry.args[1]);
  if (call.entry.nr == SYS_renameat || call.entry.nr == SYS_renameat2)
    return TextIn(child, call.entry.args[3]);
  return {};
}
#endif

// Where a program is stopped for good in the middle of the save that puts a file in place.
enum class KilledAt { TheRenameOntoTheFile, JustAfterThatRename };

// The command line of the program's second copy with `steps`, its output going to `output`,
// made before a fork: the child of a process with threads only opens the output and executes
// the program (it takes no lock another thread may have held at the fork).
class SecondProgramCommand {
public:
  SecondProgramCommand(const std::vector<std::string> &steps, std::string output)
      : mProgram(kova::test::BinaryDir() + "/bin/kova_second_program"), mOutput(std::move(output)) {
    mArguments.push_back(mProgram);
    mArguments.insert(mArguments.end(), steps.begin(), steps.end());
    for (std::string &argument : mArguments)
      mArgv.push_back(argument.data());
    mArgv.push_back(nullptr);
  }
  int Run() const {
    const int out = ::open(mOutput.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ::dup2(out, STDOUT_FILENO);
    ::execv(mProgram.c_str(), mArgv.data());
    return 127;
  }

private:
  std::string mProgram, mOutput;
  std::vector<std::string> mArguments;
  std::vector<char *> mArgv;
};

#if defined(__x86_64__) && defined(__linux__)
// Whether to kill the traced program at the entry of this system call.
using KillHere = std::function<bool(pid_t child, const __ptrace_syscall_info &call)>;

// The program's second copy run with `steps` and killed at the first system call `killHere`
// picks; false when none came.
bool RunSecondProgramKilledWhere(const std::vector<std::string> &steps, const KillHere &killHere) {
  const SecondProgramCommand command(steps, "/dev/null");
  const kova::test::FaultedRun run = kova::test::TraceSystemCalls(
      [&](pid_t child, const __ptrace_syscall_info &call) {
        kova::test::SystemCallVerdict verdict;
        verdict.kill = killHere(child, call);
        return verdict;
      },
      [&] { return command.Run(); });
  return run.faulted;
}
#endif

// The program's second copy run with `steps` and killed at the rename that puts `file` in
// place, or just after it; false when it got there no time (or calls cannot be traced).
bool RunSecondProgramKilledAt(const std::vector<std::string> &steps, const std::string &file, KilledAt at) {
#if defined(__x86_64__) && defined(__linux__)
  bool renamed = false;
  return RunSecondProgramKilledWhere(steps, [&](pid_t child, const __ptrace_syscall_info &call) {
    if (renamed)
      return true;
    const std::string to = RenamedTo(child, call);
    if (!to.empty() && fs::weakly_canonical(to) == fs::weakly_canonical(file)) {
      renamed = true;
      return at == KilledAt::TheRenameOntoTheFile;
    }
    return false;
  });
#else
  (void)steps;
  (void)file;
  (void)at;
  return false;
#endif
}

// The steps of making a project and saving it that a kill is placed by, each told by the
// system call that makes it.
enum class SaveStep {
  OntoTheFile,            // a rename puts a content in place of the project file
  OntoTheRecord,          // a rename puts a working copy's record in place
  OntoTheWorkingCopy,     // a rename puts a content in place of a working copy
  CopyBesideTheFile,      // the copy to be put in place is begun beside the project file
  JournalOfTheWorkingCopy // a write of the working copy begins its journal
};

// Where a program is killed: after `steps` came in this order, at the last one or at the
// system call after it.
struct KillPoint {
  const char *what;
  std::vector<SaveStep> steps;
  bool after;
};

#if defined(__x86_64__) && defined(__linux__)
bool StartsWith(const std::string &text, const std::string &start) {
  return text.rfind(start, 0) == 0;
}

bool EndsWith(const std::string &text, const std::string &end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The file a call makes (an open that may create it), empty for any other call.
std::string CreatedBy(pid_t child, const __ptrace_syscall_info &call) {
  if (call.entry.nr == SYS_openat && (call.entry.args[2] & O_CREAT) != 0)
    return TextIn(child, call.entry.args[1]);
  if (call.entry.nr == SYS_open && (call.entry.args[1] & O_CREAT) != 0)
    return TextIn(child, call.entry.args[0]);
  return {};
}

bool IsStep(SaveStep step, pid_t child, const __ptrace_syscall_info &call, const std::string &file) {
  const std::string folder = forms::AppPaths::programFolderU8();
  const fs::path renamed = RenamedTo(child, call);
  const fs::path created = CreatedBy(child, call);
  const std::string renamedName = renamed.filename().string();
  const std::string createdName = created.filename().string();
  switch (step) {
  case SaveStep::OntoTheFile:
    return !renamed.empty() && fs::weakly_canonical(renamed) == fs::weakly_canonical(file);
  case SaveStep::OntoTheRecord:
    return renamed.parent_path() == folder && StartsWith(renamedName, "kvd") &&
           EndsWith(renamedName, ".tmp.project");
  case SaveStep::OntoTheWorkingCopy:
    return renamed.parent_path() == folder && StartsWith(renamedName, "kvd") && EndsWith(renamedName, ".tmp");
  case SaveStep::CopyBesideTheFile:
    return !created.empty() &&
           fs::weakly_canonical(created.parent_path()) ==
               fs::weakly_canonical(fs::path(file).parent_path()) &&
           StartsWith(createdName, "." + fs::path(file).filename().string() + ".part");
  case SaveStep::JournalOfTheWorkingCopy:
    return created.parent_path() == folder && StartsWith(createdName, "kvd") &&
           EndsWith(createdName, ".tmp-journal");
  }
  return false;
}
#endif

// The program's second copy run with `steps` and killed at `point` of the saves of `file`;
// false when it was not reached.
bool RunSecondProgramKilledAt(const std::vector<std::string> &steps, const std::string &file,
                              const KillPoint &point) {
#if defined(__x86_64__) && defined(__linux__)
  size_t reached = 0;
  return RunSecondProgramKilledWhere(steps, [&](pid_t child, const __ptrace_syscall_info &call) {
    if (reached == point.steps.size())
      return true; // the call after the last step
    if (!IsStep(point.steps[reached], child, call, file))
      return false;
    return ++reached == point.steps.size() && !point.after;
  });
#else
  (void)steps;
  (void)file;
  (void)point;
  return false;
#endif
}

class LeftoverWorkRecoveryTest : public ProjectTest {
protected:
  // The program folder is every test's of this run: working copies that earlier tests' child
  // processes left under this process's mark (no project is open between tests) are not this
  // test's to count.
  void SetUp() override {
    ProjectTest::SetUp();
    for (const std::string &name : WorkingCopies())
      tempfiles::RemoveWithCompanions(forms::AppPaths::programFolderU8() + "/" + name);
  }
  std::string MakeClosedProject(const std::string &name) { return MakeClosedProjectWithData(name, kSamples); }
  // A working copy of `project` as an ended program with `mark` left it, with its record;
  // `radius` changes it after the record was written (0: unchanged since).
  std::string Leftover(const std::string &project, const std::string &mark, int radius) {
    static int made = 0;
    const std::string copy =
        forms::AppPaths::programFolderU8() + "/kvd" + std::to_string(++made) + "-" + mark + ".tmp";
    fs::copy_file(project, copy);
    projectfile::RememberProjectFile(copy, project, projectfile::FingerprintOf(project));
    if (radius != 0) {
      auto db = dao::DBEngine().Workspaces(0).OpenDatabase(copy);
      db->Execute("UPDATE [Miscellaneous] SET [Value] = '" + std::to_string(radius) +
                  "' WHERE [TableIndexer] = 1");
      db->Close();
    }
    return copy;
  }
  std::string Question(const std::string &project) {
    return "KOVA ended without saving the project " + project + ".";
  }
  // Two starts after a kill of the work on `path`, the second after a kill of the recovered work:
  // each offers the work, Yes takes it, and `recovered` checks what it holds.
  void RecoverAfterTwoKills(const std::string &path, const std::function<void()> &recovered) {
    for (int crash = 1; crash <= 2; ++crash) {
      SCOPED_TRACE("start " + std::to_string(crash));
      responder.clear();
      responder.queueMessage(forms::vbYes);
      ASSERT_TRUE(app::OfferToRecoverLeftoverWork()) << "nothing was offered";
      ASSERT_EQ(responder.promptTexts().size(), 1);
      EXPECT_TRUE(responder.promptTexts()[0].startsWith(QString::fromStdString(Question(path))));
      recovered();
      if (crash == 1)
        LeaveAsAKillWould();
    }
  }
  // A project whose ended program's work (plot radius 5) was kept with Cancel, and that was
  // then opened and saved with newer work (6) an hour after that work's last change.
  struct NewerSave {
    std::string path;
    projectfile::Fingerprint opened; // the file the kept work was begun on
    projectfile::Fingerprint saved;  // the file the newer save left
    std::string savedAt;             // its time, as the questions give it
  };
  NewerSave WorkKeptBeforeANewerSave(const std::string &name) {
    NewerSave project;
    project.path = MakeClosedProject(name);
    project.opened = projectfile::FingerprintOf(project.path);
    const std::string copy = Leftover(project.path, EndedMark(), 5);
    fs::last_write_time(copy, fs::last_write_time(copy) - std::chrono::hours(1));
    responder.queueMessage(forms::vbCancel);
    EXPECT_FALSE(app::OfferToRecoverLeftoverWork());
    EXPECT_TRUE(fs::exists(copy));
    OpenProject(project.path);
    EXPECT_TRUE(kova::CurrentSession().ProjectDatabase());
    kova::CurrentSession().Settings().plotRadius = 6;
    EXPECT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
    CloseProject();
    EXPECT_EQ(PlotRadiusIn(project.path), (Table{{"6"}}));
    project.saved = projectfile::FingerprintOf(project.path);
    project.savedAt = projectfile::TimeText(project.saved.modified);
    return project;
  }
};

TEST_F(LeftoverWorkRecoveryTest, TheWorkOfAKilledProgramIsRecoveredAndSaved) {
  const std::string path = MakeClosedProject("killed.kvd");
  const Table before = PlotRadiusIn(path);
  SecondProgram other({"open", path, "radius", "9", "update", "wait", dir + "/never"});
  ASSERT_FALSE(other.LineStarting("updated").empty());
  const std::string mark = std::to_string(other.Pid());
  other.Kill();
  responder.queueMessage(forms::vbYes);
  ASSERT_TRUE(app::OfferToRecoverLeftoverWork());
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_TRUE(responder.promptTexts()[0].startsWith(QString::fromStdString(Question(path))));
  EXPECT_EQ(responder.prompts()[0].buttons & 0xf, forms::vbYesNoCancel);
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
  EXPECT_EQ(kova::CurrentSession().ProjectFileName(), path);
  EXPECT_DOUBLE_EQ(kova::CurrentSession().Settings().plotRadius, 9);
  EXPECT_EQ(PlotRadiusIn(path), before) << "the project file changes only when the analyst saves";
  for (const std::string &name : FilesIn(forms::AppPaths::programFolderU8()))
    EXPECT_EQ(name.find("-" + mark), std::string::npos) << name;
  // The project file is the one the killed program opened: the save asks nothing.
  responder.clear();
  EXPECT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
  EXPECT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("|").toStdString();
  EXPECT_EQ(PlotRadiusIn(path), (Table{{"9"}}));
}

TEST_F(LeftoverWorkRecoveryTest, NoDeletesTheWorkAndCancelKeepsItForTheNextStart) {
  const std::string first = MakeClosedProject("first.kvd");
  const std::string second = MakeClosedProject("second.kvd");
  const std::string older = Leftover(first, EndedMark(), 5);
  const std::string newer = Leftover(second, EndedMark(), 6);
  fs::last_write_time(older, fs::last_write_time(newer) - std::chrono::hours(1));
  // Newest first: the second project's work is kept, the first project's deleted.
  responder.queueMessage(forms::vbCancel);
  responder.queueMessage(forms::vbNo);
  EXPECT_FALSE(app::OfferToRecoverLeftoverWork());
  ASSERT_EQ(responder.promptTexts().size(), 2);
  EXPECT_TRUE(responder.promptTexts()[0].startsWith(QString::fromStdString(Question(second))));
  EXPECT_TRUE(responder.promptTexts()[1].startsWith(QString::fromStdString(Question(first))));
  EXPECT_FALSE(kova::CurrentSession().ProjectDatabase());
  EXPECT_TRUE(fs::exists(newer));
  EXPECT_TRUE(fs::exists(newer + ".project"));
  EXPECT_FALSE(fs::exists(older));
  EXPECT_FALSE(fs::exists(older + ".project"));
  // The next start asks about the kept work alone.
  responder.clear();
  responder.queueMessage(forms::vbYes);
  EXPECT_TRUE(app::OfferToRecoverLeftoverWork());
  EXPECT_EQ(responder.promptTexts().size(), 1);
  EXPECT_DOUBLE_EQ(kova::CurrentSession().Settings().plotRadius, 6);
  EXPECT_FALSE(fs::exists(newer));
}

TEST_F(LeftoverWorkRecoveryTest, LeftoversWithoutWorkAreRemovedWithoutAQuestionAndOthersFilesStay) {
  const std::string path = MakeClosedProject("site.kvd");
  const std::string folder = forms::AppPaths::programFolderU8();
  const std::string ended = EndedMark();
  // An ended program's files: a working copy unchanged since its last save, one without its
  // record, a journal of a working copy that is gone, a new project half made, the copies of
  // a save broken off beside the project and in the program folder, and its mark file.
  const std::string unchanged = Leftover(path, ended, 0);
  std::ofstream(folder + "/kvd77-" + ended + ".tmp") << "no record";
  std::ofstream(folder + "/kvd78-" + ended + ".tmp-journal") << "journal";
  std::ofstream(folder + "/kvd79-" + ended + "-2.tmp") << "half made";
  std::ofstream(dir + "/.site.kvd.saving-kvd80-" + ended + ".tmp") << "half saved";
  std::ofstream(dir + "/.site.kvd.creating-kvd81-" + ended + ".tmp") << "half created";
  std::ofstream(folder + "/.kvd82-" + ended + ".tmp.saving-kvd83-" + ended + ".tmp") << "half copied";
  std::ofstream(folder + "/kova-" + ended + ".lock") << "";
  // A running program's files (its mark file is locked), and files that are no one's leftovers.
  const std::string running = "424242_9";
  const int lock = ::open((folder + "/kova-" + running + ".lock").c_str(), O_RDWR | O_CREAT, 0600);
  ASSERT_EQ(::flock(lock, LOCK_EX), 0);
  const std::string theirs = Leftover(path, running, 7);
  std::ofstream(dir + "/.site.kvd.saving-kvd84-" + running + ".tmp") << "being saved";
  std::ofstream(folder + "/kvd12345.tmp") << "older program";
  std::ofstream(folder + "/notes.txt") << "the analyst's";
  const std::string outside = dir + "/outside.txt";
  std::ofstream(outside) << "outside";
  fs::create_symlink(outside, folder + "/kvd85-" + ended + ".tmp");
  modMiscellaneousCode::ResetSession();
  responder.clear();
  EXPECT_FALSE(app::OfferToRecoverLeftoverWork());
  EXPECT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("|").toStdString();
  for (const std::string &gone :
       {unchanged, unchanged + ".project", folder + "/kvd77-" + ended + ".tmp",
        folder + "/kvd78-" + ended + ".tmp-journal", folder + "/kvd79-" + ended + "-2.tmp",
        dir + "/.site.kvd.saving-kvd80-" + ended + ".tmp",
        dir + "/.site.kvd.creating-kvd81-" + ended + ".tmp",
        folder + "/.kvd82-" + ended + ".tmp.saving-kvd83-" + ended + ".tmp",
        folder + "/kova-" + ended + ".lock"})
    EXPECT_FALSE(fs::exists(fs::symlink_status(gone))) << gone;
  for (const std::string &kept :
       {theirs, theirs + ".project", dir + "/.site.kvd.saving-kvd84-" + running + ".tmp",
        folder + "/kvd12345.tmp", folder + "/notes.txt", outside, folder + "/kova-" + running + ".lock"})
    EXPECT_TRUE(fs::exists(kept)) << kept;
  EXPECT_TRUE(fs::is_symlink(folder + "/kvd85-" + ended + ".tmp")) << "a link is no leftover of ours";
  ::close(lock);
  for (const std::string &file : {theirs, folder + "/kova-" + running + ".lock", folder + "/kvd12345.tmp",
                                  folder + "/notes.txt", folder + "/kvd85-" + ended + ".tmp"})
    tempfiles::RemoveWithCompanions(file);
}

// A working copy is told unchanged since its record by its own content also when its project
// file has been saved since (the record then names content the file no longer holds): the
// unchanged copy is removed without a question, and a changed one is offered.
TEST_F(LeftoverWorkRecoveryTest, ACopyLeftUnchangedWhileItsFileWasSavedSinceIsRemoved) {
  const std::string path = MakeClosedProject("saved-since.kvd");
  const std::string unchanged = Leftover(path, EndedMark(), 0);
  const std::string changed = Leftover(path, EndedMark(), 6);
  {
    auto db = dao::DBEngine().Workspaces(0).OpenDatabase(path);
    db->Execute("UPDATE [Miscellaneous] SET [Value] = '4' WHERE [TableIndexer] = 1");
    db->Close();
  }
  modMiscellaneousCode::ResetSession();
  responder.clear();
  responder.queueMessage(forms::vbCancel);
  EXPECT_FALSE(app::OfferToRecoverLeftoverWork());
  ASSERT_EQ(responder.promptTexts().size(), 1) << responder.promptTexts().join("|").toStdString();
  EXPECT_TRUE(responder.promptTexts()[0].startsWith(QString::fromStdString(Question(path))));
  EXPECT_FALSE(fs::exists(unchanged));
  EXPECT_FALSE(fs::exists(unchanged + ".project"));
  EXPECT_TRUE(fs::exists(changed));
  tempfiles::RemoveWithCompanions(changed);
}

// What killed replacements of files left at the next start, in the program's folders and
// wherever the writers' notes lead: the complete new content of a file that was being copied
// in goes back into it without a question; one whose file is gone is kept, and the analyst is
// told which file it belongs to and where it is.
TEST_F(LeftoverWorkRecoveryTest, CompleteContentsOfBrokenOffSavesArePutBackOrNamed) {
  if (!kova::test::SystemCallFaultsSupported())
    GTEST_SKIP() << "system calls cannot be faulted on this platform";
  const std::string folder = forms::AppPaths::programFolderU8();
  // Files with a second hard link, their saves killed while the new content was copied in; one
  // beside a file in a folder the start does not look into, found by the writer's note.
  const std::string far = kova::test::MakeScratchFolder("far");
  vbrt::NoteTemporariesIn(folder + "/.replacing");
  for (const std::string &file : {folder + "/grid.csv", far + "/far.csv"}) {
    std::ofstream(file) << "the old content";
    fs::create_hard_link(file, file + ".other");
    const std::string content = "the whole new " + fs::path(file).stem().string();
    ASSERT_TRUE(kova::test::KillWhileCopiedIn(file, content)) << file;
    ASSERT_NE(kova::test::BytesOf(file), content) << "the kill did not leave " << file << " cut";
  }
  vbrt::NoteTemporariesIn("");
  std::ofstream(folder + "/.grid.csv.partXy34Zw") << "a part";
  const std::string kept = folder + "/.gone.csv.wholeQq11Rr";
  std::ofstream(kept) << "the whole new gone";
  modMiscellaneousCode::ResetSession();
  responder.clear();
  EXPECT_FALSE(app::OfferToRecoverLeftoverWork());
  const std::string grid = kova::test::BytesOf(folder + "/grid.csv");
  const std::vector<std::string> beside = kova::test::FileNamesIn(folder);
  const bool keptThere = fs::exists(kept);
  // The program folder is every test's: nothing of this one stays in it.
  for (const std::string &file : {kept, folder + "/grid.csv", folder + "/grid.csv.other"})
    fs::remove(file);
  EXPECT_EQ(grid, "the whole new grid");
  for (const std::string &name : beside)
    EXPECT_EQ(name.find(".grid.csv."), std::string::npos) << name;
  EXPECT_TRUE(keptThere);
  EXPECT_EQ(kova::test::BytesOf(far + "/far.csv"), "the whole new far");
  EXPECT_EQ(kova::test::FileNamesIn(far), (std::vector<std::string>{"far.csv", "far.csv.other"}));
  EXPECT_TRUE(kova::test::FileNamesIn(folder + "/.replacing").empty()) << "a note of a settled file stays";
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_TRUE(responder.promptTexts()[0].contains(QString::fromStdString(folder + "/gone.csv")));
  EXPECT_TRUE(responder.promptTexts()[0].contains(QString::fromStdString(kept)));
}

// A hard-linked project cut by a broken-off save on a file system without user extended
// attributes, its work left in a working copy: the start names the kept content once, before
// it offers the work, and the open of that work offers to put it in place, so the project is
// not left cut while it is open.
TEST_F(LeftoverWorkRecoveryTest, AKeptContentBesideRecoveredWorkIsNamedOnceAndOfferedBack) {
  if (!kova::test::SystemCallFaultsSupported())
    GTEST_SKIP() << "system calls cannot be faulted on this platform";
  const std::string path = MakeClosedProject("linked.kvd");
  const std::string other = dir + "/other-name.kvd";
  fs::create_hard_link(path, other);
  const std::string copy = Leftover(path, EndedMark(), 8);
  const std::string whole = kova::test::BytesOf(copy);
  ASSERT_TRUE(kova::test::KillWhileCopiedIn(path, whole, 1, kova::test::UserAttributes::Refused));
  responder.queueMessage(forms::vbOK);
  responder.queueMessage(forms::vbYes);
  responder.queueMessage(forms::vbYes);
  ASSERT_TRUE(app::OfferToRecoverLeftoverWork()) << responder.promptTexts().join("|").toStdString();
  const QStringList texts = responder.promptTexts();
  ASSERT_EQ(texts.size(), 3) << texts.join("|").toStdString();
  EXPECT_TRUE(texts[0].contains(QStringLiteral(".linked.kvd.whole"))) << texts[0].toStdString();
  EXPECT_TRUE(texts[1].startsWith(QString::fromStdString(Question(path)))) << texts[1].toStdString();
  EXPECT_TRUE(texts[2].contains(QStringLiteral("Do you want to put the complete content")))
      << texts[2].toStdString();
  EXPECT_DOUBLE_EQ(kova::CurrentSession().Settings().plotRadius, 8);
  EXPECT_EQ(Text(path), whole);
  EXPECT_EQ(Text(other), whole);
  for (const std::string &name : FilesIn(dir))
    EXPECT_NE(name.rfind(".linked.kvd.whole", 0), 0u) << name;
}

// A kept content the start named is not named again in the same run when a project of its
// folder is opened.
TEST_F(LeftoverWorkRecoveryTest, AKeptContentTheStartNamedIsNotNamedAgainByAnOpenBesideIt) {
  const std::string path = MakeClosedProject("first-of-folder.kvd");
  const std::string other = MakeClosedProject("second-of-folder.kvd");
  Leftover(path, EndedMark(), 3);
  const std::string kept = dir + "/.gone.csv.wholeNn22Mm";
  std::ofstream(kept) << "the whole new gone";
  responder.clear();
  responder.queueMessage(forms::vbOK);
  responder.queueMessage(forms::vbNo);
  EXPECT_FALSE(app::OfferToRecoverLeftoverWork());
  ASSERT_EQ(responder.promptTexts().size(), 2) << responder.promptTexts().join("|").toStdString();
  EXPECT_TRUE(responder.promptTexts()[0].contains(QString::fromStdString(kept)));
  responder.clear();
  OpenProject(other);
  EXPECT_TRUE(kova::CurrentSession().ProjectDatabase());
  EXPECT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("|").toStdString();
  CloseProject();
  fs::remove(kept);
}

// A program ended in the middle of a save, its work written into the working copy and the
// compacted copy made, as a save makes them: once the save had put the file in place, the
// working copy (as the save took it, or holding the file's content) holds nothing more, and
// the start asks nothing; before that, the work is offered as ever.
TEST_F(LeftoverWorkRecoveryTest, AWorkingCopyOfASaveThatReachedItsFileIsNotOffered) {
  enum class EndedAt { BeforeTheFileWasReplaced, AfterTheFileWasReplaced, AfterTheCopyTookTheFile };
  for (const EndedAt ended : {EndedAt::BeforeTheFileWasReplaced, EndedAt::AfterTheFileWasReplaced,
                              EndedAt::AfterTheCopyTookTheFile}) {
    SCOPED_TRACE(static_cast<int>(ended));
    const std::string path = MakeClosedProject("saved" + std::to_string(static_cast<int>(ended)) + ".kvd");
    const Table before = PlotRadiusIn(path);
    const std::string copy = Leftover(path, EndedMark(), 8);
    if (ended == EndedAt::BeforeTheFileWasReplaced) {
      projectfile::NoteSaveUnderWay(copy, path, std::string(64, 'a'));
    } else {
      projectfile::ReplaceByCompactedCopy(
          copy, path, [&](const std::string &saving) { projectfile::NoteSaveUnderWay(copy, path, saving); });
      ASSERT_EQ(PlotRadiusIn(path), (Table{{"8"}}));
    }
    if (ended == EndedAt::AfterTheCopyTookTheFile)
      fs::copy_file(path, copy, fs::copy_options::overwrite_existing);
    modMiscellaneousCode::ResetSession();
    responder.clear();
    responder.queueMessage(forms::vbNo);
    EXPECT_FALSE(app::OfferToRecoverLeftoverWork());
    if (ended == EndedAt::BeforeTheFileWasReplaced) {
      ASSERT_EQ(responder.promptTexts().size(), 1);
      EXPECT_TRUE(responder.promptTexts()[0].startsWith(QString::fromStdString(Question(path))));
      EXPECT_EQ(PlotRadiusIn(path), before);
    } else {
      EXPECT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("|").toStdString();
      EXPECT_EQ(PlotRadiusIn(path), (Table{{"8"}}));
    }
    EXPECT_FALSE(fs::exists(copy));
  }
}

// A working copy that holds more than the broken-off save put in place is offered; once it is
// recovered, its save knows the file as that save left it and asks nothing.
TEST_F(LeftoverWorkRecoveryTest, RecoveredWorkOfABrokenOffSaveIsSavedWithoutAQuestion) {
  const std::string path = MakeClosedProject("saved.kvd");
  const std::string copy = Leftover(path, EndedMark(), 8);
  projectfile::ReplaceByCompactedCopy(
      copy, path, [&](const std::string &saving) { projectfile::NoteSaveUnderWay(copy, path, saving); });
  {
    auto db = dao::DBEngine().Workspaces(0).OpenDatabase(copy);
    db->Execute("UPDATE [Miscellaneous] SET [Value] = '9' WHERE [TableIndexer] = 1");
    db->Close();
  }
  modMiscellaneousCode::ResetSession();
  responder.clear();
  responder.queueMessage(forms::vbYes);
  ASSERT_TRUE(app::OfferToRecoverLeftoverWork()) << responder.promptTexts().join("|").toStdString();
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_DOUBLE_EQ(kova::CurrentSession().Settings().plotRadius, 9);
  responder.clear();
  EXPECT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
  EXPECT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("|").toStdString();
  EXPECT_EQ(PlotRadiusIn(path), (Table{{"9"}}));
}

TEST_F(LeftoverWorkRecoveryTest, WorkThatCannotBeOpenedStaysForAnotherStart) {
  const std::string path = MakeClosedProject("damaged.kvd");
  const std::string copy = Leftover(path, EndedMark(), 8);
  fs::resize_file(copy, fs::file_size(copy) / 2);
  responder.queueMessage(forms::vbYes);
  EXPECT_FALSE(app::OfferToRecoverLeftoverWork());
  ASSERT_EQ(responder.promptTexts().size(), 2) << responder.promptTexts().join("|").toStdString();
  EXPECT_TRUE(responder.promptTexts()[1].contains(QString::fromStdString(path)));
  EXPECT_FALSE(kova::CurrentSession().ProjectDatabase());
  EXPECT_TRUE(fs::exists(copy));
  EXPECT_EQ(WorkingCopies().size(), 1u) << "only the leftover itself";
  tempfiles::RemoveWithCompanions(copy);
}

// Each write of a recovery failing in turn: the project opens whole (and the leftover goes)
// or the open is refused, the leftover stays and the project file is untouched.
TEST_F(LeftoverWorkRecoveryTest, EveryFailedWriteOfARecoveryOpensWholeOrKeepsTheLeftover) {
  const std::string path = MakeClosedProject("faults.kvd");
  const size_t file = Bytes(path);
  for (const kova::test::FaultMode mode :
       {kova::test::FaultMode::OneShot, kova::test::FaultMode::Persistent}) {
    kova::test::ProbeEveryWrite(mode, 200, [&](kova::test::FaultProbe &probe) {
      const std::string copy = Leftover(path, EndedMark(), 4);
      responder.clear();
      responder.queueMessage(forms::vbYes);
      probe.Arm();
      const bool opened = app::OfferToRecoverLeftoverWork();
      probe.Disarm();
      EXPECT_EQ(opened, static_cast<bool>(kova::CurrentSession().ProjectDatabase())) << probe.What();
      if (opened) {
        EXPECT_DOUBLE_EQ(kova::CurrentSession().Settings().plotRadius, 4) << probe.What();
        EXPECT_FALSE(fs::exists(copy)) << probe.What();
      } else {
        EXPECT_TRUE(fs::exists(copy)) << probe.What();
        tempfiles::RemoveWithCompanions(copy);
      }
      EXPECT_EQ(Bytes(path), file) << probe.What();
      modMiscellaneousCode::ResetSession();
      EXPECT_EQ(WorkingCopies(), std::vector<std::string>{}) << probe.What();
    });
  }
}

// A program killed in the middle of a write, before it committed: the pages written so far
// are in the working copy and their old content in the journal beside it. The write never
// happened, so a copy without other changes is not offered; one with changes committed
// before is offered, and recovered without the broken-off write.
TEST_F(LeftoverWorkRecoveryTest, AWriteKilledBeforeItsCommitIsNoChange) {
  struct Case {
    const char *what;
    int committedRadius; // 0: nothing committed since the record
  };
  for (const Case &c : {Case{"nothing committed", 0}, Case{"a radius committed before", 6}}) {
    SCOPED_TRACE(c.what);
    const std::string path =
        MakeClosedProject(std::string("killed-") + std::to_string(c.committedRadius) + ".kvd");
    const std::string copy = Leftover(path, EndedMark(), c.committedRadius);
    KillInTheMiddleOfAWrite(copy);
    ASSERT_TRUE(fs::exists(copy + "-journal")) << "the kill left a hot journal";
    responder.clear();
    responder.queueMessage(forms::vbYes);
    const bool recovered = app::OfferToRecoverLeftoverWork();
    if (c.committedRadius == 0) {
      EXPECT_FALSE(recovered);
      EXPECT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("|").toStdString();
      EXPECT_FALSE(fs::exists(copy));
      EXPECT_FALSE(fs::exists(copy + "-journal"));
      EXPECT_FALSE(fs::exists(copy + ".project"));
    } else {
      ASSERT_TRUE(recovered);
      ASSERT_EQ(responder.promptTexts().size(), 1);
      EXPECT_TRUE(responder.promptTexts()[0].startsWith(QString::fromStdString(Question(path))));
      EXPECT_DOUBLE_EQ(kova::CurrentSession().Settings().plotRadius, c.committedRadius)
          << "the broken-off write is not taken";
      modMiscellaneousCode::ResetSession();
    }
  }
}

// Recovered work is in no file until it is saved: a program killed again before that save
// leaves it to be offered at the next start, as often as that happens; once it is saved, a
// kill leaves nothing to offer.
TEST_F(LeftoverWorkRecoveryTest, RecoveredWorkIsOfferedAgainAfterEveryCrashUntilItIsSaved) {
  const std::string path = MakeClosedProject("twice.kvd");
  const Table before = PlotRadiusIn(path);
  Leftover(path, EndedMark(), 9);
  for (int crash = 1; crash <= 2; ++crash) {
    SCOPED_TRACE("crash after recovery " + std::to_string(crash));
    responder.clear();
    responder.queueMessage(forms::vbYes);
    ASSERT_TRUE(app::OfferToRecoverLeftoverWork()) << responder.promptTexts().join("|").toStdString();
    ASSERT_EQ(responder.promptTexts().size(), 1);
    EXPECT_TRUE(responder.promptTexts()[0].startsWith(QString::fromStdString(Question(path))));
    EXPECT_DOUBLE_EQ(kova::CurrentSession().Settings().plotRadius, 9);
    // Killed as the open left the working copy.
    LeaveAsAKillWould();
    EXPECT_EQ(PlotRadiusIn(path), before);
  }
  responder.clear();
  responder.queueMessage(forms::vbYes);
  ASSERT_TRUE(app::OfferToRecoverLeftoverWork());
  responder.clear();
  ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
  EXPECT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("|").toStdString();
  EXPECT_EQ(PlotRadiusIn(path), (Table{{"9"}}));
  const std::string copy = LeaveAsAKillWould();
  responder.clear();
  EXPECT_FALSE(app::OfferToRecoverLeftoverWork());
  EXPECT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("|").toStdString();
  EXPECT_FALSE(fs::exists(copy));
}

// Work kept with Cancel, and the project saved after it with newer work: the offer says when
// the file was changed and that it was not by a save of these changes (what it holds is not
// known to the work, and never claimed); the save of the recovered work asks before it replaces
// that file, and Return keeps it.
TEST_F(LeftoverWorkRecoveryTest, KeptWorkOfferedAfterANewerSaveSaysSoAndReturnKeepsTheNewerFile) {
  const NewerSave project = WorkKeptBeforeANewerSave("newer.kvd");
  ASSERT_FALSE(HasFailure());
  const std::string &path = project.path;
  const projectfile::Fingerprint &saved = project.saved;
  const std::string savedAt = QDateTime::fromMSecsSinceEpoch(saved.modified / 1000000)
                                  .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                                  .toStdString();
  // The kept work recovered: the offer names the newer file, this start and the next.
  const auto recoverNamingTheNewerFile = [&] {
    responder.clear();
    responder.queueMessage(forms::vbYes);
    ASSERT_TRUE(app::OfferToRecoverLeftoverWork());
    ASSERT_EQ(responder.promptTexts().size(), 1);
    EXPECT_TRUE(responder.promptTexts()[0].contains(QString::fromStdString(
        "The project file was changed at " + savedAt +
        ", after these changes were made, by another program or by a save of other work: saving the "
        "recovered project would replace it.")))
        << responder.promptTexts()[0].toStdString();
    EXPECT_FALSE(responder.promptTexts()[0].contains("newer work"))
        << responder.promptTexts()[0].toStdString();
    EXPECT_DOUBLE_EQ(kova::CurrentSession().Settings().plotRadius, 5);
  };
  recoverNamingTheNewerFile();
  // Return at the save's question.
  responder.clear();
  EXPECT_FALSE(kova::test::SaveTheWorkspaceTellingWhy());
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_EQ(responder.promptTexts()[0].toStdString(),
            modGlobalizedRoutines::SavedBeforeTheRecoveryQuestion(
                path, project.opened, saved, projectfile::FileSinceTheWork::ChangedAfterTheWork));
  EXPECT_EQ(responder.prompts()[0].defaultButton, forms::vbDefaultButton2);
  EXPECT_EQ(PlotRadiusIn(path), (Table{{"6"}}));
  // Killed before a save: the kept changes are still older than the file.
  LeaveAsAKillWould();
  recoverNamingTheNewerFile();
  responder.clear();
  responder.queueMessage(forms::vbYes);
  EXPECT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
  EXPECT_EQ(PlotRadiusIn(path), (Table{{"5"}}));
}

// A program killed in the middle of a Save As: once the new file is in place, it holds the
// work and nothing is offered; before that, the work is offered as the new file's, and its
// save writes the new file. The file the project was opened from is never written.
TEST_F(LeftoverWorkRecoveryTest, AKillDuringSaveAsOffersTheWorkOfTheNewFileOrNothing) {
  if (!kova::test::SystemCallFaultsSupported())
    GTEST_SKIP() << "system calls cannot be traced on this platform";
  for (const KilledAt at : {KilledAt::JustAfterThatRename, KilledAt::TheRenameOntoTheFile}) {
    const bool inPlace = at == KilledAt::JustAfterThatRename;
    SCOPED_TRACE(inPlace ? "killed just after the new file was put in place" : "killed at that rename");
    const std::string path = MakeClosedProject(inPlace ? "old-a.kvd" : "old-b.kvd");
    const std::string saveAs = dir + (inPlace ? "/new-a.kvd" : "/new-b.kvd");
    const std::string old = Text(path);
    ASSERT_TRUE(RunSecondProgramKilledAt({"open", path, "radius", "7", "saveas", saveAs}, saveAs, at));
    responder.clear();
    responder.queueMessage(forms::vbYes);
    const bool recovered = app::OfferToRecoverLeftoverWork();
    EXPECT_EQ(recovered, !inPlace) << responder.promptTexts().join("|").toStdString();
    if (inPlace) {
      EXPECT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("|").toStdString();
      EXPECT_EQ(PlotRadiusIn(saveAs), (Table{{"7"}}));
    } else {
      ASSERT_EQ(responder.promptTexts().size(), 1);
      EXPECT_TRUE(responder.promptTexts()[0].startsWith(QString::fromStdString(Question(saveAs))))
          << responder.promptTexts()[0].toStdString();
      ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
      EXPECT_EQ(kova::CurrentSession().ProjectFileName(), saveAs);
      EXPECT_DOUBLE_EQ(kova::CurrentSession().Settings().plotRadius, 7);
      responder.clear();
      EXPECT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
      EXPECT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("|").toStdString();
      EXPECT_EQ(PlotRadiusIn(saveAs), (Table{{"7"}}));
      CloseProject();
    }
    EXPECT_EQ(Text(path), old) << "the file the project was opened from was written";
    EXPECT_EQ(WorkingCopies(), std::vector<std::string>{});
  }
}

// A save killed before its file is in place: with nothing changed since the open, the working
// copy holds what the file holds and nothing is offered; with a change, the change is offered.
TEST_F(LeftoverWorkRecoveryTest, ASaveOfNothingChangedKilledBeforeItsFileIsInPlaceOffersNothing) {
  if (!kova::test::SystemCallFaultsSupported())
    GTEST_SKIP() << "system calls cannot be traced on this platform";
  for (const std::string radius : {"", "8"}) {
    SCOPED_TRACE(radius.empty() ? "nothing changed" : "the radius changed");
    const std::string path = MakeClosedProject("unchanged" + radius + ".kvd");
    // The file as every save writes it.
    OpenProject(path);
    ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
    CloseProject();
    const std::string before = Text(path);
    std::vector<std::string> steps{"open", path};
    if (!radius.empty())
      steps.insert(steps.end(), {"radius", radius});
    steps.push_back("save");
    ASSERT_TRUE(RunSecondProgramKilledAt(steps, path, KilledAt::TheRenameOntoTheFile));
    responder.clear();
    responder.queueMessage(forms::vbNo);
    EXPECT_FALSE(app::OfferToRecoverLeftoverWork());
    if (radius.empty()) {
      EXPECT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("|").toStdString();
    } else {
      ASSERT_EQ(responder.promptTexts().size(), 1);
      EXPECT_TRUE(responder.promptTexts()[0].startsWith(QString::fromStdString(Question(path))));
    }
    EXPECT_EQ(Text(path), before);
    EXPECT_EQ(WorkingCopies(), std::vector<std::string>{});
  }
}

// The creation windows save the project they have made and opened at once. A program killed
// anywhere in that save leaves nothing to recover: nothing was changed since the open, and the
// file the creation put in place, or the one the save put there, holds the new project. A
// second start after it asks nothing either, and neither does the save question of the project
// opened and left as it was, whichever of the two files holds it.
TEST_F(LeftoverWorkRecoveryTest, AKillDuringTheSaveOfANewProjectOffersNothing) {
  if (!kova::test::SystemCallFaultsSupported())
    GTEST_SKIP() << "system calls cannot be traced on this platform";
  using enum SaveStep;
  // The creation puts its file in place and the open writes the working copy's record; then
  // the save writes its settings into the working copy, makes its copy beside the file, notes
  // it in the record, puts it in place and gives the working copy its content.
  const std::vector<KillPoint> points = {
      {"while the save writes its settings", {OntoTheFile, OntoTheRecord, JournalOfTheWorkingCopy}, true},
      {"its settings written, its copy not begun", {OntoTheFile, OntoTheRecord, CopyBesideTheFile}, false},
      {"its copy made, not yet noted", {OntoTheFile, OntoTheRecord, OntoTheRecord}, false},
      {"noted, its file not yet in place", {OntoTheFile, OntoTheRecord, OntoTheRecord, OntoTheFile}, false},
      {"its file in place", {OntoTheFile, OntoTheRecord, OntoTheRecord, OntoTheFile}, true},
      {"the working copy given the file's content",
       {OntoTheFile, OntoTheRecord, OntoTheRecord, OntoTheFile, OntoTheWorkingCopy},
       true}};
  const std::string samples = kova::test::SourceDir() + "/data/QuickStartSamples.csv";
  int made = 0;
  for (const KillPoint &point : points) {
    SCOPED_TRACE(point.what);
    const std::string path = dir + "/new-" + std::to_string(++made) + ".kvd";
    ASSERT_TRUE(RunSecondProgramKilledAt({"create", path, samples}, path, point));
    for (int start = 1; start <= 2; ++start) {
      SCOPED_TRACE("start " + std::to_string(start));
      responder.clear();
      responder.queueMessage(forms::vbYes);
      EXPECT_FALSE(app::OfferToRecoverLeftoverWork());
      EXPECT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("|").toStdString();
      EXPECT_EQ(WorkingCopies(), std::vector<std::string>{});
      // The new project is in its file; opened and ended again with nothing changed.
      OpenProject(path);
      ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
      EXPECT_EQ(kova::CurrentSession().Contaminants().count, 2);
      EXPECT_FALSE(modGlobalizedRoutines::ProjectHoldsUnsavedWork(kova::CurrentSession()))
          << "Close would ask to save the project opened and left as it was";
      LeaveAsAKillWould();
    }
    responder.clear();
    EXPECT_FALSE(app::OfferToRecoverLeftoverWork());
  }
}

// A new project changed after the creation windows saved it and then ended without a save:
// the change is offered, after the recovery as well when the program is ended again, until it
// is saved. Changed in the working copy (as an import writes it), or only in memory and killed
// while its save was on the way to the file.
TEST_F(LeftoverWorkRecoveryTest, ANewProjectChangedAfterItsCreationAndKilledIsOffered) {
  if (!kova::test::SystemCallFaultsSupported())
    GTEST_SKIP() << "system calls cannot be traced on this platform";
  using enum SaveStep;
  const std::string samples = kova::test::SourceDir() + "/data/QuickStartSamples.csv";
  for (const bool written : {true, false}) {
    SCOPED_TRACE(written ? "written into the working copy" : "killed in its save");
    const std::string path = dir + (written ? "/changed-written.kvd" : "/changed-saving.kvd");
    if (written) {
      SecondProgram other({"create", path, samples, "radius", "8", "update", "wait", dir + "/never"});
      ASSERT_FALSE(other.LineStarting("updated").empty());
      other.Kill();
    } else {
      // The creation's file, the creation's save's, then the analyst's save's.
      ASSERT_TRUE(RunSecondProgramKilledAt({"create", path, samples, "radius", "8", "save"}, path,
                                           KillPoint{"", {OntoTheFile, OntoTheFile, OntoTheFile}, false}));
    }
    const Table created = PlotRadiusIn(path);
    ASSERT_NE(created, (Table{{"8"}}));
    for (int crash = 1; crash <= 2; ++crash) {
      SCOPED_TRACE("start " + std::to_string(crash));
      responder.clear();
      responder.queueMessage(forms::vbYes);
      ASSERT_TRUE(app::OfferToRecoverLeftoverWork()) << responder.promptTexts().join("|").toStdString();
      ASSERT_EQ(responder.promptTexts().size(), 1);
      EXPECT_TRUE(responder.promptTexts()[0].startsWith(QString::fromStdString(Question(path))));
      EXPECT_DOUBLE_EQ(kova::CurrentSession().Settings().plotRadius, 8);
      EXPECT_EQ(PlotRadiusIn(path), created);
      if (crash == 1)
        LeaveAsAKillWould(); // ended again before a save
    }
    responder.clear();
    EXPECT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
    EXPECT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("|").toStdString();
    EXPECT_EQ(PlotRadiusIn(path), (Table{{"8"}}));
    CloseProject();
    EXPECT_EQ(WorkingCopies(), std::vector<std::string>{});
  }
}

// However the save of a project as it was opened ends (done, refused by another program's
// lock, by a full disk at its first write or by one failed write), its note goes with it, so
// that work written into the working copy after it is offered after a kill; so is work beside
// a note cut short or one that names another open.
TEST_F(LeftoverWorkRecoveryTest, WorkAfterTheSaveOfANewProjectIsOfferedHoweverThatSaveEnded) {
  enum class Ending { Done, LockedByAnother, DiskFull, OneWriteFails, NoteCutShort, NoteOfAnotherOpen };
  for (const Ending ending : {Ending::Done, Ending::LockedByAnother, Ending::DiskFull, Ending::OneWriteFails,
                              Ending::NoteCutShort, Ending::NoteOfAnotherOpen}) {
    SCOPED_TRACE(static_cast<int>(ending));
    const std::string path =
        MakeClosedProject("as-opened-" + std::to_string(static_cast<int>(ending)) + ".kvd");
    OpenProject(path);
    ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
    const std::string copy = kova::CurrentSession().WorkingCopyName();
    if (ending == Ending::NoteCutShort || ending == Ending::NoteOfAnotherOpen) {
      projectfile::NoteSaveOfTheProjectAsOpened(copy, path);
      ASSERT_TRUE(projectfile::ReadWorkingCopyRecord(copy)->asOpened);
      const std::string note = Text(copy + ".asopened");
      std::ofstream(copy + ".asopened", std::ios::trunc)
          << (ending == Ending::NoteCutShort ? note.substr(0, 40)
                                             : std::string(64, 'b') + "\n" + path + "\n");
    } else {
      std::optional<projectfile::ReplacementLock> held;
      if (ending == Ending::LockedByAnother)
        held.emplace(path);
      kova::test::FaultProbe probe;
      probe.mode =
          ending == Ending::DiskFull ? kova::test::FaultMode::FullDisk : kova::test::FaultMode::OneShot;
      probe.n = 1;
      const bool faulted = ending == Ending::DiskFull || ending == Ending::OneWriteFails;
      if (faulted)
        probe.Arm();
      bool saved = false;
      try {
        saved = modGlobalizedRoutines::SaveTheProjectAsOpened();
      } catch (const vbrt::RtError &) {
      }
      if (faulted)
        probe.Disarm();
      EXPECT_EQ(saved, ending == Ending::Done);
      EXPECT_FALSE(fs::exists(copy + ".asopened"));
    }
    ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
    EXPECT_FALSE(projectfile::ReadWorkingCopyRecord(copy)->asOpened);
    kova::CurrentSession().Settings().plotRadius = 3;
    modGlobalizedRoutines::UpdateAllSettings(*kova::CurrentSession().ProjectDatabase(), nullptr, 0);
    LeaveAsAKillWould();
    responder.clear();
    responder.queueMessage(forms::vbNo);
    EXPECT_FALSE(app::OfferToRecoverLeftoverWork());
    ASSERT_EQ(responder.promptTexts().size(), 1);
    EXPECT_TRUE(responder.promptTexts()[0].startsWith(QString::fromStdString(Question(path))));
    EXPECT_EQ(WorkingCopies(), std::vector<std::string>{});
  }
}

#if defined(__x86_64__) && defined(__linux__)
// The names a call that changes a file gives it: the paths it names, or the file its
// descriptor is open on.
std::vector<std::string> FilesChangedBy(pid_t child, const __ptrace_syscall_info &call) {
  const auto &a = call.entry.args;
  switch (call.entry.nr) {
  case SYS_open:
    return {TextIn(child, a[0])};
  case SYS_openat:
    return {TextIn(child, a[1])};
  case SYS_rename:
    return {TextIn(child, a[0]), TextIn(child, a[1])};
  case SYS_renameat:
  case SYS_renameat2:
    return {TextIn(child, a[1]), TextIn(child, a[3])};
  default:
    break;
  }
  char link[64];
  std::snprintf(link, sizeof link, "/proc/%d/fd/%lld", static_cast<int>(child), static_cast<long long>(a[0]));
  std::error_code error;
  const fs::path named = fs::read_symlink(link, error);
  return {error ? std::string() : named.string()};
}
#endif

// Each change of the working copy's record, and each rename, of an open and Save As failing in
// turn, from there on (a disk that fills up): the save under the new name is done, or it fails
// and leaves the file the project was opened from as it was, no new file, and a record that
// names that project as it was before (or, when even that could not be written back, the new
// file the work was meant for), never a part of one.
TEST_F(LeftoverWorkRecoveryTest, EveryFailedWriteOfASaveAsLeavesARecordOfTheWork) {
  if (!kova::test::SystemCallFaultsSupported())
    GTEST_SKIP() << "system calls cannot be faulted on this platform";
#if defined(__x86_64__) && defined(__linux__)
  const std::string path = MakeClosedProject("save-as-faults.kvd");
  const std::string saveAs = dir + "/saved-as.kvd";
  const std::string old = Text(path);
  const auto prepare = [&] {
    for (const std::string &name : WorkingCopies())
      tempfiles::RemoveWithCompanions(forms::AppPaths::programFolderU8() + "/" + name);
    fs::remove(saveAs);
  };
  // The second program opens the project, changes it and saves it under the new name.
  const std::string output = dir + "/second-program-output.txt";
  const SecondProgramCommand command({"open", path, "radius", "7", "saveas", saveAs}, output);
  enum { kSaved = 0, kNotSaved = 1, kNotOpened = 2 };
  const auto said = [&] {
    const std::string text = Text(output);
    if (text.find("\nsaved " + saveAs) != std::string::npos)
      return static_cast<int>(kSaved);
    return static_cast<int>(text.find("not saved " + saveAs) != std::string::npos ? kNotSaved : kNotOpened);
  };
  for (const bool diskStaysFull : {true, false}) {
    SCOPED_TRACE(diskStaysFull ? "the disk stays full" : "one change fails");
    long failedSaves = 0;
    long n = 1;
    for (bool faulted = true; faulted && n < 100; ++n) {
      SCOPED_TRACE("failing change " + std::to_string(n));
      prepare();
      long seen = 0;
      const kova::test::FaultedRun run = kova::test::TraceSystemCalls(
          [&](pid_t child, const __ptrace_syscall_info &call) {
            kova::test::SystemCallVerdict verdict;
            if (!kova::test::detail::ChangesAFile(call) || call.entry.nr == SYS_close)
              return verdict;
            const bool renames = call.entry.nr == SYS_rename || call.entry.nr == SYS_renameat ||
                                 call.entry.nr == SYS_renameat2;
            bool ofTheRecord = false;
            for (const std::string &file : FilesChangedBy(child, call))
              ofTheRecord = ofTheRecord || file.find(".project") != std::string::npos;
            if (renames || ofTheRecord) {
              ++seen;
              if (diskStaysFull ? seen >= n : seen == n)
                verdict.refuse = ENOSPC;
            }
            return verdict;
          },
          [&] { return command.Run(); });
      faulted = run.faulted;
      ASSERT_TRUE(run.exited);
      EXPECT_EQ(Text(path), old);
      const int outcome = said();
      if (outcome == kNotOpened)
        continue;
      const std::vector<std::string> copies = WorkingCopies();
      ASSERT_EQ(copies.size(), 1u);
      const std::string copy = forms::AppPaths::programFolderU8() + "/" + copies[0];
      EXPECT_FALSE(fs::exists(copy + ".project~"));
      const auto record = projectfile::ReadWorkingCopyRecord(copy);
      if (outcome == kSaved) {
        EXPECT_EQ(PlotRadiusIn(saveAs), (Table{{"7"}}));
        continue;
      }
      ++failedSaves;
      EXPECT_FALSE(fs::exists(saveAs) && PlotRadiusIn(saveAs) == (Table{{"7"}}))
          << "a failed save made the file";
      // A record the open could not write is missing; one that cannot be written back under a
      // full disk still names the new file.
      if (record && (record->projectFile == path || !diskStaysFull)) {
        EXPECT_EQ(record->projectFile, path);
        EXPECT_EQ(record->opened, projectfile::FingerprintOf(path));
        EXPECT_TRUE(record->saving.empty());
      } else if (record) {
        EXPECT_EQ(record->projectFile, saveAs);
      }
    }
    EXPECT_LT(n, 100);
    EXPECT_GT(failedSaves, 0);
  }
  prepare();
#endif
}

} // namespace

// Work kept with Cancel and changed last after the project's later save: the offer says that
// the file was saved since the changes were begun, and the save's question does not call that
// file newer than the recovered work; Return keeps it.
TEST_F(LeftoverWorkRecoveryTest, TheSaveOfWorkChangedAfterTheFilesSaveDoesNotCallTheFileNewer) {
  const std::string path = MakeClosedProject("saved-between.kvd");
  const projectfile::Fingerprint opened = projectfile::FingerprintOf(path);
  const std::string copy = Leftover(path, EndedMark(), 5);
  responder.queueMessage(forms::vbCancel);
  EXPECT_FALSE(app::OfferToRecoverLeftoverWork());
  OpenProject(path);
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
  kova::CurrentSession().Settings().plotRadius = 6;
  ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
  CloseProject();
  // The kept work was last changed an hour after that save.
  fs::last_write_time(copy, fs::last_write_time(path) + std::chrono::hours(1));
  const projectfile::Fingerprint saved = projectfile::FingerprintOf(path);
  responder.clear();
  responder.queueMessage(forms::vbYes);
  ASSERT_TRUE(app::OfferToRecoverLeftoverWork());
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_TRUE(responder.promptTexts()[0].contains("since these changes were begun"))
      << responder.promptTexts()[0].toStdString();
  responder.clear();
  EXPECT_FALSE(kova::test::SaveTheWorkspaceTellingWhy());
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_FALSE(responder.promptTexts()[0].contains("newer work")) << responder.promptTexts()[0].toStdString();
  EXPECT_EQ(responder.promptTexts()[0].toStdString(),
            modGlobalizedRoutines::SavedBeforeTheRecoveryQuestion(path, opened, saved,
                                                                  projectfile::FileSinceTheWork::SavedSince));
  EXPECT_EQ(responder.prompts()[0].defaultButton, forms::vbDefaultButton2);
  EXPECT_EQ(PlotRadiusIn(path), (Table{{"6"}}));
}

// Recovered work whose file was saved after it: a Save As onto that file, under its name or a
// link to it, asks Save's question about the newer file, and Return keeps that file; a Save As
// under a new name asks nothing and leaves it as it is.
TEST_F(LeftoverWorkRecoveryTest, ASaveAsOfRecoveredWorkOntoItsOwnFileAsksSavesQuestion) {
  const NewerSave project = WorkKeptBeforeANewerSave("own-newer.kvd");
  ASSERT_FALSE(HasFailure());
  const std::string link = dir + "/own-newer-link.kvd";
  fs::create_symlink(project.path, link);
  responder.clear();
  responder.queueMessage(forms::vbYes);
  ASSERT_TRUE(app::OfferToRecoverLeftoverWork());
  for (const std::string &name : {project.path, link}) {
    SCOPED_TRACE(name);
    responder.clear();
    EXPECT_FALSE(kova::test::SaveTheWorkspaceAsTellingWhy(name));
    ASSERT_EQ(responder.promptTexts().size(), 1);
    EXPECT_EQ(
        responder.promptTexts()[0].toStdString(),
        modGlobalizedRoutines::SavedBeforeTheRecoveryQuestion(
            project.path, project.opened, project.saved, projectfile::FileSinceTheWork::ChangedAfterTheWork));
    EXPECT_EQ(responder.prompts()[0].defaultButton, forms::vbDefaultButton2);
    EXPECT_EQ(PlotRadiusIn(project.path), (Table{{"6"}}));
    EXPECT_EQ(kova::CurrentSession().ProjectFileName(), project.path);
  }
  responder.clear();
  const std::string elsewhere = dir + "/own-newer-elsewhere.kvd";
  EXPECT_TRUE(kova::test::SaveTheWorkspaceAsTellingWhy(elsewhere));
  EXPECT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("|").toStdString();
  EXPECT_EQ(PlotRadiusIn(elsewhere), (Table{{"5"}}));
  EXPECT_EQ(PlotRadiusIn(project.path), (Table{{"6"}}));
  CloseProject();
}

// Recovered work whose file was changed after it, changed once more and killed again before a
// save: the offer still says that the file was changed after the changes recovered before, and
// that only the changes made since are later than it; so does Save's question, whose Return keeps
// the file. Yes saves the work over it.
TEST_F(LeftoverWorkRecoveryTest, RecoveredWorkChangedOnceMoreStillNamesTheFileChangedAfterIt) {
  const NewerSave project = WorkKeptBeforeANewerSave("newer-changed.kvd");
  ASSERT_FALSE(HasFailure());
  responder.clear();
  responder.queueMessage(forms::vbYes);
  ASSERT_TRUE(app::OfferToRecoverLeftoverWork());
  const std::string newer = "The project file was changed at " + project.savedAt +
                            ", after the changes that were recovered once before were made, by another "
                            "program or by a save of other work; only the changes made since that "
                            "recovery are later than it";
  for (int change = 1; change <= 2; ++change) {
    SCOPED_TRACE("change " + std::to_string(change));
    kova::CurrentSession().Settings().plotRadius = 7 + change;
    modGlobalizedRoutines::UpdateAllSettings(*kova::CurrentSession().ProjectDatabase(), nullptr, 0);
    LeaveAsAKillWould();
    responder.clear();
    responder.queueMessage(forms::vbYes);
    ASSERT_TRUE(app::OfferToRecoverLeftoverWork());
    ASSERT_EQ(responder.promptTexts().size(), 1);
    EXPECT_TRUE(responder.promptTexts()[0].contains(QString::fromStdString(newer)))
        << responder.promptTexts()[0].toStdString();
    EXPECT_DOUBLE_EQ(kova::CurrentSession().Settings().plotRadius, 7 + change);
    responder.clear();
    EXPECT_FALSE(kova::test::SaveTheWorkspaceTellingWhy());
    ASSERT_EQ(responder.promptTexts().size(), 1);
    EXPECT_EQ(responder.promptTexts()[0].toStdString(),
              modGlobalizedRoutines::SavedBeforeTheRecoveryQuestion(
                  project.path, project.opened, project.saved,
                  projectfile::FileSinceTheWork::ChangedAfterTheWorkRecoveredBefore));
    EXPECT_TRUE(responder.promptTexts()[0].contains(QString::fromStdString(
        "was changed at " + project.savedAt + ", after the changes that were recovered once before")))
        << responder.promptTexts()[0].toStdString();
    EXPECT_EQ(responder.prompts()[0].defaultButton, forms::vbDefaultButton2);
    EXPECT_EQ(PlotRadiusIn(project.path), (Table{{"6"}}));
  }
  responder.clear();
  responder.queueMessage(forms::vbYes);
  EXPECT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
  EXPECT_EQ(PlotRadiusIn(project.path), (Table{{"9"}}));
  CloseProject();
}

// Work left by a killed program whose project file another program has since copied over (a file
// of other work, written an hour after the work's last change): the offer says when the file was
// changed and that it was not by a save of these changes, never that it holds newer work; so
// does the offer after the recovered work was changed and killed again, and Save's question, whose
// Yes saves the work over it.
TEST_F(LeftoverWorkRecoveryTest, AFileCopiedOverTheProjectAfterTheWorkIsNotSaidToHoldNewerWork) {
  const std::string path = MakeClosedProject("copied-over.kvd");
  const std::string other = MakeClosedProjectWithData(
      "other-work.kvd", kSamples + std::string("Lead,7439-92-1,9,9,0,7,1,SO,1/5/2021\n"));
  const std::string copy = Leftover(path, EndedMark(), 8);
  fs::last_write_time(copy, fs::last_write_time(copy) - std::chrono::hours(1));
  fs::copy_file(other, path, fs::copy_options::overwrite_existing);
  const std::string changedAt = projectfile::TimeText(projectfile::FingerprintOf(path).modified);
  const std::vector<std::string> told = {
      "The project file was changed at " + changedAt +
          ", after these changes were made, by another program or by a save of other work: saving the "
          "recovered project would replace it.",
      "The project file was changed at " + changedAt +
          ", after the changes that were recovered once before were made, by another program or by a save "
          "of other work; only the changes made since that recovery are later than it: saving the recovered "
          "project would replace it."};
  for (size_t start = 0; start < told.size(); ++start) {
    SCOPED_TRACE(start == 0 ? "the first start" : "the start after a second kill");
    responder.clear();
    responder.queueMessage(forms::vbYes);
    ASSERT_TRUE(app::OfferToRecoverLeftoverWork()) << responder.promptTexts().join("|").toStdString();
    ASSERT_EQ(responder.promptTexts().size(), 1);
    const QString question = responder.promptTexts()[0];
    EXPECT_TRUE(question.contains(QString::fromStdString(told[start]))) << question.toStdString();
    EXPECT_FALSE(question.contains("newer work")) << question.toStdString();
    EXPECT_DOUBLE_EQ(kova::CurrentSession().Settings().plotRadius, 8 + static_cast<double>(start));
    if (start == 0) {
      // The recovered work changed once more, and killed again before a save.
      kova::CurrentSession().Settings().plotRadius = 9;
      modGlobalizedRoutines::UpdateAllSettings(*kova::CurrentSession().ProjectDatabase(), nullptr, 0);
      LeaveAsAKillWould();
    }
  }
  responder.clear();
  responder.queueMessage(forms::vbYes);
  EXPECT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_FALSE(responder.promptTexts()[0].contains("newer work")) << responder.promptTexts()[0].toStdString();
  EXPECT_EQ(PlotRadiusIn(path), (Table{{"9"}}));
  CloseProject();
}

// Work left by a killed program whose project file a broken-off save (of other work) has cut, its
// complete content kept beside it, which the start names first as possibly incomplete: the offer
// of the work says that the file is that broken-off save's and may be incomplete, never that it
// holds newer work, though it was written after the work. Recovered with the complete content
// put in place, changed and killed again: the next offer claims no newer work either.
TEST_F(LeftoverWorkRecoveryTest, AFileCutByABrokenOffSaveIsNamedAsSuchInTheOfferOfTheWork) {
  if (!kova::test::SystemCallFaultsSupported())
    GTEST_SKIP() << "system calls cannot be faulted on this platform";
  const std::string path = MakeClosedProject("cut.kvd");
  const std::string otherWork = Text(MakeClosedProjectWithData(
      "cut-other-work.kvd", kSamples + std::string("Lead,7439-92-1,9,9,0,7,1,SO,1/5/2021\n")));
  fs::create_hard_link(path, dir + "/cut-other-name.kvd");
  const std::string copy = Leftover(path, EndedMark(), 8);
  fs::last_write_time(copy, fs::last_write_time(copy) - std::chrono::hours(1));
  ASSERT_TRUE(kova::test::KillWhileCopiedIn(path, otherWork, 1, kova::test::UserAttributes::Refused));
  responder.clear();
  responder.queueMessage(forms::vbOK);
  responder.queueMessage(forms::vbYes); // the work
  responder.queueMessage(forms::vbYes); // the complete content put in place
  ASSERT_TRUE(app::OfferToRecoverLeftoverWork()) << responder.promptTexts().join("|").toStdString();
  QStringList texts = responder.promptTexts();
  ASSERT_EQ(texts.size(), 3) << texts.join("|").toStdString();
  EXPECT_TRUE(texts[0].contains("the file may be incomplete")) << texts[0].toStdString();
  EXPECT_TRUE(texts[1].startsWith(QString::fromStdString(Question(path)))) << texts[1].toStdString();
  EXPECT_TRUE(
      texts[1].contains("  The project file is the file of a save that was broken off while it was "
                        "written, and may be incomplete: saving the recovered project would replace it."))
      << texts[1].toStdString();
  EXPECT_FALSE(texts[1].contains("newer work")) << texts[1].toStdString();
  EXPECT_FALSE(texts[1].contains("was changed at")) << texts[1].toStdString();
  EXPECT_TRUE(texts[2].contains("Do you want to put the complete content")) << texts[2].toStdString();
  EXPECT_DOUBLE_EQ(kova::CurrentSession().Settings().plotRadius, 8);
  EXPECT_EQ(Text(path), otherWork);
  // A second kill, of the recovered work changed once more.
  kova::CurrentSession().Settings().plotRadius = 9;
  modGlobalizedRoutines::UpdateAllSettings(*kova::CurrentSession().ProjectDatabase(), nullptr, 0);
  LeaveAsAKillWould();
  responder.clear();
  responder.queueMessage(forms::vbYes);
  ASSERT_TRUE(app::OfferToRecoverLeftoverWork()) << responder.promptTexts().join("|").toStdString();
  texts = responder.promptTexts();
  ASSERT_EQ(texts.size(), 1) << texts.join("|").toStdString();
  EXPECT_TRUE(texts[0].startsWith(QString::fromStdString(Question(path)))) << texts[0].toStdString();
  EXPECT_FALSE(texts[0].contains("newer work")) << texts[0].toStdString();
  EXPECT_DOUBLE_EQ(kova::CurrentSession().Settings().plotRadius, 9);
  CloseProject();
}

// Recovered work whose project file was deleted before the recovery: the offer says the file is
// no longer there, and Save asks the question of a file that is gone (no time of a save that never
// was); Return leaves it gone, Yes saves the work under its name again.
TEST_F(LeftoverWorkRecoveryTest, RecoveredWorkWhoseFileWasDeletedAsksTheQuestionOfAFileThatIsGone) {
  const std::string path = MakeClosedProject("deleted-since.kvd");
  Leftover(path, EndedMark(), 5);
  fs::remove(path);
  responder.queueMessage(forms::vbYes);
  ASSERT_TRUE(app::OfferToRecoverLeftoverWork()) << responder.promptTexts().join("|").toStdString();
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_TRUE(responder.promptTexts()[0].contains("The project file is no longer there"))
      << responder.promptTexts()[0].toStdString();
  responder.clear();
  EXPECT_FALSE(kova::test::SaveTheWorkspaceTellingWhy());
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_EQ(responder.promptTexts()[0].toStdString(),
            modGlobalizedRoutines::ChangedFileQuestion(path, projectfile::FingerprintOf(path)));
  EXPECT_FALSE(responder.promptTexts()[0].contains("1970")) << responder.promptTexts()[0].toStdString();
  EXPECT_EQ(responder.prompts()[0].defaultButton, forms::vbDefaultButton2);
  EXPECT_FALSE(fs::exists(path));
  responder.clear();
  responder.queueMessage(forms::vbYes);
  EXPECT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
  EXPECT_EQ(PlotRadiusIn(path), (Table{{"5"}}));
  CloseProject();
}

// Recovered work whose project file was put back from an older copy (a file last saved before
// the one the work was begun on): the offer and Save's question say that the file was replaced
// by an older one, never that it was saved since; Return keeps it.
TEST_F(LeftoverWorkRecoveryTest, AFileRestoredFromAnOlderCopyIsNotSaidToBeSavedSinceTheWork) {
  const std::string path = MakeClosedProject("restored.kvd");
  const std::string backup = dir + "/restored-backup.kvd";
  fs::copy_file(path, backup);
  fs::last_write_time(backup, fs::last_write_time(path) - std::chrono::hours(24));
  OpenProject(path);
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
  kova::CurrentSession().Settings().plotRadius = 6;
  ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
  CloseProject();
  const projectfile::Fingerprint opened = projectfile::FingerprintOf(path);
  Leftover(path, EndedMark(), 5);
  // The analyst puts the older copy back, with its time.
  fs::copy_file(backup, path, fs::copy_options::overwrite_existing);
  fs::last_write_time(path, fs::last_write_time(backup));
  const projectfile::Fingerprint restored = projectfile::FingerprintOf(path);
  ASSERT_LT(restored.modified, opened.modified);
  const std::string restoredAt = projectfile::TimeText(restored.modified);
  responder.queueMessage(forms::vbYes);
  ASSERT_TRUE(app::OfferToRecoverLeftoverWork()) << responder.promptTexts().join("|").toStdString();
  ASSERT_EQ(responder.promptTexts().size(), 1);
  const std::string offer = responder.promptTexts()[0].toStdString();
  EXPECT_EQ(offer.find("saved at " + restoredAt + " since"), std::string::npos) << offer;
  EXPECT_NE(offer.find(
                "The project file has been replaced since these changes were begun by a file last saved at " +
                restoredAt + ", earlier than the file they were begun on (saved at " +
                projectfile::TimeText(opened.modified) + ")"),
            std::string::npos)
      << offer;
  responder.clear();
  EXPECT_FALSE(kova::test::SaveTheWorkspaceTellingWhy());
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_EQ(responder.promptTexts()[0].toStdString(),
            modGlobalizedRoutines::SavedBeforeTheRecoveryQuestion(path, opened, restored,
                                                                  projectfile::FileSinceTheWork::OlderFile));
  EXPECT_EQ(responder.promptTexts()[0].toStdString().find("saved at " + restoredAt + ", after"),
            std::string::npos);
  EXPECT_EQ(responder.prompts()[0].defaultButton, forms::vbDefaultButton2);
  EXPECT_EQ(kova::test::FileBytes(path), kova::test::FileBytes(backup));
  CloseProject();
}

// Recovered work whose file was changed after it, saved over it (Save, and Save As onto that
// file) on the analyst's Yes and killed at the rename that puts it in place: the next start
// offers the work again and still says that the file was changed after it, and the save after it
// asks before it replaces that file, whose Return keeps it.
TEST_F(LeftoverWorkRecoveryTest, ASaveOverTheNewerFileKilledAtItsRenameStillNamesTheNewerFile) {
  if (!kova::test::SystemCallFaultsSupported())
    GTEST_SKIP() << "system calls cannot be traced on this platform";
  const NewerSave project = WorkKeptBeforeANewerSave("own-killed.kvd");
  ASSERT_FALSE(HasFailure());
  const std::vector<std::vector<std::string>> saves = {{"save"}, {"saveas", project.path}};
  for (const std::vector<std::string> &save : saves) {
    SCOPED_TRACE(save.front());
    std::vector<std::string> steps = {"answer", "yes", "recover"};
    steps.insert(steps.end(), save.begin(), save.end());
    ASSERT_TRUE(RunSecondProgramKilledAt(steps, project.path, KilledAt::TheRenameOntoTheFile));
    EXPECT_EQ(PlotRadiusIn(project.path), (Table{{"6"}}));
    responder.clear();
    responder.queueMessage(forms::vbYes);
    ASSERT_TRUE(app::OfferToRecoverLeftoverWork());
    ASSERT_EQ(responder.promptTexts().size(), 1);
    EXPECT_TRUE(responder.promptTexts()[0].contains(
        QString::fromStdString("The project file was changed at " + project.savedAt + ", after ")))
        << responder.promptTexts()[0].toStdString();
    EXPECT_TRUE(responder.promptTexts()[0].contains("by another program or by a save of other work"))
        << responder.promptTexts()[0].toStdString();
    EXPECT_DOUBLE_EQ(kova::CurrentSession().Settings().plotRadius, 5);
    responder.clear();
    EXPECT_FALSE(kova::test::SaveTheWorkspaceTellingWhy());
    ASSERT_EQ(responder.promptTexts().size(), 1);
    EXPECT_TRUE(responder.promptTexts()[0].contains(
        QString::fromStdString("was changed at " + project.savedAt + ", after ")))
        << responder.promptTexts()[0].toStdString();
    EXPECT_EQ(responder.prompts()[0].defaultButton, forms::vbDefaultButton2);
    EXPECT_EQ(PlotRadiusIn(project.path), (Table{{"6"}}));
    // Ended again, for the next save to be killed.
    LeaveAsAKillWould();
  }
}

// The recovery of a prior added before the program ended: the prior's windows are answered by
// the test, and the pictures its creation asks for are not drawn.
// An entry of each kind the step forms take, made as the analyst makes it in a program that is
// then killed (with nothing more done, or with the save question on screen): the next start
// offers the work, Yes brings the entry back, a second kill after that recovery offers it again,
// and a save stores it.
struct KilledEntry {
  const char *what;
  std::vector<std::string> steps;
  std::function<double()> held;
  double made;
};

std::vector<KilledEntry> KilledEntries() {
  const auto remedial = [] { return kova::CurrentSession().Records().remedialDesign; };
  return {
      {"an option button (decision scale Site)",
       {"click", "26", "DecisionFrameworkOption", "1", "idle"},
       [=] { return static_cast<double>(remedial()->DecisionFrameworkScale()); },
       2},
      {"a check box (overburden)",
       {"click", "26", "chkCalculateOverburden", "-1", "idle"},
       [=] { return remedial()->CalculateOverBurden() ? 1.0 : 0.0; },
       1},
      {"a typed box (backfill) left with Tab",
       {"type", "26", "txtPostRemedial", "-1", "15", "idle"},
       [=] { return remedial()->PostRemediationConcentration(kova::CurrentSession().CurrentContaminant()); },
       15},
      {"an option button, with the save question on screen",
       {"click", "26", "DecisionFrameworkOption", "1", "answer", "hang", "menu", "CloseMenu"},
       [=] { return static_cast<double>(remedial()->DecisionFrameworkScale()); },
       2},
  };
}

TEST_F(LeftoverWorkRecoveryTest, AnEntryOfEachKindMadeBeforeAKillIsOfferedAfterEachCrashAndSaved) {
  const std::string master = MakeClosedProject("entries-master.kvd");
  const std::string path = dir + "/entries.kvd";
  for (const KilledEntry &entry : KilledEntries()) {
    SCOPED_TRACE(entry.what);
    fs::copy_file(master, path, fs::copy_options::overwrite_existing);
    const std::string savedContent = kova::test::FileBytes(path);
    OpenProject(path);
    const double before = entry.held();
    ASSERT_NE(before, entry.made) << "the project holds the entry already";
    CloseProject();
    std::vector<std::string> steps = {"open", path, "goal", "Calculate cost vs cleanup"};
    steps.insert(steps.end(), entry.steps.begin(), entry.steps.end());
    steps.insert(steps.end(), {"wait", dir + "/never"});
    SecondProgram other(steps);
    const bool asks = entry.steps.back() == "CloseMenu";
    ASSERT_FALSE(other.LineStarting(asks ? "asked Would you like to save" : "idle").empty())
        << "the program did not come so far";
    other.Kill();
    EXPECT_EQ(kova::test::FileBytes(path), savedContent) << "the kill changed the file";
    RecoverAfterTwoKills(path, [&] { EXPECT_EQ(entry.held(), entry.made) << "the recovered work lacks the entry"; });
    responder.clear();
    ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
    CloseProject();
    OpenProject(path);
    EXPECT_EQ(entry.held(), entry.made) << "the saved file lacks the entry";
    CloseProject();
  }
}

// A project whose MARSSIM data analysis takes part of the contaminants into its pooled data
// (only registered ones shown, and Zinc registered in no MARSSIM table), as the analyst uses it:
// what the way out asks of the project and what a start after a kill offers of its working
// copy agree at each moment. The file keeps the pooled data of the General analysis its open
// starts on, while the working copy holds those of the analysis in force.
class PooledDataRecoveryTest : public LeftoverWorkRecoveryTest {
protected:
  static frmTheMainForm &Frame() { return frmTheMainForm::DefaultInstance(); }
  static kova::Session &S() { return kova::CurrentSession(); }
  // The project at `path`, open, with the MARSSIM data analysis set up (Lead registered in it,
  // Zinc not) and saved under General.
  void OpenWithTheMARSSIMDataAnalysisSetUp(const std::string &path) {
    fs::copy_file(MakeClosedProject("pooled-master.kvd"), path);
    OpenProject(path);
    ASSERT_TRUE(S().ProjectDatabase()) << responder.promptTexts().join("|").toStdString();
    clsAnalysisTypes &types = *S().Records().analysisTypes;
    types.setSetup(kova::analyses::kMARSSIMDataAnalysis, true);
    std::vector<std::string> names = S().Contaminants().names, cas = S().Contaminants().casNumbers;
    std::vector<bool> registered = {false, true, false};
    std::vector<long> indexes = {0, 1, 0};
    modAnalysisFunctions::WriteAnalysisIndexTable(*S().ProjectDatabase(), types,
                                                  kova::analyses::kMARSSIMDataAnalysis, names, cas,
                                                  registered, indexes, 2, S().Contaminants().mediumOf);
    S().Settings().showOnlyRegisteredContaminants = true;
    SaveCloseAndReopen(path);
  }
  void Choose(const QString &analysis) {
    const int position = Frame().cmbAnalysisType->findText(analysis);
    ASSERT_GE(position, 0) << analysis.toStdString() << " is not offered";
    Frame().cmbAnalysisType->SetListIndex(position);
    ASSERT_EQ(Frame().cmbAnalysisType->currentText(), analysis);
  }
  // Whether Zinc takes part in the pooled data of the working copy.
  static bool ZincTakesPart() {
    return Rows(*S().ProjectDatabase(),
                "SELECT [Included] FROM [Contaminants Currently Included] WHERE [ChemicalID] = 2") ==
           Table{{"-1"}};
  }
  // Whether File > Close asks to save (it stores the entries first, as the program does when it
  // waits).
  static bool TheWayOutAsks() { return Frame().ControlPanel().SavingWouldChangeTheFile(); }
  // Whether a start after a kill of the program as it is now offers its working copy (the copy
  // and its record left under the mark of an ended program; this program keeps its own).
  static bool TheStartOffers() {
    static int left = 0;
    const std::string own = S().WorkingCopyName();
    const std::string copy = forms::AppPaths::programFolderU8() + "/kvd" + std::to_string(950 + ++left) +
                             "-" + EndedMark() + ".tmp";
    fs::copy_file(own, copy);
    fs::copy_file(own + ".project", copy + ".project");
    bool offered = false;
    {
      projectfile::LeftoverScan scan(forms::AppPaths::programFolderU8(), {});
      for (const projectfile::LeftoverWorkingCopy &leftover : scan.Recoverable())
        offered = offered || leftover.workingCopy == copy;
    }
    tempfiles::RemoveWithCompanions(copy);
    return offered;
  }
  void ExpectTheStartJudgesAsTheWayOut(bool work, const std::string &after) {
    SCOPED_TRACE(after);
    const bool asks = TheWayOutAsks();
    EXPECT_EQ(asks, work) << "the way out";
    EXPECT_EQ(TheStartOffers(), asks) << "the start after a kill judges otherwise than the way out";
  }
};

TEST_F(PooledDataRecoveryTest, TheStartOffersAfterAKillWhatTheWayOutWouldAskToSave) {
  const std::string path = dir + "/pooled.kvd";
  OpenWithTheMARSSIMDataAnalysisSetUp(path);
  ASSERT_TRUE(ZincTakesPart());
  ExpectTheStartJudgesAsTheWayOut(false, "the open");
  Choose("MARSSIM Data Analysis");
  ASSERT_FALSE(ZincTakesPart()) << "Zinc takes no part in the MARSSIM data analysis";
  ExpectTheStartJudgesAsTheWayOut(true, "the analysis type chosen");
  ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
  ASSERT_FALSE(ZincTakesPart()) << "the session's pooled data";
  ExpectTheStartJudgesAsTheWayOut(false, "the save under the MARSSIM data analysis");
  S().Settings().plotRadius = 9;
  ExpectTheStartJudgesAsTheWayOut(true, "an entry under the MARSSIM data analysis");
  ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
  ExpectTheStartJudgesAsTheWayOut(false, "the entry saved");
  // The file opens on General; the MARSSIM data analysis chosen again is the file's.
  CloseProject();
  OpenProject(path);
  ASSERT_TRUE(S().ProjectDatabase()) << responder.promptTexts().join("|").toStdString();
  ASSERT_TRUE(ZincTakesPart());
  ExpectTheStartJudgesAsTheWayOut(true, "the reopen on General");
  Choose("MARSSIM Data Analysis");
  ExpectTheStartJudgesAsTheWayOut(false, "the MARSSIM data analysis chosen again");
  S().Settings().plotRadius = 10;
  ExpectTheStartJudgesAsTheWayOut(true, "another entry");
  // That entry is recovered after a kill, and after a second kill once recovered.
  LeaveAsAKillWould();
  RecoverAfterTwoKills(path, [&] { EXPECT_EQ(S().Settings().plotRadius, 10); });
  EXPECT_EQ(PlotRadiusIn(path), (Table{{"9"}})) << "the kills changed the file";
}

class PriorRecoveryTest : public LeftoverWorkRecoveryTest {
protected:
  void SetUp() override {
    LeftoverWorkRecoveryTest::SetUp();
    previousSteps = analysis::SetPriorSteps(&windows);
    previousDispatcher = plot::SetPictureDispatcher(&dispatcher);
  }
  void TearDown() override {
    plot::SetPictureDispatcher(previousDispatcher);
    analysis::SetPriorSteps(previousSteps);
    LeftoverWorkRecoveryTest::TearDown();
  }
  // Changes the plot radius in the working copy of the open project (as an import would) and
  // adds the prior "Expert Opinion" on the design `design`; the prior's number.
  long AddAPrior(const std::string &design) {
    EXPECT_TRUE(kova::CurrentSession().ProjectDatabase());
    kova::CurrentSession().Settings().plotRadius = 9;
    modGlobalizedRoutines::UpdateAllSettings(*kova::CurrentSession().ProjectDatabase(), nullptr, 0);
    windows.answers = {{"Expert Opinion", 4, 3}};
    windows.layerDesign = design;
    frmTheMainForm::DefaultInstance().RunCommand("mnuCreateANewPrior");
    EXPECT_EQ(kova::CurrentSession().Contaminants().count, 3)
        << responder.promptTexts().join("|").toStdString();
    return kova::CurrentSession().Contaminants().count;
  }
  // The hard data and the interpolation method of the prior `number` in the open project.
  static std::vector<long> PriorSettings(long number) {
    const kova::Session &session = kova::CurrentSession();
    return {
        session.Contaminants().softDataSupport.at(static_cast<size_t>(number)),
        session.Records().geospatialParameters->Item(std::to_string(number))->ChosenInterpolationScheme()};
  }
  // The depths of the layers of the prior `number` in the open project: those of the design its
  // row names, which its settings take once it is opened or shown.
  std::vector<std::vector<double>> PriorLayers(long number) {
    kova::Session &session = kova::CurrentSession();
    EXPECT_EQ(session.Contaminants().names.at(static_cast<size_t>(number)), "Expert Opinion");
    EXPECT_EQ(session.Contaminants().mediumOf.at(static_cast<size_t>(number)), 8);
    const Table design =
        Rows(*session.ProjectDatabase(), "SELECT [Layer Design] FROM [Professional "
                                         "Judgment Manager] WHERE [Name] = 'Expert Opinion'");
    if (design.size() != 1 || !session.Records().layerDesigns->Contains(design[0][0]))
      return {};
    const auto &layers = session.Records().layerDesigns->Item(design[0][0])->Layers();
    const auto &own = session.Records().geospatialParameters->Item(std::to_string(number))->Layers();
    EXPECT_TRUE(!own || own == layers);
    std::vector<std::vector<double>> depths;
    for (long i = 1; layers && i <= layers->Count(); ++i)
      depths.push_back({layers->Item(i)->ZMinimum(), layers->Item(i)->ZMaximum()});
    return depths;
  }
  PriorWindowsFake windows;
  analysis::PriorSteps *previousSteps = nullptr;
  PictureDispatcherFake dispatcher;
  plot::PictureDispatcher *previousDispatcher = nullptr;
};

// A prior added and the program killed before a save, recovered, killed again and recovered
// again: each time the project opens with the prior on its own layers, with its hard data and
// method, and with the work written before it; the save keeps both in the file, where the
// prior's design is listed.
TEST_F(PriorRecoveryTest, APriorAddedBeforeAKillIsRecoveredAfterEachCrashAndSaved) {
  const std::string path = MakeClosedProject("prior.kvd");
  OpenProject(path);
  const long prior = AddAPrior("Surface Only");
  const std::vector<std::vector<double>> layers = PriorLayers(prior);
  ASSERT_EQ(layers, (std::vector<std::vector<double>>{{0, 0}}));
  // On Lead, by ordinary kriging.
  ASSERT_EQ(PriorSettings(prior), (std::vector<long>{1, 3}));
  for (int crash = 1; crash <= 2; ++crash) {
    SCOPED_TRACE("crash " + std::to_string(crash));
    LeaveAsAKillWould();
    responder.clear();
    responder.queueMessage(forms::vbYes);
    ASSERT_TRUE(app::OfferToRecoverLeftoverWork()) << responder.promptTexts().join("|").toStdString();
    ASSERT_EQ(responder.promptTexts().size(), 1) << responder.promptTexts().join("|").toStdString();
    ASSERT_EQ(kova::CurrentSession().Contaminants().count, 3);
    EXPECT_EQ(PriorLayers(prior), layers);
    EXPECT_EQ(PriorSettings(prior), (std::vector<long>{1, 3}));
    EXPECT_DOUBLE_EQ(kova::CurrentSession().Settings().plotRadius, 9);
  }
  responder.clear();
  ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy()) << responder.promptTexts().join("|").toStdString();
  CloseProject();
  EXPECT_EQ(PlotRadiusIn(path), (Table{{"9"}}));
  const auto file = OpenFile(path);
  const Table listed =
      Rows(*file, "SELECT [Name] FROM [Professional Judgment Manager] WHERE [Layer Design] IN "
                  "(SELECT [Name] FROM [Layer Names] WHERE [Hide Layer Name] <> 0 AND [Fixed] <> 0)");
  file->Close();
  EXPECT_EQ(listed, (Table{{"Expert Opinion"}}));
  OpenProject(path);
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
  EXPECT_EQ(PriorLayers(prior), layers);
  EXPECT_EQ(PriorSettings(prior), (std::vector<long>{1, 3}));
}

// A working copy that an older program left with a prior added since the last save, without the
// prior's design (and without a design added unsaved before it): the recovery opens it, with
// the prior's design made anew from a stored design of as many layers (the one stored as
// current first) or, when none has as many, with that many layers spread over the site's
// depths (2 to 8), and the analyst is told so. The save keeps that design; the project opens
// again on it without a word.
TEST_F(PriorRecoveryTest, AnOlderCopyWithoutThePriorsDesignOpensWithTheDesignMadeAnew) {
  using Depths = std::vector<std::vector<double>>;
  struct Case {
    const char *chosen;   // the design the prior was made on
    bool unsaved;         // that design was added after the last save
    const char *madeFrom; // the stored design the new layers come from (none: spread)
    Depths expected;      // the layers when spread
  };
  const std::vector<Case> cases = {
      {"5 Layer Design", false, "5 Layer Design", {}},
      {"Surface Only", false, "All", {}},
      {"Three", true, nullptr, {{2, 5.3}, {5.3, 8.6}, {8.6, 11.9}}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.chosen);
    const std::string path =
        MakeClosedProjectWithData(std::string(c.chosen) + ".kvd", "Lead,7439-92-1,0,0,2,5,1,SO,1/5/2020\n"
                                                                  "Zinc,,10,0,8,3,0,SO,3/1/2020\n");
    OpenProject(path);
    colLayerDesigns &designs = *kova::CurrentSession().Records().layerDesigns;
    if (c.unsaved) {
      auto three = std::make_shared<clsLayerDesign>();
      three->setName(c.chosen);
      three->AddExistingCollectionOfLayers(modDatabaseOperations::CreateEvenlySpacedLayers(0, 9, 3));
      designs.Add(three);
    }
    const Depths expected = c.madeFrom ? [&] {
      Depths depths;
      for (const auto &layer : *designs.Item(c.madeFrom)->Layers())
        depths.push_back({layer->ZMinimum(), layer->ZMaximum()});
      return depths;
    }()
                                       : c.expected;
    const long prior = AddAPrior(c.chosen);
    ASSERT_FALSE(HasFailure());
    // The copy as the older program left it: the designs added since the last save are not
    // listed, nor are their layers kept.
    const std::string copy = LeaveAsAKillWould();
    {
      auto db = dao::DBEngine().Workspaces(0).OpenDatabase(copy);
      const Table design = Rows(*db, "SELECT [Layer Design] FROM [Professional Judgment Manager]");
      ASSERT_EQ(design.size(), 1u);
      for (const std::string &name : {design[0][0], std::string(c.chosen)})
        if (c.unsaved || name == design[0][0]) {
          db->Execute("DELETE FROM [Layer Names] WHERE [Name] = '" + name + "'");
          db->Execute("DROP TABLE [" + name + " Layer Design]");
        }
      db->Close();
    }
    responder.clear();
    responder.queueMessage(forms::vbYes);
    ASSERT_TRUE(app::OfferToRecoverLeftoverWork()) << responder.promptTexts().join("|").toStdString();
    ASSERT_EQ(responder.promptTexts().size(), 2) << responder.promptTexts().join("|").toStdString();
    const std::string told = responder.promptTexts()[1].toStdString();
    EXPECT_NE(told.find("The layer design of the prior Expert Opinion was missing"), std::string::npos)
        << told;
    EXPECT_NE(told.find(c.madeFrom ? std::string("of the layer design ") + c.madeFrom + " "
                                   : std::string("spread evenly over the depths of the site (2 to 8)")),
              std::string::npos)
        << told;
    EXPECT_DOUBLE_EQ(kova::CurrentSession().Settings().plotRadius, 9);
    const auto near = [](const Depths &a, const Depths &b) {
      if (a.size() != b.size())
        return false;
      for (size_t i = 0; i < a.size(); ++i)
        if (std::abs(a[i][0] - b[i][0]) > 1e-9 || std::abs(a[i][1] - b[i][1]) > 1e-9)
          return false;
      return true;
    };
    EXPECT_PRED2(near, PriorLayers(prior), expected);
    responder.clear();
    ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy()) << responder.promptTexts().join("|").toStdString();
    CloseProject();
    responder.clear();
    OpenProject(path);
    ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
    EXPECT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("|").toStdString();
    EXPECT_PRED2(near, PriorLayers(prior), expected);
    CloseProject();
  }
}
