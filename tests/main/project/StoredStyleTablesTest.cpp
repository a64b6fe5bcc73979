// The style tables of a project file as SQLite holds them, their writers under forced
// failures, and the styles through a real save, close and reopen.
#include "main/project/StoredStyleTables.h"
#include "tests/support/ProjectCommandsTellingWhy.h"

#include <gtest/gtest.h>
#include "tests/main/project/SqliteFileTestSupport.h"

#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsResult.h"
#include "main/core/clsTitles.h"
#include "main/core/colLegends.h"
#include "main/core/modGlobalVariables.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/data/modDatabaseOperations.h"
#include "main/project/DefaultAxisFormatSets.h"
#include "main/project/DefaultTitleSets.h"
#include "main/project/ProjectTableSupport.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/data/frmCreationProgress.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "tests/main/project/ProjectTestSupport.h"

#include <fstream>

using namespace projecttest;
namespace db = modDatabaseOperations;
using Table = std::vector<std::vector<std::string>>;

namespace {

// Every row of a query run by SQLite itself on the file.
Table RawRows(const std::string &path, const std::string &sql) { return sqlitefile::Rows(path, sql); }

// The create call fills the empty pointer with the sets, and only then can the default texts be
// put into them. With no results given, the sets are those of a project without data.
std::shared_ptr<colTitles> DefaultTitles(const colResults &results = {}) {
  std::shared_ptr<colTitles> titles;
  db::CreateTitleFormatSets(titles, results);
  db::SetDefaultTitleFormats(*titles, 0, true);
  return titles;
}

// The same two steps as for the titles: the sets must exist before their defaults are filled in.
std::shared_ptr<colAxisFormats> DefaultAxisFormats() {
  std::shared_ptr<colAxisFormats> sets;
  db::CreateAxisFormatSets(sets, colResults());
  db::SetDefaultAxisFormats(*sets, 0);
  return sets;
}

// Builds a legend with thresholds that equal their category numbers, so five categories give 1 to
// 5 and a read can be checked by position. The number of categories is set before the thresholds
// that belong to it.
std::shared_ptr<clsLegend> Legend(const std::string &key, long categories) {
  auto legend = std::make_shared<clsLegend>();
  legend->setKey(key);
  legend->Style = 2;
  legend->setNumberOfCategories(categories);
  for (long k = 1; k <= categories; ++k)
    legend->setCategoryThreshold(k, static_cast<double>(k));
  return legend;
}

class StoredStyleTablesTest : public ProjectTest {
protected:
  // Dropping the session makes the next open read from the file. References into its records must
  // not be used after this call.
  void Close() { modMiscellaneousCode::ResetSession(); }
  void Open(const std::string &path) {
    // The path goes into the session first, because the open call takes no argument and finds its
    // file there.
    kova::CurrentSession().SetProjectFileName(path);
    kova::test::OpenTheWorkspaceTellingWhy();
  }
};

TEST_F(StoredStyleTablesTest, SchemaAndRowsAsSQLiteHoldsThem) {
  const std::string path = dir + "/schema.kvd";
  {
    // The block ends with the file closed, so the queries below look at finished contents through
    // a second connection.
    auto file = NewDatabase("schema.kvd");
    colLegends legends;
    auto grayscale = std::make_shared<clsLegend>();
    grayscale->MakeADefaultGrayscale();
    legends.Add(grayscale, grayscale->Key());
    // The key of a legend becomes the name of its column, which is why "Default Grayscale" and
    // "Five" appear among the expected fields.
    legends.Add(Legend("Five", 5), "Five");
    db::SaveTitleFormats(*file, *DefaultTitles());
    db::SaveAxisFormats(*file, *DefaultAxisFormats());
    db::SaveExpandedLegendCollection(*file, legends);
    // Element 0 is not stored: 62 elements give 61 rows, and the 22 number formats below give 21.
    // The row number equals the index in the vector.
    db::SaveLegendKeys(*file, std::vector<std::string>(62, "Default Color"));
    db::SaveNumberFormatTable(*file, std::vector<std::string>(22, "#.###E-###"));
    file->Close();
  }
  struct Field {
    std::string name;
    int type;
    int zeroLength;
  };
  // The expected fields are in column order and the row count is kept as text, like the cells it
  // is compared with. The 2460 title rows are 60 sets of 41 rows each.
  struct Case {
    std::string table;
    std::vector<Field> fields;
    std::string rows;
  } cases[] = {
      {"Title Formats",
       {{"Description", dao::dbText, 1}, {"Formats", dao::dbText, 1}, {"TableIndexer", dao::dbLong, 0}},
       "2460"},
      {"Axis Formats",
       {{"Description", dao::dbText, 1}, {"Formats", dao::dbText, 1}, {"TableIndexer", dao::dbLong, 0}},
       "1680"},
      {"Expanded Legend Collection",
       {{"TableIndexer", dao::dbLong, 0}, {"Default Grayscale", dao::dbText, 1}, {"Five", dao::dbText, 1}},
       "60"},
      {"Legend Keys", {{"Keys", dao::dbText, 1}, {"TableIndexer", dao::dbLong, 0}}, "61"},
      {"Number Format Table",
       {{"TableIndexer", dao::dbLong, 0}, {"Statistical Formats", dao::dbText, 1}},
       "21"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.table);
    // Two views of the same table are checked: the columns that SQLite itself knows, and the
    // names, types and flags that the database layer recorded about them.
    Table physical;
    Table logical;
    for (size_t i = 0; i < c.fields.size(); ++i) {
      physical.push_back({c.fields[i].name});
      // The zero-length flag is compared for text fields alone. Others get "0" here, just as the
      // CASE in the query below turns theirs into 0.
      logical.push_back({c.fields[i].name, std::to_string(c.fields[i].type),
                         c.fields[i].type == dao::dbText ? std::to_string(c.fields[i].zeroLength) : "0"});
    }
    EXPECT_EQ(RawRows(path, "SELECT name FROM pragma_table_info('" + c.table + "') ORDER BY cid"), physical);
    Table stored =
        RawRows(path, "SELECT FieldName, Type, CASE WHEN Type = 10 THEN AllowZeroLength ELSE 0 END "
                      "FROM MSysDaoFields WHERE TableName = '" +
                          c.table + "' ORDER BY Ordinal");
    EXPECT_EQ(stored, logical);
    const Table indexes = RawRows(path, "SELECT IndexName, Fields, IsPrimary, IsUnique FROM MSysDaoIndexes "
                                        "WHERE TableName = '" +
                                            c.table + "'");
    // Stops before the row is indexed if the table has no index or more than one.
    ASSERT_EQ(indexes.size(), 1u);
    EXPECT_EQ(indexes[0][0], "TableIndexer");
    EXPECT_NE(indexes[0][1].find("TableIndexer"), std::string::npos);
    // The columns are the primary and the unique flag; any value other than "0" counts as set.
    EXPECT_NE(indexes[0][2], "0");
    EXPECT_NE(indexes[0][3], "0");
    // The lowest number is 1 and the highest equals the count. With the unique index checked
    // above, this means that the rows are numbered without a gap.
    EXPECT_EQ(RawRows(path, "SELECT COUNT(*), MIN(TableIndexer), MAX(TableIndexer) FROM \"" + c.table + "\""),
              (Table{{c.rows, "1", c.rows}}));
  }
  // Picture content 9 is the ninth block of 41 rows; its third row is the human-health title.
  EXPECT_EQ(RawRows(path, "SELECT Description, Formats FROM \"Title Formats\" WHERE TableIndexer = 331"),
            (Table{{"9Main Title Human Health Based",
                    "|Analyte Name| Probability Map  (|Interpolant|) "
                    "|Analyte Name|/|Scenario|/|Pathway|/|Carc/Noncarc|/|Age|/|Media|"}}));
  // Row 21 is the last one and comes from the last element of the vector.
  EXPECT_EQ(
      RawRows(path, "SELECT \"Statistical Formats\" FROM \"Number Format Table\" WHERE TableIndexer = 21"),
      (Table{{"#.###E-###"}}));
}

TEST_F(StoredStyleTablesTest, EachFailedWriteOfASaverKeepsThePreviousTable) {
  // The new content differs from the old in its keys, its number of sets and its texts, so a
  // mixture of both tables would be noticed after a failed write. The key "Stored" also covers a
  // set whose key is no number.
  auto twoTitles = [] {
    auto titles = std::make_shared<colTitles>();
    for (const char *key : {"1", "Stored"}) {
      titles->Add(std::make_shared<clsTitles>(), key);
      titles->Item(key)->Maintitle().setConcentrationBased(std::string("new ") + key);
    }
    return titles;
  };
  auto twoAxisFormats = [] {
    auto sets = std::make_shared<colAxisFormats>();
    for (const char *key : {"1", "2"}) {
      sets->Add(std::make_shared<clsAxisFormats>(), key);
      sets->Item(key)->XAxisNumberFormat = key;
    }
    return sets;
  };
  // Gives the single set under the key "old" that the table holds before the writer is made to
  // fail.
  auto oneTitle = [] {
    colTitles titles;
    titles.Add(std::make_shared<clsTitles>(), "old");
    return titles;
  };
  // Each case first saves an old version and then replaces it with the same saver. The sets made
  // by the lambdas are temporaries that last until the save returns.
  const std::vector<TableWriterCase> cases = {
      {"SaveTitleFormats", [&](dao::Database &d) { db::SaveTitleFormats(d, oneTitle()); },
       [&](dao::Database &d) { db::SaveTitleFormats(d, *twoTitles()); }},
      {"SaveAxisFormats",
       [&](dao::Database &d) {
         colAxisFormats sets;
         sets.Add(std::make_shared<clsAxisFormats>(), "old");
         db::SaveAxisFormats(d, sets);
       },
       [&](dao::Database &d) { db::SaveAxisFormats(d, *twoAxisFormats()); }},
      {"SaveExpandedLegendCollection",
       [](dao::Database &d) {
         colLegends legends;
         legends.Add(Legend("Old", 1), "Old");
         db::SaveExpandedLegendCollection(d, legends);
       },
       [](dao::Database &d) {
         colLegends legends;
         legends.Add(Legend("New", 2), "New");
         legends.Add(Legend("Newer", 3), "Newer");
         db::SaveExpandedLegendCollection(d, legends);
       }},
      {"ReadExpandedLegendCollection of an older file",
       [](dao::Database &d) {
         // The older table is built by hand, with one column for its one legend. The reader is
         // tested among the writers because taking such a table over makes it store the legends in
         // the newer form.
         projecttables::CreateKeyedTable(d, "Legend Collection",
                                         {{"TableIndexer", dao::dbLong}, {"Old", dao::dbText, true}});
         auto rs = d.OpenRecordset("Legend Collection", dao::dbOpenTable);
         rs->AddNew();
         rs->Set("TableIndexer", 1L);
         rs->Set("Old", "Old scale");
         rs->Update();
         rs->Close();
       },
       [](dao::Database &d) {
         auto legends = std::make_shared<colLegends>();
         db::ReadExpandedLegendCollection(d, legends);
       }},
      {"SaveLegendKeys", [](dao::Database &d) { db::SaveLegendKeys(d, std::vector<std::string>(62, "old")); },
       [](dao::Database &d) { db::SaveLegendKeys(d, std::vector<std::string>(62, "new")); }},
      {"SaveNumberFormatTable",
       [](dao::Database &d) { db::SaveNumberFormatTable(d, std::vector<std::string>(22, "old")); },
       [](dao::Database &d) { db::SaveNumberFormatTable(d, std::vector<std::string>(22, "0.00")); }},
  };
  ExpectEveryWriterKeepsTheDatabase(cases);
}

TEST_F(StoredStyleTablesTest, TitlesAxisFormatsAndNumberFormatsSurviveSaveCloseAndReopen) {
  const std::string path = dir + "/styles.kvd";
  CreateSiteWithoutData(path);
  // Stops here if the project could not be created, since what follows uses its records.
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
  // A new project is loaded with the default sets until its first save.
  ASSERT_EQ(kova::CurrentSession().Records().titles->Count(), 60);
  EXPECT_EQ(kova::CurrentSession().Records().titles->Item("14")->Maintitle().ConcentrationBased(),
            "|Analyte Name| Variance Map");
  EXPECT_EQ(kova::CurrentSession().Records().titles->Item("14")->XTitle().ConcentrationBased(),
            "|KOVA Direction|");
  // These references lead into the records of the open session. They are used up to the save, and
  // after the reopen the sets are fetched again.
  clsTitles &eight = *kova::CurrentSession().Records().titles->Item("8");
  // With this flag set, the title can have a human-health text of its own beside the concentration
  // one. Both are checked after the reopen.
  eight.Maintitle().setAnalysisDependent(true);
  eight.Maintitle().setHumanHealthBased("Risk of |Analyte Name|");
  eight.MainTitleFontSize = 14;
  // The sum is 0.30000000000000004, which needs 17 significant digits. The exact comparison below
  // fails if the file holds a rounded text, and the same goes for the third used as an axis
  // position.
  eight.YTitleXPosition().setXYView(0.1 + 0.2);
  clsAxisFormats &nine = *kova::CurrentSession().Records().axisFormats->Item("9");
  nine.LegendNumberFormat().setConcentrationBased("0.000");
  nine.LegendAxisYPosition = 1.0 / 3.0;
  kova::CurrentSession().Settings().statisticalFormats[7] = "0.0E+00";
  ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
  Close();

  Open(path);
  // If the open fails, the texts of the prompts it showed are printed as the reason.
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << responder.promptTexts().join("|").toStdString();
  const clsTitles &back = *kova::CurrentSession().Records().titles->Item("8");
  EXPECT_TRUE(back.Maintitle().AnalysisDependent());
  EXPECT_EQ(back.Maintitle().HumanHealthBased(), "Risk of |Analyte Name|");
  // This text was never changed, so it shows that the edited set keeps its other defaults through
  // the save.
  EXPECT_EQ(back.Maintitle().ConcentrationBased(), "|Analyte Name| Estimates (|Interpolant|)");
  EXPECT_EQ(back.MainTitleFontSize, 14);
  EXPECT_EQ(back.YTitleXPosition().XYView(), 0.1 + 0.2);
  // The format was set through its concentration side, and the human-health side must give the
  // same text after the reopen.
  EXPECT_EQ(kova::CurrentSession().Records().axisFormats->Item("9")->LegendNumberFormat().HumanHealthBased(),
            "0.000");
  EXPECT_EQ(kova::CurrentSession().Records().axisFormats->Item("9")->LegendAxisYPosition, 1.0 / 3.0);
  EXPECT_EQ(kova::CurrentSession().Settings().statisticalFormats[7], "0.0E+00");
}

TEST_F(StoredStyleTablesTest, LegendsAndLegendChoicesOfAProjectWithDataSurviveSaveCloseAndReopen) {
  const std::string path = dir + "/data.kvd";
  // Two samples at different places are enough for a project with data. They differ in position,
  // value and date.
  CreateProjectWithData(path, "Lead,7439-92-1,0,0,0,5,1,SO,1/5/2020\n"
                              "Lead,7439-92-1,5,5,0,2,1,SO,12/31/2020\n");
  // The first open stores the legends the project starts with.
  EXPECT_TRUE(kova::CurrentSession().Records().legends->Contains("Default Grayscale"));
  // This legend is no default, so it can only be there after the reopen if the save stored it.
  auto custom = Legend("Lead classes", 3);
  custom->setCategoryColor(2, 65280);
  custom->FixedContinuousLegendMaximum = 12.5;
  kova::CurrentSession().Records().legends->Add(custom, custom->Key());
  // The choice refers to the legend by its key. Both have to be saved, or slot 9 would name a
  // legend that the collection doesn't hold.
  kova::CurrentSession().Settings().legendKeys[9] = "Lead classes";
  ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
  Close();

  Open(path);
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << responder.promptTexts().join("|").toStdString();
  EXPECT_EQ(kova::CurrentSession().Settings().legendKeys[9], "Lead classes");
  // The neighbouring slot keeps its default, which would show a shift by one between index and
  // row.
  EXPECT_EQ(kova::CurrentSession().Settings().legendKeys[10], "Default Color");
  ASSERT_TRUE(kova::CurrentSession().Records().legends->Contains("Lead classes"));
  const clsLegend &read = *kova::CurrentSession().Records().legends->Item("Lead classes");
  EXPECT_EQ(read.NumberOfCategories(), 3);
  // Threshold 3 belongs to category 3, as Legend set it, so thresholds and categories still match
  // after the reopen.
  EXPECT_EQ(read.CategoryThreshold(3), 3);
  EXPECT_EQ(read.CategoryColor(2), 65280);
  EXPECT_EQ(read.FixedContinuousLegendMaximum, 12.5);
  // The default legend must come back locked against editing, although it was read from the same
  // table as the custom one.
  EXPECT_FALSE(kova::CurrentSession().Records().legends->Item("Default Grayscale")->Editable);
}

// A file of an older release holds its legends in the older table, with the continuous
// legend under its old name and no grayscale legend.
TEST_F(StoredStyleTablesTest, AnOlderFilesLegendsAreTakenOverAtOpen) {
  const std::string path = dir + "/older.kvd";
  CreateSiteWithoutData(path);
  // The session lets go of the project before the file is opened directly below.
  Close();
  {
    auto file = dao::DBEngine().Workspaces(0).OpenDatabase(path);
    file->TableDefs().Refresh();
    // The newer table has to be absent, or the open would have no reason to look at the older one.
    // A project without data may not have it, so it is looked up before the delete.
    if (file->TableDefs().Find("Expanded Legend Collection"))
      file->TableDefs().Delete("Expanded Legend Collection");
    projecttables::CreateKeyedTable(
        *file, "Legend Collection",
        {{"TableIndexer", dao::dbLong}, {"A", dao::dbText, true}, {"B", dao::dbText, true}});
    // One entry per table row, starting with row 1. The first legend has 13 entries, with 380 in
    // row 12 and 680 in row 13.
    const char *a[] = {
        "Default Continuous", "1", "Arial", "8", "0.0", "False", "2", "1", "0", "0", "1", "380", "680"};
    // The second legend stops after 11 entries; its 5 in row 10 is the threshold checked below.
    const char *b[] = {"Arsenic", "2", "Arial", "8", "0.0", "False", "1", "1", "0", "5", "255"};
    auto rs = file->OpenRecordset("Legend Collection", dao::dbOpenTable);
    for (long row = 1; row <= 13; ++row) {
      rs->AddNew();
      rs->Set("TableIndexer", row);
      rs->Set("A", a[row - 1]);
      // The table has as many rows as its longest legend. In rows 12 and 13 the shorter column
      // stays unset, and the check keeps the index inside its array.
      if (row <= 11)
        rs->Set("B", b[row - 1]);
      rs->Update();
    }
    rs->Close();
    file->Close();
  }
  Open(path);
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << responder.promptTexts().join("|").toStdString();
  std::vector<std::string> keys;
  for (const auto &legend : *kova::CurrentSession().Records().legends)
    keys.push_back(legend->Key());
  // The continuous legend has its new name and keeps its place, the second follows, and the
  // grayscale legend that the file lacked is added at the end.
  EXPECT_EQ(keys, (std::vector<std::string>{"Default Color", "Arsenic", "Default Grayscale"}));
  EXPECT_EQ(kova::CurrentSession().Records().legends->Item("Arsenic")->CategoryThreshold(1), 5);
  // The open has also written the newer table, under the new column name. The 380 from row 12 of
  // the older table now stands in row 53, so row numbers of the two layouts must not be mixed.
  EXPECT_EQ(Rows(*kova::CurrentSession().ProjectDatabase(),
                 "SELECT [Default Color] FROM [Expanded Legend Collection] WHERE [TableIndexer] = 53"),
            (Table{{"380"}}));
}

} // namespace
