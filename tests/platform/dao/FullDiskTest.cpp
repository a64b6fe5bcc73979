// The layer on a disk that fills up under SQLite's files: SQLite undoes the whole transaction
// itself when a write or a commit is refused for a full disk, and none of the work the
// callers take as pending may then be stored in part, or be followed by later work stored
// without it.
#include "platform/dao/DBEngine.h"
#include "platform/dao/Recordset.h"
#include "platform/vbrt/RtError.h"
#include "tests/platform/dao/DaoTestSupport.h"
#include "tests/support/DiskThatFills.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

using namespace dao;
using dao::test::ErrorOf;
namespace fs = std::filesystem;

namespace {

void AddItem(Recordset &rs, const std::string &name) {
  rs.AddNew();
  rs.Set("Name", Value(name));
  rs.Update();
}

void AddItems(Recordset &rs, int count) {
  for (int i = 0; i < count; ++i)
    AddItem(rs, "batched " + std::to_string(i));
}

std::set<std::string> NamesIn(const std::string &path, const std::string &table = "Items") {
  auto db = DBEngine().OpenDatabase(path, false, true);
  std::set<std::string> names;
  for (auto rs = db->OpenRecordset("SELECT Name FROM " + table); !rs->Eof(); rs->MoveNext())
    names.insert(rs->Fields(0).Value().AsString());
  db->Close();
  return names;
}

// A database with an empty "Items" and an empty "Other" (the same fields), closed.
std::string EmptyItemsFile(const std::string &hint) {
  std::string path;
  auto db = test::NewDatabase(hint, &path);
  test::MakeItemsTable(*db);
  db->Execute("SELECT * INTO Other FROM Items WHERE 1 = 0");
  db->Close();
  return path;
}

// Rolls back what the caller began, as the owner of a piece of work does after a failure.
void EndLevels() {
  auto &ws = DBEngine().Workspaces(0);
  while (ws.TransactionDepth() > 0)
    vbrt::IgnoreErrors([&] { ws.Rollback(); });
}

struct BatchCase {
  const char *where;
  // Commits the batch of the open recordset `rs`; raises what the commit raises.
  void (*commit)(std::shared_ptr<Recordset> &rs);
  // Whether the recordset is still open after the refused commit.
  bool recordsetStaysOpen;
};

const BatchCase kBatchCases[] = {
    {"a transaction begun later", [](std::shared_ptr<Recordset> &) { DBEngine().Workspaces(0).BeginTrans(); },
     true},
    {"the recordset's close", [](std::shared_ptr<Recordset> &rs) { rs->Close(); }, false},
};

} // namespace

// 300 rows added through a recordset, outside any transaction, are committed where the batch
// ends; when the disk is full then, SQLite undoes them all. That refusal reaches the writer:
// its later rows and its close are refused too, so that no row of it is stored without the
// others, also after room was freed.
TEST(FullDiskTest, ABatchACommitLostIsRefusedToItsWriterNotStoredInPart) {
  for (const BatchCase &c : kBatchCases) {
    SCOPED_TRACE(c.where);
    const std::string path = EmptyItemsFile("fulldisk-batch");
    auto db = DBEngine().OpenDatabase(path);
    auto rs = db->OpenRecordset("Items");
    AddItems(*rs, 300);
    kova::test::FillDiskFromWrite(1);
    EXPECT_EQ(ErrorOf([&] { c.commit(rs); }), 3026);
    EXPECT_GT(kova::test::WritesRefusedForAFullDisk(), 0);
    kova::test::FillDiskFromWrite(0);
    EndLevels();
    if (c.recordsetStaysOpen) {
      EXPECT_EQ(ErrorOf([&] { AddItem(*rs, "one more"); }), 3043) << "a row stored without the 300 before it";
      EXPECT_EQ(ErrorOf([&] { rs->Close(); }), 3043) << "the writer's close says nothing of the lost rows";
    }
    // The batch ended with the refusal: later work is stored.
    AddItem(*db->OpenRecordset("Items"), "later");
    db->Close();
    EXPECT_EQ(NamesIn(path), std::set<std::string>{"later"});
  }
}

// A database closed while its last writes cannot be committed says so, and is closed all the
// same: the file is not left held by a connection whose work is refused, and opened again it
// stores what is written to it.
TEST(FullDiskTest, ADatabaseWhoseLastWritesAreRefusedAtCloseIsClosed) {
  const std::string path = EmptyItemsFile("fulldisk-close");
  auto db = DBEngine().OpenDatabase(path);
  auto rs = db->OpenRecordset("Items");
  AddItems(*rs, 300);
  kova::test::FillDiskFromWrite(1);
  EXPECT_EQ(ErrorOf([&] { db->Close(); }), 3026);
  kova::test::FillDiskFromWrite(0);
  auto again = DBEngine().OpenDatabase(path);
  AddItem(*again->OpenRecordset("Items"), "later");
  again->Close();
  EXPECT_EQ(NamesIn(path), std::set<std::string>{"later"});
}

// A level begun after SQLite undid the transaction it lies in would begin a transaction of
// its own and store its writes alone: it is refused, and the rest of the work with it, until
// the caller's outermost level ends.
TEST(FullDiskTest, ALevelBegunInsideATransactionSQLiteUndidIsRefused) {
  auto &ws = DBEngine().Workspaces(0);
  std::string path;
  auto db = test::NewDatabase("fulldisk-level", &path);
  test::MakeItemsTable(*db);
  db->Execute("CREATE TABLE Filler (B TEXT)");
  // The file may not grow: the next write that needs a page more is refused as on a full disk.
  db->Execute("PRAGMA max_page_count = 1");
  ws.BeginTrans();
  EXPECT_EQ(ErrorOf([&] { db->Execute("INSERT INTO Filler VALUES (printf('%100000d', 1))"); }), 3026);
  EXPECT_EQ(ErrorOf([&] { ws.BeginTrans(); }), 3043) << "a level begun as a transaction of its own";
  EXPECT_EQ(ws.TransactionDepth(), 1);
  EXPECT_EQ(ErrorOf([&] { AddItem(*db->OpenRecordset("Items"), "alone"); }), 3043);
  EXPECT_EQ(ErrorOf([&] { ws.CommitTrans(); }), 3043);
  EXPECT_EQ(ErrorOf([&] { ws.Rollback(); }), 0);
  EXPECT_EQ(ws.TransactionDepth(), 0);
  AddItem(*db->OpenRecordset("Items"), "after");
  db->Close();
  EXPECT_EQ(NamesIn(path), std::set<std::string>{"after"});
}

// Two pieces of work of one session on one file, each refused for a full disk at every write
// in turn: a writer that adds rows through a recordset it keeps open, and meanwhile a
// transaction of another caller's that commits the writer's batch first. Room is freed before
// the writer's last row. Each piece is stored whole, or its owner is told and none of it is
// stored; no row of the writer's is stored without the rows before it.
TEST(FullDiskTest, EveryWriteRefusedInTurnLosesNoPartOfAPieceOfWork) {
  auto &ws = DBEngine().Workspaces(0);
  const std::string fixture = EmptyItemsFile("fulldisk-loop");
  const std::string path = fixture + ".run";
  long n = 1;
  for (; n <= 200; ++n) {
    SCOPED_TRACE("refused from write " + std::to_string(n));
    fs::copy_file(fixture, path, fs::copy_options::overwrite_existing);
    auto db = DBEngine().OpenDatabase(path);
    bool writerTold = false, otherTold = false;
    std::shared_ptr<Recordset> rs;
    kova::test::FillDiskFromWrite(n);
    try {
      rs = db->OpenRecordset("Items");
      AddItems(*rs, 300);
    } catch (const vbrt::RtError &) {
      writerTold = true;
    }
    try {
      ws.BeginTrans();
      AddItem(*db->OpenRecordset("Other"), "other");
      ws.CommitTrans();
    } catch (const vbrt::RtError &) {
      otherTold = true;
      EndLevels();
    }
    const bool refused = kova::test::WritesRefusedForAFullDisk() > 0;
    kova::test::FillDiskFromWrite(0);
    try {
      if (!writerTold) {
        AddItem(*rs, "one more");
      }
    } catch (const vbrt::RtError &) {
      writerTold = true;
    }
    try {
      if (rs)
        rs->Close();
    } catch (const vbrt::RtError &) {
      writerTold = true;
    }
    db->Close();
    const std::set<std::string> items = NamesIn(path), other = NamesIn(path, "Other");
    if (items.empty()) {
      EXPECT_TRUE(writerTold) << "the writer's rows were lost and it was not told";
    } else {
      EXPECT_EQ(items.size(), 301u) << "part of the writer's rows stored";
      EXPECT_EQ(items.count("one more"), 1u);
    }
    EXPECT_TRUE(otherTold || other == std::set<std::string>{"other"});
    EXPECT_TRUE(!otherTold || other.empty());
    if (!refused)
      break;
  }
  EXPECT_LT(n, 200) << "the work still writes after 200 writes";
  EXPECT_GT(n, 2) << "too few writes to probe";
}

// The outermost level of work that meets a full disk, undone while the disk is still full at
// each write in turn: the undo is no failure of its own (nothing of the work is kept, and the
// owner of the work has nothing more to tell), the file read through a connection of its own
// holds the rows committed before and nothing of the work, and once room is freed a later
// write is stored.
TEST(FullDiskTest, UndoingTheOutermostLevelOnAFullDiskKeepsNothingAndSucceeds) {
  auto &ws = DBEngine().Workspaces(0);
  const std::string fixture = EmptyItemsFile("fulldisk-undo");
  {
    auto db = DBEngine().OpenDatabase(fixture);
    AddItem(*db->OpenRecordset("Items"), "before");
    db->Close();
  }
  const std::string path = fixture + ".run";
  long n = 1, refusedRuns = 0;
  for (; n <= 200; ++n) {
    SCOPED_TRACE("refused from write " + std::to_string(n));
    fs::copy_file(fixture, path, fs::copy_options::overwrite_existing);
    auto db = DBEngine().OpenDatabase(path);
    ws.BeginTrans();
    bool told = false;
    kova::test::FillDiskFromWrite(n);
    try {
      db->Execute("SELECT * INTO Copied FROM Items");
      AddItems(*db->OpenRecordset("Items"), 300);
      db->Execute("DELETE FROM Other");
      AddItems(*db->OpenRecordset("Other"), 300);
    } catch (const vbrt::RtError &) {
      told = true;
    }
    if (!told) {
      kova::test::FillDiskFromWrite(0);
      EXPECT_EQ(ErrorOf([&] { ws.CommitTrans(); }), 0);
      db->Close();
      EXPECT_EQ(NamesIn(path, "Copied"), std::set<std::string>{"before"});
      break;
    }
    ++refusedRuns;
    EXPECT_EQ(ErrorOf([&] { ws.Rollback(); }), 0) << "an undo that kept nothing told as a failure";
    EXPECT_EQ(ws.TransactionDepth(), 0);
    {
      // The file as another connection reads it, the disk still full.
      sqlite3 *other = nullptr;
      ASSERT_EQ(sqlite3_open_v2(path.c_str(), &other, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
      std::vector<std::string> names;
      sqlite3_stmt *statement = nullptr;
      ASSERT_EQ(sqlite3_prepare_v2(other, "SELECT Name FROM Items UNION ALL SELECT Name FROM Other", -1,
                                   &statement, nullptr),
                SQLITE_OK);
      while (sqlite3_step(statement) == SQLITE_ROW)
        names.emplace_back(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)));
      sqlite3_finalize(statement);
      EXPECT_EQ(sqlite3_prepare_v2(other, "SELECT * FROM Copied", -1, &statement, nullptr), SQLITE_ERROR)
          << "the table made by the work is kept";
      sqlite3_finalize(statement);
      sqlite3_close(other);
      EXPECT_EQ(names, std::vector<std::string>{"before"});
    }
    kova::test::FillDiskFromWrite(0);
    AddItem(*db->OpenRecordset("Other"), "later");
    db->Close();
    EXPECT_EQ(NamesIn(path, "Other"), std::set<std::string>{"later"});
  }
  EXPECT_LT(n, 200) << "the work still writes after 200 writes";
  EXPECT_GT(refusedRuns, 2) << "too few writes to probe";
}
