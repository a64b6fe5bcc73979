// A file written with another tool than this layer can name only one of its tables' indexes
// "TableIndexer" (SQLite names an index once per file): every table of such a file that has a
// field TableIndexer is seen with an index of that name, over its own index of that field, its
// integer primary key, or no index at all, and seeks on it; and an index of one field is seen
// under that field's name, as Access names it. Tables this layer wrote keep the indexes it
// wrote.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <limits>

#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/dao/Index.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/TableDef.h"
#include "tests/platform/dao/DaoTestSupport.h"

namespace {

void Exec(sqlite3 *db, const std::string &sql) {
  char *error = nullptr;
  ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
}

// A file of `folder` written elsewhere by `sql`; its path.
std::string MadeElsewhere(const std::string &folder, const std::string &sql) {
  const std::string path = kova::test::MakeScratchFolder(folder) + "/made-elsewhere.mdb";
  sqlite3 *db = nullptr;
  sqlite3_open(path.c_str(), &db);
  Exec(db, sql);
  sqlite3_close(db);
  return path;
}

// Five tables, each keyed 1, 2, 3 in another way; the values are 10 times the key.
std::string ForeignFile() {
  const std::string path = kova::test::MakeScratchFolder("foreign-keys") + "/made-elsewhere.mdb";
  sqlite3 *db = nullptr;
  sqlite3_open(path.c_str(), &db);
  Exec(db, "CREATE TABLE Named (TableIndexer INTEGER, v REAL);"
           "CREATE UNIQUE INDEX TableIndexer ON Named (TableIndexer);"
           "CREATE TABLE Rowid (TableIndexer INTEGER PRIMARY KEY, v REAL);"
           "CREATE TABLE OtherName (v REAL, TableIndexer LONG);"
           "CREATE UNIQUE INDEX other_key ON OtherName (TableIndexer);"
           "CREATE TABLE KeyConstraint (TableIndexer TEXT PRIMARY KEY, v REAL);"
           "CREATE TABLE NoIndex (TableIndexer INTEGER, v REAL);"
           "CREATE TABLE NoKeyField (Name TEXT, v REAL)");
  for (const char *table : {"Named", "Rowid", "OtherName", "KeyConstraint", "NoIndex", "NoKeyField"})
    Exec(db, std::string("INSERT INTO ") + table + " (" +
                 (std::string(table) == "NoKeyField" ? "Name" : "TableIndexer") +
                 ", v) VALUES (3, 30), (1, 10), (2, 20)");
  sqlite3_close(db);
  return path;
}

TEST(ForeignTableIndexer, EveryTableWithTheFieldSeeksOnAnIndexOfThatName) {
  struct Case {
    const char *table;
    bool unique;
  } cases[] = {
      {"Named", true}, {"Rowid", true}, {"OtherName", true}, {"KeyConstraint", true}, {"NoIndex", false}};
  auto db = dao::DBEngine().Workspaces(0).OpenPrivateCopy(ForeignFile());
  for (const Case &c : cases) {
    SCOPED_TRACE(c.table);
    dao::TableDef &def = db->TableDefs(c.table);
    const dao::Index *index = def.Indexes().Find("TableIndexer");
    ASSERT_NE(index, nullptr);
    EXPECT_EQ(index->Unique(), c.unique);
    ASSERT_EQ(index->Fields().Count(), 1);
    EXPECT_EQ(index->Fields()[0].Name(), "TableIndexer");
    // Its own index of the field is that index, not a second one beside it.
    int overTheKey = 0;
    for (const auto &ix : def.Indexes())
      overTheKey += ix->Fields().Count() == 1 && ix->Fields()[0].Name() == "TableIndexer";
    EXPECT_EQ(overTheKey, 1);
    auto rows = db->OpenRecordset(c.table, dao::dbOpenTable);
    rows->SetIndex("TableIndexer");
    EXPECT_EQ(rows->Fields("v").Value().AsDouble(), 10) << "the index orders the rows";
    rows->Seek("=", 2L);
    ASSERT_FALSE(rows->NoMatch());
    EXPECT_EQ(rows->Fields("v").Value().AsDouble(), 20);
    rows->Seek("=", 4L);
    EXPECT_TRUE(rows->NoMatch());
  }
  EXPECT_EQ(db->TableDefs("NoKeyField").Indexes().Find("TableIndexer"), nullptr);
}

TEST(ForeignTableIndexer, AnIndexOfOneFieldIsSeenUnderTheFieldsName) {
  const std::string path = kova::test::MakeScratchFolder("foreign-names") + "/species.mdb";
  sqlite3 *raw = nullptr;
  sqlite3_open(path.c_str(), &raw);
  // Two tables that both want an index "CommonName", as the ecological tables do.
  Exec(raw, "CREATE TABLE Male (CommonName TEXT, Weight REAL);"
            "CREATE INDEX male_names ON Male (CommonName);"
            "CREATE TABLE Female (CommonName TEXT, Weight REAL, Range TEXT);"
            "CREATE INDEX female_names ON Female (CommonName);"
            "CREATE INDex female_both ON Female (CommonName, Range);"
            "CREATE INDEX Weight ON Female (Range);"
            "INSERT INTO Male VALUES ('Deer mouse', 0.02), ('Vole', 0.04);"
            "INSERT INTO Female VALUES ('Deer mouse', 0.02, 'A')");
  sqlite3_close(raw);
  auto db = dao::DBEngine().Workspaces(0).OpenPrivateCopy(path);
  for (const char *table : {"Male", "Female"}) {
    const dao::Index *index = db->TableDefs(table).Indexes().Find("CommonName");
    ASSERT_NE(index, nullptr) << table;
    EXPECT_EQ(index->Fields()[0].Name(), "CommonName");
  }
  EXPECT_NE(db->TableDefs("Female").Indexes().Find("female_both"), nullptr)
      << "an index of two fields keeps its name";
  const dao::Index *range = db->TableDefs("Female").Indexes().Find("Range");
  ASSERT_NE(range, nullptr) << "whatever name the file gave it";
  EXPECT_EQ(range->Fields()[0].Name(), "Range");
  auto rows = db->OpenRecordset("Male", dao::dbOpenTable);
  rows->SetIndex("CommonName");
  rows->Seek("=", std::string("Vole"));
  ASSERT_FALSE(rows->NoMatch());
  EXPECT_EQ(rows->Fields("Weight").Value().AsDouble(), 0.04);
}

TEST(ForeignTableIndexer, AFileMadeElsewhereStaysSoAfterTheLayerWroteATableIntoIt) {
  const std::string path = ForeignFile();
  {
    auto db = dao::DBEngine().Workspaces(0).OpenDatabase(path);
    auto def = db->CreateTableDef("Added");
    def->Fields().Append(def->CreateField("TableIndexer", dao::dbLong));
    db->TableDefs().Append(def);
    db->Close();
  }
  auto db = dao::DBEngine().Workspaces(0).OpenDatabase(path);
  ASSERT_NE(db->TableDefs("NoIndex").Indexes().Find("TableIndexer"), nullptr);
  EXPECT_EQ(db->TableDefs("Added").Indexes().Find("TableIndexer"), nullptr) << "the layer's own table";
}

TEST(ForeignTableIndexer, ATableTheLayerWroteKeepsItsOwnIndexes) {
  auto db = dao::test::NewDatabase("layer-keys");
  db->Execute("CREATE TABLE [Plain] ([TableIndexer] LONG, [v] DOUBLE)");
  db->TableDefs().Refresh();
  EXPECT_EQ(db->TableDefs("Plain").Indexes().Find("TableIndexer"), nullptr);
  EXPECT_EQ(
      dao::test::ErrorOf([&] { db->OpenRecordset("Plain", dao::dbOpenTable)->SetIndex("TableIndexer"); }),
      3015);
}

} // namespace

namespace {

// A whole-number field of a file written elsewhere may hold what the field cannot: a fraction,
// a number beyond any whole number's range, or a text of either. Read, each is the number
// stored (a reader can tell 2.5 from 2); what the field can hold reads as a whole number.
TEST(ForeignWholeNumbers, AFractionOrAHugeNumberIsReadAsStoredNotRounded) {
  const std::string path = MadeElsewhere(
      "foreign-whole",
      "CREATE TABLE Keys (Position INTEGER, Stored INTEGER); INSERT INTO Keys VALUES (1, 2.5), (2, 1e300), "
      "(3, 3.0), (4, '4'), (5, '4.5'), (6, -2.5), (7, '1e300')");
  auto db = dao::DBEngine().Workspaces(0).OpenDatabase(path);
  ASSERT_EQ(db->TableDefs("Keys").Fields("Stored").Type(), dao::dbLong);
  auto rows = db->OpenRecordset("SELECT Stored FROM Keys ORDER BY Position");
  const struct {
    dao::Value::Kind kind;
    double number;
  } expected[] = {{dao::Value::Kind::Double, 2.5},  {dao::Value::Kind::Double, 1e300},
                  {dao::Value::Kind::Long, 3},      {dao::Value::Kind::Long, 4},
                  {dao::Value::Kind::Double, 4.5},  {dao::Value::Kind::Double, -2.5},
                  {dao::Value::Kind::Double, 1e300}};
  for (const auto &e : expected) {
    ASSERT_FALSE(rows->Eof());
    const dao::Value value = rows->Fields(0).Value();
    EXPECT_EQ(value.kind(), e.kind) << e.number;
    EXPECT_EQ(value.AsDouble(), e.number);
    rows->MoveNext();
  }
  db->Close();
}

} // namespace

namespace {

// A text field of a file written elsewhere may hold an infinity, which has no text: it reads as
// the number stored, and a finite number as its text.
TEST(ForeignTexts, AnInfinityInATextFieldIsReadAsStored) {
  const std::string path =
      MadeElsewhere("foreign-texts", "CREATE TABLE Names (Position INTEGER, Name); INSERT INTO Names VALUES "
                                     "(1, 9e999), (2, -9e999), (3, 2.5), (4, 'Lead')");
  auto db = dao::DBEngine().Workspaces(0).OpenDatabase(path);
  ASSERT_EQ(db->TableDefs("Names").Fields("Name").Type(), dao::dbText);
  auto rows = db->OpenRecordset("SELECT Name FROM Names ORDER BY Position");
  std::vector<dao::Value> read;
  for (; !rows->Eof(); rows->MoveNext())
    read.push_back(rows->Fields(0).Value());
  ASSERT_EQ(read.size(), 4u);
  EXPECT_EQ(read[0].kind(), dao::Value::Kind::Double);
  EXPECT_EQ(read[0].AsDouble(), std::numeric_limits<double>::infinity());
  EXPECT_EQ(read[1].AsDouble(), -std::numeric_limits<double>::infinity());
  EXPECT_EQ(read[2], dao::Value(std::string("2.5")));
  EXPECT_EQ(read[3], dao::Value(std::string("Lead")));
  db->Close();
}

} // namespace
