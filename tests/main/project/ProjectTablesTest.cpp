// Create -> write -> read of the project's list, media, boundary and data tables, and the
// rules for files that lack a table or a row.
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsHTMLReport.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsResult.h"
#include "main/core/colGeospatialParameters.h"
#include "main/project/ProjectTableSupport.h"
#include "main/project/modDatabaseOperations.h"
#include "platform/dao/Testing.h"
#include "platform/vbrt/RtError.h"
#include "tests/main/project/ProjectTestSupport.h"

using namespace projecttest;
using namespace modDatabaseOperations;
using Table = std::vector<std::vector<std::string>>;

namespace {

class ProjectTablesTest : public ProjectTest {};

TEST_F(ProjectTablesTest, AvailableMediaRoundTrip) {
  auto db = NewDatabase("a.kvd");
  clsMediaData media;
  media.setMediaIsAvailable(2, true);
  media.setMediaIsAvailable(3, true);
  WriteAvailableMedia(*db, media);
  const Table rows =
      Rows(*db, "SELECT [TableIndexer], [Media Is Available], [Media Description] FROM [Available "
                "Media] ORDER BY [TableIndexer]");
  // The table has a row for each of the 11 media, available or not, so its size says nothing about
  // how many are available.
  ASSERT_EQ(rows.size(), 11u);
  EXPECT_EQ(rows[0][2], "Surfacewater");
  EXPECT_EQ(rows[10][2], "Background");
  clsMediaData back;
  // Medium 5 is set beforehand and is not among the stored ones. Reading must clear it, which
  // shows that the stored flags replace those held and are not merged into them.
  back.setMediaIsAvailable(5, true);
  ReadAvailableMedia(*db, back);
  for (long id = 1; id <= 11; ++id)
    EXPECT_EQ(back.MediaIsAvailable(id), id == 2 || id == 3) << id;
  // The second write goes over a table that already stands. The count of 11 below shows that its
  // rows are replaced, where appending would give 22.
  media.setMediaIsAvailable(9, true);
  WriteAvailableMedia(*db, media);
  ReadAvailableMedia(*db, back);
  EXPECT_TRUE(back.MediaIsAvailable(9));
  EXPECT_EQ(Rows(*db, "SELECT COUNT(*) FROM [Available Media]"), (Table{{"11"}}));
}

TEST_F(ProjectTablesTest, NonDetectOptionIsFoundUnderEitherSpelling) {
  auto db = NewDatabase("n.kvd");
  CreateNonDetectOptionTable(*db);
  // A new table holds 1, so the 0 read further down can only come from WriteNonDetectOption.
  EXPECT_EQ(Rows(*db, "SELECT [Value] FROM [NonDetect Option]"), (Table{{"1"}}));
  WriteNonDetectOption(*db, 0);
  // The two table names differ only in the case of one letter, which SQLite ignores in table
  // names, so both queries reach the same row.
  EXPECT_EQ(Rows(*db, "SELECT [Value] FROM [Nondetect Option]"), (Table{{"0"}}));
}

TEST_F(ProjectTablesTest, SiteBoundaryRoundTripAndMissingRules) {
  auto db = NewDatabase("s.kvd");
  clsDataSpatialExtent extent;
  extent.setEastingMinimum(1000);
  extent.setEastingMaximum(2000);
  extent.setNorthingMinimum(500);
  extent.setNorthingMaximum(900);
  extent.setVerticalMinimum(-10);
  extent.setVerticalMaximum(0);
  WriteSiteBoundary(*db, extent);
  // The repeated write must leave six rows and not twelve.
  WriteSiteBoundary(*db, extent);
  // Within each axis the maximum comes before the minimum. Readers go by the row's number, so this
  // order is part of the file format: row 5, deleted below, is the vertical maximum.
  EXPECT_EQ(Rows(*db, "SELECT [Description], [Value] FROM [Site Boundary] ORDER BY [TableIndexer]"),
            (Table{{"Easting Maximum", "2000"},
                   {"Easting Minimum", "1000"},
                   {"Northing Maximum", "900"},
                   {"Northing Minimum", "500"},
                   {"Vertical Maximum", "0"},
                   {"Vertical Minimum", "-10"}}));
  db->Execute("DELETE FROM [Site Boundary] WHERE [TableIndexer] = 5");
  clsDataSpatialExtent back;
  // 77 is a marker. A row missing from a table that exists leaves the object's own value standing,
  // so 77 must survive while the other five limits are read.
  back.setVerticalMaximum(77);
  ReadSiteBoundary(*db, back);
  EXPECT_EQ(back.EastingMaximum(), 2000);
  EXPECT_EQ(back.EastingMinimum(), 1000);
  EXPECT_EQ(back.NorthingMaximum(), 900);
  EXPECT_EQ(back.NorthingMinimum(), 500);
  EXPECT_EQ(back.VerticalMinimum(), -10);
  EXPECT_EQ(back.VerticalMaximum(), 77);

  auto empty = NewDatabase("e.kvd");
  clsDataSpatialExtent unit;
  unit.setVerticalMaximum(5);
  // A missing table is treated differently from a missing row: the whole extent is set to 0 to 1
  // in easting and northing and to 0 in the vertical, and even the 5 set just before is lost.
  ReadSiteBoundary(*empty, unit);
  EXPECT_EQ(std::vector<double>({unit.EastingMinimum(), unit.EastingMaximum(), unit.NorthingMinimum(),
                                 unit.NorthingMaximum(), unit.VerticalMinimum(), unit.VerticalMaximum()}),
            std::vector<double>({0, 1, 0, 1, 0, 0}));
}

// Whether the boundary follows the samples is the seventh row, written only for a boundary
// that follows them; every other table (the analyst's boundary, a file written before the row
// existed, a row holding anything but 1) holds the analyst's boundary. The six limits read
// the same either way.
TEST_F(ProjectTablesTest, ABoundaryThatFollowsTheSamplesIsRecordedInASeventhRow) {
  // The vertical limits are not set here and are expected as 0 in rows 5 and 6. The fractions
  // 1167.2 and 495.4 show that limits are not rounded on the way to the file and back.
  clsDataSpatialExtent extent;
  extent.setEastingMinimum(100);
  extent.setEastingMaximum(1167.2);
  extent.setNorthingMinimum(200);
  extent.setNorthingMaximum(495.4);
  const Table limits = {{"1", "Easting Maximum", "1167.2"}, {"2", "Easting Minimum", "100"},
                        {"3", "Northing Maximum", "495.4"}, {"4", "Northing Minimum", "200"},
                        {"5", "Vertical Maximum", "0"},     {"6", "Vertical Minimum", "0"}};
  auto db = NewDatabase("follows.kvd");
  const std::string all = "SELECT [TableIndexer], [Description], [Value] FROM [Site Boundary] ORDER BY 1";
  WriteSiteBoundary(*db, extent, true);
  Table following = limits;
  following.push_back({"7", "Follows The Samples", "1"});
  EXPECT_EQ(Rows(*db, all), following);
  EXPECT_TRUE(SiteBoundaryFollowsTheSamples(*db));
  clsDataSpatialExtent back;
  // ReadSiteBoundary must pass over the seventh row, which is a flag and not a limit.
  ReadSiteBoundary(*db, back);
  EXPECT_EQ(std::vector<double>({back.EastingMinimum(), back.EastingMaximum(), back.NorthingMinimum(),
                                 back.NorthingMaximum()}),
            std::vector<double>({100, 1167.2, 200, 495.4}));
  // The same limits set by the analyst: six rows, and the boundary is the analyst's.
  WriteSiteBoundary(*db, extent, false);
  // The table held seven rows a moment ago. Comparing it whole shows that the rewrite also removes
  // row 7, which would otherwise go on marking the boundary as following the samples.
  EXPECT_EQ(Rows(*db, all), limits);
  EXPECT_FALSE(SiteBoundaryFollowsTheSamples(*db));
  // The boundary is written as following in each pass so that row 7 exists for the update to
  // change. Note that -1, which means true in the list of included contaminants, does not count as
  // true here.
  for (const char *value : {"0", "-999", "-1", "NULL"}) {
    WriteSiteBoundary(*db, extent, true);
    db->Execute(std::string("UPDATE [Site Boundary] SET [Value] = ") + value + " WHERE [TableIndexer] = 7");
    EXPECT_FALSE(SiteBoundaryFollowsTheSamples(*db)) << value;
  }
  EXPECT_FALSE(SiteBoundaryFollowsTheSamples(*NewDatabase("none.kvd"))) << "no table";
}

TEST_F(ProjectTablesTest, ContaminantsCurrentlyIncludedMirrorsTheFlags) {
  auto db = NewDatabase("c.kvd");
  // Fifteen elements give fourteen rows, since element 0 gets none.
  std::vector<bool> flags(15, false); // element 0 unused; 3 contaminants and 11 pooled entries
  flags[1] = true;
  flags[3] = true;
  CreateContaminantsCurrentlyIncludedTable(*db, flags);
  const Table rows =
      Rows(*db, "SELECT [ChemicalID], [Included] FROM [Contaminants Currently Included] ORDER BY "
                "[ChemicalID]");
  ASSERT_EQ(rows.size(), 14u);
  // Row i holds ChemicalID i + 1, so flags 1 and 3 appear in rows 0 and 2. True is stored as -1
  // and false as 0.
  for (size_t i = 0; i < rows.size(); ++i)
    EXPECT_EQ(rows[i][1], (i == 0 || i == 2) ? "-1" : "0") << i;
  // A shorter list over the longer one: four elements leave three rows, so the eleven rows beyond
  // them must go. The sum of 0 shows that no old -1 is left behind.
  flags.assign(4, false);
  CreateContaminantsCurrentlyIncludedTable(*db, flags);
  EXPECT_EQ(Rows(*db, "SELECT COUNT(*), SUM([Included]) FROM [Contaminants Currently Included]"),
            (Table{{"3", "0"}}));
  // An empty vector lacks even the unused element 0, and the writer raises instead of storing an
  // empty list.
  EXPECT_THROW(CreateContaminantsCurrentlyIncludedTable(*db, {}), vbrt::RtError);
}

// The list is worked out anew at every open and save: a table that holds it already is not
// written, any other is written to hold it.
TEST_F(ProjectTablesTest, ContaminantsCurrentlyIncludedIsWrittenOnlyWhereItDiffers) {
  const std::vector<bool> flags = {false, true, false, true};
  // The table that the flags stand for, expected at the end of each case, whether or not the
  // writer had to write.
  const Table mirrored = {{"1", "-1"}, {"2", "0"}, {"3", "-1"}};
  struct Case {
    const char *what;
    const char *change; // of the stored list, before it is worked out again
    bool written;
  };
  const Case cases[] = {
      {"the same list", "", false},
      {"a flag turned", "UPDATE [Contaminants Currently Included] SET [Included] = 0 WHERE [ChemicalID] = 3",
       true},
      {"a row more", "INSERT INTO [Contaminants Currently Included] ([Included], [ChemicalID]) VALUES (0, 4)",
       true},
      {"a row less", "DELETE FROM [Contaminants Currently Included] WHERE [ChemicalID] = 2", true},
      {"a flag missing",
       "UPDATE [Contaminants Currently Included] SET [Included] = NULL WHERE [ChemicalID] = 2", true},
      // Read as numbers, these hold the flags; the sample queries' "[Included] = -1" finds none.
      {"a flag stored as a fraction",
       "UPDATE [Contaminants Currently Included] SET [Included] = -0.6 WHERE [ChemicalID] = 3", true},
      {"a flag stored as a word",
       "UPDATE [Contaminants Currently Included] SET [Included] = 'True' WHERE [ChemicalID] = 3", true},
      {"a flag stored as another text",
       "UPDATE [Contaminants Currently Included] SET [Included] = 'on' WHERE [ChemicalID] = 3", true},
  };
  int made = 0;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // Each case has a database of its own, so a change made to one stored list cannot reach the
    // next case.
    auto db = NewDatabase("w" + std::to_string(++made) + ".kvd");
    CreateContaminantsCurrentlyIncludedTable(*db, flags);
    // An empty change means that the stored list is left exactly as the first call made it.
    if (*c.change)
      db->Execute(c.change);
    // With 0 no write is made to fail. The call is here to start the count that WritesSinceArmed
    // gives, so that the writes of the setup and of the change are not counted.
    dao::testing::FailNthWrite(0);
    EXPECT_NO_THROW(CreateContaminantsCurrentlyIncludedTable(*db, flags));
    // Only whether anything was written matters. The number of writes is left open, so the writer
    // may repair one row or rewrite them all.
    EXPECT_EQ(dao::testing::WritesSinceArmed() > 0, c.written);
    EXPECT_EQ(Rows(*db, "SELECT [ChemicalID], [Included] FROM [Contaminants Currently Included] ORDER BY "
                        "[ChemicalID]"),
              mirrored);
    db->Close();
  }
}

TEST_F(ProjectTablesTest, AnalysisTypesOfANewProject) {
  auto db = NewDatabase("t.kvd");
  clsAnalysisTypes types;
  bool ok = false;
  SaveAnalysisTypeTable(*db, types, ok);
  ASSERT_TRUE(ok);
  // Saving twice must still leave five rows, because the table is rewritten and not added to.
  SaveAnalysisTypeTable(*db, types, ok);
  // A new clsAnalysisTypes already has five built-in analyses. Of these only the first, General,
  // is marked as set up, and none has a column position yet.
  EXPECT_EQ(Rows(*db,
                 "SELECT [AnalysisTypes], [Setup], [NameFieldIndex], [CasNumberFieldIndex], [Data Screening "
                 "Statistic], [Exposure Statistic] FROM [AnalysisTypeTable] ORDER BY [TableIndexer]"),
            (Table{{"General", "True", "0", "0", "16", "20"},
                   {"Human Health", "False", "0", "0", "16", "20"},
                   {"Ecological", "False", "0", "0", "16", "20"},
                   {"Zarn DCGL Screens", "False", "0", "0", "16", "20"},
                   {"MARSSIM Data Analysis", "False", "0", "0", "16", "20"}}));
}

// Every row reads back the column positions it stores, the built-in ones too: the DCGL
// screens keep the names and CAS columns of their table there (1 and 2, or -1 for no CAS
// column).
TEST_F(ProjectTablesTest, AnalysisTypesEveryRowCarriesItsFieldIndexes) {
  auto db = NewDatabase("t.kvd");
  clsAnalysisTypes types;
  // Seven analyses are the five built-in ones and two custom ones, so both kinds of row are
  // covered.
  types.setNumber(7);
  for (long i = 1; i <= 7; ++i) {
    types.setName(i, "Analysis " + std::to_string(i));
    // The positions differ in every row and between the two fields: analysis 3 gets 13 and 23. A
    // value read from the wrong row or the wrong column therefore shows.
    types.setNamesFieldIndex(i, 10 + i);
    types.setCasNumberFieldIndex(i, 20 + i);
  }
  // Row 4 is the DCGL screens' row. It gets the values such a table really uses, with -1 showing
  // that a negative position comes through unchanged.
  types.setNamesFieldIndex(4, 1);
  types.setCasNumberFieldIndex(4, -1);
  bool ok = false;
  SaveAnalysisTypeTable(*db, types, ok);
  clsAnalysisTypes back;
  // A value that is not in the table. Analysis 2 must come back with 12, so what the object held
  // before the read has to be overwritten.
  back.setNamesFieldIndex(2, -5);
  ReadAnalysisTypeTable(*db, back, ok);
  ASSERT_TRUE(ok);
  EXPECT_EQ(back.Number(), 7);
  EXPECT_EQ(back.Name(7), "Analysis 7");
  for (long i = 1; i <= 7; ++i) {
    EXPECT_EQ(back.NamesFieldIndex(i), i == 4 ? 1 : 10 + i) << "analysis " << i;
    EXPECT_EQ(back.CasNumberFieldIndex(i), i == 4 ? -1 : 20 + i) << "analysis " << i;
  }
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

TEST_F(ProjectTablesTest, AnalysisTypesMissingTableIsCreatedAndReadBack) {
  auto db = NewDatabase("t.kvd");
  clsAnalysisTypes types;
  bool ok = false;
  // The reader does not fail on a database without the table: it has the table made with the five
  // built-in analyses and then succeeds, so this read writes to the file.
  ReadAnalysisTypeTable(*db, types, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(types.Number(), 5);
  EXPECT_EQ(Rows(*db, "SELECT COUNT(*) FROM [AnalysisTypeTable]"), (Table{{"5"}}));
  clsAnalysisTypes none;
  // With no analyses at all the table is kept and emptied, and the save still counts as a success.
  none.setNumber(0);
  SaveAnalysisTypeTable(*db, none, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(Rows(*db, "SELECT COUNT(*) FROM [AnalysisTypeTable]"), (Table{{"0"}}));
}

// A built-in analysis's positions serve no table but the DCGL screens': an empty or text entry
// there (an older project's) opens as 0, no column, where it stopped the project opening; a
// number there keeps its value. A custom analysis's positions are its table's, and a text
// there still stops the reading with the read message.
TEST_F(ProjectTablesTest, AnalysisTypesBuiltInRowsWithoutPositionsOpenWithZero) {
  auto db = NewDatabase("t.kvd");
  clsAnalysisTypes types;
  // The sixth analysis is the first custom one, and its positions are valid at first. The first
  // read must therefore succeed, and only the later change to row 6 can make a read fail.
  types.setNumber(6);
  types.setName(6, "Metals");
  types.setNamesFieldIndex(6, 1);
  types.setCasNumberFieldIndex(6, -1);
  bool ok = false;
  SaveAnalysisTypeTable(*db, types, ok);
  ASSERT_TRUE(ok);
  const struct {
    long row;
    // These go into the statement as they stand, so a text carries its own quotes and NULL has
    // none.
    const char *names, *cas; // SQL values
    long namesRead, casRead;
  } rows[] = {{1, "''", "''", 0, 0},
              {2, "'abc'", "' '", 0, 0},
              {3, "NULL", "'1d1x'", 0, 0},
              {4, "'2'", "'-1'", 2, -1},
              {5, "'1e99'", "'&'", 0, 0}};
  // The rows try an empty text, a blank, words, NULL, a text that only begins like a number and
  // one far beyond the range of a long; all of these read as 0. In row 4 the texts '2' and '-1'
  // are whole numbers and keep their values.
  for (const auto &r : rows)
    db->Execute("UPDATE [AnalysisTypeTable] SET [NameFieldIndex] = " + std::string(r.names) +
                ", [CasNumberFieldIndex] = " + r.cas + " WHERE [TableIndexer] = " + std::to_string(r.row));
  clsAnalysisTypes back;
  ReadAnalysisTypeTable(*db, back, ok);
  ASSERT_TRUE(ok);
  // The zeros are put in quietly: the analyst is not told about entries that no built-in analysis
  // uses.
  EXPECT_TRUE(responder.promptTexts().isEmpty());
  for (const auto &r : rows) {
    EXPECT_EQ(back.NamesFieldIndex(r.row), r.namesRead) << "analysis " << r.row;
    EXPECT_EQ(back.CasNumberFieldIndex(r.row), r.casRead) << "analysis " << r.row;
  }
  EXPECT_EQ(back.NamesFieldIndex(6), 1);
  EXPECT_EQ(back.CasNumberFieldIndex(6), -1);
  // The same 'abc' that was read as 0 in row 2 is an error in row 6, because a custom analysis
  // needs its positions to find its columns.
  db->Execute("UPDATE [AnalysisTypeTable] SET [NameFieldIndex] = 'abc' WHERE [TableIndexer] = 6");
  ReadAnalysisTypeTable(*db, back, ok);
  EXPECT_FALSE(ok);
  // The reader reports the failure itself, by one message and the flag, and does not raise. A
  // caller has to look at ok.
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_TRUE(responder.promptTexts()[0].endsWith(") retrieving analysis Information. Terminating . . ."));
}

TEST_F(ProjectTablesTest, AnalysisTypesGapIsReportedWithTheReadMessage) {
  auto db = NewDatabase("t.kvd");
  clsAnalysisTypes types;
  bool ok = false;
  SaveAnalysisTypeTable(*db, types, ok);
  // Rows 1, 2, 4 and 5 remain. The reader must not close the gap by moving later analyses up,
  // since an analysis is known by its number.
  db->Execute("DELETE FROM [AnalysisTypeTable] WHERE [TableIndexer] = 3");
  ReadAnalysisTypeTable(*db, types, ok);
  EXPECT_FALSE(ok);
  ASSERT_EQ(responder.promptTexts().size(), 1);
  // Only the beginning and the end are compared; what stands between the parentheses is left open.
  EXPECT_TRUE(responder.promptTexts()[0].startsWith("Error ("));
  EXPECT_TRUE(responder.promptTexts()[0].endsWith(") retrieving analysis Information. Terminating . . ."));
}

// Makes the table with its key and six text fields and fills it with the given rows, numbered from
// 1. A cell of "<null>" is stored as Null, which lets a test tell a missing value from an empty
// text.
void MakeDataSummary(dao::Database &db, const Table &rows) {
  projecttables::CreateKeyedTable(db, "Data Summary",
                                  {{"TableIndexer", dao::dbLong},
                                   {"Name", dao::dbText, true},
                                   {"CASNumber", dao::dbText, true},
                                   {"ContaminantIsIncluded", dao::dbText, true},
                                   {"Log Transformed", dao::dbText, true},
                                   {"Interpolation Method", dao::dbText, true},
                                   {"MediaType", dao::dbText, true}});
  auto rs = db.OpenRecordset("Data Summary", dao::dbOpenTable);
  long k = 0;
  for (const auto &row : rows) {
    rs->AddNew();
    rs->Fields(0).SetValue(++k);
    for (size_t i = 0; i < row.size(); ++i)
      rs->Fields(static_cast<int>(i + 1)).SetValue(row[i] == "<null>" ? dao::Value() : dao::Value(row[i]));
    rs->Update();
  }
  rs->Close();
}

TEST_F(ProjectTablesTest, DataSummaryReadRules) {
  auto db = NewDatabase("ds.kvd");
  // Two contaminants and a third row for a pooled entry. Lead spells true once as "True" and once
  // as "-1", and Zinc has empty texts where the reader has to choose between a default and the
  // value held.
  MakeDataSummary(*db, {{"Lead", "7439-92-1", "True", "-1", "3", "2"},
                        {"Zinc", "", "0", "", "", "3"},
                        {"AllSoil", "<null>", "<null>", "<null>", "<null>", "<null>"}});
  // Filled before the read so that the outcome shows which values are overwritten. Element 0 is
  // unused, and element 3 belongs to the pooled row.
  std::vector<std::string> names(4), cas = {"", "", "kept", ""};
  std::vector<bool> included(4), log(4, true);
  std::vector<long> media(4);
  colGeospatialParameters g;
  for (int k = 0; k <= 3; ++k) {
    auto p = std::make_shared<clsGeospatialParameters>();
    p->setChosenInterpolationScheme(5);
    g.Add(std::to_string(k), p);
  }
  // Only rows 1 and 2 are asked for, so element 3 of each vector must stay as it was although the
  // table has a third row.
  ReadDataSummary(*db, 2, names, cas, included, log, g, media);
  EXPECT_EQ(names, (std::vector<std::string>{"", "Lead", "Zinc", ""}));
  // Zinc's empty CAS number leaves the "kept" that was there; it does not clear it.
  EXPECT_EQ(cas, (std::vector<std::string>{"", "7439-92-1", "kept", ""}));
  EXPECT_EQ(included, (std::vector<bool>{false, true, false, false}));
  // An empty log entry is read as false, unlike the empty CAS number: Zinc's true is overwritten,
  // while elements 0 and 3 keep theirs.
  EXPECT_EQ(log, (std::vector<bool>{true, true, false, true}));
  EXPECT_EQ(g.Item("1")->ChosenInterpolationScheme(), 3);
  // Zinc's interpolation text is empty, so the scheme 5 set before the read stays. Lead's is
  // replaced by the stored 3.
  EXPECT_EQ(g.Item("2")->ChosenInterpolationScheme(), 5);
  EXPECT_EQ(media, (std::vector<long>{0, 2, 3, 0}));

  // Writing and reading back: the pooled row and MediaType are not touched.
  names[2] = "Zinc 2";
  log[2] = true;
  included[2] = true;
  g.Item("2")->setChosenInterpolationScheme(4);
  WriteDataSummary(*db, 2, log, included, g, names, cas);
  // New vectors, so that the values checked below can come only from the table and not from what
  // was just written.
  std::vector<std::string> n2(4), c2(4);
  std::vector<bool> i2(4), l2(4);
  std::vector<long> m2(4);
  ReadDataSummary(*db, 2, n2, c2, i2, l2, g, m2);
  EXPECT_EQ(n2[2], "Zinc 2");
  EXPECT_TRUE(i2[2]);
  EXPECT_TRUE(l2[2]);
  // WriteDataSummary is given no media, so Zinc's medium must still be the 3 that the table was
  // made with.
  EXPECT_EQ(m2[2], 3);
  EXPECT_EQ(Rows(*db, "SELECT [Name], [CASNumber] FROM [Data Summary] WHERE [TableIndexer] = 3"),
            (Table{{"AllSoil", "<null>"}}));
}

TEST_F(ProjectTablesTest, DataSummaryWithoutTheTableFailsEvenForNoContaminants) {
  auto db = NewDatabase("ds.kvd");
  std::vector<std::string> names, cas;
  std::vector<bool> included, log;
  std::vector<long> media;
  colGeospatialParameters g;
  // With no contaminants there is no row to look for, yet the missing table still raises. A caller
  // cannot pass 0 to skip a table that may not exist.
  EXPECT_THROW(ReadDataSummary(*db, 0, names, cas, included, log, g, media), vbrt::RtError);
}

// A project folder the reports of these tests lie outside of, so their folders are stored as given.
const std::filesystem::path kReportProject = "/projects/site";

// Builds one report for the list tests. The active flag matters to the reader, which makes the
// active report the list's current one.
std::shared_ptr<clsHTMLReport> Report(const std::string &name, long jpg, bool active) {
  auto r = std::make_shared<clsHTMLReport>();
  r->setReportName(name);
  r->setReportDirectory("/reports/");
  r->setNumberOfJPG(jpg);
  r->setActive(active);
  return r;
}

TEST_F(ProjectTablesTest, HTMLReportListAppendsAndReadsBack) {
  auto db = NewDatabase("h.kvd");
  colHTMLReports reports;
  reports.Add(Report("a.html", 3, false));
  reports.Add(Report("b.html", 9, true));
  reports.Add(Report("c.html", 0, false));
  // SaveHTMLReportsList adds to the table that stands, so a fresh one is made first to begin the
  // numbering at 1.
  CreateHTMLReportsTable(*db);
  SaveHTMLReportsList(*db, reports, kReportProject);
  EXPECT_EQ(Rows(*db, "SELECT [TableIndexer], [ReportNames] FROM [HTMLReports] ORDER BY [TableIndexer]"),
            (Table{{"1", "a.html"}, {"2", "b.html"}, {"3", "c.html"}}));
  colHTMLReports back;
  ReadHTMLReportsList(*db, back, kReportProject);
  ASSERT_EQ(back.Count(), 3);
  // Of the three only b.html was stored as active. Being current is thus restored from the file
  // and does not follow from a report's place in the list.
  EXPECT_EQ(back.CurrentHTMLReport()->ReportName(), "b.html");
  EXPECT_EQ(back.Item("b.html")->NumberOfJPG(), 9);
  EXPECT_EQ(back.Item("a.html")->ReportDirectory(), "/reports/");

  // Written again without a fresh table: rows 4 to 6, and the next read stops at the first
  // name already read, with its message.
  SaveHTMLReportsList(*db, reports, kReportProject);
  EXPECT_EQ(Rows(*db, "SELECT MAX([TableIndexer]) FROM [HTMLReports]"), (Table{{"6"}}));
  colHTMLReports twice;
  ReadHTMLReportsList(*db, twice, kReportProject);
  // The reports read before the repeated name stay in the list: rows 1 to 3 are kept, row 4 stops
  // the read, and the error becomes a message and is not raised.
  EXPECT_EQ(twice.Count(), 3);
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_TRUE(responder.promptTexts()[0].startsWith("Error Reading the HTMLReports.  Error: "));
}

TEST_F(ProjectTablesTest, HTMLReportListMissingTableIsCreatedQuietly) {
  auto db = NewDatabase("h.kvd");
  colHTMLReports reports;
  ReadHTMLReportsList(*db, reports, kReportProject);
  EXPECT_EQ(reports.Count(), 0);
  // Reading has a side effect here: the table stands afterwards, so a later save has something to
  // append to.
  EXPECT_TRUE(HasTable(*db, "HTMLReports"));
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

TEST_F(ProjectTablesTest, ResultGalleryRoundTripAndMissingTable) {
  auto db = NewDatabase("r.kvd");
  colResults results;
  for (const char *name : {"Kriged lead", "Zinc hot spots", "Arsenic"}) {
    auto r = std::make_shared<clsResult>();
    r->setName(name);
    // The length of the name serves as a type that differs from result to result: "Zinc hot spots"
    // has 14 characters, the value expected back for the second one.
    r->setResultType(static_cast<long>(std::string(name).size()));
    r->setSampleDesignID(7);
    results.AddExistingResult(r);
  }
  SaveResultGalleryTable(*db, results);
  auto back = std::make_shared<colResults>();
  // This result is not in the table. The count of 3 after the read, and not 4, shows that the list
  // in memory is replaced.
  auto before = std::make_shared<clsResult>();
  before->setName("held in memory");
  back->AddExistingResult(before);
  ReadResultGalleryTable(*db, back);
  ASSERT_EQ(back->Count(), 3);
  EXPECT_EQ(back->Item(1L)->Name(), "Kriged lead");
  EXPECT_EQ(back->Item(3L)->Name(), "Arsenic");
  EXPECT_EQ(back->Item(2L)->ResultType(), 14);
  EXPECT_EQ(back->Item(2L)->SampleDesignID(), 7);

  // An empty gallery is stored as a table without rows; the table itself is not dropped.
  SaveResultGalleryTable(*db, colResults());
  EXPECT_TRUE(HasTable(*db, "Result Gallery Table"));
  auto empty = NewDatabase("empty.kvd");
  // The list still holds three results at this point. A database without the table empties it, so
  // results of one project cannot stay on show in another.
  ReadResultGalleryTable(*empty, back);
  EXPECT_EQ(back->Count(), 0);
}

// The "(All)" query over a new range takes the place of the program's own, or the first place when
// the list has none; the ranges the analyst added stay where they are.
TEST(WithTheAllDatesQuery, ReplacesOrPutsFirstTheQueryOfEverySample) {
  using Queries = std::vector<std::string>;
  const std::string all = "2020-01-05 to 2021-03-15 (All)";
  const struct {
    const char *what;
    // Both lists keep element 0 unused, so the first place is element 1. A list that was never
    // dimensioned gains the empty element 0 as well as the query.
    Queries before, after;
  } cases[] = {
      {"never dimensioned", {}, {"", all}},
      {"no query", {""}, {"", all}},
      {"the import's",
       {"", "2020-01-05 to 2020-12-31 (All)", "2/1/2020 to 3/1/2020"},
       {"", all, "2/1/2020 to 3/1/2020"}},
      {"without dates", {"", " to  (All)"}, {"", all}},
      {"the analyst's first", {"", "2/1/2020 to 3/1/2020"}, {"", all, "2/1/2020 to 3/1/2020"}},
      {"an analyst's range ending in All",
       {"", "2/1/2020 to 3/1/2020", "a to b (All)"},
       {"", all, "2/1/2020 to 3/1/2020", "a to b (All)"}},
  };
  // Only the query in the first place can be taken for the program's own. In the last case "a to b
  // (All)" stands second, so it stays and the new query is put in front of everything.
  for (const auto &c : cases)
    EXPECT_EQ(WithTheAllDatesQuery(c.before, "2020-01-05", "2021-03-15"), c.after) << c.what;
  // With both dates empty, " to " and " (All)" meet, which gives the two spaces. The list without
  // dates above holds exactly this text, and it is replaced like any other query of the program's.
  EXPECT_EQ(AllDatesQuery("", ""), " to  (All)");
}

TEST_F(ProjectTablesTest, RecentDateQueriesAndLegendKeys) {
  auto db = NewDatabase("q.kvd");
  // Saving an empty list still makes the table. Reading it back then gives a vector without even
  // the unused element 0, and the old entries are gone.
  SaveRecentDateQueries(*db, {});
  EXPECT_TRUE(HasTable(*db, "Recent Date Queries"));
  std::vector<std::string> queries = {"", "old"};
  ReadRecentDateQueries(*db, queries);
  EXPECT_TRUE(queries.empty());
  // The odd last entry, a query without dates, must come back letter for letter, since it is
  // recognised by its text.
  SaveRecentDateQueries(*db, {"", "1/1/2020 to 12/31/2020 (All)", "3/1/2020 to 4/1/2020", " to  (All)"});
  ReadRecentDateQueries(*db, queries);
  EXPECT_EQ(queries, (std::vector<std::string>{"", "1/1/2020 to 12/31/2020 (All)", "3/1/2020 to 4/1/2020",
                                               " to  (All)"}));

  // Keys 1 to 61 are used and element 0 is not, hence 62 elements.
  std::vector<std::string> keys(62, "Default Color");
  ReadLegendKeys(*db, keys); // no table: keys unchanged, nothing shown
  EXPECT_EQ(keys[61], "Default Color");
  // The key is the first field, whatever its name.
  projecttables::CreateKeyedTable(*db, "Legend Keys",
                                  {{"Whatever", dao::dbText}, {"TableIndexer", dao::dbLong}});
  // Only the first and the last key are stored. Those between, such as key 2, must keep the
  // default they had.
  db->Execute("INSERT INTO [Legend Keys] VALUES ('Zida Scale', 1), ('Default Grayscale', 61)");
  ReadLegendKeys(*db, keys);
  EXPECT_EQ(keys[1], "Zida Scale");
  EXPECT_EQ(keys[2], "Default Color");
  EXPECT_EQ(keys[61], "Default Grayscale");
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

TEST_F(ProjectTablesTest, NumberFormatReaderNeedsAllTwentyOneRows) {
  auto db = NewDatabase("f.kvd");
  std::vector<std::string> formats(22, "#.###E-###");
  // A missing format table raises, whereas missing legend keys are passed over in silence.
  EXPECT_THROW(ReadNumberFormatTable(*db, formats), vbrt::RtError);
  projecttables::CreateKeyedTable(*db, "Number Format Table",
                                  {{"TableIndexer", dao::dbLong}, {"Statistical Formats", dao::dbText}});
  // Each row gets a format that names its own number, so element 21 can be "0.21" only if the last
  // row was read into the last place.
  for (int i = 1; i <= 21; ++i)
    db->Execute("INSERT INTO [Number Format Table] VALUES (?, ?)",
                {dao::Value(i), dao::Value("0." + std::to_string(i))});
  ReadNumberFormatTable(*db, formats);
  EXPECT_EQ(formats[1], "0.1");
  EXPECT_EQ(formats[21], "0.21");
}

TEST_F(ProjectTablesTest, TimeIntervalsKeysAndPartialRead) {
  auto db = NewDatabase("ti.kvd");
  CreateTimeIntervalsTable(*db, "1/1/2020", "12/31/2020", "1/1/2020", "12/31/2020");
  // Only the outer limits are rewritten. The current range, given as the last two dates when the
  // table was made, must still be 1/1/2020 to 12/31/2020 in the read below.
  WriteTimeIntervalLimits(*db, "6/1/2019", "1/5/2021");
  bool ok = false;
  std::string a, b, c, d;
  ReadTimeIntervals(*db, a, b, c, d, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(std::vector<std::string>({a, b, c, d}),
            std::vector<std::string>({"6/1/2019", "1/5/2021", "1/1/2020", "12/31/2020"}));
  // The rows of this table are keyed by a text and not by a number. Removing the last of the four
  // to be read lets the first three succeed.
  db->Execute("DELETE FROM [Time Intervals] WHERE [TableIndexer] = 'Current Ending Date'");
  std::string e = "x", f = "x", g = "x", h = "untouched";
  // The failed read is not undone: the third date has already been handed over when the missing
  // fourth one raises. A caller must therefore not use the dates when ok is false.
  EXPECT_THROW(ReadTimeIntervals(*db, e, f, g, h, ok), vbrt::RtError);
  EXPECT_FALSE(ok);
  EXPECT_EQ(g, "1/1/2020");
  EXPECT_EQ(h, "untouched");
}

TEST_F(ProjectTablesTest, SoftDataSupportRowsAndMissingTable) {
  auto db = NewDatabase("sd.kvd");
  bool ok = false;
  // Element 0 is unused, so the 3 at element 2 belongs in the row numbered 2.
  std::vector<long> values = {0, 0, 3, 0};
  CreateSoftDataSupportTable(*db, 3, values, ok);
  EXPECT_EQ(
      Rows(*db, "SELECT [TableIndexer], [Soft Data Index] FROM [Soft Data Support] ORDER BY [TableIndexer]"),
      (Table{{"1", "0"}, {"2", "3"}, {"3", "0"}}));
  std::vector<long> back;
  ReadSoftDataSupport(*db, 3, back, ok);
  EXPECT_TRUE(ok);
  // The vector comes back longer than the three stored rows, with 3 + 12 = 15 elements, so its
  // size must not be taken for the number of rows.
  EXPECT_EQ(back.size(), 3u + 12u);
  EXPECT_EQ(back[2], 3);
  auto empty = NewDatabase("e.kvd");
  // Here back still holds the 15 elements of the earlier read. Without the table they are replaced
  // by 4 + 12 = 16 zeros, and this counts as a success.
  ReadSoftDataSupport(*empty, 4, back, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(back, std::vector<long>(16, 0));
}

TEST_F(ProjectTablesTest, PrimaryColumnsRoundTrip) {
  auto db = NewDatabase("pc.kvd");
  // Unlike the other lists this one is used from element 0, so element k is stored in row k + 1.
  // The entries of -1 are stored and read like any other value.
  std::vector<long> columns = {1, -1, 2, 3, -1, 4, 5, -1, 6};
  SavePrimaryColumns(*db, columns);
  EXPECT_EQ(Rows(*db, "SELECT [Description] FROM [Primary Columns] ORDER BY [TableIndexer]"),
            (Table{{"Name"},
                   {"CAS"},
                   {"Easting"},
                   {"Northing"},
                   {"Depth"},
                   {"Value"},
                   {"Detect"},
                   {"Media"},
                   {"Time"}}));
  std::vector<long> back;
  long count = 0;
  ReadPrimaryColumns(*db, back, count);
  EXPECT_EQ(count, 9);
  EXPECT_EQ(back, columns);
  // There are nine descriptions. A tenth column is stored all the same, with an empty description,
  // and it is counted when read.
  columns.push_back(7);
  SavePrimaryColumns(*db, columns);
  ReadPrimaryColumns(*db, back, count);
  EXPECT_EQ(count, 10);
  EXPECT_EQ(Rows(*db, "SELECT [Description] FROM [Primary Columns] WHERE [TableIndexer] = 10"),
            (Table{{""}}));
  auto empty = NewDatabase("e.kvd");
  std::vector<long> kept = {9, 9};
  // Without the table the vector is left alone and only the count becomes 0. A caller has to go by
  // the count, as the old columns are still in the vector.
  ReadPrimaryColumns(*empty, kept, count);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(kept, (std::vector<long>{9, 9}));
}

} // namespace

#include "platform/dao/Testing.h"

namespace {

// The boundary's rewrite, with its seventh row coming or going, is whole or not at all.
TEST_F(ProjectTablesTest, EveryFailedWriteOfTheBoundaryKeepsThePreviousOne) {
  clsDataSpatialExtent first, second;
  first.setEastingMaximum(9);
  second.setEastingMaximum(1167.2);
  second.setNorthingMaximum(495.4);
  // Makes a writer for one boundary. The extent is held by reference, so first and second must
  // live until all the cases have run; the flag is copied.
  const auto boundary = [](const clsDataSpatialExtent &extent, bool follows) {
    return [&extent, follows](dao::Database &db) { WriteSiteBoundary(db, extent, follows); };
  };
  // Each case names itself, puts the previous state in place and then gives the write to be
  // failed. Together they cover row 7 being added, being removed and being written where no table
  // stood.
  ExpectEveryWriterKeepsTheDatabase({
      {"following over the analyst's", boundary(first, false), boundary(second, true)},
      {"the analyst's over following", boundary(first, true), boundary(second, false)},
      {"following over none", [](dao::Database &) {}, boundary(second, true)},
  });
}

// A rewrite that fails part-way leaves the previous table as it was.
TEST_F(ProjectTablesTest, FailedRewritesKeepThePreviousTable) {
  auto db = NewDatabase("rw.kvd");
  clsDataSpatialExtent extent;
  extent.setEastingMaximum(9);
  WriteSiteBoundary(*db, extent);
  clsAnalysisTypes types;
  bool ok = false;
  SaveAnalysisTypeTable(*db, types, ok);
  // Both tables are copied whole before the first failure, and every later state is compared with
  // these copies.
  const Table boundary = Rows(*db, "SELECT * FROM [Site Boundary] ORDER BY [TableIndexer]");
  const Table analyses = Rows(*db, "SELECT * FROM [AnalysisTypeTable] ORDER BY [TableIndexer]");
  // Failing at the first, second and fifth write stops each rewrite at its start and again further
  // in, when part of the new table may already be there.
  for (long failAt : {1L, 2L, 5L}) {
    clsDataSpatialExtent other;
    other.setEastingMaximum(100);
    dao::testing::FailNthWrite(failAt);
    EXPECT_THROW(WriteSiteBoundary(*db, other), vbrt::RtError) << failAt;
    // The failure is armed again because the first writer has used it up. The two writers also
    // differ in how they report: the boundary raises, while the analysis types clear ok and show a
    // message.
    dao::testing::FailNthWrite(failAt);
    types.setName(1, "Changed");
    SaveAnalysisTypeTable(*db, types, ok);
    // Switched off before the tables are read back, so that nothing done from here on is made to
    // fail.
    dao::testing::FailNthWrite(0);
    EXPECT_FALSE(ok) << failAt;
    EXPECT_EQ(Rows(*db, "SELECT * FROM [Site Boundary] ORDER BY [TableIndexer]"), boundary) << failAt;
    EXPECT_EQ(Rows(*db, "SELECT * FROM [AnalysisTypeTable] ORDER BY [TableIndexer]"), analyses) << failAt;
  }
  // Each failed analysis-type write told the analyst.
  EXPECT_EQ(responder.promptTexts().size(), 3);
}

} // namespace

namespace {

// Builds a gallery in which the types count up from 1 in the order of the names, so results that
// were mixed up or lost can be told apart.
colResults Gallery(std::initializer_list<const char *> names) {
  colResults results;
  long type = 0;
  for (const char *name : names) {
    auto r = std::make_shared<clsResult>();
    r->setName(name);
    r->setResultType(++type);
    r->setSampleDesignID(7);
    results.AddExistingResult(r);
  }
  return results;
}

// Builds reports with 1, 2, 3 and so on as their number of pictures. None is active, so a list
// stored from this has no current report.
colHTMLReports ReportList(std::initializer_list<const char *> names) {
  colHTMLReports reports;
  long jpg = 0;
  for (const char *name : names)
    reports.Add(Report(name, ++jpg, false));
  return reports;
}

// Starts from a new clsMediaData and switches on only the media listed.
clsMediaData MediaWith(std::initializer_list<long> available) {
  clsMediaData media;
  for (long id : available)
    media.setMediaIsAvailable(id, true);
  return media;
}

// Calls a writer that reports through a success flag and checks the flag: true when the
// writer came through, false when it raised.
template <class Writer> void WithFlag(Writer &&writer) {
  // Starts as true, so after an exception the check for false passes only if the writer itself
  // cleared the flag before raising.
  bool ok = true;
  try {
    writer(ok);
  } catch (const vbrt::RtError &) {
    EXPECT_FALSE(ok);
    // Raised again because the surrounding check has to see the failure too; swallowing it here
    // would make the failed write look like a completed one.
    throw;
  }
  EXPECT_TRUE(ok);
}

// Every writer of a project table, failed at each of its writes in turn, over a previous
// version of its table (or none): the table is stored whole, or the writer raises and the
// database is exactly as before. Settings kept in these tables are never dropped silently.
TEST_F(ProjectTablesTest, EveryFailedWriteOfATableWriterKeepsTheDatabase) {
  using Step = std::function<void(dao::Database &)>;
  // The setup for a writer that starts without its table: after a failure the database must again
  // have no such table.
  const Step nothing = [](dao::Database &) {};
  const std::vector<TableWriterCase> cases = {
      {"WriteAvailableMedia",
       [](dao::Database &db) {
         WriteAvailableMedia(db, MediaWith({1, 2}));
       },
       [](dao::Database &db) {
         WriteAvailableMedia(db, MediaWith({3, 9}));
       }},
      {"WriteAvailableMedia, no table", nothing,
       [](dao::Database &db) { WriteAvailableMedia(db, MediaWith({3})); }},
      {"CreateNonDetectOptionTable",
       [](dao::Database &db) {
         CreateNonDetectOptionTable(db);
         // The option is moved from 1 to 0 because a new table holds 1. Otherwise the old and the
         // new table would be the same, and the loss of the stored choice would go unnoticed.
         WriteNonDetectOption(db, 0);
       },
       [](dao::Database &db) { CreateNonDetectOptionTable(db); }},
      {"CreateGlobalBoundariesTable",
       [](dao::Database &db) {
         CreateGlobalBoundariesTable(db);
         // Marks the previous table, so that it can be told from one that
         // CreateGlobalBoundariesTable has just made.
         db.Execute("UPDATE [Global Boundaries] SET [Value] = 5");
       },
       [](dao::Database &db) { CreateGlobalBoundariesTable(db); }},
      {"CreateContaminantsCurrentlyIncludedTable",
       [](dao::Database &db) {
         // The stored flags must differ from those written next, because this writer makes no
         // write at all for a list that is already right, and then there would be nothing to fail.
         CreateContaminantsCurrentlyIncludedTable(db, {false, true, true});
       },
       [](dao::Database &db) {
         CreateContaminantsCurrentlyIncludedTable(db, {false, false, true, true});
       }},
      {"CreateTimeIntervalsTable",
       [](dao::Database &db) {
         CreateTimeIntervalsTable(db, "1/1/1990", "1/1/2000", "1/1/1990", "1/1/2000");
       },
       [](dao::Database &db) {
         CreateTimeIntervalsTable(db, "1/1/1980", "1/1/2020", "1/1/1985", "1/1/2010");
       }},
      {"WriteTimeIntervalLimits",
       [](dao::Database &db) {
         // The limits are written into a table that already stands, so the setup makes one with
         // other dates.
         CreateTimeIntervalsTable(db, "1/1/1990", "1/1/2000", "1/1/1990", "1/1/2000");
       },
       [](dao::Database &db) { WriteTimeIntervalLimits(db, "1/1/1980", "1/1/2020"); }},
      {"CreateSoftDataSupportTable",
       [](dao::Database &db) {
         bool ok = false;
         CreateSoftDataSupportTable(db, 2, {0, 4, 5}, ok);
       },
       [](dao::Database &db) {
         // This writer both raises and reports through a flag, so it goes through WithFlag to have
         // the two compared at every failed write.
         WithFlag([&](bool &ok) { CreateSoftDataSupportTable(db, 3, {0, 1, 2, 3}, ok); });
       }},
      {"SavePrimaryColumns",
       [](dao::Database &db) {
         SavePrimaryColumns(db, {0, 1, 2, 3, 4, 5, -1, -1, -1});
       },
       [](dao::Database &db) {
         SavePrimaryColumns(db, {8, 7, 6, 5, 4, 3, 2, 1, 0});
       }},
      {"SaveRecentDateQueries",
       [](dao::Database &db) {
         SaveRecentDateQueries(db, {"", "old"});
       },
       [](dao::Database &db) {
         SaveRecentDateQueries(db, {"", "a to b (All)", "c to d"});
       }},
      {"SaveResultGalleryTable", [](dao::Database &db) { SaveResultGalleryTable(db, Gallery({"Old"})); },
       [](dao::Database &db) {
         SaveResultGalleryTable(db, Gallery({"Kriged lead", "Zinc", "Arsenic"}));
       }},
      {"CreateHTMLReportsTable",
       [](dao::Database &db) {
         CreateHTMLReportsTable(db);
         // The previous table gets a row because CreateHTMLReportsTable leaves an empty one: if a
         // failure lost the old list, the missing row would show it.
         SaveHTMLReportsList(db, ReportList({"old.html"}), kReportProject);
       },
       [](dao::Database &db) { CreateHTMLReportsTable(db); }},
      {"SaveHTMLReportsList",
       [](dao::Database &db) {
         CreateHTMLReportsTable(db);
         SaveHTMLReportsList(db, ReportList({"old.html"}), kReportProject);
       },
       [](dao::Database &db) {
         // Three reports are appended after the one already stored. If a later one fails, those
         // added before it must go as well, and old.html must stay alone.
         SaveHTMLReportsList(db, ReportList({"a.html", "b.html", "c.html"}), kReportProject);
       }},
  };
  ExpectEveryWriterKeepsTheDatabase(cases);
}

} // namespace

namespace {

// The report list's failed write goes on to the operation that saves it, saying which list
// failed; nothing of it stays written and nothing is shown from here.
TEST_F(ProjectTablesTest, AFailedReportListWriteRaisesWhatFailed) {
  auto db = NewDatabase("reports.kvd");
  colHTMLReports reports;
  reports.Add(Report("a.html", 3, false));
  reports.Add(Report("b.html", 9, true));
  CreateHTMLReportsTable(*db);
  // Only messages from the failed saves below should count in the last check.
  responder.clear();
  for (long failAt : {1L, 2L}) {
    dao::testing::FailNthWrite(failAt);
    try {
      SaveHTMLReportsList(*db, reports, kReportProject);
      // Reached only if the save returned normally although a write was made to fail, which would
      // tell the analyst that a lost list had been stored.
      ADD_FAILURE() << failAt << ": the write was reported as done";
    } catch (const vbrt::RtError &failure) {
      // The text names the list first and then gives the cause reported by the database, so the
      // operation that shows it need not add which part failed.
      EXPECT_EQ(failure.Description(), "Error Updating the HTML Reports List. Error: Disk or network error.")
          << failAt;
    }
    dao::testing::FailNthWrite(0);
    // With the second write failing, what the first one did must be undone too, so the table is
    // empty in both passes.
    EXPECT_EQ(Rows(*db, "SELECT COUNT(*) FROM [HTMLReports]"), (Table{{"0"}})) << failAt;
  }
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

} // namespace
