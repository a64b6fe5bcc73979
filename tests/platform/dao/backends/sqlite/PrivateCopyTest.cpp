/*
 * Exercises work on a private copy of a database file, where writes land in the copy and the file
 * keeps its bytes. The tests build a small SQLite file, open it through the workspace, write
 * through that connection, and then compare the file's bytes or look for the tables they made. A
 * copy outlives its connections: an unchanged file leads back to the same copy and a changed one
 * to a fresh copy. Because copies last for the process, the tests use differently named scratch
 * folders.
 */
#include "platform/dao/backends/sqlite/PrivateCopy.h"
#include "platform/dao/DBEngine.h"
#include "platform/vbrt/RtError.h"
#include "tests/platform/dao/DaoTestSupport.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

using namespace dao;
using dao::test::ErrorOf;
namespace fs = std::filesystem;

namespace {

std::string Bytes(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// An analyst's parameter file written by SQLite itself, closed before the test opens it.
std::string AnalystFile(const std::string &hint, const char *journalMode = "DELETE") {
  const std::string path = kova::test::MakeScratchFolder(hint) + "/eco_toxdata.mdb";
  sqlite3 *db = nullptr;
  sqlite3_open(path.c_str(), &db);
  // The journal mode is set first because SQLite records WAL in the file itself, so it still holds
  // for whoever opens the file later.
  const std::string sql = std::string("PRAGMA journal_mode=") + journalMode +
                          "; CREATE TABLE [Ecological Benchmark Version] (ID INTEGER, Version REAL);"
                          " INSERT INTO [Ecological Benchmark Version] VALUES (1, 4.1);";
  sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
  // Closing the last connection also moves any write-ahead content into the main file, so the path
  // alone holds the table and its one row.
  sqlite3_close(db);
  return path;
}

long Count(Database &db, const std::string &sql) {
  return static_cast<long>(db.OpenRecordset(sql)->Fields(0).Value().AsLong());
}

TEST(PrivateCopyTest, WritesStayInTheCopyAndTheFileIsUntouched) {
  const std::string path = AnalystFile("private-writes");
  const std::string before = Bytes(path);
  auto db = DBEngine().Workspaces(0).OpenPrivateCopy(path);
  EXPECT_EQ(db->Name(), path);
  db->Execute("CREATE TABLE [TemporaryRecords] (casnum TEXT, Analyte TEXT)");
  db->Execute("INSERT INTO [TemporaryRecords] VALUES ('7440508', 'Copper')");
  db->Close();
  EXPECT_EQ(Bytes(path), before) << "the analyst's file is never written";
  // A plain open of the file sees no table of the copy.
  auto plain = DBEngine().OpenDatabase(path);
  // The table was created under the same path name, yet a plain open must not be led to the copy.
  EXPECT_EQ(plain->TableDefs().Find("TemporaryRecords"), nullptr);
  plain->Close();
}

TEST(PrivateCopyTest, EveryOpenOfTheUnchangedFileSharesOneCopyForTheProcess) {
  const std::string path = AnalystFile("private-shared");
  auto first = DBEngine().Workspaces(0).OpenPrivateCopy(path);
  first->Execute("CREATE TABLE [TemporaryRecords] (casnum TEXT)");
  first->Execute("INSERT INTO [TemporaryRecords] VALUES ('x')");
  auto second = DBEngine().Workspaces(0).OpenPrivateCopy(path);
  // The second open sees the row while the first is still open, which two separate copies could
  // not show.
  EXPECT_EQ(Count(*second, "SELECT count(*) FROM [TemporaryRecords]"), 1) << "one connection, one copy";
  second->Close();
  first->Close();
  // Closed and opened again by its path: the copy of the process is still the one used.
  auto again = DBEngine().Workspaces(0).OpenPrivateCopy(path);
  // No connection was open in between, so the row can only come from the kept copy; a new copy of
  // the file would lack the table altogether.
  EXPECT_EQ(Count(*again, "SELECT count(*) FROM [TemporaryRecords]"), 1);
  again->Close();
}

TEST(PrivateCopyTest, AChangedFileGetsAFreshCopy) {
  const std::string path = AnalystFile("private-changed");
  auto db = DBEngine().Workspaces(0).OpenPrivateCopy(path);
  db->Execute("CREATE TABLE [TemporaryRecords] (casnum TEXT)");
  db->Close();
  // The pause gives the coming write a clearly later modification time than the state the first
  // copy was made from.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  sqlite3 *raw = nullptr;
  sqlite3_open(path.c_str(), &raw);
  // Written through SQLite directly, past the database layer, as another program would change the
  // file.
  sqlite3_exec(raw, "INSERT INTO [Ecological Benchmark Version] VALUES (2, 4.2)", nullptr, nullptr, nullptr);
  sqlite3_close(raw);
  auto fresh = DBEngine().Workspaces(0).OpenPrivateCopy(path);
  EXPECT_EQ(fresh->TableDefs().Find("TemporaryRecords"), nullptr);
  // One row from AnalystFile plus the one inserted above; a stale copy would still give 1.
  EXPECT_EQ(Count(*fresh, "SELECT count(*) FROM [Ecological Benchmark Version]"), 2);
  fresh->Close();
}

TEST(PrivateCopyTest, AReadOnlyOrWriteAheadFileIsReadAsItIs) {
  const std::string wal = AnalystFile("private-wal", "WAL");
  const std::string walBefore = Bytes(wal);
  auto a = DBEngine().Workspaces(0).OpenPrivateCopy(wal);
  EXPECT_EQ(Count(*a, "SELECT count(*) FROM [Ecological Benchmark Version]"), 1);
  a->Execute("CREATE TABLE [Scratch] (x TEXT)");
  a->Close();
  EXPECT_EQ(Bytes(wal), walBefore) << "its journal mode is left as the analyst's program set it";

  const std::string locked = AnalystFile("private-readonly");
  // Replacing the permissions leaves the owner's read bit alone, so a copy that took over the
  // file's mode would refuse the table created below.
  fs::permissions(locked, fs::perms::owner_read, fs::perm_options::replace);
  auto b = DBEngine().Workspaces(0).OpenPrivateCopy(locked);
  b->Execute("CREATE TABLE [TemporaryRecords] (casnum TEXT)");
  EXPECT_NE(b->TableDefs().Find("TemporaryRecords"), nullptr) << "the copy takes the writes";
  b->Close();
  fs::permissions(locked, fs::perms::owner_all, fs::perm_options::replace);
}

TEST(PrivateCopyTest, AMissingFileOrOneThatIsNoDatabaseIsRefused) {
  const std::string folder = kova::test::MakeScratchFolder("private-refused");
  // An absent path has its own error number, 3024; something that exists but is no database, be it
  // a text file or a folder, gives 3343.
  EXPECT_EQ(ErrorOf([&] { DBEngine().Workspaces(0).OpenPrivateCopy(folder + "/absent.mdb"); }), 3024);
  std::ofstream(folder + "/text.mdb") << "Analyte,casnum\nCopper,7440508\n";
  EXPECT_EQ(ErrorOf([&] { DBEngine().Workspaces(0).OpenPrivateCopy(folder + "/text.mdb"); }), 3343);
  EXPECT_EQ(ErrorOf([&] { DBEngine().Workspaces(0).OpenPrivateCopy(folder); }), 3343);
}

} // namespace

namespace {

// A file whose copy went missing is copied again under a new name: the copy of another file
// that is still open keeps its own file and its writes.
TEST(PrivateCopyTest, ACopyMadeAgainNeverTakesTheFileOfAnotherCopy) {
  const std::string first = AnalystFile("private-again-a");
  const std::string second = AnalystFile("private-again-b");
  const std::string firstCopy = dao::sqlite::PrivateCopyOf(first);
  // The first copy is removed before the second is made, so a name picked only because it is free
  // on disk could be handed out twice.
  fs::remove(firstCopy);
  const std::string secondCopy = dao::sqlite::PrivateCopyOf(second);
  // The second copy is opened by its own path and written to, so it is in use while the first file
  // is copied again.
  auto open = DBEngine().OpenDatabase(secondCopy);
  open->Execute("CREATE TABLE [KeptRows] (ID INTEGER)");
  const std::string againCopy = dao::sqlite::PrivateCopyOf(first);
  EXPECT_NE(againCopy, secondCopy);
  EXPECT_TRUE(fs::exists(secondCopy));
  // Asked through the connection opened earlier, this shows that the new copy did not overwrite
  // the content under it.
  EXPECT_NE(open->TableDefs().Find("KeptRows"), nullptr);
  open->Close();
}

} // namespace
