/*
 * Creates a site project without data and checks what lands on disk and in the session. The first
 * two tests reopen the created file with OpenFile and compare its tables and rows, as text, with
 * literal expectations. The last one asks the current session instead, because creating a project
 * also leaves it open there. Each test creates its own site.kvd under dir before it reads
 * anything, so none relies on another having run.
 */
#include "main/core/Session.h"
#include "main/core/modGlobalVariables.h"
#include "main/project/modDatabaseOperations.h"
#include "tests/main/project/ProjectTestSupport.h"

#include <filesystem>

using namespace projecttest;
using Table = std::vector<std::vector<std::string>>;

namespace {

// Adds nothing to ProjectTest; it gives the tests below a suite name of their own.
class ProjectCreationTest : public ProjectTest {};

TEST_F(ProjectCreationTest, SiteWithoutDataHasExactlyTheSpecifiedTables) {
  const std::string path = dir + "/site.kvd";
  CreateSiteWithoutData(path);
  // Stops here if nothing was written, so that the checks below never run against a file that
  // creation did not make.
  ASSERT_TRUE(std::filesystem::exists(path));
  auto db = OpenFile(path);
  const std::vector<std::string> expected = {"5 Layer Design Layer Design",
                                             "All Layer Design",
                                             "AnalysisTypeTable",
                                             "Background Matches",
                                             "Correlation Modeling Table",
                                             "Data Summary",
                                             "Environment Settings",
                                             "GIS Table",
                                             "General Indexes",
                                             "Geospatial Parameters",
                                             "Global Boundaries",
                                             "Grid Definition",
                                             "KOVA File Type",
                                             "Layer Names",
                                             "MARSSIM Design Names",
                                             "MARSSIM Sign Test Parameters",
                                             "MARSSIM Wilcoxon Rank Sum Parameters",
                                             "Miscellaneous",
                                             "Nondetect Option",
                                             "Professional Judgment Manager",
                                             "Quantile Test Parameters",
                                             "Result Gallery Table",
                                             "Sample Designs",
                                             "Sample Grid Definition",
                                             "Sign Test Parameters",
                                             "Site Boundary",
                                             "Surface Only Layer Design",
                                             "Two Dimensional Elipgrid Parameters",
                                             "User Defined Samples",
                                             "Variography Table",
                                             "Version",
                                             "Wilcoxon Rank Sum Parameters"};
  EXPECT_EQ(TableNames(*db), expected);
  db->TableDefs().Refresh();
  int statistics = 0;
  // rfind with position 0 can match only at the start of the name, which makes it a prefix test.
  // "Statistics Quantile 05 k" gives 0, so the comparison is true and adds 1; "Data Summary" gives
  // npos and adds 0.
  for (const auto &def : db->TableDefs())
    statistics += def->Name().rfind("Statistics ", 0) == 0;
  EXPECT_EQ(statistics, 26);
  // Copied with their keys: the quantile tables carry the rows "5" to "100".
  const Table keys = Rows(*db, "SELECT [m] FROM [Statistics Quantile 05 k] ORDER BY CAST([m] AS INTEGER)");
  // Has to be an ASSERT: front() and back() on an empty result would be undefined behaviour.
  ASSERT_EQ(keys.size(), 20u);
  // The CAST in the query makes the order numeric. Sorted as text, "100" would come before "5" and
  // neither end would match.
  EXPECT_EQ(keys.front()[0], "5");
  EXPECT_EQ(keys.back()[0], "100");
}

// Rows hands back each value as text, so numbers are compared in their printed form and a null
// shows as "<null>". Queries that expect several rows in a given order sort by [TableIndexer],
// since SQL promises no order without ORDER BY.
TEST_F(ProjectCreationTest, SiteWithoutDataRowsAndDefaults) {
  const std::string path = dir + "/site.kvd";
  CreateSiteWithoutData(path);
  auto db = OpenFile(path);
  EXPECT_EQ(Rows(*db, "SELECT [Version], [TableIndexer] FROM [Version]"), (Table{{"Version 4.1.50", "1"}}));
  // "2" ahead of "0" is the order of [TableIndexer], not of the values.
  EXPECT_EQ(Rows(*db, "SELECT [File Type] FROM [KOVA File Type] ORDER BY [TableIndexer]"),
            (Table{{"2"}, {"0"}}));
  EXPECT_EQ(Rows(*db, "SELECT [Value] FROM [Nondetect Option]"), (Table{{"1"}}));
  EXPECT_EQ(Rows(*db, "SELECT [Name] FROM [User Defined Samples]"), (Table{{"(New)"}}));
  // "Number Of Contaminants" must be null, which is distinct from the "0" that other settings
  // start with.
  EXPECT_EQ(Rows(*db, "SELECT [Description], [Value] FROM [Miscellaneous] ORDER BY [TableIndexer]"),
            (Table{{"Plot Radius", "1"},
                   {"Number Of Contaminants", "<null>"},
                   {"PaperStyle", "2"},
                   {"Number Of New Samples", "3"},
                   {"Simulated Sampling", "0"},
                   {"Initial Sample Design", "-1"},
                   {"Use Only Selected Data For Interpolation", "0"},
                   {"Calculate Remedial Overburden", "0"},
                   {"Use kriging percentile everywhere", "0"},
                   {"Decision Framework Scale", "1"}}));
  EXPECT_EQ(Rows(*db, "SELECT [Miscellaneous], [TableIndexer] FROM [GIS Table]"), (Table{{"0", "1"}}));
  const Table environment = Rows(*db, "SELECT [Value] FROM [Environment Settings] ORDER BY [TableIndexer]");
  // The rows are indexed directly below, so a wrong count must end the test first.
  ASSERT_EQ(environment.size(), 4u);
  EXPECT_DOUBLE_EQ(std::stod(environment[0][0]), 1);
  // Compared as a number because the text of such a small value can take several forms, such as
  // 1e-06 or 0.000001.
  EXPECT_DOUBLE_EQ(std::stod(environment[1][0]), 1e-6);
  EXPECT_DOUBLE_EQ(std::stod(environment[2][0]), 1);
  // Any nonzero number passes, -1 as well as 1.
  EXPECT_NE(std::stod(environment[3][0]), 0);
  EXPECT_EQ(Rows(*db, "SELECT [Value] FROM [Global Boundaries] ORDER BY [TableIndexer]"),
            (Table{{"0"}, {"0"}, {"0"}, {"0"}, {"0"}, {"0"}}));
  EXPECT_EQ(Rows(*db, "SELECT [Value] FROM [Site Boundary] ORDER BY [TableIndexer]"),
            (Table{{"1"}, {"0"}, {"1"}, {"0"}, {"0"}, {"0"}}));
  // The table itself must exist, as the list in the test above demands, but it starts without
  // rows.
  EXPECT_TRUE(Rows(*db, "SELECT * FROM [Result Gallery Table]").empty());
  const Table summary = Rows(*db, "SELECT [Name] FROM [Data Summary] ORDER BY [TableIndexer]");
  EXPECT_EQ(summary, (Table{{"AllSurfacewater"},
                            {"AllSoil"},
                            {"AllGroundwater"},
                            {"AllSediment"},
                            {"AllBiota"},
                            {"AllSoft Data"},
                            {"AllAir"},
                            {"AllGeobayesian Data"},
                            {"AllBasic"},
                            {"AllResults Gallery"},
                            {"AllBackground"}}));
  // Only the number of rows is compared here; a different value in one of the five selected
  // columns would still pass.
  EXPECT_EQ(Rows(*db, "SELECT [AnalysisTypes], [Setup], [Data Screening Statistic], [Exposure Statistic], "
                      "[NameFieldIndex] FROM [AnalysisTypeTable] ORDER BY [TableIndexer]")
                .size(),
            5u);
  // These five tables start with the same four rows. The table name is streamed into the failure
  // message, as the loop would otherwise not show which one differed.
  for (const char *table :
       {"Wilcoxon Rank Sum Parameters", "Sign Test Parameters", "Quantile Test Parameters",
        "MARSSIM Sign Test Parameters", "MARSSIM Wilcoxon Rank Sum Parameters"}) {
    // The brackets are needed because the table names contain spaces.
    const Table rows =
        Rows(*db, std::string("SELECT [Description], [Value] FROM [") + table + "] ORDER BY [TableIndexer]");
    EXPECT_EQ(rows,
              (Table{{"Alpha", "0.05"}, {"Beta", "0.05"}, {"LBGR", "0"}, {"Standard Deviation", "0.8"}}))
        << table;
  }
  // 50 x 50 cells over the unit square in both grid tables.
  for (const char *table : {"Grid Definition", "Sample Grid Definition"})
    EXPECT_EQ(Rows(*db, std::string("SELECT [Value] FROM [") + table + "] ORDER BY [TableIndexer]"),
              (Table{{"0"}, {"0"}, {"0.02"}, {"0.02"}, {"50"}, {"50"}}))
        << table;
  // Each name here has a table called after it with " Layer Design" appended: "All" goes with "All
  // Layer Design", and "5 Layer Design" with "5 Layer Design Layer Design". The doubled words in
  // that last table name are therefore intended by the expectations.
  EXPECT_EQ(Rows(*db, "SELECT [Name] FROM [Layer Names] ORDER BY [TableIndexer]"),
            (Table{{"All"}, {"Surface Only"}, {"5 Layer Design"}}));
  // Builder 0, 4, 5: thickness 1.1 * 4 / 4.
  EXPECT_EQ(Rows(*db, "SELECT [ZMin], [ZMax] FROM [5 Layer Design Layer Design] ORDER BY [TableIndexer]"),
            (Table{{"0", "1.1"}, {"1.1", "2.2"}, {"2.2", "3.3"}, {"3.3", "4.4"}, {"4.4", "5.5"}}));
}

// The session reports two paths: the project file keeps the name that was passed in, while the
// open database is a different file that must exist on disk.
TEST_F(ProjectCreationTest, CreationOpensTheNewProjectThroughAPrivateWorkingCopy) {
  const std::string path = dir + "/site.kvd";
  CreateSiteWithoutData(path);
  // Checked with ASSERT because the last expectation dereferences this pointer.
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
  EXPECT_EQ(kova::CurrentSession().ProjectFileName(), path);
  EXPECT_EQ(kova::CurrentSession().ProjectKind(), 2);
  EXPECT_FALSE(kova::CurrentSession().ProjectHasSampleData());
  EXPECT_NE(kova::CurrentSession().WorkingCopyName(), path);
  EXPECT_TRUE(std::filesystem::exists(kova::CurrentSession().WorkingCopyName()));
  // Only the working copy is open; the project file is untouched by the open.
  EXPECT_EQ(kova::CurrentSession().ProjectDatabase()->Name(), kova::CurrentSession().WorkingCopyName());
}

} // namespace
