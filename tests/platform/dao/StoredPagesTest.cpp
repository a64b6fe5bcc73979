// Two files compared by the pages SQLite keeps them in: a table counts as alike only when every
// page of it, its long values' pages too, holds the same bytes in both files.
#include "platform/dao/StoredPages.h"

#include "platform/dao/DBEngine.h"
#include "tests/platform/dao/DaoTestSupport.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <string>

using namespace dao;

namespace {

int RunSql(const std::string &path, const std::string &sql) {
  sqlite3 *db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
  sqlite3_close_v2(db);
  return rc;
}

// A file of two tables, one of them with a value longer than a page, and a copy of it.
struct TwoFiles {
  std::string first, second;
  TwoFiles() {
    auto db = test::NewDatabase("stored-pages", &first);
    db->Close();
    EXPECT_EQ(RunSql(first, "CREATE TABLE Kept (A DOUBLE); CREATE TABLE Changed (A DOUBLE, Note TEXT);"
                            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000)"
                            " INSERT INTO Kept SELECT i FROM n;"
                            "INSERT INTO Changed VALUES (1, printf('%.20000c', 'x'))"),
              SQLITE_OK);
    second = first + ".copy";
    std::filesystem::copy_file(first, second);
  }
  std::shared_ptr<Database> Open(const std::string &path) {
    return DBEngine().OpenDatabase(path, false, true);
  }
};

TEST(StoredPagesTest, OnlyTablesWithEveryPageTheSameAreAlike) {
  struct Case {
    const char *what;
    const char *change; // of the second file
    bool changedAlike;
  };
  const Case cases[] = {
      {"nothing changed", "", true},
      {"a number", "UPDATE Changed SET A = 2", false},
      {"the end of the long value", "UPDATE Changed SET Note = printf('%.19999cy', 'x')", false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    TwoFiles files;
    ASSERT_EQ(RunSql(files.second, c.change), SQLITE_OK);
    auto a = files.Open(files.first);
    auto b = files.Open(files.second);
    const StoredPages pages(*a, *b);
    EXPECT_TRUE(pages.Alike("Kept"));
    EXPECT_EQ(pages.Alike("Changed"), c.changedAlike);
    EXPECT_FALSE(pages.Alike("Missing"));
    EXPECT_TRUE(pages.Unchanged());
    a->Close();
    b->Close();
  }
}

// Pages the connection has not written into its file yet are not what it shows: while a write
// is under way nothing counts as alike.
TEST(StoredPagesTest, NothingIsAlikeWhileAWriteIsUnderWay) {
  TwoFiles files;
  auto a = DBEngine().OpenDatabase(files.first);
  auto b = files.Open(files.second);
  auto rs = a->OpenRecordset("Changed");
  rs->Edit();
  rs->Set("A", Value(5.0));
  rs->Update();
  const StoredPages pages(*a, *b);
  EXPECT_FALSE(pages.Alike("Kept"));
  EXPECT_FALSE(pages.Alike("Changed"));
  rs->Close();
  a->Close();
  b->Close();
}

// A file another program changes after its pages were compared is no longer as compared once
// the layer reads it again.
TEST(StoredPagesTest, AFileChangedByAnotherProgramSinceIsNotUnchanged) {
  TwoFiles files;
  auto a = files.Open(files.first);
  auto b = files.Open(files.second);
  const StoredPages pages(*a, *b);
  ASSERT_TRUE(pages.Unchanged());
  ASSERT_EQ(RunSql(files.second, "UPDATE Kept SET A = -A WHERE A = 7"), SQLITE_OK);
  auto rs = b->OpenRecordset("SELECT A FROM Kept WHERE A = 7", dbOpenSnapshot);
  EXPECT_TRUE(rs->Eof());
  rs->Close();
  EXPECT_FALSE(pages.Unchanged());
  a->Close();
  b->Close();
}

} // namespace
