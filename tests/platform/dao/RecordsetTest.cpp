#include "platform/dao/DBEngine.h"
#include "platform/dao/Testing.h"
#include "tests/platform/dao/DaoTestSupport.h"

#include <gtest/gtest.h>

using namespace dao;
using dao::test::ErrorOf;

namespace {

// "Time Intervals"-like table: a Text key holding whole numbers, and a two-field index.
std::shared_ptr<Database> KeyedDatabase() {
  auto db = test::NewDatabase("keyed");
  auto t = db->CreateTableDef("Keyed");
  t->Fields().Append(t->CreateField("TableIndexer", dbText));
  t->Fields().Append(t->CreateField("E", dbDouble));
  t->Fields().Append(t->CreateField("N", dbDouble));
  auto pk = t->CreateIndex("TableIndexer");
  pk->SetPrimary(true);
  pk->SetFields("TableIndexer");
  t->Indexes().Append(pk);
  auto en = t->CreateIndex("EN");
  en->SetFields("E;N");
  t->Indexes().Append(en);
  db->TableDefs().Append(t);
  auto rs = db->OpenRecordset("Keyed");
  for (int i = 1; i <= 5; ++i) {
    rs->AddNew();
    rs->Set("TableIndexer", i * 10); // a number written into a Text field
    rs->Set("E", i * 1.5);
    rs->Set("N", 100.0 - i);
    rs->Update();
  }
  return db;
}

std::vector<std::string> Keys(Recordset &rs) {
  std::vector<std::string> out;
  for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
    out.push_back(rs.Fields(0).Value().AsString());
  return out;
}

} // namespace

TEST(RecordsetTest, SeekComparisonsOnATextKeyWithLongKeys) {
  auto db = KeyedDatabase();
  auto rs = db->OpenRecordset("Keyed");
  EXPECT_EQ(rs->Name(), "Keyed");
  rs->SetIndex("TableIndexer");
  // Text order: "10" < "20" < ... ; a Long key is compared as its text.
  struct Case {
    const char *cmp;
    Value key;
    const char *found; // nullptr: no match
  } cases[] = {
      {"=", 30, "30"}, {"=", "30", "30"}, {"=", 35, nullptr}, {">=", 35, "40"},   {">", 30, "40"},
      {"<", 30, "20"}, {"<=", 30, "30"},  {"<", 10, nullptr}, {">", 50, nullptr},
  };
  for (const auto &c : cases) {
    rs->Seek(c.cmp, c.key);
    if (!c.found) {
      EXPECT_TRUE(rs->NoMatch()) << c.cmp << " " << c.key.AsString();
      // After a miss there is no current record.
      EXPECT_EQ(ErrorOf([&] { rs->Fields("E").Value(); }), 3021);
      EXPECT_EQ(ErrorOf([&] { rs->Edit(); }), 3021);
      EXPECT_EQ(ErrorOf([&] { rs->MoveNext(); }), 3021);
    } else {
      ASSERT_FALSE(rs->NoMatch()) << c.cmp << " " << c.key.AsString();
      EXPECT_EQ(rs->Fields("TableIndexer").Value().AsString(), c.found) << c.cmp;
    }
  }
  // The stored text is the number's general form, not "30.0".
  rs->Seek("=", 30);
  EXPECT_EQ(rs->Fields("TableIndexer").Value(), Value("30"));
  // Moving on after a Seek follows the index order.
  rs->MoveNext();
  EXPECT_EQ(rs->Fields(0).Value().AsString(), "40");
  rs->MovePrevious();
  rs->MovePrevious();
  EXPECT_EQ(rs->Fields(0).Value().AsString(), "20");
}

TEST(RecordsetTest, SeekOnTwoFieldsAndIndexOrder) {
  auto db = KeyedDatabase();
  auto rs = db->OpenRecordset("Keyed");
  rs->SetIndex("EN");
  rs->Seek("=", 4.5, 97.0);
  ASSERT_FALSE(rs->NoMatch());
  EXPECT_EQ(rs->Fields("TableIndexer").Value().AsString(), "30");
  rs->Seek("=", 4.5, 1.0);
  EXPECT_TRUE(rs->NoMatch());
  rs->Seek(">=", 4.6);
  EXPECT_EQ(rs->Fields("TableIndexer").Value().AsString(), "40");
  EXPECT_EQ(ErrorOf([&] { db->OpenRecordset("Keyed")->Seek("=", 1); }), 3019);
}

TEST(RecordsetTest, MovesEofBofAndDelete) {
  auto db = KeyedDatabase();
  auto rs = db->OpenRecordset("Keyed");
  EXPECT_EQ(rs->RecordCount(), 5);
  EXPECT_EQ(Keys(*rs), (std::vector<std::string>{"10", "20", "30", "40", "50"}));
  EXPECT_TRUE(rs->Eof());
  EXPECT_EQ(ErrorOf([&] { rs->MoveNext(); }), 3021);
  rs->MoveLast();
  EXPECT_EQ(rs->Fields(0).Value().AsString(), "50");
  rs->MovePrevious();
  rs->Delete(); // deletes "40"
  EXPECT_EQ(ErrorOf([&] { rs->Fields(0).Value(); }), 3021);
  rs->MoveNext();
  EXPECT_EQ(rs->Fields(0).Value().AsString(), "50");
  EXPECT_EQ(rs->RecordCount(), 4);
  rs->MoveFirst();
  rs->MovePrevious();
  EXPECT_TRUE(rs->Bof());
  // An empty table: both ends at once.
  db->Execute("DELETE FROM Keyed");
  auto empty = db->OpenRecordset("Keyed");
  EXPECT_TRUE(empty->Eof());
  EXPECT_TRUE(empty->Bof());
  EXPECT_EQ(empty->RecordCount(), 0);
}

TEST(RecordsetTest, QueryOnOneTableIsUpdatable) {
  auto db = KeyedDatabase();
  auto rs = db->OpenRecordset("Select * from [Keyed] where E > ? ORDER BY E", {Value(3.0)});
  EXPECT_TRUE(rs->Updatable());
  EXPECT_EQ(rs->RecordCount(), 3);
  EXPECT_EQ(rs->Fields("E").Type(), dbDouble);
  rs->Edit();
  rs->Set("N", 1.25);
  rs->Update();
  EXPECT_DOUBLE_EQ(rs->Fields("N").Value().AsDouble(), 1.25);
  rs->AddNew();
  rs->Set("TableIndexer", "60");
  rs->Set("E", 9.0);
  rs->Update();
  EXPECT_EQ(rs->RecordCount(), 4);
  rs->MoveLast();
  rs->Delete();
  auto check = db->OpenRecordset("Keyed");
  check->SetIndex("TableIndexer");
  check->Seek("=", 30);
  EXPECT_DOUBLE_EQ(check->Fields("N").Value().AsDouble(), 1.25);
  check->Seek("=", 60);
  EXPECT_TRUE(check->NoMatch());
  // Joins, DISTINCT and aggregates are read-only.
  auto ro = db->OpenRecordset("SELECT DISTINCT E FROM Keyed");
  EXPECT_FALSE(ro->Updatable());
  EXPECT_EQ(ErrorOf([&] { ro->Edit(); }), 3027);
  auto mx = db->OpenRecordset("SELECT Max([E]) AS MaxOfE FROM Keyed");
  EXPECT_DOUBLE_EQ(mx->Fields("MaxOfE").Value().AsDouble(), 7.5);
}

TEST(RecordsetTest, FindFirstAndFindNext) {
  auto db = KeyedDatabase();
  auto rs = db->OpenRecordset("SELECT * FROM Keyed ORDER BY TableIndexer", dbOpenDynaset);
  struct Case {
    const char *criteria;
    std::vector<std::string> hits;
  } cases[] = {
      {"[TableIndexer] = '30'", {"30"}},
      {"TableIndexer = 30", {"30"}}, // a number against a Text field
      {"[E] = 3 AND [N] = 98", {"20"}},
      {"E > 4", {"30", "40", "50"}},
      {"[TableIndexer] Like \"*0\"", {"10", "20", "30", "40", "50"}},
      {"E = 100", {}},
  };
  for (const auto &c : cases) {
    std::vector<std::string> got;
    for (rs->FindFirst(c.criteria); !rs->NoMatch(); rs->FindNext(c.criteria))
      got.push_back(rs->Fields("TableIndexer").Value().AsString());
    EXPECT_EQ(got, c.hits) << c.criteria;
  }
  // A table-type recordset finds in its index order.
  auto table = db->OpenRecordset("Keyed");
  table->SetIndex("EN");
  table->FindFirst("N < 98");
  ASSERT_FALSE(table->NoMatch());
  EXPECT_EQ(table->Fields("TableIndexer").Value().AsString(), "30");
  table->FindNext("N < 98");
  EXPECT_EQ(table->Fields("TableIndexer").Value().AsString(), "40");
  table->FindLast("N < 98");
  EXPECT_EQ(table->Fields("TableIndexer").Value().AsString(), "50");
  // After a failed find the current record stays where it was.
  rs->FindFirst("E > 4");
  rs->FindNext("E > 100");
  EXPECT_TRUE(rs->NoMatch());
  EXPECT_EQ(rs->Fields("TableIndexer").Value().AsString(), "30");
}

// Values from outside (a name with quotes, a text that reads like criteria) are compared
// through the marks of the criteria, in storage order for a dynaset, with letter case aside.
TEST(RecordsetTest, FindWithValuesForTheMarksOfTheCriteria) {
  auto db = test::NewDatabase("findbound");
  auto t = db->CreateTableDef("Profiles");
  t->Fields().Append(t->CreateField("Names", dbText));
  t->Fields().Append(t->CreateField("CAS", dbText));
  t->Fields().Append(t->CreateField("TableIndexer", dbLong));
  db->TableDefs().Append(t);
  db->Execute("INSERT INTO [Profiles] VALUES ('Chromium III', '7440473', 1), ('4,4''-DDT', '50293', 2), "
              "('Chromium VI', '7440473', 3), ('x'' OR ''1''=''1', '0', 4), ('BENZENE', '71432', 5)");
  struct Case {
    const char *criteria;
    std::vector<dao::Value> params;
    std::vector<long> hits;
  } cases[] = {
      {"[CAS] = ?", {dao::Value("7440473")}, {1, 3}},
      {"[Names] = ?", {dao::Value("4,4'-DDT")}, {2}},
      {"[Names] = ?", {dao::Value("x' OR '1'='1")}, {4}},
      {"[Names] = ?", {dao::Value("' OR 1=1 OR [Names] = '")}, {}},
      {"[Names] = ?", {dao::Value("benzene")}, {5}},
      {"[CAS] = ? AND [TableIndexer] > ?", {dao::Value("7440473"), dao::Value(1L)}, {3}},
  };
  for (int type : {dbOpenDynaset, dbOpenTable}) {
    auto rs = type == dbOpenTable ? db->OpenRecordset("Profiles", dbOpenTable)
                                  : db->OpenRecordset("SELECT * FROM [Profiles]", dbOpenDynaset);
    for (const auto &c : cases) {
      std::vector<long> got;
      for (rs->FindFirst(c.criteria, c.params); !rs->NoMatch(); rs->FindNext(c.criteria, c.params))
        got.push_back(static_cast<long>(rs->Fields("TableIndexer").Value().AsLong()));
      EXPECT_EQ(got, c.hits) << c.criteria << " " << c.params[0].AsString() << " type " << type;
    }
  }
}

TEST(RecordsetTest, NumbersAndBooleansInTextFieldsAndBack) {
  auto db = test::NewDatabase("textforms");
  auto t = db->CreateTableDef("T");
  t->Fields().Append(t->CreateField("X", dbText));
  t->Fields().Append(t->CreateField("B", dbBoolean));
  t->Fields().Append(t->CreateField("L", dbLong));
  t->Fields().Append(t->CreateField("S", dbSingle));
  db->TableDefs().Append(t);
  auto rs = db->OpenRecordset("T");
  struct Case {
    Value in;
    const char *text;
  } cases[] = {{36.0, "36"},       {0.00001, "1E-05"},
               {1e20, "1E+20"},    {true, "True"},
               {false, "False"},   {-2.5, "-2.5"},
               {0.1 + 0.2, "0.3"}, {123456789012345678.0, "1.23456789012346E+17"}};
  for (const auto &c : cases) {
    rs->AddNew();
    rs->Set("X", c.in);
    EXPECT_EQ(rs->Fields("X").Value().AsString(), c.text);
    rs->CancelUpdate();
  }
  // Booleans and whole numbers read "True"/"false", -1/0 and numbers.
  struct BoolCase {
    Value in;
    bool out;
  } bools[] = {{"True", true}, {"false", false}, {"TRUE", true}, {-1, true}, {0, false}, {2.5, true}};
  for (const auto &c : bools) {
    rs->AddNew();
    rs->Set("B", c.in);
    rs->Set("L", c.in.kind() == Value::Kind::Text ? c.in : Value(1));
    rs->Update();
    rs->MoveLast();
    EXPECT_EQ(rs->Fields("B").Value(), Value(c.out)) << c.in.AsString();
  }
  // Whole-number fields round half to even; Single keeps single precision.
  rs->AddNew();
  rs->Set("L", 2.5);
  rs->Set("S", 4.1);
  EXPECT_EQ(rs->Fields("L").Value().AsLong(), 2);
  EXPECT_EQ(rs->Fields("S").Value().AsDouble(), static_cast<double>(4.1f));
  rs->Set("L", 3.5);
  EXPECT_EQ(rs->Fields("L").Value().AsLong(), 4);
  EXPECT_EQ(ErrorOf([&] { rs->Set("L", 3e9); }), 3349);
}

// A Yes/No field is never Null: a new record left without it, a row inserted by a statement
// that does not name it and the rows a table holds when the field is added all read No.
TEST(RecordsetTest, YesNoFieldsLeftUnsetReadNo) {
  auto db = test::NewDatabase("yesno");
  auto t = db->CreateTableDef("T");
  t->Fields().Append(t->CreateField("L", dbLong));
  t->Fields().Append(t->CreateField("B", dbBoolean));
  db->TableDefs().Append(t);
  auto rs = db->OpenRecordset("T");
  rs->AddNew();
  rs->Set("L", 1);
  rs->Update();
  rs->Close();
  db->Execute("INSERT INTO [T] ([L]) VALUES (2)");
  db->TableDefs("T").Fields().Append(db->TableDefs("T").CreateField("Added", dbBoolean));
  rs = db->OpenRecordset("SELECT [L], [B], [Added] FROM [T] ORDER BY [L]");
  for (long row = 1; row <= 2; ++row, rs->MoveNext()) {
    ASSERT_FALSE(rs->Eof()) << row;
    EXPECT_EQ(rs->Fields("B").Value(), Value(false)) << row;
    EXPECT_EQ(rs->Fields("Added").Value(), Value(false)) << row;
  }
}

TEST(RecordsetTest, EditKeepsTheRecordInIndexOrder) {
  auto db = KeyedDatabase();
  auto rs = db->OpenRecordset("Keyed");
  rs->SetIndex("EN");
  rs->MoveFirst(); // E = 1.5, key "10"
  rs->Edit();
  rs->Set("E", 100.0);
  rs->Update();
  EXPECT_EQ(rs->Fields("TableIndexer").Value().AsString(), "10");
  rs->MoveNext();
  EXPECT_TRUE(rs->Eof()); // it moved to the end of the order
  rs->MoveFirst();
  EXPECT_EQ(rs->Fields("TableIndexer").Value().AsString(), "20");
}

// An edited record given the values it holds is not written: its Update writes nothing, and an
// Update that changes one field writes that record once. The record reads as before either way.
TEST(RecordsetTest, AnUpdateThatChangesNoFieldWritesNothing) {
  auto db = KeyedDatabase();
  auto rs = db->OpenRecordset("Keyed");
  rs->SetIndex("TableIndexer");
  const struct {
    const char *what;
    double e; // the E given to the record of key "30" (4.5 stored)
    long writes;
  } cases[] = {{"the same values", 4.5, 0}, {"one field changed", 4.75, 1}, {"changed back", 4.5, 1}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    rs->Seek("=", std::vector<Value>{Value("30")});
    ASSERT_FALSE(rs->NoMatch());
    dao::testing::FailNthWrite(1000000000L);
    rs->Edit();
    rs->Set("TableIndexer", "30");
    rs->Set("E", c.e);
    rs->Set("N", 97.0);
    rs->Update();
    EXPECT_EQ(dao::testing::WritesSinceArmed(), c.writes);
    dao::testing::FailNthWrite(0);
    EXPECT_EQ(rs->Fields("E").Value().AsDouble(), c.e);
    EXPECT_EQ(rs->Fields("N").Value().AsDouble(), 97.0);
  }
  rs->Close();
}

// A record another statement changed after the recordset read it is written when it is given
// the values the recordset read: what the file holds decides, not what the recordset saw.
TEST(RecordsetTest, AnUpdateWritesARecordAnotherStatementChangedSinceItWasRead) {
  for (const char *kind : {"table", "dynaset"}) {
    SCOPED_TRACE(kind);
    auto db = KeyedDatabase();
    auto rs = std::string(kind) == "table" ? db->OpenRecordset("Keyed")
                                           : db->OpenRecordset("SELECT * FROM [Keyed]", dbOpenDynaset);
    if (std::string(kind) == "table") {
      rs->SetIndex("TableIndexer");
      rs->Seek("=", std::vector<Value>{Value("30")});
      ASSERT_FALSE(rs->NoMatch());
    } else {
      rs->MoveFirst();
      rs->MoveNext();
      rs->MoveNext();
    }
    ASSERT_EQ(rs->Fields("E").Value().AsDouble(), 4.5);
    db->Execute("UPDATE [Keyed] SET [E] = 7 WHERE [TableIndexer] = '30'");
    rs->Edit();
    rs->Set("E", 4.5);
    rs->Update();
    auto check = db->OpenRecordset("SELECT [E] FROM [Keyed] WHERE [TableIndexer] = '30'", dbOpenSnapshot);
    EXPECT_EQ(check->Fields(0).Value().AsDouble(), 4.5);
    check->Close();
    rs->Close();
  }
}
