/*
 * Checks the translation of Jet SQL into SQLite's dialect, first as text and then by running
 * queries on a small database. The text tests compare the translated statement and the details
 * returned beside it, such as the target table of a make-table query. The others build on
 * SampleDatabase, whose three rows are chosen so that dates, quotes, wildcards and number formats
 * each pick out different rows. Column turns a query's result into a list of strings for
 * comparison.
 */
#include "platform/dao/jetsql/JetSql.h"

#include "platform/dao/DBEngine.h"
#include "tests/platform/dao/DaoTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace dao;
using dao::test::ErrorOf;

TEST(JetSqlTest, TranslatesTheJetForms) {
  struct Case {
    const char *jet;
    const char *sqlite;
  } cases[] = {
      {"SELECT [Sample ID], [ General Information] FROM [Selected Data]",
       "SELECT \"Sample ID\", \" General Information\" FROM \"Selected Data\""},
      {"Select * from [a/b (c)?]", "Select * from \"a/b (c)?\""},
      {"SELECT * FROM `Marssim`", "SELECT * FROM \"Marssim\""},
      {"SELECT * FROM T WHERE D Between #1/2/2003# AND #12/31/2003#",
       "SELECT * FROM T WHERE D Between 37623 AND 37986"},
      {"SELECT * FROM T WHERE D = #1/2/2003 12:00:00 PM#", "SELECT * FROM T WHERE D = 37623.5"},
      {"SELECT * FROM T WHERE N Like \"*'*\"", "SELECT * FROM T WHERE N Like '*''*'"},
      {"SELECT * FROM T WHERE N <> \"\"", "SELECT * FROM T WHERE N <> ''"},
      {"SELECT * FROM T WHERE B = -1 AND X < 1E+20", "SELECT * FROM T WHERE B = - 1 AND X < 1E+20"},
      {"SELECT * FROM T WHERE B = True", "SELECT * FROM T WHERE B = -1"},
      {"Delete [T].ChemicalID From [T];", "DELETE From \"T\""},
      {"DELETE [T].ChemicalID FROM [T] WHERE [T].ChemicalID = 3",
       "DELETE FROM \"T\" WHERE \"T\".ChemicalID = 3"},
      {"DELETE FROM T WHERE N = 'x'", "DELETE FROM T WHERE N = 'x'"},
      {"SELECT * FROM [S] WHERE [S].[Analyte] = 'a' OR [S].[Analyte] = 'b' OR [S].[Analyte] = ?",
       "SELECT * FROM \"S\" WHERE \"S\".\"Analyte\" IN ('a', 'b', ?)"},
      // AND binds tighter than OR: no rewrite across it.
      {"SELECT * FROM S WHERE K = 1 AND A = 'a' OR A = 'b'",
       "SELECT * FROM S WHERE K = 1 AND A = 'a' OR A = 'b'"},
      {"SELECT * FROM S WHERE (A = 'a' OR A = 'b') AND K = 1",
       "SELECT * FROM S WHERE (A IN ('a', 'b')) AND K = 1"},
  };
  // Translate hands back a structure, and this loop looks at its sql text alone; the checks below
  // cover the other members. Date literals are read month first and become day numbers, so
  // #1/2/2003# is 37623, and noon adds half a day.
  for (const auto &c : cases)
    EXPECT_EQ(jetsql::Translate(c.jet).sql, c.sqlite) << c.jet;

  // SELECT ... INTO is split in two: sql keeps a plain SELECT without the INTO clause, and the
  // table to create is given in target, without its brackets.
  auto mk = jetsql::Translate("SELECT DISTINCT [Name] INTO [Temp Names] FROM [Selected Data] WHERE X = 1");
  EXPECT_EQ(mk.kind, jetsql::Translation::Kind::MakeTable);
  EXPECT_EQ(mk.target, "Temp Names");
  EXPECT_EQ(mk.sql, "SELECT DISTINCT \"Name\" FROM \"Selected Data\" WHERE X = 1");
  // The IN clause names another database file. The space in the path must survive, and the path
  // must not end up in target.
  auto other = jetsql::Translate("SELECT * INTO [T] IN '/tmp/x y.kvd' FROM [S] WHERE [S].[Analyte] = 'a'");
  EXPECT_EQ(other.inPath, "/tmp/x y.kvd");
  EXPECT_EQ(other.target, "T");
  // For an INSERT ... SELECT, sql holds just the SELECT part, and the field list is returned in
  // the order written.
  auto ins = jetsql::Translate("INSERT INTO [T] ([a], [b]) SELECT x, y FROM [S]");
  EXPECT_EQ(ins.kind, jetsql::Translation::Kind::InsertSelect);
  EXPECT_EQ(ins.targetFields, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(ins.sql, "SELECT x, y FROM \"S\"");
  EXPECT_EQ(
      jetsql::Translate("Select * from [Contaminants Currently Included] where ChemicalID = 3").singleTable,
      "Contaminants Currently Included");
  // A join has no single table, so the member is empty, even though the first table's alias
  // repeats its own name.
  EXPECT_EQ(jetsql::Translate("Select * from [A] [A] INNER JOIN [B] ON A.x = B.x").singleTable, "");
  EXPECT_EQ(ErrorOf([] { jetsql::Translate("SELECT * FROM [unclosed"); }), 3075);
}

namespace {

// Builds a new database with one table of three rows and, if path is given, passes it on to
// NewDatabase. The tests depend on the field order, since one of them checks field types by
// position.
std::shared_ptr<Database> SampleDatabase(std::string *path = nullptr) {
  auto db = test::NewDatabase("jetsql", path);
  auto t = db->CreateTableDef("Selected Data");
  auto id = t->CreateField("TableIndexer", dbLong);
  id->SetAttributes(dbAutoIncrField);
  t->Fields().Append(id);
  t->Fields().Append(t->CreateField("Name", dbText, 30));
  t->Fields().Append(t->CreateField("Time", dbDate));
  t->Fields().Append(t->CreateField("Value", dbDouble));
  t->Fields().Append(t->CreateField("Included", dbInteger));
  db->TableDefs().Append(t);
  auto rs = db->OpenRecordset("Selected Data");
  struct Row {
    const char *name;
    const char *date;
    double value;
  } rows[] = {{"Lead", "1/2/2003", 1.5}, {"O'Brien", "6/1/2003", 36.0}, {"zinc", "2/1/2004", 1e-05}};
  // TableIndexer is not set here because it is an auto-increment field; the rows get 1, 2 and 3.
  // Dates go in as text and are read back as day numbers.
  for (const auto &r : rows) {
    rs->AddNew();
    rs->Set("Name", r.name);
    rs->Set("Time", r.date);
    rs->Set("Value", r.value);
    // True is stored in an integer field as -1, which is why the queries look for Included = -1.
    rs->Set("Included", true);
    rs->Update();
  }
  return db;
}

// Runs a query and returns the first field of each row as text, in row order; the params fill the
// ? marks. Without an ORDER BY in the query, a check on more than one row would rest on an
// unspecified order.
std::vector<std::string> Column(Database &db, const std::string &sql, const std::vector<Value> &params = {}) {
  std::vector<std::string> out;
  auto rs = db.OpenRecordset(sql, params);
  for (; !rs->Eof(); rs->MoveNext())
    out.push_back(rs->Fields(0).Value().AsString());
  return out;
}

} // namespace

TEST(JetSqlTest, QueriesRunWithJetMeaning) {
  auto db = SampleDatabase();
  using V = std::vector<std::string>;
  // The row dated 2/1/2004 lies outside the range, so zinc is left out.
  EXPECT_EQ(Column(*db, "SELECT Name FROM [Selected Data] WHERE [Time] Between #1/1/2003# AND #12/31/2003# "
                        "ORDER BY Name"),
            (V{"Lead", "O'Brien"}));
  EXPECT_EQ(Column(*db, "SELECT Name FROM [Selected Data] WHERE Name Like \"*'*\""), (V{"O'Brien"}));
  EXPECT_EQ(Column(*db, "SELECT Name FROM [Selected Data] WHERE Name Like \"L??d\""), (V{"Lead"}));
  // The range ignores case: the L of Lead falls within a-m, while O and z do not.
  EXPECT_EQ(Column(*db, "SELECT Name FROM [Selected Data] WHERE Name Like \"[a-m]*\""), (V{"Lead"}));
  EXPECT_EQ(Column(*db, "SELECT Name FROM [Selected Data] WHERE Included = -1 ORDER BY Name"),
            (V{"Lead", "O'Brien", "zinc"}));
  // The aggregate comes back as a bare number and not as a date, so its text is the day number.
  auto mx = db->OpenRecordset("SELECT Max([Time]) AS MaxOfDate FROM [Selected Data]");
  EXPECT_EQ(mx->Fields("MaxOfDate").Value().AsString(), "38018"); // 2/1/2004 as a day number
  // Alias equal to the table's name in a join; duplicate names come back qualified.
  auto t = db->CreateTableDef("Contaminants Currently Included");
  t->Fields().Append(t->CreateField("Name", dbText));
  t->Fields().Append(t->CreateField("Included", dbInteger));
  db->TableDefs().Append(t);
  db->Execute("INSERT INTO [Contaminants Currently Included] (Name, Included) SELECT Name, Included FROM "
              "[Selected Data] WHERE Name = ?",
              {Value("zinc")});
  auto j =
      db->OpenRecordset("Select * from [Selected Data] [Selected Data] INNER JOIN [Contaminants Currently "
                        "Included] ON [Selected Data].Name = [Contaminants Currently Included].Name "
                        "Where [Selected Data].Value < 1");
  // Only zinc is in both tables, and its value 1e-05 passes the filter. Both tables have a Name
  // and an Included field, so the joined fields are looked up with the table name in front.
  ASSERT_EQ(j->RecordCount(), 1);
  EXPECT_EQ(j->Fields("Selected Data.Name").Value().AsString(), "zinc");
  EXPECT_EQ(j->Fields("Contaminants Currently Included.Included").Value().AsLong(), -1);
  EXPECT_FALSE(j->Updatable());
}

TEST(JetSqlTest, MakeTableKeepsTheSourceTypes) {
  std::string path;
  auto db = SampleDatabase(&path);
  // The values 1.5 and 36 pass and 1e-05 does not, so rows 1 and 2 are copied.
  db->Execute("SELECT * INTO [Copy] FROM [Selected Data] WHERE Value > ?", {Value(1.0)});
  EXPECT_EQ(db->RecordsAffected(), 2);
  auto &def = db->TableDefs("Copy");
  const int types[] = {dbLong, dbText, dbDate, dbDouble, dbInteger};
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(def.Fields(i).Type(), types[i]) << i;
  // Masking with & tests this one bit, so other attribute bits may be set as well.
  EXPECT_EQ(def.Fields("TableIndexer").Attributes() & dbAutoIncrField, dbAutoIncrField);
  // The copy numbers new rows after the copied ones.
  auto rs = db->OpenRecordset("Copy");
  rs->AddNew();
  // The next number is visible as soon as AddNew is called. It is 3 here, where the source table,
  // with its three rows, would be at 4.
  EXPECT_EQ(rs->Fields("TableIndexer").Value().AsLong(), 3);
  rs->CancelUpdate();
  // An existing target is refused.
  EXPECT_EQ(ErrorOf([&] { db->Execute("SELECT * INTO [Copy] FROM [Selected Data]"); }), 3010);
  // DISTINCT into a table; a number column copied into a Text table keeps the general form.
  db->Execute("SELECT DISTINCT Included INTO [Distinct] FROM [Selected Data]");
  EXPECT_EQ(db->TableDefs("Distinct").Fields(0).Type(), dbInteger);
  // Included is -1 in all three rows, so DISTINCT leaves one.
  EXPECT_EQ(db->OpenRecordset("Distinct")->RecordCount(), 1);
  auto tt = db->CreateTableDef("Texts");
  tt->Fields().Append(tt->CreateField("Value", dbText));
  db->TableDefs().Append(tt);
  db->Execute("INSERT INTO [Texts] SELECT [Value] FROM [Selected Data]");
  // The order is that of text, not of numbers: "1.5" comes before "1E-05" because the point sorts
  // before the letter.
  EXPECT_EQ(Column(*db, "SELECT [Value] FROM Texts ORDER BY [Value]"),
            (std::vector<std::string>{"1.5", "1E-05", "36"}));
  // Values lists take the fields' types too, with or without a field list.
  db->Execute("INSERT INTO [Texts] VALUES (?)", {Value(1e20)});
  db->Execute("INSERT INTO [Texts] ([Value]) VALUES (36.0), (?)", {Value(2.5e-7)});
  // This too compares text. "1E+20" is left out although the number is huge, because its first
  // character sorts before "2", and "2.5E-07" is kept although the number is tiny. The two 36 rows
  // are the copied one and the literal 36.0.
  EXPECT_EQ(Column(*db, "SELECT [Value] FROM Texts WHERE [Value] > '2' ORDER BY [Value]"),
            (std::vector<std::string>{"2.5E-07", "36", "36"}));
  // The number parameter has to match the stored text, which works only if both are written in the
  // same form.
  EXPECT_EQ(Column(*db, "SELECT [Value] FROM Texts WHERE [Value] = ?", {Value(1e20)}),
            std::vector<std::string>{"1E+20"});
  // A table whose name reads like a query still opens as the table.
  auto st = db->CreateTableDef("Select Results");
  st->Fields().Append(st->CreateField("X", dbLong));
  db->TableDefs().Append(st);
  EXPECT_EQ(db->OpenRecordset("Select Results")->Type(), dbOpenTable);
  // Jet's DELETE form removes whole rows.
  db->Execute("Delete [Copy].Name From [Copy] WHERE [Copy].Name = 'Lead'");
  EXPECT_EQ(db->RecordsAffected(), 1);
}

TEST(JetSqlTest, MakeTableIntoAnotherFile) {
  std::string path;
  auto db = SampleDatabase(&path);
  // The space in the file name checks that the quoted path reaches the other database whole.
  std::string other = std::filesystem::path(path).parent_path() / "other file.kvd";
  // Created and closed beforehand, so the query writes its table into a database that already
  // exists.
  DBEngine().CreateDatabase(other)->Close();
  db->Execute(
      "SELECT * INTO [Picked] IN '" + other +
      "' FROM [Selected Data] WHERE [Selected Data].[Name] = 'Lead' OR [Selected Data].[Name] = 'zinc'");
  // Opened after the query has run, so the checks read what was stored in the other file.
  auto o = DBEngine().OpenDatabase(other);
  auto rs = o->OpenRecordset("SELECT Name, [Time] FROM Picked ORDER BY Name");
  ASSERT_EQ(rs->RecordCount(), 2);
  EXPECT_EQ(rs->Fields("Name").Value().AsString(), "Lead");
  EXPECT_EQ(rs->Fields("Time").Type(), dbDate);
  // The Lead row's 1/2/2003 must arrive as a date value, not as text or a plain number.
  EXPECT_EQ(rs->Fields("Time").Value(), Value::Date(37623));
}

// The chain has 5002 comparisons on one field. As nested ORs it would exceed SQLite's default
// expression depth limit of 1000, so it can run only because the translation folds it into one IN
// list. The final 'ZINC' must still find "zinc", which shows that the list compares without case
// as = does.
TEST(JetSqlTest, LongOrChainsRun) {
  auto db = SampleDatabase();
  std::string sql = "SELECT Name FROM [Selected Data] WHERE [Selected Data].[Name] = 'Lead'";
  for (int i = 0; i < 5000; ++i)
    sql += " OR [Selected Data].[Name] = 'n" + std::to_string(i) + "'";
  sql += " OR [Selected Data].[Name] = 'ZINC'";
  EXPECT_EQ(Column(*db, sql + " ORDER BY Name"), (std::vector<std::string>{"Lead", "zinc"}));
}
