/*
 * Exercises the database layer against its SQLite file: opening a foreign format through a
 * registered connect handler, when writes become visible to other readers, and how faithfully long
 * texts and doubles are kept. The tests work on scratch files, and the visibility test opens a
 * second, raw SQLite connection, because the layer's own handle would also see changes not yet
 * committed.
 */
#include "platform/dao/Backends.h"
#include "platform/dao/DBEngine.h"
#include "tests/platform/dao/DaoTestSupport.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>

using namespace dao;
using dao::test::ErrorOf;

TEST(BackendsTest, ConnectTextChoosesAHandlerAndTheResultIsReadOnly) {
  std::string folder = kova::test::MakeScratchFolder("connect");
  std::string book = folder + "/areas.xlsx";
  std::ofstream(book) << "not really a workbook";
  std::string seenConnect;
  RegisterConnectHandler(
      "Excel", [&](const std::string &path, const std::string &connect, const std::string &out) {
        // The handler gets the source path and the connect text, and must leave a finished
        // database at out; it closes that database before returning so that the caller can open
        // it.
        seenConnect = connect;
        auto db = DBEngine().CreateDatabase(out);
        auto t = db->CreateTableDef("Marssim");
        t->Fields().Append(t->CreateField("Area", dbDouble));
        t->Fields().Append(t->CreateField("Factor", dbDouble));
        db->TableDefs().Append(t);
        db->Execute("INSERT INTO Marssim (Area, Factor) VALUES (?, ?)", {Value(1.0), Value(11.5)});
        db->Close();
      });
  auto db = DBEngine().OpenDatabase(book, false, true, "Excel 8.0;");
  EXPECT_EQ(seenConnect, "Excel 8.0;");
  // The handle reports the workbook's path, not that of the database the handler wrote.
  EXPECT_EQ(db->Name(), book);
  EXPECT_FALSE(db->Updatable());
  auto rs = db->OpenRecordset("select * from `Marssim`");
  EXPECT_DOUBLE_EQ(rs->Fields(1).Value().AsDouble(), 11.5);
  EXPECT_EQ(ErrorOf([&] { db->Execute("DELETE FROM Marssim"); }), 3027);
  // Without the connect text the same file is not a database.
  EXPECT_EQ(ErrorOf([&] { DBEngine().OpenDatabase(book); }), 3343);
}

TEST(BackendsTest, WritesReachTheFileWhenNoRecordsetIsOpen) {
  std::string path;
  auto db = test::NewDatabase("visible", &path);
  test::MakeItemsTable(*db);
  auto count = [&] {
    sqlite3 *raw = nullptr;
    sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *s = nullptr;
    sqlite3_prepare_v2(raw, "SELECT count(*) FROM Items", -1, &s, nullptr);
    // A failed read gives -1, which cannot be mistaken for a row count.
    int n = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int(s, 0) : -1;
    sqlite3_finalize(s);
    sqlite3_close(raw);
    return n;
  };
  auto rs = db->OpenRecordset("Items");
  for (int i = 0; i < 3; ++i) {
    rs->AddNew();
    rs->Set("Name", "n" + std::to_string(i));
    rs->Update();
  }
  // An open recordset can hold its writes back in a batch, so it is closed before the file is
  // counted.
  rs->Close();
  EXPECT_EQ(count(), 3); // another reader of the file (a copy, another program) sees them
  db->Execute("DELETE FROM Items WHERE Name = ?", {Value("n0")});
  EXPECT_EQ(count(), 2);
}

TEST(BackendsTest, TextHasNoLengthLimit) {
  auto db = test::NewDatabase("longtext");
  test::MakeItemsTable(*db); // Name is declared Text(50)
  auto rs = db->OpenRecordset("Items");
  std::string longName(5000, 'x');
  rs->AddNew();
  rs->Set("Name", longName);
  rs->Update();
  rs->MoveFirst();
  EXPECT_EQ(rs->Fields("Name").Value().AsString(), longName);
}

TEST(BackendsTest, BoundNumbersKeepEveryDigitInNumberFields) {
  auto db = test::NewDatabase("digits");
  test::MakeItemsTable(*db);
  db->Execute("INSERT INTO Items (Name, Amount) VALUES ('a', 0)");
  // 0.1 + 0.2 is 0.30000000000000004 and needs 17 digits; cut to 15 it would become 0.3, and the
  // query below would find no row. 36.0 checks that a whole number still comes back as a Double.
  for (double v : {0.1 + 0.2, 1.5, 1e-300, 123456789.123456789, -2.5e-7, 1e20, 36.0}) {
    db->Execute("UPDATE Items SET Amount = ? WHERE Name = 'a'", {Value(v)});
    auto rs = db->OpenRecordset("SELECT Amount FROM Items WHERE Amount = ?", {Value(v)});
    ASSERT_EQ(rs->RecordCount(), 1) << v;
    // EXPECT_EQ demands the identical value, where EXPECT_DOUBLE_EQ would let the last bits
    // differ.
    EXPECT_EQ(rs->Fields(0).Value().AsDouble(), v);
    EXPECT_EQ(rs->Fields(0).Type(), dbDouble);
  }
}
