#include <gtest/gtest.h>

#include "main/model/modGeneralModeling.h"
#include "main/project/ResultsTable.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/forms/AppPaths.h"

namespace {

using Table = std::vector<std::vector<double>>;

class ResultsTableRecords : public ::testing::Test {
protected:
  void SetUp() override {
    db = dao::DBEngine().CreateDatabase(forms::AppPaths::programFolderU8() + "/results" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                                        ".kvd");
    bool ok = false;
    modDatabaseOperations::CreateResultsTable(*db, 2, ok);
    ASSERT_TRUE(ok);
    // A 2 x 2 grid of two layers: block k holds 10k and 10k + 1; block 6 has no record,
    // block 7 a field without a value.
    for (long k : {1L, 2L, 3L, 4L, 5L, 8L})
      db->Execute("INSERT INTO [Results Table] ([1], [2], TableIndexer) VALUES (?, ?, ?)",
                  {dao::Value(10.0 * k), dao::Value(10.0 * k + 1), dao::Value(static_cast<std::int64_t>(k))});
    db->Execute("INSERT INTO [Results Table] ([1], TableIndexer) VALUES (?, ?)",
                {dao::Value(70.0), dao::Value(static_cast<std::int64_t>(7))});
  }
  std::shared_ptr<dao::Database> db;
};

TEST_F(ResultsTableRecords, RowsOfTheListedLayersAreAppendedAfterTheOffset) {
  Table table{{0, 0, 0}, {0, 5, 6}};
  long error = 0;
  // Column 2, row 2: block 4 of layer 1 and block 8 of layer 2; layer 2 listed twice.
  modGeneralModeling::ReadResultsTableRecord(*db, 2, 1, 3, table, 2, 2, {0, 1, 2, 2}, 2, 2, error);
  EXPECT_EQ(error, 0);
  EXPECT_EQ(table, (Table{{0, 0, 0}, {0, 5, 6}, {0, 40, 41}, {0, 80, 81}, {0, 80, 81}}));
}

TEST_F(ResultsTableRecords, NoListedLayerOnlySizesTheTable) {
  Table table{{0, 0}, {0, 5}};
  long error = 0;
  modGeneralModeling::ReadResultsTableRecord(*db, 2, 1, 0, table, 1, 1, {0}, 2, 2, error);
  EXPECT_EQ(table, (Table{{0, 0, 0}, {0, 5, 0}}));
}

TEST_F(ResultsTableRecords, ABlockWithoutARecordOrAValueEndsTheReadingWithItsErrorNumber) {
  Table table;
  long error = 0;
  // Column 2, row 1: block 2 of layer 1, then block 6 of layer 2, which has no record.
  modGeneralModeling::ReadResultsTableRecord(*db, 2, 0, 2, table, 2, 1, {0, 1, 2}, 2, 2, error);
  EXPECT_EQ(error, 3021);
  EXPECT_EQ(table[1], (std::vector<double>{0, 20, 21}));
  error = 0;
  modGeneralModeling::ReadResultsTableRecord(*db, 2, 0, 1, table, 1, 2, {0, 2}, 2, 2, error);
  EXPECT_EQ(error, 94) << "block 7's second field holds no number";
}

} // namespace
