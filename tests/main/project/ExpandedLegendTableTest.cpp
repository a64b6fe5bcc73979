/*
 * Saves legend collections to a database table and reads them back, checking cells as well as
 * restored objects. The table lies on its side: each stored legend is a column named after its
 * key, and each row holds one property. Rows 1 to 15 hold the settings, and from row 51 come the
 * thresholds followed by the colors, so the row count depends on the largest legend. Reading
 * replaces the caller's collection, falls back to an older table when the new one is missing, and
 * leaves the collection alone when the table has no index or the read fails.
 */
#include "main/project/ExpandedLegendTable.h"

#include <gtest/gtest.h>

#include "main/core/colLegends.h"
#include "main/project/ProjectTableSupport.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/vbrt/RtError.h"
#include "tests/main/project/ProjectTestSupport.h"

using namespace modDatabaseOperations;
using namespace projecttest;
using Table = std::vector<std::vector<std::string>>;

namespace {

// Category k gets threshold k/3 and color 1000k, so category 2 has 0.666... and 2000. Thirds have
// no exact binary form, which makes any lost digit visible after a round trip. With 0 categories
// the count and lists are left as the new legend has them.
std::shared_ptr<clsLegend> Legend(const std::string &key, long categories, long style = 2) {
  auto legend = std::make_shared<clsLegend>();
  legend->setKey(key);
  legend->Style = style;
  if (categories > 0) {
    legend->setNumberOfCategories(categories);
    for (long k = 1; k <= categories; ++k) {
      legend->setCategoryThreshold(k, static_cast<double>(k) / 3.0);
      legend->setCategoryColor(k, 1000.0 * static_cast<double>(k));
    }
  }
  return legend;
}

// SetUp makes a database for each test, after the base class has done its own preparation, so
// tests do not see each other's tables.
class ExpandedLegendTableTest : public ProjectTest {
protected:
  void SetUp() override {
    ProjectTest::SetUp();
    db = NewDatabase("legends.kvd");
  }
  // Reads one legend's cells for an inclusive range of rows. The brackets allow keys with blanks,
  // and the sort is needed because SQL promises no row order without it.
  Table Column(const std::string &column, long from, long to) {
    return Rows(*db, "SELECT [" + column +
                         "] FROM [Expanded Legend Collection] WHERE [TableIndexer] BETWEEN " +
                         std::to_string(from) + " AND " + std::to_string(to) + " ORDER BY [TableIndexer]");
  }
  std::shared_ptr<dao::Database> db;
};

TEST_F(ExpandedLegendTableTest, ColumnsPerLegendRowsForTheLargestLegend) {
  colLegends legends;
  auto grayscale = std::make_shared<clsLegend>();
  grayscale->MakeADefaultGrayscale();
  legends.Add(grayscale, grayscale->Key());
  for (auto [key, n] : {std::pair{"Two", 2L}, std::pair{"Five", 5L}, std::pair{"Twelve", 12L}})
    legends.Add(Legend(key, n), key);
  SaveExpandedLegendCollection(*db, legends);
  // 50 fixed rows plus 12 thresholds and 12 colors for the largest legend: 50 + 2 x 12 = 74.
  EXPECT_EQ(Rows(*db, "SELECT COUNT(*) FROM [Expanded Legend Collection]"), (Table{{"74"}}));
  EXPECT_EQ(Column("Default Grayscale", 1, 15), (Table{{"Default Grayscale"},
                                                       {"3"},
                                                       {"MS Sans Serif"},
                                                       {"8"},
                                                       {"Fixed"},
                                                       {"False"},
                                                       {"2"},
                                                       {"1"},
                                                       {"0"},
                                                       {"False"},
                                                       {"0"},
                                                       {"0"},
                                                       {"255"},
                                                       {"6881385"},
                                                       {"False"}}));
  // This legend has 2 categories, so rows 51 and 52 are its thresholds 0 and 1, and rows 53 and 54
  // its colors 240 and 50.
  EXPECT_EQ(Column("Default Grayscale", 51, 54), (Table{{"0"}, {"1"}, {"240"}, {"50"}}));
  // Thresholds are stored with enough digits to give the same double again: 5/3 is written as
  // 1.6666666666666667, while 3/3 is plain 1.
  EXPECT_EQ(Column("Five", 51, 55), (Table{{"0.3333333333333333"},
                                           {"0.6666666666666666"},
                                           {"1"},
                                           {"1.3333333333333333"},
                                           {"1.6666666666666667"}}));
  // Colors start right after the legend's own thresholds, at row 51 + n. With 5 categories that is
  // row 56; for "Twelve" it would be row 63. A reader therefore needs the category count first.
  EXPECT_EQ(Column("Five", 56, 60), (Table{{"1000"}, {"2000"}, {"3000"}, {"4000"}, {"5000"}}));
  // Rows 16 to 50 exist but stay NULL, which keeps the categories starting at row 51.
  EXPECT_EQ(Rows(*db,
                 "SELECT COUNT(*) FROM [Expanded Legend Collection] WHERE [TableIndexer] BETWEEN 16 AND 50 "
                 "AND ([Two] IS NOT NULL OR [Five] IS NOT NULL OR [Twelve] IS NOT NULL)"),
            (Table{{"0"}}));
  // "Five" ends at row 60; the 14 rows after it exist only because "Twelve" needs them, and they
  // are NULL in this column.
  EXPECT_EQ(Column("Five", 61, 74), Table(14, {"<null>"}));
}

TEST_F(ExpandedLegendTableTest, EveryMemberRoundTripsInColumnOrder) {
  colLegends legends;
  auto a = Legend("Default Color", 3, 1);
  a->FontName = "Arial";
  a->FontSize = 9;
  a->NumberFormat = "";
  a->EvenSpacing = true;
  // Very large and very small magnitudes check that the text form keeps the exponent and the sign.
  a->VirtualCategoryTop = 1e20;
  a->VirtualCategoryBottom = -1e-20;
  a->FixedContinuousLegend = true;
  // The sum is 0.30000000000000004 as a double, not 0.3, so the exact comparison below fails if
  // the value is stored with too few digits.
  a->FixedContinuousLegendMaximum = 0.1 + 0.2;
  a->FixedContinuousLegendMinimum = -999;
  a->NumbersTooHighColor = 16777215;
  a->NumbersTooLowColor = 0;
  a->Editable = false;
  // Differs from the palette size of 300 expected at the end, which shows that this setting does
  // not survive the round trip.
  a->LegendResolution = 10;
  legends.Add(a, a->Key());
  // Covers a legend without categories. The keys are deliberately out of alphabetical order, so
  // reading them back sorted would fail.
  legends.Add(Legend("Zida Scale", 0), "Zida Scale");
  legends.Add(Legend("Arsenic classes", 4), "Arsenic classes");
  SaveExpandedLegendCollection(*db, legends);
  auto back = std::make_shared<colLegends>();
  ReadExpandedLegendCollection(*db, back);
  // Stops here on a wrong count, as the loop would otherwise ask for legends that are not there.
  // Items are numbered from 1.
  ASSERT_EQ(back->Count(), 3);
  for (long i = 1; i <= 3; ++i) {
    const clsLegend &x = *legends.Item(i);
    const clsLegend &y = *back->Item(i);
    SCOPED_TRACE(x.Key());
    EXPECT_EQ(y.Key(), x.Key());
    EXPECT_EQ(y.Style, x.Style);
    EXPECT_EQ(y.FontName, x.FontName);
    EXPECT_EQ(y.FontSize, x.FontSize);
    EXPECT_EQ(y.NumberFormat, x.NumberFormat);
    EXPECT_EQ(y.EvenSpacing, x.EvenSpacing);
    EXPECT_EQ(y.NumberOfCategories(), x.NumberOfCategories());
    // Runs over the source's count, which was compared just above; for "Zida Scale" the loop has
    // nothing to do.
    for (long k = 1; k <= x.NumberOfCategories(); ++k) {
      EXPECT_EQ(y.CategoryThreshold(k), x.CategoryThreshold(k));
      EXPECT_EQ(y.CategoryColor(k), x.CategoryColor(k));
    }
    EXPECT_EQ(y.VirtualCategoryTop, x.VirtualCategoryTop);
    EXPECT_EQ(y.VirtualCategoryBottom, x.VirtualCategoryBottom);
    EXPECT_EQ(y.FixedContinuousLegend, x.FixedContinuousLegend);
    EXPECT_EQ(y.FixedContinuousLegendMaximum, x.FixedContinuousLegendMaximum);
    EXPECT_EQ(y.FixedContinuousLegendMinimum, x.FixedContinuousLegendMinimum);
    EXPECT_EQ(y.NumbersTooHighColor, x.NumbersTooHighColor);
    EXPECT_EQ(y.NumbersTooLowColor, x.NumbersTooLowColor);
    EXPECT_EQ(y.Editable, x.Editable);
  }
  // The palette is not stored: it is built again at the resolution of a new legend.
  EXPECT_EQ(back->Item(1L)->PaletteSize(), 300);
  // Legend 3 was made with style 2 and gets no palette, while legend 1 with style 1 does.
  EXPECT_EQ(back->Item(3L)->PaletteSize(), 0);
}

TEST_F(ExpandedLegendTableTest, EmptyCollectionGivesOnlyTheKeyColumnAndFiftyRows) {
  // Without legends there are no category rows to add, so just the 50 fixed rows are written,
  // numbered 1 to 50.
  SaveExpandedLegendCollection(*db, colLegends());
  EXPECT_EQ(
      Rows(*db,
           "SELECT COUNT(*), MIN([TableIndexer]), MAX([TableIndexer]) FROM [Expanded Legend Collection]"),
      (Table{{"50", "1", "50"}}));
  auto legends = std::make_shared<colLegends>();
  // The collection starts with a legend in it to show that reading an empty table clears it and
  // does not merge.
  legends->Add(Legend("Old", 1), "Old");
  ReadExpandedLegendCollection(*db, legends);
  EXPECT_EQ(legends->Count(), 0);
}

TEST_F(ExpandedLegendTableTest, CellRulesOfTheReader) {
  colLegends legends;
  for (const char *key : {"Default Categorical", "Default Continuous", "default categorical x",
                          "Default Color", "Kept flag", "Bad style", "Huge"})
    legends.Add(Legend(key, 2), key);
  SaveExpandedLegendCollection(*db, legends);
  // Row 15 holds the Editable flag. When it is NULL the key decides: "Default Categorical" and
  // "Default Continuous" come back as not editable, the other two as editable. A key that merely
  // resembles one of these names does not count.
  db->Execute(
      "UPDATE [Expanded Legend Collection] SET [Default Categorical] = NULL, [Default Continuous] = NULL, "
      "[default categorical x] = NULL, [Default Color] = NULL WHERE [TableIndexer] = 15");
  // The writer stores "False" in this row, but the reader must also take the text "0" as false.
  db->Execute("UPDATE [Expanded Legend Collection] SET [Kept flag] = '0' WHERE [TableIndexer] = 15");
  // Row 2 holds the style; text that is no number is read as 0 and does not stop the other legends
  // from loading.
  db->Execute("UPDATE [Expanded Legend Collection] SET [Bad style] = 'wide' WHERE [TableIndexer] = 2");
  // A count the table cannot hold is out of range: no categories, no huge lists.
  db->Execute("UPDATE [Expanded Legend Collection] SET [Huge] = '2147483647' WHERE [TableIndexer] = 7");
  auto back = std::make_shared<colLegends>();
  ReadExpandedLegendCollection(*db, back);
  EXPECT_FALSE(back->Item("Default Categorical")->Editable);
  EXPECT_FALSE(back->Item("Default Continuous")->Editable);
  EXPECT_TRUE(back->Item("default categorical x")->Editable);
  EXPECT_TRUE(back->Item("Default Color")->Editable);
  EXPECT_FALSE(back->Item("Kept flag")->Editable);
  EXPECT_EQ(back->Item("Bad style")->Style, 0);
  EXPECT_EQ(back->Item("Huge")->NumberOfCategories(), 0);
}

// Keys come from analysts and from files: none may reach another table or shift a column.
TEST_F(ExpandedLegendTableTest, HostileAndRepeatedKeysNeverReachAnotherTableOrColumn) {
  // Serves as the target: the later query on it throws if the text of a key has been run as a
  // statement.
  db->Execute("CREATE TABLE [Other] ([x] INTEGER)");
  colLegends legends;
  // 64 characters is the longest key that is stored; the key of 65 characters in the list is left
  // out.
  const std::string longKey(64, 'k');
  const std::vector<std::string> keys = {
      "First", "x'); DROP TABLE Other; --", "quote\"d", "sqlite_x", "TableIndexer",
      longKey, std::string(65, 'z'),        "Last"};
  for (const auto &key : keys)
    legends.Add(Legend(key, 1), key);
  // A legend renamed in memory to the key of an earlier one.
  auto renamed = Legend("Second", 1);
  legends.Add(renamed, "Second");
  // The collection still files this legend under "Second", but the column is named after its
  // current key. Column names ignore case, so "FIRST" collides with "First" and the later legend
  // is dropped.
  renamed->setKey("FIRST");
  SaveExpandedLegendCollection(*db, legends);
  EXPECT_NO_THROW(Rows(*db, "SELECT COUNT(*) FROM [Other]"));
  auto back = std::make_shared<colLegends>();
  ReadExpandedLegendCollection(*db, back);
  std::vector<std::string> read;
  for (const auto &legend : *back)
    read.push_back(legend->Key());
  // Five of the nine legends come back, in their original order. Left out are the key with a
  // double quote, "TableIndexer", which is the name of the key column, the key of 65 characters
  // and the renamed duplicate.
  EXPECT_EQ(read,
            (std::vector<std::string>{"First", "x'); DROP TABLE Other; --", "sqlite_x", longKey, "Last"}));
  EXPECT_EQ(back->Item("Last")->CategoryThreshold(1), 1.0 / 3.0);
}

TEST_F(ExpandedLegendTableTest, MissingTableTakesTheOlderLegendsOverAndStoresThem) {
  // In the older layout the column is called "A" and the legend's key is the cell in row 1, so the
  // key cannot be taken from the column name.
  projecttables::CreateKeyedTable(*db, "Legend Collection",
                                  {{"TableIndexer", dao::dbLong}, {"A", dao::dbText, true}});
  // Row 7 gives one category; its threshold and color follow in rows 10 and 11, which the new
  // table holds in rows 51 and 52.
  const char *cells[] = {"Old scale", "2", "Arial", "8", "0.0", "True", "1", "9", "0", "0.5", "255"};
  auto rs = db->OpenRecordset("Legend Collection", dao::dbOpenTable);
  for (long row = 1; row <= 11; ++row) {
    // Each record is written only by Update, so every row needs its own AddNew and Update pair.
    // Rows count from 1 while the array counts from 0.
    rs->AddNew();
    rs->Set("TableIndexer", row);
    rs->Set("A", cells[row - 1]);
    rs->Update();
  }
  rs->Close();
  auto legends = std::make_shared<colLegends>();
  legends->Add(Legend("Before", 1), "Before");
  ReadExpandedLegendCollection(*db, legends);
  // "Before" is gone: legends taken from the older table replace the collection just as those from
  // the new one do.
  ASSERT_EQ(legends->Count(), 1);
  EXPECT_EQ(legends->Item(1L)->Key(), "Old scale");
  // The read has also written the new table, so a later read finds it and no longer depends on the
  // older one.
  EXPECT_EQ(Column("Old scale", 1, 1), (Table{{"Old scale"}}));
  EXPECT_EQ(Column("Old scale", 51, 52), (Table{{"0.5"}, {"255"}}));

  // Neither table: the collection stays and is stored.
  db->TableDefs().Delete("Expanded Legend Collection");
  db->TableDefs().Delete("Legend Collection");
  ReadExpandedLegendCollection(*db, legends);
  EXPECT_EQ(legends->Item(1L)->Key(), "Old scale");
  EXPECT_EQ(Column("Old scale", 1, 1), (Table{{"Old scale"}}));
}

TEST_F(ExpandedLegendTableTest, ATableWithoutItsIndexIsLeftAloneAndAShortOneFails) {
  // Built by hand to have the right name and key field but no index, which is what the reader
  // tests for.
  auto def = db->CreateTableDef("Expanded Legend Collection");
  def->Fields().Append(def->CreateField("TableIndexer", dao::dbLong));
  def->Fields().Append(def->CreateField("A", dao::dbText));
  db->TableDefs().Append(def);
  auto legends = std::make_shared<colLegends>();
  legends->Add(Legend("Kept", 1), "Kept");
  const auto before = legends;
  ReadExpandedLegendCollection(*db, legends);
  // Compares pointers: the caller must still hold the very same collection object, not an equal
  // copy.
  EXPECT_EQ(legends, before);
  EXPECT_EQ(Rows(*db, "SELECT COUNT(*) FROM [Expanded Legend Collection]"), (Table{{"0"}}));

  // Saving replaces the table without an index by a complete one of 52 rows, 50 fixed and 2 for
  // the single category. Deleting row 50 then leaves a gap inside the fixed part.
  SaveExpandedLegendCollection(*db, *legends);
  db->Execute("DELETE FROM [Expanded Legend Collection] WHERE [TableIndexer] = 50");
  EXPECT_THROW(ReadExpandedLegendCollection(*db, legends), vbrt::RtError);
  // After the error the pointer is unchanged, so a failed read does not leave the caller with a
  // partly filled collection.
  EXPECT_EQ(legends, before);
}

} // namespace
