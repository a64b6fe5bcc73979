// The title and axis format tables as streams of text rows: a stream written again over the
// table it made leaves the table exactly as writing it anew would, whatever stood there, and
// on a disk with room for the rows that changed alone it is stored.
#include "main/project/FormatRecords.h"

#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/vbrt/RtError.h"
#include "tests/main/project/ProjectTestSupport.h"
#include "tests/support/FullDisks.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace projecttest;

namespace {

constexpr const char *kTable = "Title Formats";
using Blocks = std::vector<std::pair<std::string, std::vector<formatstream::Row>>>;
using Table = std::vector<std::vector<std::string>>;

// `sets` blocks of a key row and 60 rows each, their texts made from `text`.
Blocks Stream(long sets, const std::string &text) {
  Blocks blocks;
  for (long s = 1; s <= sets; ++s) {
    std::vector<formatstream::Row> rows{{"Key", std::to_string(s)}};
    for (int r = 1; r <= 60; ++r)
      rows.push_back({" row " + std::to_string(r), text + " " + std::to_string(s * 100 + r)});
    blocks.emplace_back(std::to_string(s), rows);
  }
  return blocks;
}

// The same stream with the text of one row of one block changed.
Blocks WithOneRowChanged(Blocks blocks) {
  blocks[1].second[7].value += " changed";
  return blocks;
}

// The table's fields (name, type, size, zero-length texts) and indexes, and its rows in key order.
std::vector<std::string> Stored(dao::Database &db) {
  db.TableDefs().Refresh();
  std::vector<std::string> stored;
  const dao::TableDef *def = db.TableDefs().Find(kTable);
  if (!def)
    return {"no table"};
  for (const auto &field : def->Fields())
    stored.push_back("field " + field->Name() + " " + std::to_string(field->Type()) + " " +
                     std::to_string(field->Size()) + (field->AllowZeroLength() ? " zero-length" : ""));
  for (const auto &index : def->Indexes())
    stored.push_back("index " + index->Name() + (index->Primary() ? " primary" : ""));
  for (const auto &row : Rows(db, "SELECT [TableIndexer], [Description], [Formats] FROM [Title Formats] "
                                  "ORDER BY [TableIndexer]"))
    stored.push_back(row[0] + "|" + row[1] + "|" + row[2]);
  return stored;
}

class FormatRecordsTest : public ProjectTest {
protected:
  // What writing `blocks` into a database without the table leaves.
  std::vector<std::string> MadeAnew(const Blocks &blocks) {
    auto fresh = NewDatabase("made-anew-" + std::to_string(++mMade) + ".kvd");
    formatstream::Rewrite(*fresh, kTable, blocks);
    return Stored(*fresh);
  }
  long mMade = 0;
};

// Over the table a stream made, and over tables that are not as a stream makes them (another
// text size, another field, a second index, rows numbered beyond the stream, a Null text, no
// table), a stream written again leaves exactly what writing it into a database without the
// table leaves: the same fields and index, and its rows numbered from 1, nothing else.
TEST_F(FormatRecordsTest, AStreamWrittenAgainLeavesExactlyWhatWritingItAnewLeaves) {
  const Blocks first = Stream(3, "first");
  const struct {
    const char *name;
    std::function<void(dao::Database &)> prepare;
  } tables[] = {
      {"no table", [](dao::Database &) {}},
      {"the stream's own table", [&](dao::Database &db) { formatstream::Rewrite(db, kTable, first); }},
      {"rows beyond the stream and a Null text",
       [&](dao::Database &db) {
         formatstream::Rewrite(db, kTable, Stream(5, "longer"));
         db.Execute("UPDATE [Title Formats] SET [Formats] = NULL WHERE [TableIndexer] = 3");
         db.Execute(
             "INSERT INTO [Title Formats] ([Description], [Formats], [TableIndexer]) VALUES ('x', 'y', 0)");
       }},
      {"a shorter text field",
       [](dao::Database &db) {
         db.Execute(
             "CREATE TABLE [Title Formats] ([Description] TEXT(50), [Formats] TEXT(50), [TableIndexer] "
             "LONG CONSTRAINT [TableIndexer] PRIMARY KEY)");
       }},
      {"a field more",
       [](dao::Database &db) {
         db.Execute("CREATE TABLE [Title Formats] ([Description] TEXT, [Formats] TEXT, [TableIndexer] LONG "
                    "CONSTRAINT [TableIndexer] PRIMARY KEY, [Extra] TEXT)");
       }},
      {"a second index",
       [&](dao::Database &db) {
         formatstream::Rewrite(db, kTable, first);
         db.Execute("CREATE UNIQUE INDEX [ByDescription] ON [Title Formats] ([Description])");
       }},
  };
  const struct {
    const char *name;
    Blocks blocks;
  } streams[] = {
      {"the same", first},
      {"one row changed", WithOneRowChanged(first)},
      {"longer", Stream(4, "first")},
      {"shorter", Stream(1, "first")},
      {"none", {}},
  };
  for (const auto &table : tables)
    for (const auto &stream : streams) {
      SCOPED_TRACE(std::string(table.name) + ", " + stream.name);
      auto db = NewDatabase("stream-" + std::to_string(++mMade) + ".kvd");
      table.prepare(*db);
      formatstream::Rewrite(*db, kTable, stream.blocks);
      EXPECT_EQ(Stored(*db), MadeAnew(stream.blocks));
    }
}

// Each write of a stream written again over its own table (rows changed, added and dropped)
// fails in turn, once and from then on: the table holds the new stream, or the write raises
// and the database is as it was.
TEST_F(FormatRecordsTest, EachFailedWriteOfAStreamWrittenAgainKeepsTheDatabase) {
  ExpectEveryWriterKeepsTheDatabase({
      {"rows changed and added",
       [](dao::Database &db) { formatstream::Rewrite(db, kTable, Stream(2, "old")); },
       [](dao::Database &db) { formatstream::Rewrite(db, kTable, WithOneRowChanged(Stream(3, "old"))); }},
      {"rows dropped", [](dao::Database &db) { formatstream::Rewrite(db, kTable, Stream(3, "old")); },
       [](dao::Database &db) { formatstream::Rewrite(db, kTable, WithOneRowChanged(Stream(2, "old"))); }},
  });
}

// On a disk with 96 KiB free, a third of what the table (60 blocks of 61 rows) takes, a stream
// written again with one row changed is stored: it needs room for that row's pages (and the
// layer's own bookkeeping), not for a copy of the whole table in the undo journal. A stream
// that must make the table anew (over a table of another shape) is refused there and leaves
// the table as it was.
TEST_F(FormatRecordsTest, AStreamWithOneRowChangedNeedsRoomForThatRowAlone) {
  if (!kova::test::SystemCallFaultsSupported())
    GTEST_SKIP() << "system calls cannot be faulted on this platform";
  constexpr long long kFree = 96 * 1024;
  const Blocks stored = Stream(60, "a title text long enough to fill the pages of the table");
  const struct {
    const char *name;
    bool otherShape;
    bool stores;
  } cases[] = {{"over the stream's own table", false, true}, {"over a table of another shape", true, false}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    std::string path;
    {
      auto db = NewDatabase(std::string("room-") + (c.otherShape ? "other" : "own") + ".kvd");
      path = db->Name();
      formatstream::Rewrite(*db, kTable, stored);
      if (c.otherShape)
        db->Execute("CREATE UNIQUE INDEX [ByDescription] ON [Title Formats] ([Description])");
      db->Close();
    }
    ASSERT_GT(static_cast<long long>(std::filesystem::file_size(path)), 3 * kFree)
        << "the table is too small to show anything";
    auto before = dao::DBEngine().Workspaces(0).OpenDatabase(path);
    const std::vector<std::string> was = Stored(*before);
    before->Close();
    const kova::test::FaultedRun run = kova::test::RunWithDiskFillingUp(
        std::filesystem::canonical(std::filesystem::path(path).parent_path()).string(), kFree, [&] {
          try {
            auto db = dao::DBEngine().Workspaces(0).OpenDatabase(path);
            formatstream::Rewrite(*db, kTable, WithOneRowChanged(stored));
            db->Close();
            return 0;
          } catch (const vbrt::RtError &) {
            return 1;
          }
        });
    ASSERT_TRUE(run.exited);
    EXPECT_EQ(run.code, c.stores ? 0 : 1);
    auto after = dao::DBEngine().Workspaces(0).OpenDatabase(path);
    if (c.stores)
      EXPECT_EQ(Stored(*after), MadeAnew(WithOneRowChanged(stored)));
    else
      EXPECT_EQ(Stored(*after), was);
    after->Close();
  }
}

} // namespace

// A stream written again over its own table whose file numbers a row far beyond the stream (the
// largest number the key holds) leaves what writing it anew leaves: the rows stored are read by
// the rows the stream has, whatever numbers the file gives them, so that no number read from
// the file sets how much is held while they are compared.
TEST_F(FormatRecordsTest, ARowNumberedFarBeyondTheStreamIsDroppedWithoutBeingMadeRoomFor) {
  const Blocks first = Stream(2, "first");
  for (const char *key : {"2147483647", "50000"}) {
    SCOPED_TRACE(key);
    auto db = NewDatabase(std::string("far-") + key + ".kvd");
    formatstream::Rewrite(*db, kTable, first);
    db->Execute(std::string("INSERT INTO [Title Formats] ([Description], [Formats], [TableIndexer]) VALUES "
                            "('far', 'away', ") +
                key + ")");
    formatstream::Rewrite(*db, kTable, WithOneRowChanged(first));
    EXPECT_EQ(Stored(*db), MadeAnew(WithOneRowChanged(first)));
  }
}
