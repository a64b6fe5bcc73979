/*
 * Checks the copying of the statistical lookup tables from one database into a project database.
 * The fixture builds a small source with a row in each named table and a project that already
 * holds data, and the tests then run the copy between them. A successful copy is checked table by
 * table for layout and content. For a missing table, unusable contents or a failed write, a dump
 * of the project taken just before the call must equal one taken after it. The last test uses the
 * generated tables instead and reads the copies back through the lookup functions.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/dao/Field.h"
#include "platform/dao/Index.h"
#include "platform/dao/TableDef.h"
#include "platform/forms/ScriptedResponder.h"
#include "platform/vbrt/RtError.h"
#include "risklib/common/ObjectFactory.h"
#include "risklib/stats/Statistics.h"
#include "risklib/stats/modStats.h"
#include "tests/risklib/common/ProbedWork.h"
#include "tests/support/DatabaseProbe.h"
#include "tests/support/TestHome.h"
#include "tests/support/TestPaths.h"

namespace {

using kova::test::DumpDatabase;

class StatisticalTablesCopy : public ::testing::Test {
protected:
  // Can be run again within a test, as long as folder is changed first so that both databases are
  // created in a new place. The entries in fields are then overwritten with the same counts.
  void SetUp() override {
    statistics = dao::DBEngine().Workspaces(0).CreateDatabase(folder + "/tables.kvd");
    project = dao::DBEngine().Workspaces(0).CreateDatabase(folder + "/project.kvd");
    // Each table: its key, one number column "cell" holding its own position in every row,
    // and the columns the lookups read: the quantile tables' n5 .. n100 in the row m 5, the
    // sample size tables' betas.
    long position = 0;
    for (const std::string &name : modStats::StatisticalTableNames()) {
      // The half makes the copied text exact to compare: the first table holds 1.5, the second
      // 2.5. A row that landed in the wrong table would show another table's number.
      const dao::Value cell(++position + 0.5);
      if (name.find("Quantile") != std::string::npos) {
        std::string columns = "[m] TEXT, [cell] DOUBLE";
        // Twenty columns, n5 to n100 in steps of 5, which with m and cell make the 22 fields
        // recorded below.
        for (int n = 5; n <= 100; n += 5)
          columns += ", [n" + std::to_string(n) + "] LONG";
        statistics->Execute("CREATE TABLE [" + name + "] (" + columns + ")");
        // Only n5 gets a value, so n10 to n100 stay null. The copy has to accept such empty cells.
        statistics->Execute("INSERT INTO [" + name + "] ([m], [cell], [n5]) VALUES ('5', ?, 3)", {cell});
        fields[name] = 22;
      } else if (name.find("Alpha") != std::string::npos) {
        statistics->Execute("CREATE TABLE [" + name +
                            "] ([ratio_delta_sd] DOUBLE, [cell] DOUBLE, [beta01] LONG, [beta025] LONG, "
                            "[beta05] LONG, [beta1] LONG, [beta25] LONG)");
        statistics->Execute("INSERT INTO [" + name + "] VALUES (0.1, ?, 1, 2, 3, 4, 5)", {cell});
        fields[name] = 7;
      } else {
        statistics->Execute("CREATE TABLE [" + name + "] ([key] TEXT, [cell] DOUBLE)");
        statistics->Execute("INSERT INTO [" + name + "] VALUES ('row', ?)", {cell});
        fields[name] = 2;
      }
    }
    // Shares its name with one of the tables to be copied but has a different layout, so the copy
    // has to replace it rather than add rows to it.
    project->Execute("CREATE TABLE [Statistics Quantile 05 k] ([stale] TEXT)");
    // The project's own table, which the copy must leave in place. Its row also gives the before
    // and after dumps some content to compare.
    project->Execute("CREATE TABLE [Sample Results] ([Value] DOUBLE)");
    project->Execute("INSERT INTO [Sample Results] VALUES (1.5)");
  }
  std::string folder = kova::test::MakeScratchFolder("stattables");
  std::shared_ptr<dao::Database> statistics, project;
  std::map<std::string, int> fields; // the source fields of each table
  // Declared before scope, which refers to it, so it is constructed first and destroyed last.
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
  std::unique_ptr<Statistics> library = plova::Create<Statistics>();
};

TEST_F(StatisticalTablesCopy, ANewProjectHoldsTheTwentySixTablesInTheStoredLayout) {
  library->AddStatisticalTablesToAccessDatabase(*statistics, *project);
  project->TableDefs().Refresh();
  long position = 0;
  for (const std::string &name : modStats::StatisticalTableNames()) {
    SCOPED_TRACE(name);
    dao::TableDef &table = project->TableDefs(name);
    // The copy has one field more than its source. Fields count from 0, so for a quantile table
    // with 22 source fields the added TableIndexer is field 22, the last.
    ASSERT_EQ(table.Fields().Count(), fields[name] + 1);
    EXPECT_EQ(table.Fields(1).Type(), dao::dbText) << "numbers are kept as text";
    EXPECT_EQ(table.Fields(fields[name]).Name(), "TableIndexer");
    EXPECT_TRUE(table.Indexes("TableIndexer").Primary());
    auto rows = project->OpenRecordset("SELECT [cell], [TableIndexer] FROM [" + name + "]");
    ASSERT_FALSE(rows->Eof()) << "a replaced table holds the copied rows";
    // Walks the names in the same order as SetUp, so the running position gives the number stored
    // in each table.
    EXPECT_EQ(rows->Fields(0).Value().AsString(), std::to_string(++position) + ".5");
    EXPECT_EQ(rows->Fields(1).Value().AsLong(), 1);
  }
  // 26 copied tables plus Sample Results. The stale quantile table is counted once because it was
  // replaced under its own name.
  EXPECT_EQ(project->TableDefs().Count(), 27) << "the 26 tables besides the project's own";
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

TEST_F(StatisticalTablesCopy, AMissingSourceTableRaisesAndLeavesTheProjectAsItWas) {
  statistics->Execute("DROP TABLE [Statistics WRS Test Alpha 25]");
  const auto before = DumpDatabase(*project);
  EXPECT_THROW(library->AddStatisticalTablesToAccessDatabase(*statistics, *project), vbrt::RtError);
  EXPECT_EQ(DumpDatabase(*project), before);
}

// A lookup table that does not hold what the tests read is refused before anything is copied,
// with the table, the field and the row named.
TEST_F(StatisticalTablesCopy, ALookupTableTheTestsCannotReadIsRefusedAndNothingIsCopied) {
  struct Case {
    const char *what;
    // The statement that spoils the source, and the message text expected after the part common to
    // all cases.
    std::string change, says;
  } cases[] = {
      {"a word in a quantile cell", "UPDATE [Statistics Quantile 05 r] SET [n10] = 'abc' WHERE [m] = '5'",
       "in its table \"Statistics Quantile 05 r\", row 1 (\"5\"), the field \"n10\" holds \"abc\", which "
       "is not a whole number"},
      {"a fraction in a quantile cell", "UPDATE [Statistics Quantile 05 r] SET [n10] = '2.5' WHERE [m] = '5'",
       "in its table \"Statistics Quantile 05 r\", row 1 (\"5\"), the field \"n10\" holds \"2.5\", which "
       "is not a whole number"},
      {"a quantile cell beyond the whole numbers of 32 bits",
       "UPDATE [Statistics Quantile 05 r] SET [n10] = '2147483648' WHERE [m] = '5'",
       "in its table \"Statistics Quantile 05 r\", row 1 (\"5\"), the field \"n10\" holds \"2147483648\", "
       "which is not a whole number"},
      {"a quantile table without its n100", "ALTER TABLE [Statistics Quantile 1 k] DROP COLUMN [n100]",
       "its table \"Statistics Quantile 1 k\" has no field \"n100\""},
      {"an empty quantile table", "DELETE FROM [Statistics Quantile 01 r]",
       "its table \"Statistics Quantile 01 r\" holds no rows"},
      {"an empty sample size table", "DELETE FROM [Statistics WRS Test Alpha 05]",
       "its table \"Statistics WRS Test Alpha 05\" holds no rows"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    folder = kova::test::MakeScratchFolder("stattables");
    // Each case needs an unspoiled source, so both databases are rebuilt in the new folder.
    // Otherwise the damage from an earlier case could be reported first.
    SetUp();
    const std::string source = statistics->Name();
    statistics->Execute(c.change);
    const auto before = DumpDatabase(*project);
    try {
      library->AddStatisticalTablesToAccessDatabase(*statistics, *project);
      ADD_FAILURE() << "accepted";
    } catch (const vbrt::RtError &error) {
      // Searching backwards from position 0 can match only at the start, so this is a prefix test
      // and further text may follow.
      EXPECT_EQ(error.Description().rfind(
                    "The statistical tables database " + source + " cannot be used: " + c.says, 0),
                0u)
          << error.Description();
    }
    EXPECT_EQ(DumpDatabase(*project), before);
  }
}

TEST_F(StatisticalTablesCopy, EachFailedWriteRaisesAndLeavesTheProjectAsItWas) {
  for (const auto mode : {kova::test::FaultMode::OneShot, kova::test::FaultMode::Persistent}) {
    const long failures = kova::test::ProbeEveryWrite(mode, 1000, [&](kova::test::FaultProbe &probe) {
      // Taken anew in each run, because the databases are not rebuilt between runs. Once a run
      // completes the copy, later runs start from a project that already holds the copied tables.
      const auto before = DumpDatabase(*project);
      const bool raised = kova::test::RaisesWhileProbed(
          probe, [&] { library->AddStatisticalTablesToAccessDatabase(*statistics, *project); });
      // Fails both when a failed write is swallowed and when the copy raises although no fault was
      // reached.
      EXPECT_EQ(raised, probe.reached) << probe.What();
      if (probe.reached)
        EXPECT_EQ(DumpDatabase(*project), before) << probe.What();
      else
        EXPECT_EQ(DumpDatabase(*project).size(), 27u) << probe.What();
    });
    // Guards against a pass in which few or no faults were actually reached.
    EXPECT_GT(failures, 26) << kova::test::NameOf(mode);
  }
}

// The shipped tables, copied as text, still answer the sample size and quantile lookups.
TEST(GeneratedStatisticalTables, CopiedIntoAProjectTheyAnswerTheLookups) {
  const std::string path = kova::test::BinaryDir() + "/data/StatisticalTables.db";
  if (!std::filesystem::exists(path))
    GTEST_SKIP() << "the statistical tables are not generated in this build";
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  auto statistics = dao::DBEngine().Workspaces(0).OpenDatabase(path, false, true);
  auto project = dao::DBEngine().Workspaces(0).CreateDatabase(kova::test::MakeScratchFolder("generated") +
                                                              "/project.kvd");
  plova::Create<Statistics>()->AddStatisticalTablesToAccessDatabase(*statistics, *project);
  // The critical value tables that nothing reads are generated without rows for now.
  for (const std::string &name : modStats::StatisticalTableNames()) {
    // The same name patterns by which SetUp chooses a layout. Tables matching neither need only
    // exist.
    const bool read = name.find("Quantile") != std::string::npos || name.find("Alpha") != std::string::npos;
    if (read)
      EXPECT_GT(project->TableDefs(name).RecordCount(), 0) << name;
    else
      EXPECT_NE(project->TableDefs().Find(name), nullptr) << name;
  }
  double size = 0, total = 0, survey = 0, reference = 0;
  ASSERT_TRUE(modStats::SignTestSampleSizeFromTable(*project, 0.05, 0.05, 1.0, size));
  // This is the table's figure. SignTestSampleSize gives 29 for the same three numbers, so the two
  // results are not interchangeable.
  EXPECT_EQ(size, 28);
  ASSERT_TRUE(modStats::WRSTestSampleSizeFromTable(*project, 0.05, 0.05, 0.1, total, survey, reference));
  // The expected size comes from WRSTestTableCell, so the value read back from the text copy is
  // compared with a separate lookup.
  EXPECT_EQ(survey, modStats::WRSTestTableCell(0.05, 0.05, 0.1));
  modStats::QuantileOutcome outcome;
  modStats::QuantileTest(*project, 0.05, std::vector<double>(10, 1.0), std::vector<double>(20, 2.0), outcome);
  EXPECT_TRUE(outcome.ok);
  EXPECT_EQ(outcome.r, 3); // quantile_cells.csv
  EXPECT_EQ(outcome.k, 3);
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

} // namespace
