// The registration of new contaminants in a project's per-contaminant tables, read back with
// SQLite itself (past the database layer): the rows each table gains, the pooled rows moved
// behind them with exactly their values, the count, the three callers' marks of official
// assignment, and a registration that is written whole or not at all.
#include "main/data/modDataManagerFunctions.h"

#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsMediaData.h"
#include "main/core/modGlobalVariables.h"
#include "main/data/modDatabaseOperations.h"
#include "main/project/modDatabaseOperations.h"
#include "platform/dao/Database.h"
#include "platform/dao/TableDef.h"
#include "platform/vbrt/DateTime.h"
#include "platform/vbrt/RtError.h"
#include "tests/main/project/ProjectTestSupport.h"
#include "tests/support/DatabaseProbe.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstring>
#include <functional>

namespace {

using Table = std::vector<std::vector<std::string>>;

// The rows of a query on the project's working file, opened with SQLite directly.
template <class Read> void EachRow(const std::string &path, const std::string &sql, Read read) {
  sqlite3 *file = nullptr;
  ASSERT_EQ(sqlite3_open_v2(path.c_str(), &file, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK) << path;
  sqlite3_stmt *statement = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(file, sql.c_str(), -1, &statement, nullptr), SQLITE_OK)
      << sqlite3_errmsg(file);
  while (sqlite3_step(statement) == SQLITE_ROW)
    read(statement);
  sqlite3_finalize(statement);
  sqlite3_close(file);
}

Table Query(const std::string &path, const std::string &sql) {
  Table rows;
  EachRow(path, sql, [&](sqlite3_stmt *statement) {
    std::vector<std::string> row;
    for (int i = 0; i < sqlite3_column_count(statement); ++i) {
      const unsigned char *text = sqlite3_column_text(statement, i);
      row.push_back(text ? reinterpret_cast<const char *>(text) : "<null>");
    }
    rows.push_back(row);
  });
  return rows;
}

// Every value of the estimation settings rows from `first` on, by row, as the file holds them
// (the bytes of each double), the key left out.
std::vector<std::vector<std::string>> SettingsFrom(const std::string &path, long first) {
  std::vector<std::vector<std::string>> rows;
  EachRow(path,
          "SELECT * FROM \"Geospatial Parameters\" WHERE TableIndexer >= " + std::to_string(first) +
              " ORDER BY TableIndexer",
          [&](sqlite3_stmt *statement) {
            std::vector<std::string> row;
            for (int i = 0; i < sqlite3_column_count(statement); ++i) {
              if (std::string(sqlite3_column_name(statement, i)) == "TableIndexer")
                continue;
              const double value = sqlite3_column_double(statement, i);
              row.emplace_back(reinterpret_cast<const char *>(&value), sizeof value);
            }
            rows.push_back(row);
          });
  return rows;
}

class ContaminantRegistrationTest : public projecttest::ProjectTest {
protected:
  void SetUp() override {
    ProjectTest::SetUp();
    CreateProjectWithData(dir + "/site.kvd", "Lead,7439-92-1,0,0,0,5,1,SO,1/5/2020\n"
                                             "Zinc,,10,0,0,3,0,GW,3/1/2020\n"
                                             "Arsenic,7440-38-2,2,8,0,1,1,SO,6/6/2020\n");
    ASSERT_EQ(kova::CurrentSession().Contaminants().count, 3);
    db = kova::CurrentSession().ProjectDatabase().get();
    file = db->Name();
    media = *kova::CurrentSession().Records().mediaData; // soil and groundwater hold samples
    // A second set-up analysis with its own index table, and a stale table of one that is not
    // set up.
    types.setSetup(2, true);
    for (const char *table : {"Human Health Indexes", "Ecological Indexes"})
      modDatabaseOperations::CreateAnalysisIndexesTable(*db, table, {"", "Lead", "Zinc", "Arsenic"},
                                                        {"", "", "", ""}, {false, false, false, false},
                                                        {0, 0, 0, 0}, 3);
    // Pooled estimation settings that no text copy would keep exactly.
    db->Execute("UPDATE [Geospatial Parameters] SET [Radius] = [TableIndexer] / 3.0 WHERE TableIndexer > 3");
    pooledSettingsBefore = SettingsFrom(file, 4);
    pooledNamesBefore =
        Query(file, "SELECT Name FROM \"Data Summary\" WHERE TableIndexer > 3 ORDER BY TableIndexer");
    ASSERT_EQ(pooledSettingsBefore.size(), 11u);
  }
  void Register(long k, long &count) {
    std::vector<std::string> names{""}, cas{""};
    for (long i = 1; i <= k; ++i) {
      names.push_back(k == 1 ? "Copper" : "New " + std::to_string(i));
      cas.push_back(k == 1 ? "7440-50-8" : "");
    }
    std::vector<long> mediaTypes{0, 2, 3, 2};
    mediaTypes.resize(static_cast<std::size_t>(count + k) + 1, 1); // the new ones: surface water
    // Behind them the pooled entries of a program-wide list, one per medium: no medium of a
    // new contaminant.
    for (long m = 1; m <= 11; ++m)
      mediaTypes.push_back(m);
    modDataManagerFunctions::AddContaminantToIndexTables(*db, k, count, names, cas, types, media, mediaTypes);
  }
  dao::Database *db = nullptr;
  std::string file;
  clsAnalysisTypes types;
  clsMediaData media;
  std::vector<std::vector<std::string>> pooledSettingsBefore;
  Table pooledNamesBefore;
};

TEST_F(ContaminantRegistrationTest, OneNewContaminantEntersEveryTableBeforeThePooledRows) {
  long count = 3;
  Register(1, count);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(Query(file,
                  "SELECT \"Officially Assigned\", \"Assigned Contaminant Names\", \"Assigned CasNumbers\", "
                  "\"Index\" FROM \"General Indexes\" WHERE TableIndexer = 4"),
            (Table{{"0", "Copper", "7440-50-8", "4"}}));
  // Elsewhere a contaminant is unmatched until its analysis is set up again: no index of a
  // match (in a custom analysis the index picks a criterion's row).
  EXPECT_EQ(Query(file, "SELECT \"Officially Assigned\", \"Assigned Contaminant Names\", \"Index\" FROM "
                        "\"Human Health Indexes\" WHERE TableIndexer = 4"),
            (Table{{"0", "Copper", "0"}}));
  EXPECT_TRUE(Query(file, "SELECT * FROM \"Ecological Indexes\" WHERE TableIndexer = 4").empty());
  EXPECT_EQ(Query(file, "SELECT Name, CASNumber, ContaminantIsIncluded, \"Log Transformed\", \"Interpolation "
                        "Method\", MediaType FROM \"Data Summary\" WHERE TableIndexer = 4"),
            (Table{{"Copper", "7440-50-8", "True", "0", "2", "1"}}));
  EXPECT_EQ(Query(file, "SELECT Name FROM \"Data Summary\" WHERE TableIndexer > 4 ORDER BY TableIndexer"),
            pooledNamesBefore);
  EXPECT_EQ(Query(file, "SELECT MAX(TableIndexer) FROM \"Data Summary\""), (Table{{"15"}}));
  // Row 4 holds -999 in every setting; rows 5 to 15 the former pooled rows, value for value.
  const auto settings = SettingsFrom(file, 4);
  ASSERT_EQ(settings.size(), 12u);
  for (const std::string &bytes : settings[0]) {
    double value = 0;
    std::memcpy(&value, bytes.data(), sizeof value);
    EXPECT_EQ(value, -999.0);
  }
  EXPECT_EQ(std::vector<std::vector<std::string>>(settings.begin() + 1, settings.end()),
            pooledSettingsBefore);
  EXPECT_EQ(Query(file,
                  "SELECT Included FROM \"Contaminants Currently Included\" WHERE ChemicalID IN (4, 15) "
                  "ORDER BY ChemicalID"),
            (Table{{"-1"}, {"0"}}));
  EXPECT_EQ(
      Query(file, "SELECT Name, \"Background Match\" FROM \"Background Matches\" WHERE TableIndexer = 4"),
      (Table{{"Copper", "0"}}));
  EXPECT_EQ(Query(file, "SELECT \"Soft Data Index\" FROM \"Soft Data Support\" WHERE TableIndexer = 4"),
            (Table{{"0"}}));
  EXPECT_EQ(Query(file, "SELECT Value FROM Miscellaneous WHERE TableIndexer = 2"), (Table{{"4"}}));
  // Surface water, the new contaminant's medium, is available now; the media the project has
  // no samples of stay unavailable.
  EXPECT_EQ(
      Query(file,
            "SELECT TableIndexer, \"Media Is Available\" FROM \"Available Media\" ORDER BY TableIndexer"),
      (Table{{"1", "-1"},
             {"2", "-1"},
             {"3", "-1"},
             {"4", "0"},
             {"5", "0"},
             {"6", "0"},
             {"7", "0"},
             {"8", "0"},
             {"9", "0"},
             {"10", "0"},
             {"11", "0"}}));
  EXPECT_FALSE(Query(file, "SELECT * FROM \"Correlation Modeling Table\" WHERE TableIndexer = 4").empty());
}

TEST_F(ContaminantRegistrationTest, FifteenNewContaminantsMoveTheElevenPooledRowsBehindAllOfThem) {
  long count = 3;
  Register(15, count);
  EXPECT_EQ(Query(file, "SELECT MIN(TableIndexer), MAX(TableIndexer) FROM \"Geospatial Parameters\" WHERE "
                        "TableIndexer > 18"),
            (Table{{"19", "29"}}));
  const auto settings = SettingsFrom(file, 19);
  EXPECT_EQ(settings, pooledSettingsBefore);
  EXPECT_EQ(Query(file, "SELECT Name FROM \"Data Summary\" WHERE TableIndexer > 18 ORDER BY TableIndexer"),
            pooledNamesBefore);
  EXPECT_EQ(Query(file, "SELECT COUNT(*) FROM \"General Indexes\""), (Table{{"18"}}));
  EXPECT_EQ(Query(file, "SELECT Radius FROM \"Geospatial Parameters\" WHERE TableIndexer = 18"),
            (Table{{"-999.0"}}));
  EXPECT_EQ(Query(file, "SELECT Value FROM Miscellaneous WHERE TableIndexer = 2"), (Table{{"18"}}));
}

TEST_F(ContaminantRegistrationTest, NoNewContaminantChangesNothing) {
  const auto before = projecttest::Content(*db);
  long count = 3;
  Register(0, count);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(projecttest::Content(*db), before);
}

// A write that fails (once, or from then on) fails the registration: every table as it was
// and the count not raised. Only the run past the last write registers, once.
void ExpectEachFailedWriteLeavesEveryTableAsItWas(dao::Database &db, const std::string &file,
                                                  kova::test::FaultMode mode,
                                                  const std::function<void()> &work) {
  const auto before = projecttest::Content(db);
  const long failures = kova::test::ProbeEveryWrite(mode, 2000, [&](kova::test::FaultProbe &probe) {
    bool raised = false;
    probe.Arm();
    try {
      work();
    } catch (const vbrt::RtError &) {
      raised = true;
    }
    probe.Disarm();
    EXPECT_EQ(raised, probe.reached) << probe.What();
    if (raised)
      EXPECT_EQ(projecttest::Content(db), before) << probe.What();
    EXPECT_EQ(Query(file, "SELECT Value FROM Miscellaneous WHERE TableIndexer = 2"),
              (Table{{raised ? "3" : "4"}}))
        << probe.What();
  });
  EXPECT_GT(failures, 10) << kova::test::NameOf(mode);
}

TEST_F(ContaminantRegistrationTest, EachWriteFailingOnceLeavesEveryTableAsItWas) {
  long count = 3;
  ExpectEachFailedWriteLeavesEveryTableAsItWas(*db, file, kova::test::FaultMode::OneShot, [&] {
    count = 3;
    Register(1, count);
  });
}

TEST_F(ContaminantRegistrationTest, EveryWriteFailingFromOneOnLeavesEveryTableAsItWas) {
  long count = 3;
  ExpectEachFailedWriteLeavesEveryTableAsItWas(*db, file, kova::test::FaultMode::Persistent, [&] {
    count = 3;
    Register(1, count);
  });
}

// The results gallery's and the prior's registrations are one unit of work each, with the
// marking of official assignment and the second count write inside it.
TEST_F(ContaminantRegistrationTest, EachFailedWriteOfAStoredResultOrAPriorLeavesEveryTableAsItWas) {
  // One mode: the registration inside is probed in both above.
  const kova::test::FaultMode mode = kova::test::FaultMode::OneShot;
  ExpectEachFailedWriteLeavesEveryTableAsItWas(*db, file, mode, [&] {
    long registeredAs = 0;
    modDataManagerFunctions::AddResultToContaminantTables("Kriged Lead", *db, types, media, {0, 2, 3, 2}, 3,
                                                          registeredAs);
  });
  // The run past the last write registered the result: a fresh project for the prior.
  TearDown();
  SetUp();
  ExpectEachFailedWriteLeavesEveryTableAsItWas(*db, file, mode, [&] {
    long count = 3;
    modDataManagerFunctions::AddProfessionalJudgmentToContaminantTables("Expert view", *db, types, count,
                                                                        media, {0, 2, 3, 2, 8});
  });
}

TEST_F(ContaminantRegistrationTest, AStoredResultIsMatchedInEverySetUpAnalysisAndAPriorInNone) {
  long registeredAs = 0;
  modDataManagerFunctions::AddResultToContaminantTables("Kriged Lead", *db, types, media, {0, 2, 3, 2}, 3,
                                                        registeredAs);
  EXPECT_EQ(registeredAs, 4);
  for (const char *table : {"General Indexes", "Human Health Indexes"})
    EXPECT_EQ(Query(file, std::string("SELECT \"Officially Assigned\", \"Index\" FROM \"") + table +
                              "\" WHERE TableIndexer = 4"),
              (Table{{"-1", "4"}}))
        << table;
  EXPECT_EQ(Query(file, "SELECT MediaType FROM \"Data Summary\" WHERE TableIndexer = 4"), (Table{{"10"}}));

  long count = 4;
  modDataManagerFunctions::AddProfessionalJudgmentToContaminantTables("Expert view", *db, types, count, media,
                                                                      {0, 2, 3, 2, 10, 8});
  EXPECT_EQ(count, 4);
  for (const char *table : {"General Indexes", "Human Health Indexes"})
    EXPECT_EQ(
        Query(file, std::string("SELECT \"Officially Assigned\", \"Assigned Contaminant Names\" FROM \"") +
                        table + "\" WHERE TableIndexer = 5"),
        (Table{{"0", "Expert view"}}))
        << table;
  EXPECT_EQ(Query(file, "SELECT Value FROM Miscellaneous WHERE TableIndexer = 2"), (Table{{"5"}}));
  EXPECT_EQ(Query(file, "SELECT MediaType FROM \"Data Summary\" WHERE TableIndexer = 5"), (Table{{"8"}}));
}

// The limits of "Time Intervals". The keys are compared byte for byte: SQLite alone has not the
// program's text order.
constexpr const char *kLimitsQuery =
    "SELECT TableIndexer, Intervals FROM \"Time Intervals\" WHERE TableIndexer COLLATE "
    "BINARY IN ('Minimum Starting Date', 'Maximum Ending Date') ORDER BY TableIndexer "
    "COLLATE BINARY";

TEST_F(ContaminantRegistrationTest, TheDateRangeAndCountFollowTheImportsDateColumnAndFlag) {
  const Table blank{{"Maximum Ending Date", ""}, {"Minimum Starting Date", ""}};
  struct Case {
    long dateColumn;
    bool update;
    const char *count;
    Table limits;
  } cases[] = {
      {9, true, "7", {{"Maximum Ending Date", "2020-06-06"}, {"Minimum Starting Date", "2020-01-05"}}},
      {-1, true, "7", blank}, // no date column: only the count
      {9, false, "3", blank}, // the flag down: neither
  };
  // The project's "(All)" query is the import's over the new range; the range the analyst
  // added stays.
  const std::vector<std::string> analysts{"", " to  (All)", "2/1/2020 to 3/1/2020"};
  for (const Case &c : cases) {
    db->Execute("UPDATE [Time Intervals] SET [Intervals] = ''");
    modDatabaseOperations::SaveRecentDateQueries(*db, analysts);
    modDatabaseOperations::WriteNumberOfContaminants(*db, 3);
    const std::vector<long> roles{1, 2, 3, 4, 5, 6, 7, 8, c.dateColumn};
    std::string start, end;
    bool flag = c.update;
    modDataManagerFunctions::UpdateDateRangeAfterImport(*db, 7, roles, false, start, end, flag);
    EXPECT_EQ(flag, c.update);
    EXPECT_EQ(Query(file, "SELECT Value FROM Miscellaneous WHERE TableIndexer = 2"), (Table{{c.count}}))
        << c.dateColumn << " " << c.update;
    EXPECT_EQ(Query(file, kLimitsQuery), c.limits) << c.dateColumn << " " << c.update;
    std::vector<std::string> queries;
    modDatabaseOperations::ReadRecentDateQueries(*db, queries);
    const std::vector<std::string> renewed{"", "2020-01-05 to 2020-06-06 (All)", "2/1/2020 to 3/1/2020"};
    EXPECT_EQ(queries, c.dateColumn != -1 && c.update ? renewed : analysts)
        << c.dateColumn << " " << c.update;
  }
}

// The samples of the fixture date from 2020-01-05 to 2020-06-06. The renewed range is theirs; a
// current query becomes the whole new range, narrower after a deletion too, unless the analyst's
// own entry is the one chosen: that range stays, whatever its dates, also when they are those of
// the whole former range; an entry of the analyst's with the dates of the "(All)" one, "(All)"
// chosen after it, follows the samples.
TEST_F(ContaminantRegistrationTest, ARenewedDateRangeCoversTheSamplesAndOnlyTheAnalystsChosenRangeStays) {
  const std::vector<long> roles{1, 2, 3, 4, 5, 6, 7, 8, 9};
  const std::string analysts = "2/1/2020 to 2/20/2020";
  const std::string analystsOverTheWholeRange = "1/5/2020 to 3/1/2020";
  const struct {
    const char *what;
    modDataManagerFunctions::ProjectDates before;
    const char *start, *end;
  } cases[] = {
      {"a sample after the former range",
       {"2020-01-05", "2020-03-01", "2020-01-05", "2020-03-01", {"", "x to y (All)", analysts}, false},
       "2020-01-05",
       "2020-06-06"},
      {"the same days written otherwise",
       {"2020-01-05", "2020-03-01", "1/5/2020", "3/1/2020", {"", "x to y (All)", analysts}, false},
       "2020-01-05",
       "2020-06-06"},
      {"samples deleted from a wider range",
       {"2019-12-01", "2020-12-31", "2019-12-01", "2020-12-31", {"", "x to y (All)", analysts}, false},
       "2020-01-05",
       "2020-06-06"},
      {"a query an earlier version left beyond the samples",
       {"2020-01-05", "2020-03-01", "2020-01-05", "2020-04-01", {"", "x to y (All)", analysts}, false},
       "2020-01-05",
       "2020-06-06"},
      {"a range the analyst narrowed",
       {"2020-01-05", "2020-03-01", "2/1/2020", "2/20/2020", {"", "x to y (All)", analysts}, true},
       "2/1/2020",
       "2/20/2020"},
      {"a range the analyst set over more than the samples",
       {"2020-01-05",
        "2020-03-01",
        "2019-12-01",
        "2020-12-31",
        {"", "x to y (All)", "12/1/2019 to 12/31/2020"},
        true},
       "2019-12-01",
       "2020-12-31"},
      {"the analyst's entry on the former range's days, chosen",
       {"2020-01-05",
        "2020-03-01",
        "1/5/2020",
        "3/1/2020",
        {"", "x to y (All)", analystsOverTheWholeRange},
        true},
       "1/5/2020",
       "3/1/2020"},
      {"the analyst's entry on the former range's days, \"(All)\" chosen after it",
       {"2020-01-05",
        "2020-03-01",
        "2020-01-05",
        "2020-03-01",
        {"", "x to y (All)", analystsOverTheWholeRange},
        false},
       "2020-01-05",
       "2020-06-06"},
      {"a query on the days of an entry of the analyst's that is not the one chosen",
       {"2020-01-05", "2020-03-01", "2/1/2020", "2/20/2020", {"", "x to y (All)", analysts}, false},
       "2020-01-05",
       "2020-06-06"},
      {"no recent date queries",
       {"2020-01-05", "2020-03-01", "2/1/2020", "2/20/2020", {}, false},
       "2020-01-05",
       "2020-06-06"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    modDataManagerFunctions::ProjectDates dates = c.before;
    ASSERT_TRUE(modDataManagerFunctions::RenewTheDateRange(*db, roles, dates));
    EXPECT_EQ(dates.minimum, "2020-01-05");
    EXPECT_EQ(dates.maximum, "2020-06-06");
    EXPECT_EQ(dates.start, c.start);
    EXPECT_EQ(dates.end, c.end);
    std::vector<std::string> queries =
        c.before.queries.empty() ? std::vector<std::string>{""} : c.before.queries;
    queries.resize(std::max<std::size_t>(queries.size(), 2));
    queries[1] = "2020-01-05 to 2020-06-06 (All)";
    EXPECT_EQ(dates.queries, queries);
    modDataManagerFunctions::ProjectDates stored;
    bool read = false;
    modDatabaseOperations::ReadTimeIntervals(*db, stored.minimum, stored.maximum, stored.start, stored.end,
                                             read);
    modDatabaseOperations::ReadRecentDateQueries(*db, stored.queries);
    EXPECT_EQ(std::vector<std::string>({stored.minimum, stored.maximum, stored.start, stored.end}),
              std::vector<std::string>({dates.minimum, dates.maximum, dates.start, dates.end}));
    EXPECT_EQ(stored.queries, dates.queries);
  }
  // Without a date column nothing changes.
  modDataManagerFunctions::ProjectDates dates = cases[0].before;
  EXPECT_FALSE(modDataManagerFunctions::RenewTheDateRange(*db, {1, 2, 3, 4, 5, 6, 7, 8, -1}, dates));
  EXPECT_EQ(dates.maximum, "2020-03-01");
}

// A sample dated `day` (a copy of the first sample's row under a new key).
void AddSampleDated(dao::Database &db, long key, const std::string &day) {
  std::string columns, copied;
  std::vector<dao::Value> values;
  auto &fields = db.TableDefs("Selected Data").Fields();
  for (int i = 0; i < fields.Count(); ++i) {
    const std::string &name = fields[i].Name();
    columns += (i ? ", [" : "[") + name + "]";
    if (name == "Date")
      values.emplace_back(static_cast<double>(vbrt::CDate(day)));
    else if (name == "TableIndexer")
      values.emplace_back(key);
    copied += (i ? ", " : "") + (name == "Date" || name == "TableIndexer" ? "?" : "[" + name + "]");
  }
  db.Execute("INSERT INTO [Selected Data] (" + columns + ") SELECT " + copied +
                 " FROM [Selected Data] WHERE TableIndexer = 1",
             values);
}

// Through additions after the last date and deletions of the newest samples, in any order, a
// query over the whole range goes on holding every sample, as the "(All)" query does; a range
// the analyst narrowed stays through them all, also while a deletion makes it the whole range.
TEST_F(ContaminantRegistrationTest, AQueryOverTheWholeRangeHoldsEverySampleThroughAdditionsAndDeletions) {
  const std::vector<long> roles{1, 2, 3, 4, 5, 6, 7, 8, 9};
  modDataManagerFunctions::ProjectDates whole{"2020-01-05", "2020-06-06", "2020-01-05", "2020-06-06", {}};
  modDataManagerFunctions::ProjectDates narrowed{
      "2020-01-05", "2020-06-06", "2020-01-05", "2020-03-01", {"", " to  (All)", "1/5/2020 to 3/1/2020"},
      true};
  const struct {
    const char *what;
    std::function<void()> change;
    const char *first, *last;
  } steps[] = {
      {"a sample a day after the last", [&] { AddSampleDated(*db, 10, "2020-06-07"); }, "2020-01-05",
       "2020-06-07"},
      {"the two newest samples deleted",
       [&] { db->Execute("DELETE FROM [Selected Data] WHERE TableIndexer IN (3, 10)"); }, "2020-01-05",
       "2020-03-01"},
      {"a sample a month later", [&] { AddSampleDated(*db, 11, "2020-04-01"); }, "2020-01-05", "2020-04-01"},
      {"the first sample deleted", [&] { db->Execute("DELETE FROM [Selected Data] WHERE TableIndexer = 1"); },
       "2020-03-01", "2020-04-01"},
  };
  for (const auto &step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    ASSERT_TRUE(modDataManagerFunctions::RenewTheDateRange(*db, roles, whole));
    EXPECT_EQ(std::vector<std::string>({whole.minimum, whole.maximum, whole.start, whole.end}),
              std::vector<std::string>({step.first, step.last, step.first, step.last}));
    EXPECT_EQ(whole.queries,
              (std::vector<std::string>{"", std::string(step.first) + " to " + step.last + " (All)"}));
    ASSERT_TRUE(modDataManagerFunctions::RenewTheDateRange(*db, roles, narrowed));
    EXPECT_EQ(std::vector<std::string>({narrowed.minimum, narrowed.maximum, narrowed.start, narrowed.end}),
              std::vector<std::string>({step.first, step.last, "2020-01-05", "2020-03-01"}));
  }
}

// The renewal writes the range, the current query and the recent queries together or, when a
// write fails, none of them.
TEST_F(ContaminantRegistrationTest, EachFailedWriteOfARenewedDateRangeKeepsTheTablesAsTheyWere) {
  const std::vector<long> roles{1, 2, 3, 4, 5, 6, 7, 8, 9};
  for (const kova::test::FaultMode mode :
       {kova::test::FaultMode::OneShot, kova::test::FaultMode::Persistent}) {
    const long failures = kova::test::ProbeEveryWrite(mode, 50, [&](kova::test::FaultProbe &probe) {
      modDatabaseOperations::CreateTimeIntervalsTable(*db, "2020-01-05", "2020-03-01", "2020-01-05",
                                                      "2020-03-01");
      modDatabaseOperations::SaveRecentDateQueries(*db, {"", " to  (All)"});
      const std::vector<std::string> before = projecttest::Content(*db);
      modDataManagerFunctions::ProjectDates dates{
          "2020-01-05", "2020-03-01", "2020-01-05", "2020-03-01", {"", " to  (All)", "2/1/2020 to 3/1/2020"}};
      const modDataManagerFunctions::ProjectDates held = dates;
      probe.Arm();
      bool renewed = false;
      const bool raised = !vbrt::IgnoreErrors(
          [&] { renewed = modDataManagerFunctions::RenewTheDateRange(*db, roles, dates); });
      probe.Disarm();
      if (raised) {
        EXPECT_TRUE(probe.reached);
        EXPECT_EQ(projecttest::Content(*db), before) << probe.What();
        EXPECT_EQ(dates.maximum, held.maximum) << "the caller's dates stay too";
        EXPECT_EQ(dates.queries, held.queries);
      } else {
        EXPECT_TRUE(renewed) << probe.What();
        EXPECT_EQ(Query(file, kLimitsQuery),
                  (Table{{"Maximum Ending Date", "2020-06-06"}, {"Minimum Starting Date", "2020-01-05"}}));
        std::vector<std::string> stored;
        modDatabaseOperations::ReadRecentDateQueries(*db, stored);
        EXPECT_EQ(stored, dates.queries);
      }
    });
    EXPECT_GT(failures, 1) << kova::test::NameOf(mode);
  }
}

const char *const kBoundaryQuery = "SELECT Description, Value FROM \"Site Boundary\" ORDER BY TableIndexer";

// The stored boundary over the fixture's samples (easting 0..10, northing 0..8) between the
// surface and `bottom`, still following them.
Table FollowingBoundaryDownTo(const char *bottom) {
  return {{"Easting Maximum", "10.0"},   {"Easting Minimum", "0.0"},   {"Northing Maximum", "8.0"},
          {"Northing Minimum", "0.0"},   {"Vertical Maximum", bottom}, {"Vertical Minimum", "0.0"},
          {"Follows The Samples", "1.0"}};
}

// An import renews the boundary that follows the samples over all of them, in depth too, with
// the date range; one the analyst set stays exactly as it was.
TEST_F(ContaminantRegistrationTest, AnImportRenewsAFollowingBoundaryInAllThreeDirectionsAndKeepsTheAnalysts) {
  const std::vector<long> roles{1, 2, 3, 4, 5, 6, 7, 8, 9};
  ASSERT_EQ(Query(file, kBoundaryQuery), FollowingBoundaryDownTo("0.0")) << "as the new project stored it";
  db->Execute("UPDATE [Selected Data] SET [Depth] = 2.5 WHERE [Name] = 'Arsenic'");
  std::string start, end;
  bool flag = true;
  modDataManagerFunctions::UpdateDateRangeAfterImport(*db, 3, roles, false, start, end, flag);
  EXPECT_EQ(Query(file, kBoundaryQuery), FollowingBoundaryDownTo("2.5"));
  clsDataSpatialExtent theAnalysts;
  theAnalysts.setEastingMinimum(-5);
  theAnalysts.setEastingMaximum(20);
  theAnalysts.setNorthingMinimum(-5);
  theAnalysts.setNorthingMaximum(20);
  modDatabaseOperations::WriteSiteBoundary(*db, theAnalysts, false);
  const Table set = Query(file, kBoundaryQuery);
  db->Execute("UPDATE [Selected Data] SET [Depth] = 4 WHERE [Name] = 'Lead'");
  modDataManagerFunctions::UpdateDateRangeAfterImport(*db, 3, roles, false, start, end, flag);
  EXPECT_EQ(Query(file, kBoundaryQuery), set);
}

// The renewed boundary is part of the import's registration: a failed write leaves it, with
// every other table, as it was; the import past the last write renews it.
class ImportedDepthsTest : public ContaminantRegistrationTest,
                           public testing::WithParamInterface<kova::test::FaultMode> {};

TEST_P(ImportedDepthsTest, EachFailedWriteOfAnImportKeepsTheFollowingBoundaryAsItWas) {
  const std::vector<long> roles{1, 2, 3, 4, 5, 6, 7, 8, 9};
  db->Execute("UPDATE [Selected Data] SET [Depth] = 2.5 WHERE [Name] = 'Arsenic'");
  ExpectEachFailedWriteLeavesEveryTableAsItWas(*db, file, GetParam(), [&] {
    modDataManagerFunctions::UpdateContaminantTablesAfterImport({"", "Copper"}, {"", "7440-50-8"}, {0, 1},
                                                                *db, types, 3, media, 9, roles, false, false);
  });
  EXPECT_EQ(Query(file, kBoundaryQuery), FollowingBoundaryDownTo("2.5"));
}

INSTANTIATE_TEST_SUITE_P(Modes, ImportedDepthsTest,
                         testing::Values(kova::test::FaultMode::OneShot, kova::test::FaultMode::Persistent));

TEST(NameExistsForMedia, NamesAndCasNumbersCompareExactlyWithinTheMedium) {
  const std::vector<std::string> names{"", "Lead", "Zinc", "Lead"};
  const std::vector<std::string> cas{"", "7439-92-1", "", "x"};
  const std::vector<std::vector<long>> ofMedium{{}, {}, {0, 1}, {0, 2, 3}};
  EXPECT_TRUE(modDataManagerFunctions::NameExistsForMedia(2, "Lead", names, 1, ofMedium));
  EXPECT_FALSE(modDataManagerFunctions::NameExistsForMedia(2, "lead", names, 1, ofMedium));
  EXPECT_FALSE(modDataManagerFunctions::NameExistsForMedia(2, "Zinc", names, 1, ofMedium));
  EXPECT_TRUE(modDataManagerFunctions::NameExistsForMedia(3, "Lead", names, 2, ofMedium));
  EXPECT_FALSE(modDataManagerFunctions::NameExistsForMedia(3, "Lead", names, 1, ofMedium));
  EXPECT_TRUE(modDataManagerFunctions::CasNumberExistsForMedia(2, "7439-92-1", cas, 1, ofMedium));
  EXPECT_FALSE(modDataManagerFunctions::CasNumberExistsForMedia(3, "7439-92-1", cas, 2, ofMedium));
}

} // namespace
