/*
 * Holds TableAppender to the behaviour of a recordset's AddNew and Update. The same rows go into
 * two tables of one layout, one by each route, and the stored cells are then read with plain
 * SQLite, past the database layer, and compared. Further tests check that refused rows raise the
 * same error numbers by both routes, leave nothing behind and do not stop the appender. The column
 * order in kGiven ties the parts together: the rows, the recordset helper and the field numbers of
 * the refused cases rely on it.
 */
#include "platform/dao/Appender.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/Testing.h"
#include "tests/platform/dao/DaoTestSupport.h"

#include "tests/support/NumberText.h"
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace dao;
using dao::test::ErrorOf;

namespace {

// A table of every kind of field the program stores: an auto-numbered primary key, text
// with and without zero-length texts, a required text, numbers, a date and a flag.
void MakeMixedTable(Database &db, const std::string &name) {
  auto t = db.CreateTableDef(name);
  auto id = t->CreateField("ID", dbLong);
  id->SetAttributes(dbAutoIncrField);
  t->Fields().Append(id);
  auto loose = t->CreateField("Loose Text", dbText);
  loose->SetAllowZeroLength(true);
  t->Fields().Append(loose);
  auto strict = t->CreateField("Strict Text", dbText);
  strict->SetAllowZeroLength(false);
  t->Fields().Append(strict);
  auto required = t->CreateField("Required", dbText);
  required->SetRequired(true);
  required->SetAllowZeroLength(true);
  t->Fields().Append(required);
  t->Fields().Append(t->CreateField("Amount", dbDouble));
  t->Fields().Append(t->CreateField("Count", dbLong));
  t->Fields().Append(t->CreateField("Small", dbInteger));
  t->Fields().Append(t->CreateField("Money", dbCurrency));
  t->Fields().Append(t->CreateField("Day", dbDate));
  t->Fields().Append(t->CreateField("Flag", dbBoolean));
  auto pk = t->CreateIndex("PrimaryKey");
  pk->SetPrimary(true);
  pk->Fields().Append(pk->CreateField("ID"));
  t->Indexes().Append(pk);
  // The fields and the key are gathered on the definition first, and the finished table is handed
  // over in one step.
  db.TableDefs().Append(t);
}

// Rows() lists its values in this order and the refused cases index into it, so a field moved here
// must be moved there too.
const std::vector<std::string> kGiven{"ID",    "Loose Text", "Strict Text", "Required", "Amount",
                                      "Count", "Small",      "Money",       "Day",      "Flag"};

// Rows as a caller hands them over: texts that convert, numbers into text fields, Nulls,
// empty texts, explicit and missing auto-numbers, 17-digit doubles and dates in both
// accepted forms.
std::vector<std::vector<Value>> Rows() {
  // The explicit 10 comes before a row without a key and the explicit 4 after it, so the
  // comparison also covers how given numbers, higher and lower, affect the counter.
  return {
      {Value(), Value("a"), Value("x"), Value(""), Value("1.5"), Value("42"), Value(7), Value(2.34567),
       Value("2020-01-15"), Value("True")},
      {Value(10), Value(""), Value(), Value("r"), Value(0.1234567890123456), Value(3.6), Value("-2"),
       Value("12.5"), Value("3/4/2021 10:30 AM"), Value(false)},
      {Value(), Value(36.0), Value(1e20), Value(0.5), Value(), Value(), Value(), Value(), Value(), Value()},
      {Value(4), Value(Value::Date(43845.25)), Value(true), Value("r"), Value(-0.0), Value(-7L), Value(0),
       Value(0), Value(Value::Date(43845.5)), Value(1)},
      {Value(), Value("O'Neil \"x\""), Value("y"), Value("z"), Value("1E-05"), Value("1e3"), Value(1),
       Value("-0.00005"), Value(44000.0), Value("false")},
  };
}

void AddThroughRecordset(Database &db, const std::string &table, const std::vector<Value> &row) {
  auto rs = db.OpenRecordset(table, dbOpenTable);
  rs->AddNew();
  // The row needs at least as many values as kGiven has names, because row[i] is read unchecked.
  // Nulls are set explicitly too, just as the appender receives them.
  for (std::size_t i = 0; i < kGiven.size(); ++i)
    rs->Set(kGiven[i], row[i]);
  rs->Update();
  rs->Close();
}

// Every stored cell as SQLite holds it: storage class and exact text.
std::vector<std::string> StoredCells(const std::string &path, const std::string &table) {
  sqlite3 *raw = nullptr;
  sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt *s = nullptr;
  // Ordering by row id gives both tables the same sequence, so their cells can be compared
  // position by position.
  sqlite3_prepare_v2(raw, ("SELECT * FROM \"" + table + "\" ORDER BY _rowid_").c_str(), -1, &s, nullptr);
  std::vector<std::string> cells;
  while (sqlite3_step(s) == SQLITE_ROW)
    for (int c = 0; c < sqlite3_column_count(s); ++c) {
      // The storage class is read before the text, because sqlite3_column_text may convert the
      // value and the type is undefined after that.
      const int type = sqlite3_column_type(s, c);
      std::string text;
      if (type == SQLITE_FLOAT) {
        // SQLite's own text for a double may be rounded, which could hide a difference in the last
        // digits.
        text = kova::test::GeneralDigits(sqlite3_column_double(s, c));
      } else if (type != SQLITE_NULL) {
        text = reinterpret_cast<const char *>(sqlite3_column_text(s, c));
      }
      // The class number keeps look-alikes apart: an integer 42 gives "1:42" and a text 42 gives
      // "3:42", while Null gives "5:" and an empty text "3:".
      cells.push_back(std::to_string(type) + ":" + text);
    }
  sqlite3_finalize(s);
  sqlite3_close(raw);
  return cells;
}

TEST(TableAppender, StoresEveryRowAsAddNewAndUpdateDo) {
  std::string path;
  auto db = test::NewDatabase("appender", &path);
  MakeMixedTable(*db, "By Recordset");
  MakeMixedTable(*db, "By Appender");
  for (const auto &row : Rows())
    AddThroughRecordset(*db, "By Recordset", row);
  {
    // The inner block ends the appender's life before the recordsets below write to the same
    // table.
    TableAppender appender(*db, "By Appender", kGiven);
    for (const auto &row : Rows())
      appender.Append(row);
  }
  // The auto-number counters agree too: the next record started without a key.
  for (const char *table : {"By Recordset", "By Appender"}) {
    auto rs = db->OpenRecordset(table, dbOpenTable);
    rs->AddNew();
    rs->Set("Required", "last");
    rs->Update();
    rs->Close();
  }
  // The file is closed first so that the separate read-only connection finds all the changes in
  // it.
  db->Close();
  const auto expected = StoredCells(path, "By Recordset");
  // Five rows from Rows() and the "last" one make 6 * 10 = 60 cells. Without this check, two
  // failed reads would both give empty lists and compare as equal.
  ASSERT_EQ(expected.size(), 6u * kGiven.size());
  EXPECT_EQ(StoredCells(path, "By Appender"), expected);
}

TEST(TableAppender, RefusedRowsRaiseAsUpdateDoesAndStoreNothing) {
  struct Case {
    const char *what;
    // An index into kGiven: 4 is Amount and 6 is Small, whose Integer type ends at 32767, so 40000
    // does not fit.
    std::size_t field;
    Value value;
    long error;
  };
  const Case cases[] = {
      {"text that is no number", 4, Value("12abc"), 3421},
      {"text that is no date", 8, Value("soon"), 3421},
      {"empty text where not allowed", 2, Value(""), 3315},
      {"Null in a required field", 3, Value(), 3314},
      {"number too large for an Integer", 6, Value(40000), 3349},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    auto db = test::NewDatabase("appender-refused");
    MakeMixedTable(*db, "By Recordset");
    MakeMixedTable(*db, "By Appender");
    // The first row is valid as it stands, so the one replaced value is the sole cause of the
    // error.
    std::vector<Value> row = Rows()[0];
    row[c.field] = c.value;
    // The helper spans Set and Update, so the number counts whichever of the two raises it.
    EXPECT_EQ(ErrorOf([&] { AddThroughRecordset(*db, "By Recordset", row); }), c.error);
    TableAppender appender(*db, "By Appender", kGiven);
    EXPECT_EQ(ErrorOf([&] { appender.Append(row); }), c.error);
    appender.Append(Rows()[1]); // the appender goes on after a refused row
    appender.Close();
    auto rs = db->OpenRecordset("SELECT count(*) FROM [By Appender]", dbOpenSnapshot);
    // Exactly one row shows both that the refused row left nothing and that the good row after it
    // was stored.
    EXPECT_EQ(rs->Fields(0).Value().AsLong(), 1);
  }
}

TEST(TableAppender, NullKeyUnknownFieldAndFailedWrites) {
  auto db = test::NewDatabase("appender-keys");
  auto t = db->CreateTableDef("Keyed");
  t->Fields().Append(t->CreateField("K", dbLong));
  t->Fields().Append(t->CreateField("V", dbText));
  auto pk = t->CreateIndex("PrimaryKey");
  pk->SetPrimary(true);
  pk->Fields().Append(pk->CreateField("K"));
  t->Indexes().Append(pk);
  db->TableDefs().Append(t);

  // The constructor itself raises for an unknown field or table, before a row is given.
  EXPECT_EQ(ErrorOf([&] { TableAppender(*db, "Keyed", {"K", "Nope"}); }), 3265);
  EXPECT_EQ(ErrorOf([&] { TableAppender(*db, "No Such Table", {"K"}); }), 3078);

  TableAppender appender(*db, "Keyed", {"K", "V"});
  // K is a plain Long without the auto-number attribute, so a Null key is refused and not filled
  // in.
  EXPECT_EQ(ErrorOf([&] { appender.Append({Value(), Value("v")}); }), 3058);
  appender.Append({Value(1), Value("one")});
  EXPECT_EQ(ErrorOf([&] { appender.Append({Value(1), Value("again")}); }), 3022);
  // One write per row, as AddNew and Update count it.
  dao::testing::FailNthWrite(2);
  // This is the first write since arming and succeeds; row 3 is the second and fails with 3043.
  appender.Append({Value(2), Value("two")});
  EXPECT_EQ(ErrorOf([&] { appender.Append({Value(3), Value("three")}); }), 3043);
  dao::testing::FailNthWrite(0);
  appender.Append({Value(4), Value("four")});
  appender.Close();
  // A closed appender refuses rows with 3420, the number a closed recordset gives.
  EXPECT_EQ(ErrorOf([&] { appender.Append({Value(5), Value("five")}); }), 3420);

  auto rs = db->OpenRecordset("SELECT K, V FROM Keyed ORDER BY K", dbOpenSnapshot);
  std::vector<std::string> stored;
  for (; !rs->Eof(); rs->MoveNext())
    stored.push_back(rs->Fields(0).Value().AsString() + "=" + rs->Fields(1).Value().AsString());
  // The Null key, the second 1, the failed 3 and the late 5 are absent, while 4 shows that
  // appending went on after the failed write.
  EXPECT_EQ(stored, (std::vector<std::string>{"1=one", "2=two", "4=four"}));
}

} // namespace
