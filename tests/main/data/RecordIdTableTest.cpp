// The keys of each contaminant's records: laid out contaminant by contaminant, each in
// the order collected, and a place outside the table is a run-time error.
#include "main/data/RecordIdTable.h"

#include "platform/vbrt/RtError.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace modDatabaseOperations;

namespace {

// Five records of three of four contaminants, interleaved as a file holds them.
RecordIdTable Collected() {
  RecordIdTable table;
  // Each pair is a contaminant and its record's key. Keys 10 and 12 of contaminant 2 stand apart
  // in the input, so the table has to bring them together, and contaminant 4 gets no record at
  // all.
  table.Arrange(4, {{2, 10}, {1, 11}, {2, 12}, {3, 13}, {1, 14}});
  return table;
}

std::vector<long> KeysOf(const RecordIdTable &table, long contaminant) {
  std::vector<long> keys;
  // Ranks run from 1 to Count inclusive. A contaminant without records gives an empty list,
  // because the loop ends before Key is asked for a place that would raise error 9.
  for (long k = 1; k <= table.Count(contaminant); ++k)
    keys.push_back(table.Key(contaminant, k));
  return keys;
}

TEST(RecordIdTable, KeepsEachContaminantsRecordsInTheOrderCollected) {
  const RecordIdTable table = Collected();
  EXPECT_EQ(table.Contaminants(), 4);
  EXPECT_EQ(KeysOf(table, 1), (std::vector<long>{11, 14}));
  EXPECT_EQ(KeysOf(table, 2), (std::vector<long>{10, 12}));
  EXPECT_EQ(KeysOf(table, 3), (std::vector<long>{13}));
  EXPECT_EQ(table.Count(4), 0);
}

TEST(RecordIdTable, CountsNothingOutsideTheContaminants) {
  const RecordIdTable table = Collected();
  for (long contaminant : {-1L, 0L, 5L})
    EXPECT_EQ(table.Count(contaminant), 0) << contaminant;
  const RecordIdTable empty;
  EXPECT_EQ(empty.Contaminants(), 0);
  EXPECT_EQ(empty.Count(1), 0);
}

TEST(RecordIdTable, AKeyRewrittenChangesOnlyItsOwnPlace) {
  RecordIdTable table = Collected();
  // Key on a table that isn't const gives access to the stored place itself. The neighbours 10 and
  // 13 are checked below because a slip by one place would overwrite one of them.
  table.Key(2, 2) = 7; // the record's key in Selected Data
  EXPECT_EQ(KeysOf(table, 1), (std::vector<long>{11, 14}));
  EXPECT_EQ(KeysOf(table, 2), (std::vector<long>{10, 7}));
  EXPECT_EQ(KeysOf(table, 3), (std::vector<long>{13}));
}

TEST(RecordIdTable, APlaceOutsideTheTableIsRunTimeErrorNine) {
  struct Case {
    const char *what;
    long contaminant, rank;
  };
  // Contaminant 1 has two records, so its rank 3 must fail rather than run on into the keys of
  // contaminant 2.
  const std::vector<Case> cases = {
      {"contaminant 0", 0, 1},
      {"contaminant after the last", 5, 1},
      {"rank 0", 1, 0},
      {"rank after the last record", 1, 3},
      {"contaminant without records", 4, 1},
  };
  RecordIdTable table = Collected();
  const RecordIdTable &readOnly = table;
  for (const Case &c : cases) {
    // The const and the writable Key are called separately, so each has to check the place by
    // itself.
    for (const auto &read :
         std::vector<std::function<long()>>{[&] { return table.Key(c.contaminant, c.rank); },
                                            [&] { return readOnly.Key(c.contaminant, c.rank); }}) {
      try {
        read();
        ADD_FAILURE() << c.what << " was read";
      } catch (const vbrt::RtError &error) {
        EXPECT_EQ(error.Number(), 9) << c.what;
      }
    }
  }
}

TEST(RecordIdTable, ARecordOfAnUnknownContaminantIsRunTimeErrorNine) {
  // The numbers just below and just above the range 1 to 2 are tried. The valid record before them
  // doesn't keep the error from being raised.
  for (long contaminant : {0L, 3L}) {
    RecordIdTable table;
    try {
      table.Arrange(2, {{1, 1}, {contaminant, 2}});
      ADD_FAILURE() << contaminant << " was taken";
    } catch (const vbrt::RtError &error) {
      EXPECT_EQ(error.Number(), 9) << contaminant;
    }
  }
}

TEST(RecordIdTable, ArrangingAgainReplacesTheTable) {
  RecordIdTable table = Collected();
  table.Arrange(2, {{2, 20}});
  EXPECT_EQ(table.Contaminants(), 2);
  EXPECT_EQ(table.Count(1), 0);
  EXPECT_EQ(KeysOf(table, 2), (std::vector<long>{20}));
  EXPECT_EQ(table.Count(3), 0);
}

TEST(RecordIdTable, ReadByRankThenContaminantWithZeroWhereNoRecordIs) {
  const RecordIdTable table = Collected();
  // The index order is the reverse of Key's: table[2][1] is rank 2 of contaminant 1, the same
  // place as Key(1, 2), which holds 14. Where Key raises error 9, this reading gives 0, also for
  // rank 0 and for contaminant 9.
  EXPECT_EQ(table[1][1], 11);
  EXPECT_EQ(table[2][1], 14);
  EXPECT_EQ(table[1][3], 13);
  EXPECT_EQ(table[2][3], 0);
  EXPECT_EQ(table[1][4], 0);
  EXPECT_EQ(table[0][1], 0);
  EXPECT_EQ(table[1][9], 0);
}

} // namespace
