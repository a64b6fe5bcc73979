// The converter as the database layer runs it: exit codes for each kind of input, and
// the tables of an Access file in the SQLite file it writes.
#include "tests/support/TestHome.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace {

int RunConverter(const std::string &args) {
  int status = std::system((std::string(MDB2SQLITE) + " " + args + " 2>/dev/null").c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Quoted(const std::string &s) {
  return "'" + s + "'";
}

} // namespace

TEST(Mdb2SqliteTest, ExitCodesTellTheCallerWhatWentWrong) {
  std::string folder = kova::test::MakeScratchFolder("mdb2sqlite");
  std::ofstream(folder + "/data.csv") << "a,b\n1,2\n";
  struct Case {
    std::string args;
    int code;
  } cases[] = {
      {"", 64},
      {Quoted(folder + "/missing.mdb") + " " + Quoted(folder + "/a.db"), 3},
      {Quoted(folder + "/data.csv") + " " + Quoted(folder + "/b.db"), 2},
  };
  for (const auto &c : cases)
    EXPECT_EQ(RunConverter(c.args), c.code) << c.args;
}

TEST(Mdb2SqliteTest, WritesEveryUserTableWithItsRows) {
  std::string folder = kova::test::MakeScratchFolder("mdb2sqlite");
  std::string out = folder + "/nwind.db";
  ASSERT_EQ(RunConverter(Quoted(kova::test::FixturesDir() + "/mdb/nwind.mdb") + " " + Quoted(out)), 0);
  sqlite3 *db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(out.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  auto count = [&](const char *sql) {
    sqlite3_stmt *s = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
    int n = s && sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int(s, 0) : -1;
    sqlite3_finalize(s);
    return n;
  };
  // Row counts as the file's own export lists them.
  EXPECT_EQ(count("SELECT count(*) FROM \"Products\""), 77);
  EXPECT_EQ(count("SELECT count(*) FROM \"Categories\""), 8);
  EXPECT_EQ(count("SELECT count(*) FROM \"Shippers\""), 3);
  // No system table of the Access file is copied.
  EXPECT_EQ(count("SELECT count(*) FROM sqlite_master WHERE name LIKE 'MSys%' AND name NOT LIKE 'MSysDao%'"),
            0);
  // The field description travels with the table (Products.UnitPrice is Currency).
  EXPECT_EQ(count("SELECT Type FROM MSysDaoFields WHERE TableName = 'Products' AND FieldName = 'UnitPrice'"),
            5);
  sqlite3_close(db);
}
