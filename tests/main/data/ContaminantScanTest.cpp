/*
 * Sends small CSV texts through the import, the contaminant scan, the collecting of record ids and
 * the building of Selected Data, and compares the tables and arrays that come out with values
 * worked out by hand. The steps depend on their order: the scan reads Original Data, the
 * collecting takes the scan's names, media and counts, and the building takes the ids collected
 * from them. Arrays handed between the steps count from 1, with element 0 as a filler. The tests
 * of the index and summary tables skip the import and call their functions directly on a new
 * database.
 */
#include "main/core/Feedback.h"
#include "main/data/SampleText.h"
#include "main/data/modDatabaseOperations.h"
#include "tests/main/data/DataTestSupport.h"

#include "platform/dao/Database.h"
#include "platform/dao/Reader.h"
#include "platform/dao/TableDef.h"
#include "platform/forms/ScriptedResponder.h"
#include "platform/vbrt/RtError.h"

#include <gtest/gtest.h>

using namespace modDatabaseOperations;

namespace {

// Holds what one scan gives, so that a test can hand the same arrays on to the collecting and
// building steps. The vectors run in parallel from 1 to count; names is longer, because the pooled
// names follow the contaminants. Loops over contaminants must therefore stop at count and not at
// names.size().
struct Scan {
  std::shared_ptr<dao::Database> db;
  clsMediaData media;
  std::vector<long> mediaIds, counts;
  std::vector<std::string> names, cas;
  std::vector<bool> logNormal;
  long count = 0;
  bool ok = false;
  // Column numbers by role, looked up with constants such as kRoleDepth. BuildSelectedDataTable
  // changes them when it adds columns of its own.
  std::vector<long> roles;
};

// The given feedback reaches only the scan; the import steps get NoFeedback, so the last text a
// test reads comes from the scan. Likewise s.ok is the scan's answer, while the import steps use
// the local flag.
Scan ScanFile(const std::string &csv, kova::Feedback &feedback = kova::NoFeedback()) {
  Scan s;
  s.db = datatest::NewDatabase("scan");
  const std::string path = datatest::WriteFile("scan.csv", csv);
  long n = 0, rows = 0;
  std::vector<std::string> header;
  bool ok = false;
  // Has to come first: the roles and the conversion both work from the header and column number it
  // fills in.
  ReadImportColumnNames(path, kImportDelimitedText, "", n, header, ok);
  s.roles = datatest::RolesByHeader(header);
  ScanTextDataFile(path, n, rows, kova::NoFeedback(), ok);
  ConvertImportFile(*s.db, path, "", n, header, ok, "Original Data", kova::NoFeedback());
  ScanInContaminants(*s.db, s.media, s.mediaIds, s.roles, s.count, s.names, s.counts, s.cas, s.logNormal,
                     feedback, s.ok);
  return s;
}

// A contaminant is a pair of name and medium, and the name is compared with its letter case. Rows
// 1 and 4 are both Lead in SO and share entry 1, Lead in GW opens entry 2 and lead in SO entry 3,
// which gives the counts 2, 1, 1.
TEST(ScanInContaminants, NameAndMediumPairsInFileOrder) {
  Scan s = ScanFile("Name,CAS,Value,Media\nLead,,1,SO\nLead,,2,GW\nlead,9,3,SO\nLead,7439,4,SO\n");
  ASSERT_TRUE(s.ok);
  ASSERT_EQ(s.count, 3);
  EXPECT_EQ(std::vector<std::string>(s.names.begin() + 1, s.names.begin() + 4),
            (std::vector<std::string>{"Lead", "Lead", "lead"}));
  EXPECT_EQ(std::vector<long>(s.mediaIds.begin() + 1, s.mediaIds.begin() + 4), (std::vector<long>{2, 3, 2}));
  EXPECT_EQ(std::vector<long>(s.counts.begin() + 1, s.counts.begin() + 4), (std::vector<long>{2, 1, 1}));
  EXPECT_EQ(s.cas[1], ""); // the first record's CAS number wins
  EXPECT_EQ(s.cas[3], "9");
  ASSERT_EQ(s.names.size(), 15u); // 3 contaminants and 11 pooled names after element 0
  // Pooled name k stands at count + k: with 3 contaminants the first is at 4 and the eleventh at
  // 14.
  EXPECT_EQ(s.names[4], "AllSurfacewater");
  EXPECT_EQ(s.names[14], "AllBackground");
}

// With no medium to tell records apart, the name alone decides: both Lead rows fall into one entry
// under medium 9, which the scan also marks as available.
TEST(ScanInContaminants, WithoutMediaColumnEverythingIsBasic) {
  datatest::RecordingFeedback label;
  Scan s = ScanFile("Name,Value\nLead,1\nZinc,2\nLead,3\n", label);
  ASSERT_EQ(s.count, 2);
  EXPECT_EQ(s.mediaIds[1], 9);
  EXPECT_EQ(s.mediaIds[2], 9);
  EXPECT_TRUE(s.media.MediaIsAvailable(9));
  EXPECT_EQ(label.lastText, "Scanning in contaminants 100%");
}

TEST(ScanInContaminants, ApostrophesAreRemovedWithOneMessage) {
  forms::ScriptedResponder responder;
  // Must be in place before ScanFile runs, since the message comes up inside that call.
  forms::ScopedResponder scope(responder);
  Scan s = ScanFile("Name,Value\nO'Neil mix,1\nIt's,2\nO'Neil mix,3\n");
  EXPECT_EQ(
      responder.promptTexts(),
      QStringList{
          "At least one name was found with single quotes. These single quotes were deleted from the name."});
  ASSERT_EQ(s.count, 2);
  EXPECT_EQ(s.names[1], "ONeil mix");
  EXPECT_EQ(s.names[2], "Its");
  // The stored row is changed as well as the list, so the two still agree on the name.
  EXPECT_EQ(datatest::DumpTable(*s.db, "Original Data")[0], "Name=ONeil mix;Value=1;TableIndexer=1;");
}

TEST(ScanInContaminants, EmptyOriginalDataFindsNone) {
  Scan s = ScanFile("Name,Value\nLead,1\n");
  s.db->Execute("DELETE FROM [Original Data]");
  s.count = 0;
  // Preset to true, so that the false below can only come from the scan itself.
  s.ok = true;
  ScanInContaminants(*s.db, s.media, s.mediaIds, s.roles, s.count, s.names, s.counts, s.cas, s.logNormal,
                     kova::NoFeedback(), s.ok);
  EXPECT_FALSE(s.ok);
  EXPECT_EQ(s.count, 0);
}

TEST(CollectDataIntoOriginalData, RecordsByContaminantAndExactMediaCode) {
  Scan s = ScanFile("Name,Value,Media\nLead,1,SO\nZinc,2,SO\nLead,3,SO\n");
  // A media code in other letter case belongs to no contaminant.
  s.db->Execute("UPDATE [Original Data] SET Media = 'so' WHERE TableIndexer = 3");
  long largest = 0;
  RecordIdTable ids;
  bool ok = false;
  datatest::RecordingFeedback label;
  CollectDataIntoOriginalData(*s.db, s.count, s.names, s.roles, s.counts, s.mediaIds, s.media, label, largest,
                              ids, ok);
  ASSERT_TRUE(ok);
  // The update came after the scan, which had counted Lead twice. The size stays 2 although only
  // one Lead record still matches, and the collecting lowers counts[1] to 1.
  EXPECT_EQ(largest, 2); // sized from the scan's counts
  EXPECT_EQ(s.counts[1], 1);
  EXPECT_EQ(ids[1][1], 1);
  // The first index is the record within the contaminant, the second the contaminant: this is the
  // first record of Zinc, row 2 of the table.
  EXPECT_EQ(ids[1][2], 2);
  EXPECT_EQ(label.lastText, "Collecting Data 100%");
}

TEST(CreateAnalysisIndexesTable, ReplacesTheTableWithRowsOneToN) {
  auto db = datatest::NewDatabase("indexes");
  // Leaves a table with other contents behind, so the second call has something to replace. The
  // last argument is the number of rows, not counting element 0 of each list.
  CreateAnalysisIndexesTable(*db, "General Indexes", {"", "x"}, {"", "1"}, {false, false}, {0, 1}, 1);
  CreateAnalysisIndexesTable(*db, "General Indexes", {"", "Lead", "Zinc"}, {"", "7439", ""},
                             {false, false, true}, {0, 1, 2}, 2);
  EXPECT_EQ(datatest::DumpTable(*db, "General Indexes"),
            (std::vector<std::string>{"TableIndexer=1;Officially Assigned=False;Assigned Contaminant "
                                      "Names=Lead;Assigned CasNumbers=7439;Index=1;",
                                      "TableIndexer=2;Officially Assigned=True;Assigned Contaminant "
                                      "Names=Zinc;Assigned CasNumbers=;Index=2;"}));
}

// Lets the write fail at one point after another and allows just two end states: the old table
// untouched if an error was raised, or the complete new one if not. A half-written table matches
// neither dump.
TEST(CreateAnalysisIndexesTable, AFailedWriteKeepsThePreviousTableAndRaises) {
  const auto write = [](dao::Database &db) {
    CreateAnalysisIndexesTable(db, "General Indexes", {"", "Lead", "Zinc"}, {"", "7439", ""},
                               {false, false, true}, {0, 1, 2}, 2);
  };
  const auto prepared = [] {
    auto db = datatest::NewDatabase("indexes-probe");
    CreateAnalysisIndexesTable(*db, "General Indexes", {"", "Old"}, {"", "1"}, {false, true}, {0, 5}, 1);
    return db;
  };
  datatest::DatabaseDump complete;
  {
    auto db = prepared();
    write(*db);
    complete = datatest::DumpDatabase(*db);
  }
  for (auto mode : {datatest::FaultMode::OneShot, datatest::FaultMode::Persistent}) {
    const long failures = datatest::ProbeEveryWrite(mode, 100, [&](datatest::FaultProbe &probe) {
      // Each attempt starts from a fresh database, so nothing left by an earlier failure can
      // affect it.
      auto db = prepared();
      const auto before = datatest::DumpDatabase(*db);
      // Armed only around the write: the preparation and both dumps must not meet the fault
      // themselves.
      probe.Arm();
      const bool raised = !vbrt::IgnoreErrors([&] { write(*db); });
      probe.Disarm();
      EXPECT_EQ(datatest::DumpDatabase(*db), raised ? before : complete) << probe.What();
      // A fault that was reached has to surface as an error; it may not be swallowed even if the
      // table looks right.
      EXPECT_TRUE(raised || !probe.reached) << probe.What();
    });
    // Without at least one failure the checks above would have tested nothing.
    EXPECT_GT(failures, 0) << datatest::NameOf(mode);
  }
}

TEST(BuildSelectedDataTable, ControlFieldsGroupingAndExtent) {
  Scan s = ScanFile("Easting,Northing,Name,Value,Time\n5,1,Lead,1,2020-01-01\nx,2,Zinc,2,2020-01-02\n"
                    "5,3,Lead,3,not a date\n");
  long largest = 0;
  RecordIdTable ids;
  bool ok = false;
  CollectDataIntoOriginalData(*s.db, s.count, s.names, s.roles, s.counts, s.mediaIds, s.media,
                              kova::NoFeedback(), largest, ids, ok);
  long columns = 5;
  std::vector<std::string> names{"", "Easting", "Northing", "Name", "Value", "Time"};
  SampleBounds bounds;
  // Starts as the opposite of the expected result, so the call has to set it.
  bool threeD = true;
  datatest::RecordingFeedback label;
  BuildSelectedDataTable(*s.db, s.count, s.counts, ids, columns, names, s.roles, bounds, threeD, 4, label,
                         ok);
  ASSERT_TRUE(ok);
  // The file has neither depth nor medium, so two columns are added after the five given: depth as
  // 6 and medium as 7, with names and roles extended to match.
  EXPECT_EQ(columns, 7);
  EXPECT_EQ(names[6], "KOVADepth1");
  EXPECT_EQ(names[7], "KOVAMedia1");
  EXPECT_EQ(s.roles[kRoleDepth], 6);
  EXPECT_EQ(s.roles[kRoleMedia], 7);
  EXPECT_FALSE(threeD);
  // One easting: widened by half the northings' spread on each side, a square frame.
  EXPECT_DOUBLE_EQ(bounds.minimumEasting, 4.0);
  // Both readable eastings are 5 and the northings run from 1 to 3. Half of that spread is 1, so
  // the frame goes from 5 - 1 = 4 to 5 + 1 = 6, as wide as it is high.
  EXPECT_DOUBLE_EQ(bounds.maximumEasting, 6.0);
  EXPECT_EQ(bounds.minimumNorthing, 1.0);
  EXPECT_EQ(bounds.maximumNorthing, 3.0);
  EXPECT_EQ(bounds.minimumDepth, 0.0);
  EXPECT_EQ(bounds.maximumDepth, 0.0);
  EXPECT_EQ(label.lastText, "Finished.");
  auto rows = datatest::DumpTable(*s.db, "Selected Data");
  ASSERT_EQ(rows.size(), 3u);
  // Lead's two records first, then Zinc; ChemicalId from 4; unconvertible values are Null.
  EXPECT_NE(rows[0].find("Northing=1;"), std::string::npos);
  EXPECT_NE(
      rows[1].find("Northing=3;Name=Lead;Value=3;Time=<null>;KOVADepth1=0;KOVAMedia1=Basic;DuplicateID=0;"
                   "ChemicalId=4;ContaminantIsIncluded=-1;TableIndexer=2;"),
      std::string::npos)
      << rows[1];
  EXPECT_NE(rows[2].find("Easting=<null>;"), std::string::npos);
  EXPECT_NE(rows[2].find("ChemicalId=5;"), std::string::npos);
  // Lead's second record was row 3 of Original Data; grouping by contaminant makes it row 2 here.
  EXPECT_EQ(ids[2][1], 2); // the record-id table now points into Selected Data
}

// Original Data from elsewhere: an easting held as a number (not as text) keeps all its
// digits, and rows found by keys far apart are found all the same.
TEST(BuildSelectedDataTable, NumberColumnsAndKeysFarApart) {
  auto db = datatest::NewDatabase("numbers");
  auto def = db->CreateTableDef("Original Data");
  def->Fields().Append(def->CreateField("Easting", dao::dbDouble));
  for (const char *name : {"Northing", "Name", "Value"}) {
    auto field = def->CreateField(name, dao::dbText);
    field->SetAllowZeroLength(true);
    def->Fields().Append(field);
  }
  def->Fields().Append(def->CreateField("TableIndexer", dao::dbLong));
  db->TableDefs().Append(def);
  // The comparisons with this value below are exact, so losing digits on a detour through text
  // would show.
  const double easting = 612345.1234567891;
  // Bound as a parameter, so the number is not written out in the SQL. The three keys are inserted
  // out of order and lie up to 900 million apart.
  db->Execute("INSERT INTO [Original Data] VALUES (?, '7', 'Lead', '1', 900000000)", {dao::Value(easting)});
  db->Execute("INSERT INTO [Original Data] VALUES (NULL, '8', 'Zinc', '2', 3)");
  db->Execute("INSERT INTO [Original Data] VALUES (-2.5, '9', 'Lead', '3', 70000)");
  std::vector<long> roles = datatest::RolesByHeader({"", "Easting", "Northing", "Name", "Value"});
  clsMediaData media;
  std::vector<long> mediaIds, counts;
  std::vector<std::string> names, cas;
  std::vector<bool> logNormal;
  long count = 0, largest = 0;
  bool ok = false;
  ScanInContaminants(*db, media, mediaIds, roles, count, names, counts, cas, logNormal, kova::NoFeedback(),
                     ok);
  RecordIdTable ids;
  CollectDataIntoOriginalData(*db, count, names, roles, counts, mediaIds, media, kova::NoFeedback(), largest,
                              ids, ok);
  long columns = 4;
  std::vector<std::string> columnNames{"", "Easting", "Northing", "Name", "Value"};
  SampleBounds bounds;
  bool threeD = false;
  BuildSelectedDataTable(*db, count, counts, ids, columns, columnNames, roles, bounds, threeD, 1,
                         kova::NoFeedback(), ok);
  ASSERT_TRUE(ok);
  EXPECT_EQ(bounds.minimumEasting, -2.5);
  EXPECT_EQ(bounds.maximumEasting, easting);
  dao::QueryReader rows(
      *db, "SELECT Easting, Northing, Name, ChemicalId FROM [Selected Data] ORDER BY TableIndexer");
  std::vector<std::string> seen;
  std::vector<dao::Value> eastings;
  while (rows.Next()) {
    // Joins northing, name and ChemicalId into one text: 8, Zinc and 1 become 8Zinc1.
    seen.push_back(rows.Get(1).AsString() + rows.Get(2).AsString() + rows.Get(3).AsString());
    eastings.push_back(rows.Get(0));
  }
  // Contaminants in key order (Zinc's row has key 3), Lead's rows in key order.
  EXPECT_EQ(seen, (std::vector<std::string>{"8Zinc1", "9Lead2", "7Lead2"}));
  ASSERT_EQ(eastings.size(), 3u);
  EXPECT_TRUE(eastings[0].IsNull());
  EXPECT_EQ(eastings[1].AsDouble(), -2.5);
  EXPECT_EQ(eastings[2].AsDouble(), easting);
}

TEST(BuildSelectedDataTable, DepthsMakeThreeDimensionalData) {
  auto flat = datatest::BuildProject(
      datatest::WriteFile("flat.csv", "Easting,Northing,Depth,Name,Value\n1,2,3,Lead,1\n2,3,3,Lead,1\n"),
      "flat");
  // A depth column alone does not make the data three-dimensional: both depths here are 3, while
  // the second file has 0 and 10.
  EXPECT_FALSE(flat.threeD);
  EXPECT_EQ(flat.extent[4], 3.0); // depth is never widened
  EXPECT_EQ(flat.extent[5], 3.0);
  auto deep = datatest::BuildProject(
      datatest::WriteFile("deep.csv", "Easting,Northing,Depth,Name,Value\n1,2,0,Lead,1\n2,3,10,Lead,1\n"),
      "deep");
  EXPECT_TRUE(deep.threeD);
}

// Keeps the last text, maximum and progress the work told.
struct LastFeedback : kova::Feedback {
  std::string text;
  // Starts at -1, which tells a value never reported from a reported 0.
  double maximum = -1, progress = -1;
  void SetText(const std::string &t) override { text = t; }
  void SetMaximum(double m) override { maximum = m; }
  void SetProgress(double p) override { progress = p; }
};

TEST(DataSummary, RowsCaptionsAndAvailableMedia) {
  auto db = datatest::NewDatabase("summary");
  std::vector<std::string> names{"", "Lead", "Zinc", "Lead"};
  clsMediaData media;
  // Has to run before the summary table is created, because that table gets a row for each pooled
  // name too: 3 + 11 = 14.
  AppendPooledMediaNames(names, 3, media);
  LastFeedback feedback;
  bool ok = false;
  CreateDataSummaryTable(*db, 3, names, {"", "7439", "", "7439"}, feedback, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(feedback.text, "Finished");
  EXPECT_EQ(feedback.maximum, 100);
  EXPECT_EQ(feedback.progress, 100);
  CompleteDataSummaryMediaTypes(*db, 3, media, {0, 2, 2, 3}, feedback, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(feedback.text, "Completing summary tables  100%");
  auto rows = datatest::DumpTable(*db, "Data Summary");
  ASSERT_EQ(rows.size(), 14u);
  EXPECT_EQ(rows[0],
            "Name=Lead;CASNumber=7439;ContaminantIsIncluded=True;Log Transformed=0;Interpolation Method=2;"
            "MediaType=2;TableIndexer=1;");
  EXPECT_EQ(rows[2].find("MediaType=3;"), rows[2].find("MediaType"));
  // Pooled rows carry just a name and a key; the other fields stay Null, also after the media
  // types are completed.
  EXPECT_EQ(rows[13],
            "Name=AllBackground;CASNumber=<null>;ContaminantIsIncluded=<null>;Log Transformed=<null>;"
            "Interpolation Method=<null>;MediaType=<null>;TableIndexer=14;");
  for (long m = 1; m <= 11; ++m)
    EXPECT_EQ(media.MediaIsAvailable(m), m == 2 || m == 3) << m;
  // Medium 10 stays unavailable although it is listed, while 11 is marked. The entries 0 and 12
  // lie outside the media 1 to 11 and have to be passed over without an error.
  MarkAvailableMedia({0, 10, 11, 0, 12}, media);
  EXPECT_FALSE(media.MediaIsAvailable(10));
  EXPECT_TRUE(media.MediaIsAvailable(11));
}

TEST(DataSummary, PercentCaptionsFollowTheHashPattern) {
  EXPECT_EQ(PercentText(100.0 / 3.0), "33");
  EXPECT_EQ(PercentText(200.0 / 3.0), "67");
  // Rounds to zero, and the pattern shows a zero as an empty text rather than as 0.
  EXPECT_EQ(PercentText(0.4), "");
  auto db = datatest::NewDatabase("empty");
  // With no contaminants only the filler is there, so the pooled names begin at 1 and the table
  // consists of their 11 rows.
  std::vector<std::string> names{""};
  clsMediaData media;
  AppendPooledMediaNames(names, 0, media);
  bool ok = false;
  CreateDataSummaryTable(*db, 0, names, {""}, kova::NoFeedback(), ok);
  auto rows = datatest::DumpTable(*db, "Data Summary");
  ASSERT_EQ(rows.size(), 11u);
  EXPECT_EQ(rows[0].substr(0, 21), "Name=AllSurfacewater;");
}

} // namespace
