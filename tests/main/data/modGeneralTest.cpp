// The lists the analyst picks from in alphabetical order, and the reader of an analysis's
// index table.
#include "main/data/modGeneral.h"

#include "main/data/modDatabaseOperations.h"
#include "platform/dao/Database.h"
#include "platform/vbrt/RtError.h"
#include "tests/main/data/DataTestSupport.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>

namespace {

// Both lists count from 1, with entry 0 a blank placeholder that stays in front of the sorted
// result. Each number must travel with its name: Arsenic 7, arsenic 9, lead 2 and zinc 4 come out
// as 7, 9, 2, 4 behind the leading 0.
TEST(SortInclusionListAlphabetically, NamesInOrderWithoutRegardToCaseKeepTheirNumbers) {
  std::vector<std::string> names;
  std::vector<long> numbers;
  modGeneral::SortInclusionListAlphabetically({"", "zinc", "Arsenic", "lead", "arsenic"}, {0, 4, 7, 2, 9},
                                              names, numbers);
  // Equal names (without regard to case) keep their order.
  EXPECT_EQ(names, (std::vector<std::string>{"", "Arsenic", "arsenic", "lead", "zinc"}));
  EXPECT_EQ(numbers, (std::vector<long>{0, 7, 9, 2, 4}));
}

// A list holding nothing but its entry 0 counts as empty. The outputs are then neither cleared nor
// resized, so a caller that reuses its vectors still sees their earlier contents.
TEST(SortInclusionListAlphabetically, NoNameLeavesTheOutputsUntouched) {
  std::vector<std::string> names{"", "kept"};
  std::vector<long> numbers{0, 5};
  modGeneral::SortInclusionListAlphabetically({""}, {0}, names, numbers);
  EXPECT_EQ(names, (std::vector<std::string>{"", "kept"}));
  EXPECT_EQ(numbers, (std::vector<long>{0, 5}));
}

} // namespace

namespace {

TEST(SortNamesAndIdsAlphabetically, TheDatabasesTextOrderKeepsEqualNamesInTheirOrder) {
  std::vector<std::string> sorted;
  modGeneral::SortNamesAndIdsAlphabetically({"", "b", "Lead", "a'x", "lead", "[z]"}, sorted);
  // Punctuation before letters; the apostrophe counts only between otherwise equal names;
  // "Lead" and "lead" are equal and keep their order.
  EXPECT_EQ(sorted, (std::vector<std::string>{"", "[z]", "a'x", "b", "Lead", "lead"}));
}

// Covers both forms of an empty list: a vector without even an entry 0, and one with entry 0
// alone.
TEST(SortNamesAndIdsAlphabetically, AnEmptyListLeavesTheOutputAlone) {
  std::vector<std::string> sorted{"", "kept"};
  modGeneral::SortNamesAndIdsAlphabetically({}, sorted);
  modGeneral::SortNamesAndIdsAlphabetically({""}, sorted);
  EXPECT_EQ(sorted, (std::vector<std::string>{"", "kept"}));
}

// For names of letters, digits and blanks, SQLite's own case-blind order (COLLATE NOCASE)
// and Python's sorted(key=str.casefold) give the order the program's lists follow.
TEST(SortNamesAndIdsAlphabetically, AgreesWithSQLitesCaseBlindOrderOnPlainNames) {
  // The numbered names pin down that digits compare as text, not as quantities: "Lead 10" comes
  // before "lead 2" because '1' is less than '2', and "1 Tank" before "10 Tank" because a blank
  // sorts before '0'.
  const std::vector<std::string> names{"",        "zinc",   "Arsenic", "lead 2", "Lead 10", "BENZENE", "toluene",
                                       "Xylene",  "1 Tank", "10 Tank", "chromium VI", "Chromium III", "mercury"};
  std::vector<std::string> sorted;
  modGeneral::SortNamesAndIdsAlphabetically(names, sorted);
  sqlite3 *memory = nullptr;
  ASSERT_EQ(sqlite3_open(":memory:", &memory), SQLITE_OK);
  sqlite3_exec(memory, "CREATE TABLE AlphabeticalNames (Name TEXT, ID INTEGER)", nullptr, nullptr, nullptr);
  // Starts at 1 so that the blank entry 0 does not become a row of its own.
  for (std::size_t i = 1; i < names.size(); ++i) {
    sqlite3_stmt *insert = nullptr;
    sqlite3_prepare_v2(memory, "INSERT INTO AlphabeticalNames VALUES (?, ?)", -1, &insert, nullptr);
    sqlite3_bind_text(insert, 1, names[i].c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int64(insert, 2, static_cast<sqlite3_int64>(i));
    sqlite3_step(insert);
    sqlite3_finalize(insert);
  }
  // The blank entry is put in by hand, since the table does not hold it and the sorted list begins
  // with it.
  std::vector<std::string> byDatabase{""};
  sqlite3_stmt *select = nullptr;
  sqlite3_prepare_v2(memory, "SELECT Name FROM AlphabeticalNames ORDER BY Name COLLATE NOCASE", -1, &select,
                     nullptr);
  // The text SQLite returns is valid only until the next step or finalize, so each name is copied
  // into a string at once.
  while (sqlite3_step(select) == SQLITE_ROW)
    byDatabase.emplace_back(reinterpret_cast<const char *>(sqlite3_column_text(select, 0)));
  sqlite3_finalize(select);
  sqlite3_close(memory);
  EXPECT_EQ(sorted, byDatabase);
}

TEST(SortAnalyteNamesAlphabetically, AMediumsIncludedContaminantsWithTheirNumbers) {
  const std::vector<std::string> names{"", "Zinc", "arsenic", "Lead", "Benzene"};
  const std::vector<bool> included{false, true, true, false, true};
  const std::vector<long> ofMedium{0, 1, 2, 3, 4};
  std::vector<std::string> sorted;
  std::vector<long> numbers;
  // Of the four entries, Lead (3) is not included and drops out. The numbers returned are
  // positions in the unsorted name list: arsenic 2, Benzene 4, Zinc 1.
  modGeneral::SortAnalyteNamesAlphabetically(nullptr, 4, included, true, ofMedium, 2, names, sorted, numbers);
  EXPECT_EQ(sorted, (std::vector<std::string>{"", "arsenic", "Benzene", "Zinc"}));
  EXPECT_EQ(numbers, (std::vector<long>{0, 2, 4, 1}));
  // With a count of 0 the outputs, still filled by the call before, shrink to their entry 0. This
  // differs from the two sorts above, which leave their outputs alone when there is nothing to
  // sort.
  modGeneral::SortAnalyteNamesAlphabetically(nullptr, 0, included, true, ofMedium, 2, names, sorted, numbers);
  EXPECT_EQ(sorted, (std::vector<std::string>{""}));
  EXPECT_EQ(numbers, (std::vector<long>{0}));
}

// Gives each test a new database whose index table has three contaminant rows, numbered from 1.
class ReadAnalysisIndexesTableTest : public ::testing::Test {
protected:
  void SetUp() override {
    db = datatest::NewDatabase("indexes");
    modDatabaseOperations::CreateAnalysisIndexesTable(*db, "General Indexes", {"", "Lead", "Zinc", "Extra"},
                                                      {"", "7439-92-1", "", "x"}, {false, true, false, true},
                                                      {0, 1, 2, 3}, 3);
    // Makes Zinc's CAS number a real Null, so that reading it as an empty string is put to the
    // test.
    db->Execute("UPDATE [General Indexes] SET [Assigned CasNumbers] = NULL WHERE TableIndexer = 2");
  }
  std::shared_ptr<dao::Database> db;
};

// The size of the name list going in tells the reader how many rows to fetch: 14 entries are entry
// 0, two contaminants and eleven pooled entries. The "old" texts show that earlier contents are
// overwritten, and the other lists are sized by the call.
TEST_F(ReadAnalysisIndexesTableTest, ContaminantsFromTheirRowsThenElevenPooledEntries) {
  // Two contaminants: the table's third row lies beyond them and is not read.
  std::vector<std::string> names(14, "old"), cas{"old"};
  std::vector<bool> assigned;
  std::vector<long> indexes;
  modGeneral::ReadAnalysisIndexesTable(*db, "General Indexes", names, cas, assigned, indexes);
  ASSERT_EQ(names.size(), 14u);
  EXPECT_EQ(names[0], "");
  EXPECT_EQ(names[1], "Lead");
  EXPECT_EQ(names[2], "Zinc");
  EXPECT_EQ(cas[1], "7439-92-1");
  EXPECT_EQ(cas[2], ""); // Null
  // Entry 3 is false although the table's third row was stored as true, because that place now
  // belongs to a pooled entry.
  EXPECT_EQ(assigned, (std::vector<bool>{false, true, false, false, false, false, false, false, false, false, false,
                                         false, false, false}));
  EXPECT_EQ(indexes[2], 2);
  for (std::size_t k = 3; k <= 13; ++k) {
    EXPECT_EQ(names[k], "Pooled Data") << k;
    EXPECT_EQ(cas[k], "") << k;
    EXPECT_EQ(indexes[k], 0) << k;
  }
}

// Twelve entries are the smallest list accepted: entry 0 and the eleven pooled ones, which leaves
// 12 - 12 = 0 contaminants.
TEST_F(ReadAnalysisIndexesTableTest, AProjectWithoutContaminantsReadsNoRow) {
  std::vector<std::string> names(12), cas;
  std::vector<bool> assigned;
  std::vector<long> indexes;
  modGeneral::ReadAnalysisIndexesTable(*db, "General Indexes", names, cas, assigned, indexes);
  EXPECT_EQ(names[0], "");
  EXPECT_EQ(std::count(names.begin(), names.end(), "Pooled Data"), 11);
}

TEST_F(ReadAnalysisIndexesTableTest, AMissingRowAMissingTableAndAShortListRaise) {
  std::vector<std::string> cas;
  std::vector<bool> assigned;
  std::vector<long> indexes;
  const struct {
    const char *table;
    std::size_t size;
    long error;
  } cases[] = {{"General Indexes", 16, 3021}, {"Human Health Indexes", 14, 3078}, {"General Indexes", 11, 9}};
  for (const auto &c : cases) {
    std::vector<std::string> names(c.size);
    try {
      modGeneral::ReadAnalysisIndexesTable(*db, c.table, names, cas, assigned, indexes);
      // Reached only when nothing was raised. It records the failure without ending the test, so
      // the remaining cases still run.
      ADD_FAILURE() << c.table << " " << c.size;
    } catch (const vbrt::RtError &error) {
      EXPECT_EQ(error.Number(), c.error) << c.table << " " << c.size;
    }
  }
}

} // namespace
