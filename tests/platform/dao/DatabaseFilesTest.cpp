// What a crash leaves beside an SQLite file is settled by SQLite itself before the file is
// copied as a plain file: an unfinished transaction is undone from its journal, committed
// changes kept in a write-ahead log are written into the file, and the file that remains
// holds everything alone. Files SQLite may not write, or that another connection holds, are
// reported and left as they are.
#include "platform/dao/DatabaseFiles.h"

#include "tests/support/SqliteDiesMidway.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

void Exec(sqlite3 *db, const std::string &sql) {
  char *error = nullptr;
  ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
}

// A database of `rows` rows of 1000 bytes each.
std::string MakeDatabase(const std::string &name, int rows) {
  const std::string path = kova::test::MakeScratchFolder("settle") + "/" + name;
  sqlite3 *db = nullptr;
  sqlite3_open(path.c_str(), &db);
  Exec(db, "CREATE TABLE t (id INTEGER PRIMARY KEY, v TEXT)");
  Exec(db, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
               std::to_string(rows) + ") INSERT INTO t SELECT i, printf('%1000d', i) FROM n");
  sqlite3_close(db);
  return path;
}

// The rows as SQLite reads them from the file alone (no journal or log beside it).
long RowsReadAlone(const std::string &path) {
  const std::string copy = path + ".alone";
  fs::copy_file(path, copy, fs::copy_options::overwrite_existing);
  sqlite3 *db = nullptr;
  sqlite3_open_v2(copy.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt *s = nullptr;
  long rows = -1;
  if (sqlite3_prepare_v2(db, "SELECT count(*) FROM t", -1, &s, nullptr) == SQLITE_OK &&
      sqlite3_step(s) == SQLITE_ROW)
    rows = sqlite3_column_int(s, 0);
  sqlite3_finalize(s);
  sqlite3_close(db);
  fs::remove(copy);
  return rows;
}

// A transaction broken off after it wrote pages into the file: a small page cache makes
// SQLite spill changed pages into the file before the commit.
std::string FileWithHotJournal() {
  const std::string path = MakeDatabase("hot.db", 400);
  kova::test::AnotherProgramDiesAfter(path, "PRAGMA cache_size = 2",
                                      "BEGIN; DELETE FROM t WHERE id > 10; UPDATE t SET v = 'x';");
  return path;
}

// Committed changes kept in the log, never written back into the file.
std::string FileWithLog() {
  const std::string path = MakeDatabase("wal.db", 50);
  kova::test::AnotherProgramDiesAfter(path, "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0",
                                      "INSERT INTO t SELECT id + 1000, v FROM t");
  return path;
}

TEST(DatabaseFilesTest, AnUnfinishedTransactionIsUndoneFromItsJournal) {
  const std::string path = FileWithHotJournal();
  ASSERT_TRUE(fs::exists(path + "-journal"));
  ASSERT_NE(RowsReadAlone(path), 400) << "the file alone holds half a transaction";
  const dao::SettleResult result = dao::SettleDatabaseFile(path);
  EXPECT_EQ(result.outcome, dao::SettleOutcome::Settled) << result.detail;
  EXPECT_EQ(dao::DatabaseSideFiles(path), std::vector<std::string>{});
  EXPECT_EQ(RowsReadAlone(path), 400);
}

TEST(DatabaseFilesTest, CommittedChangesInTheLogAreWrittenIntoTheFile) {
  const std::string path = FileWithLog();
  ASSERT_TRUE(fs::exists(path + "-wal"));
  ASSERT_EQ(RowsReadAlone(path), 50) << "the file alone lacks the committed rows";
  const dao::SettleResult result = dao::SettleDatabaseFile(path);
  EXPECT_EQ(result.outcome, dao::SettleOutcome::Settled) << result.detail;
  EXPECT_EQ(dao::DatabaseSideFiles(path), std::vector<std::string>{});
  EXPECT_EQ(RowsReadAlone(path), 100);
  std::ifstream in(path, std::ios::binary);
  char head[20] = {};
  in.read(head, sizeof head);
  EXPECT_EQ(head[18], 1) << "back in rollback journalling";
}

TEST(DatabaseFilesTest, ASpentJournalIsRemovedAndAFileWithNothingBesideItIsLeftAlone) {
  const std::string path = MakeDatabase("spent.db", 5);
  const auto before = fs::last_write_time(path);
  EXPECT_EQ(dao::SettleDatabaseFile(path).outcome, dao::SettleOutcome::Settled);
  EXPECT_EQ(fs::last_write_time(path), before);
  std::ofstream(path + "-journal", std::ios::binary) << std::string(512, '\0');
  EXPECT_EQ(dao::SettleDatabaseFile(path).outcome, dao::SettleOutcome::Settled);
  EXPECT_FALSE(fs::exists(path + "-journal"));
  EXPECT_EQ(RowsReadAlone(path), 5);
}

// A hot journal's file in a folder of its own that an ordinary user may enter, with the
// permissions given.
std::string SharedFileWithHotJournal(fs::perms file, fs::perms folder) {
  const fs::path place = fs::temp_directory_path() / ("kova-settle-" + std::to_string(::getpid()));
  fs::remove_all(place);
  fs::create_directories(place);
  const std::string path = FileWithHotJournal();
  fs::copy_file(path, place / "hot.db");
  fs::copy_file(path + "-journal", place / "hot.db-journal");
  fs::permissions(place / "hot.db", file);
  fs::permissions(place / "hot.db-journal", fs::perms::owner_read | fs::perms::owner_write |
                                                fs::perms::group_read | fs::perms::others_read);
  fs::permissions(place, folder);
  return (place / "hot.db").string();
}

// The outcome of settling `path` as a user who is not the superuser (who may write anything):
// the test's own user, or when that is the superuser, a child process that has given up its
// rights for those of "nobody".
dao::SettleOutcome SettledAsOrdinaryUser(const std::string &path) {
  if (::geteuid() != 0)
    return dao::SettleDatabaseFile(path).outcome;
  const pid_t child = ::fork();
  if (child == 0) {
    if (::setgid(65534) != 0 || ::setuid(65534) != 0)
      ::_exit(100);
    ::_exit(static_cast<int>(dao::SettleDatabaseFile(path).outcome));
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return static_cast<dao::SettleOutcome>(WEXITSTATUS(status));
}

std::string Bytes(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

TEST(DatabaseFilesTest, AFileOrFolderThatMayNotBeWrittenIsReportedAndLeftAsItIs) {
  using fs::perms;
  const perms readable = perms::owner_read | perms::group_read | perms::others_read;
  const perms enterable = readable | perms::owner_exec | perms::group_exec | perms::others_exec;
  const perms writable = readable | perms::owner_write | perms::group_write | perms::others_write;
  struct Case {
    const char *name;
    perms file;
    perms folder;
  };
  for (const Case &c :
       {Case{"read-only file", readable, enterable | perms::others_write | perms::owner_write},
        Case{"read-only folder", writable, enterable}}) {
    const std::string path = SharedFileWithHotJournal(c.file, c.folder);
    const std::string before = Bytes(path);
    EXPECT_EQ(SettledAsOrdinaryUser(path), dao::SettleOutcome::ReadOnly) << c.name;
    EXPECT_EQ(Bytes(path), before) << c.name;
    EXPECT_TRUE(fs::exists(path + "-journal")) << c.name;
    fs::permissions(fs::path(path).parent_path(), perms::owner_all);
    fs::remove_all(fs::path(path).parent_path());
  }
}

TEST(DatabaseFilesTest, AFileAnotherConnectionIsChangingIsReportedInUse) {
  const std::string path = MakeDatabase("busy.db", 5);
  sqlite3 *other = nullptr;
  sqlite3_open(path.c_str(), &other);
  Exec(other, "BEGIN IMMEDIATE; INSERT INTO t VALUES (100, 'x')");
  ASSERT_TRUE(fs::exists(path + "-journal"));
  EXPECT_EQ(dao::SettleDatabaseFile(path).outcome, dao::SettleOutcome::InUse);
  EXPECT_TRUE(fs::exists(path + "-journal")) << "the other connection's journal is its own";
  Exec(other, "COMMIT");
  sqlite3_close(other);
  EXPECT_EQ(RowsReadAlone(path), 6);
}

TEST(DatabaseFilesTest, AFileThatIsNoDatabaseCountsAsSettled) {
  const std::string path = kova::test::MakeScratchFolder("settle") + "/plain.txt";
  std::ofstream(path) << "not a database";
  std::ofstream(path + "-journal") << "something";
  EXPECT_EQ(dao::SettleDatabaseFile(path).outcome, dao::SettleOutcome::Settled);
  EXPECT_TRUE(fs::exists(path + "-journal"));
}

} // namespace
