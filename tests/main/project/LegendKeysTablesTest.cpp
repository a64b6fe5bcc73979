/*
 * Saves a legend key list and a number format list twice into one database, checks that the second
 * save leaves the same legend key rows, and reads both lists back through their readers. Slot 0 is
 * kept out of the final comparison by copying it over from the lists that were saved.
 */
#include "main/project/LegendKeysTables.h"

#include <gtest/gtest.h>

#include "main/project/modDatabaseOperations.h"
#include "platform/dao/Database.h"
#include "tests/main/project/ProjectTestSupport.h"

using namespace modDatabaseOperations;
using namespace projecttest;
using Table = std::vector<std::vector<std::string>>;

namespace {

class LegendKeysTablesTest : public ProjectTest {};

TEST_F(LegendKeysTablesTest, ListsRoundTripThroughTheLoadsReaders) {
  auto db = NewDatabase("keys.kvd");
  std::vector<std::string> keys(62, "Default Color");
  keys[0] = "never stored";
  keys[5] = "";
  keys[61] = "A legend nobody has";
  std::vector<std::string> formats(22, "#.###E-###");
  formats[21] = "0.00";
  SaveLegendKeys(*db, keys);
  SaveNumberFormatTable(*db, formats);
  const Table once = Rows(*db, "SELECT * FROM [Legend Keys] ORDER BY [TableIndexer]");
  SaveLegendKeys(*db, keys);
  SaveNumberFormatTable(*db, formats);
  EXPECT_EQ(Rows(*db, "SELECT * FROM [Legend Keys] ORDER BY [TableIndexer]"), once);
  ASSERT_EQ(once.size(), 61u);
  // Row n - 1 holds element n: keys[1] comes first with indexer 1, and the blank keys[5] still
  // gets a row of its own.
  EXPECT_EQ(once[0], (std::vector<std::string>{"Default Color", "1"}));
  EXPECT_EQ(once[4], (std::vector<std::string>{"", "5"}));

  std::vector<std::string> readKeys(62), readFormats(22);
  ReadLegendKeys(*db, readKeys);
  ReadNumberFormatTable(*db, readFormats);
  readKeys[0] = keys[0];
  readFormats[0] = formats[0];
  EXPECT_EQ(readKeys, keys);
  EXPECT_EQ(readFormats, formats);
}

} // namespace
