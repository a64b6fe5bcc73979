/*
 * Checks how the sample table gets its fields, how a query's bounds and dates become a clause with
 * bound values, and which samples that clause lets through. The schema tests read the fields back
 * from a new database, the clause tests compare text and parameters with no database at all, and
 * the recordset tests import a small CSV file and walk the rows that come back. Name lists and
 * role lists work as a pair: a role holds a column number counted from 1, which is why the names
 * begin with a blank entry, and -1 means that no column has the role.
 */
#include "main/core/clsQueryParameters.h"
#include "main/data/modDatabaseOperations.h"

#include "tests/main/data/DataTestSupport.h"

#include "platform/dao/Database.h"
#include "platform/vbrt/RtError.h"

#include <gtest/gtest.h>

using namespace modDatabaseOperations;

namespace {

// Gives each field as name:type in table order, so one comparison covers order, names and types.
// The refresh comes first so that a table created a moment ago is among the definitions.
std::vector<std::string> FieldsOf(dao::Database &db, const std::string &table) {
  std::vector<std::string> names;
  db.TableDefs().Refresh();
  for (const auto &f : db.TableDefs(table).Fields())
    names.push_back(f->Name() + ":" + std::to_string(f->Type()));
  return names;
}

TEST(CreateSampleDataTable, AddsDepthThenMediaControlFieldsAndTypesTheRoles) {
  auto db = datatest::NewDatabase("schema");
  // Columns: 1 Name, 2 E, 3 N, 4 Value, 5 Date; no depth, no media.
  std::vector<std::string> names{"", "Name", "E", "N", "Value", "Date"};
  // The roles are found by position, counted from 0: 0 is the name, 2 and 3 easting and northing,
  // 4 depth, 5 value, 7 media and 8 date. Positions 4 and 7 are -1 here, so the table has to get a
  // depth and a media field of its own.
  std::vector<long> roles{1, -1, 2, 3, -1, 4, -1, -1, 5};
  std::string media, depth;
  CreateSampleDataTable(*db, 5, roles, names, "Selected Data", media, depth);
  EXPECT_EQ(depth, "KOVADepth1");
  EXPECT_EQ(media, "KOVAMedia1");
  const std::string T = std::to_string(dao::dbText), D = std::to_string(dao::dbDouble),
                    L = std::to_string(dao::dbLong), Dt = std::to_string(dao::dbDate);
  // The file's columns keep their order, then come depth, media and the four control fields. Value
  // stays text although it holds measurements, while the coordinates become doubles.
  EXPECT_EQ(FieldsOf(*db, "Selected Data"),
            (std::vector<std::string>{"Name:" + T, "E:" + D, "N:" + D, "Value:" + T, "Date:" + Dt,
                                      "KOVADepth1:" + D, "KOVAMedia1:" + T, "DuplicateID:" + L,
                                      "ChemicalId:" + L, "ContaminantIsIncluded:" + L, "TableIndexer:" + L}));
  EXPECT_TRUE(db->TableDefs("Selected Data").Indexes("TableIndexer").Primary());
}

TEST(CreateSampleDataTable, ControlFieldNameAvoidsExistingColumns) {
  // The number at the end counts up from 1 until the name is free: KOVADepth1 is taken, so 2 is
  // next.
  EXPECT_EQ(UniqueControlFieldName({"", "KOVADepth1", "E"}, "KOVADepth"), "KOVADepth2");
  EXPECT_EQ(UniqueControlFieldName({"", "kovadepth1"}, "KOVADepth"), "KOVADepth1");
  auto db = datatest::NewDatabase("schema");
  std::vector<std::string> names{"", "Name", "E", "N", "Z", "Value"};
  std::string media, depth;
  CreateSampleDataTable(*db, 5, {1, -1, 2, 3, 4, 5, -1, -1, -1}, names, "T", media, depth);
  // Column 4 already has the depth role, so no depth field is added and its name comes back empty.
  EXPECT_EQ(depth, "");
  EXPECT_EQ(media, "KOVAMedia1");
  // Fields count from 0: the five columns take 0 to 4.
  EXPECT_EQ(db->TableDefs("T").Fields(5).Name(), "KOVAMedia1"); // right after the last column
}

TEST(BuildSampleQueryClause, SingleContaminantTextAndBoundValues) {
  clsMediaData media;
  const std::vector<std::string> names{"", "Name", "E", "N", "Z", "V", "KOVAMedia1", "Date"};
  const std::vector<long> roles{1, -1, 2, 3, 4, 5, -1, 6, 7};
  // Contaminant 3 of 3 is a single one, so the clause tests ChemicalId. The date column has a
  // role, yet no date condition appears because the query does not ask for one.
  SampleQueryClause c = BuildSampleQueryClause(media, 3, 3, datatest::UnboundedQuery(), roles, names);
  EXPECT_EQ(
      c.Text,
      "WHERE [Selected Data].ChemicalId = 3 AND ([Selected Data].[E] <= CAST(? AS REAL) AND [Selected "
      "Data].[E] >= CAST(? AS REAL)) AND ([Selected Data].[N] <= CAST(? AS REAL) AND [Selected Data].[N] >= "
      "CAST(? AS REAL)) AND ([Selected Data].[Z] <= CAST(? AS REAL) AND [Selected Data].[Z] >= CAST(? AS "
      "REAL))");
  ASSERT_EQ(c.Params.size(), 6u);
  // Each upper bound is bound before its lower one, in the order of the question marks.
  EXPECT_EQ(c.Params[0].AsDouble(), 1e20);
  EXPECT_EQ(c.Params[1].AsDouble(), -1e20);
}

TEST(BuildSampleQueryClause, PooledClauseJoinsIncludedAndTestsMediumThenDates) {
  clsMediaData media;
  media.setMediaId(2);
  const std::vector<std::string> names{"", "Name", "E", "N", "Z", "V", "Media", "Date"};
  const std::vector<long> roles{1, -1, 2, 3, 4, 5, -1, 6, 7};
  clsQueryParameters q = datatest::UnboundedQuery();
  q.setQueryByDate(true);
  q.setStartingDate("2020-01-01");
  q.setEndingDate("2020-12-31");
  // Number 4 is past the 3 contaminants and so selects the pooled clause.
  SampleQueryClause c = BuildSampleQueryClause(media, 3, 4, q, roles, names);
  // Finding the text at position 0 means that the clause starts with it; the rest of the box is
  // left unchecked here.
  EXPECT_EQ(
      c.Text.rfind(
          "[Selected Data] INNER JOIN [Contaminants Currently Included] ON [Selected Data].[Chemicalid] "
          "= [Contaminants Currently Included].[ChemicalID] Where [Contaminants Currently "
          "Included].[Included] = -1 AND [Selected Data].[Media] = ? AND ([Selected Data].[Date] "
          "Between CAST(? AS REAL) AND CAST(? AS REAL)) AND ([Selected Data].[E] <= CAST(? AS REAL)",
          0),
      0u)
      << c.Text;
  // One medium, two dates and six box bounds make nine values.
  ASSERT_EQ(c.Params.size(), 9u);
  EXPECT_EQ(c.Params[0].AsString(), "SO");
  // The end date takes in its whole day.
  EXPECT_NEAR(c.Params[2].AsDouble() - c.Params[1].AsDouble(), 365.0 + 86399.0 / 86400.0, 1e-9);
}

// Values can be bound, but a column name has to stand in the text between brackets, and a closing
// bracket within it would end the name early.
TEST(BuildSampleQueryClause, NamesThatCannotBeQuotedAreRefused) {
  clsMediaData media;
  EXPECT_THROW(BuildSampleQueryClause(media, 1, 1, datatest::UnboundedQuery(),
                                      {1, -1, 2, 3, 4, 5, -1, -1, -1},
                                      {"", "Name", "E]; DROP TABLE x; --", "N", "Z", "V"}),
               vbrt::RtError);
}

TEST(OpenSampleRecordset, BoxBoundsAreInclusiveAndDepthIsTestedFor2DData) {
  auto p = datatest::BuildProject(datatest::WriteFile("box.csv", "Easting,Northing,Name,Value\n"
                                                                 "1,1,Lead,5\n2,2,Lead,6\n3,3,Lead,7\n"),
                                  "box");
  clsQueryParameters q = datatest::UnboundedQuery();
  q.setBeginningX(2);
  q.setEndingX(3);
  auto rs = OpenSampleRecordset(*p.db, p.mediaRecord, p.numberOfContaminants, 1, q, p.roles, p.fieldNames);
  long n = 0;
  while (!rs->Eof()) {
    ++n;
    rs->MoveNext();
  }
  EXPECT_EQ(n, 2);
  // The easting box is dropped again, so the empty result below can come from the depth bound
  // alone.
  q = datatest::UnboundedQuery();
  q.setBeginningZ(0.5); // every 2D sample lies at depth 0
  rs = OpenSampleRecordset(*p.db, p.mediaRecord, p.numberOfContaminants, 1, q, p.roles, p.fieldNames);
  EXPECT_TRUE(rs->Eof());
  // Sample 1 exists but belongs to contaminant 1, so asking for it under contaminant 2 finds
  // nothing.
  auto other = OpenSampleRecordByIndex(*p.db, p.mediaRecord, p.numberOfContaminants, 2, 1,
                                       datatest::UnboundedQuery(), p.roles, p.fieldNames);
  EXPECT_TRUE(other->Eof());
  auto same = OpenSampleRecordByIndex(*p.db, p.mediaRecord, p.numberOfContaminants, 1, 2,
                                      datatest::UnboundedQuery(), p.roles, p.fieldNames);
  ASSERT_FALSE(same->Eof());
  EXPECT_EQ(same->Fields("Value").Value().AsString(), "6");
}

// Bounds that are no small whole numbers reach SQLite as text; they still bound the box as
// numbers, each end inclusive, whatever their size.
TEST(OpenSampleRecordset, FractionalAndHugeBoundsCompareAsNumbers) {
  auto p = datatest::BuildProject(datatest::WriteFile("fraction.csv", "Easting,Northing,Name,Value\n"
                                                                      "1.25,1,Lead,5\n2.5,2,Lead,6\n"
                                                                      "10.75,3,Lead,7\n3e21,4,Lead,8\n"),
                                  "fraction");
  // Compared as text, "10.75" sorts before "2.5" and the box from 2.5 to 10.75 would be empty; as
  // numbers it holds two samples. The sample at 3e21 lies outside 1e20 but inside 1e22, and is
  // itself an inclusive end in the last case.
  struct Case {
    double begin, end;
    long expected;
  } cases[] = {{1.25, 2.5, 2},   {1.26, 2.5, 1}, {1.25, 2.49, 1}, {2.5, 10.75, 2},
               {-1e20, 1e20, 3}, {1.5, 1e22, 3}, {2.75, 3e21, 2}};
  for (const Case &c : cases) {
    clsQueryParameters q = datatest::UnboundedQuery();
    q.setBeginningX(c.begin);
    q.setEndingX(c.end);
    auto rs = OpenSampleRecordset(*p.db, p.mediaRecord, p.numberOfContaminants, 1, q, p.roles, p.fieldNames);
    long n = 0;
    for (; !rs->Eof(); rs->MoveNext())
      ++n;
    EXPECT_EQ(n, c.expected) << c.begin << " to " << c.end;
  }
}

} // namespace
