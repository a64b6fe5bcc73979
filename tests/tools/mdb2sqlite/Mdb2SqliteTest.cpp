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

// The converter the build made (found through the build folder, which no other test source
// compiles in).
std::string Converter() {
  return kova::test::BinaryDir() + "/bin/mdb2sqlite";
}

int RunConverter(const std::string &args) {
  int status = std::system((Converter() + " " + args + " 2>/dev/null").c_str());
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

namespace {

// Every table of a converted file with its rows ("Orders=830"), the converter's own tables
// left out; sorted by name.
std::vector<std::string> TablesAndRows(const std::string &path) {
  std::vector<std::string> out;
  sqlite3 *db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return {"(cannot open " + path + ")"};
  }
  std::vector<std::string> names;
  sqlite3_stmt *s = nullptr;
  sqlite3_prepare_v2(db,
                     "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'MSysDao%' "
                     "ORDER BY name",
                     -1, &s, nullptr);
  while (s && sqlite3_step(s) == SQLITE_ROW)
    names.emplace_back(reinterpret_cast<const char *>(sqlite3_column_text(s, 0)));
  sqlite3_finalize(s);
  for (const auto &name : names) {
    sqlite3_prepare_v2(db, ("SELECT count(*) FROM \"" + name + "\"").c_str(), -1, &s, nullptr);
    const int rows = s && sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int(s, 0) : -1;
    sqlite3_finalize(s);
    out.push_back(name + "=" + std::to_string(rows));
  }
  sqlite3_close(db);
  return out;
}

} // namespace

// A truncated Access file is never converted in part: cut at thirty places, each copy either
// converts to every table and row of the whole file or fails with an exit code and a message.
// The tables the file's catalogue lists count, not only the ones that could be read.
TEST(Mdb2SqliteTest, TruncatedFilesConvertWholeOrFailSayingSo) {
  const std::string folder = kova::test::MakeScratchFolder("mdb2sqlite-cut");
  for (const char *fixture : {"nwind.mdb", "ASampleDatabase.accdb", "DateTestDatabase.mdb"}) {
    const std::string source = kova::test::FixturesDir() + "/mdb/" + fixture;
    const std::string whole = folder + "/whole-" + fixture + ".db";
    ASSERT_EQ(RunConverter(Quoted(source) + " " + Quoted(whole)), 0) << fixture;
    const std::vector<std::string> expected = TablesAndRows(whole);
    std::ifstream in(source, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (std::size_t k = 1; k <= 30; ++k) {
      const std::size_t cut = bytes.size() * k / 31;
      const std::string name = folder + "/cut" + std::to_string(k) + "-" + fixture;
      std::ofstream(name, std::ios::binary) << bytes.substr(0, cut);
      const std::string out = name + ".db", errors = name + ".txt";
      // A conversion that does not end is a failure of the test, not a hang of it.
      const int status = std::system(("timeout 120 " + Converter() + " " + Quoted(name) + " " +
                                      Quoted(out) + " 2>" + Quoted(errors))
                                         .c_str());
      const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      std::ifstream said(errors);
      const std::string message((std::istreambuf_iterator<char>(said)), std::istreambuf_iterator<char>());
      if (code == 0) {
        EXPECT_EQ(TablesAndRows(out), expected) << fixture << " cut at " << cut << " bytes";
      } else {
        EXPECT_NE(message.find("mdb2sqlite: "), std::string::npos) << fixture << " cut at " << cut;
      }
    }
  }
}

// A damaged file whose table declares indexes the reader cannot read is refused with the reason,
// never followed into the missing index list (which ended the converter on a null pointer).
// The converter run on a damaged fixture of tests/fixtures/mdb in a child with a time limit: its
// exit status and what it wrote to its error output.
struct DamagedRun {
  int status = -1;
  std::string message;
};
DamagedRun ConvertDamaged(const std::string &fixture, const std::string &scratch) {
  const std::string folder = kova::test::MakeScratchFolder(scratch);
  const std::string source = kova::test::FixturesDir() + "/mdb/" + fixture;
  const std::string out = folder + "/copy.db", errors = folder + "/errors.txt";
  DamagedRun run;
  run.status = std::system(("timeout 120 " + Converter() + " " + Quoted(source) + " " + Quoted(out) +
                            " 2>" + Quoted(errors))
                               .c_str());
  std::ifstream said(errors);
  run.message.assign(std::istreambuf_iterator<char>(said), std::istreambuf_iterator<char>());
  return run;
}

TEST(Mdb2SqliteTest, AFileWhoseIndexesCannotBeReadIsRefusedSayingSo) {
  const DamagedRun run = ConvertDamaged("indexes-unread.mdb", "mdb2sqlite-indexes");
  ASSERT_TRUE(WIFEXITED(run.status)) << "the converter was ended by a signal";
  EXPECT_NE(WEXITSTATUS(run.status), 0);
  EXPECT_NE(run.message.find("cannot be read"), std::string::npos) << run.message;
}

// A date cell beyond the calendar is refused at the copy, naming its table, row and field: a copy
// called complete would fail whoever reads the date back. The file is the fixture DateTestDatabase.mdb
// damaged: the TimeCol of its second row (IDCol 2, "Year 9999"), day 2958101 at byte 85900 of the
// file, there reads 2.730254E+29.
TEST(Mdb2SqliteTest, ADateBeyondTheCalendarIsRefusedNamingTableRowAndField) {
  const DamagedRun run = ConvertDamaged("date-beyond-calendar.mdb", "mdb2sqlite-dates");
  ASSERT_TRUE(WIFEXITED(run.status)) << "the converter was ended by a signal";
  EXPECT_EQ(WEXITSTATUS(run.status), 4); // damaged
  EXPECT_NE(run.message.find("row 2 of the table DateTe"), std::string::npos) << run.message;
  EXPECT_NE(run.message.find("in its field TimeCol"), std::string::npos) << run.message;
  EXPECT_NE(run.message.find("2.73025E+29 days"), std::string::npos) << run.message;
}
