/*
 * Sets up and drives the project file tests against the program's real creation, save and open
 * code, and reads the resulting databases back as plain text. Creating, opening and closing all
 * act on the one program-wide session, so a test has a single project open at a time and must
 * close it before it can prove what the file alone holds. The fault loop compares such text dumps
 * of whole databases to show that a failed write changed nothing. A separate process can be
 * started alongside, its output captured in a file that the test polls.
 */
#include "tests/main/project/ProjectTestSupport.h"
#include "tests/support/ProjectCommandsTellingWhy.h"
#include "tests/support/TestPaths.h"

#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsMediaData.h"
#include "main/core/modGlobalVariables.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/data/modDatabaseOperations.h"
#include "main/project/modDatabaseOperations.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/data/frmCreationProgress.h"
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/Testing.h"
#include "platform/forms/AppPaths.h"
#include "platform/vbrt/RtError.h"
#include "tests/support/DatabaseProbe.h"
#include "tests/support/TestHome.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

// Declared outside the namespace because it is the C library's own variable; it hands the child
// process this program's environment.
extern char **environ;

namespace projecttest {

// The responder is in place before the main window loads, so a message box raised from there on is
// answered by the script instead of waiting for a user.
void ProjectTest::SetUp() {
  forms::AppPaths::setInstallFolderOverride(QString::fromStdString(kova::test::BinaryDir() + "/bin"));
  scope = std::make_unique<forms::ScopedResponder>(responder);
  // The main window and its step panel are loaded at start-up; their first load creates
  // the program-wide state, so they are loaded before each test makes its own.
  frmTheMainForm::DefaultInstance().ControlPanel();
  modGlobalVariables::CreateGlobalObjects();
  if (modGlobalVariables::gsVersionText.empty())
    modGlobalVariables::gsVersionText = "Version 4.1.50";
  dir = kova::test::MakeScratchFolder("project");
}

// The flag is set before the release it governs, and the responder goes last so that it still
// covers the release.
void ProjectTest::TearDown() {
  modGlobalVariables::gbDeleteWorkingCopyOnRelease = true;
  modGlobalVariables::ReleaseGlobalObjects();
  scope.reset();
}

// `back` starts as true, so the check below passes only if the creation itself cleared it. The
// path is passed as a copy because the call may change it, which the last check rules out.
void ProjectTest::CreateSiteWithoutData(const std::string &path) {
  using namespace modGlobalVariables;
  std::string projectPath = path;
  bool back = true;
  clsMediaData media;
  clsAnalysisTypes types;
  modDatabaseOperations::CreateProjectFile(projectPath, {"", 3, "", 0, {}, {}},
                                           gsVersionText.empty() ? "Version 4.1.50" : gsVersionText, media,
                                           {1, 1e-6, 1}, types, frmCreationProgress::DefaultInstance(), back);
  ASSERT_FALSE(back);
  ASSERT_EQ(projectPath, path);
}

// A failed ASSERT leaves only this helper, not the test that called it.
void ProjectTest::CreateProjectWithData(const std::string &path, const std::string &sampleRows) {
  StartCreatingProjectWithData(path, sampleRows);
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << responder.promptTexts().join("|").toStdString();
  ASSERT_EQ(kova::CurrentSession().ProjectKind(), 1);
}

bool ProjectTest::StartCreatingProjectWithData(const std::string &path, const std::string &sampleRows) {
  const std::string csv = dir + "/samples.csv";
  // The unnamed stream is destroyed at the end of this statement, so the file is complete before
  // the import reads it. A second call in the same test overwrites the file.
  std::ofstream(csv) << "Name,CAS,Easting,Northing,Depth,Value,Detect,Media,Date\n" << sampleRows;
  std::string projectPath = path;
  // Columns count from 1, so entry 0 is an empty filler and role 1 finds "Name" at names[1].
  const std::vector<std::string> names = {"",      "Name",  "CAS",    "Easting", "Northing",
                                          "Depth", "Value", "Detect", "Media",   "Date"};
  clsMediaData media;
  clsAnalysisTypes types;
  bool back = true;
  return modDatabaseOperations::CreateProjectFile(projectPath,
                                                  {"", 3, csv, 9, names, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
                                                  "Version 4.1.50", media, {1, 1e-6, 1}, types,
                                                  frmCreationProgress::DefaultInstance(), back);
}

std::string ProjectTest::MakeClosedProjectWithData(const std::string &name, const std::string &sampleRows) {
  const std::string path = dir + "/" + name;
  CreateProjectWithData(path, sampleRows);
  CloseProject();
  return path;
}

// The file name goes into the session first, since the opening takes no path of its own. The
// outcome is not returned: callers look at ProjectDatabase().
void ProjectTest::OpenProject(const std::string &path) {
  kova::CurrentSession().SetProjectFileName(path);
  kova::test::OpenTheWorkspaceTellingWhy();
}

void ProjectTest::CloseProject() {
  modMiscellaneousCode::ResetSession();
}

void ProjectTest::SaveCloseAndReopen(const std::string &path) {
  using namespace modGlobalVariables;
  ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
  modMiscellaneousCode::ResetSession();
  // Proves that the old database is gone, so the check after reopening cannot pass on a leftover
  // one.
  ASSERT_FALSE(kova::CurrentSession().ProjectDatabase());
  kova::CurrentSession().SetProjectFileName(path);
  kova::test::OpenTheWorkspaceTellingWhy();
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << responder.promptTexts().join("|").toStdString();
}

std::shared_ptr<dao::Database> ProjectTest::NewDatabase(const std::string &name) {
  return dao::DBEngine().Workspaces(0).CreateDatabase(dir + "/" + name);
}

// Rows come in the query's own order, so a caller comparing several rows needs an ORDER BY. A
// query without rows gives an empty list.
std::vector<std::vector<std::string>> Rows(dao::Database &db, const std::string &sql) {
  std::vector<std::vector<std::string>> rows;
  auto rs = db.OpenRecordset(sql, dao::dbOpenSnapshot);
  while (!rs->Eof()) {
    std::vector<std::string> row;
    for (int i = 0; i < rs->Fields().Count(); ++i) {
      const dao::Value v = rs->Fields(i).Value();
      row.push_back(v.IsNull() ? "<null>" : v.AsString());
    }
    rows.push_back(row);
    rs->MoveNext();
  }
  rs->Close();
  return rows;
}

std::vector<std::string> TableNames(dao::Database &db) {
  db.TableDefs().Refresh();
  std::vector<std::string> names;
  for (const auto &def : db.TableDefs())
    if (def->Name().rfind("Statistics ", 0) != 0)
      names.push_back(def->Name());
  std::sort(names.begin(), names.end());
  return names;
}

bool HasTable(dao::Database &db, const std::string &table) {
  db.TableDefs().Refresh();
  return db.TableDefs().Find(table) != nullptr;
}

// Gives one line per table and one per row: a table T with field A of type 4 and a primary index P
// on it reads "table T: A/4 index P primary(A,)", and a row holding 1 reads "T: 1|". Equal rows
// stay separate lines, so a lost or doubled row shows up.
std::vector<std::string> Content(dao::Database &db) {
  db.TableDefs().Refresh();
  std::vector<std::string> content;
  for (const auto &def : db.TableDefs()) {
    // The shipped statistical tables are copied in when a project is made and never written
    // again; leaving them out keeps the fault loops fast.
    if (def->Name().rfind("Statistics ", 0) == 0)
      continue;
    std::string head = "table " + def->Name() + ":";
    for (const auto &field : def->Fields())
      head += " " + field->Name() + "/" + std::to_string(field->Type());
    for (const auto &index : def->Indexes()) {
      head += " index " + index->Name() + (index->Primary() ? " primary" : "") + "(";
      for (const auto &field : index->Fields())
        head += field->Name() + ",";
      head += ")";
    }
    content.push_back(head);
    std::vector<std::string> rows;
    for (const auto &row : Rows(db, "SELECT * FROM [" + def->Name() + "]")) {
      std::string line = def->Name() + ": ";
      for (const auto &value : row)
        line += value + "|";
      rows.push_back(line);
    }
    std::sort(rows.begin(), rows.end());
    content.insert(content.end(), rows.begin(), rows.end());
  }
  std::sort(content.begin(), content.end());
  return content;
}

void ProjectTest::ExpectEveryWriterKeepsTheDatabase(const std::vector<TableWriterCase> &cases) {
  for (const TableWriterCase &c : cases) {
    SCOPED_TRACE(c.writer);
    ExpectEachFailedWriteKeepsTheDatabase(c.prepare, c.write);
  }
}

// `prepare` and `write` must give the same content on each run, because the result of one database
// is compared with that of others.
long ProjectTest::ExpectEachFailedWriteKeepsTheDatabase(const std::function<void(dao::Database &)> &prepare,
                                                        const std::function<void(dao::Database &)> &write) {
  // Static, so each database of the process gets a file name of its own.
  static long made = 0;
  auto fresh = [&] {
    auto db = NewDatabase("fault-" + std::to_string(++made) + ".kvd");
    prepare(*db);
    return db;
  };
  auto counted = fresh();
  // Arms a failure far beyond any real write: nothing fails, but the writes are counted.
  dao::testing::FailNthWrite(1000000000L);
  write(*counted);
  const long writes = dao::testing::WritesSinceArmed();
  dao::testing::FailNthWrite(0);
  const std::vector<std::string> after = Content(*counted);
  // With no writes the loops below would not run and the test would prove nothing.
  EXPECT_GT(writes, 0);
  for (const kova::test::FaultMode mode :
       {kova::test::FaultMode::OneShot, kova::test::FaultMode::Persistent}) {
    // Three writes, for example, make six runs, three in each mode.
    for (long failAt = 1; failAt <= writes; ++failAt) {
      auto db = fresh();
      const std::vector<std::string> before = Content(*db);
      kova::test::FaultProbe probe{mode, failAt};
      bool raised = false;
      probe.Arm();
      try {
        write(*db);
      } catch (const vbrt::RtError &) {
        raised = true;
      }
      probe.Disarm();
      // The probe is disarmed before this reading. A write that swallowed its failure must match
      // the full result, so partial content without an error fails here.
      EXPECT_EQ(Content(*db), raised ? before : after) << probe.What() << " of " << writes << " failed";
    }
  }
  return writes;
}

SecondProgram::SecondProgram(const std::vector<std::string> &steps) {
  static int started = 0;
  mOutput = kova::test::MakeScratchFolder("second") + "/output-" + std::to_string(++started) + ".txt";
  const std::string program = kova::test::BinaryDir() + "/bin/kova_second_program";
  std::vector<std::string> arguments{program};
  arguments.insert(arguments.end(), steps.begin(), steps.end());
  std::vector<char *> argv;
  // The pointers are taken only once `arguments` is complete, since growing the vector would move
  // the strings they point into.
  for (auto &argument : arguments)
    argv.push_back(argument.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, mOutput.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  pid_t pid = -1;
  // posix_spawn returns 0 on success and an error number otherwise; on failure both ids stay -1
  // and Started() is false.
  if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0)
    mPid = mStartedPid = pid;
  posix_spawn_file_actions_destroy(&actions);
}

SecondProgram::~SecondProgram() {
  Kill();
}

// True means there is no child left to wait for, also when none was started. Without `block`, a
// child still running gives false at once.
bool SecondProgram::Reap(bool block) {
  if (mPid <= 0)
    return true;
  int status = 0;
  if (::waitpid(mPid, &status, block ? 0 : WNOHANG) != mPid)
    return false;
  // Forgetting the id once the child is reaped keeps Kill from signalling an unrelated process
  // that was given the same number.
  mPid = -1;
  mEnded = true;
  mStatus = status;
  return true;
}

std::vector<std::string> SecondProgram::Lines() const {
  std::vector<std::string> lines;
  std::ifstream in(mOutput);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

std::string SecondProgram::LineStarting(const std::string &start) {
  for (int i = 0; i < 6000; ++i) {
    // The end is checked before the output is read, so lines printed just before the exit are
    // still found. The other order could miss them.
    const bool ended = Reap(false);
    for (const std::string &line : Lines())
      if (line.rfind(start, 0) == 0)
        return line;
    if (ended)
      return {};
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return {};
}

// May be called again, as the status is kept. It is the raw wait status, to be read with macros
// such as WEXITSTATUS, and stays 0 if nothing was started.
int SecondProgram::Wait() {
  Reap(true);
  return mStatus;
}

// Waits after the signal, so no zombie remains and the child has stopped writing when this
// returns.
void SecondProgram::Kill() {
  if (mPid > 0)
    ::kill(mPid, SIGKILL);
  Reap(true);
}

std::vector<std::vector<std::string>> PlotRadiusIn(const std::string &path) {
  auto db = OpenFile(path);
  auto rows = Rows(*db, kPlotRadiusQuery);
  db->Close();
  return rows;
}

std::shared_ptr<dao::Database> OpenFile(const std::string &path) {
  return dao::DBEngine().Workspaces(0).OpenDatabase(path, false, true);
}

// Returns a hash, not a size, for comparing within one run. A file that cannot be opened hashes
// like an empty one.
size_t Bytes(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return std::hash<std::string>()(s.str());
}

// A name counts if it starts with "kvd" and ends in ".tmp": kvd12.tmp does, kvd12.txt does not.
// The order is whatever the folder listing gives.
std::vector<std::string> WorkingCopies() {
  std::vector<std::string> names;
  for (const auto &e : std::filesystem::directory_iterator(forms::AppPaths::programFolderU8())) {
    const std::string name = e.path().filename().string();
    if (name.rfind("kvd", 0) == 0 && e.path().extension() == ".tmp")
      names.push_back(name);
  }
  return names;
}

} // namespace projecttest
