/*
 * Checks how ReadLegendCollection turns an older legend table, with one text column per legend and
 * one property per numbered row, into a colLegends. The fixture gives each test a new database,
 * into which MakeTable writes "Legend Collection" from plain columns of text. The tests then read
 * the table and look at the legends by name or position, including what becomes of a collection
 * already filled before the read.
 */
#include "main/project/OlderLegendTable.h"

#include <gtest/gtest.h>

#include "main/core/colLegends.h"
#include "main/project/ProjectTableSupport.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "tests/main/project/ProjectTestSupport.h"

using namespace modDatabaseOperations;
using namespace projecttest;

namespace {

class OlderLegendTableTest : public ProjectTest {
protected:
  void SetUp() override {
    ProjectTest::SetUp();
    db = NewDatabase("old.kvd");
  }
  // An older legend table with one column per legend; rows from 1, empty texts stay Null.
  void MakeTable(const std::vector<std::vector<std::string>> &columns) {
    std::vector<projecttables::FieldSpec> fields{{"TableIndexer", dao::dbLong}};
    size_t rows = 0;
    for (size_t i = 0; i < columns.size(); ++i) {
      fields.push_back({"Legend " + std::to_string(i + 1), dao::dbText, true});
      // The longest column sets the number of rows. Cells past the end of a shorter column are not
      // set, like rows 3 to 9 of "SAME" beside the nine rows of "Same".
      rows = std::max(rows, columns[i].size());
    }
    projecttables::CreateKeyedTable(*db, "Legend Collection", fields);
    auto rs = db->OpenRecordset("Legend Collection", dao::dbOpenTable);
    // Stored from the last row up: the rows are found by number, not by their order.
    for (size_t r = rows; r >= 1; --r) {
      rs->AddNew();
      rs->Set("TableIndexer", static_cast<long>(r));
      for (size_t i = 0; i < columns.size(); ++i)
        if (r <= columns[i].size() && !columns[i][r - 1].empty())
          rs->Set("Legend " + std::to_string(i + 1), columns[i][r - 1]);
      rs->Update();
    }
    rs->Close();
  }
  std::shared_ptr<dao::Database> db;
};

TEST_F(OlderLegendTableTest, CategoriesFollowRowNineForEachLegendsOwnCount) {
  // Row 7 holds the number of categories n. The thresholds stand in rows 10 to 9 + n and the
  // colors in the n rows after them, so the colors start at row 13 for "Three" and at row 15 for
  // "Five".
  MakeTable(
      {{"Three", "2", "Arial", "8", "0.00", "True", "3", "9", "1", "10", "20", "30", "100", "200", "300"},
       {"Five", "1", "Arial", "10", "0", "0", "5", "1", "0", "0", "0,25", "0.5", "0.75", "1", "400", "450",
        "500", "550", "600"}});
  auto legends = std::make_shared<colLegends>();
  ReadLegendCollection(*db, legends);
  ASSERT_EQ(legends->Count(), 2);
  const clsLegend &three = *legends->Item("Three");
  EXPECT_EQ(three.Style, 2);
  EXPECT_TRUE(three.EvenSpacing);
  EXPECT_EQ(three.VirtualCategoryTop, 9);
  EXPECT_EQ(three.CategoryThreshold(3), 30);
  EXPECT_EQ(three.CategoryColor(1), 100);
  EXPECT_EQ(three.CategoryColor(3), 300);
  EXPECT_EQ(three.PaletteSize(), 0);
  const clsLegend &five = *legends->Item("Five");
  // The cell holds "0,25": a decimal comma reads like a point.
  EXPECT_EQ(five.CategoryThreshold(2), 0.25);
  EXPECT_EQ(five.CategoryThreshold(5), 1);
  EXPECT_EQ(five.CategoryColor(1), 400);
  EXPECT_EQ(five.CategoryColor(5), 600);
  EXPECT_EQ(five.PaletteSize(), 300);
  // What the older table lacks is what a new legend holds.
  EXPECT_TRUE(five.Editable);
  EXPECT_FALSE(five.FixedContinuousLegend);
  EXPECT_EQ(five.NumbersTooHighColor, 255);
  EXPECT_EQ(five.NumbersTooLowColor, 6881385);
}

TEST_F(OlderLegendTableTest, RepeatedNamesMissingCountsAndEmptyTables) {
  MakeTable(
      {{"Same", "2", "", "", "", "", "", "4", "3"}, {"SAME", "3"}, {"", "1", "", "", "", "", "2147483647"}});
  auto legends = std::make_shared<colLegends>();
  ReadLegendCollection(*db, legends);
  // "SAME" differs from "Same" only in case and is dropped, so the first keeps its style 2 and the
  // legend without a name comes second.
  ASSERT_EQ(legends->Count(), 2);
  EXPECT_EQ(legends->Item(1L)->Style, 2);
  EXPECT_EQ(legends->Item(1L)->NumberOfCategories(), 0);
  EXPECT_EQ(legends->Item(1L)->VirtualCategoryBottom, 3);
  // An empty name: reachable by position only; a count the table cannot hold is not taken.
  EXPECT_EQ(legends->Item(2L)->Key(), "");
  EXPECT_EQ(legends->Item(2L)->NumberOfCategories(), 0);

  // MakeTable creates the table, so the earlier one must go first. With no columns it has only its
  // key and no rows, and reading it empties a collection that held two legends.
  db->TableDefs().Delete("Legend Collection");
  MakeTable({});
  ReadLegendCollection(*db, legends);
  EXPECT_EQ(legends->Count(), 0);
}

TEST_F(OlderLegendTableTest, MissingTableLeavesTheLegends) {
  auto legends = std::make_shared<colLegends>();
  auto kept = std::make_shared<clsLegend>();
  legends->Add(kept, "Kept");
  // A second pointer to the same collection shows that it was not replaced by another.
  const auto before = legends;
  ReadLegendCollection(*db, legends);
  EXPECT_EQ(legends, before);
  EXPECT_EQ(legends->Count(), 1);
}

} // namespace
