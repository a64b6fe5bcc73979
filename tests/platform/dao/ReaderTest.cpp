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

TEST(QueryReader, ErrorsAndTheEndOfTheRows) {
  auto db = ItemsDatabase();
  EXPECT_EQ(ErrorOf([&] { QueryReader(*db, "DELETE FROM Items"); }), 3219);
  EXPECT_EQ(ErrorOf([&] { QueryReader(*db, "SELECT * FROM Nowhere"); }), 3078);
  EXPECT_EQ(ErrorOf([&] { QueryReader(*db, "SELECT * FROM Items WHERE ID = ?"); }), 3061);
  QueryReader reader(*db, "SELECT Name FROM Items WHERE ID = ?", {Value(1)});
  EXPECT_EQ(ErrorOf([&] { reader.Get(0); }), 3021); // before the first row
  std::string_view text;
  EXPECT_EQ(ErrorOf([&] { reader.GetText(0, text); }), 3021);
  ASSERT_TRUE(reader.Next());
  EXPECT_EQ(ErrorOf([&] { reader.GetText(1, text); }), 3265);
  EXPECT_EQ(reader.Get(0).AsString(), "Lead");
  EXPECT_EQ(ErrorOf([&] { reader.Get(1); }), 3265);
  EXPECT_FALSE(reader.Next());
  EXPECT_EQ(ErrorOf([&] { reader.Get(0); }), 3021); // after the last
  reader.Close();
  EXPECT_EQ(ErrorOf([&] { reader.Next(); }), 3420);
  // Nothing holds the table afterwards: it can be changed and dropped.
  db->Execute("DELETE FROM Items");
  db->TableDefs().Delete("Items");
}

} // namespace
