// A stored line graph: its lines go into the result's line graph table row by row, and a
// recall puts them back into the program's graph description.
#include "main/core/Session.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsGraphStructure.h"
#include "main/core/clsResult.h"
#include "main/core/modGlobalVariables.h"
#include "main/results/GalleryRecall.h"
#include "main/results/modResultsGalleryCode.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/forms/AppPaths.h"
#include "platform/vbrt/RtError.h"
#include "tests/support/DatabaseProbe.h"
#include "tests/support/FakeAnalystPrompts.h"

#include <gtest/gtest.h>

using namespace modResultsGalleryCode;

namespace {

// Each test gets a database named after it. The graph description, however, lives in the session,
// which is shared beyond the fixture.
class GalleryLineGraph : public ::testing::Test {
protected:
  GalleryLineGraph() {
    db = dao::DBEngine().CreateDatabase(forms::AppPaths::programFolderU8() + "/linegraph" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                                        ".kvd");
  }
  // Clearing it here works even when an ASSERT leaves the test early, so no graph reaches the next
  // test.
  ~GalleryLineGraph() override { kova::CurrentSession().Records().graphStructure.reset(); }

  // Two lines of 3 and 5 points; the second has no legend text.
  static clsGraphStructure TwoLines() {
    clsGraphStructure graph;
    graph.setNumberOfLines(2);
    graph.CreateLegend = true;
    graph.ScaleToUnity = false;
    // Lines count from 1, so the leading 0 is a filler that makes points[l] the size of line l.
    const long points[] = {0, 3, 5};
    for (long l = 1; l <= 2; ++l) {
      graph.setNumberOfValues(l, points[l]);
      graph.setLineStyle(l, l);
      graph.setcolor(l, 0xFF0000 * (l - 1) + 255);
      graph.setLineType(l, 10 + l);
      graph.setLineWidth(l, 2 * l);
    }
    graph.setLegendName(1, "Lead, 50% \"cut\"");
    for (long l = 1; l <= 2; ++l)
      for (long p = 1; p <= points[l]; ++p) {
        // Tenths and thirds have no exact binary form, so the exact comparison after a recall
        // holds only if every digit is kept.
        graph.setXValues(l, p, 0.1 * p + l);
        graph.setYValues(l, p, 1.0 / 3.0 * p - 1e-20 * l);
      }
    return graph;
  }

  // The table's rows as "indexer|name|value".
  std::vector<std::string> Rows(const std::string &table) {
    std::vector<std::string> rows;
    // A table has no guaranteed order of its own, hence the sort by key. The brackets are needed
    // because the table name contains blanks.
    auto rs = db->OpenRecordset("SELECT * FROM [" + table + "] ORDER BY [TableIndexer]", dao::dbOpenSnapshot);
    for (; !rs->Eof(); rs->MoveNext())
      rows.push_back(rs->Fields("TableIndexer").Value().AsString() + "|" +
                     rs->Fields("Name").Value().AsString() + "|" + rs->Fields("Value").Value().AsString());
    return rows;
  }

  std::shared_ptr<dao::Database> db;
  kova::test::FakeAnalystPrompts prompts;
};

// 3 + 6 * 2 + 2 * (3 + 5) = 31 rows; point 1 of line 2 follows line 1's three points, at
// 3 + 12 + 2 * (3 + 1) - 1 = 22.
TEST_F(GalleryLineGraph, RowsAreWrittenInTheTableLayout) {
  SaveAResultGalleryLineGraph(*db, TwoLines(), "Curves");
  const auto rows = Rows("Curves Results Line Graph");
  ASSERT_EQ(rows.size(), 31u);
  // The first 16 rows are the 3 general ones, 6 for each of the two lines and the first point's X
  // value.
  const std::vector<std::string> head(rows.begin(), rows.begin() + 16);
  EXPECT_EQ(head, (std::vector<std::string>{
                      "1|Number of Lines|2", "2|Create Legend|True", "3|Scale To Unity|False",
                      "4|Number of Points In Line 1|3", "5|Line Style For Line 1|1",
                      "6|Legend For Line 1|Lead, 50% \"cut\"", "7|Color For Line 1|255",
                      "8|Line Type For Line 1|11", "9|Line Width For Line 1|2",
                      "10|Number of Points In Line 2|5", "11|Line Style For Line 2|2",
                      "12|Legend For Line 2|", "13|Color For Line 2|16711935", "14|Line Type For Line 2|12",
                      "15|Line Width For Line 2|4", "16|X Value For Point 1 in line 1|1.1"}));
  EXPECT_EQ(rows[21], "22|X Value For Point 1 in line 2|2.1");
  // The value is 5 / 3, so just its first digit is compared; the 34 characters end right after it.
  EXPECT_EQ(rows[30].substr(0, 34), "31|Y Value For Point 5 in line 2|1");
}

TEST_F(GalleryLineGraph, ARecallPutsTheStoredLinesIntoANewGraphDescription) {
  const clsGraphStructure stored = TwoLines();
  clsResult result;
  result.setName("Curves");
  result.setResultType(2);
  result.IsALineGraph = true;
  SaveAResultGalleryLineGraph(*db, stored, "Curves");
  // The recall below is given nothing but the name, so it must learn from this stored information
  // that the result is a line graph.
  SaveAResultGalleryGeneralInformation(*db, result);
  auto before = std::make_shared<clsGraphStructure>();
  // Seven lines differ from the stored two, so anything kept from the old description would show.
  before->setNumberOfLines(7);
  kova::CurrentSession().Records().graphStructure = before;

  clsResult recalled;
  recalled.setName("Curves");
  clsErrorReport errors;
  results::GalleryRecall(kova::CurrentSession()).ReadAResultGalleryResult(*db, recalled, errors);
  EXPECT_EQ(errors.ErrorID(), 0);
  const auto &graph = kova::CurrentSession().Records().graphStructure;
  ASSERT_TRUE(graph);
  // The recall must put a new object in place. before keeps the old one alive, so its address
  // cannot be reused and the comparison is reliable.
  EXPECT_NE(graph, before);
  ASSERT_EQ(graph->NumberOfLines(), 2);
  EXPECT_TRUE(graph->CreateLegend);
  EXPECT_FALSE(graph->ScaleToUnity);
  for (long l = 1; l <= 2; ++l) {
    EXPECT_EQ(graph->NumberOfValues(l), stored.NumberOfValues(l));
    EXPECT_EQ(graph->LineStyle(l), stored.LineStyle(l));
    EXPECT_EQ(graph->LegendName(l), stored.LegendName(l));
    EXPECT_EQ(graph->color(l), stored.color(l));
    EXPECT_EQ(graph->LineType(l), stored.LineType(l));
    EXPECT_EQ(graph->LineWidth(l), stored.LineWidth(l));
    for (long p = 1; p <= stored.NumberOfValues(l); ++p) {
      EXPECT_EQ(graph->XValues(l, p), stored.XValues(l, p)) << l << "," << p;
      EXPECT_EQ(graph->YValues(l, p), stored.YValues(l, p)) << l << "," << p;
    }
  }
}

TEST_F(GalleryLineGraph, AGraphWithoutLinesHasThreeRowsAndReadsBackEmpty) {
  clsGraphStructure empty;
  empty.setNumberOfLines(0);
  SaveAResultGalleryLineGraph(*db, empty, "Nothing");
  // Without lines the layout shrinks to 3 + 6 * 0 = 3 rows.
  EXPECT_EQ(Rows("Nothing Results Line Graph").size(), 3u);
  // The pointer starts empty, so the reader has to create the description itself.
  std::shared_ptr<clsGraphStructure> graph;
  ReadAResultGalleryLineGraph(*db, graph, "Nothing");
  ASSERT_TRUE(graph);
  EXPECT_EQ(graph->NumberOfLines(), 0);
}

// A table cut short is a read failure, raised; the graph description is the new one.
TEST_F(GalleryLineGraph, AMissingRowIsRaisedAndLeavesANewGraphDescription) {
  SaveAResultGalleryLineGraph(*db, TwoLines(), "Short");
  db->Execute("DELETE FROM [Short Results Line Graph] WHERE [TableIndexer] = 31");
  auto graph = std::make_shared<clsGraphStructure>();
  const auto old = graph;
  EXPECT_THROW(ReadAResultGalleryLineGraph(*db, graph, "Short"), vbrt::RtError);
  // The new description replaces the old one before the failure, so a caller that catches the
  // error no longer has its former graph.
  EXPECT_NE(graph, old);
  // A missing table is raised in the same way, and the pointer must still refer to a description
  // afterwards.
  EXPECT_THROW(ReadAResultGalleryLineGraph(*db, graph, "Missing"), vbrt::RtError);
  ASSERT_TRUE(graph);
}

} // namespace
