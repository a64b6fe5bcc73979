// "Background Matches": the match of each contaminant round trips by its position, missing
// rows end the read, and rewrites that fail keep the previous table.
#include "main/project/BackgroundMatchesTable.h"
#include "platform/vbrt/RtError.h"
#include "tests/main/project/ProjectTestSupport.h"

using namespace projecttest;
using namespace modDatabaseOperations;
using Table = std::vector<std::vector<std::string>>;

namespace {

class BackgroundMatchesTableTest : public ProjectTest {};

// Names and matches are indexed by position from 1, so n contaminants take n + 1 entries and entry
// 0 is a placeholder that gets no row.
TEST_F(BackgroundMatchesTableTest, MatchesRoundTripByPosition) {
  const std::string longName(1000, 'n');
  const struct {
    const char *what;
    long n;
    std::vector<std::string> names;
    std::vector<long> matches;
  } cases[] = {{"no contaminants", 0, {""}, {0}},
               {"one chosen", 3, {"", "Lead", "Zinc", "Background lead"}, {0, 3, 0, 0}},
               {"name of any length", 2, {"", longName, "O'Brien \"x\""}, {0, 7, 1}}};
  int made = 0;
  for (const auto &c : cases) {
    auto db = NewDatabase("r" + std::to_string(++made) + ".kvd");
    bool ok = false;
    SaveBackgroundMatches(*db, c.n, c.names, c.matches, ok);
    EXPECT_TRUE(ok) << c.what;
    Table stored;
    // For "one chosen" this expects the rows (Lead, 3, 1), (Zinc, 0, 2) and (Background lead, 0,
    // 3). The last case stores a match of 7 with two contaminants, so a match is kept as given and
    // not held to the count.
    for (long i = 1; i <= c.n; ++i)
      stored.push_back({c.names[static_cast<size_t>(i)], std::to_string(c.matches[static_cast<size_t>(i)]),
                        std::to_string(i)});
    EXPECT_EQ(Rows(*db, "SELECT * FROM [Background Matches] ORDER BY [TableIndexer]"), stored) << c.what;
    // Seven 9s are more than any case needs. The comparison below therefore holds only if the read
    // cuts the vector to n + 1 entries and sets entry 0 to 0.
    std::vector<long> read = {9, 9, 9, 9, 9, 9, 9};
    ReadBackgroundMatches(*db, c.n, read, ok);
    EXPECT_TRUE(ok) << c.what;
    EXPECT_EQ(read, c.matches) << c.what;
  }
}

TEST_F(BackgroundMatchesTableTest, RowsAreFoundByPositionWhateverTheirOrder) {
  auto db = NewDatabase("o.kvd");
  bool ok = false;
  // Saving no contaminants leaves an empty table for the rows inserted out of order below.
  SaveBackgroundMatches(*db, 0, {""}, {0}, ok);
  for (const auto &row :
       std::vector<std::vector<dao::Value>>{{"c", 1L, 3L}, {"a", 5L, 1L}, {"extra", 8L, 4L}, {"b", 0L, 2L}})
    db->Execute(
        "INSERT INTO [Background Matches] ([Name], [Background Match], [TableIndexer]) VALUES (?, ?, ?)",
        row);
  std::vector<long> read;
  ReadBackgroundMatches(*db, 3, read, ok);
  EXPECT_TRUE(ok);
  // The row at position 4 lies beyond the three asked for and must not lengthen the result.
  EXPECT_EQ(read, (std::vector<long>{0, 5, 0, 1}));
}

TEST_F(BackgroundMatchesTableTest, AMissingRowEndsTheReadWithTheEarlierEntriesFilled) {
  auto db = NewDatabase("m.kvd");
  bool ok = false;
  SaveBackgroundMatches(*db, 3, {"", "a", "b", "c"}, {0, 2, 3, 1}, ok);
  std::vector<long> read;
  EXPECT_THROW(ReadBackgroundMatches(*db, 5, read, ok), vbrt::RtError);
  EXPECT_FALSE(ok);
  // The vector gets its six entries before the rows are read, so those from the missing row 4
  // onwards stay 0.
  EXPECT_EQ(read, (std::vector<long>{0, 2, 3, 1, 0, 0}));
  db->Execute("UPDATE [Background Matches] SET [Background Match] = NULL WHERE [TableIndexer] = 2");
  EXPECT_THROW(ReadBackgroundMatches(*db, 3, read, ok), vbrt::RtError);
  // The 3 and 1 of the earlier read are gone as well: the vector is cleared before the Null in row
  // 2 stops the read.
  EXPECT_EQ(read, (std::vector<long>{0, 2, 0, 0}));
}

TEST_F(BackgroundMatchesTableTest, EveryFailedRewriteKeepsThePreviousTable) {
  ExpectEveryWriterKeepsTheDatabase({
      {"rewrite",
       [](dao::Database &db) {
         bool ok = false;
         SaveBackgroundMatches(db, 2, {"", "a", "b"}, {0, 2, 0}, ok);
       },
       [](dao::Database &db) {
         bool ok = false;
         SaveBackgroundMatches(db, 3, {"", "a", "b", "c"}, {0, 0, 3, 2}, ok);
       }},
  });
}

} // namespace
