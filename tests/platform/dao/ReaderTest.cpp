#include "platform/dao/Reader.h"
#include "platform/dao/DBEngine.h"
#include "tests/platform/dao/DaoTestSupport.h"

#include <gtest/gtest.h>

using namespace dao;
using dao::test::ErrorOf;

namespace {

std::shared_ptr<Database> ItemsDatabase() {
  auto db = test::NewDatabase("reader");
  test::MakeItemsTable(*db);
  auto rs = db->OpenRecordset("Items");
  const std::vector<std::vector<Value>> rows{
      {Value("Lead"), Value(1.5), Value(true), Value("2020-01-15")},
      {Value(""), Value(), Value(false), Value()},
      {Value("O'Neil"), Value(0.1234567890123456), Value(), Value(Value::Date(43845.25))},
      {Value("36"), Value(-0.0), Value(true), Value("3/4/2021 10:30 AM")},
  };
  for (const auto &row : rows) {
    rs->AddNew();
    rs->Set("Name", row[0]);
    rs->Set("Amount", row[1]);
    rs->Set("Flag", row[2]);
    rs->Set("Day", row[3]);
    rs->Update();
  }
  rs->Close();
  return db;
}

TEST(QueryReader, GivesWhatASnapshotOfTheSameQueryShows) {
  auto db = ItemsDatabase();
  const std::vector<std::pair<std::string, std::vector<Value>>> queries{
      {"SELECT * FROM Items ORDER BY ID", {}},
      {"Select [Name], Day, Amount, ID from [Items] where Amount > ? Order by [Name] DESC", {Value(0)}},
      {"SELECT Name FROM Items WHERE Flag = -1", {}},
      {"SELECT ID, Name FROM Items WHERE Name = ?", {Value("no such name")}},
  };
  for (const auto &[sql, params] : queries) {
    SCOPED_TRACE(sql);
    auto snapshot = db->OpenRecordset(sql, params, dbOpenSnapshot);
    QueryReader reader(*db, sql, params);
    ASSERT_EQ(reader.FieldCount(), snapshot->Fields().Count());
    long rows = 0;
    while (reader.Next()) {
      ASSERT_FALSE(snapshot->Eof());
      for (int i = 0; i < reader.FieldCount(); ++i) {
        const Value a = reader.Get(i), b = snapshot->Fields(i).Value();
        EXPECT_EQ(a.kind(), b.kind()) << "row " << rows << " column " << i;
        EXPECT_TRUE(a == b) << "row " << rows << " column " << i << ": " << a.AsString() << " / "
                            << b.AsString();
        // The text view gives the value's own text for every kind, and tells Null apart.
        std::string_view text;
        EXPECT_EQ(reader.GetText(i, text), !b.IsNull()) << "row " << rows << " column " << i;
        if (!b.IsNull()) {
          EXPECT_EQ(std::string(text), b.AsString()) << "row " << rows << " column " << i;
        }
      }
      snapshot->MoveNext();
      ++rows;
    }
    EXPECT_TRUE(snapshot->Eof());
    EXPECT_EQ(rows, snapshot->RecordCount());
  }
}

// The value read into a Value held from column to column and row to row is the value Get gives,
// for every field type and every form SQLite may hold in it: the field's own, a whole number
// where a fraction or a flag belongs, a fraction in a whole-number field, texts in number,
// flag and date fields, numbers in a text field, Null; and computed columns.
TEST(QueryReader, AValueReadInPlaceIsTheValueGetGives) {
  auto db = test::NewDatabase("inplace");
  auto t = db->CreateTableDef("Kinds");
  const std::vector<std::pair<std::string, int>> fields{
      {"K", dbLong},     {"B", dbByte},    {"I", dbInteger}, {"S", dbSingle}, {"D", dbDouble},
      {"C", dbCurrency}, {"Y", dbBoolean}, {"T", dbDate},    {"X", dbText},   {"M", dbMemo}};
  for (const auto &[name, type] : fields) {
    auto f = t->CreateField(name, type);
    if (type == dbText || type == dbMemo)
      f->SetAllowZeroLength(true);
    t->Fields().Append(f);
  }
  db->TableDefs().Append(t);
  // Written by SQL, as another program may have written them: the layer's own writes would
  // convert each value to its field's type.
  const std::vector<std::string> rows{
      "B = 2, I = 3, S = 1.5, D = 2.25, C = 3.5, Y = -1, T = 43845.25, "
      "X = 'a text longer than a short string holds', M = 'm'",
      "B = 2.5, I = -7.5, S = 4, D = 5, C = 6, Y = 0, T = '2020-01-15', X = 12.5, M = 7",
      "B = 'x', I = 'y', S = 'z', D = 'not a number', C = '1.5e300', Y = 'True', T = 'no date', X = '', M = "
      "''",
      "B = NULL, I = NULL, S = NULL, D = NULL, C = NULL, Y = NULL, T = NULL, X = NULL, M = NULL",
      "B = 255, I = -32768, S = '  8 ', D = -0.0, C = 1e-310, Y = 'false', T = '3/4/2021 10:30 AM', X = 'x', "
      "M = 'a memo that is long enough'",
  };
  for (std::size_t k = 0; k < rows.size(); ++k) {
    db->Execute("INSERT INTO Kinds (K) VALUES (" + std::to_string(k + 1) + ")");
    db->Execute("UPDATE Kinds SET " + rows[k] + " WHERE K = " + std::to_string(k + 1));
  }
  QueryReader reader(
      *db, "SELECT K, B, I, S, D, C, Y, T, X, M, K * 1.5, X & 'z', D + 1, 'c' FROM Kinds ORDER BY K");
  Value held("a text the first column replaces");
  long row = 0;
  while (reader.Next()) {
    for (int column = 0; column < reader.FieldCount(); ++column) {
      reader.Get(column, held);
      const Value expected = reader.Get(column);
      EXPECT_EQ(held.kind(), expected.kind()) << "row " << row << " column " << column;
      EXPECT_TRUE(held == expected) << "row " << row << " column " << column << ": " << held.AsString()
                                    << " / " << expected.AsString();
    }
    ++row;
  }
  EXPECT_EQ(row, 5);
}

TEST(QueryReader, ErrorsAndTheEndOfTheRows) {
  auto db = ItemsDatabase();
  EXPECT_EQ(ErrorOf([&] { QueryReader(*db, "DELETE FROM Items"); }), 3219);
  EXPECT_EQ(ErrorOf([&] { QueryReader(*db, "SELECT * FROM Nowhere"); }), 3078);
  EXPECT_EQ(ErrorOf([&] { QueryReader(*db, "SELECT * FROM Items WHERE ID = ?"); }), 3061);
  QueryReader reader(*db, "SELECT Name FROM Items WHERE ID = ?", {Value(1)});
  EXPECT_EQ(ErrorOf([&] { reader.Get(0); }), 3021); // before the first row
  Value into;
  EXPECT_EQ(ErrorOf([&] { reader.Get(0, into); }), 3021);
  std::string_view text;
  EXPECT_EQ(ErrorOf([&] { reader.GetText(0, text); }), 3021);
  ASSERT_TRUE(reader.Next());
  EXPECT_EQ(ErrorOf([&] { reader.GetText(1, text); }), 3265);
  EXPECT_EQ(reader.Get(0).AsString(), "Lead");
  EXPECT_EQ(ErrorOf([&] { reader.Get(1); }), 3265);
  EXPECT_EQ(ErrorOf([&] { reader.Get(1, into); }), 3265);
  EXPECT_EQ(ErrorOf([&] { reader.Get(-1, into); }), 3265);
  EXPECT_FALSE(reader.Next());
  EXPECT_EQ(ErrorOf([&] { reader.Get(0); }), 3021); // after the last
  reader.Close();
  EXPECT_EQ(ErrorOf([&] { reader.Next(); }), 3420);
  // Nothing holds the table afterwards: it can be changed and dropped.
  db->Execute("DELETE FROM Items");
  db->TableDefs().Delete("Items");
}

} // namespace
