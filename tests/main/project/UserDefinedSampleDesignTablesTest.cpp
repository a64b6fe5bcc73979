// Judgmental sample designs: making a design, rewriting and reading its samples, the list
// of names, names the program refuses, and writes that fail keeping what was stored.
#include "main/project/UserDefinedSampleDesignTables.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsUserSample.h"
#include "platform/vbrt/RtError.h"
#include "tests/main/project/ProjectTestSupport.h"

using namespace projecttest;
using namespace modDatabaseOperations;
using Table = std::vector<std::vector<std::string>>;

namespace {

// Each tuple is easting, northing, depth and core ID, in that order. Every entry gets an object of
// its own, since the collection is given pointers and a reused object would show the last tuple
// everywhere. The row order checks below rely on the samples being added in list order.
colUserSamples Samples(const std::vector<std::tuple<double, double, double, long>> &list) {
  colUserSamples samples;
  for (const auto &[e, n, d, core] : list) {
    auto s = std::make_shared<clsUserSample>();
    s->Easting = e;
    s->Northing = n;
    s->Depth = d;
    s->CoreID = core;
    samples.Add(s);
  }
  return samples;
}

class UserDefinedSampleDesignTablesTest : public ProjectTest {
protected:
  // AddANewUserDefinedSampleDesign needs the list of names, which NewDatabase alone does not make.
  // Element 0 is a placeholder that is not stored, so the table starts with the single row
  // "(New)".
  std::shared_ptr<dao::Database> WithNameList(const std::string &name) {
    auto db = NewDatabase(name);
    SaveUserDefinedSampleNames(*db, {std::string(), "(New)"});
    return db;
  }
};

TEST_F(UserDefinedSampleDesignTablesTest, ANewDesignHasAnEmptyTableAndIsListed) {
  auto db = WithNameList("a.kvd");
  clsErrorReport report;
  // A location given beforehand shows both outcomes: success leaves "\Step" as it was, a failure
  // appends the name of the routine.
  report.setErrorLocation("\\Step");
  AddANewUserDefinedSampleDesign(*db, "Area1", report);
  EXPECT_EQ(report.ErrorID(), 0);
  EXPECT_EQ(report.ErrorLocation(), "\\Step");
  std::vector<std::string> fields;
  // Each field becomes name/type with DAO's type numbers: 7 is a double, 10 a text, 4 a long. The
  // comparison fixes the order of the fields as well.
  for (const auto &f : db->TableDefs("Area1kvdSampleDesign").Fields())
    fields.push_back(f->Name() + "/" + std::to_string(f->Type()));
  EXPECT_EQ(fields,
            (std::vector<std::string>{"Easting/7", "Northing/7", "Depth/7", "SampleID/10", "CoreID/4"}));
  EXPECT_EQ(Rows(*db, "SELECT COUNT(*) FROM [Area1kvdSampleDesign]"), (Table{{"0"}}));
  EXPECT_EQ(Rows(*db, "SELECT [Name] FROM [User Defined Samples]"), (Table{{"(New)"}, {"Area1"}}));

  // The same name again is refused and the list stays as it is.
  AddANewUserDefinedSampleDesign(*db, "Area1", report);
  EXPECT_NE(report.ErrorID(), 0);
  EXPECT_EQ(report.ErrorLocation(), "\\Step\\AddANewUserDefinedSampleDesign");
  EXPECT_EQ(Rows(*db, "SELECT [Name] FROM [User Defined Samples]"), (Table{{"(New)"}, {"Area1"}}));
}

TEST_F(UserDefinedSampleDesignTablesTest, SavedSamplesReadBackInTheirOrder) {
  auto db = WithNameList("s.kvd");
  clsErrorReport report;
  AddANewUserDefinedSampleDesign(*db, "Area1", report);
  // 0.1 + 0.2 is not the same double as 0.3, so the exact comparison below fails if digits are
  // lost on the way. Two samples share core 4, so a core ID may repeat.
  SaveUserDefinedSampleDesign(*db, "Area1",
                              Samples({{10, 20, -1.5, 0}, {11, 21, 0.1 + 0.2, 4}, {12, 22, 3, 4}}), report);
  EXPECT_EQ(report.ErrorID(), 0);
  // The helper sets no sample ID; "dummy" is what the save writes in its place.
  EXPECT_EQ(Rows(*db, "SELECT [SampleID], [CoreID] FROM [Area1kvdSampleDesign]"),
            (Table{{"dummy", "0"}, {"dummy", "4"}, {"dummy", "4"}}));
  UserDesignSamples read;
  ReadUserDefinedSampleDesign(*db, "Area1", read, report);
  EXPECT_EQ(report.ErrorID(), 0);
  // The arrays count from 1: element 0 is an unused zero, so three samples give four elements
  // while count is 3.
  EXPECT_EQ(read.count, 3);
  EXPECT_EQ(read.eastings, (std::vector<double>{0, 10, 11, 12}));
  EXPECT_EQ(read.northings, (std::vector<double>{0, 20, 21, 22}));
  EXPECT_EQ(read.depths, (std::vector<double>{0, -1.5, 0.1 + 0.2, 3}));
  EXPECT_EQ(read.coreIDs, (std::vector<long>{0, 0, 4, 4}));

  // A save replaces the stored samples: one after three gives a count of 1, not 4. The same struct
  // is read into again, so its arrays must shrink from four elements to two.
  SaveUserDefinedSampleDesign(*db, "Area1", Samples({{1, 2, 3, 0}}), report);
  ReadUserDefinedSampleDesign(*db, "Area1", read, report);
  EXPECT_EQ(read.count, 1);
  EXPECT_EQ(read.eastings, (std::vector<double>{0, 1}));
  // The list of names is not touched by the samples.
  EXPECT_EQ(Rows(*db, "SELECT [Name] FROM [User Defined Samples]"), (Table{{"(New)"}, {"Area1"}}));
}

TEST_F(UserDefinedSampleDesignTablesTest, AnEmptyDesignReadsAsNoSamples) {
  auto db = WithNameList("e.kvd");
  clsErrorReport report;
  AddANewUserDefinedSampleDesign(*db, "Empty", report);
  report.setErrorLocation("\\Map");
  UserDesignSamples read;
  // Leftovers of an earlier read, which must be gone afterwards, with only element 0 left in the
  // arrays.
  read.count = 5;
  read.eastings.assign(6, 1.0);
  ReadUserDefinedSampleDesign(*db, "Empty", read, report);
  EXPECT_EQ(report.ErrorID(), 0);
  EXPECT_EQ(report.ErrorLocation(), "\\Map");
  EXPECT_EQ(read.count, 0);
  EXPECT_EQ(read.eastings.size(), 1u);
  EXPECT_EQ(read.coreIDs.size(), 1u);

  // A missing design table is reported and what the caller held stays.
  read.count = 2;
  ReadUserDefinedSampleDesign(*db, "Gone", read, report);
  EXPECT_NE(report.ErrorID(), 0);
  EXPECT_EQ(report.ErrorLocation(), "\\Map\\ReadUserDefinedSampleDesign");
  EXPECT_EQ(read.count, 2);
}

TEST_F(UserDefinedSampleDesignTablesTest, NameListRoundTripsWithNewAlwaysFirst) {
  const struct {
    const char *what;
    std::vector<std::string> written;
    std::vector<std::string> read;
  } cases[] = {{"new project", {"", "(New)"}, {"", "(New)"}},
               {"two designs", {"", "(New)", "Area1", "Area2"}, {"", "(New)", "Area1", "Area2"}},
               // A list written without elements leaves an empty table, which still reads.
               {"no elements", {""}, {"", "(New)"}},
               {"(New) lost", {"", "Area1"}, {"", "(New)", "Area1"}}};
  int made = 0;
  for (const auto &c : cases) {
    auto db = WithNameList("n" + std::to_string(++made) + ".kvd");
    // WithNameList has already stored "(New)", so this write must replace the list. Element 0 is
    // not stored: four elements give three rows, the lone blank gives none.
    SaveUserDefinedSampleNames(*db, c.written);
    EXPECT_EQ(Rows(*db, "SELECT COUNT(*) FROM [User Defined Samples]"),
              (Table{{std::to_string(c.written.size() - 1)}}))
        << c.what;
    clsErrorReport report;
    // The stale entry must not survive the read. Where no "(New)" row is stored the read supplies
    // it at element 1, so {"", "Area1"} comes back as three elements.
    std::vector<std::string> names = {"stale"};
    ReadUserDefinedSampleDesignNames(*db, names, report);
    EXPECT_EQ(report.ErrorID(), 0) << c.what;
    EXPECT_EQ(names, c.read) << c.what;
  }
}

TEST_F(UserDefinedSampleDesignTablesTest, AMissingNameListIsReportedAndTheNamesStay) {
  auto db = NewDatabase("x.kvd");
  clsErrorReport report;
  std::vector<std::string> names = {"", "(New)", "Kept"};
  ReadUserDefinedSampleDesignNames(*db, names, report);
  EXPECT_NE(report.ErrorID(), 0);
  EXPECT_EQ(report.ErrorLocation(), "\\ReadUserDefinedSampleDesignNames");
  EXPECT_EQ(names, (std::vector<std::string>{"", "(New)", "Kept"}));
  // Adding a design without the list leaves no design table behind.
  clsErrorReport add;
  // Uses a report of its own, because the first one already holds an error and would hide a call
  // that reported none.
  AddANewUserDefinedSampleDesign(*db, "Orphan", add);
  EXPECT_NE(add.ErrorID(), 0);
  EXPECT_FALSE(HasTable(*db, "OrphankvdSampleDesign"));
}

TEST_F(UserDefinedSampleDesignTablesTest, HostileNamesNeverReachAnotherTable) {
  const std::string longName(300, 'L');
  const struct {
    std::string name;
    bool accepted;
  } cases[] = {{"O'Hare's field", true},
               {"Area \"1\"; DROP TABLE \"User Defined Samples\"", false},
               {"x]; DROP TABLE [User Defined Samples", false},
               {"sqlite_master", false},
               {"TableIndexer", true},
               {longName, false},
               {"", false}};
  int made = 0;
  for (const auto &c : cases) {
    auto db = WithNameList("h" + std::to_string(++made) + ".kvd");
    SaveUserDefinedSampleNames(*db, {"", "(New)", "Other"});
    clsErrorReport other;
    // "Other" is already listed but has no table yet, and adding it is expected to succeed, so
    // being listed is not by itself a ground for refusal.
    AddANewUserDefinedSampleDesign(*db, "Other", other);
    SaveUserDefinedSampleDesign(*db, "Other", Samples({{1, 1, 1, 0}}), other);
    ASSERT_EQ(other.ErrorID(), 0);
    const std::vector<std::string> before = Content(*db);

    clsErrorReport report;
    // No design was added under this name first: for an accepted name the save has to make the
    // table itself, for a refused one it must report and change nothing.
    SaveUserDefinedSampleDesign(*db, c.name, Samples({{5, 6, 7, 1}}), report);
    EXPECT_EQ(report.ErrorID() == 0, c.accepted) << c.name;
    std::vector<std::string> after = Content(*db);
    if (c.accepted) {
      const std::string table = UserDefinedSampleDesignTableName(c.name);
      EXPECT_EQ(Rows(*db, "SELECT [Easting] FROM [" + table + "]"), (Table{{"5"}})) << c.name;
      // rfind with position 0 tests for a prefix. Once the lines of the new table are taken out,
      // the content must equal what it was before. For a refused name nothing is taken out, so the
      // whole database has to match.
      std::erase_if(after, [&](const std::string &line) {
        return line.rfind(table, 0) == 0 || line.rfind("table " + table, 0) == 0;
      });
    }
    EXPECT_EQ(after, before) << c.name;
  }
}

TEST_F(UserDefinedSampleDesignTablesTest, EveryFailedWriteKeepsWhatWasStored) {
  auto withDesign = [](dao::Database &db) {
    SaveUserDefinedSampleNames(db, {"", "(New)"});
    clsErrorReport report;
    AddANewUserDefinedSampleDesign(db, "Area1", report);
    SaveUserDefinedSampleDesign(db, "Area1", Samples({{1, 2, 3, 0}}), report);
  };
  // The design routines report instead of raising; the loop wants a failure raised.
  auto raiseReported = [](const clsErrorReport &report) {
    if (report.ErrorID() != 0)
      vbrt::Raise(report.ErrorID(), report.ErrorDescription());
  };
  ExpectEveryWriterKeepsTheDatabase({
      {"SaveUserDefinedSampleNames", withDesign,
       [](dao::Database &db) {
         SaveUserDefinedSampleNames(db, {"", "(New)", "Area1", "Area2"});
       }},
      {"AddANewUserDefinedSampleDesign", withDesign,
       [&](dao::Database &db) {
         clsErrorReport report;
         AddANewUserDefinedSampleDesign(db, "Area2", report);
         raiseReported(report);
       }},
      {"SaveUserDefinedSampleDesign", withDesign,
       [&](dao::Database &db) {
         clsErrorReport report;
         // Two samples take the place of one, so a write broken off halfway would leave rows that
         // differ from the stored one.
         SaveUserDefinedSampleDesign(db, "Area1", Samples({{4, 5, 6, 2}, {7, 8, 9, 2}}), report);
         raiseReported(report);
       }},
  });
}

} // namespace
