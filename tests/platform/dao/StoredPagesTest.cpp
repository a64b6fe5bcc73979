// Two files compared by the pages SQLite keeps them in: a table counts as alike only when every
// page of it, its long values' pages too, holds the same bytes in both files.
#include "platform/dao/StoredPages.h"

#include "platform/dao/DBEngine.h"
#include "tests/platform/dao/DaoTestSupport.h"
#include "tests/support/ChildWithTimeLimit.h"

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

using namespace dao;

namespace {

int RunSql(const std::string &path, const std::string &sql) {
  sqlite3 *db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
  sqlite3_close_v2(db);
  return rc;
}

// The pages SQLite keeps each table of the file in, by its own account (dbstat).
std::map<std::string, std::vector<sqlite3_int64>> PagesOfTables(const std::string &path) {
  std::map<std::string, std::vector<sqlite3_int64>> pages;
  sqlite3 *db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt *s = nullptr;
  sqlite3_prepare_v2(db,
                     "SELECT d.name, d.pageno FROM dbstat d JOIN sqlite_master m ON m.name = d.name "
                     "WHERE m.type = 'table'",
                     -1, &s, nullptr);
  while (sqlite3_step(s) == SQLITE_ROW)
    pages[reinterpret_cast<const char *>(sqlite3_column_text(s, 0))].push_back(sqlite3_column_int64(s, 1));
  sqlite3_finalize(s);
  sqlite3_close_v2(db);
  return pages;
}

// Turns one byte of a page of the file (the last of the page, within its cells).
void TurnAByteOfPage(const std::string &path, sqlite3_int64 page, int pageSize) {
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  file.seekg(page * pageSize - 1);
  char byte = 0;
  file.get(byte);
  file.seekp(page * pageSize - 1);
  file.put(static_cast<char>(~byte));
}

// The pages of every b-tree and long value of the file with SQLite's kind of each ("internal",
// "leaf", "overflow"), page 1 left out.
std::vector<std::pair<sqlite3_int64, std::string>> KindsOfPages(const std::string &path) {
  std::vector<std::pair<sqlite3_int64, std::string>> kinds;
  sqlite3 *db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt *s = nullptr;
  sqlite3_prepare_v2(db, "SELECT pageno, pagetype FROM dbstat WHERE pageno > 1", -1, &s, nullptr);
  while (sqlite3_step(s) == SQLITE_ROW)
    kinds.emplace_back(sqlite3_column_int64(s, 0), reinterpret_cast<const char *>(sqlite3_column_text(s, 1)));
  sqlite3_finalize(s);
  sqlite3_close_v2(db);
  return kinds;
}

// Writes `bytes` into the file at `offset`.
void WriteBytes(const std::string &path, std::streamoff offset, const std::string &bytes) {
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  file.seekp(offset);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string BigEndian(std::uint32_t value) {
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
          static_cast<char>(value)};
}

// A file of tables, one with a value longer than a page, one whose long keys run past their
// pages in the b-tree of a table without row ids, and a copy of it.
struct TwoFiles {
  std::string first, second;
  TwoFiles() {
    auto db = test::NewDatabase("stored-pages", &first);
    db->Close();
    EXPECT_EQ(RunSql(first, "CREATE TABLE Kept (A DOUBLE); CREATE TABLE Changed (A DOUBLE, Note TEXT);"
                            "CREATE TABLE Keyed (K TEXT PRIMARY KEY, V DOUBLE) WITHOUT ROWID;"
                            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000)"
                            " INSERT INTO Kept SELECT i FROM n;"
                            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40)"
                            " INSERT INTO Keyed SELECT printf('%03d%.3000c', i, 'k'), i FROM n;"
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

// What SQLite says of each page of the file (dbstat): its b-tree's name, its kind and its cells.
struct PageOfATree {
  std::string name, kind;
  int cells = 0;
};
std::map<sqlite3_int64, PageOfATree> TreePages(const std::string &path) {
  std::map<sqlite3_int64, PageOfATree> pages;
  sqlite3 *db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt *s = nullptr;
  sqlite3_prepare_v2(db, "SELECT pageno, name, pagetype, ncell FROM dbstat", -1, &s, nullptr);
  while (sqlite3_step(s) == SQLITE_ROW)
    pages[sqlite3_column_int64(s, 0)] = {reinterpret_cast<const char *>(sqlite3_column_text(s, 1)),
                                         reinterpret_cast<const char *>(sqlite3_column_text(s, 2)),
                                         sqlite3_column_int(s, 3)};
  sqlite3_finalize(s);
  sqlite3_close_v2(db);
  return pages;
}

// How many rows of the table the file keeps under the row ids of the ranges, by SQLite's count.
long RowsWithin(const std::string &path, const std::string &table, const std::vector<RowIdRange> &ranges) {
  std::string where;
  for (const RowIdRange &range : ranges) {
    std::string both = "1 = 1";
    if (range.after)
      both += " AND rowid > " + std::to_string(*range.after);
    if (range.upTo)
      both += " AND rowid <= " + std::to_string(*range.upTo);
    where += (where.empty() ? " WHERE (" : " OR (") + both + ")";
  }
  sqlite3 *db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt *s = nullptr;
  sqlite3_prepare_v2(db, ("SELECT count(*) FROM " + table + where).c_str(), -1, &s, nullptr);
  const long rows = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int(s, 0) : -1;
  sqlite3_finalize(s);
  sqlite3_close_v2(db);
  return rows;
}

// Every page SQLite keeps a table in counts, the pages of its b-tree's inner levels and those a
// long value or a long key runs on to: a change of any one of them makes that table unlike,
// and leaves the tables that are not kept in it alike. A change of one leaf of a table with row
// ids (or of a page its values run on to) is told by the row ids of that leaf alone: the ranges
// given hold as many rows of the table as SQLite counts in that leaf; a change of an inner page,
// or of a table without row ids, gives no ranges.
TEST(StoredPagesTest, AChangeOfAnyPageOfATableMakesThatTableUnlike) {
  TwoFiles files;
  const auto trees = TreePages(files.first);
  const auto pages = PagesOfTables(files.first);
  ASSERT_GT(pages.at("Kept").size(), 2u);
  ASSERT_GT(pages.at("Changed").size(), 4u);
  ASSERT_GT(pages.at("Keyed").size(), 40u);
  for (const auto &[table, numbers] : pages)
    for (const sqlite3_int64 page : numbers) {
      SCOPED_TRACE(table + " page " + std::to_string(page));
      std::filesystem::remove(files.second);
      std::filesystem::copy_file(files.first, files.second);
      TurnAByteOfPage(files.second, page, 4096);
      auto a = files.Open(files.first);
      auto b = files.Open(files.second);
      const StoredPages stored(*a, *b);
      for (const auto &[other, its] : pages)
        EXPECT_EQ(stored.Alike(other), other != table) << other;
      const PageOfATree &turned = trees.at(page);
      const auto ranges = stored.ChangedRowIds(table);
      if (table == "Keyed" || turned.kind == "internal") {
        EXPECT_FALSE(ranges) << turned.kind;
      } else {
        ASSERT_TRUE(ranges) << turned.kind;
        EXPECT_EQ(ranges->size(), 1u);
        // The leaf's own cells; a long value's pages belong to the one row of Changed.
        EXPECT_EQ(RowsWithin(files.first, table, *ranges), turned.kind == "leaf" ? turned.cells : 1)
            << turned.kind;
      }
      for (const auto &[other, its] : pages)
        if (other != table)
          EXPECT_FALSE(stored.ChangedRowIds(other)) << other;
      a->Close();
      b->Close();
    }
}

// Files whose pages are of another size, or whose second holds what was written last in a
// write-ahead log another program keeps open, are not compared by their pages.
TEST(StoredPagesTest, FilesOfOtherPagesOrWithAWriteAheadLogHaveNothingAlike) {
  struct Case {
    const char *what;
    const char *change; // of the second file, by another program that stays open
  };
  const Case cases[] = {
      {"pages of another size", "PRAGMA page_size = 1024; VACUUM"},
      {"a write-ahead log",
       "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0; UPDATE Changed SET A = 2"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    TwoFiles files;
    sqlite3 *other = nullptr;
    sqlite3_open_v2(files.second.c_str(), &other, SQLITE_OPEN_READWRITE, nullptr);
    ASSERT_EQ(sqlite3_exec(other, c.change, nullptr, nullptr, nullptr), SQLITE_OK);
    auto a = files.Open(files.first);
    auto b = files.Open(files.second);
    const StoredPages pages(*a, *b);
    EXPECT_FALSE(pages.Alike("Kept"));
    EXPECT_FALSE(pages.Alike("Changed"));
    a->Close();
    b->Close();
    sqlite3_close_v2(other);
  }
}

// Files another program stored anew in larger pages after they were opened are compared by
// the pages they now have: a table changed in the second file is not alike for the bytes that
// the old, smaller pages would have been (here those of a table that is the same in both).
TEST(StoredPagesTest, FilesStoredAnewInOtherPagesSinceTheyWereOpenedAreComparedAsTheyNowAre) {
  std::string first;
  test::NewDatabase("stored-anew", &first)->Close();
  ASSERT_EQ(RunSql(first, "CREATE TABLE Big (A DOUBLE, Note TEXT); CREATE TABLE Small (A DOUBLE);"
                          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000)"
                          " INSERT INTO Big SELECT i, printf('%.40c', 'b') FROM n;"
                          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 900)"
                          " INSERT INTO Small SELECT i FROM n"),
            SQLITE_OK);
  const std::string second = first + ".copy";
  std::filesystem::copy_file(first, second);
  ASSERT_EQ(RunSql(second, "UPDATE Small SET A = -A"), SQLITE_OK);
  auto a = DBEngine().OpenDatabase(first, false, true);
  auto b = DBEngine().OpenDatabase(second, false, true);
  for (const std::string &path : {first, second})
    ASSERT_EQ(RunSql(path, "PRAGMA page_size = 8192; VACUUM"), SQLITE_OK);
  const StoredPages pages(*a, *b);
  EXPECT_FALSE(pages.Alike("Small"));
  EXPECT_TRUE(pages.Alike("Big"));
  a->Close();
  b->Close();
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

// Pages whose links lead in circles, out of the file or nowhere, whose counts and offsets are
// out of range, or that hold noise, in both files alike (the comparison follows their links),
// with a leaf of Kept changed in the second, so that the row ids of the changed leaves are
// looked for through them too: the comparison ends, with whatever it finds or an error, and
// never hangs. Each case runs in a child with a time limit.
TEST(StoredPagesTest, HostilePagesEndTheComparison) {
  TwoFiles files;
  const int pageSize = 4096;
  sqlite3_int64 leafOfKept = 0;
  for (const auto &[page, tree] : TreePages(files.first))
    if (tree.name == "Kept" && tree.kind == "leaf")
      leafOfKept = page;
  ASSERT_GT(leafOfKept, 0);
  std::mt19937 noise(20270101);
  std::vector<std::pair<std::string, std::function<void(const std::string &)>>> cases;
  for (const auto &[page, kind] : KindsOfPages(files.first)) {
    const std::streamoff at = (page - 1) * pageSize;
    const std::string name = kind + " page " + std::to_string(page);
    if (kind == "overflow") {
      cases.emplace_back(name + " runs on to itself",
                         [at, page](const std::string &path) { WriteBytes(path, at, BigEndian(page)); });
      cases.emplace_back(name + " runs on past the file",
                         [at](const std::string &path) { WriteBytes(path, at, BigEndian(0x7fffffff)); });
      continue;
    }
    if (kind == "internal") {
      cases.emplace_back(name + " has itself as its right child", [at, page](const std::string &path) {
        WriteBytes(path, at + 8, BigEndian(page));
      });
      cases.emplace_back(name + " has a right child past the file",
                         [at](const std::string &path) { WriteBytes(path, at + 8, BigEndian(0xfffffff0)); });
    }
    cases.emplace_back(name + " counts more cells than it can hold",
                       [at](const std::string &path) { WriteBytes(path, at + 3, std::string("\xff\xff", 2)); });
    cases.emplace_back(name + " has cells out of the page",
                       [at](const std::string &path) { WriteBytes(path, at + 5, std::string("\xff\xff", 2)); });
    std::string random(pageSize, '\0');
    for (char &c : random)
      c = static_cast<char>(noise());
    cases.emplace_back(name + " holds noise", [at, random](const std::string &path) { WriteBytes(path, at, random); });
  }
  ASSERT_GT(cases.size(), 40u);
  long byLeaves = 0;
  for (const auto &[what, spoil] : cases) {
    SCOPED_TRACE(what);
    std::filesystem::remove(files.second);
    std::filesystem::copy_file(files.first, files.second);
    spoil(files.second);
    const std::string first = files.second + ".first";
    std::filesystem::remove(first);
    std::filesystem::copy_file(files.second, first);
    TurnAByteOfPage(files.second, leafOfKept, pageSize);
    const kova::test::TimedChildRun run =
        kova::test::RunInChildWithTimeLimit(std::chrono::seconds(20), [&]() -> std::string {
          try {
            auto a = files.Open(first);
            auto b = files.Open(files.second);
            const StoredPages pages(*a, *b);
            const auto changed = pages.ChangedRowIds("Kept");
            return std::string(pages.Alike("Kept") ? "alike" : "unlike") + (changed ? " by leaves" : "");
          } catch (const std::exception &) {
            return "refused";
          } catch (...) {
            return "refused";
          }
        });
    EXPECT_TRUE(run.ended) << "the comparison did not end";
    EXPECT_FALSE(run.text.empty());
    byLeaves += run.text == "unlike by leaves" ? 1 : 0;
  }
  EXPECT_GT(byLeaves, 0) << "no case left Kept's leaves to be looked for";
}

// A damaged file whose many tables all name one root, changed in every other leaf of that tree:
// each table is told as the tree tells, its ranges those of the one tree, and the comparison
// keeps them once, within a limit of memory far below what a copy for each table would take.
// The limit is left off under AddressSanitizer, whose shadow memory would exceed any.
TEST(StoredPagesTest, TablesThatShareARootAreToldOnceForAll) {
  std::string first;
  test::NewDatabase("shared-root", &first)->Close();
  constexpr int kTables = 20000;
  ASSERT_EQ(
      RunSql(first, "CREATE TABLE T (A DOUBLE, B TEXT);"
                    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000)"
                    " INSERT INTO T SELECT i, printf('%.80c', 'x') FROM n;"
                    "PRAGMA writable_schema = ON;"
                    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                        std::to_string(kTables) +
                        ") INSERT INTO sqlite_master (type, name, tbl_name, rootpage, sql) SELECT 'table', "
                        "'T' || i, 'T' || i, (SELECT rootpage FROM sqlite_master WHERE name = 'T'), "
                        "'CREATE TABLE T' || i || ' (A DOUBLE, B TEXT)' FROM n"),
      SQLITE_OK);
  const std::string second = first + ".changed";
  std::filesystem::copy_file(first, second);
  // The values keep their length: the tree keeps its pages, every other run of leaves changes.
  ASSERT_EQ(RunSql(second, "UPDATE T SET B = printf('%.80c', 'y') WHERE (rowid / 90) % 2 = 0"), SQLITE_OK);
  const kova::test::TimedChildRun run =
      kova::test::RunInChildWithTimeLimit(std::chrono::seconds(60), [&]() -> std::string {
#if !defined(__SANITIZE_ADDRESS__)
        std::ifstream statm("/proc/self/statm");
        long pages = 0;
        statm >> pages;
        const rlim_t now = static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
        const rlimit limit{now + (160u << 20), now + (160u << 20)};
        if (::setrlimit(RLIMIT_AS, &limit) != 0)
          return "no limit";
#endif
        try {
          auto a = DBEngine().OpenDatabase(first, false, true);
          auto b = DBEngine().OpenDatabase(second, false, true);
          const StoredPages stored(*a, *b);
          const auto ofT = stored.ChangedRowIds("T");
          if (!ofT || ofT->size() < 100)
            return "T not told by its leaves";
          for (int i = 1; i <= kTables; ++i) {
            const auto ranges = stored.ChangedRowIds("T" + std::to_string(i));
            if (stored.Alike("T" + std::to_string(i)) || !ranges || ranges->size() != ofT->size())
              return "T" + std::to_string(i) + " told otherwise";
          }
          return "told alike";
        } catch (const std::exception &e) {
          return std::string("refused: ") + e.what();
        }
      });
  EXPECT_TRUE(run.ended) << run.text;
  EXPECT_EQ(run.text, "told alike");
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

namespace {

// What the layer shows of every table of the database: its fields and indexes as a TableDef
// gives them.
std::string Descriptions(Database &db) {
  std::string shown;
  for (const auto &def : db.TableDefs()) {
    shown += def->Name() + ":";
    for (const auto &field : def->Fields())
      shown += " " + field->Name() + "/" + std::to_string(field->Type()) + "/" +
               std::to_string(field->Size()) + "/" + std::to_string(field->Attributes()) +
               (field->Required() ? "r" : "") + (field->AllowZeroLength() ? "z" : "");
    for (const auto &index : def->Indexes()) {
      shown +=
          " [" + index->Name() + (index->Primary() ? " primary" : "") + (index->Unique() ? " unique" : "");
      for (const auto &field : index->Fields())
        shown += " " + field->Name();
      shown += "]";
    }
    shown += "\n";
  }
  return shown;
}

// What the file's own description shows, read by a connection of its own.
std::string DescriptionsOfTheFileAlone(const std::string &path) {
  auto alone = DBEngine().OpenDatabase(path, false, true);
  const std::string shown = Descriptions(*alone);
  alone->Close();
  return shown;
}

// Runs `sql` on the file as another program would, with an order of text of its own in place
// of the layer's (the names written here sort alike in both).
int RunAsAnotherProgram(const std::string &path, const char *sql) {
  sqlite3 *db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  sqlite3_create_collation(
      db, "JETCI", SQLITE_UTF8, nullptr, [](void *, int n1, const void *s1, int n2, const void *s2) {
        const int common =
            sqlite3_strnicmp(static_cast<const char *>(s1), static_cast<const char *>(s2), std::min(n1, n2));
        return common != 0 ? common : n1 - n2;
      });
  const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  sqlite3_close_v2(db);
  return rc;
}

// The number the next row added to Items is given.
long NextItemNumber(Database &db) {
  auto rs = db.OpenRecordset("Items");
  rs->AddNew();
  rs->Set("Name", std::string("added"));
  const long number = rs->Fields("ID").Value().AsLong();
  rs->CancelUpdate();
  rs->Close();
  return number;
}

} // namespace

TEST(StoredPagesTest, ASecondFileIsDescribedAsTheFirstOnlyWhenItDescribesItsTablesAlike) {
  struct Case {
    const char *what;
    const char *both;   // of the first file before it is copied, by another program
    const char *change; // of the second file, by another program
    int added;          // rows the layer adds to the second file's Items
    bool alike;
    long next; // the number the second file's next row of Items is given
  };
  const Case cases[] = {
      {"rows changed", "", "UPDATE Items SET Amount = 2 WHERE ID = 1", 0, true, 4},
      // The next numbers the layer keeps beside its description are no part of it.
      {"rows added", "", "", 5, true, 9},
      {"a field's size in the layer's description", "",
       "UPDATE MSysDaoFields SET Size = 99 WHERE TableName = 'Items' AND FieldName = 'Name'", 0, false, 4},
      {"an index made by another program", "", "CREATE INDEX ByAmount ON Items (Amount)", 0, false, 4},
      {"a table's text", "", "DROP TABLE Other; CREATE TABLE Other (A INTEGER, B TEXT)", 0, false, 4},
      // What the layer reads of its note of the file comes through the name SQLite finds.
      {"the note of the file a view of another table",
       "CREATE TABLE Bare (A INTEGER, B TEXT); CREATE INDEX BareB ON Bare (B); CREATE TABLE Flags (Name "
       "TEXT, "
       "Value TEXT); DROP TABLE MSysDaoDb; CREATE VIEW MSysDaoDb AS SELECT Name, Value FROM Flags",
       "INSERT INTO Flags VALUES ('MadeElsewhere', '1')", 0, false, 4},
      {"the note of the file named in other letters",
       "CREATE TABLE Bare (A INTEGER, B TEXT); CREATE INDEX BareB ON Bare (B); DROP TABLE MSysDaoDb; "
       "CREATE TABLE msysdaodb (Name TEXT PRIMARY KEY, Value TEXT)",
       "INSERT INTO msysdaodb VALUES ('MadeElsewhere', '1')", 0, false, 4},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    std::string first;
    {
      auto db = test::NewDatabase("described-alike", &first);
      test::MakeItemsTable(*db);
      db->Execute("CREATE TABLE Other (A INTEGER)");
      for (int i = 1; i <= 3; ++i)
        db->Execute("INSERT INTO Items (Name, Amount) VALUES ('n" + std::to_string(i) + "', 1)");
      db->Close();
    }
    ASSERT_EQ(RunAsAnotherProgram(first, c.both), SQLITE_OK);
    const std::string second = first + ".copy";
    std::filesystem::copy_file(first, second);
    ASSERT_EQ(RunAsAnotherProgram(second, c.change), SQLITE_OK);
    if (c.added > 0) {
      auto adding = DBEngine().OpenDatabase(second, false, false);
      for (int i = 1; i <= c.added; ++i)
        adding->Execute("INSERT INTO Items (Name, Amount) VALUES ('m" + std::to_string(i) + "', 1)");
      adding->Close();
    }
    // What the second file's own description shows.
    const std::string own = DescriptionsOfTheFileAlone(second);
    auto a = DBEngine().OpenDatabase(first, false, false);
    auto b = DBEngine().OpenDatabase(second, false, false);
    // The first file's counter is taken up before the second is described as it.
    EXPECT_EQ(NextItemNumber(*a), 4);
    StoredPages pages(*a, *b);
    EXPECT_EQ(pages.DescribeTheSecondAsTheFirst(), c.alike);
    EXPECT_TRUE(pages.Unchanged());
    EXPECT_EQ(Descriptions(*b), own);
    // The numbers the second file hands out are its own.
    EXPECT_EQ(NextItemNumber(*b), c.next);
    a->Close();
    b->Close();
  }
}

TEST(StoredPagesTest, ARecordsetOpenOnTheSecondFileWritesThroughItsNewDescription) {
  std::string first;
  {
    auto db = test::NewDatabase("described-open", &first);
    test::MakeItemsTable(*db);
    for (int i = 1; i <= 3; ++i)
      db->Execute("INSERT INTO Items (Name, Amount) VALUES ('n" + std::to_string(i) + "', 1)");
    db->Close();
  }
  const std::string second = first + ".copy";
  std::filesystem::copy_file(first, second);
  auto a = DBEngine().OpenDatabase(first, false, false);
  auto b = DBEngine().OpenDatabase(second, false, false);
  auto rs = b->OpenRecordset("Items");
  rs->MoveFirst();
  rs->Edit();
  rs->Set("Name", std::string("before"));
  rs->Update();
  {
    StoredPages pages(*a, *b);
    ASSERT_TRUE(pages.DescribeTheSecondAsTheFirst());
  }
  rs->MoveNext();
  rs->Edit();
  rs->Set("Name", std::string("after"));
  rs->Update();
  rs->AddNew();
  rs->Set("Name", std::string("added"));
  rs->Update();
  rs->Close();
  auto names = b->OpenRecordset("SELECT Name FROM Items ORDER BY ID");
  std::string stored;
  for (; !names->Eof(); names->MoveNext())
    stored += names->Fields("Name").Value().AsString() + " ";
  names->Close();
  EXPECT_EQ(stored, "before after n3 added ");
  a->Close();
  b->Close();
}

TEST(StoredPagesTest, AFileChangedByAnotherProgramIsDescribedAsItIsNow) {
  const char *resize = "UPDATE MSysDaoFields SET Size = 99 WHERE TableName = 'Items' AND FieldName = 'Name'";
  struct Case {
    const char *what;
    bool firstBefore;      // both files changed after the first was described, before the pages are read
    bool secondAfterPages; // the second changed after its pages were read
  };
  const Case cases[] = {
      {"the first file's description changed since it was read", true, false},
      {"the second file changed since its pages were read", false, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    std::string first;
    {
      auto db = test::NewDatabase("described-now", &first);
      test::MakeItemsTable(*db);
      db->Close();
    }
    const std::string second = first + ".copy";
    std::filesystem::copy_file(first, second);
    auto a = DBEngine().OpenDatabase(first, false, false);
    ASSERT_FALSE(Descriptions(*a).empty());
    if (c.firstBefore) {
      ASSERT_EQ(RunAsAnotherProgram(first, resize), SQLITE_OK);
      ASSERT_EQ(RunAsAnotherProgram(second, resize), SQLITE_OK);
    }
    auto b = DBEngine().OpenDatabase(second, false, false);
    StoredPages pages(*a, *b);
    if (c.secondAfterPages)
      ASSERT_EQ(RunAsAnotherProgram(second, resize), SQLITE_OK);
    pages.DescribeTheSecondAsTheFirst();
    const std::string own = DescriptionsOfTheFileAlone(second);
    EXPECT_NE(own.find("Name/10/99/"), std::string::npos);
    EXPECT_EQ(Descriptions(*b), own);
    a->Close();
    b->Close();
  }
}

// The root page of the table or index, by SQLite's account.
sqlite3_int64 RootOf(const std::string &path, const std::string &name) {
  sqlite3 *db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt *s = nullptr;
  sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_master WHERE name = ?1", -1, &s, nullptr);
  sqlite3_bind_text(s, 1, name.c_str(), -1, SQLITE_TRANSIENT);
  const sqlite3_int64 root = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int64(s, 0) : 0;
  sqlite3_finalize(s);
  sqlite3_close_v2(db);
  return root;
}

// Replaces the first `from` in the page of the file by `to`, of the same length.
void ReplaceInPage(const std::string &path, sqlite3_int64 page, const std::string &from,
                   const std::string &to) {
  std::string bytes;
  int pageSize = 0;
  {
    std::ifstream file(path, std::ios::binary);
    unsigned char size[2] = {};
    file.seekg(16);
    file.read(reinterpret_cast<char *>(size), 2);
    pageSize = size[0] << 8 | size[1];
    bytes.resize(static_cast<std::size_t>(pageSize));
    file.seekg((page - 1) * pageSize);
    file.read(bytes.data(), pageSize);
  }
  const std::size_t at = bytes.find(from);
  ASSERT_NE(at, std::string::npos);
  WriteBytes(path, (page - 1) * pageSize + static_cast<std::streamoff>(at), to);
}

// The layer may read its own tables through an index (one of another program's, or the one SQLite
// keeps of a key), whose entries a damaged file may hold otherwise than the table's pages.
TEST(StoredPagesTest, AFileWhoseDescriptionIsReadThroughADamagedIndexIsDescribedAsItReadsIt) {
  struct Case {
    const char *what;
    const char *both; // of the first file before it is copied, by another program
    std::function<void(const std::string &second)> damage;
  };
  const Case cases[] = {
      {"an index of the field descriptions lacking a field's",
       "CREATE INDEX ByOrdinal ON MSysDaoFields (Ordinal)",
       [](const std::string &second) {
         ASSERT_EQ(RunSql(second,
                          "DROP INDEX ByOrdinal; "
                          "CREATE INDEX ByOrdinal ON MSysDaoFields (Ordinal) WHERE FieldName <> 'Name'; "
                          "PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = "
                          "'CREATE INDEX ByOrdinal ON MSysDaoFields (Ordinal)' WHERE name = 'ByOrdinal'; "
                          "PRAGMA writable_schema = OFF"),
                   SQLITE_OK);
       }},
      {"the key of the note of the file turned in its index",
       "CREATE TABLE Bare (A INTEGER, B TEXT); CREATE INDEX BareB ON Bare (B); "
       "INSERT INTO MSysDaoDb VALUES ('MadeElsewhere', '1')",
       [](const std::string &second) {
         ReplaceInPage(second, RootOf(second, "sqlite_autoindex_MSysDaoDb_1"), "MadeElsewhere",
                       "MadeElsewherf");
       }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    std::string first;
    {
      auto db = test::NewDatabase("described-damaged", &first);
      test::MakeItemsTable(*db);
      db->Close();
    }
    ASSERT_EQ(RunSql(first, c.both), SQLITE_OK);
    const std::string second = first + ".copy";
    std::filesystem::copy_file(first, second);
    c.damage(second);
    const std::string own = DescriptionsOfTheFileAlone(second);
    ASSERT_NE(own, DescriptionsOfTheFileAlone(first));
    auto a = DBEngine().OpenDatabase(first, false, false);
    auto b = DBEngine().OpenDatabase(second, false, false);
    StoredPages pages(*a, *b);
    // The layer's tables themselves are kept in the same pages of both.
    EXPECT_TRUE(pages.Alike("MSysDaoFields"));
    EXPECT_TRUE(pages.Alike("MSysDaoDb"));
    EXPECT_FALSE(pages.DescribeTheSecondAsTheFirst());
    EXPECT_EQ(Descriptions(*b), own);
    a->Close();
    b->Close();
  }
}
