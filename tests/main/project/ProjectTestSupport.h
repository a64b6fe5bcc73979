#pragma once
// Shared set-up of the project file tests: a fresh program-wide state, message boxes
// answered by a scripted responder, the shipped statistical database of the build tree,
// and small helpers that read tables back with plain SQL.
#include "platform/dao/Database.h"
#include "platform/forms/ScriptedResponder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace projecttest {

// One writer of a project table in the fault loops: what its table holds before the write
// (`prepare`), and the write.
struct TableWriterCase {
  const char *writer;
  std::function<void(dao::Database &)> prepare;
  std::function<void(dao::Database &)> write;
};

class ProjectTest : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  // Creates a project of a site without data at `path` and leaves it open.
  void CreateSiteWithoutData(const std::string &path);
  // Creates a project with data at `path` from sample rows of the columns Name, CAS, Easting,
  // Northing, Depth, Value, Detect, Media and Date (one role per column, in that order) and
  // leaves it open.
  void CreateProjectWithData(const std::string &path, const std::string &sampleRows);
  // The same creation, the analyst's messages in `responder`, whatever its end; true when it
  // wrote the project file (a project whose file could not be written may still be open).
  bool StartCreatingProjectWithData(const std::string &path, const std::string &sampleRows);
  // A closed project with data (CreateProjectWithData) at `name` in the scratch folder; its path.
  std::string MakeClosedProjectWithData(const std::string &name, const std::string &sampleRows);
  // Opens `path` as the File menu does (no project open after a refusal); closes the project.
  void OpenProject(const std::string &path);
  void CloseProject();
  // Saves the open project, closes it and opens `path` again.
  void SaveCloseAndReopen(const std::string &path);
  // A new empty SQLite database in the scratch folder, opened through the database layer.
  std::shared_ptr<dao::Database> NewDatabase(const std::string &name);

  // The fault loop of a path that stores data. `write` runs once on a database that
  // `prepare` filled to count its writes, then once per write on a freshly prepared database
  // with that write failing, first alone, then with every write after it failing too (a disk
  // that stays full). Every run must end in full success (what the run without a failure
  // left) or a raised vbrt::RtError with the database exactly as before. Gives the number of
  // writes.
  long ExpectEachFailedWriteKeepsTheDatabase(const std::function<void(dao::Database &)> &prepare,
                                             const std::function<void(dao::Database &)> &write);
  // The fault loop above for each writer, named in the failures.
  void ExpectEveryWriterKeepsTheDatabase(const std::vector<TableWriterCase> &cases);

  std::string dir;
  forms::ScriptedResponder responder;
  std::unique_ptr<forms::ScopedResponder> scope;
};

// Every row of a query, each field as text ("<null>" for Null).
std::vector<std::vector<std::string>> Rows(dao::Database &db, const std::string &sql);
// The table names of a database, "Statistics" tables and the layer's own meta tables left out.
std::vector<std::string> TableNames(dao::Database &db);
bool HasTable(dao::Database &db, const std::string &table);
// Everything a database holds (the shipped "Statistics" tables left out): per table its name,
// its fields with their types, its indexes and its rows (sorted, so the order of storage does
// not count).
std::vector<std::string> Content(dao::Database &db);
// Opens a project file read-only through the layer, outside the program's state.
std::shared_ptr<dao::Database> OpenFile(const std::string &path);
// The program's second copy (tests/main/project/SecondProgram.cpp), started as a separate
// process on the same program folder with the steps given; killed when it goes.
class SecondProgram {
public:
  explicit SecondProgram(const std::vector<std::string> &steps);
  ~SecondProgram();
  SecondProgram(const SecondProgram &) = delete;
  SecondProgram &operator=(const SecondProgram &) = delete;
  bool Started() const { return mPid > 0 || mEnded; }
  // The process id it ran under.
  int Pid() const { return mStartedPid; }
  // The lines it has printed so far.
  std::vector<std::string> Lines() const;
  // The first line that begins with `start`, waiting for it while the program runs (at most a
  // minute); empty when it never came.
  std::string LineStarting(const std::string &start);
  // Waits for the program's end; its exit status (as waitpid gives it).
  int Wait();
  void Kill();

private:
  bool Reap(bool block);
  int mPid = -1;
  int mStartedPid = -1;
  bool mEnded = false;
  int mStatus = 0;
  std::string mOutput;
};

// The plot radius (row 1 of "Miscellaneous") a project file holds, read past the program.
inline constexpr const char *kPlotRadiusQuery =
    "SELECT [Value] FROM [Miscellaneous] WHERE [TableIndexer] = 1";
std::vector<std::vector<std::string>> PlotRadiusIn(const std::string &path);

// A file's content, as a hash (failure output stays short).
size_t Bytes(const std::string &path);
// The working copies left in the program folder.
std::vector<std::string> WorkingCopies();

} // namespace projecttest
