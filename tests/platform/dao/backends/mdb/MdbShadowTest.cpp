#include "platform/dao/backends/mdb/MdbShadow.h"
#include "platform/dao/DBEngine.h"
#include "platform/vbrt/RtError.h"
#include "tests/platform/dao/DaoTestSupport.h"
#include "tests/support/ChildWithTimeLimit.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include <sched.h>
#include <stdlib.h>
#include <sys/mount.h>

using namespace dao;
using dao::test::ErrorOf;
namespace fs = std::filesystem;

namespace {

std::string Fixture(const char *name) {
  return kova::test::FixturesDir() + "/mdb/" + name;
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

namespace {

// The description of the error an open raises; empty when it opens.
std::string FailureOf(const std::string &path) {
  try {
    DBEngine().OpenDatabase(path);
  } catch (const vbrt::RtError &e) {
    return e.Description();
  }
  return {};
}

std::string CutCopy(const std::string &folder, const char *fixture, size_t size, const std::string &name) {
  std::ifstream in(Fixture(fixture), std::ios::binary);
  std::string bytes(std::istreambuf_iterator<char>(in), {});
  const std::string path = folder + "/" + name;
  std::ofstream(path, std::ios::binary) << bytes.substr(0, std::min(size, bytes.size()));
  return path;
}

// Rows per user table of an open database.
std::map<std::string, long> RowCounts(Database &db) {
  std::map<std::string, long> counts;
  for (const auto &table : UserTables(db))
    counts[table] = static_cast<long>(
        db.OpenRecordset("SELECT COUNT(*) FROM [" + table + "]")->Fields(0).Value().AsLong());
  return counts;
}

} // namespace

// A truncated Access file is never copied in part: either every table and row the file
// declares arrives, or the open fails and says the file is damaged or unreadable.
TEST(MdbShadowTest, TruncatedAccessFilesAreRefusedOrCopiedWhole) {
  std::string folder = kova::test::MakeScratchFolder("mdbcut");
  auto whole = DBEngine().OpenDatabase(Fixture("nwind.mdb"));
  const auto expected = RowCounts(*whole);
  ASSERT_EQ(expected.size(), 9u);
  whole->Close();
  const size_t size = fs::file_size(Fixture("nwind.mdb"));
  int refused = 0;
  for (size_t cut : {size / 8, size / 4, size / 2, size * 3 / 4, size - 4096, size - 1}) {
    const std::string path = CutCopy(folder, "nwind.mdb", cut, "cut" + std::to_string(cut) + ".mdb");
    std::shared_ptr<Database> db;
    const long err = ErrorOf([&] { db = DBEngine().OpenDatabase(path); });
    if (err == 0) {
      EXPECT_EQ(RowCounts(*db), expected) << cut;
    } else {
      EXPECT_EQ(err, 3343) << cut;
      EXPECT_NE(FailureOf(path).find(path), std::string::npos) << cut;
      ++refused;
    }
  }
  // Half of the file cannot hold all of its rows.
  EXPECT_GE(refused, 1);
  const std::string half = CutCopy(folder, "nwind.mdb", size / 2, "half.mdb");
  EXPECT_NE(FailureOf(half), "");
}

// The converter says which table lost rows when it refuses a damaged file.
TEST(MdbShadowTest, ADamagedFileIsRefusedWithTheReason) {
  std::string folder = kova::test::MakeScratchFolder("mdbreason");
  const size_t size = fs::file_size(Fixture("nwind.mdb"));
  bool reasoned = false;
  for (size_t cut : {size / 2, size * 3 / 4, size - 4096}) {
    const std::string text = FailureOf(CutCopy(folder, "nwind.mdb", cut, "r" + std::to_string(cut) + ".mdb"));
    if (text.find("The copy was refused because") != std::string::npos) {
      reasoned = true;
      EXPECT_LT(text.size(), 800u) << text;
      // The converter's own words, not a warning the Access reader wrote before them.
      EXPECT_NE(text.find("The copy was refused because the Access file "), std::string::npos) << text;
    }
  }
  EXPECT_TRUE(reasoned);
}

// The limits of memory, clock time and the copy's size are applied to the child, each named
// when it stops the conversion; within the defaults the same file opens.
TEST(MdbShadowTest, MemoryAndClockLimitsStopTheConversion) {
  std::string folder = kova::test::MakeScratchFolder("mdblimits");
  const mdb::ConvertLimits defaults = mdb::CurrentConvertLimits();
  EXPECT_EQ(defaults.memoryBytes, 1LL << 30);
  EXPECT_EQ(defaults.wallSeconds, 60);
  struct Case {
    const char *name;
    mdb::ConvertLimits limits;
    const char *says;
  } cases[] = {
      {"memory", {300, 4LL << 30, 4LL << 20, 60}, "Unrecognized database format"},
      {"clock", {300, 4LL << 30, 1LL << 30, 0}, "took longer than 0 seconds"},
      {"size of the copy",
       {300, 16384, 1LL << 30, 60},
       "Its copy grew past the 16384 bytes KOVA allows for it and was stopped."},
  };
  int n = 0;
  bool memorySkipped = false;
  for (const Case &c : cases) {
#if defined(__SANITIZE_ADDRESS__)
    // A converter built with AddressSanitizer runs without the address-space limit (its
    // shadow memory would exceed any): only the clock limit can be seen here.
    if (std::string(c.name) == "memory") {
      ++n;
      memorySkipped = true;
      continue;
    }
#endif
    const std::string path = folder + "/limit" + std::to_string(++n) + ".mdb";
    fs::copy_file(Fixture("DateTestDatabase.mdb"), path);
    mdb::SetConvertLimits(c.limits);
    const std::string text = FailureOf(path);
    mdb::SetConvertLimits(defaults);
    EXPECT_NE(text.find(c.says), std::string::npos) << c.name << ": " << text;
    EXPECT_EQ(FailureOf(path), "") << c.name;
  }
  if (memorySkipped)
    GTEST_SKIP() << "the memory limit is not applied to a converter built with AddressSanitizer";
}

// A file that failed fails again at once, with the same reason, without another child: the
// import window does not wait for the converter a second time. A changed file is tried anew.
TEST(MdbShadowTest, AFailedFileFailsAgainWithoutAnotherConversionUntilItChanges) {
  std::string folder = kova::test::MakeScratchFolder("mdbagain");
  const size_t size = fs::file_size(Fixture("nwind.mdb"));
  const std::string path = CutCopy(folder, "nwind.mdb", size / 2, "again.mdb");
  const std::string first = FailureOf(path);
  ASSERT_NE(first, "");
  ::setenv("KOVA_MDB2SQLITE", "/nonexistent/converter", 1);
  const std::string second = FailureOf(path);
  fs::copy_file(Fixture("nwind.mdb"), path, fs::copy_options::overwrite_existing);
  const std::string changed = FailureOf(path);
  ::unsetenv("KOVA_MDB2SQLITE");
  EXPECT_EQ(second, first);
  // The whole file needs the converter, which is not there now.
  EXPECT_NE(changed, "");
  EXPECT_NE(changed, first);
  EXPECT_EQ(FailureOf(path), "");
}

// A temporary folder with no room for the copy: the open says that the copy could not be written
// there, with the converter's reason, instead of calling the file no database; and the same
// file opens once there is room again. The folder is made full for real: a small file system
// mounted over it in a child process of its own (which needs the right to mount; without it
// the test is skipped).
TEST(MdbShadowTest, AFullTemporaryFolderIsNamedWithTheConvertersReason) {
  const std::string folder = kova::test::MakeScratchFolder("mdbfull");
  const std::string path = folder + "/full.mdb";
  fs::copy_file(Fixture("nwind.mdb"), path);
  const std::string scratch = mdb::ScratchFolder();
  const auto run = kova::test::RunInChildWithTimeLimit(std::chrono::seconds(120), [&]() -> std::string {
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", scratch.c_str(), "tmpfs", 0, "size=64k") != 0)
      return "cannot mount";
    const long number = ErrorOf([&] { DBEngine().OpenDatabase(path); });
    const std::string full = FailureOf(path);
    ::umount2(scratch.c_str(), MNT_DETACH);
    return std::to_string(number) + "\n" + full + "\n" + FailureOf(path);
  });
  ASSERT_TRUE(run.ended) << "the open did not end";
  if (run.text == "cannot mount")
    GTEST_SKIP() << "no file system can be mounted here";
  const auto first = run.text.find('\n'), second = run.text.find('\n', first + 1);
  ASSERT_NE(second, std::string::npos) << run.text;
  EXPECT_EQ(run.text.substr(0, first), "3026");
  EXPECT_EQ(
      run.text.substr(first + 1, second - first - 1),
      "The Access file '" + path + "' could not be read: its copy in " + scratch +
          " could not be written (Not enough space on disk.). Make room on that disk, or give KOVA another "
          "temporary folder (TMPDIR), and try again.");
  EXPECT_EQ(run.text.substr(second + 1), "") << "with room again the file opens";
}
