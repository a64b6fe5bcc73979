// What the information grid lists: the kind of grid of each picture, the block rows and their
// cells, and the samples of a contaminant with their stored fields and the rows of resolved
// duplicate groups.
#include "main/data/InformationGridContent.h"

#include "platform/dao/Database.h"
#include "tests/main/data/DataTestSupport.h"

#include <gtest/gtest.h>

namespace {

using infogrid::BlockRows;
using infogrid::GridKind;

// The numbers are the picture contents themselves; each loop prints the number on a mismatch, so a
// picture moved to another kind of grid is named in the failure.
TEST(KindOfPictureContent, EachPictureIsListedInItsKindOfGrid) {
  for (long c : {13, 42})
    EXPECT_EQ(infogrid::KindOfPictureContent(c), GridKind::NewSamples) << c;
  for (long c : {1, 7, 18, 19, 20, 32, 36})
    EXPECT_EQ(infogrid::KindOfPictureContent(c), GridKind::Samples) << c;
  for (long c : {8, 9, 10, 14, 17, 23, 24, 25, 26, 27, 28, 29, 30, 31, 33, 37, 39})
    EXPECT_EQ(infogrid::KindOfPictureContent(c), GridKind::Blocks) << c;
  // The variogram and the cost curves list the points of their graph.
  for (long c : {5, 12, 40})
    EXPECT_EQ(infogrid::KindOfPictureContent(c), GridKind::GraphPoints) << c;
  for (long c : {0, 2, 3, 6, 11, 15, 16, 21, 22, 34, 35, 38, 41, 43, 61})
    EXPECT_EQ(infogrid::KindOfPictureContent(c), GridKind::Empty) << c;
}

// The reasons a graph picture has no point to list: a variogram of the model alone, one whose
// directions found no pair of samples, a cost curve without points; lines drawn as lines (the
// model curves) are never listed.
TEST(GraphPointRows, AGraphWithoutPointsSaysWhy) {
  clsGraphStructure graph;
  graph.setNumberOfLines(2);
  graph.setLineType(1, 1);
  graph.setNumberOfValues(1, 3);
  graph.setLineType(2, 1);
  infogrid::GraphPointRows rows;
  rows.FillVariogramLags(graph);
  EXPECT_EQ(rows.Count(), 0);
  EXPECT_EQ(rows.WhyNone(), "The variogram picture shows the correlation model only: no direction of the "
                            "experimental variogram is chosen, so there are no lags to list.");
  graph.setLineType(2, 0); // a direction without lags
  rows.FillVariogramLags(graph);
  EXPECT_EQ(rows.Count(), 0);
  EXPECT_EQ(rows.WhyNone(), "No lag of the variogram's directions has a pair of samples, so there are no "
                            "lags to list.");
  // One lag at distance 2.5 with value 0.25 and 9 pairs. The same `rows` is filled again, so this
  // also shows that a successful fill clears the earlier reason.
  graph.setNumberOfValues(2, 1);
  graph.setXValues(2, 1, 2.5);
  graph.setYValues(2, 1, 0.25);
  graph.setPairCount(2, 1, 9);
  rows.FillVariogramLags(graph);
  ASSERT_EQ(rows.Count(), 1);
  EXPECT_EQ(rows.WhyNone(), "");
  EXPECT_EQ(rows.Caption(2), "Distance") << "an untitled axis says what the column holds";
  EXPECT_EQ(rows.Cell(0, 4).toInt(), 9);
  clsGraphStructure empty;
  // `rows` still holds the lag from the previous fill; the count of 0 shows that a new fill
  // replaces old rows even when it finds nothing.
  rows.FillCurvePoints(empty);
  EXPECT_EQ(rows.Count(), 0);
  EXPECT_EQ(rows.WhyNone(), "The curve of the picture has no points to list.");
}

// A grid of 2 columns, 3 rows and 2 layers, 12 blocks in all. The origin is the outer corner of
// the first block, not its centre, and `vertical` is counted from 1: layer 1 is at -0.5, layer 2
// at -2.5, and slot 0 is filler.
infogrid::BlockGeometry TwoByThreeByTwo() {
  infogrid::BlockGeometry g;
  g.nx = 2;
  g.ny = 3;
  g.layers = 2;
  g.x0 = 1000;
  g.y0 = 5000;
  g.dx = 10;
  g.dy = 4;
  g.vertical = {0.0, -0.5, -2.5};
  return g;
}

TEST(BlockRows, EveryBlockLayerByLayerRowByRowColumnByColumnWithItsCentre) {
  // Blocks are numbered from 1, so slot 0 is filler and 12 blocks need 13 entries, as in the
  // included flags below. Block k holds k * 1.5.
  std::vector<double> values{0};
  for (int k = 1; k <= 12; ++k)
    values.push_back(k * 1.5);
  // Block 7 is the first block of layer 2 and is listed in row 6, because rows count from 0.
  values[7] = infogrid::kNotEstimated;
  BlockRows rows;
  ASSERT_TRUE(rows.Fill(TwoByThreeByTwo(), values, std::vector<bool>(13, true), nullptr));
  ASSERT_EQ(rows.Count(), 12);
  // R: expand.grid(i = 1:2, j = 1:3, l = 1:2), the first factor varying fastest, gives the
  // (column, row, layer) of each block in this order.
  const int expected[12][3] = {{1, 1, 1}, {2, 1, 1}, {1, 2, 1}, {2, 2, 1}, {1, 3, 1}, {2, 3, 1},
                               {1, 1, 2}, {2, 1, 2}, {1, 2, 2}, {2, 2, 2}, {1, 3, 2}, {2, 3, 2}};
  for (long r = 0; r < 12; ++r) {
    // The table lists column, row, layer, whereas the grid shows Row before Column, so cell 0 is
    // compared with j and cell 1 with i.
    const int i = expected[r][0], j = expected[r][1], l = expected[r][2];
    EXPECT_EQ(rows.Cell(r, 0).toInt(), j) << r;
    EXPECT_EQ(rows.Cell(r, 1).toInt(), i) << r;
    EXPECT_EQ(rows.Cell(r, 2).toInt(), l) << r;
    // Centres: E = x0 + (i - 0.5) dx, N = y0 + (j - 0.5) dy.
    EXPECT_DOUBLE_EQ(rows.Cell(r, 3).toDouble(), 1000 + (i - 0.5) * 10) << r;
    EXPECT_DOUBLE_EQ(rows.Cell(r, 4).toDouble(), 5000 + (j - 0.5) * 4) << r;
    EXPECT_EQ(rows.Cell(r, 5).toDouble(), l == 1 ? -0.5 : -2.5) << r;
  }
  EXPECT_EQ(rows.Cell(0, 3).toDouble(), 1005.0);  // column 1: x0 + dx/2
  EXPECT_EQ(rows.Cell(4, 4).toDouble(), 5010.0);  // row 3: y0 + 2.5 dy
  // A block that was not estimated keeps its row and its centre; only the value cell turns from a
  // number into text.
  EXPECT_EQ(rows.Cell(6, 6).toString(), "Not Estimated");
  EXPECT_EQ(rows.Cell(11, 6).toDouble(), 18.0);
  // The cells keep their numeric types instead of being turned into text, so whoever reads them
  // gets numbers.
  EXPECT_EQ(rows.Cell(0, 0).typeId(), QMetaType::Int);
  EXPECT_EQ(rows.Cell(0, 6).typeId(), QMetaType::Double);
  for (long c = 0; c < BlockRows::kColumns; ++c)
    EXPECT_STREQ(BlockRows::Caption(c), std::vector<const char *>({"Row", "Column", "Layer", "Easting", "Northing",
                                                                    "Vertical", "Value"})[static_cast<std::size_t>(c)]);
}

TEST(BlockRows, BlocksLeftOutOfThePictureHaveNoRow) {
  std::vector<bool> included(13, false);
  // Blocks 2 and 12 become rows 0 and 1. Block() gives back the block number counted from 1, which
  // no longer follows from the row once blocks are left out.
  included[2] = included[12] = true;
  BlockRows rows;
  ASSERT_TRUE(rows.Fill(TwoByThreeByTwo(), std::vector<double>(13, 3.0), included, nullptr));
  ASSERT_EQ(rows.Count(), 2);
  EXPECT_EQ(rows.Block(0), 2);
  EXPECT_EQ(rows.Block(1), 12);
  EXPECT_EQ(rows.Cell(1, 2).toInt(), 2);
  BlockRows none;
  // Empty values and flags with a 12-block geometry are not a failure: the fill returns true and
  // lists nothing.
  ASSERT_TRUE(none.Fill(TwoByThreeByTwo(), {}, {}, nullptr));
  EXPECT_EQ(none.Count(), 0);
}

TEST(BlockRows, TheProgressIsAskedEveryFifthBlockAndACancelEndsTheFill) {
  std::vector<long> asked;
  BlockRows rows;
  EXPECT_FALSE(rows.Fill(TwoByThreeByTwo(), std::vector<double>(13, 1.0), std::vector<bool>(13, true),
                         [&](long step) {
                           // The callback receives the number of blocks passed and returns false
                           // to stop. It accepts 5 and refuses 10, so blocks 11 and 12 are not
                           // reached and Fill returns false.
                           asked.push_back(step);
                           return step < 10;
                         }));
  EXPECT_EQ(asked, (std::vector<long>{5, 10}));
}

// Imports three Lead samples in soil through the normal project build and keeps their TableIndexer
// values, so that the tests can refer to stored rows without assuming how they were numbered.
class SampleRowsTest : public ::testing::Test {
protected:
  void SetUp() override {
    const std::string csv = datatest::WriteFile("info.csv", "Name,CAS,Easting,Northing,Depth,Value,Detect,Media,Note\n"
                                                            "Lead,7439-92-1,1,2,0,5,1,SO,first\n"
                                                            "Lead,7439-92-1,3,4,0,6,1,SO,\n"
                                                            "Lead,7439-92-1,5,6,0,7,0,SO,third\n");
    p = datatest::BuildProject(csv, "info");
    auto rs = p.db->OpenRecordset("Select TableIndexer from [Selected Data] Order by TableIndexer", dao::dbOpenSnapshot);
    for (; !rs->Eof(); rs->MoveNext())
      ids.push_back(static_cast<long>(rs->Fields(0).Value().AsLong()));
    // The tests index `ids` from 0 to 2, so a short import has to stop here.
    ASSERT_EQ(ids.size(), 3u);
  }
  datatest::Project p;
  std::vector<long> ids;
};

TEST_F(SampleRowsTest, IncludedSamplesInTheirOrderAndAGroupsRowInBlue) {
  // Samples: the third stored row, a resolved group (record id 0), the first row, and the
  // second row left out of the picture.
  const std::vector<long> recordIds{0, ids[2], 0, ids[0], ids[1]};
  // Slot 0 is filler. Sample 2 is the resolved group: its position 8.25, 9.5 and value 12.5 exist
  // only in these vectors, as it has no stored row.
  const std::vector<double> e{0, 5, 8.25, 1, 3}, n{0, 6, 9.5, 2, 4}, z{0, 0, 0, 0, 0}, v{0, 7, 12.5, 5, 6};
  const std::vector<bool> included{false, true, true, true, false};
  clsDuplicatesData programDuplicates;
  programDuplicates.setNumberOfData(4);
  programDuplicates.setDuplicateID(2, 17);
  programDuplicates.setDuplicateResolvementID(2, 3);
  infogrid::SampleRows::Source source;
  source.count = 4;
  // The source keeps addresses, not copies, so these vectors must outlive the call to FillSamples.
  source.recordIds = &recordIds;
  source.eastings = &e;
  source.northings = &n;
  source.depths = &z;
  source.values = &v;
  source.included = &included;
  source.duplicates = &programDuplicates;
  source.primaryDataColumns = p.roles;
  source.contaminant = 1;
  source.contaminantName = "Lead";
  infogrid::SampleRows rows;
  rows.Start(*p.db);
  long missing = 0;
  ASSERT_EQ(rows.FillSamples(*p.db, source, nullptr, missing), infogrid::SampleRows::End::Done);
  // Every field but DuplicateID, ChemicalId, ContaminantIsIncluded and TableIndexer (the file
  // has a depth and a medium, so the import added no column of its own).
  ASSERT_EQ(rows.Columns(), 9);
  EXPECT_EQ(rows.Caption(8), "Note");
  ASSERT_EQ(rows.Count(), 3);
  // Collects the displayed texts of one row so that a whole row can be compared at once.
  auto row = [&](long r) {
    std::vector<std::string> texts;
    for (long c = 0; c < rows.Columns(); ++c)
      texts.emplace_back(rows.Text(r, c));
    return texts;
  };
  // Sample 1 points to the third stored row, so the list follows the order of the samples, not
  // that of the table.
  EXPECT_EQ(row(0), (std::vector<std::string>{"Lead", "7439-92-1", "5", "6", "0", "7", "0", "SO", "third"}));
  // A group shows the contaminant name, its coordinates and its value; the other fields, depth
  // included, show asterisks because no single stored row stands behind them.
  EXPECT_EQ(row(1), (std::vector<std::string>{"Lead", "*****", "8.25", "9.5", "*****", "12.5", "*****", "*****",
                                              "*****"}));
  EXPECT_EQ(row(2), (std::vector<std::string>{"Lead", "7439-92-1", "1", "2", "0", "5", "1", "SO", "first"}));
  EXPECT_FALSE(rows.Blue(0));
  EXPECT_TRUE(rows.Blue(1));
  // Sample 2 has become row 1: the duplicate data is numbered again by grid row from 0, while the
  // source counts samples from 1.
  EXPECT_EQ(rows.RowDuplicates().DuplicateID(1), 17);
  EXPECT_EQ(rows.RowDuplicates().DuplicateResolvementID(1), 3);
  EXPECT_EQ(rows.RowDuplicates().DuplicateID(0), 0);
  // One entry of `source.contaminant` for each of the three rows, followed by a closing 0, so the
  // vector is one longer than the row count.
  EXPECT_EQ(rows.RowContaminants(), (std::vector<long>{1, 1, 1, 0}));
}

TEST_F(SampleRowsTest, AStoredSampleWithAFieldHeldAsNullShowsItEmpty) {
  p.db->Execute("UPDATE [Selected Data] SET [Note] = NULL");
  const std::vector<long> recordIds{0, ids[1]};
  const std::vector<double> zero{0, 0};
  const std::vector<bool> included{false, true};
  infogrid::SampleRows::Source source;
  source.count = 1;
  source.recordIds = &recordIds;
  // One vector of zeros serves all four, so a displayed number other than 0 must come from the
  // stored row.
  source.eastings = source.northings = source.depths = source.values = &zero;
  source.included = &included;
  source.primaryDataColumns = p.roles;
  infogrid::SampleRows rows;
  rows.Start(*p.db);
  long missing = 0;
  ASSERT_EQ(rows.FillSamples(*p.db, source, nullptr, missing), infogrid::SampleRows::End::Done);
  EXPECT_EQ(rows.Text(0, 8), "");
  // The easting passed in is 0 but the stored one is 3, so a sample with a record id is shown from
  // the table.
  EXPECT_EQ(rows.Text(0, 2), "3");
}

TEST_F(SampleRowsTest, ASampleWhoseRowIsGoneEndsTheFillNamingIt) {
  // No stored row has the number 999, while sample 1 is valid, so the fill gets past one good
  // sample before it meets the gap.
  const std::vector<long> recordIds{0, ids[0], 999};
  const std::vector<double> zero{0, 0, 0};
  const std::vector<bool> included{false, true, true};
  infogrid::SampleRows::Source source;
  source.count = 2;
  source.recordIds = &recordIds;
  source.eastings = source.northings = source.depths = source.values = &zero;
  source.included = &included;
  source.primaryDataColumns = p.roles;
  infogrid::SampleRows rows;
  rows.Start(*p.db);
  long missing = 0;
  EXPECT_EQ(rows.FillSamples(*p.db, source, nullptr, missing), infogrid::SampleRows::End::MissingSample);
  // The record id is reported, not the sample's position, which would be 2.
  EXPECT_EQ(missing, 999);
}

} // namespace
