// The checks an open makes before the load: the tables the load reads and the stored
// contaminant count against the rows that back it.
#include "main/project/ProjectLoadTables.h"
#include "main/core/modGlobalVariables.h"
#include "main/core/modMiscellaneousCode.h"
#include "platform/dao/DBEngine.h"
#include "platform/vbrt/RtError.h"
#include "tests/main/project/ProjectTestSupport.h"

#include <algorithm>

using namespace projecttest;

namespace {

// Sets up small databases and a new project file, and compares what the checks before a load say
// about them. TablesTheLoadReads lists the tables for a file type and a samples flag, and the
// tests take that list as the expected value: a new project misses none of it, while a database
// without those tables misses all of it, in the same order. The refusal's wording and the
// contaminant count are tested by themselves.
class ProjectLoadTablesTest : public ProjectTest {};

// Gives the number of the run-time error the step throws, or 0 when it throws nothing, so a case
// can write 0 for accepted. Another kind of exception is not caught here and fails the test.
long ErrorOf(const std::function<void()> &step) {
  try {
    step();
  } catch (const vbrt::RtError &e) {
    return e.Number();
  }
  return 0;
}

TEST_F(ProjectLoadTablesTest, ANewProjectHoldsEveryTableItsLoadReads) {
  const std::string path = dir + "/new.kvd";
  CreateSiteWithoutData(path);
  modMiscellaneousCode::ResetSession();
  auto db = OpenFile(path);
  EXPECT_EQ(modGlobalizedRoutines::MissingTablesForLoad(*db), std::vector<std::string>{});
  for (const auto &table : modGlobalizedRoutines::TablesTheLoadReads(2, false))
    EXPECT_TRUE(HasTable(*db, table)) << table;
}

TEST_F(ProjectLoadTablesTest, TheListGrowsWithDataAndSamples) {
  const auto site = modGlobalizedRoutines::TablesTheLoadReads(2, false);
  const auto data = modGlobalizedRoutines::TablesTheLoadReads(1, false);
  const auto samples = modGlobalizedRoutines::TablesTheLoadReads(1, true);
  // Each list begins with the one of the smaller kind.
  ASSERT_GT(data.size(), site.size());
  ASSERT_GT(samples.size(), data.size());
  // With three iterators std::equal reads as many elements of the second list as the first one
  // holds, so the size assertions above must end the test before a shorter list is read past its
  // end.
  EXPECT_TRUE(std::equal(site.begin(), site.end(), data.begin()));
  EXPECT_TRUE(std::equal(data.begin(), data.end(), samples.begin()));
  for (const char *table : {"Data Summary", "Available Media"}) {
    EXPECT_EQ(std::count(site.begin(), site.end(), table), 0) << table;
    EXPECT_EQ(std::count(data.begin(), data.end(), table), 1) << table;
  }
  EXPECT_EQ(std::count(samples.begin(), samples.end(), "Selected Data"), 1);
  EXPECT_EQ(std::count(site.begin(), site.end(), "Miscellaneous"), 1);
}

TEST_F(ProjectLoadTablesTest, MissingTablesFollowTheFileKind) {
  auto db = NewDatabase("kinds.db");
  db->Execute("CREATE TABLE [KOVA File Type] ([File Type] INTEGER, [TableIndexer] INTEGER)");
  struct Case {
    long fileType;
    long samples;
  } cases[] = {{2, 0}, {1, 0}, {1, -1}};
  for (const Case &c : cases) {
    db->Execute("DELETE FROM [KOVA File Type]");
    // Row 1 holds the file type and row 2 the samples flag, where -1 means true.
    db->Execute("INSERT INTO [KOVA File Type] VALUES (?, 1), (?, 2)",
                {dao::Value(c.fileType), dao::Value(c.samples)});
    EXPECT_EQ(modGlobalizedRoutines::MissingTablesForLoad(*db),
              modGlobalizedRoutines::TablesTheLoadReads(c.fileType, c.samples != 0))
        << c.fileType << "/" << c.samples;
  }
  // Without the kind's table the file is taken for an older one with samples, as the load does.
  db->Execute("DROP TABLE [KOVA File Type]");
  EXPECT_EQ(modGlobalizedRoutines::MissingTablesForLoad(*db),
            modGlobalizedRoutines::TablesTheLoadReads(1, true));
}

TEST_F(ProjectLoadTablesTest, MissingTablesMessageNamesEachTableOnce) {
  EXPECT_EQ(
      modGlobalizedRoutines::MissingTablesMessage("/p/a.kvd", {"GIS Table"}),
      "The KOVA file /p/a.kvd cannot be opened: it lacks the table \"GIS Table\".  The file may be damaged "
      "or incomplete; it has not been changed.");
  EXPECT_EQ(
      modGlobalizedRoutines::MissingTablesMessage("/p/a.kvd", {"A", "B"}),
      "The KOVA file /p/a.kvd cannot be opened: it lacks the tables \"A\", \"B\".  The file may be damaged "
      "or incomplete; it has not been changed.");
}

// Three rows back the count, so 0, 2 and 3 pass while 4 and -1 are refused; having more rows than
// the count is no error. Without the table, 0 still passes but 1 is refused.
TEST_F(ProjectLoadTablesTest, ContaminantCountMustBeBackedByDataSummaryRows) {
  auto db = NewDatabase("counts.db");
  struct Case {
    long count;
    bool withTable;
    long error;
  } cases[] = {{0, true, 0},    {3, true, 0},     {2, true, 0},
               {4, true, 3021}, {-1, true, 3021}, {2000000000, true, 3021},
               {0, false, 0},   {1, false, 3021}};
  for (const Case &c : cases) {
    // The first case finds no table to drop, so that error is ignored; later the drop clears the
    // table an earlier case left.
    vbrt::IgnoreErrors([&] { db->Execute("DROP TABLE [Data Summary]"); });
    if (c.withTable) {
      db->Execute("CREATE TABLE [Data Summary] ([Name] TEXT, [TableIndexer] INTEGER)");
      db->Execute("INSERT INTO [Data Summary] VALUES ('Lead', 1), ('Zinc', 2), ('Arsenic', 3)");
    }
    EXPECT_EQ(ErrorOf([&] { modGlobalizedRoutines::CheckContaminantCount(*db, c.count); }), c.error)
        << c.count << (c.withTable ? " with" : " without") << " the table";
  }
}

} // namespace
