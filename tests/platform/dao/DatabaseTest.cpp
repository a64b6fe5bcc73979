#include "platform/dao/DBEngine.h"
#include "platform/dao/Integrity.h"
#include "platform/dao/Testing.h"
#include "platform/vbrt/FileSizeLimit.h"
#include "platform/vbrt/RtError.h"
#include "tests/platform/dao/DaoTestSupport.h"
#include "tests/support/FullDisks.h"
#include "tests/support/UserWhoCannotWrite.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>

using namespace dao;
using dao::test::ErrorOf;
namespace fs = std::filesystem;

namespace {

std::string detail_fold(std::string s) {
  for (auto &c : s)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

void AddItem(Recordset &rs, const Value &name, const Value &amount = Value()) {
  rs.AddNew();
  rs.Set("Name", name);
  rs.Set("Amount", amount);
  rs.Update();
}

} // namespace

TEST(DatabaseTest, BadInputGivesTheExpectedErrorNumber) {
  std::string path;
  auto db = test::NewDatabase("errors", &path);
  test::MakeItemsTable(*db);
  auto rs = db->OpenRecordset("Items");
  AddItem(*rs, "alpha", 1.0);
  std::string folder = fs::path(path).parent_path();
  {
    std::ofstream csv(folder + "/data.csv");
    csv << "a,b\n1,2\n";
  }
  {
    std::ofstream bad(folder + "/broken.kvd", std::ios::binary);
    bad << "SQLite format 3" << '\0' << std::string(200, 'x');
  }
  struct Case {
    const char *what;
    std::function<void()> f;
    long expected;
  } cases[] = {
      {"missing file", [&] { DBEngine().OpenDatabase(folder + "/nothing.kvd"); }, 3024},
      {"text file", [&] { DBEngine().OpenDatabase(folder + "/data.csv"); }, 3343},
      {"corrupt database", [&] { DBEngine().OpenDatabase(folder + "/broken.kvd"); }, 3343},
      {"missing table", [&] { db->OpenRecordset("No Such Table"); }, 3078},
      {"missing table in a query", [&] { db->OpenRecordset("SELECT * FROM [No Such Table]"); }, 3078},
      {"missing field", [&] { rs->Fields("NoSuchField"); }, 3265},
      {"missing field by position", [&] { rs->Fields(99); }, 3265},
      {"missing table definition", [&] { db->TableDefs("Nope"); }, 3265},
      {"duplicate key", [&] { AddItem(*rs, "ALPHA"); }, 3022},
      {"text into a number field",
       [&] {
         rs->AddNew();
         rs->Set("Amount", "twelve");
       },
       3421},
      {"text into a Boolean field",
       [&] {
         rs->AddNew();
         rs->Set("Flag", "maybe");
       },
       3421},
      {"update without edit", [&] { rs->CancelUpdate(), rs->Update(); }, 3020},
      {"existing table", [&] { test::MakeItemsTable(*db); }, 3010},
      {"database exists", [&] { DBEngine().CreateDatabase(path); }, 3204},
      {"folder missing", [&] { DBEngine().CreateDatabase(folder + "/no/such/dir/x.kvd"); }, 3044},
      {"no such index", [&] { rs->SetIndex("Nope"); }, 3015},
  };
  for (const auto &c : cases)
    EXPECT_EQ(ErrorOf(c.f), c.expected) << c.what;
  // The error carries a description the caller can show.
  try {
    db->OpenRecordset("No Such Table");
  } catch (const vbrt::RtError &e) {
    EXPECT_NE(e.Description().find("'No Such Table'"), std::string::npos);
  }
}

TEST(DatabaseTest, ObjectNameRules) {
  auto db = test::NewDatabase("names");
  // A name of n accented letters ("é", two bytes of UTF-8 each).
  const auto Accented = [](int n) {
    std::string name;
    for (int i = 0; i < n; ++i)
      name += "\xC3\xA9";
    return name;
  };
  struct Case {
    std::string name;
    long expected;
  } cases[] = {
      {"Good Name", 0},
      {" Leading", 3125},
      {"a.b", 3125},
      {"a!b", 3125},
      {"a[b", 3125},
      {"a]b", 3125},
      {"a`b", 3125},
      {std::string("a\tb"), 3125},
      {std::string(64, 'x'), 0},
      {std::string(65, 'x'), 3125},
      // The length is counted in characters: 64 accented letters are 128 bytes of UTF-8.
      {Accented(64), 0},
      {Accented(65), 3125},
      {"sqlite_stuff", 3125},
      {"", 3125},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(ErrorOf([&] {
                auto t = db->CreateTableDef(c.name);
                t->Fields().Append(t->CreateField("F", dbText));
                db->TableDefs().Append(t);
              }),
              c.expected)
        << "table '" << c.name << "'";
  }
  // Field names: the same rules, duplicates without case, SQLite's row-id names.
  for (auto [a, b, expected] :
       std::vector<std::tuple<std::string, std::string, long>>{{"Value", "VALUE", 3191},
                                                               {"rowid", "x", 3125},
                                                               {"x", "OID", 3125},
                                                               {"x", "y.z", 3125},
                                                               {"x", "y", 0}}) {
    EXPECT_EQ(ErrorOf([&] {
                auto t = db->CreateTableDef("T " + a + " " + b);
                t->Fields().Append(t->CreateField(a, dbText));
                t->Fields().Append(t->CreateField(b, dbLong));
                db->TableDefs().Append(t);
              }),
              expected)
        << a << "/" << b;
  }
  // A failed creation leaves no table behind.
  EXPECT_EQ(db->TableDefs().Find("T Value VALUE"), nullptr);
}

TEST(DatabaseTest, NullIsDistinctFromEmptyText) {
  auto db = test::NewDatabase("nulls");
  auto t = db->CreateTableDef("T");
  auto open = t->CreateField("Open", dbText);
  open->SetAllowZeroLength(true);
  t->Fields().Append(open);
  t->Fields().Append(t->CreateField("Strict", dbText));
  auto req = t->CreateField("Req", dbLong);
  req->SetRequired(true);
  t->Fields().Append(req);
  db->TableDefs().Append(t);
  auto rs = db->OpenRecordset("T");
  rs->AddNew();
  rs->Set("Open", "");
  rs->Set("Req", 1);
  rs->Update();
  rs->AddNew();
  rs->Set("Req", 2);
  rs->Update();
  rs->MoveFirst();
  EXPECT_FALSE(rs->Fields("Open").Value().IsNull());
  EXPECT_EQ(rs->Fields("Open").Value().AsString(), "");
  EXPECT_TRUE(rs->Fields("Strict").Value().IsNull());
  rs->MoveNext();
  EXPECT_TRUE(rs->Fields("Open").Value().IsNull());
  // "" where zero-length text is not allowed; Null in a required field.
  rs->AddNew();
  rs->Set("Strict", "");
  rs->Set("Req", 3);
  EXPECT_EQ(ErrorOf([&] { rs->Update(); }), 3315);
  rs->CancelUpdate();
  rs->AddNew();
  EXPECT_EQ(ErrorOf([&] { rs->Update(); }), 3314);
  rs->CancelUpdate();
  // Queries tell them apart too.
  auto q = db->OpenRecordset("SELECT * FROM T WHERE [Open] IS NULL");
  EXPECT_EQ(q->RecordCount(), 1);
  q = db->OpenRecordset("SELECT * FROM T WHERE [Open] = \"\"");
  EXPECT_EQ(q->RecordCount(), 1);
}

TEST(DatabaseTest, FieldsByNameIgnoreCaseAndKeepOrder) {
  auto db = test::NewDatabase("fields");
  test::MakeItemsTable(*db);
  auto rs = db->OpenRecordset("Items");
  AddItem(*rs, "x", 2.5);
  rs->MoveFirst();
  EXPECT_EQ(rs->Fields("AMOUNT").Value().AsDouble(), 2.5);
  EXPECT_EQ(rs->Fields("amount").Name(), "Amount");
  const char *order[] = {"ID", "Name", "Amount", "Flag", "Day"};
  const int types[] = {dbLong, dbText, dbDouble, dbBoolean, dbDate};
  ASSERT_EQ(rs->Fields().Count(), 5);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(rs->Fields(i).Name(), order[i]);
    EXPECT_EQ(rs->Fields(i).Type(), types[i]);
    EXPECT_EQ(rs->Fields(i).OrdinalPosition(), i);
  }
  // The table definition read back from the file keeps types, sizes and attributes.
  db->Close();
}

TEST(DatabaseTest, DefinitionsRoundTripThroughTheFile) {
  std::string path;
  {
    auto db = test::NewDatabase("roundtrip", &path);
    test::MakeItemsTable(*db);
    auto t = db->CreateTableDef("All Types");
    for (auto [name, type] : std::vector<std::pair<const char *, int>>{{"B", dbBoolean},
                                                                       {"I", dbInteger},
                                                                       {"L", dbLong},
                                                                       {"S", dbSingle},
                                                                       {"D", dbDouble},
                                                                       {"T", dbDate},
                                                                       {"X", dbText},
                                                                       {"M", dbMemo}})
      t->Fields().Append(t->CreateField(name, type));
    db->TableDefs().Append(t);
    db->Close();
  }
  auto db = DBEngine().OpenDatabase(path);
  auto &items = db->TableDefs("items");
  EXPECT_EQ(items.Name(), "Items");
  EXPECT_EQ(items.Fields("ID").Attributes() & dbAutoIncrField, dbAutoIncrField);
  EXPECT_EQ(items.Fields("Name").Size(), 50);
  EXPECT_TRUE(items.Fields("Name").AllowZeroLength());
  ASSERT_EQ(items.Indexes().Count(), 2);
  EXPECT_TRUE(items.Indexes("PrimaryKey").Primary());
  EXPECT_TRUE(items.Indexes("Name").Unique());
  EXPECT_EQ(items.Indexes("Name").Fields()[0].Name(), "Name");
  auto &all = db->TableDefs("All Types");
  const int types[] = {dbBoolean, dbInteger, dbLong, dbSingle, dbDouble, dbDate, dbText, dbMemo};
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(all.Fields(i).Type(), types[i]) << i;
  // The layer's own tables are not listed; the user tables are, in creation order.
  ASSERT_EQ(db->TableDefs().Count(), 2);
  EXPECT_EQ(db->TableDefs(0).Name(), "Items");
  EXPECT_EQ(db->TableDefs(1).Name(), "All Types");
}

TEST(DatabaseTest, AutoNumbersAreNeverReusedUntilCompaction) {
  std::string path;
  auto db = test::NewDatabase("autonumber", &path);
  test::MakeItemsTable(*db);
  auto rs = db->OpenRecordset("Items");
  for (const char *n : {"a", "b", "c"})
    AddItem(*rs, n);
  // Delete the highest and reopen the file: the next number is still 4.
  rs->SetIndex("PrimaryKey");
  rs->Seek("=", 3);
  rs->Delete();
  rs->Close();
  db->Close();
  db = DBEngine().OpenDatabase(path);
  rs = db->OpenRecordset("Items");
  rs->AddNew();
  EXPECT_EQ(rs->Fields("ID").Value().AsLong(), 4);
  rs->Set("Name", "d");
  rs->Update();
  rs->SetIndex("PrimaryKey");
  rs->Seek("=", 4);
  rs->Delete();
  rs->Close();
  db->Close();
  // Compaction numbers on after the highest stored value.
  std::string compact = path + ".compact";
  DBEngine().CompactDatabase(path, compact);
  db = DBEngine().OpenDatabase(compact);
  rs = db->OpenRecordset("Items");
  AddItem(*rs, "e");
  rs->SetIndex("Name");
  rs->Seek("=", "e");
  EXPECT_EQ(rs->Fields("ID").Value().AsLong(), 3);
}

TEST(DatabaseTest, CompactionWritesOneSelfContainedFileAndRefusesAnExistingOne) {
  std::string path;
  auto db = test::NewDatabase("compact", &path);
  test::MakeItemsTable(*db);
  auto rs = db->OpenRecordset("Items");
  for (int i = 0; i < 50; ++i)
    AddItem(*rs, "n" + std::to_string(i), i * 0.5);
  rs->Close();
  db->Close();
  std::string dst = fs::path(path).parent_path() / "copy.kvd";
  DBEngine().CompactDatabase(path, dst);
  for (const char *suffix : {"-journal", "-wal", "-shm"})
    EXPECT_FALSE(fs::exists(dst + suffix)) << suffix;
  EXPECT_EQ(ErrorOf([&] { DBEngine().CompactDatabase(path, dst); }), 3204);
  // Moved elsewhere, the copy opens with all its rows.
  std::string moved = fs::path(path).parent_path() / "moved.kvd";
  fs::rename(dst, moved);
  auto copy = DBEngine().OpenDatabase(moved);
  auto crs = copy->OpenRecordset("Items");
  EXPECT_EQ(crs->RecordCount(), 50);
  crs->SetIndex("Name");
  crs->Seek("=", "n49");
  EXPECT_DOUBLE_EQ(crs->Fields("Amount").Value().AsDouble(), 24.5);
}

TEST(DatabaseTest, RollbackLeavesTheOldTable) {
  auto db = test::NewDatabase("rollback");
  test::MakeItemsTable(*db);
  auto rs = db->OpenRecordset("Items");
  AddItem(*rs, "kept", 1.0);
  rs->Close();
  auto &ws = DBEngine().Workspaces(0);
  // Delete the table, create it again, write rows; then roll everything back.
  ws.BeginTrans();
  db->TableDefs().Delete("Items");
  auto t = db->CreateTableDef("Items");
  t->Fields().Append(t->CreateField("Other", dbLong));
  db->TableDefs().Append(t);
  auto nrs = db->OpenRecordset("Items");
  nrs->AddNew();
  nrs->Set("Other", 5);
  nrs->Update();
  nrs->Close();
  ws.BeginTrans(); // nested
  db->Execute("DELETE FROM Items");
  ws.Rollback();
  EXPECT_EQ(db->OpenRecordset("Items")->RecordCount(), 1);
  ws.Rollback();
  EXPECT_EQ(ws.TransactionDepth(), 0);
  auto &def = db->TableDefs("Items");
  EXPECT_EQ(def.Fields().Count(), 5);
  auto back = db->OpenRecordset("Items");
  back->SetIndex("Name");
  back->Seek("=", "kept");
  EXPECT_FALSE(back->NoMatch());
  // A committed nested transaction stays.
  ws.BeginTrans();
  ws.BeginTrans();
  AddItem(*back, "second");
  ws.CommitTrans();
  ws.CommitTrans();
  EXPECT_EQ(back->RecordCount(), 2);
  EXPECT_EQ(ErrorOf([&] { ws.CommitTrans(); }), 3034);
}

namespace {
void MakeTable(Database &db, const std::string &name, const std::vector<std::string> &fields) {
  auto t = db.CreateTableDef(name);
  for (const auto &f : fields)
    t->Fields().Append(t->CreateField(f, dbDouble));
  db.TableDefs().Append(t);
}
} // namespace

// Work taken back leaves every table described as the file holds it again: a table the work
// made is gone, one it dropped and one it changed by a statement of the caller's are back as
// they were, in nested levels too, and a table the work left alone is as it was.
TEST(DatabaseTest, ATransactionTakenBackLeavesEveryTableAsTheFileHoldsIt) {
  auto db = test::NewDatabase("rollback-descriptions");
  test::MakeItemsTable(*db);
  MakeTable(*db, "Other", {"X"});
  MakeTable(*db, "Alone", {"Y", "Z"});
  auto &ws = DBEngine().Workspaces(0);
  const struct {
    const char *what;
    int levels;
  } cases[] = {{"one level", 1}, {"the inner of two levels", 2}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    if (c.levels > 1)
      ws.BeginTrans();
    ws.BeginTrans();
    MakeTable(*db, "Made", {"A"});
    db->TableDefs().Delete("Other");
    db->Execute("ALTER TABLE Items ADD COLUMN Extra DOUBLE");
    db->TableDefs().Refresh();
    ASSERT_TRUE(db->TableDefs().Find("Made"));
    ASSERT_FALSE(db->TableDefs().Find("Other"));
    ASSERT_EQ(db->TableDefs("Items").Fields().Count(), 6);
    ws.Rollback();
    EXPECT_FALSE(db->TableDefs().Find("Made"));
    ASSERT_TRUE(db->TableDefs().Find("Other"));
    EXPECT_EQ(db->TableDefs("Other").Fields(0).Name(), "X");
    EXPECT_EQ(db->TableDefs("Items").Fields().Count(), 5);
    EXPECT_EQ(db->TableDefs("Alone").Fields().Count(), 2);
    EXPECT_EQ(ErrorOf([&] { db->OpenRecordset("Made"); }), errTableNotFound);
    // The layer's own changes alone, taken back, are undone as well.
    ws.BeginTrans();
    MakeTable(*db, "Made", {"A"});
    db->TableDefs().Delete("Alone");
    ws.Rollback();
    EXPECT_FALSE(db->TableDefs().Find("Made"));
    EXPECT_EQ(db->TableDefs("Alone").Fields().Count(), 2);
    EXPECT_EQ(ErrorOf([&] { db->OpenRecordset("Alone")->Close(); }), 0);
    if (c.levels > 1)
      ws.Rollback();
  }
  EXPECT_EQ(ws.TransactionDepth(), 0);
  db->Close();
}

TEST(DatabaseTest, FailedWriteLosesNothingThatWasWritten) {
  std::string path;
  auto db = test::NewDatabase("failure", &path);
  test::MakeItemsTable(*db);
  auto rs = db->OpenRecordset("Items");
  AddItem(*rs, "before");
  auto &ws = DBEngine().Workspaces(0);
  // The third write of a rewrite fails: the transaction rolls back to the old rows.
  dao::testing::FailNthWrite(3);
  ws.BeginTrans();
  long err = ErrorOf([&] {
    db->Execute("DELETE FROM Items");
    AddItem(*rs, "new 1");
    AddItem(*rs, "new 2");
  });
  EXPECT_EQ(err, 3043);
  EXPECT_EQ(dao::testing::WritesSinceArmed(), 3);
  ws.Rollback();
  // Only the armed write fails.
  AddItem(*rs, "after");
  rs->Close();
  db->Close();
  db = DBEngine().OpenDatabase(path);
  auto check = db->OpenRecordset("SELECT Name FROM Items ORDER BY Name");
  std::vector<std::string> names;
  for (; !check->Eof(); check->MoveNext())
    names.push_back(check->Fields(0).Value().AsString());
  EXPECT_EQ(names, (std::vector<std::string>{"after", "before"}));
}

TEST(DatabaseTest, OneConnectionPerFileAndWorkspaceCloseInvalidatesObjects) {
  std::string path;
  auto db = test::NewDatabase("shared", &path);
  test::MakeItemsTable(*db);
  auto &ws = DBEngine().Workspaces(0);
  ws.BeginTrans();
  auto rs = db->OpenRecordset("Items");
  AddItem(*rs, "uncommitted");
  // A second handle on the same file sees the uncommitted row and does not block.
  auto again = DBEngine().OpenDatabase(path);
  EXPECT_EQ(again->OpenRecordset("Items")->RecordCount(), 1);
  EXPECT_EQ(again->Name(), path);
  ws.CommitTrans();
  again->Close();
  EXPECT_TRUE(db->IsOpen()); // the file closes with its last handle
  ws.Close();
  EXPECT_FALSE(db->IsOpen());
  EXPECT_EQ(ErrorOf([&] { db->OpenRecordset("Items"); }), 3420);
  EXPECT_EQ(ErrorOf([&] { rs->MoveFirst(); }), 3420);
  // The file holds the row after the close.
  auto reopened = DBEngine().OpenDatabase(path);
  EXPECT_EQ(reopened->OpenRecordset("Items")->RecordCount(), 1);
}

TEST(DatabaseTest, AFileAlreadyOpenIsSharedAndAnotherIsNotOpened) {
  std::string path;
  auto db = test::NewDatabase("openifopen", &path);
  test::MakeItemsTable(*db);
  auto &ws = DBEngine().Workspaces(0);
  ws.BeginTrans();
  AddItem(*db->OpenRecordset("Items"), "uncommitted");
  db->Execute("CREATE TABLE [Scratch] ([A] TEXT)");
  // The same file by another spelling of its path.
  const std::string other =
      fs::path(path).parent_path().string() + "/./" + fs::path(path).filename().string();
  auto again = ws.OpenIfAlreadyOpen(other);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->OpenRecordset("Items")->RecordCount(), 1) << "the uncommitted row is seen";
  EXPECT_EQ(again->OpenRecordset("Scratch")->RecordCount(), 0) << "and so is the uncommitted table";
  again->Close();
  EXPECT_TRUE(db->IsOpen());
  ws.Rollback();
  EXPECT_EQ(db->OpenRecordset("Items")->RecordCount(), 0);
  std::string closedPath;
  test::NewDatabase("openifopen-closed", &closedPath)->Close();
  EXPECT_FALSE(ws.OpenIfAlreadyOpen(closedPath)) << "a file not open is not opened";
  EXPECT_FALSE(ws.OpenIfAlreadyOpen(closedPath + ".missing"));
}

TEST(DatabaseTest, TextOrderIgnoresCaseAndHyphens) {
  auto db = test::NewDatabase("collation");
  auto t = db->CreateTableDef("Words");
  auto w = t->CreateField("W", dbText);
  w->SetAllowZeroLength(true);
  t->Fields().Append(w);
  auto ix = t->CreateIndex("W");
  ix->SetFields("W");
  t->Indexes().Append(ix);
  db->TableDefs().Append(t);
  auto rs = db->OpenRecordset("Words");
  for (const char *s :
       {"beta", "Alpha", "co-op", "coop", "_x", "10", "2", "alpha", "Zulu", "éclair", "ecl"}) {
    rs->AddNew();
    rs->Set("W", s);
    rs->Update();
  }
  auto q = db->OpenRecordset("SELECT W FROM Words ORDER BY W");
  std::vector<std::string> got;
  for (; !q->Eof(); q->MoveNext())
    got.push_back(q->Fields(0).Value().AsString());
  // Punctuation before digits before letters; case ignored (ties keep insertion order
  // only through the row id, so compare without case there); accents next to the base;
  // a hyphen only breaks ties.
  std::vector<std::string> expected = {"_x",    "10",   "2",   "Alpha",  "alpha", "beta",
                                       "co-op", "coop", "ecl", "éclair", "Zulu"};
  ASSERT_EQ(got.size(), expected.size());
  for (size_t i = 0; i < got.size(); ++i)
    EXPECT_EQ(detail_fold(got[i]), detail_fold(expected[i])) << i;
  // Equality ignores case but not hyphens.
  EXPECT_EQ(db->OpenRecordset("SELECT * FROM Words WHERE W = 'ALPHA'")->RecordCount(), 2);
  EXPECT_EQ(db->OpenRecordset("SELECT * FROM Words WHERE W = 'coop'")->RecordCount(), 1);
  rs->SetIndex("W");
  rs->Seek("=", "ZULU");
  EXPECT_FALSE(rs->NoMatch());
  EXPECT_EQ(rs->Fields("W").Value().AsString(), "Zulu");
}

TEST(DatabaseTest, DefinitionsChangedOnAnExistingTable) {
  auto db = test::NewDatabase("alter");
  test::MakeItemsTable(*db);
  auto rs = db->OpenRecordset("Items");
  AddItem(*rs, "a", 1.0);
  AddItem(*rs, "b", 1.0);
  rs->Close();
  auto &def = db->TableDefs("Items");
  Field &name = def.Fields("Name"); // held across the changes below
  // A field appended to a stored table becomes a column at once, at the end.
  def.Fields().Append(def.CreateField("Note", dbMemo));
  EXPECT_EQ(db->TableDefs("Items").Fields(5).Name(), "Note");
  // An index on existing rows: a unique one fails on duplicates and leaves nothing behind.
  auto byAmount = def.CreateIndex("Amount");
  byAmount->SetUnique(true);
  byAmount->SetFields("Amount");
  EXPECT_EQ(ErrorOf([&] { def.Indexes().Append(byAmount); }), 3022);
  EXPECT_EQ(db->TableDefs("Items").Indexes().Find("Amount"), nullptr);
  auto second = def.CreateIndex("PK2");
  second->SetPrimary(true);
  second->SetFields("Amount");
  EXPECT_EQ(ErrorOf([&] { def.Indexes().Append(second); }), 3283);
  auto plain = def.CreateIndex("Amount");
  plain->SetFields("-Amount");
  def.Indexes().Append(plain);
  EXPECT_TRUE(db->TableDefs("Items").Indexes("Amount").Fields()[0].Descending());
  EXPECT_EQ(name.Name(), "Name");
  EXPECT_EQ(name.Type(), dbText);
  // Deleting an index and a table; a missing table gives 3265.
  def.Indexes().Delete("Amount");
  EXPECT_EQ(db->TableDefs("Items").Indexes().Count(), 2);
  db->TableDefs().Delete("Items");
  EXPECT_EQ(ErrorOf([&] { db->TableDefs().Delete("Items"); }), 3265);
  EXPECT_EQ(db->TableDefs().Count(), 0);
}

namespace {

// One step of an auto-number scenario: "+x" adds a record named x through a recordset,
// "-x" deletes it with a statement, "reopen" closes and opens the file again, anything
// else is a statement executed on the database.
struct AutoNumberCase {
  const char *label;
  std::vector<std::string> steps;
  std::vector<std::pair<std::string, long>> ids; // Name → ID afterwards, by name
  long nextByAddNew;                             // ID of a record added after the steps
};

std::vector<std::pair<std::string, long>> IdsByName(Database &db) {
  std::vector<std::pair<std::string, long>> out;
  auto rs = db.OpenRecordset("SELECT Name, ID FROM Items ORDER BY Name", dbOpenSnapshot);
  for (; !rs->Eof(); rs->MoveNext()) {
    Value id = rs->Fields("ID").Value();
    out.emplace_back(rs->Fields("Name").Value().AsString(), id.IsNull() ? -1 : id.AsLong());
  }
  return out;
}

} // namespace

TEST(DatabaseTest, AppendQueriesNumberTheAutoNumberFieldTheyDoNotGive) {
  const std::vector<AutoNumberCase> cases = {
      {"select without the field",
       {"INSERT INTO Items (Name, Amount) SELECT Name, Amount FROM Src"},
       {{"s1", 1}, {"s2", 2}, {"s3", 3}},
       4},
      {"select of the whole row without the field",
       {"INSERT INTO Items SELECT Name, Amount FROM Src"},
       {{"s1", 1}, {"s2", 2}, {"s3", 3}},
       4},
      {"select giving the field keeps the numbers",
       {"INSERT INTO Items (ID, Name) SELECT Nr, Name FROM Src"},
       {{"s1", 10}, {"s2", 20}, {"s3", 30}},
       31},
      {"select giving Null numbers the row",
       {"+a", "INSERT INTO Items (ID, Name) SELECT Null, Name FROM Src WHERE Nr = 20"},
       {{"a", 1}, {"s2", 2}},
       3},
      {"values without the field",
       {"INSERT INTO Items (Name, Amount) VALUES ('v', 1.5)", "+a"},
       {{"a", 2}, {"v", 1}},
       3},
      {"values giving the field",
       {"INSERT INTO Items (ID, Name) VALUES (7, 'v')", "+a"},
       {{"a", 8}, {"v", 7}},
       9},
      {"values giving a lower number leaves the counter",
       {"+a", "+b", "INSERT INTO Items (ID, Name) VALUES (-5, 'v')", "+c"},
       {{"a", 1}, {"b", 2}, {"c", 3}, {"v", -5}},
       4},
      {"numbers after deletes are not reused",
       {"+a", "+b", "+c", "-c", "-b", "INSERT INTO Items (Name) SELECT Name FROM Src WHERE Nr = 10"},
       {{"a", 1}, {"s1", 4}},
       5},
      {"numbers after a reopen are not reused",
       {"INSERT INTO Items (Name) SELECT Name FROM Src", "DELETE FROM Items WHERE ID > 1", "reopen",
        "INSERT INTO Items (Name) VALUES ('v')"},
       {{"s1", 1}, {"v", 4}},
       5},
      {"recordsets and statements share one counter",
       {"+a", "INSERT INTO Items (Name) SELECT Name FROM Src WHERE Nr = 10", "+b",
        "INSERT INTO Items (Name) VALUES ('v')"},
       {{"a", 1}, {"b", 3}, {"s1", 2}, {"v", 4}},
       5},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.label);
    std::string path;
    auto db = test::NewDatabase("appendauto", &path);
    test::MakeItemsTable(*db);
    db->Execute("CREATE TABLE Src (Name TEXT, Amount DOUBLE, Nr INTEGER)");
    for (int i = 1; i <= 3; ++i)
      db->Execute("INSERT INTO Src (Name, Amount, Nr) VALUES (?, ?, ?)",
                  {Value("s" + std::to_string(i)), Value(i * 0.5), Value(i * 10)});
    for (const auto &step : c.steps) {
      if (step[0] == '+') {
        auto rs = db->OpenRecordset("Items");
        AddItem(*rs, step.substr(1));
      } else if (step[0] == '-') {
        db->Execute("DELETE FROM Items WHERE Name = ?", {Value(step.substr(1))});
      } else if (step == "reopen") {
        db->Close();
        db = DBEngine().OpenDatabase(path);
      } else {
        db->Execute(step);
      }
    }
    EXPECT_EQ(IdsByName(*db), c.ids);
    db->Close();
    db = DBEngine().OpenDatabase(path);
    auto rs = db->OpenRecordset("Items");
    rs->AddNew();
    EXPECT_EQ(rs->Fields("ID").Value().AsLong(), c.nextByAddNew);
    rs->CancelUpdate();
  }
}

TEST(DatabaseTest, MakeTableQueryKeepsTheAutoNumbersItCopies) {
  auto db = test::NewDatabase("maketableauto");
  test::MakeItemsTable(*db);
  auto rs = db->OpenRecordset("Items");
  for (const char *n : {"a", "b", "c"})
    AddItem(*rs, n);
  rs->Close();
  db->Execute("DELETE FROM Items WHERE Name = 'b'");
  db->Execute("SELECT * INTO Copy FROM Items");
  db->Execute("INSERT INTO Copy (Name) VALUES ('d')");
  auto copy = db->OpenRecordset("SELECT Name, ID FROM Copy ORDER BY Name", dbOpenSnapshot);
  std::vector<std::pair<std::string, long>> got;
  for (; !copy->Eof(); copy->MoveNext())
    got.emplace_back(copy->Fields("Name").Value().AsString(), copy->Fields("ID").Value().AsLong());
  EXPECT_EQ(got, (std::vector<std::pair<std::string, long>>{{"a", 1}, {"c", 3}, {"d", 4}}));
}

namespace {

// A database that may grow only to `pages` pages runs out of room like a full disk.
TEST(DatabaseTest, AFullDatabaseGivesNotEnoughSpaceOnDisk) {
  auto db = test::NewDatabase("full");
  test::MakeItemsTable(*db);
  db->Execute("PRAGMA max_page_count = 4");
  const long err = ErrorOf([&] {
    auto rs = db->OpenRecordset("Items");
    for (int i = 0; i < 2000; ++i)
      AddItem(*rs, "item " + std::to_string(i) + std::string(200, 'x'), 1.0);
  });
  EXPECT_EQ(err, 3026); // "Not enough space on disk."
}

// The names stored in a file's "Items", read from the file itself.
std::vector<std::string> NamesStoredIn(const std::string &path) {
  auto db = DBEngine().OpenDatabase(path, false, true);
  std::vector<std::string> names;
  for (auto rs = db->OpenRecordset("SELECT Name FROM Items ORDER BY Name"); !rs->Eof(); rs->MoveNext())
    names.push_back(rs->Fields(0).Value().AsString());
  db->Close();
  return names;
}

// A database whose file may not grow: the next write that needs a page more is refused as on
// a full disk, and SQLite then undoes the whole transaction of the file itself.
std::shared_ptr<Database> FullDatabase(const std::string &hint, std::string *path = nullptr) {
  auto db = test::NewDatabase(hint, path);
  test::MakeItemsTable(*db);
  db->Execute("CREATE TABLE Filler (B TEXT)");
  db->Execute("PRAGMA max_page_count = 1");
  return db;
}
void FillUp(Database &db) {
  db.Execute("INSERT INTO Filler VALUES (printf('%100000d', 1))");
}

// A write refused for a full disk inside a transaction over several databases: the
// transaction ends on all of them, and every database the session opens later stores its
// changes (in and outside transactions) in its file.
TEST(DatabaseTest, AWriteRefusedForAFullDiskLeavesTheSessionAbleToStore) {
  auto &ws = DBEngine().Workspaces(0);
  std::string settingsPath;
  auto settings = test::NewDatabase("fulldisk-settings", &settingsPath);
  test::MakeItemsTable(*settings);
  auto full = FullDatabase("fulldisk-project");
  ws.BeginTrans();
  AddItem(*settings->OpenRecordset("Items"), "undone");
  EXPECT_EQ(ErrorOf([&] { FillUp(*full); }), 3026);
  ErrorOf([&] { ws.Rollback(); }); // as the owner of the transaction does, whatever it says
  EXPECT_EQ(ws.TransactionDepth(), 0);

  std::string laterPath;
  test::MakeItemsTable(*test::NewDatabase("fulldisk-later", &laterPath));
  auto later = DBEngine().OpenDatabase(laterPath);
  AddItem(*later->OpenRecordset("Items"), "outside");
  ws.BeginTrans();
  AddItem(*later->OpenRecordset("Items"), "inside");
  AddItem(*settings->OpenRecordset("Items"), "settings");
  ws.CommitTrans();
  later->Close();
  settings->Close();
  full->Close();
  EXPECT_EQ(NamesStoredIn(laterPath), (std::vector<std::string>{"inside", "outside"}));
  EXPECT_EQ(NamesStoredIn(settingsPath), std::vector<std::string>{"settings"});
}

// After SQLite undid a file's transaction, the rest of that piece of work is not stored
// outside it: further writes and the commit are refused, and Rollback ends the transaction.
TEST(DatabaseTest, TheWorkOfATransactionUndoneAfterAFullDiskIsRefusedNotStoredAlone) {
  auto &ws = DBEngine().Workspaces(0);
  std::string path;
  auto db = FullDatabase("fulldisk-undone", &path);
  ws.BeginTrans();
  ws.BeginTrans();
  EXPECT_EQ(ErrorOf([&] { FillUp(*db); }), 3026);
  ErrorOf([&] { ws.Rollback(); });
  EXPECT_EQ(ErrorOf([&] { AddItem(*db->OpenRecordset("Items"), "alone"); }), 3043);
  EXPECT_EQ(ErrorOf([&] { ws.CommitTrans(); }), 3043);
  EXPECT_EQ(ws.TransactionDepth(), 1) << "a commit refused leaves the transaction to be rolled back";
  EXPECT_EQ(ErrorOf([&] { ws.Rollback(); }), 0);
  EXPECT_EQ(ws.TransactionDepth(), 0);
  AddItem(*db->OpenRecordset("Items"), "after");
  db->Close();
  EXPECT_EQ(NamesStoredIn(path), std::vector<std::string>{"after"});
}

// Another program reading a file holds it: a commit of this process waits for it and then is
// refused.
class Reader {
public:
  explicit Reader(const std::string &path) {
    sqlite3_open_v2(path.c_str(), &mDb, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_exec(mDb, "BEGIN; SELECT count(*) FROM Items;", nullptr, nullptr, nullptr);
  }
  ~Reader() { Stop(); }
  void Stop() {
    if (mDb)
      sqlite3_close_v2(mDb);
    mDb = nullptr;
  }
  Reader(const Reader &) = delete;
  Reader &operator=(const Reader &) = delete;

private:
  sqlite3 *mDb = nullptr;
};

// The batch of writes made outside transactions is committed before a transaction begins; when
// that commit is refused, the transaction begins on no database, and the batch stays to be
// committed later.
TEST(DatabaseTest, ATransactionThatCannotBeBegunEverywhereIsBegunNowhereAndTheBatchIsKept) {
  auto &ws = DBEngine().Workspaces(0);
  std::string otherPath, batchedPath;
  auto other = test::NewDatabase("begin-other", &otherPath);
  test::MakeItemsTable(*other);
  auto batched = test::NewDatabase("begin-batched", &batchedPath);
  test::MakeItemsTable(*batched);
  // A recordset left open keeps the write in the batch.
  auto open = batched->OpenRecordset("Items");
  AddItem(*open, "batched");
  Reader reader(batchedPath);
  EXPECT_NE(ErrorOf([&] { ws.BeginTrans(); }), 0) << "the batch's commit was refused";
  EXPECT_EQ(ws.TransactionDepth(), 0);
  reader.Stop();
  AddItem(*other->OpenRecordset("Items"), "other");
  open->Close();
  other->Close();
  batched->Close();
  EXPECT_EQ(NamesStoredIn(otherPath), std::vector<std::string>{"other"});
  EXPECT_EQ(NamesStoredIn(batchedPath), std::vector<std::string>{"batched"});
}

// A write past the file-size limit is told as a file too large, with the number of a full
// disk, not as a disk or network error.
TEST(DatabaseTest, AWritePastTheFileSizeLimitIsToldAsAFileTooLarge) {
  const std::string folder = kova::test::MakeScratchFolder("size-limit");
  const std::string said = folder + "/said.txt";
  const kova::test::FaultedRun run =
      kova::test::RunStartedUnderFileSizeLimit(64 << 10, vbrt::KeepRunningPastTheFileSizeLimit, [&] {
        try {
          auto db = DBEngine().CreateDatabase(folder + "/grows.mdb", dbLangGeneral);
          db->Execute("CREATE TABLE t (v TEXT)");
          for (int i = 0; i < 1000; ++i)
            db->Execute("INSERT INTO t VALUES (printf('%1000d', 1))");
          return 2;
        } catch (const vbrt::RtError &e) {
          std::ofstream(said) << e.Number() << " " << e.Description();
          return 0;
        }
      });
  ASSERT_TRUE(run.exited) << "ended by signal " << run.signal;
  ASSERT_EQ(run.code, 0) << "the database grew past the limit";
  std::ifstream in(said);
  const std::string told((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(told, "3026 File too large.");
}

#if defined(__x86_64__) && defined(__linux__)
// The database file's own record of a refusal outlives the refusal: after a write past the
// file-size limit, a later disk error of the same connection (its journal refused) is told as
// a disk error, not again as a file too large.
TEST(DatabaseTest, ADiskErrorAfterAWritePastTheFileSizeLimitIsToldAsADiskError) {
  const std::string folder = fs::canonical(kova::test::MakeScratchFolder("size-limit-then-journal")).string();
  const std::string file = folder + "/grows.kvd";
  const std::string said = folder + "/said.txt";
  constexpr unsigned long long kLimit = 64 << 10;
  bool fileRefused = false, journalRefused = false;
  // The database file may not grow past the limit (EFBIG); once it was refused, the first
  // write into the journal fails with EIO.
  const auto refuse = [&](pid_t child, const __ptrace_syscall_info &call) {
    kova::test::SystemCallVerdict verdict;
    if (call.entry.nr != SYS_pwrite64)
      return verdict;
    const std::string target = kova::test::detail::FileOfDescriptor(child, call.entry.args[0]);
    if (!fileRefused && target == file && call.entry.args[3] + call.entry.args[2] > kLimit) {
      fileRefused = true;
      verdict.refuse = EFBIG;
    } else if (fileRefused && !journalRefused && target == file + "-journal") {
      journalRefused = true;
      verdict.refuse = EIO;
    }
    return verdict;
  };
  const auto statements = [&] {
    std::ofstream out(said);
    const auto tell = [&](const std::function<void()> &statement) {
      try {
        statement();
        out << "done\n";
      } catch (const vbrt::RtError &e) {
        out << e.Number() << " " << e.Description() << "\n";
      }
    };
    auto db = DBEngine().CreateDatabase(file);
    db->Execute("CREATE TABLE t (v TEXT)");
    tell([&] {
      for (int i = 0; i < 1000; ++i)
        db->Execute("INSERT INTO t VALUES (printf('%1000d', 1))");
    });
    tell([&] { db->Execute("INSERT INTO t VALUES ('small')"); });
    return 0;
  };
  const kova::test::FaultedRun run = kova::test::TraceSystemCalls(refuse, statements);
  ASSERT_TRUE(run.exited) << "ended by signal " << run.signal;
  ASSERT_TRUE(fileRefused && journalRefused);
  std::ifstream in(said);
  const std::string told((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(told, "3026 File too large.\n3043 Disk or network error.\n");
}
#endif

TEST(DatabaseTest, QuickCheckFindsDamagedPages) {
  std::string path;
  auto db = test::NewDatabase("checked", &path);
  test::MakeItemsTable(*db);
  {
    auto rs = db->OpenRecordset("Items");
    for (int i = 0; i < 300; ++i)
      AddItem(*rs, "item " + std::to_string(i) + std::string(100, 'y'), 1.0);
  }
  db->Close();
  EXPECT_EQ(QuickCheckFile(path), std::vector<std::string>{});
  // Garbage over the second page, where the table's rows begin.
  {
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(4096 + 8);
    const std::string garbage(3000, '\x5a');
    file.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
  }
  const std::vector<std::string> problems = QuickCheckFile(path);
  ASSERT_FALSE(problems.empty());
  EXPECT_LE(problems.size(), 5u);
  for (const auto &p : problems)
    EXPECT_LE(p.size(), 204u) << p;
  // Bytes that are no database at all: the reason is the one problem.
  const std::string text = fs::path(path).parent_path().string() + "/text.kvd";
  std::ofstream(text) << std::string(5000, 't');
  EXPECT_EQ(QuickCheckFile(text).size(), 1u);
}

} // namespace

namespace {

// A table may not take the name of one of the layer's own description tables, in any letter
// case: creating, renaming into or deleting such a name fails and the descriptions stay.
TEST(DatabaseTest, TheLayersDescriptionTableNamesAreRefusedInAnyLetterCase) {
  auto db = dao::test::NewDatabase("reserved-names");
  dao::test::MakeItemsTable(*db);
  for (const char *name : {"MSysDaoFields", "msysDaoFields", "MSYSDAOINDEXES", "msysdaoDb", "MSysDaoOther"}) {
    auto def = db->CreateTableDef(name);
    def->Fields().Append(def->CreateField("X", dbText));
    EXPECT_EQ(ErrorOf([&] { db->TableDefs().Append(def); }), 3125) << name;
    EXPECT_EQ(ErrorOf([&] { db->TableDefs().Delete(name); }), 3265) << name;
  }
  // The description of the table made before is intact.
  db->TableDefs().Refresh();
  EXPECT_EQ(db->TableDefs("Items").Fields(0).Name(), "ID");
  EXPECT_TRUE(db->TableDefs("Items").Indexes().Find("PrimaryKey"));
  // A name that only begins alike is an ordinary name.
  auto ordinary = db->CreateTableDef("MSysExtra");
  ordinary->Fields().Append(ordinary->CreateField("X", dbText));
  EXPECT_EQ(ErrorOf([&] { db->TableDefs().Append(ordinary); }), 0);
}

// A pipe (or any file that is not a regular one) is no database: opening it fails at once
// instead of waiting for a writer.
TEST(DatabaseTest, APipeIsRefusedAsNoDatabaseWithoutBlocking) {
  const std::string folder = kova::test::MakeScratchFolder("pipe-open");
  const std::string pipe = folder + "/profiles.mdb";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  EXPECT_EQ(ErrorOf([&] { DBEngine().Workspaces(0).OpenDatabase(pipe); }), 3343);
  EXPECT_EQ(ErrorOf([&] { DBEngine().Workspaces(0).OpenPrivateCopy(pipe); }), 3343);
}

} // namespace

// A new database goes into an empty file made for it (a temporary its caller holds); a file
// that holds anything is refused and left as it was.
TEST(DatabaseTest, CreationTakesAnEmptyFileMadeForItAndRefusesAnyOther) {
  std::string path;
  test::NewDatabase("create-into", &path)->Close();
  const fs::path folder = fs::path(path).parent_path();
  const std::string empty = folder / "empty.kvd";
  std::ofstream(empty, std::ios::binary);
  auto db = DBEngine().CreateDatabase(empty);
  test::MakeItemsTable(*db);
  db->Close();
  db = DBEngine().OpenDatabase(empty);
  EXPECT_NE(db->TableDefs().Find("Items"), nullptr);
  db->Close();
  const std::string text = folder / "notes.txt";
  std::ofstream(text, std::ios::binary) << "x";
  EXPECT_EQ(ErrorOf([&] { DBEngine().CreateDatabase(text); }), 3204);
  EXPECT_EQ(fs::file_size(text), 1u);
}

// A file this user may read but not write is opened by SQLite for reading alone: the database
// says it is not updatable, and a write is refused as read-only with the file as it was. The
// same file the user may write is updatable.
TEST(DatabaseTest, AFileThisUserCannotWriteIsNotUpdatable) {
  std::string path;
  auto made = test::NewDatabase("not-for-this-user", &path);
  test::MakeItemsTable(*made);
  AddItem(*made->OpenRecordset("Items"), Value("kept"));
  made->Close();
  const auto look = [&path] {
    auto db = DBEngine().OpenDatabase(path);
    const std::string seen = std::string(db->Updatable() ? "updatable" : "not updatable") + " " +
                             std::to_string(ErrorOf([&] { db->Execute("DELETE FROM Items"); })) + " " +
                             std::to_string(db->TableDefs("Items").RecordCount());
    db->Close();
    return seen;
  };
  const kova::test::TimedChildRun run = kova::test::RunAsAUserWhoCannotWrite(path, look);
  ASSERT_TRUE(run.ended);
  EXPECT_EQ(run.text, "not updatable 3027 1");
  auto db = DBEngine().OpenDatabase(path);
  EXPECT_TRUE(db->Updatable());
  db->Close();
}
