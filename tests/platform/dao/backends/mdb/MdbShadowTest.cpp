#include "platform/dao/backends/mdb/MdbShadow.h"
#include "platform/dao/DBEngine.h"
#include "tests/platform/dao/DaoTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace dao;
using dao::test::ErrorOf;
namespace fs = std::filesystem;

namespace {

std::string Fixture(const char *name) {
  return std::string(KOVA_TEST_FIXTURES) + "/mdb/" + name;
}

std::vector<std::string> UserTables(Database &db) {
  std::vector<std::string> out;
  for (const auto &t : db.TableDefs())
    if (t->Name().rfind("MSys", 0) != 0)
      out.push_back(t->Name());
  return out;
}

} // namespace

TEST(MdbShadowTest, Jet3FileListsTablesFieldsAndRows) {
  auto db = DBEngine().OpenDatabase(Fixture("nwind.mdb"));
  EXPECT_EQ(db->Name(), Fixture("nwind.mdb"));
  auto tables = UserTables(*db);
  for (const char *t : {"Categories", "Customers", "Employees", "Order Details", "Orders", "Products",
                        "Shippers", "Suppliers", "Umsätze"})
    EXPECT_NE(std::find(tables.begin(), tables.end(), t), tables.end()) << t;
  auto &products = db->TableDefs("Products");
  struct FieldCase {
    const char *name;
    int type;
  } fields[] = {{"ProductID", dbLong},       {"ProductName", dbText},     {"SupplierID", dbLong},
                {"CategoryID", dbLong},      {"QuantityPerUnit", dbText}, {"UnitPrice", dbCurrency},
                {"UnitsInStock", dbInteger}, {"UnitsOnOrder", dbInteger}, {"ReorderLevel", dbInteger},
                {"Discontinued", dbBoolean}};
  ASSERT_EQ(products.Fields().Count(), 10);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(products.Fields(i).Name(), fields[i].name);
    EXPECT_EQ(products.Fields(i).Type(), fields[i].type) << fields[i].name;
  }
  EXPECT_EQ(products.Fields("ProductID").Attributes() & dbAutoIncrField, dbAutoIncrField);
  EXPECT_EQ(products.Fields("ProductName").Size(), 40);
  // Indexes keep their names, fields and kinds; relationship indexes are not copied.
  EXPECT_TRUE(products.Indexes("PrimaryKey").Primary());
  EXPECT_EQ(products.Indexes("PrimaryKey").Fields()[0].Name(), "ProductID");
  EXPECT_FALSE(products.Indexes("ProductName").Unique());
  EXPECT_EQ(products.Indexes().Find("CategoriesProducts"), nullptr);
  // Rows as the file holds them (values checked against the file's own export).
  auto rs = db->OpenRecordset("SELECT * FROM Products ORDER BY ProductID");
  EXPECT_EQ(rs->RecordCount(), 77);
  EXPECT_EQ(rs->Fields("ProductName").Value().AsString(), "Chai");
  EXPECT_EQ(rs->Fields("QuantityPerUnit").Value().AsString(), "10 boxes x 20 bags");
  EXPECT_DOUBLE_EQ(rs->Fields("UnitPrice").Value().AsDouble(), 18.0);
  EXPECT_EQ(rs->Fields("UnitsInStock").Value().AsLong(), 39);
  EXPECT_EQ(rs->Fields("Discontinued").Value(), Value(false));
  EXPECT_EQ(db->OpenRecordset("SELECT * FROM Products WHERE Discontinued = -1")->RecordCount(), 8);
  // Null stays Null: the counts of filled fields are those of the file's JSON export,
  // which leaves Null fields out (91 customers, 31 with a region, 69 with a fax).
  auto nulls = db->OpenRecordset("SELECT count(*), count(Region), count(Fax) FROM Customers");
  EXPECT_EQ(nulls->Fields(0).Value().AsLong(), 91);
  EXPECT_EQ(nulls->Fields(1).Value().AsLong(), 31);
  EXPECT_EQ(nulls->Fields(2).Value().AsLong(), 69);
  // The primary key survives, so Seek works on the copy.
  auto t = db->OpenRecordset("Products");
  t->SetIndex("PrimaryKey");
  t->Seek("=", 2);
  ASSERT_FALSE(t->NoMatch());
  EXPECT_EQ(t->Fields("ProductName").Value().AsString(), "Chang");
}

TEST(MdbShadowTest, Jet4AndAceDatesAndText) {
  auto db = DBEngine().OpenDatabase(Fixture("DateTestDatabase.mdb"));
  auto rs = db->OpenRecordset("SELECT * FROM DateTest ORDER BY IDCol");
  EXPECT_EQ(rs->Fields("DateTimeCol").Type(), dbDate);
  EXPECT_EQ(rs->Fields("LongTextCol").Type(), dbMemo);
  EXPECT_EQ(rs->Fields("DateCol").Value(), Value::Date(44532)); // 12/2/2021
  EXPECT_EQ(rs->Fields("LongTextCol").Value().AsString(), "Hello");
  rs->MoveNext();
  EXPECT_EQ(rs->Fields("DateCol").Value().AsString(), "1/1/9999");
  EXPECT_EQ(rs->Fields("ShortTextCol").Value().AsString(), "Year 1999");

  auto ace = DBEngine().OpenDatabase(Fixture("ASampleDatabase.accdb"));
  EXPECT_EQ(UserTables(*ace), std::vector<std::string>{"Asset Items"});
  auto a = ace->OpenRecordset("Asset Items");
  a->SetIndex("PrimaryKey");
  a->Seek("=", "30051");
  ASSERT_FALSE(a->NoMatch());
  EXPECT_EQ(a->Fields("Model").Value().AsString(), "Surger 350");
  EXPECT_DOUBLE_EQ(a->Fields("Cost").Value().AsDouble(), 2450.0);
  EXPECT_EQ(a->Fields("Acquired").Value(), Value::Date(35675)); // 9/2/1997
}

TEST(MdbShadowTest, WritesStayInTheCopyAndTheFileIsNeverWritten) {
  std::string folder = kova::test::MakeScratchFolder("mdbwrite");
  std::string path = folder + "/eco.mdb";
  fs::copy_file(Fixture("DateTestDatabase.mdb"), path);
  auto before = fs::last_write_time(path);
  auto size = fs::file_size(path);
  {
    auto db = DBEngine().OpenDatabase(path);
    auto t = db->CreateTableDef("TemporaryRecords");
    t->Fields().Append(t->CreateField("Analyte", dbText));
    db->TableDefs().Append(t);
    db->Execute("INSERT INTO TemporaryRecords (Analyte) VALUES (?)", {Value("zinc")});
    // A second open of the same file shares the copy and sees the table.
    auto again = DBEngine().OpenDatabase(path);
    EXPECT_EQ(again->OpenRecordset("TemporaryRecords")->RecordCount(), 1);
    again->Close();
    db->Close();
  }
  EXPECT_EQ(fs::last_write_time(path), before);
  EXPECT_EQ(fs::file_size(path), size);
  // The copy is kept for the process: reopening finds the scratch table still there.
  auto db = DBEngine().OpenDatabase(path);
  EXPECT_NE(db->TableDefs().Find("TemporaryRecords"), nullptr);
}

TEST(MdbShadowTest, TruncatedAccessFileIsNotADatabase) {
  std::string folder = kova::test::MakeScratchFolder("mdbbad");
  std::string path = folder + "/cut.mdb";
  {
    std::ifstream in(Fixture("DateTestDatabase.mdb"), std::ios::binary);
    std::string head(2048, '\0');
    in.read(head.data(), head.size());
    std::ofstream out(path, std::ios::binary);
    out.write(head.data(), head.size());
  }
  EXPECT_EQ(ErrorOf([&] { DBEngine().OpenDatabase(path); }), 3343);
}

TEST(MdbShadowTest, ConversionBeyondTheTimeLimitFails) {
  std::string folder = kova::test::MakeScratchFolder("mdbslow");
  std::string path = folder + "/big.mdb";
  fs::copy_file(Fixture("nwind.mdb"), path);
  mdb::SetConvertLimits({0, 1LL << 30}); // no time at all
  long err = ErrorOf([&] { DBEngine().OpenDatabase(path); });
  mdb::SetConvertLimits({});
  EXPECT_EQ(err, 3343);
  // Within the limits the same file opens.
  EXPECT_EQ(ErrorOf([&] { DBEngine().OpenDatabase(path); }), 0);
}
