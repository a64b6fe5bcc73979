// The version-4 fix of a project's human-health tables as the set-up writes them from the
// self-made parameter files: the beef and dairy descriptions of the soil and sediment farming
// tables, the lookup indexes, running it again, a missing table, and a failed write.
#include <gtest/gtest.h>

#include "platform/dao/Database.h"
#include "platform/dao/TableDef.h"
#include "platform/forms/ScriptedResponder.h"
#include "risklib/humanhealth/HHProjectTables.h"
#include "risklib/humanhealth/HumanHealth.h"
#include "tests/risklib/humanhealth/HHSetupTestSupport.h"
#include "tests/support/DatabaseProbe.h"

namespace {

using Texts = std::vector<std::string>;
using hhsetuptest::Rows;

const char *const kFarmingSoilAndSediment[] = {"Residential Farming Soil", "Residential Farming Sediment",
                                               "Agricultural Farming Soil", "Agricultural Farming Sediment"};

// Each test gets a new fixture object, and with it freshly written parameter files and a responder
// that collects the messages the fix would show. The member order matters: scope refers to
// responder, so it is built after it and destroyed before it.
class HHVersion4FixTest : public ::testing::Test {
protected:
  // A project set up from the parameter files (without the listed scenario tables).
  std::shared_ptr<dao::Database> SetUpProject(const char *hint, const Texts &without = {}) {
    auto project = hhsetuptest::ScratchProject(hint);
    HHProjectTables::Run run;
    run.project = project.get();
    run.resetToxicological = run.resetScenario = true;
    run.toxicologicalPath = tox;
    run.scenarioPath = scenario;
    run.registered = {false, true, true};
    run.chosenRows = {0, 1, 4};
    HHProjectTables::WriteHumanHealthTables(run, {});
    // Deleted only after the whole set-up has run, so the gap is met by the fix and not by the
    // set-up.
    for (const std::string &table : without)
      project->TableDefs().Delete(table);
    return project;
  }
  // A new HumanHealth object serves each call, so a repeated run starts from what the first one
  // left in the database.
  static void Fix(dao::Database &project) { plova::Create<HumanHealth>()->Version4HHFix(project); }

  std::string tox = hhsetuptest::WriteToxFile("fix-tox");
  std::string scenario = hhsetuptest::WriteScenarioFile("fix-scen");
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
};

TEST_F(HHVersion4FixTest, DescriptionsAreRewrittenAndEveryLookupIndexIsCreatedOnceWithoutAWord) {
  auto project = SetUpProject("fix-all");
  // The second pass runs on tables already fixed: the texts must stay the same, and no index may
  // be added or complained about.
  for (int run = 1; run <= 2; ++run) {
    Fix(*project);
    EXPECT_TRUE(responder.promptTexts().isEmpty()) << run << responder.promptTexts().join("|").toStdString();
    for (const char *table : kFarmingSoilAndSediment)
      EXPECT_EQ(Rows(*project, std::string("SELECT [Description] FROM [") + table +
                                   "] WHERE [TableIndexer] IN ('1', '2') ORDER BY [TableIndexer]"),
                (Texts{"Fraction of beef cattle food that comes from the site",
                       "Fraction of dairy cattle food that comes from the site"}))
          << table << " run " << run;
    // The water farming tables keep their rows.
    EXPECT_EQ(Rows(*project,
                   "SELECT [Description] FROM [Residential Farming Groundwater] WHERE [TableIndexer] = '1'"),
              (Texts{"Parameter 1"}));
    project->TableDefs().Refresh();
    const dao::Index &names = project->TableDefs("Chemical Parameters").Indexes("Names");
    EXPECT_FALSE(names.Primary());
    EXPECT_FALSE(names.Unique());
    ASSERT_EQ(names.Fields().Count(), 1);
    EXPECT_EQ(names.Fields()[0].Name(), "Names");
    for (const std::string &table : hhsetuptest::ScenarioTableNames()) {
      const dao::IndexCollection &indexes = project->TableDefs(table).Indexes();
      // Entries are counted rather than looked up by name, since a lookup would succeed just as
      // well with two of them.
      long found = 0;
      for (const auto &index : indexes)
        found += index->Name() == "Description" ? 1 : 0;
      EXPECT_EQ(found, 1) << table << " run " << run;
      EXPECT_FALSE(indexes["Description"].Unique()) << table;
    }
  }
}

// One missing table brings two messages because the fix opens it twice. Agricultural Farming
// Groundwater comes last of the scenario tables, so its index shows that the work went on past the
// gap.
TEST_F(HHVersion4FixTest, AMissingFarmingTableIsToldTwiceAndTheRestIsStillFixed) {
  auto project = SetUpProject("fix-missing", {"Agricultural Farming Sediment"});
  Fix(*project);
  EXPECT_EQ(responder.promptTexts().size(), 2) << responder.promptTexts().join("|").toStdString();
  EXPECT_EQ(
      Rows(*project, "SELECT [Description] FROM [Agricultural Farming Soil] WHERE [TableIndexer] = '2'"),
      (Texts{"Fraction of dairy cattle food that comes from the site"}));
  project->TableDefs().Refresh();
  EXPECT_TRUE(project->TableDefs("Agricultural Farming Groundwater").Indexes().Find("Description"));
  EXPECT_TRUE(project->TableDefs("Chemical Parameters").Indexes().Find("Names"));
}

// The count of 8 is exact: the 24 other scenario tables and Chemical Parameters are missing as
// well but add no message.
TEST_F(HHVersion4FixTest, AProjectWithoutHumanHealthTablesGetsNoIndexAndOnlyTheOpenMessages) {
  auto project = hhsetuptest::ScratchProject("fix-none");
  Fix(*project);
  // Two opens per missing soil or sediment farming table.
  EXPECT_EQ(responder.promptTexts().size(), 8);
  project->TableDefs().Refresh();
  EXPECT_EQ(project->TableDefs().Count(), 0);
}

TEST_F(HHVersion4FixTest, AFixFailingAtAnyWriteLeavesTheTablesAsTheyWereAndSaysSo) {
  // The four tables of the descriptions and one water table keep the rounds short.
  scenario = hhsetuptest::WriteScenarioFile(
      "fix-probe-scen",
      {.only = {"Residential Farming Soil", "Residential Farming Sediment", "Agricultural Farming Soil",
                "Agricultural Farming Sediment", "Residential Groundwater"}});
  auto project = SetUpProject("fix-probe");
  const auto before = kova::test::DumpDatabase(*project);
  // Indexes are counted over all tables, as a second check beside the dump.
  const auto indexesOf = [&] {
    project->TableDefs().Refresh();
    long count = 0;
    for (const auto &table : project->TableDefs())
      count += table->Indexes().Count();
    return count;
  };
  const long indexesBefore = indexesOf();
  for (const auto mode : {kova::test::FaultMode::OneShot, kova::test::FaultMode::Persistent}) {
    // Each round runs the fix with a fault armed. If the fault struck, the project must be back in
    // its former state and serves the next round as it is; if the fix got through without reaching
    // it, the tables are changed and the project is replaced.
    const long failures = kova::test::ProbeEveryWrite(mode, 200, [&](kova::test::FaultProbe &probe) {
      responder.clear();
      // Armed around the fix alone, so neither the dump nor a new set-up can run into the fault.
      probe.Arm();
      Fix(*project);
      probe.Disarm();
      // The lambda holds project by reference, so later rounds see the replacement. The dump taken
      // at the start still applies to it, because the same parameter files are written again.
      if (!probe.reached) {
        // Done whole: put the project back for the next round.
        project = SetUpProject("fix-probe-again");
        return;
      }
      ASSERT_EQ(responder.promptTexts().size(), 1) << probe.What();
      EXPECT_TRUE(responder.promptTexts()[0].startsWith(
          "The human health tables of the project could not be brought up to date ("))
          << probe.What();
      EXPECT_EQ(kova::test::DumpDatabase(*project), before) << probe.What();
      EXPECT_EQ(indexesOf(), indexesBefore) << probe.What();
    });
    // Guards against a probe that never strikes, with which the checks in the rounds would be
    // skipped and the test would pass.
    EXPECT_GT(failures, 10) << kova::test::NameOf(mode);
  }
}

} // namespace
