// The rows kept of an editor whose Submit could not be stored: a table's rows read and put back
// as they were (values, Nulls and keys), a put-back that stores every row or none, and kept rows
// given back only to an editor opened over the very rows they were typed over.
#include "main/data/KeptEditorRows.h"

#include "main/data/modDatabaseOperations.h"
#include "platform/dao/Database.h"
#include "platform/vbrt/RtError.h"
#include "tests/main/data/DataTestSupport.h"

#include <gtest/gtest.h>

namespace {

using dataeditor::TableRows;

const std::vector<std::string> kNames{"",      "Name",  "CAS",    "Easting", "Northing",
                                      "Depth", "Value", "Detect", "Media",   "Date"};
const std::vector<long> kRoles{1, 2, 3, 4, 5, 6, 7, 8, 9};
constexpr const char *kTable = "Temporary Selected Data";

std::shared_ptr<dao::Database> SampleTable(const std::string &hint) {
  auto db = datatest::NewDatabase(hint);
  std::string mediaField, depthField;
  modDatabaseOperations::CreateSampleDataTable(*db, 9, kRoles, kNames, kTable, mediaField, depthField);
  return db;
}

// A sample of the table with its key; a null `value` stores Null.
void AddSample(dao::Database &db, long key, double easting, const char *value) {
  db.Execute(
      "INSERT INTO [Temporary Selected Data] ([Name], [Easting], [Northing], [Depth], [Value], [Media], "
      "[DuplicateID], [ChemicalId], [ContaminantIsIncluded], [TableIndexer]) VALUES ('Lead', ?, 2, 0, ?, "
      "'SO', 0, 1, -1, ?)",
      {dao::Value(easting), value ? dao::Value(std::string(value)) : dao::Value(), dao::Value(key)});
}

TEST(KeptEditorRows, ATablesRowsArePutBackAsTheyWereReadKeysAndNullsIncluded) {
  auto db = SampleTable("read");
  AddSample(*db, 7, 0.1 + 0.2, "5");
  AddSample(*db, 3, 12.5, nullptr);
  AddSample(*db, 61, 1e7, "seven");
  const TableRows read = dataeditor::RowsOfTable(*db, kTable);
  ASSERT_EQ(read.rows.size(), 3u);
  ASSERT_EQ(read.fields.back(), "TableIndexer");
  // In key order.
  EXPECT_EQ(read.rows[0].back(), dao::Value(3L));
  EXPECT_EQ(read.rows[2].back(), dao::Value(61L));
  const auto before = datatest::DumpTable(*db, kTable);
  db->Execute("DELETE FROM [Temporary Selected Data] WHERE [TableIndexer] = 3");
  AddSample(*db, 62, 4, "9");
  dataeditor::PutRowsIntoTable(*db, kTable, read);
  EXPECT_EQ(datatest::DumpTable(*db, kTable), before);
  EXPECT_EQ(dataeditor::RowsOfTable(*db, kTable), read);
  // A row the editor adds after the put-back is numbered after the rows put back.
  db->Execute("INSERT INTO [Temporary Selected Data] ([Name], [ChemicalId]) VALUES ('Lead', 1)");
  EXPECT_GT(dataeditor::RowsOfTable(*db, kTable).rows.back().back().AsLong(), 61);
}

TEST(KeptEditorRows, EachFailedWriteOfAPutBackLeavesTheTableAsItWas) {
  for (const datatest::FaultMode mode : {datatest::FaultMode::OneShot, datatest::FaultMode::Persistent}) {
    const long failures = datatest::ProbeEveryWrite(mode, 200, [&](datatest::FaultProbe &probe) {
      auto db = SampleTable("put back");
      AddSample(*db, 1, 1, "5");
      AddSample(*db, 2, 2, "6");
      const TableRows kept = dataeditor::RowsOfTable(*db, kTable);
      db->Execute("UPDATE [Temporary Selected Data] SET [Value] = '8'");
      AddSample(*db, 3, 3, "9");
      const auto before = datatest::DumpDatabase(*db);
      bool raised = false;
      probe.Arm();
      try {
        dataeditor::PutRowsIntoTable(*db, kTable, kept);
      } catch (const vbrt::RtError &) {
        raised = true;
      }
      probe.Disarm();
      if (raised)
        EXPECT_EQ(datatest::DumpDatabase(*db), before) << probe.What();
      else
        EXPECT_EQ(dataeditor::RowsOfTable(*db, kTable), kept) << probe.What();
    });
    EXPECT_GT(failures, 2) << datatest::NameOf(mode);
  }
}

TEST(KeptEditorRows, KeptRowsComeBackOnlyOverTheRowsTheyWereTypedOver) {
  auto db = SampleTable("kept");
  AddSample(*db, 1, 1, "5");
  const TableRows opened = dataeditor::RowsOfTable(*db, kTable);
  db->Execute("UPDATE [Temporary Selected Data] SET [Value] = '8'");
  const TableRows submitted = dataeditor::RowsOfTable(*db, kTable);
  dataeditor::KeptEditorRows kept;
  kept.Keep("edit Lead", {opened, submitted, {"", "7439-92-1"}});
  EXPECT_TRUE(kept.Holds("edit Lead"));
  EXPECT_FALSE(kept.Holds("edit Zinc"));
  ASSERT_TRUE(kept.For("edit Lead", opened));
  EXPECT_EQ(kept.For("edit Lead", opened)->submitted, submitted);
  EXPECT_EQ(kept.For("edit Lead", opened)->casNumbers, (std::vector<std::string>{"", "7439-92-1"}));
  // Samples that changed since (here: the submitted ones were stored) take nothing back, and
  // what is kept stays until it is dropped.
  EXPECT_FALSE(kept.For("edit Lead", submitted));
  EXPECT_FALSE(kept.For("edit Zinc", opened));
  EXPECT_TRUE(kept.Holds("edit Lead"));
  kept.Drop("edit Lead");
  EXPECT_FALSE(kept.For("edit Lead", opened));
}

} // namespace
