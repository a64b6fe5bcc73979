// The layer's description of a file against what SQLite holds: tables changed by another
// connection, a file another connection holds locked, and work SQLite undid itself.
#include "platform/dao/DBEngine.h"
#include "platform/dao/Reader.h"
#include "platform/vbrt/RtError.h"
#include "tests/platform/dao/DaoTestSupport.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <functional>
#include <string>
#include <vector>

using namespace dao;
using dao::test::ErrorOf;

namespace {

// A second connection to the file, as another program has it.
class OtherProgram {
public:
  explicit OtherProgram(const std::string &path) {
    sqlite3_open_v2(path.c_str(), &mDb, SQLITE_OPEN_READWRITE, nullptr);
  }
  ~OtherProgram() { sqlite3_close_v2(mDb); }
  OtherProgram(const OtherProgram &) = delete;
  OtherProgram &operator=(const OtherProgram &) = delete;
  int Exec(const std::string &sql) { return sqlite3_exec(mDb, sql.c_str(), nullptr, nullptr, nullptr); }
  std::vector<std::string> Column(const std::string &sql) {
    std::vector<std::string> values;
    sqlite3_stmt *s = nullptr;
    sqlite3_prepare_v2(mDb, sql.c_str(), -1, &s, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW) {
      const unsigned char *text = sqlite3_column_text(s, 0);
      values.emplace_back(text ? reinterpret_cast<const char *>(text) : "");
    }
    sqlite3_finalize(s);
    return values;
  }

private:
  sqlite3 *mDb = nullptr;
};

void AddItem(Recordset &rs, const std::string &name) {
  rs.AddNew();
  rs.Set("Name", Value(name));
  rs.Update();
}

void MakeTable(Database &db, const std::string &name, const std::vector<std::string> &fields) {
  auto t = db.CreateTableDef(name);
  for (const auto &f : fields)
    t->Fields().Append(t->CreateField(f, dbDouble));
  db.TableDefs().Append(t);
}

// The field of the first row of a table or query, opened as `type`.
double FieldOfFirstRow(Database &db, const std::string &source, const std::string &field,
                       int type = dbOpenDefault) {
  auto rs = db.OpenRecordset(source, type);
  const double value = rs->Fields(field).Value().AsDouble();
  rs->Close();
  return value;
}

// A new file whose table Points holds the point (1, 2).
std::shared_ptr<Database> FileWithAPoint(const std::string &hint, std::string &path) {
  auto db = test::NewDatabase(hint, &path);
  MakeTable(*db, "Points", {"Easting", "Northing"});
  db->Execute("INSERT INTO Points (Easting, Northing) VALUES (1, 2)");
  return db;
}

// Another program's change of Points: the table made again with its columns in the other order.
const char *const kColumnsSwapped = "BEGIN; CREATE TABLE Swapped AS SELECT Northing, Easting FROM Points; "
                                    "DROP TABLE Points; ALTER TABLE Swapped RENAME TO Points; COMMIT";

// A table another program changes after the layer described it is read as that program left
// it, also when the layer changed another table since.
TEST(SecondConnectionTest, ATableChangedByAnotherProgramIsReadAsItNowIs) {
  struct Case {
    const char *name;
    const char *change;
  };
  const Case cases[] = {
      {"columns swapped", kColumnsSwapped},
      {"made again with other columns", "BEGIN; DROP TABLE Points; CREATE TABLE Points (Label TEXT, Northing "
                                        "DOUBLE, Depth DOUBLE, Easting DOUBLE); INSERT INTO Points VALUES "
                                        "('p', 2, 9, 1); COMMIT"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    std::string path;
    auto db = FileWithAPoint("outside-change", path);
    ASSERT_EQ(FieldOfFirstRow(*db, "Points", "Easting"), 1.0);
    OtherProgram other(path);
    ASSERT_EQ(other.Exec(c.change), SQLITE_OK);
    // The layer changes another table of the file.
    MakeTable(*db, "Later", {"X"});
    EXPECT_EQ(FieldOfFirstRow(*db, "Points", "Easting"), 1.0);
    EXPECT_EQ(FieldOfFirstRow(*db, "Points", "Northing"), 2.0);
    auto def = db->TableDefs().Find("Later");
    EXPECT_TRUE(def);
    db->Close();
  }
}

// What another program changes of the layer's own description of a table, without changing
// the table itself, is read at the next Refresh: the size and the Required of a field.
TEST(SecondConnectionTest, ADescriptionAnotherProgramChangedIsReadAtTheNextRefresh) {
  std::string path;
  auto db = test::NewDatabase("outside-description", &path);
  test::MakeItemsTable(*db);
  db->TableDefs().Refresh();
  ASSERT_EQ(db->TableDefs("Items").Fields("Name").Size(), 50);
  ASSERT_FALSE(db->TableDefs("Items").Fields("Name").Required());
  OtherProgram other(path);
  ASSERT_EQ(other.Exec("UPDATE MSysDaoFields SET Size = 80, Required = 1 WHERE TableName = 'Items' AND "
                       "FieldName = 'Name'"),
            SQLITE_OK);
  db->TableDefs().Refresh();
  EXPECT_EQ(db->TableDefs("Items").Fields("Name").Size(), 80);
  EXPECT_TRUE(db->TableDefs("Items").Fields("Name").Required());
  db->Close();
}

// A record given again the values the recordset shows for it is written where the file holds
// others since it was read: another program's commit once the recordset's transaction ended, or
// the recordset's own Update taken back. What the file holds decides, not what was read.
TEST(SecondConnectionTest, ARecordGivenWhatItShowsIsWrittenWhereTheFileHoldsOtherValuesSince) {
  auto &ws = DBEngine().Workspaces(0);
  const struct {
    const char *what;
    std::function<void(Recordset &, const std::string &)> change;
  } cases[] = {
      {"another program's commit",
       [](Recordset &, const std::string &path) {
         OtherProgram other(path);
         ASSERT_EQ(other.Exec("UPDATE Points SET Northing = 7"), SQLITE_OK);
       }},
      {"an Update taken back",
       [&ws](Recordset &rs, const std::string &) {
         ws.BeginTrans();
         rs.Edit();
         rs.Set("Northing", 5.0);
         rs.Update();
         ws.Rollback();
       }},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    std::string path;
    auto db = FileWithAPoint("given-what-it-shows", path);
    auto def = db->TableDefs("Points");
    auto index = def.CreateIndex("ByEasting");
    index->SetFields("Easting");
    def.Indexes().Append(index);
    auto rs = db->OpenRecordset("Points");
    rs->SetIndex("ByEasting");
    ws.BeginTrans();
    rs->Seek("=", std::vector<Value>{Value(1.0)});
    ASSERT_FALSE(rs->NoMatch());
    ws.CommitTrans();
    c.change(*rs, path);
    const double shown = rs->Fields("Northing").Value().AsDouble();
    rs->Edit();
    rs->Set("Northing", shown);
    rs->Update();
    rs->Close();
    EXPECT_EQ(FieldOfFirstRow(*db, "SELECT Northing FROM Points", "Northing", dbOpenSnapshot), shown);
    db->Close();
  }
}

// A table another program makes while a transaction of the layer's holds no lock of the file
// (nothing was read or written in it yet) is found once that transaction is taken back, from
// the outermost level and from a level within another: what SQLite counts of the structure
// after the undone work is the other program's change, which the description does not hold.
TEST(SecondConnectionTest, ATableAnotherProgramMadeWhileNothingWasHeldIsFoundAfterARollback) {
  auto &ws = DBEngine().Workspaces(0);
  for (const int levels : {1, 2}) {
    SCOPED_TRACE(levels);
    std::string path;
    auto db = FileWithAPoint("made-while-nothing-held", path);
    ASSERT_EQ(FieldOfFirstRow(*db, "Points", "Easting"), 1.0);
    for (int level = 0; level < levels; ++level)
      ws.BeginTrans();
    {
      OtherProgram other(path);
      ASSERT_EQ(other.Exec("CREATE TABLE Outside (X DOUBLE); INSERT INTO Outside VALUES (5)"), SQLITE_OK);
    }
    ws.Rollback();
    EXPECT_EQ(FieldOfFirstRow(*db, "Outside", "X"), 5.0);
    if (levels > 1)
      ws.Rollback();
    EXPECT_EQ(ws.TransactionDepth(), 0);
    db->Close();
  }
}

// A query read once, whose table another program then makes again with its columns in
// another order, is read as the table now is: the layer keeps the query's statement prepared,
// and the columns it names are taken from it as SQLite prepared it again. So is a table read in
// a transaction of the caller's begun after the change.
TEST(SecondConnectionTest, AQueryOfATableChangedByAnotherProgramIsReadAsTheTableNowIs) {
  struct Case {
    const char *name;
    std::function<double(Database &, const std::string &)> read;
  };
  const Case cases[] = {
      {"dynaset",
       [](Database &db, const std::string &field) {
         return FieldOfFirstRow(db, "SELECT * FROM Points", field, dbOpenDynaset);
       }},
      {"snapshot",
       [](Database &db, const std::string &field) {
         return FieldOfFirstRow(db, "SELECT * FROM Points", field, dbOpenSnapshot);
       }},
      {"table in a transaction",
       [](Database &db, const std::string &field) {
         Workspace &ws = DBEngine().Workspaces(0);
         ws.BeginTrans();
         const double value = FieldOfFirstRow(db, "Points", field);
         ws.CommitTrans();
         return value;
       }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    std::string path;
    auto db = FileWithAPoint("outside-change-query", path);
    ASSERT_EQ(c.read(*db, "Easting"), 1.0);
    OtherProgram other(path);
    ASSERT_EQ(other.Exec(kColumnsSwapped), SQLITE_OK);
    EXPECT_EQ(c.read(*db, "Easting"), 1.0);
    EXPECT_EQ(c.read(*db, "Northing"), 2.0);
    db->Close();
  }
}

// A recordset of a query holds its rows: left open, it keeps no other program from writing
// the file, and the next look-up reads what that program wrote.
TEST(SecondConnectionTest, AnOpenRecordsetOfAQueryLeavesTheFileToOtherPrograms) {
  std::string path;
  auto db = FileWithAPoint("open-query", path);
  const std::string query = "SELECT Northing FROM Points WHERE Easting = ?";
  for (int type : {dbOpenDynaset, dbOpenSnapshot}) {
    SCOPED_TRACE(type);
    auto open = db->OpenRecordset(query, {Value(1)}, type);
    ASSERT_FALSE(open->Eof());
    OtherProgram other(path);
    EXPECT_EQ(other.Exec("INSERT INTO Points (Easting, Northing) VALUES (" + std::to_string(type) + ", 3)"),
              SQLITE_OK);
    auto later = db->OpenRecordset(query, {Value(type)}, dbOpenSnapshot);
    EXPECT_FALSE(later->Eof());
    later->Close();
    EXPECT_EQ(open->Fields("Northing").Value().AsDouble(), 2.0);
    open->Close();
  }
  db->Close();
}

// The first read of the tables while another program holds the file locked is refused as a
// file in use, and leaves no empty description behind: once the lock is gone the tables are
// there and a write is stored.
TEST(SecondConnectionTest, ATableReadRefusedForALockIsReadAgainOnceTheLockIsGone) {
  std::string path;
  auto made = test::NewDatabase("locked-first-read", &path);
  test::MakeItemsTable(*made);
  made->Close();
  auto db = DBEngine().OpenDatabase(path);
  OtherProgram other(path);
  ASSERT_EQ(other.Exec("BEGIN EXCLUSIVE"), SQLITE_OK);
  EXPECT_EQ(ErrorOf([&] { db->OpenRecordset("Items"); }), errFileInUse);
  ASSERT_EQ(other.Exec("COMMIT"), SQLITE_OK);
  EXPECT_EQ(ErrorOf([&] { AddItem(*db->OpenRecordset("Items"), "after the lock"); }), 0);
  db->Close();
  EXPECT_EQ(other.Column("SELECT Name FROM Items"), std::vector<std::string>{"after the lock"});
}

// A database whose file may not grow any more: the next write that needs a page is refused as
// on a full disk, and SQLite then undoes the whole transaction of the file itself.
void MayNotGrow(Database &db) {
  db.Execute("PRAGMA max_page_count = 1");
}
void FillUp(Database &db) {
  db.Execute("INSERT INTO Items (Name) VALUES (printf('%100000d', 1))");
}

// A table made in a batch of writes that SQLite then undid is gone: it is not listed, it
// cannot be opened, and it can be made again.
TEST(SecondConnectionTest, ATableMadeInWorkSQLiteUndidIsGone) {
  std::string path;
  auto db = test::NewDatabase("undone-table", &path);
  test::MakeItemsTable(*db);
  // A recordset left open keeps the writes in the batch.
  auto open = db->OpenRecordset("Items");
  AddItem(*open, "batched");
  MakeTable(*db, "Made", {"X"});
  ASSERT_TRUE(db->TableDefs().Find("Made"));
  MayNotGrow(*db);
  EXPECT_EQ(ErrorOf([&] { FillUp(*db); }), errDiskFull);
  ErrorOf([&] { open->Close(); }); // the batch's refusal is told here
  db->Execute("PRAGMA max_page_count = 1000000");
  OtherProgram other(path);
  EXPECT_EQ(other.Column("SELECT name FROM sqlite_master WHERE name = 'Made'"), std::vector<std::string>{});
  EXPECT_FALSE(db->TableDefs().Find("Made"));
  EXPECT_EQ(ErrorOf([&] { db->OpenRecordset("Made"); }), errTableNotFound);
  EXPECT_EQ(ErrorOf([&] { MakeTable(*db, "Made", {"X"}); }), 0);
  EXPECT_EQ(ErrorOf([&] { db->OpenRecordset("Made")->Close(); }), 0);
  db->Close();
  EXPECT_EQ(other.Column("SELECT name FROM sqlite_master WHERE name = 'Made'"),
            std::vector<std::string>{"Made"});
}

// While one database holds work SQLite undid, with its recordset still open, a transaction of
// the session begins and commits on the others; the refusal stays with the writes of the
// database whose work was undone.
TEST(SecondConnectionTest, TheRefusalOfUndoneWorkStaysWithItsDatabase) {
  auto &ws = DBEngine().Workspaces(0);
  std::string undonePath, otherPath;
  auto undone = test::NewDatabase("undone-keeps-refusal", &undonePath);
  test::MakeItemsTable(*undone);
  auto other = test::NewDatabase("other-begins", &otherPath);
  test::MakeItemsTable(*other);
  auto open = undone->OpenRecordset("Items");
  AddItem(*open, "batched");
  MayNotGrow(*undone);
  EXPECT_EQ(ErrorOf([&] { FillUp(*undone); }), errDiskFull);

  EXPECT_EQ(ErrorOf([&] { ws.BeginTrans(); }), 0);
  EXPECT_EQ(ErrorOf([&] { AddItem(*other->OpenRecordset("Items"), "in the transaction"); }), 0);
  EXPECT_EQ(ErrorOf([&] { AddItem(*undone->OpenRecordset("Items"), "alone"); }), errDiskIO);
  EXPECT_EQ(ErrorOf([&] { ws.CommitTrans(); }), 0);
  EXPECT_EQ(ws.TransactionDepth(), 0);
  // A transaction rolled back ends there as well.
  EXPECT_EQ(ErrorOf([&] { ws.BeginTrans(); }), 0);
  EXPECT_EQ(ErrorOf([&] { ws.Rollback(); }), 0);
  EXPECT_EQ(ws.TransactionDepth(), 0);

  EXPECT_EQ(ErrorOf([&] { open->Close(); }), errDiskIO) << "the undone batch is refused to its writer";
  undone->Execute("PRAGMA max_page_count = 1000000");
  EXPECT_EQ(ErrorOf([&] { AddItem(*undone->OpenRecordset("Items"), "after"); }), 0);
  undone->Close();
  other->Close();
  EXPECT_EQ(OtherProgram(otherPath).Column("SELECT Name FROM Items"),
            std::vector<std::string>{"in the transaction"});
  EXPECT_EQ(OtherProgram(undonePath).Column("SELECT Name FROM Items"), std::vector<std::string>{"after"});
}

} // namespace

namespace {

// The number the next row of Items gets after a transaction that added two rows ends undone,
// by the caller's rollback alone or after SQLite undid it for a full disk. Rows 1 to 3 are
// stored; the transaction hands out 4, 5 and 6.
long NextIdAfterAnUndoneTransaction(bool diskFull) {
  std::string path;
  auto db = test::NewDatabase(diskFull ? "numbers-full" : "numbers-rollback", &path);
  test::MakeItemsTable(*db);
  {
    auto rs = db->OpenRecordset("Items");
    for (const char *n : {"a", "b", "c"})
      AddItem(*rs, n);
    rs->Close();
  }
  Workspace &ws = DBEngine().Workspaces(0);
  ws.BeginTrans();
  {
    auto rs = db->OpenRecordset("Items");
    AddItem(*rs, "d");
    AddItem(*rs, "e");
    rs->Close();
  }
  // A third row: refused for a full disk, which has SQLite undo the whole transaction.
  if (diskFull)
    MayNotGrow(*db);
  EXPECT_EQ(ErrorOf([&] { FillUp(*db); }), diskFull ? errDiskFull : 0);
  ErrorOf([&] { ws.Rollback(); });
  db->Execute("PRAGMA max_page_count = 1000000");
  auto rs = db->OpenRecordset("Items");
  rs->AddNew();
  const long id = rs->Fields("ID").Value().AsLong();
  rs->CancelUpdate();
  rs->Close();
  db->Close();
  return id;
}

} // namespace

// Numbers handed out in a transaction that ended undone are not handed out again, whether the
// caller or SQLite undid it.
TEST(SecondConnectionTest, NumbersOfUndoneWorkAreNotHandedOutAgain) {
  EXPECT_EQ(NextIdAfterAnUndoneTransaction(false), 7);
  EXPECT_EQ(NextIdAfterAnUndoneTransaction(true), 7);
}

// A table dropped while a read of this program's own still runs over it is refused inside the
// connection (SQLite's "locked"), not by another program: it is told as the table in use by
// this program's work, never as the file in use, which a lock of another program is.
TEST(SecondConnectionTest, AConflictInsideTheConnectionIsNotToldAsAnotherProgramsLock) {
  std::string path;
  auto db = test::NewDatabase("own-conflict", &path);
  test::MakeItemsTable(*db);
  AddItem(*db->OpenRecordset("Items"), "a");
  AddItem(*db->OpenRecordset("Items"), "b");
  std::string told;
  long ownConflict = 0;
  {
    QueryReader reader(*db, "SELECT Name FROM Items");
    ASSERT_TRUE(reader.Next());
    try {
      db->Execute("DROP TABLE Items");
    } catch (const vbrt::RtError &e) {
      ownConflict = e.Number();
      told = e.Description();
    }
  }
  EXPECT_EQ(ownConflict, errTableInUse) << told;
  EXPECT_EQ(told.find("file already in use"), std::string::npos) << told;
  EXPECT_EQ(ErrorOf([&] { AddItem(*db->OpenRecordset("Items"), "c"); }), 0) << "the table is still there";

  OtherProgram other(path);
  ASSERT_EQ(other.Exec("BEGIN EXCLUSIVE"), SQLITE_OK);
  EXPECT_EQ(ErrorOf([&] { db->Execute("DROP TABLE Items"); }), errFileInUse);
  ASSERT_EQ(other.Exec("COMMIT"), SQLITE_OK);
  db->Close();
  EXPECT_EQ(other.Column("SELECT Name FROM Items"), (std::vector<std::string>{"a", "b", "c"}));
}
